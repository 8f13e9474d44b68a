// The statement detail form: header and items.
#include "extratobancariodetalhe.h"

#include "extratobancario.h"
#include "regrasextrato.h"
#include "sqlextrato.h"

#include "extrato/itens/itemdetalhe.h"
#include "extrato/itens/sqlitem.h"

#include "framework/barra.h"
#include "framework/pesquisaglobal5.h"
#include "module/habilitacontroles.h"
#include "module/modulo.h"
#include "module/pesquisas.h"

#include "dataset/abort.h"
#include "dataset/database.h"
#include "dataset/field.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace vorta::extrato {

using namespace item;

namespace {

// The editor of a look-up column: a text box with a button that hands the cell's text to the
// field, closes the editor and then runs the column's look-up (so the pick is not overwritten by the
// editor's text).
class EditorComPesquisa : public QStyledItemDelegate {
public:
    // The look-up comes in as a plain callback, so one delegate class serves each look-up column;
    // the grid's setup binds a different form method to each instance.
    EditorComPesquisa(std::function<void()> pesquisa, QObject* parent)
        : QStyledItemDelegate(parent), pesquisa_(std::move(pesquisa)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        QAction* botao = e->addAction(e->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                      QLineEdit::TrailingPosition);
        botao->setObjectName(QStringLiteral("b_Pesquisa"));
        botao->setToolTip(QStringLiteral("Pesquisa (F3)"));
        // createEditor is const, but the two signals emitted below and the context object of the
        // connection need a non-const delegate.
        auto* self = const_cast<EditorComPesquisa*>(this);
        // The view may destroy the editor while the button's action is still pending. The guarded
        // pointer turns null then, and the click does nothing.
        QPointer<QLineEdit> editor(e);
        connect(botao, &QAction::triggered, self, [self, editor] {
            if (!editor) return;
            // The order matters: commitData runs setModelData while the editor still exists, then
            // closeEditor removes it. A look-up started before these two steps would have its pick
            // overwritten when the editor's old text is committed.
            emit self->commitData(editor);
            emit self->closeEditor(editor, QAbstractItemDelegate::NoHint);
            // A zero timer puts the look-up off until control is back in the event loop, after the
            // view has finished closing the editor. With the delegate as context, the call is
            // dropped if the grid goes away first.
            QTimer::singleShot(0, self, [self] { widgets::guarded(self, self->pesquisa_); });
        });
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The cast holds because createEditor hands out nothing but QLineEdit; a different editor
        // type there needs both of these methods changed.
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

private:
    std::function<void()> pesquisa_;
};

} // namespace

// Sets up the queries and their events first, then the header bound to DS_Cabecalho, the item grid
// bound to Q_Item, and the buttons and menu that share handlers. DS_Cabecalho has no data set yet;
// liga supplies it.
TF_ExtratoBancarioDetalhe::TF_ExtratoBancarioDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ExtratoBancarioDetalhe"));
    setCaption(QStringLiteral("Detalhes Lançamento de Extrato Bancário"));
    resize(980, 520);

    Q_Item.sql().setLines(sql::itens());
    // Posting an item changes only the local cache. The three statements of Upd_Item run when
    // aplicaItem applies the updates, which Q_ItemAfterPost does right after each post.
    Q_Item.setCachedUpdates(true);
    Q_Item.setUpdateObject(&Upd_Item);
    Upd_Item.setInsertSql(sql::insereItem());
    Upd_Item.setModifySql(sql::alteraItem());
    Upd_Item.setDeleteSql(sql::excluiItem());
    Q_Verifica.sql().setText(sql::verificaHistorico());
    Q_ContaContabil.sql().setLines(sql::contaContabil());
    Q_Item.afterOpen = [this](dataset::Query& q) { Q_ItemAfterOpen(q); };
    Q_Item.afterScroll = [this](dataset::Query& q) { Q_ItemAfterScroll(q); };
    Q_Item.beforeInsert = [this](dataset::Query& q) { Q_ItemBeforeInsert(q); };
    Q_Item.onNewRecord = [this](dataset::Query& q) { Q_ItemNewRecord(q); };
    Q_Item.beforePost = [this](dataset::Query& q) { Q_ItemBeforePost(q); };
    Q_Item.afterPost = [this](dataset::Query& q) { Q_ItemAfterPost(q); };
    // While the tag is 0, Q_ItemBeforeInsert aborts each insert.
    Q_Item.setTag(0);

    DS_Cabecalho = new widgets::DataSource(this);
    DS_Cabecalho->setObjectName(QStringLiteral("DS_Cabecalho"));
    DS_Item = new widgets::DataSource(this);
    DS_Item->setObjectName(QStringLiteral("DS_Item"));
    DS_Item->setDataSet(&Q_Item);

    auto* col = new QVBoxLayout(Client());
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(6);
    auto* cab = new QWidget(Client());
    cab->setObjectName(QStringLiteral("Panel_Cabecalho"));
    auto* g = new QGridLayout(cab);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(8);
    // Builds one read-only header text. The field is named first and the data source linked after
    // it; the parent cab owns the widget.
    auto texto = [this, cab](const char* nome, const char* campo, int largura) {
        auto* t = new widgets::DBText(cab);
        t->setObjectName(QString::fromLatin1(nome));
        t->link()->setFieldName(QString::fromLatin1(campo));
        t->link()->setDataSource(DS_Cabecalho);
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(largura);
        return t;
    };
    DBText_NumeroConta = texto("DBText_NumeroConta", "NUMERO_CONTA", 90);
    DBText_NomeConta = texto("DBText_NomeConta", "NOME_CONTA", 280);
    DBText_CodigoBanco = texto("DBText_CodigoBanco", "CODIGO_BANCO", 90);
    DBText_NomeBanco = texto("DBText_NomeBanco", "NOME_BANCO", 280);
    DBText_CodigoAgencia = texto("DBText_CodigoAgencia", "CODIGO_AGENCIA", 90);
    DBText_NomeAgencia = texto("DBText_NomeAgencia", "NOME_AGENCIA", 280);
    AdrockDBDateTimeEdit1 = new widgets::DBDateEdit(cab);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->link()->setFieldName(QStringLiteral("DATA_MOVIMENTO"));
    AdrockDBDateTimeEdit1->link()->setDataSource(DS_Cabecalho);
    AdrockDBRadioGroup1 = new widgets::DBRadioGroup(cab);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->setTitle(QStringLiteral("Situação"));
    AdrockDBRadioGroup1->setItems(
        {QStringLiteral("Aberto"), QStringLiteral("Conciliado"), QStringLiteral("Divergente")});
    // Runs parallel to the captions above: SITUACAO "A" selects Aberto, "C" Conciliado and "D"
    // Divergente. Keep both lists in the same order.
    AdrockDBRadioGroup1->setValues({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")});
    AdrockDBRadioGroup1->link()->setFieldName(QStringLiteral("SITUACAO"));
    AdrockDBRadioGroup1->link()->setDataSource(DS_Cabecalho);
    // The state is shown here but not chosen by hand; FormShow and FormClose disable the group
    // again after HabilitaControles has enabled the whole client area.
    AdrockDBRadioGroup1->setEnabled(false);
    int linha = 0;
    // The three pairs take rows 0 to 2 and leave linha at 3, which becomes the date's row. The
    // radio group then spans linha + 1 = 4 rows beside them.
    for (auto [rotulo, a, b] : {std::tuple{"Conta Corrente", DBText_NumeroConta, DBText_NomeConta},
                                std::tuple{"Banco", DBText_CodigoBanco, DBText_NomeBanco},
                                std::tuple{"Agência", DBText_CodigoAgencia, DBText_NomeAgencia}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), cab), linha, 0);
        g->addWidget(a, linha, 1);
        g->addWidget(b, linha, 2);
        ++linha;
    }
    g->addWidget(new QLabel(QStringLiteral("Data"), cab), linha, 0);
    g->addWidget(AdrockDBDateTimeEdit1, linha, 1);
    g->addWidget(AdrockDBRadioGroup1, 0, 3, linha + 1, 1);
    g->setColumnStretch(2, 1);
    col->addWidget(cab);

    auto* corpo = new QHBoxLayout();
    corpo->setSpacing(6);
    grd_Item = new widgets::DBGrid(Client());
    grd_Item->setObjectName(QStringLiteral("grd_Item"));
    grd_Item->setDataSource(DS_Item);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    widgets::GridColumn valor(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100, direita);
    valor.displayFormat = QStringLiteral("###,###,##0.00");
    widgets::GridColumn origem(QStringLiteral("DESC_ORIGEM"), QStringLiteral("Origem"), 70);
    origem.readOnly = true;
    widgets::GridColumn descricao(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 200);
    descricao.readOnly = true;
    // The order of this list is tied to the Coluna enum: int(c) is used as the grid index
    // throughout, for locking, focus and delegates. Moving a column means moving its enum value
    // too.
    grd_Item->setColumns({origem,
                          {kHistorico, QStringLiteral("Histórico"), 70, direita},
                          descricao,
                          {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 90},
                          {kEspecie, QStringLiteral("Espécie"), 60},
                          valor,
                          {kEmpenho, QStringLiteral("Empenho"), 100, direita},
                          {kObjeto, QStringLiteral("Obj. Custo"), 75, direita},
                          {kCliente, QStringLiteral("Cliente"), 70, direita}});
    // Pairs each look-up column with the method its button runs; view_ItemKeyDown repeats the same
    // pairs for F3, so a new look-up column belongs in both places.
    for (auto [coluna, pesquisa] :
         {std::pair<Coluna, void (TF_ExtratoBancarioDetalhe::*)()>{
              cHistorico,
              &TF_ExtratoBancarioDetalhe::view_ItemCODIGO_HISTORICO_BANCARIOPropertiesButtonClick},
          {cEspecie, &TF_ExtratoBancarioDetalhe::view_ItemCODIGO_ESPECIE_MOVIMENTOPropertiesButtonClick},
          {cEmpenho, &TF_ExtratoBancarioDetalhe::view_ItemCODIGO_EMPENHOPropertiesButtonClick},
          {cObjetoCusto, &TF_ExtratoBancarioDetalhe::view_ItemCODIGO_OBJETO_CUSTOPropertiesButtonClick},
          {cCliente, &TF_ExtratoBancarioDetalhe::view_ItemCODIGO_CLIENTEPropertiesButtonClick}})
        grd_Item->setItemDelegateForColumn(
            int(coluna), new EditorComPesquisa([this, p = pesquisa] { (this->*p)(); }, grd_Item));
    grd_Item->setReadOnly(false);
    // The grid may start a new row by itself, without going through b_AdicionaClick.
    // Q_ItemBeforeInsert is therefore the place where such a row is refused.
    grd_Item->setAllowAppend(true);
    grd_Item->setOddRowColor(QColor(0xF4, 0xF4, 0xF4)); // 16053492
    view_Item = new widgets::GridBandedTableView(grd_Item, this);
    view_Item->setObjectName(QStringLiteral("view_Item"));
    view_Item->setBands({{QString(), false}});
    corpo->addWidget(grd_Item, 1);

    Panel_Botoes = new widgets::Panel(Client());
    Panel_Botoes->setObjectName(QStringLiteral("Panel_Botoes"));
    auto* lado = new QVBoxLayout(Panel_Botoes);
    lado->setContentsMargins(0, 0, 0, 0);
    auto botao = [this, lado](const char* nome, const char* caption, const char* dica) {
        auto* b = new widgets::SpeedButton(QString::fromUtf8(caption), Panel_Botoes);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        b->setFixedWidth(80);
        lado->addWidget(b);
        return b;
    };
    b_Adiciona = botao("b_Adiciona", "&Adiciona", "Inclui itens de Critério");
    b_Modifica = botao("b_Modifica", "&Modifica", "Altera item de Critério");
    b_Exclui = botao("b_Exclui", "&Exclui", "Exclui item de Critério");
    lado->addStretch();
    corpo->addWidget(Panel_Botoes);
    col->addLayout(corpo, 1);

    Modifica1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    widgets::attachPopupMenu(grd_Item, PopupMenu2, nullptr);
    framework::atalhosLocais(grd_Item, PopupMenu2);

    using widgets::connectGuarded;
    connectGuarded(b_Adiciona, &QToolButton::clicked, this, [this] { b_AdicionaClick(); });
    connectGuarded(b_Modifica, &QToolButton::clicked, this, [this] { b_ModificaClick(); });
    connectGuarded(b_Exclui, &QToolButton::clicked, this, [this] { b_ExcluiClick(); });
    connectGuarded(Adiciona1, &QAction::triggered, this, [this] { b_AdicionaClick(); });
    connectGuarded(Modifica1, &QAction::triggered, this, [this] { b_ModificaClick(); });
    connectGuarded(Exclui1, &QAction::triggered, this, [this] { b_ExcluiClick(); });
    // Every change of the focused column, also the ones Enter makes (after the cell's editor has
    // handed its text to the field).
    connectGuarded(grd_Item->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& atual, const QModelIndex& anterior) {
                       // The signal also fires for moves between rows. With no previous cell antes
                       // is -1; going from row 2 to row 3 within column 1 gives equal columns and
                       // stops here, and Q_ItemAfterScroll deals with the new row.
                       const int antes = anterior.isValid() ? anterior.column() : -1;
                       if (!atual.isValid() || atual.column() == antes) return;
                       view_ItemFocusedItemChanged(antes, atual.column());
                   });
    FirstTabField = AdrockDBDateTimeEdit1;
}

// Child widgets are destroyed by the base class, after this body has run. The links to the data
// sets are cut first so that no control reaches for a query that is already gone.
TF_ExtratoBancarioDetalhe::~TF_ExtratoBancarioDetalhe() {
    grd_Item->setDataSource(nullptr);
    DS_Item->setDataSet(nullptr);
    DS_Cabecalho->setDataSet(nullptr);
    // The own search dialog was created without a parent, so nobody else frees it. The pointer is
    // null if it was never needed, and deleting null does nothing.
    delete pesquisaPropria_.data();
}

// Ties the form to its browse. The header controls work directly on the browse's MainTable and not
// on a copy, so an edit here is an edit of the browse's current record. Passing null unbinds them.
void TF_ExtratoBancarioDetalhe::liga(TF_ExtratoBancario* browse) {
    browse_ = browse;
    DS_Cabecalho->setDataSet(browse ? &browse->MainTable : nullptr);
}

// Prefers the application's shared search dialog and creates a private one on first use when there
// is none. The guarded pointer lets it be created again if it has been destroyed meanwhile.
framework::TF_PesquisaGlobal5& TF_ExtratoBancarioDetalhe::pesquisa() {
    if (module::F_PesquisaGlobal5) return *module::F_PesquisaGlobal5;
    if (!pesquisaPropria_) pesquisaPropria_ = new framework::TF_PesquisaGlobal5();
    return *pesquisaPropria_;
}

// Gives an empty string when there is no current statement. FormShow compares with "C" only, so an
// empty state counts as not reconciled.
QString TF_ExtratoBancarioDetalhe::situacao() const {
    if (!MainTable || !MainTable->active() || !MainTable->hasCurrentRecord()) return QString();
    return MainTable->fieldByName(QStringLiteral("SITUACAO")).asString();
}

Value TF_ExtratoBancarioDetalhe::empresa() const {
    return browse_ ? browse_->empresaSelecionada() : Value();
}

// Falls back to 0 without a browse or a current company, and BloqueiaItemImportado locks on
// exactly 1, so a missing company means no lock.
int TF_ExtratoBancarioDetalhe::bloqueiaImportado() const {
    if (!browse_ || !browse_->Q_Empresa.active() || !browse_->Q_Empresa.hasCurrentRecord()) return 0;
    return int(browse_->Q_Empresa.fieldByName(QStringLiteral("BLOQUEAR_ALTERACAO_EXTRATO_IMP")).asInteger());
}

bool TF_ExtratoBancarioDetalhe::itemEmEdicao() const {
    return Q_Item.active() && emEdicao(Q_Item);
}

bool TF_ExtratoBancarioDetalhe::colunaSomenteLeitura(Coluna c) const {
    return grd_Item->column(int(c)).readOnly;
}

// Works on a copy of the column and puts it back with setColumn. The early return matters because
// the column rules run at each row and column move, and most of those calls change nothing.
void TF_ExtratoBancarioDetalhe::somenteLeitura(Coluna c, bool on) {
    if (c == cOrigem || c == cDescricao) on = true; // shown, never typed into
    widgets::GridColumn g = grd_Item->column(int(c));
    if (g.readOnly == on) return;
    g.readOnly = on;
    grd_Item->setColumn(int(c), g);
}

void TF_ExtratoBancarioDetalhe::focaColuna(Coluna c) {
    if (!grd_Item->hasFocus()) grd_Item->setFocus();
    // Selecting a column fires currentChanged during the call. The flag makes
    // view_ItemFocusedItemChanged ignore it; otherwise sending the user back to a refused cell
    // would run the exit check of the column being left and could refuse again.
    mudandoColuna_ = true;
    grd_Item->setSelectedColumn(int(c));
    mudandoColuna_ = false;
}

// Does not return: the exception ends the caller's work after the message is closed and the focus
// is placed. tipo is a widgets::MsgType passed as an int.
void TF_ExtratoBancarioDetalhe::aborta(const QString& texto, int tipo, Coluna foco) {
    widgets::MessageDlg(texto, widgets::MsgType(tipo), widgets::mbOK);
    focaColuna(foco);
    throw dataset::Abort();
}

void TF_ExtratoBancarioDetalhe::recusa(const Checagem& falha) {
    // An empty result means the check passed, so callers can hand over a rule's outcome without
    // testing it first.
    if (!falha) return;
    widgets::MessageDlg(falha->mensagem,
                        falha->tipo == TipoMensagem::Erro ? widgets::MsgType::Error
                                                          : widgets::MsgType::Warning,
                        widgets::mbOK);
    // The rules name a field, not a column, so the grid is searched for the column showing it. A
    // failure without a field leaves the focus where it is.
    for (int c = 0; c < grd_Item->columnCount(); ++c)
        if (!falha->campo.isEmpty() && grd_Item->column(c).fieldName == falha->campo) focaColuna(Coluna(c));
    // Raised from Q_ItemBeforePost this stops the post and keeps the item in edit; raised from a
    // button's handler it skips the remaining steps.
    throw dataset::Abort();
}

// ---- showing and closing ---------------------------------------------------------------------

void TF_ExtratoBancarioDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    // Must be read before tituloEmpenho, which picks the column title from it.
    plano_contas_unificado = int(module::LeConfig(QStringLiteral("plano_contas_unificado")).toInt());
    // Also a statement without items shows the setting's title.
    tituloEmpenho();
    // The query is closed before its parameter changes, then opened for the current statement.
    // Without one the parameter is null.
    Q_Item.close();
    Q_Item.paramByName(QStringLiteral("ID_EXTRATO_BANCARIO"))
        .setValue(MainTable && MainTable->active() && MainTable->hasCurrentRecord()
                      ? Value(MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).asFloat())
                      : Value());
    Q_Item.open();
    // Taken after the items are open; it decides whether the day can be typed, which is allowed
    // only for a statement being inserted.
    const bool inserindo = MainTable && MainTable->state() == DataSetState::Insert;
    // The toolbar is the template's: its locks (view only, no insert right) stay.
    module::HabilitaControles(Client(), true);
    AdrockDBDateTimeEdit1->setReadOnly(!inserindo);
    AdrockDBDateTimeEdit1->setBackgroundRole(inserindo ? QPalette::Base : QPalette::Button);
    // Only "C" closes the items. Open, divergent and still empty states leave the three buttons
    // and the grid usable.
    const bool aberto = situacao() != QLatin1String("C");
    for (widgets::SpeedButton* b : {b_Adiciona, b_Modifica, b_Exclui})
        b->setEnabled(aberto);
    // The menu actions copy the buttons' state, since both lead to the same handlers.
    Adiciona1->setEnabled(b_Adiciona->isEnabled());
    Modifica1->setEnabled(b_Modifica->isEnabled());
    Exclui1->setEnabled(b_Exclui->isEnabled());
    // A reconciled statement takes no typing into its items either.
    grd_Item->setReadOnly(!aberto);
    AdrockDBRadioGroup1->setEnabled(false);
    Grava1->setEnabled(B_Grava->isEnabled());
    // The origin of the item the list opens on stands for the statement here: "A" locks the five
    // columns below. With no items importado is false and they are open.
    const bool importado = Q_Item.active() && Q_Item.hasCurrentRecord() &&
                           Q_Item.fieldByName(kOrigem).asString() == QLatin1String("A");
    somenteLeitura(cHistorico, false);
    for (Coluna c : {cDocumento, cEspecie, cValor, cEmpenho, cObjetoCusto})
        somenteLeitura(c, importado);
    // Comes last because the lines above have just enabled the buttons and opened the history
    // column, which would undo this lock.
    BloqueiaItemImportado();
}

void TF_ExtratoBancarioDetalhe::FormClose(widgets::CloseAction& action) {
    TF_DetailGrid5::FormClose(action);
    // None means the base form refused to close, so the controls must keep their present state.
    if (action == widgets::CloseAction::None) return;
    // The toolbar is the template's: its locks (view only, no insert right) stay.
    module::HabilitaControles(Client(), true);
    AdrockDBRadioGroup1->setEnabled(false);
    for (QAction* a : {Grava1, Adiciona1, Modifica1, Exclui1})
        a->setEnabled(true);
    // The columns stay closed while the form is hidden; the next FormShow sets them again for its
    // own statement.
    for (Coluna c : {cHistorico, cDocumento, cValor})
        somenteLeitura(c, true);
}

void TF_ExtratoBancarioDetalhe::FormKeyPress(QKeyEvent* event, bool& handled) {
    // F3 on the focused grid belongs to the item look-ups and does not reach the base form's key
    // handling.
    if (event->key() == Qt::Key_F3 && grd_Item->hasFocus()) {
        view_ItemKeyDown(event, handled);
        return;
    }
    TF_DetailGrid5::FormKeyPress(event, handled);
}

void TF_ExtratoBancarioDetalhe::view_ItemKeyDown(QKeyEvent* e, bool& handled) {
    if (e->key() != Qt::Key_F3 || !itemEmEdicao()) return;
    // From here the key counts as used, even if the column is locked or has no look-up.
    handled = true;
    const auto c = Coluna(grd_Item->selectedColumn());
    if (colunaSomenteLeitura(c)) return;
    switch (c) {
    case cHistorico:
        view_ItemCODIGO_HISTORICO_BANCARIOPropertiesButtonClick();
        break;
    case cEspecie:
        view_ItemCODIGO_ESPECIE_MOVIMENTOPropertiesButtonClick();
        break;
    case cEmpenho:
        view_ItemCODIGO_EMPENHOPropertiesButtonClick();
        break;
    case cObjetoCusto:
        view_ItemCODIGO_OBJETO_CUSTOPropertiesButtonClick();
        break;
    case cCliente:
        view_ItemCODIGO_CLIENTEPropertiesButtonClick();
        break;
    default:
        break;
    }
}

// ---- header and item buttons -------------------------------------------------------------------

void TF_ExtratoBancarioDetalhe::gravaCabecalho() {
    // Items are written as soon as they are posted and carry the statement's key, so the item
    // buttons store the header through this method before they touch an item.
    Grava();
    // A stored statement keeps its day (the update statement does not send it).
    AdrockDBDateTimeEdit1->setReadOnly(true);
    AdrockDBDateTimeEdit1->setBackgroundRole(QPalette::Button);
    // Saving can leave the table in Browse; putting the record back in edit lets work on the open
    // form go on. Any other state is left alone.
    if (MainTable && MainTable->active() && MainTable->hasCurrentRecord() &&
        MainTable->state() == DataSetState::Browse)
        MainTable->edit();
}

void TF_ExtratoBancarioDetalhe::B_NovoClick() {
    TF_DetailGrid5::B_NovoClick();
}

void TF_ExtratoBancarioDetalhe::B_GravaClick() {
    // The item goes first: a check it fails keeps the form open with what was typed.
    ExecutaOnExit();
    if (Q_Item.active()) {
        // An item without a history code is treated as an abandoned row and dropped instead of
        // being validated. A new one exists only in memory and is cancelled; a stored one is
        // removed, and aplicaItem carries the deletion to the database.
        if (!Q_Item.isEmpty() && Q_Item.hasCurrentRecord() && Q_Item.fieldByName(kHistorico).isNull()) {
            if (Q_Item.state() == DataSetState::Insert) {
                Q_Item.cancel();
            } else {
                Q_Item.remove();
                aplicaItem();
            }
        }
        // The post runs Q_ItemBeforePost and Q_ItemAfterPost, so the item is checked and written
        // before the base class saves the header.
        if (itemEmEdicao()) Q_Item.post();
    }
    TF_DetailGrid5::B_GravaClick();
}

void TF_ExtratoBancarioDetalhe::B_SairClick() {
    // A row still being inserted is discarded on leaving. An edit of an existing item is not
    // cancelled here.
    if (Q_Item.active() && Q_Item.state() == DataSetState::Insert) Q_Item.cancel();
    TF_DetailGrid5::B_SairClick();
}

void TF_ExtratoBancarioDetalhe::b_AdicionaClick() {
    arma();
    // The menu action comes here too, so the button's state is tested and not assumed.
    if (!b_Adiciona->isEnabled() || grd_Item->readOnly()) return;
    // What is being typed (the header's day among it) counts before anything is saved.
    ExecutaOnExit();
    gravaCabecalho();
    arma();
    // The pending item is completed before a new one starts. If its check fails the exception
    // leaves here and no row is appended.
    if (itemEmEdicao()) Q_Item.post();
    Q_Item.append();
}

void TF_ExtratoBancarioDetalhe::b_ModificaClick() {
    arma();
    if (!b_Modifica->isEnabled() || grd_Item->readOnly() || !Q_Item.active() || !Q_Item.hasCurrentRecord())
        return;
    // An imported item ("A") whose species disagrees with its history code is refused before the
    // header is saved or the row enters edit.
    if (Q_Item.fieldByName(kOrigem).asString() == QLatin1String("A") &&
        EspecieDivergeHistorico(Q_Item.fieldByName(kHistorico).asFloat()))
        aborta(kOrigemAutomatica, int(widgets::MsgType::Error), cHistorico);
    ExecutaOnExit();
    gravaCabecalho();
    if (!emEdicao(Q_Item)) Q_Item.edit();
    focaColuna(cHistorico);
    arma();
}

void TF_ExtratoBancarioDetalhe::b_ExcluiClick() {
    // This test stands before the one on the button's state, so an empty list gets its message
    // even while the button is disabled.
    if (!Q_Item.active() || Q_Item.isEmpty()) {
        widgets::MessageDlg(QStringLiteral("Não existe nenhum registro para ser excluído!"),
                            widgets::MsgType::Warning, widgets::mbOK, QStringLiteral(".:: Advertência ::."));
        return;
    }
    if (!b_Exclui->isEnabled() || grd_Item->readOnly()) return;
    arma();
    ExecutaOnExit();
    gravaCabecalho();
    // A row being inserted has not reached the database, so cancelling it is enough. A stored row
    // first loses its pending edit, then is removed, and aplicaItem executes the deletion.
    if (Q_Item.state() == DataSetState::Insert) {
        Q_Item.cancel();
    } else {
        if (Q_Item.state() == DataSetState::Edit) Q_Item.cancel();
        Q_Item.remove();
        aplicaItem();
    }
    arma();
}

// Writes the cached item changes to the database. It starts a transaction only when none is
// running; inside a caller's transaction it neither commits nor rolls back, and an error is passed
// on for the caller to decide.
void TF_ExtratoBancarioDetalhe::aplicaItem() {
    dataset::Database* db = Q_Item.database();
    if (!db) return;
    const bool propria = !db->inTransaction();
    if (propria) db->startTransaction();
    try {
        Q_Item.applyUpdates();
        if (propria && db->inTransaction()) db->commit();
    } catch (...) {
        if (propria && db->inTransaction()) db->rollback();
        throw;
    }
    // Reached only after the write succeeded, because the handler above rethrows. Confirming the
    // cache earlier would mark changes as stored that a rollback had taken back.
    Q_Item.commitUpdates();
}

// ---- item events ------------------------------------------------------------------------------

void TF_ExtratoBancarioDetalhe::Q_ItemAfterOpen(dataset::Query& q) {
    // findField lets the result lack the column; the mask is the one the grid column uses.
    if (dataset::Field* v = q.findField(QStringLiteral("VALOR")))
        v->setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_ExtratoBancarioDetalhe::Q_ItemAfterScroll(dataset::Query&) {
    // Which columns are open depends on the item's history code and origin, so they are worked out
    // again for each row.
    ConfiguraColunasItem();
}

void TF_ExtratoBancarioDetalhe::Q_ItemBeforeInsert(dataset::Query& q) {
    // The grid's own appending waits until the form has been used once.
    if (q.tag() == 0) throw dataset::Abort();
    // Covers rows the grid appends by itself, which do not pass the checks of b_AdicionaClick.
    if (grd_Item->readOnly() || !b_Adiciona->isEnabled()) throw dataset::Abort();
}

void TF_ExtratoBancarioDetalhe::Q_ItemNewRecord(dataset::Query& q) {
    // The key is drawn when the row is created, not when it is posted.
    q.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO_ITEM"))
        .setValue(module::ProximoSequencial(QStringLiteral("VORTA_FIN.SQ_EXTRATO_BANCARIO_ITEM")));
    q.fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO"))
        .setValue(MainTable ? MainTable->fieldByName(QStringLiteral("ID_EXTRATO_BANCARIO")).value()
                            : Value());
    arma();
    // "M" marks the item as typed by hand, so the locks for imported items ("A") do not apply to
    // it. The description is filled in as well, so the grid has it before the list is read again.
    q.fieldByName(kOrigem).setAsString(QStringLiteral("M"));
    q.fieldByName(QStringLiteral("DESC_ORIGEM")).setAsString(QStringLiteral("Manual"));
    // The row left behind may have had its value column locked, and ConfiguraColunasItem applies
    // no column rules while the history code is null, so the column is opened here.
    somenteLeitura(cValor, false);
    if (!grd_Item->hasFocus()) grd_Item->setFocus();
    focaColuna(cHistorico);
}

void TF_ExtratoBancarioDetalhe::Q_ItemBeforePost(dataset::Query& q) {
    // Last gate for each item, whichever way the post was started: a failed check shows its
    // message and throws, and nothing is written.
    recusa(validaItem(q, *this));
    arma();
}

void TF_ExtratoBancarioDetalhe::Q_ItemAfterPost(dataset::Query& q) {
    // The post has only filled the cache; this writes it at once, in its own transaction if none
    // is running.
    aplicaItem();
    if (!q.isEmpty()) {
        AdrockDBDateTimeEdit1->setReadOnly(true);
        AdrockDBDateTimeEdit1->setBackgroundRole(QPalette::Button);
    }
}

void TF_ExtratoBancarioDetalhe::abreContaContabil(const QString& empenho) {
    Q_ContaContabil.close();
    // The typed text is turned into a whole number before it goes into the numeric parameter.
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho"))
        .setAsFloat(double(inteiroDe(Value(empenho))));
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa().toDouble());
    Q_ContaContabil.open();
}

// ---- item rules -------------------------------------------------------------------------------

void TF_ExtratoBancarioDetalhe::AplicaPadroesHistorico() {
    // The controls are refreshed only when the defaults really changed the item.
    if (padroesHistorico(Q_Item)) DS_Item->notifyRecordChanged();
}

void TF_ExtratoBancarioDetalhe::tituloEmpenho() {
    widgets::GridColumn e = grd_Item->column(cEmpenho);
    const QString titulo =
        plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    // This runs at each row move, so the column is replaced only when the title differs. The field
    // behind it stays the same under both titles.
    if (e.title == titulo) return;
    e.title = titulo;
    grd_Item->setColumn(cEmpenho, e);
}

void TF_ExtratoBancarioDetalhe::ConfiguraColunasItem() {
    tituloEmpenho();
    if (Q_Item.active() && !Q_Item.isEmpty() && Q_Item.hasCurrentRecord() &&
        !Q_Item.fieldByName(kHistorico).isNull()) {
        // Stays empty when the settings could not be read; the rules then receive a null pointer.
        std::optional<HistoricoBancario> h;
        try {
            h = leHistorico(Q_Item.fieldByName(kHistorico).value());
        } catch (const dataset::Abort&) {
            // An Abort is a deliberate stop and must get through; without this handler the general
            // one below would swallow it.
            throw;
        } catch (...) {
            // Settings that cannot be read close the columns they open, without a message: the
            // column rules run at every move and must not stop it.
        }
        // Translates the rules' column numbers into grid columns, so its order must follow the
        // enum of EstadoColuna. Number 0 gives cHistorico, which is grid column 1, and number 2
        // gives cEspecie, grid column 4.
        static const Coluna kColunas[] = {cHistorico, cDocumento,   cEspecie, cValor,
                                          cEmpenho,   cObjetoCusto, cCliente};
        for (const EstadoColuna& e : estadoColunas(h ? &*h : nullptr, Q_Item.fieldByName(kOrigem).asString()))
            somenteLeitura(kColunas[int(e.coluna)], e.somenteLeitura);
    }
    // Runs after the rules because they may have opened the history column again, and also for
    // items without a code, which skip the rules.
    BloqueiaItemImportado();
}

bool TF_ExtratoBancarioDetalhe::EspecieDivergeHistorico(double codigo) {
    return especieDivergeHistorico(Q_Item, codigo);
}

void TF_ExtratoBancarioDetalhe::BloqueiaItemImportado() {
    if (!Q_Item.active() || !Q_Item.hasCurrentRecord()) return;
    // Both conditions are needed: the item was imported and the company's setting is exactly 1.
    // This method only locks; the buttons are enabled again in FormShow.
    if (Q_Item.fieldByName(kOrigem).asString() != QLatin1String("A") || bloqueiaImportado() != 1) return;
    somenteLeitura(cHistorico, true);
    for (widgets::SpeedButton* b : {b_Adiciona, b_Exclui})
        b->setEnabled(false);
    Exclui1->setEnabled(false);
    Adiciona1->setEnabled(false);
}

void TF_ExtratoBancarioDetalhe::view_ItemFocusedItemChanged(int anterior, int atual) {
    // Ignores moves made by focaColuna and moves while no item is being edited, as there is then
    // nothing typed to check.
    if (mudandoColuna_ || !itemEmEdicao()) return;
    ConfiguraColunasItem();
    // anterior is -1 when no cell was current before. A locked column is skipped, since nothing
    // can have been typed into it; the lock tested is the one just recalculated above.
    if (anterior >= 0 && anterior < grd_Item->columnCount() && !colunaSomenteLeitura(Coluna(anterior))) {
        switch (Coluna(anterior)) {
        case cHistorico: {
            // An empty code leaves the item alone, the client column's arming included.
            if (historicoVazio(Q_Item)) return;
            const Checagem falha = saiHistorico(Q_Item, *this);
            // Comes before recusa because that may throw, and what the rule has changed in the
            // item must be on screen either way.
            DS_Item->notifyRecordChanged();
            recusa(falha);
            break;
        }
        case cEmpenho:
            // Each of these exit checks sends the focus back to the failing field and throws, so
            // the arming at the end is not reached.
            recusa(saiEmpenho(Q_Item));
            break;
        case cObjetoCusto:
            recusa(saiObjetoCusto(Q_Item, *this));
            break;
        case cCliente:
            recusa(saiCliente(Q_Item));
            arma();
            break;
        default:
            break;
        }
    }
    if (atual == cCliente) arma();
}

} // namespace vorta::extrato
