// The search dialogs.
#include "pesquisaglobal5.h"

#include "clausulas.h"
#include "forms5.h"

#include "dataset/abort.h"
#include "dataset/field.h"
#include "widgets/controls.h"
#include "widgets/datasource.h"
#include "widgets/dbgrid.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"
#include "widgets/querymodel.h"
#include "widgets/translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace vorta::framework {

namespace {

// Shows a caller's statement as a modal list and hands back what the user picked from it. Each
// Open sets the wrapped statement in Query, opens it, sets up the panel for the style, runs
// showModal and reads the result before Query is closed again. Word search and title sort both
// take the lines Query holds now, rewrite them and reopen Query, and the afterOpen handler set by
// each dialog rebuilds the grid columns. The shared base does the searching, while the dialogs
// differ in what a search does with the rows found. Open sets estilo_ before showing, because
// FormShow reads it.
const QString kParam = QStringLiteral("PESQUISA");

// A key handler of a control, run through the guard.
class Teclas : public QObject {
public:
    // The watched control is also the parent, so it deletes this object with itself and the
    // callers of new keep no pointer.
    Teclas(QWidget* w, std::function<void(QKeyEvent*, bool&)> f) : QObject(w), f_(std::move(f)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Returning false lets other events go on to the control untouched.
        if (e->type() != QEvent::KeyPress) return false;
        bool handled = false;
        widgets::guarded(o, [&] { f_(static_cast<QKeyEvent*>(e), handled); });
        // True stops the key here. If f_ leaves handled alone, the control still receives the key
        // as usual.
        return handled;
    }

private:
    std::function<void(QKeyEvent*, bool&)> f_;
};

// Runs a button's handler as its click would, letting a silent cancel reach the caller.
void clicaDireto(widgets::SpeedButton* b, const std::function<void()>& handler) {
    // click() does nothing on a disabled button, so the same test is made here by hand.
    // isVisibleTo asks whether the button would show once its window does, which also works while
    // the window is still being shown, as in the report dialog's FormShow.
    if (b->isEnabled() && b->isVisibleTo(b->window())) handler();
}

} // namespace

TPesquisaBase::TPesquisaBase(const QString& nome, const QStringList& operadores, QWidget* parent)
    : Form(parent), operadores_(operadores) {
    setObjectName(nome);
    setCaption(QStringLiteral("Pesquisa "));
    resize(640, 440);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    barra_ = criaBarra(this, col);
    B_OK = criaBotao(barra_, QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela = criaBotao(barra_, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString());

    Panel1 = new widgets::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(6, 4, 6, 4);
    Word_Search = new widgets::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operadores_);
    for (QComboBox* c : {ComboBox1, ComboBox2})
        c->setProperty("vortaTraduz", true); // shown in the forms' language, read in Portuguese
    // Radio buttons with the same parent exclude each other in Qt, so Panel1 as common parent
    // makes these three one group. buscaPalavra tests the first two and takes the third as what
    // remains.
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    g->addWidget(Word_Search, 0, 0, 1, 3);
    g->addWidget(ComboBox1, 1, 0);
    g->addWidget(ComboBox2, 1, 1);
    auto* caixas = new QHBoxLayout();
    caixas->addWidget(RadioMaiuscula);
    caixas->addWidget(RadioMinuscula);
    caixas->addWidget(RadioIdentico);
    g->addLayout(caixas, 1, 2);
    g->setColumnStretch(0, 1);
    col->addWidget(Panel1);

    DataSource1 = new widgets::DataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = new widgets::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    col->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = criaItem(PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"),
                          QKeySequence(Qt::Key_F3));
    criaItem(PopupMenu1, QString(), QString());
    OK1 = criaItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = criaItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                        QKeySequence(Qt::Key_Escape));
    widgets::attachPopupMenu(DBGrid1, PopupMenu1, this);
    widgets::attachPopupMenu(this, PopupMenu1, nullptr);

    using widgets::connectGuarded;
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    connectGuarded(OK1, &QAction::triggered, this, [this] { OK1Click(); });
    connectGuarded(Cancela1, &QAction::triggered, this, [this] { Cancela1Click(); });
    connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    connectGuarded(DBGrid1, &widgets::DBGrid::titleClicked, this, [this](int c) { DBGrid1TitleClick(c); });
    // Word_SearchChange calls the pure virtual botaoBusca(), which returns a button that the
    // derived constructor creates. The search text must therefore not change before that
    // constructor has made its button.
    connectGuarded(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(); });
}

TPesquisaBase::~TPesquisaBase() {
    // Query is a member and is destroyed right after this body, while DataSource1 is a child
    // object that Qt deletes only later, in the base class destructor. Without this line
    // DataSource1 would for a while point to a destroyed Query.
    DataSource1->setDataSet(nullptr);
}

QString TPesquisaBase::Predicado(const QString& operador, const QString& valor) const {
    // Only the condition text is returned; anything else predicado works out for the value is
    // dropped here.
    return predicado(operador, valor, kParam).condicao;
}

void TPesquisaBase::B_OKClick() {
    setModalResult(widgets::mrOk);
}

void TPesquisaBase::B_CancelaClick() {
    setModalResult(widgets::mrCancel);
}

void TPesquisaBase::DBGrid1DblClick() {
    // Going through the button gives the double click, the menu item and the button one path, and
    // a disabled B_OK blocks them all.
    B_OK->click();
}

void TPesquisaBase::OK1Click() {
    B_OK->click();
}

void TPesquisaBase::Cancela1Click() {
    B_Cancela->click();
}

void TPesquisaBase::Word_SearchChange() {
    // A text of blanks counts as text. The Open methods of TF_PesquisaGlobal5 and
    // TF_PesquisaGlobal2 also call this, so that the button agrees with a text left from an
    // earlier showing.
    botaoBusca()->setEnabled(!Word_Search->text().isEmpty());
}

void TPesquisaBase::FormShow() {
    if (estilo_ == pgWordSearch) {
        Word_Search->setFocus();
        // With the old text selected, the first key typed replaces it.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// The list has one entry per field, in field order. ROWID is kept as an invisible column instead
// of being left out, so grid positions still match field positions.
QList<widgets::GridColumn> TPesquisaBase::colunas(bool esconderRowid) const {
    QList<widgets::GridColumn> cols;
    for (dataset::Field* f : Query.fields()) {
        widgets::GridColumn c;
        c.fieldName = f->fieldName();
        c.title = f->fieldName();
        const bool numero =
            f->dataType() == dataset::FieldType::Float || f->dataType() == dataset::FieldType::Integer;
        if (numero) c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        c.width = numero ? 90 : 320;
        // The name is compared in upper case, so a field called RowId is hidden too.
        c.visible = !(esconderRowid && f->fieldName().toUpper() == QLatin1String("ROWID"));
        cols << c;
    }
    return cols;
}

void TPesquisaBase::mostraColunas(bool esconderRowid) {
    DBGrid1->setColumns(colunas(esconderRowid));
}

namespace {

// The Portuguese text of the chosen item: the list shows it in the forms' language.
QString textoEscolhido(const QComboBox* c) {
    const QString pt =
        widgets::sourceText(c, "item" + QByteArray::number(c->currentIndex()), c->currentText());
    return pt.isEmpty() ? c->currentText() : pt;
}

} // namespace

// Reads the column names from Query, so the callers open it first. Example with columns ROWID,
// CODIGO, NOME and semRowid: campoPadrao 3 selects index 2, NOME; after ROWID is removed NOME is
// found again at index 1. A campoPadrao of 9 also ends on NOME.
void TPesquisaBase::preparaBusca(int campoPadrao, int operadorPadrao, bool semRowid) {
    ComboBox1->clear();
    const QStringList nomes = Query.fieldNames();
    ComboBox1->addItems(nomes);
    const int rowid = semRowid ? colunaRowid(nomes) : -1;
    // A default past the columns stands for the last one (the description of a code list), never
    // for an empty choice that finds nothing.
    ComboBox1->setCurrentIndex(campoPadrao >= 1 && campoPadrao <= nomes.size() ? campoPadrao - 1
                                                                               : int(nomes.size()) - 1);
    if (rowid >= 0) {
        // The name is kept because removing an item before the chosen one shifts its index. When
        // ROWID itself was the default, findText gives -1 and max turns that into 0, the first
        // column left.
        const QString escolhido = ComboBox1->currentText();
        ComboBox1->removeItem(rowid);
        // The column chosen by position stays chosen; ROWID itself cannot be searched.
        ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findText(escolhido)));
    }
    // The position counts in the dialog's own operator list. A 3 means "Contendo" in
    // TF_PesquisaGlobal5 and the report dialog but "Finalizado" in TF_PesquisaGlobal2, so defaults
    // cannot be carried from one to the other unchanged.
    ComboBox2->setCurrentIndex(operadorPadrao - 1);
}

dataset::Value TPesquisaBase::valorResultado(int resultField) const {
    // resultField counts from 1 over all fields, hidden ones included. With 3 fields, 1 to 3 are
    // accepted, and 0 or 4 gives null, as does a list without a current row.
    if (!Query.active() || !Query.hasCurrentRecord() || resultField < 1 || resultField > Query.fieldCount())
        return {};
    return Query.field(resultField - 1).value();
}

// Rewrites the statement with the chosen column, operator and letter case, reopens Query and binds
// the search value. The texts of both combo boxes are read in Portuguese, since the operator names
// are compared in that language and not as displayed.
int TPesquisaBase::buscaPalavra(const QString& extra) {
    CursorOcupado cursor;
    const Caixa caixa = RadioMaiuscula->isChecked()   ? Caixa::Maiusculas
                        : RadioMinuscula->isChecked() ? Caixa::Minusculas
                                                      : Caixa::Identico;
    const QString coluna = textoEscolhido(ComboBox1);
    const dataset::Field* campo = widgets::campoDaGrade(Query, coluna);
    // A column that is not found gives a null campo and is treated as not numeric. Only this flag
    // is used later, so no field pointer is held across the reopening.
    const bool numero = campo && (campo->dataType() == dataset::FieldType::Float ||
                                  campo->dataType() == dataset::FieldType::Integer);
    const PalavraChave p = aplicaPalavra(Query.sql().lines(), coluna, caixa, textoEscolhido(ComboBox2),
                                         Word_Search->text(), kParam, extra, numero);
    reabreCom(Query, p.sql, [&](dataset::Query& q) {
        dataset::Param& par = q.paramByName(kParam);
        // The type of the parameter follows what aplicaPalavra decided: when it gives a number,
        // that is bound as Float; otherwise valor is bound as text, whatever the type of the
        // column.
        if (p.numero) {
            par.setDataType(dataset::FieldType::Float);
            par.setAsFloat(*p.numero);
        } else {
            par.setDataType(dataset::FieldType::String);
            par.setAsString(p.valor);
        }
    });
    return Query.recordCount();
}

void TPesquisaBase::DBGrid1TitleClick(int coluna) {
    const QString campo = campoDaColuna(DBGrid1, coluna);
    // A title with no field behind it leaves the list as it is.
    if (campo.isEmpty()) return;
    CursorOcupado cursor;
    reabreCom(Query, ordenaPesquisa(Query.sql().lines(), campo));
    // The sort mark is set after the reopening, so it stays on the old column if the new statement
    // fails with an exception.
    DBGrid1->setSortField(campo);
}

// ---- TF_PesquisaGlobal5 ----------------------------------------------------------------------------

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TPesquisaBase(
          QStringLiteral("F_PesquisaGlobal5"),
          QStringList{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo")} +
              operadoresComparacao(),
          parent) {
    B_Localiza = criaBotao(barra_, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                           QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    B_Tabela = criaBotao(barra_, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString());
    B_Tabela->setVisible(false);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = criaItem(PopupMenu2, QStringLiteral("Localizar1"), QStringLiteral("Localizar"),
                          QKeySequence(Qt::Key_Return));
    // Handles keypad Enter as well: Qt treats Key_Enter and Key_Return as different keys, and the
    // shortcut of Localizar1 names only Key_Return.
    new Teclas(Word_Search, [this](QKeyEvent* e, bool& h) { Word_SearchKeyDown(e, h); });
    atalhosLocais(Word_Search, PopupMenu2);
    // Set before any opening, since the grid gets its columns only from here, again at each
    // opening of Query.
    Query.afterOpen = [this](dataset::Query& q) { QueryAfterOpen(q); };
    DataSource1->setDataSet(&Query);
    DBGrid1->setDataSource(DataSource1);
    using widgets::connectGuarded;
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(Localizar1, &QAction::triggered, this, [this] { Localizar1Click(); });
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { Pesquisar1Click(); });
}

// ResultField_ and DefaultField are positions from 1 in the opened query. The query is opened
// before the panel is prepared, because preparaBusca fills ComboBox1 from its fields.
dataset::Value TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField_, int DefaultField,
                                        int DefaultOperator, pgStyle Style, const QString& OrderField) {
    Query.close();
    // The destructor closes Query on each way out: cancel, result or exception. The returned value
    // is built before locals are destroyed, so valorResultado still sees an open query.
    struct Fecha {
        dataset::Query& q;
        ~Fecha() { q.close(); }
    } fecha{Query};
    Query.sql().setLines(envolvePesquisa(SQL, OrderField));
    Query.open();
    estilo_ = Style;
    if (Style == pgWordSearch) {
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        preparaBusca(DefaultField, DefaultOperator, true);
    } else {
        B_Localiza->setVisible(false);
        Panel1->setVisible(false);
        Pesquisar1->setEnabled(false);
    }
    Word_SearchChange();
    if (showModal() != widgets::mrOk) return {};
    return valorResultado(ResultField_);
}

void TF_PesquisaGlobal5::QueryAfterOpen(dataset::Query&) {
    // Hides ROWID, matching the true that Open passes to preparaBusca, so that the column is
    // neither shown nor offered for searching.
    mostraColunas(true);
}

// One row found is picked and confirmed at once. With two or more, the cursor goes to the first
// row and the user chooses. With none, the dialog simply stays open on the empty list.
void TF_PesquisaGlobal5::B_LocalizaClick() {
    const int n = buscaPalavra();
    if (n == 1) {
        B_OK->click();
    } else if (n >= 2) {
        Query.first();
        // Tells a direct caller to stop: in Localizar1Click it skips the line that moves the focus
        // to the list.
        throw dataset::Abort();
    }
}

void TF_PesquisaGlobal5::Word_SearchKeyDown(QKeyEvent* e, bool& handled) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        B_Localiza->click();
        // Set even when B_Localiza is disabled and the click did nothing, so Enter never goes on
        // to the edit control from here.
        handled = true;
    }
}

void TF_PesquisaGlobal5::Localizar1Click() {
    clicaDireto(B_Localiza, [this] { B_LocalizaClick(); });
    // A single found row presses B_OK inside the handler, so the dialog may already be hidden at
    // this point.
    if (isVisible()) DBGrid1->setFocus();
}

void TF_PesquisaGlobal5::Pesquisar1Click() {
    B_Localiza->click();
}

// ---- TF_PesquisaGlobal2 ----------------------------------------------------------------------------

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TPesquisaBase(
          QStringLiteral("F_PesquisaGlobal2"),
          QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} +
              operadoresComparacao(),
          parent) {
    B_Pesquisa = new widgets::SpeedButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setEnabled(false);
    // Relies on the base constructor giving Panel1 a QGridLayout in which the search text spans
    // columns 0 to 2; column 3 is the first free one.
    static_cast<QGridLayout*>(Panel1->layout())->addWidget(B_Pesquisa, 0, 3);
    Pesquisar1->setText(QStringLiteral("&Pesquisar"));
    // Enter in the list picks the row.
    atalhosLocais(DBGrid1, PopupMenu1);
    // ROWID stays visible in this dialog, and Open likewise passes false to preparaBusca so that
    // it can be searched.
    Query.afterOpen = [this](dataset::Query&) { mostraColunas(false); };
    DataSource1->setDataSet(&Query);
    DBGrid1->setDataSource(DataSource1);
    using widgets::connectGuarded;
    connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { Pesquisar1Click(); });
    // Enter in the search text searches.
    auto* menuBusca = new QMenu(this);
    connect(criaItem(menuBusca, QStringLiteral("Pesquisar2"), QStringLiteral("&Pesquisar"),
                     QKeySequence(Qt::Key_Return)),
            &QAction::triggered, this, [this] { B_Pesquisa->click(); });
    atalhosLocais(Word_Search, menuBusca);
}

dataset::Value TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField_, int DefaultField,
                                        int DefaultOperator, pgStyle Style) {
    Query.close();
    struct Fecha {
        dataset::Query& q;
        ~Fecha() { q.close(); }
    } fecha{Query};
    Query.sql().setLines(envolvePesquisa(SQL, QString()));
    Query.open();
    estilo_ = Style;
    // B_Pesquisa is a child of Panel1 and is hidden along with it, so it needs no visibility line
    // of its own.
    Panel1->setVisible(Style == pgWordSearch);
    Pesquisar1->setEnabled(Style == pgWordSearch);
    if (Style == pgWordSearch) preparaBusca(DefaultField, DefaultOperator, false);
    Word_SearchChange();
    if (showModal() != widgets::mrOk) return {};
    return valorResultado(ResultField_);
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    // Unlike the other two dialogs, a single row found is not confirmed here and no Abort is
    // thrown; the user always picks the row.
    if (buscaPalavra() > 0) Query.first();
}

void TF_PesquisaGlobal2::Pesquisar1Click() {
    B_Pesquisa->click();
}

void TF_PesquisaGlobal2::FormShow() {
    // A hidden or disabled text control cannot take the focus usefully, so the list gets it then.
    if (estilo_ == pgWordSearch && Word_Search->isEnabled() && Word_Search->isVisible()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// ---- TF_PesquisaGlobal5Report ------------------------------------------------------------------------

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TPesquisaBase(
          QStringLiteral("F_PesquisaGlobal5Report"),
          QStringList{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo")} +
              operadoresComparacao(),
          parent) {
    B_Localiza = criaBotao(barra_, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                           QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    B_SelecionaTodos = criaBotao(barra_, QStringLiteral("B_SelecionaTodos"), QStringLiteral("Todos"),
                                 QStringLiteral("Selecionar Todos"));
    B_DesmarcaTodos = criaBotao(barra_, QStringLiteral("B_DesmarcaTodos"), QStringLiteral("Nenhum"),
                                QStringLiteral("Desmarcar Todos"));
    B_InverteSelecao = criaBotao(barra_, QStringLiteral("B_InverteSelecao"), QStringLiteral("Inverter"),
                                 QStringLiteral("Inverter Seleção"));
    CheckAtivos = new QCheckBox(QStringLiteral("Ativos"), Panel1);
    CheckAtivos->setObjectName(QStringLiteral("CheckAtivos"));
    CheckInativos = new QCheckBox(QStringLiteral("Inativos"), Panel1);
    CheckInativos->setObjectName(QStringLiteral("CheckInativos"));
    auto* g = static_cast<QGridLayout*>(Panel1->layout());
    g->addWidget(CheckAtivos, 0, 3);
    g->addWidget(CheckInativos, 1, 3);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = criaItem(PopupMenu2, QStringLiteral("Localizar1"), QStringLiteral("Localizar"),
                          QKeySequence(Qt::Key_Return));
    atalhosLocais(Word_Search, PopupMenu2);
    // Space flips the selection of the current row.
    new Teclas(DBGrid1, [this](QKeyEvent* e, bool& h) {
        // The mode is tested at each key press, since this one handler serves every Open of the
        // dialog. Marking the key as handled keeps the grid from acting on the same Space.
        if (parametrosPesquisa.utilizaMultiplasSelecao && e->key() == Qt::Key_Space) {
            alternaLinha();
            h = true;
        }
    });
    // Selection marks change only here: nothing is ever sent.
    UpdSelecao.setModifySql({QStringLiteral("/* seleção local */")});
    UpdSelecao.setInsertSql({QStringLiteral("/* seleção local */")});
    UpdSelecao.setDeleteSql({QStringLiteral("/* seleção local */")});
    // With cached updates, the edit and post calls of marca keep the new SEL values in the query's
    // cache, and the three texts above hold nothing but an SQL comment.
    Query.setCachedUpdates(true);
    Query.setUpdateObject(&UpdSelecao);
    // mostraColunasSelecao reads parametrosPesquisa, so the caller must have filled that field
    // before Open opens Query.
    Query.afterOpen = [this](dataset::Query&) { mostraColunasSelecao(); };
    DataSource1->setDataSet(&Query);
    DBGrid1->setDataSource(DataSource1);
    using widgets::connectGuarded;
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(Localizar1, &QAction::triggered, this, [this] {
        clicaDireto(B_Localiza, [this] { B_LocalizaClick(); });
        if (isVisible()) DBGrid1->setFocus();
    });
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { B_Localiza->click(); });
    connectGuarded(B_SelecionaTodos, &QToolButton::clicked, this, [this] { marca(1); });
    connectGuarded(B_DesmarcaTodos, &QToolButton::clicked, this, [this] { marca(0); });
    connectGuarded(B_InverteSelecao, &QToolButton::clicked, this, [this] { marca(-1); });
    padroes();
}

void TF_PesquisaGlobal5Report::padroes() {
    // Replaces the whole structure, so nothing carries over to the next Open. The defaults are
    // result column 1, search column 2 and operator 3, which is "Contendo" in this dialog's list.
    parametrosPesquisa = TParametrosPesquisa();
}

// Walks all rows of the list and writes SEL in each, then returns to the row the user was on. With
// modo -1, rows holding 1, 0, 1 become 0, 1, 0; a value other than 1 counts as unmarked and
// becomes 1.
void TF_PesquisaGlobal5Report::marca(int modo) {
    if (!Query.active() || !Query.findField(QStringLiteral("SEL"))) return;
    const int volta = Query.recNo();
    Query.first();
    while (!Query.eof()) {
        dataset::Field& sel = Query.fieldByName(QStringLiteral("SEL"));
        const int novo = modo >= 0 ? modo : (sel.asInteger() == 1 ? 0 : 1);
        Query.edit();
        Query.fieldByName(QStringLiteral("SEL")).setAsInteger(novo);
        Query.post();
        Query.next();
    }
    // The loop leaves the cursor at the end, so the earlier row is restored, provided there was
    // one.
    if (volta > 0) Query.setRecNo(volta);
    DataSource1->notifyDataSetChanged();
}

void TF_PesquisaGlobal5Report::mostraColunasSelecao() {
    QList<widgets::GridColumn> cols = colunas(true);
    // With multi-selection SEL is a check box, the only thing the list lets the user change.
    bool caixa = false;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        for (widgets::GridColumn& c : cols) {
            if (c.fieldName.compare(QLatin1String("SEL"), Qt::CaseInsensitive) == 0) {
                c.checkBox = caixa = true;
                c.width = 40;
                c.alignment = Qt::AlignCenter;
            } else {
                c.readOnly = true;
            }
        }
    }
    DBGrid1->setColumns(cols);
    // The grid stays read-only in single selection, and also in multi-selection when the statement
    // gives no SEL column.
    DBGrid1->setReadOnly(!caixa);
}

// Changes the mark through the grid's model, as an edit of the check box cell, and does nothing
// without a current row or a SEL column.
void TF_PesquisaGlobal5Report::alternaLinha() {
    widgets::QueryModel* m = DBGrid1->queryModel();
    const int c = DBGrid1->columnOfField(QStringLiteral("SEL"));
    if (!Query.hasCurrentRecord() || c < 0 || m->currentRow() < 0) return;
    const QModelIndex i = m->index(m->currentRow(), c);
    const bool marcada = m->data(i, Qt::CheckStateRole).toInt() == Qt::Checked;
    m->setData(i, marcada ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// Adds the situation filter before searching. With campoAtivo_ ATIVO, only CheckAtivos gives " AND
// ATIVO = 1 " and only CheckInativos gives " AND ATIVO = 0 ". With both checked extra stays empty
// and rows of either situation are found.
void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    QString extra;
    if (!campoAtivo_.isEmpty()) {
        const bool a = CheckAtivos->isChecked(), i = CheckInativos->isChecked();
        if (!a && !i) {
            widgets::MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                                widgets::MsgType::Warning, widgets::mbOK);
            // Leaves before buscaPalavra, so the list on screen remains as it was.
            throw dataset::Abort();
        }
        if (a && !i) extra = QStringLiteral(" AND %1 = 1 ").arg(campoAtivo_);
        if (i && !a) extra = QStringLiteral(" AND %1 = 0 ").arg(campoAtivo_);
    }
    const int n = buscaPalavra(extra);
    if (n == 1) {
        B_OK->click();
    } else if (n >= 2) {
        Query.first();
        throw dataset::Abort();
    }
}

void TF_PesquisaGlobal5Report::FormShow() {
    TPesquisaBase::FormShow();
    // Checked before the first search, because B_LocalizaClick would otherwise show its warning as
    // soon as the dialog appears. Open has cleared CheckInativos, so that search finds active rows
    // only.
    if (!campoAtivo_.isEmpty()) CheckAtivos->setChecked(true);
    // The list starts already searched (with the situation chosen).
    widgets::guarded(this, [this] { clicaDireto(B_Localiza, [this] { B_LocalizaClick(); }); });
}

QStringList TF_PesquisaGlobal5Report::Open() {
    // The settings are read from this copy, but the field itself must keep its values until the
    // dialog ends: the Space handler and mostraColunasSelecao read it directly.
    const TParametrosPesquisa p = parametrosPesquisa;
    // On leaving by any path, the query is closed and the parameters go back to their defaults, so
    // callers fill them anew for each Open.
    struct Volta {
        TF_PesquisaGlobal5Report* f;
        ~Volta() {
            f->Query.close();
            f->padroes();
        }
    } volta{this};
    Query.close();
    Query.sql().setLines(envolvePesquisaReport(p.Sql));
    campoAtivo_ = p.nomeCampoAtivo.trimmed();
    // Used only when the caller names no column. It finds ATIVO as a whole word anywhere in the
    // statement and in any letter case: "a.Ativo" matches, "INATIVO" and "ATIVO_SN" do not, since
    // letters and underscore are word characters.
    static const QRegularExpression ativo(QStringLiteral("\\bATIVO\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (campoAtivo_.isEmpty() && ativo.match(p.Sql).hasMatch()) campoAtivo_ = QStringLiteral("ATIVO");
    CheckAtivos->setVisible(!campoAtivo_.isEmpty());
    CheckInativos->setVisible(!campoAtivo_.isEmpty());
    CheckInativos->setChecked(false);
    const bool multi = p.utilizaMultiplasSelecao;
    B_SelecionaTodos->setVisible(multi);
    B_DesmarcaTodos->setVisible(multi);
    B_InverteSelecao->setVisible(multi);
    Query.open();
    estilo_ = p.Style;
    Panel1->setVisible(p.Style == pgWordSearch);
    // In the other style the hidden button also keeps FormShow from running the first search,
    // because clicaDireto tests its visibility.
    B_Localiza->setVisible(p.Style == pgWordSearch);
    Pesquisar1->setEnabled(p.Style == pgWordSearch);
    if (p.Style == pgWordSearch)
        preparaBusca(int(p.DefaultField.toInt()), int(p.DefaultOperator.toInt()), true);
    // The search on showing runs also with an empty text.
    B_Localiza->setEnabled(p.Style == pgWordSearch);
    const int resultado = int(p.ResultField.toInt());
    // In multi-selection a double click selects the row and confirms.
    QMetaObject::Connection duplo;
    if (multi)
        duplo = connect(
            DBGrid1, &QAbstractItemView::doubleClicked, this,
            [this] {
                widgets::guarded(this, [this] {
                    const dataset::Field* sel = Query.findField(QStringLiteral("SEL"));
                    // Only an unmarked row is flipped; a row already marked would otherwise lose
                    // its mark on the double click that confirms it.
                    if (Query.hasCurrentRecord() && sel && sel->asInteger() != 1) alternaLinha();
                });
            },
            Qt::DirectConnection);
    const int r = showModal();
    // The connection belongs to this showing only. If it stayed, a later Open in single selection
    // would still run the handler.
    if (duplo) disconnect(duplo);
    QStringList out;
    if (r != widgets::mrOk || !Query.active()) return out;
    if (resultado < 1 || resultado > Query.fieldCount()) return out;
    if (multi) {
        // A list with exactly one row returns it even when unmarked. This covers the search that
        // finds a single row and presses B_OK without setting SEL.
        if (Query.recordCount() == 1) {
            Query.first();
            out << Query.field(resultado - 1).asString();
            return out;
        }
        // Collects the marked rows in list order, whatever row is current: with A marked, B not
        // and C marked, the result is A, C. With no marks the list comes back empty, the same as
        // after a cancel.
        Query.first();
        while (!Query.eof()) {
            if (Query.fieldByName(QStringLiteral("SEL")).asInteger() == 1)
                out << Query.field(resultado - 1).asString();
            Query.next();
        }
    } else if (Query.hasCurrentRecord()) {
        out << Query.field(resultado - 1).asString();
    }
    return out;
}

} // namespace vorta::framework
