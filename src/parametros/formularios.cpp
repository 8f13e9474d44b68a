// The commitment, closing and factoring forms of the parameters detail screen.
#include "formularios.h"

#include "avisa.h"
#include "detalhe.h"

#include "dataset/abort.h"
#include "dataset/field.h"
#include "framework/pesquisaglobal5.h"
#include "globals/globals.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace vorta::parametros {

using dataset::DataSetState;
using dataset::Value;
using namespace widgets;

namespace {

// Turns F3 in a watched widget into a click on the search button beside it, so keyboard and mouse
// go through the same click handler. The filter is a child of the watched widget, which deletes
// it; callers therefore create it with a bare new and keep no pointer.
class TeclaF3 : public QObject {
public:
    TeclaF3(QWidget* w, SpeedButton* b) : QObject(w), b_(b) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // The type test comes first because the cast to QKeyEvent is valid only for key events.
        // Everything except an F3 press returns false and goes on to the widget as usual.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F3) return false;
        // QAbstractButton::click() does nothing on a disabled button, so F3 obeys the button's
        // enabled state. Returning true afterwards keeps the key from reaching the edit.
        b_->click();
        return true;
    }

private:
    SpeedButton* b_;
};

// Creates an edit bound to one field of the given source. The parent owns it, and the object name
// repeats the member's name in the form. The width is 90 unless the caller says otherwise, as the
// days edit does with 60.
DBEdit* edit(QWidget* pai, const char* nome, const char* campo, DataSource* ds, int largura = 90) {
    auto* e = new DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->link()->setFieldName(QString::fromLatin1(campo));
    e->link()->setDataSource(ds);
    e->setFixedWidth(largura);
    return e;
}

// Shows the description or name that belongs to a code typed next to it. The exit handlers below
// write the field it is bound to, so its content follows their lookups.
DBText* texto(QWidget* pai, const char* nome, const char* campo, DataSource* ds) {
    auto* t = new DBText(pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->link()->setFieldName(QString::fromLatin1(campo));
    t->link()->setDataSource(ds);
    t->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
    t->setMinimumWidth(200);
    return t;
}

SpeedButton* botao(QWidget* pai, const char* nome) {
    auto* b = new SpeedButton(QStringLiteral("..."), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFixedWidth(24);
    return b;
}

// Packs several widgets into one container so that a form layout can take them as a single row.
// The widgets move from their first parent to the container, which then owns them; the closing
// stretch keeps them together on the left.
QWidget* linha(QWidget* pai, std::initializer_list<QWidget*> ws) {
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : ws) {
        x->setParent(w);
        h->addWidget(x);
    }
    h->addStretch();
    return w;
}

// Writes typed text into the bound field before an exit handler reads that field. An unmodified
// edit writes nothing, which leaves a value the field got elsewhere as it is. Clearing the flag
// keeps a second call from writing the same text again.
void confirma(DBEdit* e) {
    if (e->isModified()) {
        e->link()->writeText(e->text());
        e->setModified(false);
    }
}

// Tells whether a code field counts as not filled in: null, only blanks, or the number zero. A
// field holding 0 is thus treated like an empty one and is never looked up, while 12 goes on to
// the lookup.
bool vazioOuZero(const dataset::Field& f) {
    return f.isNull() || f.asString().trimmed().isEmpty() || f.asFloat() == 0;
}

// Only informs the user and returns. A caller that must also stop the current action throws Abort
// itself after this.
void aviso(const QString& t) {
    MessageDlg(t, MsgType::Warning, mbOK);
}

} // namespace

// ---- commitment -------------------------------------------------------------------------------

TCF_ParametroFinanceiroDetalheEmpenho::TCF_ParametroFinanceiroDetalheEmpenho(
    TF_ParametroFinanceiroDetalhe* detalhe)
    : detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_ParametroFinanceiroDetalheEmpenho"));
    setCaption(QStringLiteral("Detalhes Empenho"));
    // The edits and the description share this source, so they all show the same row of the
    // commitment list.
    DataSource* ds = detalhe->DS_Parametros_Empenho;
    auto* f = new QFormLayout(Client());
    DBEdit3 = edit(Client(), "DBEdit3", "CODIGO_EMPENHO", ds);
    SpeedButton2 = botao(Client(), "SpeedButton2");
    DBText1 = texto(Client(), "DBText1", "DESCRICAO_EMPENHO", ds);
    DBEdit1 = edit(Client(), "DBEdit1", "DIAS_MINIMO_VENCIMENTO", ds, 60);
    // Kept as a member, unlike the other row's caption, because FormShow changes its text.
    Label2 = new QLabel(QStringLiteral("Empenho"), Client());
    Label2->setObjectName(QStringLiteral("Label2"));
    f->addRow(Label2, linha(Client(), {DBEdit3, SpeedButton2, DBText1}));
    f->addRow(QStringLiteral("Dias Minimo para Vencimento"), DBEdit1);
    resize(520, 140);
}

TF_ParametroFinanceiroDetalheEmpenho::TF_ParametroFinanceiroDetalheEmpenho(
    TF_ParametroFinanceiroDetalhe* detalhe)
    : TCF_ParametroFinanceiroDetalheEmpenho(detalhe) {
    // The base class only builds the controls; the behaviour is attached here. Click, exit and F3
    // all end in the two handlers of this class.
    connectGuarded(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    setOnExit(DBEdit3, [this] { DBEdit3Exit(); });
    new TeclaF3(DBEdit3, SpeedButton2);
    FirstTabField = DBEdit3;
}

// The caption is chosen on each showing, since the same field holds a ledger account when
// plano_contas_unificado is 1 and a commitment otherwise. The base class runs first, so the focus
// set here comes last.
void TF_ParametroFinanceiroDetalheEmpenho::FormShow() {
    TF_DetailGrid5::FormShow();
    Label2->setText(detalhe_->plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                          : QStringLiteral("Empenho"));
    DBEdit3->setFocus();
}

void TF_ParametroFinanceiroDetalheEmpenho::SpeedButton2Click() {
    // The company comes from the current row of the main table, not from the commitment row being
    // edited. It goes into the search, which under the unified chart also covers that company's
    // leaf accounts.
    dataset::Query* r = detalhe_->DS_MainTable->dataSet();
    const Value v = detalhe_->pesquisa().Open(
        sqlPesquisaEmpenho(
            QStringLiteral("SELECT CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\" FROM "
                           "VORTA_GER.EMPENHO WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1"),
            detalhe_->plano_contas_unificado == 1,
            r->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger()),
        1, 1, 1, framework::pgWordSearch, QString());
    // A null result means nothing was picked; leaving here keeps the row and its state untouched.
    if (v.isNull()) return;
    dataset::Query& q = detalhe_->Q_Parametros_Empenho;
    // The row must leave Browse before the code is set, and DBEdit3Exit would skip the description
    // in that state. A row already being inserted or edited stays in its state.
    if (q.state() == DataSetState::Browse) q.edit();
    q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(v);
    // The edit shows the picked code before its exit check reads it.
    detalhe_->DS_Parametros_Empenho->notifyRecordChanged();
    // Fills the description at once instead of waiting for the focus to leave the edit.
    DBEdit3Exit();
}

// Reads the description for the commitment code and stores it in the row. The blank test looks at
// the text in the edit, while the lookup uses the field, which is why the typed text is confirmed
// first.
void TF_ParametroFinanceiroDetalheEmpenho::DBEdit3Exit() {
    const Avisa avisa(detalhe_->DS_Parametros_Empenho);
    confirma(DBEdit3);
    dataset::Query& q = detalhe_->Q_Parametros_Empenho;
    if (DBEdit3->text().trimmed().isEmpty() || q.state() == DataSetState::Browse) return;
    // The lookup result is stored as it comes. This handler shows no message and throws no Abort,
    // unlike the exit checks of the other two forms.
    q.fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .setValue(module::BuscaCampo(QStringLiteral("VORTA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_EMPENHO"), QString(),
                                     Value(q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString())));
}

// ---- closing ----------------------------------------------------------------------------------

QString TF_ParametroFechamentoFreteComissao::sqlDias(bool comUltimo) {
    QStringList dias;
    // One select per day, joined by union all. For d = 1 the line is "select 1 codigo, '1'
    // descricao from dual", as a single arg() replaces both %1 marks. The result has 29 selects,
    // or 30 with the last-day entry.
    for (int d = 1; d <= 29; ++d)
        dias << QStringLiteral("select %1 codigo, '%1' descricao from dual").arg(d);
    // The month's last day is stored as code 31, whatever the real length of the month; only its
    // description says so.
    if (comUltimo) dias << QStringLiteral("select 31 codigo, 'Último Dia Mês' descricao from dual");
    return dias.join(QStringLiteral("\nunion all\n"));
}

TF_ParametroFechamentoFreteComissao::TF_ParametroFechamentoFreteComissao(
    TF_ParametroFinanceiroDetalhe* detalhe)
    : detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_ParametroFechamentoFreteComissao"));
    setCaption(QStringLiteral("Detalhes Fechamento  Fretes e Comissões"));
    // sqlDias puts line breaks around each union all, so splitting on them gives the list of lines
    // that setLines takes.
    Q_Dia.sql().setLines(sqlDias(true).split(QLatin1Char('\n')));
    Q_DiaInicial.sql().setLines(sqlDias(false).split(QLatin1Char('\n')));
    Q_Mes.sql().setLines({QStringLiteral("select 'A' codigo, 'Mês Atual' descricao from dual"),
                          QStringLiteral("union all"),
                          QStringLiteral("select 'P' codigo, 'Próximo Mês' descricao from dual")});
    // These sources are children of the form, while the queries they point to are members of it.
    // The two are therefore destroyed at different moments, which the destructor has to take into
    // account.
    DS_Dia = new DataSource(this);
    DS_Dia->setDataSet(&Q_Dia);
    DS_DiaInicial = new DataSource(this);
    DS_DiaInicial->setDataSet(&Q_DiaInicial);
    DS_Mes = new DataSource(this);
    DS_Mes->setDataSet(&Q_Mes);

    auto* f = new QFormLayout(Client());
    cxDBRadioGroup1 = new DBRadioGroup(Client());
    cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
    cxDBRadioGroup1->setTitle(QStringLiteral("Tipo"));
    cxDBRadioGroup1->setItems({QStringLiteral("Frete Compra"), QStringLiteral("Frete Venda"),
                               QStringLiteral("Comissão Compra"), QStringLiteral("Comissão Venda")});
    // Matched to the captions above by position: choosing "Frete Compra" stores FC and "Comissão
    // Venda" stores CV. A change in one list needs the same change in the other.
    cxDBRadioGroup1->setValues(
        {QStringLiteral("FC"), QStringLiteral("FV"), QStringLiteral("CC"), QStringLiteral("CV")});
    cxDBRadioGroup1->link()->setFieldName(QStringLiteral("TIPO"));
    f->addRow(cxDBRadioGroup1);
    // Builds a lookup combo that stores CODIGO and shows DESCRICAO. It gets its field here but no
    // data source; habilitaExcecao supplies that, as it does for the radio group.
    auto combo = [this](const char* nome, const char* campo, DataSource* lista) {
        auto* c = new DBLookupComboBox(Client());
        c->setObjectName(QString::fromLatin1(nome));
        c->link()->setFieldName(QString::fromLatin1(campo));
        c->keyField = QStringLiteral("CODIGO");
        c->listField = QStringLiteral("DESCRICAO");
        c->setListSource(lista);
        c->setMinimumWidth(120);
        return c;
    };
    // The initial day uses the list without the last-day entry. The final day and the display day
    // share the fuller list.
    DBComboBox1 = combo("DBComboBox1", "DIA_INICIAL_PERIODO", DS_DiaInicial);
    DBLookupComboBox1 = combo("DBLookupComboBox1", "DIA_FINAL_PERIODO", DS_Dia);
    DBLookupComboBox3 = combo("DBLookupComboBox3", "DIA_EXIBIR_FLUXO", DS_Dia);
    DBLookupComboBox2 = combo("DBLookupComboBox2", "MES_EXIBIR_FLUXO", DS_Mes);
    f->addRow(QStringLiteral("Período"),
              linha(Client(), {DBComboBox1, new QLabel(QStringLiteral("a")), DBLookupComboBox1}));
    f->addRow(QStringLiteral("Data Exibição Fluxo Caixa"),
              linha(Client(), {DBLookupComboBox3, new QLabel(QStringLiteral("/")), DBLookupComboBox2}));
    pnlEntidade = new Panel(Client());
    pnlEntidade->setObjectName(QStringLiteral("pnlEntidade"));
    auto* pe = new QHBoxLayout(pnlEntidade);
    pe->setContentsMargins(0, 0, 0, 0);
    // The entity controls stay bound to the exception list in both modes, because their panel is
    // visible only while an exception is edited.
    DataSource* ex = detalhe->ds_ExcecaoFechamento;
    edtEntidade = edit(pnlEntidade, "edtEntidade", "CODIGO_ENTIDADE", ex);
    btnEntidade = botao(pnlEntidade, "btnEntidade");
    txtEntidade = texto(pnlEntidade, "txtEntidade", "NOME", ex);
    pe->addWidget(new QLabel(QStringLiteral("Entidade"), pnlEntidade));
    pe->addWidget(edtEntidade);
    pe->addWidget(btnEntidade);
    pe->addWidget(txtEntidade, 1);
    f->addRow(pnlEntidade);
    connectGuarded(btnEntidade, &QAbstractButton::clicked, this, [this] { btnEntidadeClick(); });
    setOnExit(edtEntidade, [this] { edtEntidadeExit(); });
    new TeclaF3(edtEntidade, btnEntidade);
    // Starts in standard mode. This must follow the creation of all the controls, since the call
    // binds the radio group and the combos and hides the entity panel.
    habilitaExcecao(false);
    resize(520, 280);
}

TF_ParametroFechamentoFreteComissao::~TF_ParametroFechamentoFreteComissao() {
    // Members are destroyed before the QObject base deletes its children, so the queries go before
    // their sources. Detaching them first leaves no source pointing to a destroyed query.
    for (DataSource* d : {DS_Dia, DS_DiaInicial, DS_Mes})
        d->setDataSet(nullptr);
}

// Switches the form between a standard closing period and an exception for one entity. The same
// type, day and month controls serve both lists, and only their data source changes; the entity
// panel appears just for exceptions.
void TF_ParametroFechamentoFreteComissao::habilitaExcecao(bool Habilita) {
    DataSource* ds = Habilita ? detalhe_->ds_ExcecaoFechamento : detalhe_->DS_FechamentoFreteComissao;
    cxDBRadioGroup1->link()->setDataSource(ds);
    for (DBLookupComboBox* c : {DBComboBox1, DBLookupComboBox1, DBLookupComboBox3, DBLookupComboBox2})
        c->link()->setDataSource(ds);
    pnlEntidade->setVisible(Habilita);
}

void TF_ParametroFechamentoFreteComissao::FormShow() {
    TF_DetailGrid5::FormShow();
    // The lists are reopened on each showing, and this has to come before the combos reload from
    // them below.
    for (dataset::Query* q : {&Q_Dia, &Q_DiaInicial, &Q_Mes}) {
        q->close();
        q->open();
    }
    for (DBLookupComboBox* c : {DBComboBox1, DBLookupComboBox1, DBLookupComboBox3, DBLookupComboBox2}) {
        c->reloadList();
        c->refresh();
    }
}

void TF_ParametroFechamentoFreteComissao::btnEntidadeClick() {
    const Value v =
        detalhe_->pesquisa().Open(QStringLiteral("SELECT CODIGO_ENTIDADE \"Código\", NOME \"Nome\" FROM "
                                                 "vorta_ven.entidade e WHERE ATIVA = 1 order by nome"),
                                  1, 2, 3, framework::pgWordSearch, QString());
    // Without a pick the row keeps its entity. With one, the exit handler reads the name and the
    // id from the new code.
    if (v.isNull()) return;
    detalhe_->Q_ExcecaoFechamento.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(v);
    edtEntidadeExit();
}

// Checks the entity code and fills the name and id from it. An empty code is accepted and clears
// both; an unknown code clears both, warns and aborts.
void TF_ParametroFechamentoFreteComissao::edtEntidadeExit() {
    // Declared before anything else so that it lives until the handler ends, whether by a return
    // or by the Abort below.
    const Avisa avisa(detalhe_->ds_ExcecaoFechamento);
    confirma(edtEntidade);
    dataset::Query& q = detalhe_->Q_ExcecaoFechamento;
    if (q.state() == DataSetState::Browse || !q.active()) return;
    dataset::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_ENTIDADE"));
    // Name and id are cleared together, so neither is left over from the previous entity beside a
    // code that has none.
    auto limpa = [&q] {
        q.fieldByName(QStringLiteral("ID_ENTIDADE")).clear();
        q.fieldByName(QStringLiteral("NOME")).clear();
    };
    if (vazioOuZero(codigo)) {
        limpa();
        return;
    }
    const Value nome = module::BuscaCampo(QStringLiteral("VORTA_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                          QStringLiteral("CODIGO_ENTIDADE"), QString(), codigo.value());
    if (nome.isNull()) {
        limpa();
        aviso(QStringLiteral("Entidade não localizada!"));
        throw dataset::Abort();
    }
    q.fieldByName(QStringLiteral("NOME")).setValue(nome);
    // The id is read by a second lookup, made only after the name has shown that the code exists.
    q.fieldByName(QStringLiteral("ID_ENTIDADE"))
        .setValue(module::BuscaCampo(QStringLiteral("VORTA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                     QStringLiteral("CODIGO_ENTIDADE"), QString(), codigo.value())
                      .toDouble());
}

// ---- factoring --------------------------------------------------------------------------------

TF_ParametroDuplicataFactoring::TF_ParametroDuplicataFactoring(TF_ParametroFinanceiroDetalhe* detalhe)
    : detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_ParametroDuplicataFactoring"));
    setCaption(QStringLiteral("Detalhe Desconto Duplicata Factoring"));
    // Both rows of the form edit the same record of the factoring list.
    DataSource* ds = detalhe->DS_DuplicataFactoring;
    auto* f = new QFormLayout(Client());
    DBEDT_Factoring = edit(Client(), "DBEDT_Factoring", "CODIGO_FACTORING", ds);
    BTN_Factoring = botao(Client(), "BTN_Factoring");
    DBTXT_Factoring = texto(Client(), "DBTXT_Factoring", "NOME_FACTORING", ds);
    DBEDT_TipoBaixa = edit(Client(), "DBEDT_TipoBaixa", "TIPO_BAIXA", ds);
    BTN_TipoBaixaPadrao = botao(Client(), "BTN_TipoBaixaPadrao");
    DBTXT_TipoBaixa = texto(Client(), "DBTXT_TipoBaixa", "DESCRICAO_TIPO_BAIXA", ds);
    f->addRow(QStringLiteral("Factoring"),
              linha(Client(), {DBEDT_Factoring, BTN_Factoring, DBTXT_Factoring}));
    f->addRow(QStringLiteral("Tipo Baixa Padrão"),
              linha(Client(), {DBEDT_TipoBaixa, BTN_TipoBaixaPadrao, DBTXT_TipoBaixa}));
    // Each of the two codes gets the same set: a search button, an exit check and an F3 filter
    // leading to its own button.
    connectGuarded(BTN_Factoring, &QAbstractButton::clicked, this, [this] { BTN_FactoringClick(); });
    connectGuarded(BTN_TipoBaixaPadrao, &QAbstractButton::clicked, this,
                   [this] { BTN_TipoBaixaPadraoClick(); });
    setOnExit(DBEDT_Factoring, [this] { DBEDT_FactoringExit(); });
    setOnExit(DBEDT_TipoBaixa, [this] { DBEDT_TipoBaixaExit(); });
    new TeclaF3(DBEDT_Factoring, BTN_Factoring);
    new TeclaF3(DBEDT_TipoBaixa, BTN_TipoBaixaPadrao);
    FirstTabField = DBEDT_Factoring;
    resize(560, 140);
}

void TF_ParametroDuplicataFactoring::BTN_FactoringClick() {
    dataset::Query& q = detalhe_->Q_DuplicataFactoring;
    // Leaves out the factoring companies already recorded for this parameter. With ID_PARAMETRO 7,
    // a company recorded under 7 is not offered, while one recorded only under 8 still is.
    const Value v = detalhe_->pesquisa().Open(
        QStringLiteral(
            " SELECT FCT.CODIGO_FACTORING \"Código\", FCT.RAZAO_SOCIAL \"Nome\" FROM VORTA_FIN.FACTORING FCT "
            "WHERE NOT EXISTS (SELECT 1 FROM VORTA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FACT "
            "WHERE DP_FACT.CODIGO_FACTORING = FCT.CODIGO_FACTORING AND DP_FACT.ID_PARAMETRO = %1)")
            .arg(q.fieldByName(QStringLiteral("ID_PARAMETRO")).asInteger()),
        1, 1, 1, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    q.fieldByName(QStringLiteral("CODIGO_FACTORING")).setValue(v);
    DBEDT_FactoringExit();
}

void TF_ParametroDuplicataFactoring::BTN_TipoBaixaPadraoClick() {
    // Offers only types with TIPO 'N' and RECEBER 1. DBEDT_TipoBaixaExit applies the same
    // condition, so the two must change together, or a picked type could be rejected by the check
    // that follows.
    const Value v =
        detalhe_->pesquisa().Open(QStringLiteral(" SELECT TB.CODIGO_TIPO_BAIXA \"Código\", TB.DESCRICAO "
                                                 "\"Descrição\" FROM VORTA_FIN.TIPO_BAIXA TB WHERE TB.TIPO = "
                                                 "'N' AND TB.RECEBER = 1"),
                                  1, 1, 1, framework::pgWordSearch, QString());
    if (v.isNull()) return;
    detalhe_->Q_DuplicataFactoring.fieldByName(QStringLiteral("TIPO_BAIXA")).setValue(v);
    DBEDT_TipoBaixaExit();
}

void TF_ParametroDuplicataFactoring::DBEDT_FactoringExit() {
    const Avisa avisa(detalhe_->DS_DuplicataFactoring);
    confirma(DBEDT_Factoring);
    dataset::Query& q = detalhe_->Q_DuplicataFactoring;
    // With no open query or no row being edited there is nothing to fill, so the lookup is
    // skipped.
    if (q.state() == DataSetState::Browse || !q.active()) return;
    dataset::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_FACTORING"));
    if (vazioOuZero(codigo)) {
        q.fieldByName(QStringLiteral("NOME_FACTORING")).clear();
        return;
    }
    const Value n = module::BuscaCampo(QStringLiteral("VORTA_FIN.FACTORING"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_FACTORING"), QString(), codigo.value());
    // Stored before the null test on purpose of order: an unknown code thus also removes the name
    // of the previous company.
    q.fieldByName(QStringLiteral("NOME_FACTORING")).setValue(n);
    if (!n.isNull()) return;
    aviso(QStringLiteral("Factoring não localizado, ou não cadastrado no Brelwick. !"));
    // The focus goes back to the code before Abort ends the handler, so the user can correct it
    // right away.
    DBEDT_Factoring->setFocus(Qt::OtherFocusReason);
    throw dataset::Abort();
}

// Follows the same steps as DBEDT_FactoringExit for the write-off type: confirm the text, accept
// an empty code, look up the description, and warn and abort when there is none.
void TF_ParametroDuplicataFactoring::DBEDT_TipoBaixaExit() {
    const Avisa avisa(detalhe_->DS_DuplicataFactoring);
    confirma(DBEDT_TipoBaixa);
    dataset::Query& q = detalhe_->Q_DuplicataFactoring;
    if (q.state() == DataSetState::Browse || !q.active()) return;
    dataset::Field& codigo = q.fieldByName(QStringLiteral("TIPO_BAIXA"));
    if (vazioOuZero(codigo)) {
        q.fieldByName(QStringLiteral("DESCRICAO_TIPO_BAIXA")).clear();
        return;
    }
    // The extra condition makes a type that exists but has another TIPO or RECEBER count as not
    // found.
    const Value d = module::BuscaCampo(QStringLiteral("VORTA_FIN.TIPO_BAIXA"), QStringLiteral("DESCRICAO"),
                                       QStringLiteral("CODIGO_TIPO_BAIXA"),
                                       QStringLiteral(" TIPO = 'N' AND RECEBER = 1 "), codigo.value());
    q.fieldByName(QStringLiteral("DESCRICAO_TIPO_BAIXA")).setValue(d);
    if (!d.isNull()) return;
    aviso(QStringLiteral("Tipo de baixa não localizado, ou não cadastrado no Brelwick. !"));
    DBEDT_TipoBaixa->setFocus(Qt::OtherFocusReason);
    throw dataset::Abort();
}

} // namespace vorta::parametros
