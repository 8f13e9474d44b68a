// The browse template.
#include "entrygrid5.h"

#include "criterios.h"
#include "direitos.h"
#include "filtroglobal2.h"
#include "forms5.h"
#include "listagem.h"

#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/enternavigation.h"
#include "widgets/guard.h"
#include "widgets/translation.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <memory>

namespace vorta::framework {

void preparaCriterios(dataset::Query& q, dataset::UpdateSql& upd) {
    // The rpad lengths give the columns their widths: 2 for conector, enough for E or OU, 30 for
    // campo, 15 for operador and 40 for each value. The condition 1 = 0 keeps out the one row of
    // dual.
    q.sql().setLines({QStringLiteral("select  rpad(' ',2) conector,"), QStringLiteral("rpad(' ',30) campo,"),
                      QStringLiteral("rpad(' ',15) operador,"), QStringLiteral("rpad(' ',40) valor1,"),
                      QStringLiteral("rpad(' ',40) valor2"), QStringLiteral("from dual"),
                      QStringLiteral("where 1 = 0")});
    upd.setModifySql({QStringLiteral("/* inserido para permitir alterar */")});
    upd.setInsertSql({QStringLiteral("/* inserido para permitir inserir */")});
    upd.setDeleteSql({QStringLiteral("/* inserido para permitir excluir */")});
    q.setCachedUpdates(true);
    q.setUpdateObject(&upd);
}

// Walks de from its first row to its end and appends a posted row to para for each one. de is left
// past its last row and para on its first, so a caller that needs its place in de has to save it.
void copiaCriterios(dataset::Query& de, dataset::Query& para) {
    // Reopening empties para, because the statement set by preparaCriterios returns no row. If de
    // is closed, para therefore ends up open and empty.
    para.close();
    para.open();
    if (!de.active()) return;
    // A row still being edited is posted before the cursor moves, so that it is copied with the
    // rest.
    if (de.state() == dataset::DataSetState::Edit || de.state() == dataset::DataSetState::Insert) de.post();
    de.first();
    while (!de.eof()) {
        // append comes before the field copy, so the copied values replace whatever an afterInsert
        // handler put in the new row, such as the dialog's E and IGUAL.
        para.append();
        for (int i = 0; i < de.fieldCount() && i < para.fieldCount(); ++i)
            para.field(i).setValue(de.field(i).value());
        para.post();
        de.next();
    }
    para.first();
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    resize(760, 480);
    MainTable.setCachedUpdates(true);
    MainTable.setUpdateObject(&UPD_MainTable);
    // The lambdas call virtual handlers, so a screen's override takes effect. An override that
    // still wants the buttons updated has to call the base version or Ativa_Desativa_Botoes
    // itself.
    MainTable.afterOpen = [this](dataset::Query& q) { MainTableAfterOpen(q); };
    MainTable.afterPost = [this](dataset::Query& q) { MainTableAfterPost(q); };
    MainTable.afterDelete = [this](dataset::Query& q) { MainTableAfterDelete(q); };
    DS_MainTable = new widgets::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(&MainTable);
    preparaCriterios(Q_Criterio_Filtro2, Upd_Criterio);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    Template_Panel1 = new widgets::Panel(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    Template_Panel1->setFrameShape(QFrame::NoFrame);
    auto* topo = new QVBoxLayout(Template_Panel1);
    topo->setContentsMargins(0, 0, 0, 0);
    const Barra b = criaBarra(Template_Panel1, topo);
    col->addWidget(Template_Panel1);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    B_Novo = criaBotao(b, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                       QStringLiteral("Cria um novo registro"));
    B_Altera = criaBotao(b, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                         QStringLiteral("Altera o registro corrente"));
    B_Exclui = criaBotao(b, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                         QStringLiteral("Exclui o registro corrente"));
    Template_Separator2 = criaDivisor(b, QStringLiteral("Template_Separator2"));
    B_Localiza = criaBotao(b, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                           QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal = criaBotao(b, QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"),
                                     QStringLiteral("Localiza um registro"));
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro = criaBotao(b, QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                         QStringLiteral("Filtra os dados"));
    B_Print = criaBotao(b, QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                        QStringLiteral("Imprime relatório de conferência"));
    Template_Separator3 = criaDivisor(b, QStringLiteral("Template_Separator3"));
    B_Sair =
        criaBotao(b, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 =
        criaItem(PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = criaItem(PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                       QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = criaItem(PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                       QKeySequence(Qt::CTRL | Qt::Key_Delete));
    criaItem(PopupMenu1, QString(), QString());
    Filtro1 = criaItem(PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"),
                       QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = criaItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                        QKeySequence(Qt::CTRL | Qt::Key_P));
    criaItem(PopupMenu1, QString(), QString());
    Sair1 = criaItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                     QKeySequence(Qt::ALT | Qt::Key_F4));
    widgets::attachPopupMenu(this, PopupMenu1, this);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    col->addWidget(client_, 1);
    // A list narrowed by the filter says so under it, with the criteria.
    L_FiltroAtivo = new QLabel(this);
    L_FiltroAtivo->setObjectName(QStringLiteral("L_FiltroAtivo"));
    L_FiltroAtivo->setContentsMargins(6, 3, 6, 3);
    L_FiltroAtivo->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));
    L_FiltroAtivo->setVisible(false);
    col->addWidget(L_FiltroAtivo);

    siLang_F_EntryGrid5 = new widgets::LangTable(this, QStringLiteral("siLang_F_EntryGrid5"));
    siLang_F_EntryGrid5->addString(QStringLiteral("IDS_0"), QStringLiteral("Listagem "),
                                   QStringLiteral("Listado"), QStringLiteral("Report"));

    using widgets::connectGuarded;
    connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    connectGuarded(B_Altera, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    connectGuarded(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(B_Filtro, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    connectGuarded(B_Print, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    connectGuarded(Novo1, &QAction::triggered, this, [this] { Novo1Click(); });
    connectGuarded(Altera1, &QAction::triggered, this, [this] { Altera1Click(); });
    connectGuarded(Exclui1, &QAction::triggered, this, [this] { Exclui1Click(); });
    connectGuarded(Filtro1, &QAction::triggered, this, [this] { Filtro1Click(); });
    connectGuarded(Imprime1, &QAction::triggered, this, [this] { Imprime1Click(); });
    connectGuarded(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    widgets::guarded(this, [this] { FormCreate(); });
}

TF_EntryGrid5::~TF_EntryGrid5() {
    widgets::guarded(this, [this] { FormDestroy(); });
    // The Qt base class deletes the child DS_MainTable after the members of this class are gone.
    // Detaching it now keeps it from pointing at a destroyed MainTable.
    DS_MainTable->setDataSet(nullptr);
}

TF_FiltroGlobal2* TF_EntryGrid5::F_FiltroGlobal2() const {
    return filtro_.data();
}

// The order matters: the criteria query is opened first, so that the filter has a table to copy
// from, and the rights are read before MainTable opens, because its afterOpen handler already uses
// them for the buttons.
void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2.open();
    // Handles pending events, painting included, before the queries below can hold up the window.
    QApplication::processEvents();
    const Direitos d = leDireitos();
    noInsert_ = d.noInsert;
    noUpdate_ = d.noUpdate;
    noDelete_ = d.noDelete;
    MainTable.open();
    // Repeats the update for a screen whose MainTableAfterOpen does not call the base version.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(widgets::CloseAction&) {
    Q_Criterio_Filtro2.close();
}

void TF_EntryGrid5::FormDestroy() {
    MainTable.close();
}

// Collects the current button states, lets ativaDesativaBotoes decide the new ones and writes them
// back. A closed MainTable counts as having no row, which disables the visible Altera, Exclui and
// Imprime.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    BotoesBrowse b;
    b.novo = {B_Novo->isVisibleTo(this), B_Novo->isEnabled()};
    // isHidden tells whether the button itself was hidden, even while the form is not yet on
    // screen; isVisible would then be false for a button that is merely waiting for its form.
    b.altera = {!B_Altera->isHidden(), B_Altera->isEnabled()};
    b.exclui = {!B_Exclui->isHidden(), B_Exclui->isEnabled()};
    b.imprime = {!B_Print->isHidden(), B_Print->isEnabled()};
    b = ativaDesativaBotoes(b, {noInsert_, noUpdate_, noDelete_}, MainTable.active() && !MainTable.isEmpty());
    B_Novo->setEnabled(b.novo.habilitado);
    B_Altera->setEnabled(b.altera.habilitado);
    B_Exclui->setEnabled(b.exclui.habilitado);
    B_Print->setEnabled(b.imprime.habilitado);
    // The menu items copy the final state of their buttons. A disabled action does not react to
    // its shortcut, so Ctrl+Delete does nothing while B_Exclui is disabled.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::CliqueTitulo(widgets::DBGrid* grid, int coluna) {
    reordenaGrade(grid, coluna);
}

// grid is captured as a plain pointer, but it is also the sender of the signal, so the lambda does
// not run after the grid is gone.
void TF_EntryGrid5::ligaTitulo(widgets::DBGrid* grid) {
    widgets::connectGuarded(grid, &widgets::DBGrid::titleClicked, this,
                            [this, grid](int c) { CliqueTitulo(grid, c); });
}

void TF_EntryGrid5::B_LocalizaClick() {
    semControleAtivo(this);
}

// Copies the kept criteria into a new dialog, runs it on MainTable and, when a filter was applied,
// copies the criteria back. After a cancel Q_Criterio_Filtro2 keeps its rows, so the label still
// describes the filter in force.
void TF_EntryGrid5::B_FiltroClick() {
    // The dialog goes also when the filter fails.
    // Owned by this handler rather than parented to the form: a top-level window of its own is
    // activated when shown, as a modal dialog must be.
    std::unique_ptr<TF_FiltroGlobal2> dialogo(new TF_FiltroGlobal2());
    filtro_ = dialogo.get();
    // Must come before Filtro, which shows the criteria table as it finds it when already open.
    copiaCriterios(Q_Criterio_Filtro2, dialogo->Q_Criterio);
    dialogo->Filtro(MainTable);
    if (dialogo && dialogo->OK) copiaCriterios(dialogo->Q_Criterio, Q_Criterio_Filtro2);
    mostraFiltro();
}

// Joins the criteria into one line. The rows E CODIGO IGUAL 10 and OU CODIGO IGUAL 20 give "CODIGO
// IGUAL 10 OU CODIGO IGUAL 20": the first connector is left out, empty values are skipped. With
// the criteria query closed, the label is cleared and hidden.
void TF_EntryGrid5::mostraFiltro() {
    QStringList criterios;
    if (Q_Criterio_Filtro2.active())
        for (Q_Criterio_Filtro2.first(); !Q_Criterio_Filtro2.eof(); Q_Criterio_Filtro2.next()) {
            QStringList partes;
            // The first criterion's connector joins nothing.
            for (const char* c : {"conector", "campo", "operador", "valor1", "valor2"}) {
                const QString v = Q_Criterio_Filtro2.fieldByName(QString::fromLatin1(c)).asString().trimmed();
                if (!v.isEmpty() && !(criterios.isEmpty() && qstrcmp(c, "conector") == 0)) partes << v;
            }
            // An entry is added even when the row gave no text, so an empty criterios above means
            // that the first row is being read.
            criterios << partes.join(QLatin1Char(' '));
        }
    // The text is translated before the criteria go in, so that the lookup uses the fixed wording
    // with %1.
    L_FiltroAtivo->setText(criterios.isEmpty() ? QString()
                                               : widgets::translateText(QStringLiteral("Filtro ativo: %1"))
                                                     .arg(criterios.join(QLatin1Char(' '))));
    L_FiltroAtivo->setVisible(!criterios.isEmpty());
}

void TF_EntryGrid5::limpaFiltro() {
    if (!Q_Criterio_Filtro2.active() || Q_Criterio_Filtro2.isEmpty()) return;
    // An empty criteria list leaves the statement without a filter. The callbacks have no real
    // work here: there is no column to classify and no new parameter name to keep apart.
    const Filtro semCriterios = montaFiltro(
        MainTable.sql().lines(), {}, [](const QString&) { return TipoColuna::Texto; },
        [](const QStringList&) { return QStringList(); });
    // Remembered before closing, so that a list that was closed on entry stays closed with its new
    // statement.
    const bool aberta = MainTable.active();
    MainTable.close();
    MainTable.sql().setLines(semCriterios.sql());
    // Reopening discards the criteria rows, because the statement itself returns none;
    // mostraFiltro then finds nothing and hides the label.
    Q_Criterio_Filtro2.close();
    Q_Criterio_Filtro2.open();
    mostraFiltro();
    if (aberta) MainTable.open();
}

void TF_EntryGrid5::B_PrintClick() {
    const GradeListada grade = primeiraGrade(Grid, cxGridTV, cxGridBandTV);
    if (vazia(grade)) return;
    imprimeGrade(this, grade, siLang_F_EntryGrid5->text(QStringLiteral("IDS_0")) + caption());
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

// click() does nothing on a disabled button, so the menu item obeys the button's state and ends in
// the same B_NovoClick override. The other menu handlers below work the same way.
void TF_EntryGrid5::Novo1Click() {
    B_Novo->click();
}
void TF_EntryGrid5::Altera1Click() {
    B_Altera->click();
}
void TF_EntryGrid5::Exclui1Click() {
    B_Exclui->click();
}
void TF_EntryGrid5::Filtro1Click() {
    B_Filtro->click();
}
void TF_EntryGrid5::Imprime1Click() {
    B_Print->click();
}
void TF_EntryGrid5::Sair1Click() {
    B_Sair->click();
}

void TF_EntryGrid5::FormKeyPress(QKeyEvent* event, bool& handled) {
    handled = widgets::enterNavigation(this, event, widgets::EnterMode::Browse);
}

} // namespace vorta::framework
