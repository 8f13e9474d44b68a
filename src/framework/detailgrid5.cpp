// The detail template.
#include "detailgrid5.h"

#include "direitos.h"
#include "forms5.h"

#include "dataset/database.h"
#include "dataset/field.h"
#include "dataset/query.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/enternavigation.h"
#include "widgets/guard.h"
#include "widgets/toolkit.h"
#include "widgets/translation.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

namespace vorta::framework {

using dataset::DataSetState;

namespace {

// Runs one record through a modal form: insert, alter, view or delete, with cached updates sent
// inside a transaction. The entry methods set MainTable, adjust the buttons to the user's rights,
// put the query in the right state and show the form; Grava and ExcluiRegistro post, apply and
// commit, and roll back and rethrow on failure. FormClose decides whether to ask about unsaved
// data, helped by a snapshot of the new record's field texts, in which a blob counts only as
// modified or not. Without the right to update, FormActivate locks the controls and remembers
// their states for destrava.
QStringList retrato(const dataset::Query& q) {
    QStringList r;
    for (const dataset::Field* f : q.fields())
        r << (f->isBlob() ? QString::number(f->modified()) : dataset::Field::textOf(f->value()));
    return r;
}

// Accepts null and answers false, so callers can ask before a query has been set.
bool editando(const dataset::Query* q) {
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

dataset::Database& bancoDe(dataset::Query& q) {
    dataset::Database* db = q.database();
    // Thrown before a transaction is started, so there is nothing to roll back.
    if (!db) throw widgets::Error(QStringLiteral("A consulta %1 não tem banco de dados.").arg(q.name()));
    return *db;
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    const Barra b = criaBarra(this, col);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Template_Separator1 = criaEspaco(b, QStringLiteral("Template_Separator1"), 4);
    B_Novo = criaBotao(b, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                       QStringLiteral("Gravar e inserir um registro"));
    B_Grava = criaBotao(b, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                        QStringLiteral("Gravar e fechar a tela"));
    Template_Separator2 = criaDivisor(b, QStringLiteral("Template_Separator2"));
    B_Sair =
        criaBotao(b, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 =
        criaItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = criaItem(PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                      QKeySequence(Qt::CTRL | Qt::Key_S));
    criaItem(PopupMenu1, QString(), QString());
    Sair1 =
        criaItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    widgets::attachPopupMenu(this, PopupMenu1, this);
    // For the screen's sub-record grids (atalhosLocais on each grid); their shortcuts win there.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = criaItem(PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                         QKeySequence(Qt::Key_Insert));
    Modifica1 = criaItem(PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                         QKeySequence(Qt::Key_Return));
    Exclui1 = criaItem(PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                       QKeySequence(Qt::CTRL | Qt::Key_Delete));

    // Derived screens place their controls in here, and FormShow looks for the first field only
    // below this widget, which leaves the toolbar out.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    col->addWidget(client_, 1);

    siLang_F_DetailGrid5 = new widgets::LangTable(this, QStringLiteral("siLang_F_DetailGrid5"));
    siLang_F_DetailGrid5->addString(QStringLiteral("IDS_0"), QStringLiteral("Deseja excluir registro?"),
                                    QStringLiteral("Desea borrar el registro?"),
                                    QStringLiteral("Do you delete record?"));
    siLang_F_DetailGrid5->addString(
        QStringLiteral("IDS_1"), QStringLiteral("Dados alterados. Deseja gravar o registro?"),
        QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?"));

    using widgets::connectGuarded;
    connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    connectGuarded(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    connectGuarded(Novo1, &QAction::triggered, this, [this] { Novo1Click(); });
    connectGuarded(Grava1, &QAction::triggered, this, [this] { Grava1Click(); });
    connectGuarded(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    setKeyPreview(true);
    // During construction this class's FormCreate runs, and the controls of a derived screen do
    // not exist yet. FormShow makes up for that when it looks for the first field.
    widgets::guarded(this, [this] { FormCreate(); });
}

void TF_DetailGrid5::FormCreate() {
    // Do-nothing handlers let Grava and ExcluiRegistro call OnCommit without a test. Its argument
    // is true after a delete and false after a save.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    FirstTabField = QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())
                        ? QApplication::focusWidget()
                        : nullptr;
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    // Centred at the first show only, so a position chosen by the user is kept later. Spontaneous
    // events come from the window system, for example on restoring a minimised window. On a free
    // area of 1920 by 1040, a form of 440 by 150 goes to 740, 445.
    if (!centrado_ && !event->spontaneous()) {
        centrado_ = true;
        if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    }
    if (semShow_) {
        // A read-only display runs without the show handler: Form's is skipped on purpose.
        QWidget::showEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    Form::showEvent(event);
    // The show handler may still fill the new record: what it offers counts as untouched.
    if (std::exchange(retrataAoMostrar_, false)) retrataNovo();
}

void TF_DetailGrid5::FormShow() {
    // The screen's controls come after the template's creation: without an active control then,
    // the first control in tab order stands for it.
    if (!FirstTabField) {
        // The focus chain is a ring through the whole window, so the search ends on coming back to
        // client_. Disabled controls and those that Tab does not reach are passed over.
        for (QWidget* w = client_->nextInFocusChain(); w && w != client_; w = w->nextInFocusChain())
            if (client_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
                FirstTabField = w;
                break;
            }
    }
    // FirstTabField is kept from one display to the next and may have been disabled or hidden
    // since; the focus is then left where it is.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this))
        FirstTabField->setFocus();
}

void TF_DetailGrid5::leDireitos() {
    // The qualifier is needed because inside the class the plain name means this method. Rights
    // are read again at each insert or alter, so a change applies from the next opening.
    const Direitos d = framework::leDireitos();
    NO_Insert = d.noInsert;
    NO_Update = d.noUpdate;
    NO_Delete = d.noDelete;
}

void TF_DetailGrid5::destrava() {
    // Undoes the locking done by FormActivate, starting at 1 because slot 0 is not used. The saved
    // class name tells which cast fits and which property to restore. Setting the count to 0 makes
    // the next locking record fresh states.
    if (SavedObjectsCount > 0) semShow_ = false;
    for (int i = 1; i < SavedObjectsCount; ++i) {
        TSavedObject& s = SavedObjects[i];
        // An object deleted since the locking has left a null pointer here and is passed over.
        if (!s.SavedObject) continue;
        if (s.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<QWidget*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TMenuItem"))
            static_cast<QAction*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TDBGrid"))
            static_cast<widgets::DBGrid*>(s.SavedObject.data())->setReadOnly(s.ReadOnly);
        s = TSavedObject();
    }
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
}

void TF_DetailGrid5::NovoRegistro(dataset::Query& MTable) {
    MainTable = &MTable;
    leDireitos();
    destrava();
    // Comes after destrava, which may have just enabled these two again from the saved states.
    if (NO_Insert) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    Novo();
    // Taken before the form shows and again by showEvent after the show handler, which may fill in
    // fields of its own.
    retrataNovo();
    retrataAoMostrar_ = true;
    showModal();
    // A display that skipped the show handler has not used up the flag, and it must not reach a
    // later one.
    retrataAoMostrar_ = false;
    // A record still being edited after the form closes was not saved; cancelling keeps the browse
    // screen from being left in Edit or Insert.
    if (editando(MainTable)) MainTable->cancel();
}

void TF_DetailGrid5::retrataNovo() {
    // Valid only while a record is being inserted; otherwise the flag goes false and novoIntacto
    // cannot take old texts for a match.
    temRetratoNovo_ = MainTable && MainTable->active() && MainTable->state() == DataSetState::Insert;
    retratoNovo_ = temRetratoNovo_ ? retrato(*MainTable) : QStringList();
}

bool TF_DetailGrid5::novoIntacto() const {
    // A record offered with a preset date and left alone equals its snapshot and closes without a
    // question; one typed letter in a name makes the lists differ.
    return temRetratoNovo_ && MainTable && MainTable->active() &&
           MainTable->state() == DataSetState::Insert && retrato(*MainTable) == retratoNovo_;
}

void TF_DetailGrid5::AlteraRegistro(dataset::Query& MTable) {
    MainTable = &MTable;
    leDireitos();
    if (SavedObjectsCount > 0) semShow_ = false;
    if (NO_Insert) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // Only a request: the controls are locked when FormActivate runs, once the derived screen's
    // own controls exist.
    SaveObjectsNow = NO_Update;
    // An altered record must not be compared with the snapshot of an earlier insertion.
    temRetratoNovo_ = false;
    Altera();
    showModal();
    // Also ends the edit of a user without the update right, for whom FormClose returns at once
    // without saving or asking.
    if (editando(MainTable)) MainTable->cancel();
}

void TF_DetailGrid5::ConsultaRegistro(dataset::Query& MTable) {
    MainTable = &MTable;
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    for (QWidget* w : {static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_Novo)})
        w->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    // Restoring in a destructor gives the buttons their former states back even when showModal
    // throws. Without it a form used for viewing would keep them disabled for its next use.
    struct Volta {
        TF_DetailGrid5* f;
        bool grava, novo, grava1, novo1;
        ~Volta() {
            f->B_Grava->setEnabled(grava);
            f->B_Novo->setEnabled(novo);
            f->Grava1->setEnabled(grava1);
            f->Novo1->setEnabled(novo1);
        }
    } volta{this, grava, novo, grava1, novo1};
    showModal();
}

void TF_DetailGrid5::ExcluiRegistro(dataset::Query& MTable, bool Pergunta, int Retorno) {
    // With Pergunta false the caller's Retorno counts as the answer, so mrYes deletes without
    // asking. With Pergunta true the value passed in is ignored.
    if (Pergunta) Retorno = widgets::PerguntaDestrutiva(siLang_F_DetailGrid5->text(QStringLiteral("IDS_0")));
    if (Retorno != widgets::mrYes) return;
    MainTable = &MTable;
    dataset::Database& db = bancoDe(MTable);
    // A transaction that is already open is joined rather than nested, and the commit or rollback
    // below ends that one too.
    if (!db.inTransaction()) db.startTransaction();
    try {
        MTable.remove();
        MTable.applyUpdates();
        OnCommit(true);
        // Asked again because the OnCommit handler runs in between and may have ended the
        // transaction itself.
        if (db.inTransaction()) db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        // Drops the cached deletion, so the cache does not keep a delete that the database rolled
        // back.
        Cancela();
        throw;
    }
    // The cache is told the changes are final only after the commit; done earlier, a rollback
    // would find them gone from the cache.
    MTable.commitUpdates();
}

void TF_DetailGrid5::Novo() {
    MainTable->append();
}

void TF_DetailGrid5::Altera() {
    MainTable->edit();
}

void TF_DetailGrid5::Grava() {
    dataset::Database& db = bancoDe(*MainTable);
    if (!db.inTransaction()) db.startTransaction();
    try {
        // Changes may also wait in the cache without an open edit, so only the post is conditional
        // and the apply below runs in both cases.
        if (editando(MainTable)) MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        if (db.inTransaction()) db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        // The user corrects and saves again; the unsent change stays in the cache.
        if (MainTable->active() && MainTable->state() == DataSetState::Browse &&
            MainTable->hasCurrentRecord())
            MainTable->edit();
        // The throw keeps callers from going on: B_GravaClick does not close the form and
        // B_NovoClick does not start another record.
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela() {
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    QPointer<QWidget> ativo = QApplication::focusWidget();
    // A focused widget in another window is none of this form's business and is left alone.
    if (ativo && !isAncestorOf(ativo)) ativo = nullptr;
    std::function<void()> saida;
    if (ativo && qobject_cast<widgets::DBEdit*>(ativo)) {
        saida = widgets::onExit(ativo);
        // The handler is taken off while the focus is dropped and then run by hand at the end. It
        // thus runs once, and an exception from it reaches the caller before Grava starts.
        if (saida) widgets::setOnExit(ativo, nullptr);
    }
    // The destructor puts handler and focus back even when saida throws, so the user returns to
    // the editor that raised the error. The QPointer covers an editor destroyed meanwhile.
    struct Volta {
        QPointer<QWidget>& w;
        std::function<void()>& h;
        ~Volta() {
            if (w && h) widgets::setOnExit(w, h);
            if (w && w->isEnabled() && w->isVisible()) w->setFocus();
        }
    } volta{ativo, saida};
    semControleAtivo(this);
    if (saida) saida();
}

void TF_DetailGrid5::FormActivate() {
    // The request is cleared at the end of this method, so coming back to the window later does
    // not lock it again.
    if (!SaveObjectsNow) return;
    raise();
    // States saved by an earlier display are kept: they are the ones from before any locking.
    if (SavedObjectsCount == 0) {
        semShow_ = true;
        // Slot 0 stays empty, so a count above 0 means that states are saved, even if no control
        // was found to lock.
        SavedObjectsCount = 1;
        for (QObject* o : findChildren<QObject*>()) {
            // The highest slot written is 512; controls beyond that stay as they are.
            if (SavedObjectsCount > 512) break;
            TSavedObject s;
            // B_Sair, like Sair1 below, is left enabled so that a locked form can still be closed.
            if (auto* b = qobject_cast<widgets::SpeedButton*>(o); b && b != B_Sair) {
                s = {b, QStringLiteral("TSpeedButton"), b->isEnabled(), false};
                b->setEnabled(false);
            } else if (auto* a = qobject_cast<QAction*>(o); a && a != Sair1 && !a->isSeparator()) {
                s = {a, QStringLiteral("TMenuItem"), a->isEnabled(), false};
                a->setEnabled(false);
            } else if (auto* g = qobject_cast<widgets::DBGrid*>(o)) {
                s = {g, QStringLiteral("TDBGrid"), g->isEnabled(), g->readOnly()};
                // Read-only rather than disabled, since a disabled grid would take no input and
                // could not be scrolled.
                g->setReadOnly(true);
            } else {
                continue;
            }
            SavedObjects[SavedObjectsCount++] = s;
        }
    } else {
        semShow_ = true;
        for (int i = 1; i < SavedObjectsCount; ++i) {
            QObject* o = SavedObjects[i].SavedObject;
            // The grid test comes first because a grid is a QWidget too and would otherwise be
            // disabled. A null pointer fails all three casts.
            if (auto* w = qobject_cast<widgets::DBGrid*>(o))
                w->setReadOnly(true);
            else if (auto* b = qobject_cast<QWidget*>(o))
                b->setEnabled(false);
            else if (auto* a = qobject_cast<QAction*>(o))
                a->setEnabled(false);
        }
    }
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(widgets::CloseAction& action) {
    if (!MainTable || NO_Update) return;
    // Runs the pending exit handler of the active editor first, so that what it does to the record
    // counts in the comparison below.
    if (editando(MainTable)) ExecutaOnExit();
    // Without cached updates there is no held-back change to save or discard here, so the form
    // closes without a question.
    if (!MainTable->cachedUpdates()) return;
    // A new record left as it was offered closes without a question.
    if (!MainTable->updatesPending() && (novoIntacto() || !module::RegistroAlterado(MainTable))) return;
    const int r = widgets::MessageDlg(siLang_F_DetailGrid5->text(QStringLiteral("IDS_1")),
                                      widgets::MsgType::Confirmation,
                                      widgets::mbYes | widgets::mbNo | widgets::mbCancel);
    // Only this answer keeps the form open without an error. After No the cached changes are
    // dropped and the close goes on.
    if (r == widgets::mrCancel) {
        action = widgets::CloseAction::None;
    } else if (r == widgets::mrYes) {
        Grava(); // a failure keeps the form open and reaches the error form
    } else if (r == widgets::mrNo) {
        Cancela();
    }
}

void TF_DetailGrid5::FormKeyPress(QKeyEvent* event, bool& handled) {
    handled = widgets::enterNavigation(this, event, widgets::EnterMode::Detail);
}

void TF_DetailGrid5::CliqueTitulo(widgets::DBGrid* grid, int coluna) {
    reordenaGrade(grid, coluna);
}

void TF_DetailGrid5::ligaTitulo(widgets::DBGrid* grid) {
    // Call it once for each grid; a second call would connect again and reorder twice per title
    // click.
    widgets::connectGuarded(grid, &widgets::DBGrid::titleClicked, this,
                            [this, grid](int c) { CliqueTitulo(grid, c); });
}

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    // The window stays open between records, so no show event comes; calling the handler here puts
    // the focus back on the first field for the new record.
    if (!semShow_) FormShow();
    // Taken after FormShow, so that values it fills in count as offered and not as typed.
    retrataNovo();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    // Reached only when exit handler and save both went through; an exception from either leaves
    // the form open with the data.
    close();
}

void TF_DetailGrid5::B_SairClick() {
    close();
}

void TF_DetailGrid5::Novo1Click() {
    // The menu items click the buttons instead of calling the methods, so a disabled button also
    // stops its shortcut.
    B_Novo->click();
}
void TF_DetailGrid5::Grava1Click() {
    B_Grava->click();
}
void TF_DetailGrid5::Sair1Click() {
    B_Sair->click();
}

} // namespace vorta::framework
