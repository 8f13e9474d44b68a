// The report viewer.
#include "preview.h"

#include "saida.h"

#include "base/error.h"
#include "dataset/format.h"
#include "widgets/controls.h"
#include "widgets/dialogs.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vorta::reports {

// ---- Visualizador ----------------------------------------------------------------------------

Visualizador::Visualizador(QWidget* parent) : QScrollArea(parent) {
    // The sheet is a label whose contents margins leave kEspaco pixels around the page picture.
    // widgetResizable stays off because desenha sizes the sheet itself; a sheet stretched to the
    // viewport could not scroll.
    folha_ = new QLabel(this);
    folha_->setObjectName(QStringLiteral("Folha"));
    folha_->setAlignment(Qt::AlignCenter);
    folha_->setContentsMargins(kEspaco, kEspaco, kEspaco, kEspaco);
    setWidget(folha_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    // The page area takes no focus, so the focus stays in the page box, whose key filter does the
    // scrolling.
    setFocusPolicy(Qt::NoFocus);
    // This step is the unit that TF_Preview::rola multiplies, so changing it also changes how far
    // Page Up and Page Down move.
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

// The document is borrowed: the caller keeps it alive until another one, or null, is set. A
// document with pages starts at page 1; null or an empty one gives page 0, which desenha treats as
// nothing to show. Passing the same pointer again still redraws, so a document laid out anew at
// the same address is picked up.
void Visualizador::setDocumento(const Documento* d) {
    doc_ = d;
    pagina_ = d && d->quantidadePaginas() > 0 ? 1 : 0;
    desenha();
    emit pageChange(pagina_);
}

// Callers may pass a number outside the document and rely on the clamp: with 5 pages, 0 becomes 1
// and 99 becomes 5. With no pages the call does nothing and emits nothing.
void Visualizador::setPagina(int n) {
    if (!doc_ || doc_->quantidadePaginas() == 0) return;
    n = qBound(1, n, doc_->quantidadePaginas());
    // The signal goes out even when the page stays, because the page box may hold a different
    // number. Typing 99 on page 5 of 5 ends here, and the signal puts 5 back in the box without
    // drawing again.
    if (n == pagina_) {
        emit pageChange(pagina_);
        return;
    }
    pagina_ = n;
    desenha();
    emit pageChange(pagina_);
}

// The percentage is kept within 5 to 800 and has an effect on the scale in Percentual mode alone;
// the two fitting modes work from the viewport.
void Visualizador::setZoom(Zoom z, int percentual) {
    zoom_ = z;
    percentual_ = qBound(5, percentual, 800);
    desenha();
}

// The fitting modes divide the pixels left after both margins by the page size in inches. For a
// viewport 900 wide and 600 high and a portrait A4 page, the width gives (900 - 60) / (210 / 25.4)
// = 101.6 dpi and the height gives (600 - 60) / (297 / 25.4), about 46.2. LarguraPagina uses the
// first, PaginaInteira the smaller of the two.
double Visualizador::dpi() const {
    // Portrait A4 stands in while there is no document, so the scale can still be computed.
    const QSizeF mm = doc_ ? doc_->pagina.tamanho() : QSizeF(210, 297);
    const double tela = 96.0;
    const QSize area = viewport()->size();
    switch (zoom_) {
    case Zoom::LarguraPagina:
        // The floor of 10 dpi keeps the scale positive when the viewport is narrower than the two
        // margins.
        return qMax(10.0, (area.width() - 2.0 * kEspaco) / (mm.width() / 25.4));
    case Zoom::PaginaInteira:
        return qMax(10.0, qMin((area.width() - 2.0 * kEspaco) / (mm.width() / 25.4),
                               (area.height() - 2.0 * kEspaco) / (mm.height() / 25.4)));
    case Zoom::Percentual:
        break;
    }
    // 100% means 96 dots per inch, so 75% gives 72.
    return tela * percentual_ / 100.0;
}

void Visualizador::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    // A fixed percentage does not depend on the viewport, so a resize needs a new picture in the
    // fitting modes alone.
    if (zoom_ != Zoom::Percentual) desenha();
}

// Renders the current page at the scale from dpi() and refreshes the status text. Page, zoom and
// document changes all end here, so the picture, the sheet size and the status stay in step.
void Visualizador::desenha() {
    if (!doc_ || pagina_ < 1) {
        imagem_ = QImage();
        folha_->clear();
        // Nothing but the margins remains, so the scroll range of the previous page does not
        // linger.
        folha_->resize(2 * kEspaco, 2 * kEspaco);
        status_.clear();
    } else {
        // pagina_ counts from 1 while imagemPagina takes an index from 0.
        imagem_ = imagemPagina(*doc_, pagina_ - 1, dpi());
        folha_->setPixmap(QPixmap::fromImage(imagem_));
        // The sheet must be resized by hand, as widgetResizable is off. A picture 800 pixels wide
        // needs a sheet of 860.
        folha_->resize(imagem_.width() + 2 * kEspaco, imagem_.height() + 2 * kEspaco);
        status_ = QStringLiteral("Página %1 de %2").arg(pagina_).arg(doc_->quantidadePaginas());
    }
    emit statusChange(status_);
}

// ---- NumEdit ---------------------------------------------------------------------------------

NumEdit::NumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    // The pattern filters characters, not numbers: an empty text, a lone minus or repeated
    // separators pass it. That is why textValue still has to check the conversion.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]*")), this));
    mostra();
}

// With the focus the plain text is shown and selected, so the next digit typed replaces it;
// otherwise mostra writes the formatted form.
void NumEdit::setValue(double v) {
    value_ = v;
    if (hasFocus()) {
        setText(dataset::floatToText(v));
        selectAll();
    } else {
        mostra();
    }
}

// Converts what is in the box at this moment and leaves value_ alone. Typed text becomes the value
// only when a caller passes it to setValue.
double NumEdit::textValue() const {
    const QString t = text().trimmed();
    const std::optional<double> v = dataset::textToFloat(t);
    if (!v)
        throw vorta::Error(ErrorKind::Widget, QStringLiteral("'%1' não é um valor numérico válido").arg(t));
    return *v;
}

void NumEdit::mostra() {
    setText(dataset::formatFloat(QStringLiteral(",0"), value_));
}

// The text is rebuilt from value_, which drops the formatting before the user edits. focusEntered
// is emitted last, so a handler that calls setValue has the final word on the text.
void NumEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    setText(dataset::floatToText(value_));
    selectAll();
    emit focusEntered();
}

// mostra writes value_ back, so typed text that has not been read through textValue by then is
// gone from the box.
void NumEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    mostra();
}

// ---- TF_Preview ------------------------------------------------------------------------------

namespace {

// Creates a toolbar button and appends it to the layout, so the order of the calls is the order on
// the toolbar.
widgets::SpeedButton* botao(QWidget* pai, QHBoxLayout* l, const QString& nome, const QString& caption,
                            const QString& dica, int largura) {
    auto* b = new widgets::SpeedButton(caption, pai);
    b->setObjectName(nome);
    b->setToolTip(dica);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // The form's width unless the caption needs more (a larger font, another language).
    b->setFixedSize(qMax(largura, b->sizeHint().width()), 26);
    // Keeps the requested width, which the fixed size may exceed when the caption needs more room.
    b->setProperty("larguraMinima", largura);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    b->setPalette(p);
    l->addWidget(b);
    return b;
}

QAction* item(QMenu* menu, const QString& nome, const QString& caption, const QKeySequence& atalho) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(nome);
    a->setShortcut(atalho);
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}

// The page box's keys go to the viewer first.
class TeclasPagina : public QObject {
public:
    // The form is the parent, so the filter is deleted together with the form it points to.
    explicit TeclasPagina(TF_Preview* f) : QObject(f), f_(f) {}
    // Returning true stops the key before the box sees it, so the arrows, Home and End scroll the
    // page instead of moving the text cursor. If NumEdit1KeyDown throws, tratada keeps its false.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        bool tratada = false;
        widgets::guarded(f_->NumEdit1, [&] { tratada = f_->NumEdit1KeyDown(static_cast<QKeyEvent*>(e)); });
        return tratada;
    }

private:
    TF_Preview* f_;
};

} // namespace

// Builds toolbar, page area and status line from top to bottom, then the menu, then the
// connections. The handlers use these widgets without null checks, so each widget has to exist
// before its signals are connected.
TF_Preview::TF_Preview(QWidget* parent) : widgets::Form(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setCaption(QStringLiteral("Visualização"));
    resize(900, 700);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    Panel_ToolBar = new widgets::Panel(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette tp = Panel_ToolBar->palette();
    tp.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(tp);
    auto* barra = new QHBoxLayout(Panel_ToolBar);
    barra->setContentsMargins(4, 4, 4, 4);
    barra->setSpacing(3);
    B_Sair = botao(Panel_ToolBar, barra, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                   QStringLiteral("Fechar a janela"), 60);
    B_Imprime = botao(Panel_ToolBar, barra, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                      QStringLiteral("Imprimir o relatório"), 70);
    B_SalvaPdf = botao(Panel_ToolBar, barra, QStringLiteral("B_SalvaPdf"), QStringLiteral("Salvar &PDF"),
                       QStringLiteral("Salvar o relatório em arquivo PDF"), 90);
    barra->addSpacing(16);
    Label2 = new QLabel(QStringLiteral("Paginação"), Panel_ToolBar);
    Label2->setObjectName(QStringLiteral("Label2"));
    barra->addWidget(Label2);
    SpeedButton3 = botao(Panel_ToolBar, barra, QStringLiteral("SpeedButton3"), QStringLiteral("|<"),
                         QStringLiteral("Primeira página"), 30);
    SpeedButton4 = botao(Panel_ToolBar, barra, QStringLiteral("SpeedButton4"), QStringLiteral("<"),
                         QStringLiteral("Página anterior"), 30);
    NumEdit1 = new NumEdit(Panel_ToolBar);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setFixedWidth(60);
    NumEdit1->setValue(1);
    barra->addWidget(NumEdit1);
    SpeedButton5 = botao(Panel_ToolBar, barra, QStringLiteral("SpeedButton5"), QStringLiteral(">"),
                         QStringLiteral("Próxima página"), 30);
    SpeedButton6 = botao(Panel_ToolBar, barra, QStringLiteral("SpeedButton6"), QStringLiteral(">|"),
                         QStringLiteral("Última página"), 30);
    barra->addSpacing(16);
    Label3 = new QLabel(QStringLiteral("Zoom"), Panel_ToolBar);
    Label3->setObjectName(QStringLiteral("Label3"));
    barra->addWidget(Label3);
    AdrockComboBox1 = new QComboBox(Panel_ToolBar);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->setProperty("vortaTraduz",
                                 true); // chosen by position: the texts may follow the language
    AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    // At least the form's width; wider when its longest choice needs it.
    AdrockComboBox1->setMinimumWidth(140);
    AdrockComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    barra->addWidget(AdrockComboBox1);
    barra->addStretch();
    col->addWidget(Panel_ToolBar);

    ppViewer1 = new Visualizador(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    // The stretch of 1 gives the page area the height that the toolbar and the status line leave
    // over.
    col->addWidget(ppViewer1, 1);
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setContentsMargins(6, 2, 6, 2);
    col->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = item(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                    QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = item(PopupMenu1, QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                        QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 =
        item(PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = item(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    widgets::attachPopupMenu(ppViewer1, PopupMenu1, this);

    using widgets::connectGuarded;
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    connectGuarded(B_SalvaPdf, &QToolButton::clicked, this, [this] { B_SalvaPdfClick(); });
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connectGuarded(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connectGuarded(Imprime1, &QAction::triggered, this, [this] { B_ImprimeClick(); });
    connectGuarded(Irparapgina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(); });
    connectGuarded(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });
    connectGuarded(Sair1, &QAction::triggered, this, [this] { B_SairClick(); });
    // activated fires when the user picks an entry, not when code sets the index. FormShow
    // therefore has to call setZoom itself after setCurrentIndex.
    connectGuarded(AdrockComboBox1, &QComboBox::activated, this, [this] { AdrockComboBox1Change(); });
    connectGuarded(NumEdit1, &NumEdit::focusEntered, this, [this] { NumEdit1Enter(); });
    widgets::setOnExit(NumEdit1, [this] { NumEdit1Exit(); });
    NumEdit1->installEventFilter(new TeclasPagina(this));
    // These two connections carry the viewer's state back to the form: the page box and the status
    // line follow the signals, whichever button, key or menu caused the change.
    connect(ppViewer1, &Visualizador::pageChange, this, [this] { ppViewer1PageChange(); });
    connect(ppViewer1, &Visualizador::statusChange, this, [this] { ppViewer1StatusChange(); });
}

// doc_ is a member and is destroyed before the base class deletes the child widgets. Detaching it
// here keeps the viewer from holding a pointer to a document that is gone.
TF_Preview::~TF_Preview() {
    ppViewer1->setDocumento(nullptr);
}

// The report is kept by pointer, so it must stay alive until showModal returns.
void TF_Preview::Execute(Relatorio& report) {
    relatorio_ = &report;
    setWindowState(windowState() | Qt::WindowMaximized);
    showModal();
}

// Clearing Executed makes each showing lay out the report again. Setting the focus normally runs
// the layout through focusInEvent, focusEntered and NumEdit1Enter; the check at the end covers the
// case where that chain did not run.
void TF_Preview::FormShow() {
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->setZoom(Visualizador::Zoom::LarguraPagina);
    NumEdit1->setFocus();
    // Without a focus event (a window that is not active) the report is laid out now.
    if (!Executed) gera();
}

void TF_Preview::gera() {
    if (Executed || !relatorio_) return;
    // Set before the layout, so that a second call during it, or after it failed, does not start
    // another one.
    Executed = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The qualified name is needed because the member gera hides the free function. If it
        // throws, doc_ keeps its former content and the viewer is not touched.
        doc_ = reports::gera(*relatorio_);
    } catch (...) {
        // Override cursors stack up, so the wait cursor must be taken off on the failing path as
        // well as on the normal one.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    ppViewer1->setDocumento(&doc_);
}

void TF_Preview::B_SairClick() {
    close();
}

// Does nothing while no pages are laid out. The page count goes to the printer dialog, and a false
// result from it ends the command quietly; a failed print shows the text left in erro.
void TF_Preview::B_ImprimeClick() {
    if (doc_.quantidadePaginas() == 0) return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(doc_.titulo);
    if (!escolheImpressora(impressora, this, doc_.quantidadePaginas())) return;
    QString erro;
    if (!imprime(doc_, impressora, &erro)) widgets::MessageDlg(erro, widgets::MsgType::Error, widgets::mbOK);
}

void TF_Preview::B_SalvaPdfClick() {
    if (doc_.quantidadePaginas() == 0) return;
    // The title becomes a file name by replacing everything except letters, digits, underscores,
    // hyphens and spaces: "Relação 01/2024" suggests "Relação 01_2024.pdf". The Unicode option
    // makes \w accept accented letters, which would otherwise turn into underscores too.
    QString sugestao = doc_.titulo;
    sugestao.replace(
        QRegularExpression(QStringLiteral("[^\\w\\- ]"), QRegularExpression::UseUnicodePropertiesOption),
        QStringLiteral("_"));
    const QString arquivo = escolheArquivoPdf(this, sugestao.trimmed() + QStringLiteral(".pdf"));
    // An empty path counts as a cancelled choice.
    if (arquivo.isEmpty()) return;
    QString erro;
    if (!gravaPdf(doc_, arquivo, &erro)) widgets::MessageDlg(erro, widgets::MsgType::Error, widgets::mbOK);
}

void TF_Preview::SpeedButton3Click() {
    ppViewer1->setPagina(1);
}

// No edge check is needed here or in the next-page handler: setPagina turns 0 into 1 and a number
// past the end into the last page.
void TF_Preview::SpeedButton4Click() {
    ppViewer1->setPagina(ppViewer1->pagina() - 1);
}

void TF_Preview::SpeedButton5Click() {
    ppViewer1->setPagina(ppViewer1->pagina() + 1);
}

void TF_Preview::SpeedButton6Click() {
    ppViewer1->setPagina(ppViewer1->quantidadePaginas());
}

void TF_Preview::NumEdit1Enter() {
    if (!Executed) gera();
}

void TF_Preview::NumEdit1Exit() {
    vaiParaPaginaDigitada();
}

// Shared by Enter and by leaving the box. A text that is no whole number puts the current page
// back and passes the error on; a whole number outside the document is not an error and goes to
// the nearest page.
void TF_Preview::vaiParaPaginaDigitada() {
    double v = 0;
    try {
        v = NumEdit1->textValue();
        // The cast drops the fraction, so 2.5 becomes 2 and differs, while 3 compares equal. The
        // message is built here, before the catch block overwrites the text it quotes.
        if (v != double(qint64(v)))
            throw vorta::Error(
                ErrorKind::Widget,
                QStringLiteral("'%1' não é um valor inteiro válido").arg(NumEdit1->text().trimmed()));
    } catch (...) {
        // The page stays; the box shows it again.
        NumEdit1->setValue(ppViewer1->pagina());
        throw;
    }
    // Bounding first makes the value fit an int; setPagina then limits it to the real pages. So
    // 10000000000 becomes 1000000000 and then the last page.
    ppViewer1->setPagina(int(qBound(-1e9, v, 1e9)));
}

// Negative steps scroll up. With a single step of 20, rola(-10) moves 200 pixels up, and the
// scroll bar itself stops at its ends.
void TF_Preview::rola(int passos) {
    QScrollBar* b = ppViewer1->verticalScrollBar();
    b->setValue(b->value() + passos * b->singleStep());
}

// Keys handled here return true even when nothing can move, such as Page Up at the top of page 1,
// so they do not fall through to the text box.
bool TF_Preview::NumEdit1KeyDown(QKeyEvent* key) {
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        vaiParaPaginaDigitada();
        NumEdit1->selectAll();
        return true;
    case Qt::Key_PageUp:
        // Scrolls within the page first and turns to the previous one once the top is reached. If
        // the whole page fits, minimum and maximum are equal and each press turns a page.
        if (v->value() > v->minimum()) {
            rola(-10);
        } else if (ppViewer1->pagina() > 1) {
            ppViewer1->setPagina(ppViewer1->pagina() - 1);
            // Must follow setPagina, because drawing the new page can change the scroll range.
            // Landing at the bottom lets the reader go on upwards without a jump.
            v->setValue(v->maximum());
        }
        return true;
    case Qt::Key_PageDown:
        if (v->value() < v->maximum()) {
            rola(10);
        } else if (ppViewer1->pagina() < ppViewer1->quantidadePaginas()) {
            ppViewer1->setPagina(ppViewer1->pagina() + 1);
            // The next page starts at its top, the mirror of Page Up.
            v->setValue(v->minimum());
        }
        return true;
    case Qt::Key_Home:
        if (ctrl)
            ppViewer1->setPagina(1);
        else
            v->setValue(v->minimum());
        return true;
    case Qt::Key_End:
        if (ctrl)
            ppViewer1->setPagina(ppViewer1->quantidadePaginas());
        else
            v->setValue(v->maximum());
        return true;
    case Qt::Key_Up:
        rola(-1);
        return true;
    case Qt::Key_Down:
        rola(1);
        return true;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        return true;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        return true;
    default:
        // Digits, Backspace and other keys go on to the box for normal editing.
        return false;
    }
}

// The first three entries are recognised by index because their texts may be translated. The
// others are read from their text, so "75%" becomes 75; a new entry after the third must therefore
// be a number with a percent sign.
void TF_Preview::AdrockComboBox1Change() {
    const QString t = AdrockComboBox1->currentText();
    if (AdrockComboBox1->currentIndex() == 0)
        ppViewer1->setZoom(Visualizador::Zoom::LarguraPagina);
    else if (AdrockComboBox1->currentIndex() == 1)
        ppViewer1->setZoom(Visualizador::Zoom::PaginaInteira);
    else if (AdrockComboBox1->currentIndex() == 2)
        ppViewer1->setZoom(Visualizador::Zoom::Percentual, 100);
    else
        ppViewer1->setZoom(Visualizador::Zoom::Percentual, QString(t).remove(QLatin1Char('%')).toInt());
    // Gives the focus back to the page box, where the scrolling and paging keys are handled.
    NumEdit1->setFocus();
}

// setValue does not call back into the viewer, so this update cannot loop.
void TF_Preview::ppViewer1PageChange() {
    NumEdit1->setValue(ppViewer1->pagina());
}

void TF_Preview::ppViewer1StatusChange() {
    L_Status->setText(ppViewer1->status());
}

} // namespace vorta::reports
