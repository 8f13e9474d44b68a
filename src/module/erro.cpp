// The error form: server wording of errors, technical text to the clipboard, and the accounting
// inconsistency flow.
#include "erro.h"

#include "inconsistencia.h"
#include "modulo.h"

#include "dataset/query.h"
#include "widgets/application.h"
#include "widgets/controls.h"
#include "widgets/guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <memory>

namespace vorta::module {

using dataset::Query;
using widgets::guarded;

namespace {

// The dialog's background: white with a thin navy frame and a pale band down the icon's side.
QPixmap fundo(const QSize& size) {
    QPixmap p(size);
    p.fill(Qt::white);
    QPainter g(&p);
    g.fillRect(QRect(0, 0, 48, size.height()), QColor(0xEE, 0xF2, 0xFA));
    g.setPen(QColor(0x00, 0x00, 0x80));
    // A one-pixel outline reaches one pixel past the rectangle's size, so for 479 x 208 the
    // rectangle is 478 x 207 and the frame still lands on the last column and row.
    g.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    return p;
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : widgets::Form(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setCaption(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Needs the fixed size set above. Being the first child, the background stays beneath the
    // controls created after it.
    Image1->setGeometry(rect());
    Image1->setPixmap(fundo(size()));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(8, 16, 32, 32);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

    Memo1 = new widgets::Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(56, 16, 407, 140);
    Memo1->setReadOnly(true);
    Memo1->setProperty("vortaTraduz", true); // the server's wording follows the language
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette mp = Memo1->palette();
    mp.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    mp.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(mp);

    SpeedButton1 = new widgets::SpeedButton(QStringLiteral("&OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(383, 168, 80, 28);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Return is the main key and Enter the keypad's; Qt treats them as different keys.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    widgets::attachPopupMenu(Memo1, PopupMenu1, this);

    widgets::connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    widgets::connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    widgets::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                            [this] { Copiarinformaestcnicas1Click(); });
}

void TF_Erro::FormShow() {
    // Centres on the screen area free of taskbars: with 1920 x 1040 available from the origin,
    // (959, 519) minus the form's own centre (239, 103) puts the corner at (720, 416).
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    SpeedButton1->setFocus();
}

void TF_Erro::Translate(QObject* Sender, std::exception_ptr E) {
    // An abort is a silent cancellation: nothing is shown and the server is not asked.
    if (widgets::isAbort(E)) return;
    Translate(Sender, widgets::errorText(E));
}

void TF_Erro::Translate(QObject* Sender, const QString& errorText) {
    Q_UNUSED(Sender);
    // Matches the marker anywhere in the text, case-sensitively. This branch returns before the
    // memo and sMensagemTecnica are touched, so both keep the previous error.
    if (errorText.contains(QStringLiteral("CTB_ONLINE"))) {
        inconsistenciasContabeis();
        return;
    }
    sMensagemTecnica = errorText;
    {
        // The inner block ends the query before the dialog waits for the user. The text travels as
        // a parameter, so quotes in it cannot break the statement.
        Query q(QStringLiteral("Q_MensagemErro"));
        q.sql() << QStringLiteral("select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual");
        q.paramByName(QStringLiteral("1")).setAsString(errorText);
        q.open();
        // The two-character break must come first: "a\r\nb" then gives two lines, whereas trying
        // \r first would put an empty one between them.
        static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
        const QString mensagem = q.fieldByName(QStringLiteral("mensagem")).asString();
        Memo1->setLines(mensagem.isEmpty() ? QStringList() : mensagem.split(breaks));
    }
    showModal();
}

// Has the server record the inconsistencies, lists them if there are some, then clears them. If
// the recording fails, nothing after it runs.
void TF_Erro::inconsistenciasContabeis() {
    {
        Query grava(QStringLiteral("Q_GravaInconsistencia"));
        grava.sql() << QStringLiteral("BEGIN") +
                           QStringLiteral("  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
                           QStringLiteral("END;");
        grava.execSql();
    }
    // Holds a failure of the list so that the form is still freed and the records still cleared;
    // it is rethrown at the end.
    std::exception_ptr falha;
    QPointer<TF_ProcessarContabilizacaoInconsistencia> lista;
    try {
        lista = criaForm<TF_ProcessarContabilizacaoInconsistencia>();
        // The form's constructor has already opened this query; reopening reads the rows again.
        lista->Q_Inconsistencia.close();
        lista->Q_Inconsistencia.open();
        if (!lista->Q_Inconsistencia.isEmpty()) lista->showModal();
    } catch (...) {
        falha = std::current_exception();
    }
    // The pointer is null when creation failed or the form is already gone, which liberaForm
    // accepts. Freeing it here also ends its query before the rows are deleted.
    liberaForm(lista.data());
    {
        // The delete has no condition, so it empties the whole table. An error here propagates in
        // place of the one held in falha.
        Query zera(QStringLiteral("Q_ZeraInconsistencia"));
        zera.sql() << QStringLiteral("BEGIN") +
                          QStringLiteral("  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
                          QStringLiteral("  DELETE VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;") +
                          QStringLiteral("END;");
        zera.execSql();
    }
    if (falha) std::rethrow_exception(falha);
}

void TF_Erro::SpeedButton1Click() {
    // Translate shows the form modally, where the result ends the wait; a form shown without a
    // modal loop is simply closed.
    if (modalRunning())
        setModalResult(widgets::mrOk);
    else
        close();
}

QString TF_Erro::informacoesTecnicas() const {
    QString memo;
    // Each memo line ends in a line feed, so the two added after the memo leave two blank lines
    // before the technical heading.
    for (const QString& l : Memo1->lines())
        memo += l + QLatin1Char('\n');
    return QStringLiteral("****** Mensagem Exibida ******") + QLatin1Char('\n') + memo + QLatin1Char('\n') +
           QLatin1Char('\n') + QStringLiteral("****** Mensagem Técnica ******") + QLatin1Char('\n') +
           sMensagemTecnica + QLatin1Char('\n');
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(informacoesTecnicas());
}

} // namespace vorta::module
