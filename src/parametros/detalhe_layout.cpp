// Layout of the parameters detail screen: the company header, the five pages with their groups and
// controls (each bound to its column of the browse screen's row) and the lists' grids and buttons.
#include "detalhe.h"

#include "colunas.h"
#include "parametros/regras/sqlparametros.h"

#include "dataset/field.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorta::parametros {

using namespace widgets;

namespace {

// A group of labelled rows: caption | edit | button | description.
class Grupo {
public:
    // The box belongs to its Qt parent and the grid to the box, so a Grupo can be a local
    // variable: when it goes out of scope the widgets stay. It holds a reference to the hash it
    // fills, which therefore has to outlive it.
    Grupo(QWidget* pai, const QString& titulo, QHash<QString, QWidget*>& c, DataSource* ds)
        : caixa_(new QGroupBox(titulo, pai)), grade_(new QGridLayout(caixa_)), c_(c), ds_(ds) {
        // Column 3 holds the descriptions and takes the spare width. Without the stretch, the
        // caption, edit and button columns would spread out as the window grows.
        grade_->setColumnStretch(3, 1);
        grade_->setHorizontalSpacing(6);
        grade_->setVerticalSpacing(3);
    }
    // Callers put this box in a page layout, or use it as the parent of widgets they place in the
    // grid themselves. The box gets no object name here, so one that must be found by name is
    // named and registered by the caller.
    QGroupBox* caixa() const { return caixa_; }
    QGridLayout* grade() const { return grade_; }
    // Gives the next free row, not the last one used. Right after codigo() or campo() the row just
    // filled is linha() - 1, and that is how callers add something to it.
    int linha() const { return linha_; }

    // Names the widget and files it under that name, which is how botao() and edit() can ask for
    // it later. QHash::insert replaces the value of an existing key, so of two widgets with the
    // same name just the later one can be looked up, though both stay on screen. Placing the
    // widget in a grid is left to the caller.
    template <class T> T* registra(T* w, const QString& nome) {
        w->setObjectName(nome);
        c_.insert(nome, w);
        return w;
    }
    // Creates and binds the edit but neither places it nor moves the row counter; codigo() and
    // campo() do that. A largura of 0 or less leaves the width to the layout.
    DBEdit* dbedit(const QString& nome, const QString& coluna, int largura = 90) {
        auto* e = registra(new DBEdit(caixa_), nome);
        e->link()->setFieldName(coluna);
        e->link()->setDataSource(ds_);
        if (largura > 0) e->setFixedWidth(largura);
        return e;
    }
    // Takes its name from the column: RAZAO_SOCIAL gives DBText_RAZAO_SOCIAL. With no pai the text
    // belongs to the group's box. Like dbedit(), it leaves the placing to the caller.
    DBText* dbtext(const QString& coluna, QWidget* pai = nullptr) {
        auto* t = registra(new DBText(pai ? pai : caixa_), QStringLiteral("DBText_") + coluna);
        t->link()->setFieldName(coluna);
        t->link()->setDataSource(ds_);
        t->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
        t->setMinimumWidth(180);
        return t;
    }
    // A code edit with its search button and its description.
    DBEdit* codigo(const QString& rotulo, const QString& nome, const QString& coluna, const QString& botao,
                   const QString& descricao) {
        // Fills one row: caption in column 0, edit in 1, button in 2, description in 3. The edit
        // and the button are registered under the names given, but just the edit is returned, so a
        // caller that needs the button fetches it with botao().
        auto* l = new QLabel(rotulo, caixa_);
        auto* e = dbedit(nome, coluna);
        auto* b = registra(new SpeedButton(QStringLiteral("..."), caixa_), botao);
        b->setFixedWidth(24);
        grade_->addWidget(l, linha_, 0);
        grade_->addWidget(e, linha_, 1);
        grade_->addWidget(b, linha_, 2);
        // An empty descricao leaves column 3 free. The auto text rows use this to put a plain
        // label of their own there afterwards.
        if (!descricao.isEmpty()) grade_->addWidget(dbtext(descricao), linha_, 3);
        // The counter moves after the widgets are placed, so the row just built is linha() - 1 for
        // the caller.
        ++linha_;
        return e;
    }
    // The name is taken by value because it is filled in here when empty: UTILIZA_CISP becomes
    // DBCheckBox_UTILIZA_CISP. Code that looks up a box made with an explicit name has to use that
    // name, since the column-based one is then not registered.
    DBCheckBox* check(const QString& rotulo, const QString& coluna, QString nome = QString()) {
        if (nome.isEmpty()) nome = QStringLiteral("DBCheckBox_") + coluna;
        auto* b = registra(new DBCheckBox(caixa_), nome);
        b->setText(rotulo);
        // These two strings are what ticked and unticked mean in the column. The tick boxes built
        // by hand in montaLiquidacao() and montaVencimentos() repeat the same pair and have to
        // stay in step with it.
        b->valueChecked = QStringLiteral("1");
        b->valueUnchecked = QStringLiteral("0");
        b->link()->setFieldName(coluna);
        b->link()->setDataSource(ds_);
        // The box carries its own caption, so it spans the four columns of the grid and uses up
        // the row.
        grade_->addWidget(b, linha_++, 0, 1, 4);
        return b;
    }
    // A captioned edit without button or description. An empty nome becomes DBEdit_ plus the
    // column, so PERCENTUAL_MORA_DIARIA is registered as DBEdit_PERCENTUAL_MORA_DIARIA. The edit
    // is returned so that callers can chain settings such as a maximum length.
    DBEdit* campo(const QString& rotulo, const QString& coluna, QString nome = QString(), int largura = 90) {
        if (nome.isEmpty()) nome = QStringLiteral("DBEdit_") + coluna;
        auto* e = dbedit(nome, coluna, largura);
        grade_->addWidget(new QLabel(rotulo, caixa_), linha_, 0);
        // A fixed-width edit stays in column 1, which leaves column 2 free for a unit such as
        // "R$". With largura 0 it spans columns 1 to 3 instead. The counter moves in this second
        // call, so caption and edit share the row.
        grade_->addWidget(e, linha_++, 1, 1, largura > 0 ? 1 : 3);
        return e;
    }
    // Unlike check() and campo() there is no default name, so the caller must give one. The date
    // edit spans columns 1 and 2, the space that an edit and its button take in a codigo() row.
    DBDateEdit* data(const QString& rotulo, const QString& coluna, const QString& nome) {
        auto* d = registra(new DBDateEdit(caixa_), nome);
        d->link()->setFieldName(coluna);
        d->link()->setDataSource(ds_);
        grade_->addWidget(new QLabel(rotulo, caixa_), linha_, 0);
        grade_->addWidget(d, linha_++, 1, 1, 2);
        return d;
    }
    // itens holds the captions and valores the codes for the column, matched by position:
    // "Vencimento" goes with "V" and "Compensação" with "C". Both lists need the same length and
    // order.
    DBRadioGroup* radio(const QString& rotulo, const QString& coluna, const QStringList& itens,
                        const QStringList& valores) {
        auto* r = registra(new DBRadioGroup(caixa_), QStringLiteral("DBRadioGroup_") + coluna);
        r->setTitle(rotulo);
        r->setItems(itens);
        r->setValues(valores);
        r->link()->setFieldName(coluna);
        r->link()->setDataSource(ds_);
        grade_->addWidget(r, linha_++, 0, 1, 4);
        return r;
    }
    // Gives a ready-made widget a row of its own. This is how one group is nested in another: the
    // inner Grupo counts its own rows, and its box takes a single row of the outer grid.
    void widget(QWidget* w, int colunas = 4) { grade_->addWidget(w, linha_++, 0, 1, colunas); }

private:
    QGroupBox* caixa_;
    QGridLayout* grade_;
    // A reference, so the groups of the form, and copies of a Grupo, write into the same hash.
    QHash<QString, QWidget*>& c_;
    DataSource* ds_;
    // Next free row. The helpers that fill a row advance it by one; registra(), dbedit(), dbtext()
    // and direct calls on grade() do not.
    int linha_ = 0;
};

// A page whose content scrolls: returns the inner widget's column layout.
QVBoxLayout* pagina(QWidget* tab) {
    // This layout is installed on the tab itself, and a widget can have just one layout, so
    // pagina() may be called once per tab. Its zero margins let the scroll area reach the edges;
    // the visible margin is set on the inner column.
    auto* fora = new QVBoxLayout(tab);
    fora->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = new QScrollArea(tab);
    // Makes the inner widget follow the size of the viewport, so groups stretch with the window
    // and scroll bars appear when the content no longer fits.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* dentro = new QWidget(rolagem);
    rolagem->setWidget(dentro);
    fora->addWidget(rolagem);
    auto* col = new QVBoxLayout(dentro);
    col->setContentsMargins(6, 6, 6, 6);
    return col;
}

// Tabs appear in the order of the calls, whatever number their names carry. The page gets an
// object name but does not go into controles_, so callers keep the returned pointer.
QWidget* aba(QTabWidget* t, const QString& nome, const QString& titulo) {
    auto* w = new QWidget(t);
    w->setObjectName(nome);
    t->addTab(w, titulo);
    return w;
}

// Hands the three statements of one list to its update object. The text called remove is the
// delete statement.
void updates(dataset::UpdateSql& u, const UpdateTextos& t) {
    u.setModifySql(t.modify);
    u.setInsertSql(t.insert);
    u.setDeleteSql(t.remove);
}

} // namespace

// Typed lookup by registered name. It is already used while the form is being built: montaGeral()
// asks for B_BaixaConversao right after codigo() has registered it, and asking earlier would come
// before the registration.
SpeedButton* TCF_ParametroFinanceiroDetalhe::botao(const QString& nome) const {
    return controle<SpeedButton>(nome);
}
// The same lookup for edits. The name is the registered one, which for many edits has nothing to
// do with the column: DBEdit1 is bound to CODIGO_EMPRESA.
DBEdit* TCF_ParametroFinanceiroDetalhe::edit(const QString& nome) const {
    return controle<DBEdit>(nome);
}

// The order here matters: the tabs exist before the monta methods fill them, the lists' data
// sources exist before montaGeral() passes one on, and montaListas() runs last, when the named
// group boxes are in controles_. The ds passed in is shared by the header and the pages and is not
// created by this form.
TCF_ParametroFinanceiroDetalhe::TCF_ParametroFinanceiroDetalhe(DataSource* ds, QWidget* parent)
    : TF_DetailGrid5(parent), DS_MainTable(ds) {
    setObjectName(QStringLiteral("F_ParametroFinanceiroDetalhe"));
    setCaption(QStringLiteral("Detalhe Parâmetro Financeiro"));
    auto* col = new QVBoxLayout(Client());
    col->setContentsMargins(6, 6, 6, 6);

    // Header: the company.
    Grupo cab(Client(), QString(), controles_, ds);
    cab.caixa()->setFlat(true);
    // The company row sits above the tabs, so it stays in view whichever page is open.
    cab.codigo(QStringLiteral("Empresa"), QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_EMPRESA"),
               QStringLiteral("SpeedButton1"), QStringLiteral("RAZAO_SOCIAL"));
    col->addWidget(cab.caixa());

    PageControl1 = new QTabWidget(Client());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The stretch of 1 gives the tabs the height left over; the header keeps its natural height.
    col->addWidget(PageControl1, 1);
    // The tab order is set here, and it differs from the numbers: TabSheet3 comes first and
    // TabSheet2 second. Code should go by these pointers and not by a tab index guessed from the
    // name.
    TabSheet3 = aba(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Geral"));
    TabSheet2 = aba(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Liquidação Títulos"));
    TabSheet4 = aba(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Vencimentos"));
    TabSheet5 = aba(PageControl1, QStringLiteral("TabSheet5"), QStringLiteral("Instruções"));
    TabSheet9 = aba(PageControl1, QStringLiteral("TabSheet9"), QStringLiteral("Fluxo de Caixa"));

    // The lists' datasets, before the pages that show them.
    struct Lista {
        // The entries refer to the form's own members. ds is a reference to the member pointer, so
        // assigning l.ds in the loop below sets, for example, DS_DiaVectoFixo itself. A plain
        // pointer here would leave the members unset.
        dataset::Query& q;
        dataset::UpdateSql& u;
        DataSource*& ds;
        const char* nome;
        QStringList sql;
        UpdateTextos upd;
    };
    // One entry per list: query, update object, data source, object name, select and update
    // statements. The last two strings of statements for closings and exceptions come from one
    // function, updFechamentos(), called with false for the closings and true for the exceptions;
    // swapping the flags would give each list the other's statements.
    Lista listas[] = {
        {Q_Parametros_Empenho, Upd_Parametros_Empenho, DS_Parametros_Empenho, "DS_Parametros_Empenho",
         sqlEmpenhos(), updEmpenhos()},
        {Q_DiaVectoFixo, UPD_DiaVectoFixo, DS_DiaVectoFixo, "DS_DiaVectoFixo", sqlDiasFixos(),
         updDiasFixos()},
        {Qr_UsuariosAutorizaVencimento, Upd_UsuariosAutorizaVencimento, DS_UsuariosAutorizaVencimento,
         "DS_UsuariosAutorizaVencimento", sqlUsuarios(), updUsuarios()},
        {Q_FechamentoFreteComissao, Upd_FechamentoFreteComissao, DS_FechamentoFreteComissao,
         "DS_FechamentoFreteComissao", sqlFechamentos(), updFechamentos(false)},
        {Q_ExcecaoFechamento, udt_ExcecaoFechamento, ds_ExcecaoFechamento, "ds_ExcecaoFechamento",
         sqlExcecoes(), updFechamentos(true)},
        {Q_DuplicataFactoring, UPD_DuplicataFactoring, DS_DuplicataFactoring, "DS_DuplicataFactoring",
         sqlFactoring(), updFactoring()},
    };
    // Iterates by reference and treats the lists alike. The data sources are created here, but no
    // dataset is attached to them in this loop.
    for (Lista& l : listas) {
        l.q.sql().setLines(l.sql);
        // Cached updates and the update object go together: the query is told to cache its
        // changes, and the object carries the modify, insert and delete statements filled in by
        // updates().
        l.q.setCachedUpdates(true);
        l.q.setUpdateObject(&l.u);
        updates(l.u, l.upd);
        l.ds = new DataSource(this);
        l.ds->setObjectName(QString::fromLatin1(l.nome));
    }

    // montaGeral() copies the DS_DuplicataFactoring pointer into the factoring group, so the loop
    // above must have run. montaListas() stays last because montaVencimentos() and montaFluxo()
    // first have to register boxes such as grpEmpenhos and grpFechamento.
    montaGeral();
    montaLiquidacao();
    montaVencimentos();
    montaInstrucoes();
    montaFluxo();
    montaListas();
    resize(960, 700);
}

TCF_ParametroFinanceiroDetalhe::~TCF_ParametroFinanceiroDetalhe() {
    // The body of a destructor runs before the members are destroyed, and the form's child objects
    // are deleted later still, by the QObject base. Detaching here keeps the six data sources from
    // pointing at queries that are already gone. DS_MainTable is left out because it came from the
    // caller. A list added to the constructor's table belongs here too.
    for (DataSource* d : {DS_Parametros_Empenho, DS_DiaVectoFixo, DS_UsuariosAutorizaVencimento,
                          DS_FechamentoFreteComissao, ds_ExcecaoFechamento, DS_DuplicataFactoring})
        d->setDataSet(nullptr);
}

// Builds the inner tabs first and then the groups that stay visible below them. Each block makes
// its own Grupo, with its own row counter, and ends by handing the box to a layout.
void TCF_ParametroFinanceiroDetalhe::montaGeral() {
    QVBoxLayout* col = pagina(TabSheet3);
    // The boxes start as children of the tab. Adding one to a layout installed on another widget
    // makes Qt move it there: to the inner sheet for the first five, to the scrolled column for
    // the groups below.
    QWidget* pai = TabSheet3;
    PageControl2 = new QTabWidget(pai);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    col->addWidget(PageControl2);
    // Adds an inner sheet and returns its layout, so the blocks below need just that to place
    // their box. The title goes through fromUtf8 because it has accents; the object name is plain
    // ASCII.
    auto sub = [&](const char* nome, const char* titulo) {
        QWidget* w = aba(PageControl2, QString::fromLatin1(nome), QString::fromUtf8(titulo));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(4, 4, 4, 4);
        return l;
    };
    // Shorthand for turning the literals into QString. The captions contain accented letters in
    // UTF-8, so a Latin-1 conversion would garble them.
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    DataSource* ds = DS_MainTable;

    {
        QVBoxLayout* l = sub("TabSheet6", "Títulos a Receber");
        Grupo g(pai, QString(), controles_, ds);
        g.caixa()->setFlat(true);
        g.check(S("Obrigar preenchimento do campo Agente"), S("NECESSITA_AGENTE"));
        g.codigo(S("Jurídico"), S("DBEdit31"), S("TIPO_BAIXA_JURIDICO"), S("SpeedButton25"),
                 S("DESCRICAO_TIPO_BAIXA_JURIDICO"));
        g.codigo(S("Perda Mercantil"), S("DBEdit32"), S("TIPO_BAIXA_PERDA_MERCANTIL"), S("SpeedButton26"),
                 S("DESCRICAO_TIPO_BAIXA_MERCANTIL"));
        // A memo has no row helper, so it is made, bound and sized by hand. registra() still files
        // it, so it can be found as DBMemo1 like the other controls.
        auto* memo = g.registra(new DBMemo(g.caixa()), S("DBMemo1"));
        memo->link()->setFieldName(S("FILTRO_ESPECIE_TITULO"));
        memo->link()->setDataSource(ds);
        memo->setFixedHeight(48);
        memo->setFixedWidth(90);
        // Placing widgets directly on the grid does not move the counter, so the caption, the memo
        // and the column of buttons land in the same row, in columns 0, 1 and 2.
        g.grade()->addWidget(new QLabel(S("Espécie Registro Duplicata"), g.caixa()), g.linha(), 0);
        g.grade()->addWidget(memo, g.linha(), 1);
        auto* botoes = new QVBoxLayout;
        // The pair is object name first, button text second. The two buttons are stacked in a
        // small vertical layout, because the row has one button column.
        for (auto [nome, texto] : {std::pair{"SpeedButton27", "+"}, std::pair{"SpeedButton28", "x"}}) {
            auto* b = g.registra(new SpeedButton(S(texto), g.caixa()), S(nome));
            b->setFixedWidth(24);
            botoes->addWidget(b);
        }
        g.grade()->addLayout(botoes, g.linha(), 2);
        g.widget(new QWidget(g.caixa()), 0);
        g.check(S("Espécie Cobrança"), S("CODIGO_ESPECIE_COBRANCA"));
        g.check(S("Juros Mora"), S("JUROS_MORA"));
        g.check(S("Obrigatório Objeto de Custo"), S("OBRIGATORIO_OBJETO_CUSTO"));
        // The explicit name replaces the default, so this box is not registered as
        // DBCheckBox_OBRIG_APROV_RECEBER_MANUAIS.
        g.check(S("Obrigatório Aprovação dos Títulos a Receber Manuais"), S("OBRIG_APROV_RECEBER_MANUAIS"),
                S("ckbObrigatorioAprovacaoTituloReceberManual"));
        g.codigo(S("Auto Texto Quando Reprovado"), S("edtAutoTextoQuandoReprovado"),
                 S("ID_AUTO_TEXTO_REPROVA"), S("btnAutoTextoQuandoReprovado"), S("NOME_AUTO_TEXTO_REPROVA"));
        g.codigo(S("Objeto Custo Orçamento"), S("DBEdit47"), S("OBJETO_CUSTO_ORCAMENTO"), S("SpeedButton38"),
                 S("DESC_OBJETO_CUSTO_ORCAMENTO"));
        g.codigo(S("Espécie Título Diferença Pagamento"), S("edtEspecieTituloPagamento"),
                 S("codigo_especie_titulo_dif"), S("btnEspecieTituloDiferencaPagamento"),
                 S("DESC_ESP_TITULO_DIF"));
        // The returned edit is kept so that it can share its hint with its button.
        DBEdit* conv =
            g.codigo(S("Tipo Baixa Conversão"), S("DBEditBaixaConversao"), S("TIPO_BAIXA_COMPLEMENTO_BOLETO"),
                     S("B_BaixaConversao"), S("DESC_TIPO_BAIXA_COMPLEMENTO"));
        const QString dica = S("Tipo de Baixa  utilizado para Boleto Complementar e Substituto.");
        conv->setToolTip(dica);
        // codigo() returns the edit alone, so the button is fetched by the name it was registered
        // under a few lines above. The two names must match.
        botao(S("B_BaixaConversao"))->setToolTip(dica);
        l->addWidget(g.caixa());
        // The stretch takes the spare height, so the box stays at the top of the sheet at its
        // natural size.
        l->addStretch();
    }
    {
        QVBoxLayout* l = sub("TabSheet7", "Títulos a Pagar");
        Grupo g(pai, QString(), controles_, ds);
        g.caixa()->setFlat(true);
        g.codigo(S("Empresa Local Padrão"), S("edtEmpresaLocalPadrao"), S("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                 S("btnEmpresaLocalPadrao"), S("RAZAO_EMPRESA_LOCAL"));
        g.codigo(S("Empenho para Conversão"), S("DBEdit30"), S("EMPENHO_CONVERSAO_PAGAR"), S("SpeedButton24"),
                 S("DESCRICAO_EMPENHO"));
        // codigo() gives its caption no name, so the label is picked out of column 0 of the row
        // just filled. This has to come directly after that codigo() call: with a check() in
        // between, column 0 of the last row would hold a tick box, the cast would give null and
        // the next line would use it.
        Label30 = qobject_cast<QLabel*>(g.grade()->itemAtPosition(g.linha() - 1, 0)->widget());
        Label30->setObjectName(S("Label30"));
        controles_.insert(S("Label30"), Label30);
        g.check(S("Alterar Títulos já vistados ou aprovados"), S("ALTERA_TITULO_PAGAR"));
        g.check(S("Habilitar botão de não aprovação de títulos "), S("HABILITA_NAO_APROVAR"));
        g.check(S("Utiliza Aprovação de Títulos a Pagar no Fechamento das Notas de Entrada"),
                S("APROVA_TITULO_FECHAMENTO_NOTA"));
        g.check(S("Permite Aprovação de Títulos, Movimentação Bancária ou Instrução Conforme Hierarquia do "
                  "Usuário"),
                S("PERMITE_APROVACAO_CRIADOR"));
        g.check(S("Permite Aprovação de Títulos Vencidos"), S("APROVA_TITULO_VENCIDO"));
        // The registered name lacks the _PAGAR ending of the column, so it cannot be derived from
        // the column name.
        g.data(S("Data Inicio Ocorrências"), S("DATA_INICIO_OCORRENCIA_PAGAR"),
               S("DBDateEdit_DATA_INICIO_OCORRENCIA"));
        g.codigo(S("Ocorrência para Adiantamento"), S("DBEdit45"), S("OCORRENCIA_ADIANTAMENTO"),
                 S("SpeedButton37"), S("DESC_OCORRENCIA_ADIANTAMENTO"));
        g.check(S("Emitir Mensagem de Saldo Adiantamento na Liquidação de Título"),
                S("EMITE_AVISO_SALDO_ADIANTAMENTO"));
        // A group inside the group: p has g's box as parent and starts again at row 0. Its box
        // then takes one row of g, so rows added to p later do not shift g's.
        Grupo p(g.caixa(), S("Produtos Financeiro"), controles_, ds);
        p.codigo(S("Índice"), S("edtIndice"), S("PRODUTO_FINANCEIRO_COD_INDICE"), S("btnIndice"),
                 S("desc_indice_produto"));
        g.widget(p.caixa());
        l->addWidget(g.caixa());
        l->addStretch();
    }
    {
        QVBoxLayout* l = sub("TabSheet8", "Bancário");
        Grupo g(pai, QString(), controles_, ds);
        g.caixa()->setFlat(true);
        // The column holds "V" for Vencimento or "C" for Compensação, by position in the two
        // lists.
        g.radio(S("Forma Composição Saldo Sem Cheque Pré"), S("FORMA_SALDO_SEM_CHEQUE_PRE"),
                {S("Vencimento"), S("Compensação")}, {S("V"), S("C")});
        g.check(S("Bloquear alteração nos Extratos Bancários importados"),
                S("BLOQUEAR_ALTERACAO_EXTRATO_IMP"));
        l->addWidget(g.caixa());
        l->addStretch();
    }
    {
        QVBoxLayout* l = sub("TabSheet10", "Cheques");
        Grupo g(pai, QString(), controles_, ds);
        g.caixa()->setFlat(true);
        g.codigo(S("Espécie Cheque"), S("DBEdit22"), S("CODIGO_ESPECIE"), S("SpeedButton18"),
                 S("DESCRICAO_ESPECIE_CHEQUE"));
        g.check(S("Reimprimir Valor no Extenso"), S("IMPRIMIR_VALOR_EXTENSO"));
        l->addWidget(g.caixa());
        l->addStretch();
    }
    {
        QVBoxLayout* l = sub("TabSheet11", "Negociação Desconto Título");
        Grupo g(pai, QString(), controles_, ds);
        g.caixa()->setFlat(true);
        g.codigo(S("Tipo Baixa Padrão"), S("DBEDT_TipoBaixa"), S("TIPO_BAIXA_DESCONTO_DUPLICATA"),
                 S("BTN_TipoBaixaPadrao"), S("DESC_TIPO_BAIXA_DUPLICATA"));
        // This group is given the factoring list's data source instead of ds. No control is added
        // to it here; its box is named and registered by hand, since Grupo registers the controls
        // it makes but not its own box.
        Grupo f(g.caixa(), S("Exceções por Factoring"), controles_, DS_DuplicataFactoring);
        f.caixa()->setObjectName(S("grpExcecoesFactoring"));
        controles_.insert(S("grpExcecoesFactoring"), f.caixa());
        g.widget(f.caixa());
        // No stretch follows here, unlike on the other inner sheets, so the box with the factoring
        // exceptions can take the whole height.
        l->addWidget(g.caixa());
    }

    // The groups below the inner pages.
    Grupo cli(pai, S("Clientes"), controles_, ds);
    cli.campo(S("Percentual Mora Diária"), S("PERCENTUAL_MORA_DIARIA"));
    auto* periodo = new QGroupBox(S("Período de Consulta do Histórico"), cli.caixa());
    auto* ph = new QHBoxLayout(periodo);
    // Builds one end of the history period: a fixed date, or a number of days counted from today.
    // The radio buttons and the label come back through references to member pointers, so a call
    // also sets those members. The widgets do not come from Grupo helpers, so naming, binding and
    // registering are done by hand.
    auto caixaHist = [&](const char* titulo, QRadioButton*& rData, const char* nData, const char* tData,
                         QRadioButton*& rDias, const char* nDias, const char* tDias, const char* colData,
                         const char* nomeData, const char* colDias, const char* nomeDias, QLabel*& rotulo) {
        auto* box = new QGroupBox(S(titulo), periodo);
        auto* gl = new QGridLayout(box);
        rData = new QRadioButton(S(tData), box);
        rData->setObjectName(S(nData));
        rDias = new QRadioButton(S(tDias), box);
        rDias->setObjectName(S(nDias));
        // One button group per box keeps the two choices exclusive within it, so picking an option
        // under "Inicial" does not clear the one under "Final".
        auto* grupo = new QButtonGroup(box);
        grupo->addButton(rData);
        grupo->addButton(rDias);
        // The form starts on the date option. The days edit and its label are disabled below to
        // match, so a change of the default has to change those lines too.
        rData->setChecked(true);
        auto* d = new DBDateEdit(box);
        d->setObjectName(S(nomeData));
        d->link()->setFieldName(S(colData));
        d->link()->setDataSource(ds);
        auto* e = new DBEdit(box);
        e->setObjectName(S(nomeDias));
        e->link()->setFieldName(S(colDias));
        e->link()->setDataSource(ds);
        e->setFixedWidth(60);
        e->setEnabled(false);
        rotulo = new QLabel(S("dias da data atual."), box);
        rotulo->setEnabled(false);
        gl->addWidget(rData, 0, 0);
        // The date spans columns 1 and 2, over the days edit and its trailing label in the next
        // row.
        gl->addWidget(d, 0, 1, 1, 2);
        gl->addWidget(rDias, 1, 0);
        gl->addWidget(e, 1, 1);
        gl->addWidget(rotulo, 1, 2);
        // The casts give the list a single element type; without them the braces mix three pointer
        // types and do not compile in this loop. The label is not registered and is reached
        // through its member pointer instead.
        for (QWidget* w : {static_cast<QWidget*>(rData), static_cast<QWidget*>(rDias),
                           static_cast<QWidget*>(d), static_cast<QWidget*>(e)})
            controles_.insert(w->objectName(), w);
        ph->addWidget(box);
    };
    // This call sets RadioButton1, RadioButton2 and lblDiasInicio; the next one sets RadioButton3,
    // RadioButton4 and lblDiasFim. The long run of strings is matched by position: the column
    // comes before the object name, for the date and then for the days.
    caixaHist("Inicial", RadioButton1, "RadioButton1", "Desde", RadioButton2, "RadioButton2", "Anterior à",
              "DATA_INICIO_HISTORICO_CLIENTE", "AdrockDBDateTimeEdit1", "DIA_INICIO_HISTORICO_CLIENTE",
              "DBEdit33", lblDiasInicio);
    caixaHist("Final", RadioButton3, "RadioButton3", "Até", RadioButton4, "RadioButton4", "Após",
              "DATA_FIM_HISTORICO_CLIENTE", "AdrockDBDateTimeEdit3", "DIA_FIM_HISTORICO_CLIENTE", "DBEdit40",
              lblDiasFim);
    cli.widget(periodo);
    col->addWidget(cli.caixa());

    // The two groups share this horizontal layout, so they stand side by side, as do the two of
    // linha2 below.
    auto* linha = new QHBoxLayout;
    Grupo cred(pai, S("Crédito "), controles_, ds);
    cred.check(S("Utiliza CISP"), S("UTILIZA_CISP"));
    cred.check(S("Solicitar motivo de alteração do Limite de Crédito"), S("SOLICITA_MOTIVO_ALT_LIMITE_CRE"),
               S("DBCheckBox56"));
    // campo() returns the edit, which lets the length limit be chained on. Four characters allow
    // up to 9999 days.
    cred.campo(S("Prazo de avaliação do crédito                    dias"), S("PRAZO_AVALIACAO_CREDITO"),
               S("DBEdit49"), 60)
        ->setMaxLength(4);
    linha->addWidget(cred.caixa());
    Grupo suf(pai, S(" Sufixo Parcelas "), controles_, ds);
    // The limits are two characters for the separator and three for the format; the fixed widths
    // are narrow to suit.
    suf.campo(S("Separador"), S("SEPARADOR_SUFIXO_PARCELA"), S("detSeparadorReceber"), 40)->setMaxLength(2);
    suf.campo(S("Formato"), S("FORMATO_SUFIXO_PARCELA"), S("detFormatoReceber"), 50)->setMaxLength(3);
    linha->addWidget(suf.caixa());
    col->addLayout(linha);

    auto* linha2 = new QHBoxLayout;
    Grupo ind(pai, S("Indicadores Econômicos"), controles_, ds);
    ind.check(S("Utiliza Índice Futuro"), S("UTILIZA_INDICE_FUTURO"));
    linha2->addWidget(ind.caixa());
    Grupo mov(pai, S("Movimentação"), controles_, ds);
    mov.campo(S("Limite dias futuro para Movimentações"), S("DIAS_FUTURO_MOVIMENTACAO"), QString(), 60);
    linha2->addWidget(mov.caixa());
    col->addLayout(linha2);

    Grupo web(pai, S("Formato E-mail / Web"), controles_, ds);
    // The empty description leaves column 3 free for the label made next.
    web.codigo(S("Auto Texto Inadimplencia"), S("edtAutoTextoInadimplencia"),
               S("ID_AUTO_TEXTO_INADIMPLENCIA"), S("btnAutoTextoInadimplencia"), QString());
    // A plain label, bound to no column, so its text has to be set by code. It is registered to be
    // found by name and copies the look that dbtext() gives to descriptions.
    auto* txt = web.registra(new QLabel(web.caixa()), S("txtAutoTextoInadimplencia"));
    txt->setStyleSheet(S("color: navy; font-weight: bold"));
    // linha() - 1 is the row codigo() has just filled, so the label lands beside its button. A row
    // added in between would pull it away from its code.
    web.grade()->addWidget(txt, web.linha() - 1, 3);
    col->addWidget(web.caixa());

    Grupo bv(pai, S(" Integração Boa Vista "), controles_, ds);
    bv.campo(S("Código Cliente Boa Vista"), S("boavista_cliente"), QString(), 120);
    bv.campo(S("Usuário"), S("boavista_usuario"), QString(), 120);
    bv.campo(S("Prefixo"), S("boavista_prefixo"), QString(), 60);
    col->addWidget(bv.caixa());
    col->addStretch();
}

// The page runs from top to bottom: the compensation switch, the payable and receivable groups
// built by one lambda, the bank withdrawal instruction, and the tabs of pgctrlParams.
void TCF_ParametroFinanceiroDetalhe::montaLiquidacao() {
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    QVBoxLayout* col = pagina(TabSheet2);
    QWidget* pai = TabSheet2;
    DataSource* ds = DS_MainTable;
    Grupo topo(pai, QString(), controles_, ds);
    topo.caixa()->setFlat(true);
    topo.check(S("Utiliza Compensação Financeira (Encontro de Contas)"), S("UTILIZA_COMPENSACAO_FINANCEIRA"));
    col->addWidget(topo.caixa());

    // One adjustment account. The rows below are filled by position, so the order of these members
    // matters. prefixo is the stem from which the two permission columns are built, while inclusao
    // holds a caption and a full column name for each tick box.
    struct Linha {
        const char *rotulo, *edit, *conta, *botao, *descricao, *prefixo;
        std::vector<std::pair<const char*, const char*>> inclusao;
    };
    // Returns the Grupo by value. That hands over the pointers to the widgets together with the
    // row counter, so the caller goes on adding rows where the lambda stopped.
    auto grupo = [&](const char* titulo, const std::vector<Linha>& linhas) {
        Grupo g(pai, S(titulo), controles_, ds);
        auto* cab = new QWidget(g.caixa());
        auto* ch = new QHBoxLayout(cab);
        ch->setContentsMargins(0, 0, 0, 0);
        for (const char* t : {"Conta Contábil", "Inclusão"})
            ch->addWidget(new QLabel(S(t), cab));
        ch->addStretch();
        // The stretch before it pushes this caption and the two words after it to the right edge,
        // above the permission boxes, which a stretch pushes to the right in the rows below.
        ch->addWidget(new QLabel(S("Permite Modificar:"), cab));
        // "Valor" and "Conta" stand each over its tick box: both as wide as the longer word.
        const int largura = qMax(cab->fontMetrics().horizontalAdvance(S("Valor")),
                                 cab->fontMetrics().horizontalAdvance(S("Conta"))) +
                            12;
        for (const char* t : {"Valor", "Conta"}) {
            auto* rotulo = new QLabel(S(t), cab);
            rotulo->setFixedWidth(largura);
            ch->addWidget(rotulo);
        }
        g.widget(cab);
        // An account takes two rows: the code row and the row of tick boxes under it. With the
        // heading in row 0 and four accounts in rows 1 to 8, the first row the caller adds is row
        // 9.
        for (const Linha& l : linhas) {
            g.codigo(S(l.rotulo), S(l.edit), S(l.conta), S(l.botao), S(l.descricao));
            auto* inc = new QWidget(g.caixa());
            auto* ih = new QHBoxLayout(inc);
            ih->setContentsMargins(0, 0, 0, 0);
            // check() would give each box a row of its own. These stand side by side in inc, so
            // the binding, the 1/0 values and the DBCheckBox_ naming are repeated here.
            for (const auto& [texto, coluna] : l.inclusao) {
                auto* b = g.registra(new DBCheckBox(inc), S("DBCheckBox_") + S(coluna));
                b->setText(S(texto));
                b->valueChecked = S("1");
                b->valueUnchecked = S("0");
                b->link()->setFieldName(S(coluna));
                b->link()->setDataSource(ds);
                ih->addWidget(b);
            }
            ih->addStretch();
            // The order must be that of the "Valor" and "Conta" headings above, because these
            // boxes have no caption and are told apart by their position and hint.
            for (const char* suf : {"_PERMITE_VALOR", "_PERMITE_CONTA"}) {
                // PAG_ACRESCIMO1 and _PERMITE_VALOR give the column PAG_ACRESCIMO1_PERMITE_VALOR
                // and the object name DBCheckBox_PAG_ACRESCIMO1_PERMITE_VALOR. A prefix that does
                // not match the column names would bind both boxes to columns that are not meant.
                const QString c = S(l.prefixo) + S(suf);
                auto* b = g.registra(new DBCheckBox(inc), S("DBCheckBox_") + c);
                b->valueChecked = S("1");
                b->valueUnchecked = S("0");
                b->link()->setFieldName(c);
                b->link()->setDataSource(ds);
                b->setToolTip(QString::fromLatin1(suf).endsWith(QLatin1String("VALOR")) ? S("Valor")
                                                                                        : S("Conta"));
                // The same width as the heading words, which keeps the box under its heading.
                b->setFixedWidth(largura);
                ih->addWidget(b);
            }
            g.widget(inc);
        }
        return g;
    };
    // In the payable accounts the additions offer fine, interest and other additions, and the
    // discounts offer three kinds of reduction. The column ending in _MORA has the caption "Juros"
    // here but "Mora Diária" in the receivable group.
    Grupo pagar = grupo("Contas a Pagar", {{"Acréscimo 1",
                                            "DBEdit9",
                                            "CONTA_PA1",
                                            "SpeedButton7",
                                            "DESCRICAO_PA1",
                                            "PAG_ACRESCIMO1",
                                            {{"Multa", "PAG_ACRESCIMO1_MULTA"},
                                             {"Juros", "PAG_ACRESCIMO1_MORA"},
                                             {"Outros Acresc.", "PAG_ACRESCIMO1_OUTROS"}}},
                                           {"Acréscimo 2",
                                            "DBEdit10",
                                            "CONTA_PA2",
                                            "SpeedButton8",
                                            "DESCRICAO_PA2",
                                            "PAG_ACRESCIMO2",
                                            {{"Multa", "PAG_ACRESCIMO2_MULTA"},
                                             {"Juros", "PAG_ACRESCIMO2_MORA"},
                                             {"Outros Acresc.", "PAG_ACRESCIMO2_OUTROS"}}},
                                           {"Desconto 1",
                                            "DBEdit11",
                                            "CONTA_PD1",
                                            "SpeedButton9",
                                            "DESCRICAO_PD1",
                                            "PAG_DESCONTO1",
                                            {{"Desconto Até", "PAG_DESCONTO1_DESCONTO_ATE"},
                                             {"Desconto Diário", "PAG_DESCONTO1_DESCONTO_DIARIO"},
                                             {"Abatimento", "PAG_DESCONTO1_ABATIMENTO"}}},
                                           {"Desconto 2",
                                            "DBEdit12",
                                            "CONTA_PD2",
                                            "SpeedButton10",
                                            "DESCRICAO_PD2",
                                            "PAG_DESCONTO2",
                                            {{"Desconto Até", "PAG_DESCONTO2_DESCONTO_ATE"},
                                             {"Desconto Diário", "PAG_DESCONTO2_DESCONTO_DIARIO"},
                                             {"Abatimento", "PAG_DESCONTO2_ABATIMENTO"}}}});
    // From here on the rows go below the accounts in the same box, as the returned Grupo kept its
    // counter.
    pagar.check(S("Liquidação com Vários Cheques"), S("LIQUIDA_VARIOS_CHEQUES"));
    pagar.check(S("Agrupar Fornecedores no Mesmo Documento"), S("AGRUPAR_FORNECEDOR_LIQUIDACAO"));
    pagar.check(S("Utilizar Controle para Liberação de Pagamentos"), S("UTILIZA_LIBERACAO_PAGAMENTO"));
    pagar.check(S("Permite Pagamento Antecipado"), S("PERMITE_PAGAMENTO_ANTECIPADO"));
    pagar.check(S("Bloquear Pagamento c/ Valor acima do Valor Atualizado"),
                S("BLOQUEA_PAGAMENTO_VALOR_MAIOR"));
    pagar.check(S("Selecionar Empresa Local conforme Conta Corrente Selecionada"),
                S("UTILIZA_EMPRESA_LOCAL_CC"));
    pagar.campo(S("Valor Limite Cobrança Tarifa"), S("VALOR_LIMITE_COBRANCA"));
    pagar.check(S("Necessita aprovação workflow para liquidação por cancelamento"),
                S("APROVACAO_LIQ_CANCEL_PAGAR"), S("cbNessecitaAprovacaoWorkFlowPag"));
    // No description column is given, so the label made next fills column 3 of this row.
    pagar.codigo(S("Auto texto quando reprovado"), S("edt_AutoTextoPag"), S("ID_AUTO_TEXTO_REPROVA_PAGAR"),
                 S("btnAutoTextoPag"), QString());
    // A plain QLabel in spite of the DBText in its name: it has no link to a column, and code has
    // to set its text.
    auto* tp = pagar.registra(new QLabel(pagar.caixa()), S("DBTextAutoTextoPag"));
    pagar.grade()->addWidget(tp, pagar.linha() - 1, 3);
    col->addWidget(pagar.caixa());

    // The receivable discounts show why inclusao stores full column names:
    // REC_ABATE_COMISSAO_DESC1 does not start with the prefix REC_DESCONTO1, so it could not be
    // built from it.
    Grupo receber = grupo("Contas a Receber",
                          {{"Acréscimo 1",
                            "DBEdit13",
                            "CONTA_RA1",
                            "SpeedButton11",
                            "DESCRICAO_RA1",
                            "REC_ACRESCIMO1",
                            {{"Multa", "REC_ACRESCIMO1_MULTA"}, {"Mora Diária", "REC_ACRESCIMO1_MORA"}}},
                           {"Acréscimo 2",
                            "DBEdit14",
                            "CONTA_RA2",
                            "SpeedButton12",
                            "DESCRICAO_RA2",
                            "REC_ACRESCIMO2",
                            {{"Multa", "REC_ACRESCIMO2_MULTA"}, {"Mora Diária", "REC_ACRESCIMO2_MORA"}}},
                           {"Desconto 1",
                            "DBEdit15",
                            "CONTA_RD1",
                            "SpeedButton13",
                            "DESCRICAO_RD1",
                            "REC_DESCONTO1",
                            {{"Desconto Até", "REC_DESCONTO1_DESCONTO_ATE"},
                             {"Gerar Abatimento Comissão", "REC_ABATE_COMISSAO_DESC1"}}},
                           {"Desconto 2",
                            "DBEdit16",
                            "CONTA_RD2",
                            "SpeedButton14",
                            "DESCRICAO_RD2",
                            "REC_DESCONTO2",
                            {{"Desconto Até", "REC_DESCONTO2_DESCONTO_ATE"},
                             {"Gerar Abatimento Comissão", "REC_ABATE_COMISSAO_DESC2"}}}});
    receber.codigo(S("Juros Boleto"), S("EdtContaJurosBoleto"), S("NUMERO_CONTA_JUROS_BOLETO"),
                   S("B_ContaJurosBoleto"), S("DESC_CONTA_JUROS_BOLETO"));
    receber.check(S("Necessita aprovação workflow para liquidação por cancelamento"),
                  S("APROVACAO_LIQ_CANCEL_RECEBER"), S("cbNessecitaAprovacaoWorkFlowRec"));
    receber.codigo(S("Auto texto quando reprovado"), S("edt_AutoTextoRec"),
                   S("ID_AUTO_TEXTO_REPROVA_RECEBER"), S("btnAutoTextoRec"), QString());
    // The receivable twin of DBTextAutoTextoPag, again an unbound label placed in the row just
    // filled.
    auto* tr = receber.registra(new QLabel(receber.caixa()), S("DBTextAutoTextoRec"));
    receber.grade()->addWidget(tr, receber.linha() - 1, 3);
    col->addWidget(receber.caixa());

    Grupo ret(pai, QString(), controles_, ds);
    ret.check(S("Gerar instrução de retirada do banco automaticamente"), S("GERAR_INSTRUCAO_BAIXA_BANCO"),
              S("chkRetirada"));
    ret.codigo(S("Código Instrução"), S("edtRetirada"), S("CODIGO_INSTRUCAO_BAIXA_BANCO"), S("btnRetirada"),
               S("instrucao_cobranca_descricao"));
    col->addWidget(ret.caixa());

    pgctrlParams = new QTabWidget(pai);
    pgctrlParams->setObjectName(S("pgctrlParams"));
    {
        QWidget* w = aba(pgctrlParams, S("tsEspecies"), S("Espécies de Título"));
        auto* l = new QVBoxLayout(w);
        // Here the sheet itself is the parent, so the box is already in the right place when the
        // layout takes it.
        Grupo g(w, QString(), controles_, ds);
        g.caixa()->setFlat(true);
        g.codigo(S("Espécie Título Conversão"), S("DBEdit35"), S("CODIGO_ESPECIE_CONVERSAO"),
                 S("SpeedButton30"), S("DESCRICAO_ESPECIE_CONVERSAO"));
        g.codigo(S("Espécie Título Nota Promissória"), S("DBEdit36"), S("CODIGO_ESPECIE_PROMISSORIA"),
                 S("SpeedButton31"), S("DESCRICAO_ESPECIE_PROMISSORIA"));
        g.codigo(S("Histórico Troco Cheque"), S("DBEdit37"), S("CODIGO_HISTORICO_TROCO_CHEQUE"),
                 S("b_historico_troco_cheque"), S("DESCR_HISTORICO_TROCO_CHEQUE"));
        l->addWidget(g.caixa());
    }
    {
        QWidget* w = aba(pgctrlParams, S("tsIdentificacao"), S("Identificação Crédito"));
        auto* l = new QVBoxLayout(w);
        Grupo g(w, QString(), controles_, ds);
        g.caixa()->setFlat(true);
        // The column holds "E" for the entry of the credit and "I" for its identification.
        g.radio(S("Data da Liquidação Crédito Indefinido"), S("DATA_IDENTIFICACAO_CI"),
                {S("Entrada do Crédito"), S("Identificação do Crédito")}, {S("E"), S("I")});
        l->addWidget(g.caixa());
    }
    {
        QWidget* w = aba(pgctrlParams, S("tsAcordos"), S("Acordos Comerciais"));
        auto* l = new QVBoxLayout(w);
        pgcBaixaAcordoComercial = new QTabWidget(w);
        pgcBaixaAcordoComercial->setObjectName(S("pgcBaixaAcordoComercial"));
        l->addWidget(pgcBaixaAcordoComercial);
        // The names for one side of the trade agreements. The two sides have the same fields but
        // irregular names, such as btnContaCorrente and btnContaAcPagar, so they are listed
        // instead of built from a suffix. The fifteen strings are matched by position, and one
        // left out would shift the rest.
        struct Lado {
            const char *aba, *titulo, *tipo, *colTipo, *btnTipo, *descTipo, *hist, *colHist, *btnHist,
                *descHist, *conta, *colConta, *btnConta, *descConta, *colTol;
        };
        for (const Lado& a :
             {Lado{"tsAcordoReceber", "Título a Receber", "edtTipoBaixa", "CODIGO_TIPO_BAIXA_ACORDO",
                   "btnTipoBaixa", "desc_tipo_baixa_acordo", "edtHistorico", "HISTORICO_BANCARIO_ACORDO",
                   "btnHistorico", "desc_historico_acordo", "edtContaCorrente", "numero_conta_acordo",
                   "btnContaCorrente", "nome_conta_acordo", "TOLERANCIA_ACORDO"},
              Lado{"tsAcordoPagar", "Título a Pagar", "edtTipoBaixaAcPagar", "CODIGO_TIPO_BAIXA_AC_PAGAR",
                   "btnTipoBaixaAcPagar", "DESC_TIPO_BAIXA_AC_PAGAR", "edtHistoricoAcPagar",
                   "HISTORICO_BANCARIO_AC_PAGAR", "btnHistoricoAcPagar", "desc_historico_AC_PAGAR",
                   "edtContaCorrenteAcPagar", "numero_conta_ac_pagar", "btnContaAcPagar",
                   "nome_conta_AC_PAGAR", "TOLERANCIA_AC_PAGAR"}}) {
            // aba here is the function that adds a page, while a.aba is the member with that
            // page's name.
            QWidget* t = aba(pgcBaixaAcordoComercial, S(a.aba), S(a.titulo));
            auto* tl = new QVBoxLayout(t);
            Grupo g(t, QString(), controles_, ds);
            g.caixa()->setFlat(true);
            g.codigo(S("Tipo de Baixa"), S(a.tipo), S(a.colTipo), S(a.btnTipo), S(a.descTipo));
            g.codigo(S("Histórico Bancário"), S(a.hist), S(a.colHist), S(a.btnHist), S(a.descHist));
            g.codigo(S("Conta Corrente"), S(a.conta), S(a.colConta), S(a.btnConta), S(a.descConta));
            // The width of 90 keeps the edit in column 1, so column 2 is free for the currency
            // sign. The default name applies: DBEdit_TOLERANCIA_ACORDO on one side and
            // DBEdit_TOLERANCIA_AC_PAGAR on the other.
            DBEdit* tol = g.campo(S("Tolerância"), S(a.colTol), QString(), 90);
            // Goes into the row campo() has just filled, hence linha() - 1.
            g.grade()->addWidget(new QLabel(S("R$"), g.caixa()), g.linha() - 1, 2);
            Q_UNUSED(tol);
            tl->addWidget(g.caixa());
        }
    }
    col->addWidget(pgctrlParams);
    col->addStretch();
}

// Commission and payable/receivable day limits stand side by side at the top. The payable group
// below mixes bound rows with named boxes for the lists.
void TCF_ParametroFinanceiroDetalhe::montaVencimentos() {
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    QVBoxLayout* col = pagina(TabSheet4);
    QWidget* pai = TabSheet4;
    DataSource* ds = DS_MainTable;
    auto* linha = new QHBoxLayout;
    Grupo com(pai, S("Comissão"), controles_, ds);
    com.campo(S("Dia Previsto Para Comissões A Liberar"), S("VENCIMENTO_COMISSAO_A_LIBERAR"), QString(), 50);
    com.campo(S("Dia Previsto Para Comissões Liberadas"), S("VENCIMENTO_COMISSAO_LIBERADA"), QString(), 50);
    com.check(S("Considera Desconto do Título"), S("CONSIDERA_DESCONTO_TITULO"));
    linha->addWidget(com.caixa());
    Grupo pr(pai, S("Pagar/Receber"), controles_, ds);
    pr.campo(S("Vencimento Original Número Dias Futuro Pagar"), S("DIAS_VENCIMENTO_FUTURO_PAGAR"), QString(),
             50);
    pr.campo(S("Vencimento Original Número Dias Futuro Receber"), S("DIAS_VENCIMENTO_FUTURO_RECEBER"),
             QString(), 50);
    linha->addWidget(pr.caixa());
    col->addLayout(linha);

    Grupo pag(pai, S("Pagar"), controles_, ds);
    pag.campo(S("Dias Mínimos para Vencimento"), S("DIAS_MINIMO_VENCIMENTO"), QString(), 50);
    pag.check(S("Permite prorrogação de vencimento na conversão de título a pagar   "),
              S("PRORROGACAO_VENCIMENTO_PAGAR"));
    pag.check(S("Incluir Descrição do Item nas Observações do Título Pagar"),
              S("CONCATENA_DESC_ITENS_OBS_TIT"));
    // The box gets its row and its registered name here, but no layout or content yet. Its name is
    // the handle for whatever fills it later, so it must not change on its own.
    auto* grpEmp = pag.registra(new QGroupBox(S("Empenhos"), pag.caixa()), S("grpEmpenhos"));
    pag.widget(grpEmp);
    auto* grpUsu =
        pag.registra(new QGroupBox(S("Usuários que Autorizam Vencimento menor que o permitido"), pag.caixa()),
                     S("grpUsuarios"));
    pag.widget(grpUsu);
    // This box has a grid of its own, separate from pag's, so its controls are placed by hand and
    // the box as a whole takes one row of pag.
    auto* grpDias = pag.registra(new QGroupBox(pag.caixa()), S("grpDiasFixos"));
    auto* gd = new QGridLayout(grpDias);
    // check() would put the box in the grid of a Grupo, so its steps are repeated for gd, with the
    // same "1" and "0" values.
    auto* ck = new DBCheckBox(grpDias);
    ck->setObjectName(S("ckbUtilizaControleVencimentoDiasFixos"));
    controles_.insert(ck->objectName(), ck);
    ck->setText(S("Utiliza controle de Vencimento em dias Fixos"));
    ck->setLayoutDirection(Qt::LeftToRight);
    ck->valueChecked = S("1");
    ck->valueUnchecked = S("0");
    ck->link()->setFieldName(S("UTILIZA_CTRL_VECTO_DIAS_FIXOS"));
    ck->link()->setDataSource(ds);
    gd->addWidget(ck, 0, 0, 1, 4);
    // The edit, button and text repeat by hand what codigo() does: same widths, same columns and,
    // for the text, the same DBText_ plus column name. A change to the look of codigo() rows does
    // not reach this one.
    auto* oc = new DBEdit(grpDias);
    oc->setObjectName(S("edtOcorrenciaPagar"));
    oc->link()->setFieldName(S("OCORRENCIA_PAGAR_DIAS_FIXOS"));
    oc->link()->setDataSource(ds);
    oc->setFixedWidth(90);
    oc->setToolTip(S("Ocorrência que será utilizada para prorrogação do vencimento"));
    auto* ob = new SpeedButton(S("..."), grpDias);
    ob->setObjectName(S("btnOcorrenciaPagar"));
    ob->setFixedWidth(24);
    auto* od = new DBText(grpDias);
    od->setObjectName(S("DBText_desc_ocorrencia_dias_fixos"));
    od->link()->setFieldName(S("desc_ocorrencia_dias_fixos"));
    od->link()->setDataSource(ds);
    od->setStyleSheet(S("color: navy; font-weight: bold"));
    // The three are registered by hand after they have been named; an unnamed widget would go in
    // under an empty key.
    for (QWidget* w : {static_cast<QWidget*>(oc), static_cast<QWidget*>(ob), static_cast<QWidget*>(od)})
        controles_.insert(w->objectName(), w);
    gd->addWidget(new QLabel(S("Ocorrência Pagar"), grpDias), 1, 0);
    gd->addWidget(oc, 1, 1);
    gd->addWidget(ob, 1, 2);
    gd->addWidget(od, 1, 3);
    // As in Grupo, the description column takes the spare width.
    gd->setColumnStretch(3, 1);
    pag.widget(grpDias);
    col->addWidget(pag.caixa());
    col->addStretch();
}

// Three groups of code rows: the instruction table, the PDV agreement settings and the full return
// write-off code.
void TCF_ParametroFinanceiroDetalhe::montaInstrucoes() {
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    QVBoxLayout* col = pagina(TabSheet5);
    QWidget* pai = TabSheet5;
    DataSource* ds = DS_MainTable;
    Grupo ti(pai, S("Tipo de Instrução"), controles_, ds);
    // The five strings are the arguments of codigo() in order: caption, edit name, column, button
    // name and description column. The numbers of edits and buttons do not run in step, as
    // DBEdit44 goes with SpeedButton35 and DBEdit43 with SpeedButton36, so a pair has to be read
    // from its row.
    const char* const kInstrucoes[][5] = {
        {"Instrução Cobrança", "DBEdit26", "CODIGO_INSTRUCAO_COBRANCA", "SpeedButton22",
         "INSTRUCAO_COBRANCA"},
        {"Instrução parcial s/envio para o Banco", "DBEdit27", "CODIGO_INSTRUCAO_PARCIAL", "SpeedButton19",
         "INSTRUCAO_PARCIAL"},
        {"Instrução integral s/envio para o Banco", "DBEdit28", "CODIGO_INSTRUCAO_INTEGRAL", "SpeedButton20",
         "INSTRUCAO_INTEGRAL"},
        {"Instrução parcial c/envio para o Banco", "DBEdit25", "INSTRUCAO_PARCIAL_DEPOSITO", "SpeedButton21",
         "DESCRICAO_PARCIAL_DEPOSITO"},
        {"Instrução integral c/envio para o banco", "DBEdit29", "INSTRUCAO_INTEGRAL_DEPOSITO",
         "SpeedButton23", "DESCRICAO_INTEGRAL_DEPOSITO"},
        {"Instrução de Bonificação", "DBEdit34", "BONIFICACAO", "SpeedButton29", "DESCRICAO_BONIFICACAO"},
        {"Instrução de Quebra de Peso e Classificação s/ envio para o Banco", "DBEdit39",
         "CLASSIFICACAO_SEM_ENVIO", "SpeedButton32", "DESCRICAO_CLASSIF_SEM_ENVIO"},
        {"Instrução de Quebra de Peso e Classificação c/ envio para o Banco", "DBEdit41",
         "CLASSIFICACAO_COM_ENVIO", "SpeedButton33", "DESCRICAO_CLASSIF_COM_ENVIO"},
        {"Instrução com Abatimento Outra Venda s/ Envio ao Banco", "DBEdit44",
         "DEVOLUCAO_OUTRA_VENDA_S_ENVIO", "SpeedButton35", "DESC_DEV_OUTRA_VENDA_SEM_ENVIO"},
        {"Instrução com Abatimento Outra Venda c/ Envio ao Banco", "DBEdit43",
         "DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "SpeedButton36", "DESC_DEV_OUTRA_VENDA_COM_ENVIO"},
    };
    // The order of the table is the order on screen.
    for (const auto& i : kInstrucoes)
        ti.codigo(S(i[0]), S(i[1]), S(i[2]), S(i[3]), S(i[4]));
    col->addWidget(ti.caixa());
    Grupo pdv(pai, S("Convênio PDV"), controles_, ds);
    pdv.check(S("Alterar o Vencimento do Título ao Desativar o conveniado"),
              S("CONV_ALTERA_VENCIMENTODESATIVA"), S("ckbAlterarVencimentoTituloPDV"));
    pdv.codigo(S("Instrução de Alteração do Vencimento"), S("edtAlteracaoVencimentoPDV"),
               S("CONV_COD_INSTRUCAO_VENCIMENTO"), S("btnAlteracaoVencimentoPDV"),
               S("desc_inst_pdv_vencimento"));
    pdv.codigo(S("Instrução de Alteração do Vencimento Original"), S("edtAlteracaoVencimentoOriginalPDV"),
               S("CONV_COD_INSTRUCAO_VCTORIGINAL"), S("btnAlteracaoVencimentoOriginalPDV"),
               S("desc_inst_pdv_vcto_original"));
    col->addWidget(pdv.caixa());
    Grupo dev(pai, QString(), controles_, ds);
    dev.caixa()->setFlat(true);
    dev.codigo(S("Código Baixa Devolução Integral"), S("DBEdit42"), S("CODIGO_BAIXA_DEV_INTEGRAL"),
               S("SpeedButton34"), S("DESCRICAO_BAIXA_DEV_INTEGRAL"));
    col->addWidget(dev.caixa());
    col->addStretch();
}

// One outer group holds two switches, the nested web service settings and the two boxes for the
// closing lists.
void TCF_ParametroFinanceiroDetalhe::montaFluxo() {
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    QVBoxLayout* col = pagina(TabSheet9);
    QWidget* pai = TabSheet9;
    DataSource* ds = DS_MainTable;
    Grupo fl(pai, S("Fluxo de Caixa"), controles_, ds);
    fl.check(S("Saldo Manual"), S("SALDO_MANUAL_FLUXO"));
    fl.check(S("Incluir Titulos a Pagar Pendentes de Visto/Aprovação"), S("INCLUIR_TITULO_PENDENTE_FLUXO"));
    // Nested as in montaGeral(): its own rows inside, one row of fl outside.
    Grupo ws(fl.caixa(), S("Web Service"), controles_, ds);
    ws.campo(S("IP"), S("IP_WEBSERVICE_FLUXO_CAIXA"), QString(), 200);
    ws.campo(S("Porta"), S("PORTA_WEBSERVICE_FLUXO_CAIXA"), QString(), 70);
    ws.campo(S("Usuário"), S("USUARIO_WEBSERVICE_FLUXO_CAIXA"), QString(), 150);
    // The echo mode masks the characters on screen and nothing more; the edit is bound to its
    // column like the other rows.
    ws.campo(S("Senha"), S("SENHA_WEBSERVICE_FLUXO_CAIXA"), QString(), 150)->setEchoMode(QLineEdit::Password);
    fl.widget(ws.caixa());
    // Like grpExcecao below, this box is registered under its name and placed without content. It
    // has to exist before the constructor reaches montaListas().
    auto* grpFech =
        fl.registra(new QGroupBox(S("Fechamento Fretes e Comissões"), fl.caixa()), S("grpFechamento"));
    fl.widget(grpFech);
    auto* grpExc = fl.registra(new QGroupBox(S("Exceção por Entidade"), fl.caixa()), S("grpExcecao"));
    fl.widget(grpExc);
    col->addWidget(fl.caixa());
    col->addStretch();
}

} // namespace vorta::parametros
