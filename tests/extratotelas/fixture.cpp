// The statement screens' test fixture.
#include "fixture.h"
#include "common/administrador.h"
#include "common/bancos.h"
#include "common/modal.h"

#include "dataset/abort.h"
#include "extrato/importacao/mensagens.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "widgets/controls.h"
#include "widgets/scriptdriver.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace vorta::extrato::test {

// Each step leans on the one before: the database wraps the connection, and the screens need the
// database, the toolkit and the dialog scope. User and program are set before any screen exists,
// and they are the same pair that direitos writes rights for.
void TelasExtrato::SetUp() {
    conn = vorta::test::bancoDeTeste(true);
    if (conn->session().user != QLatin1String("FINANCEIRO")) conn->switchUser(QStringLiteral("FINANCEIRO"));
    conn->session().program = QStringLiteral("F_EXTRATOBANCARIO");
    db = std::make_unique<dataset::Database>();
    db->attach(conn.get());
    toolkit = std::make_unique<widgets::ToolkitScope>();
    scope = std::make_unique<widgets::DialogServiceScope>(dialogs);
}

// Takes things down in the reverse of their dependence: the screen first, while its dialogs and
// database still exist, and the connection last.
void TelasExtrato::TearDown() {
    tela.reset();
    scope.reset();
    // Objects released with deleteLater wait for an event loop that no longer runs here.
    // Delivering the events now destroys them before the toolkit and database go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    toolkit.reset();
    db.reset();
    conn.reset();
}

// Waits until the window is active, because focus and key presses in the tests depend on it. Any
// earlier screen is replaced.
void TelasExtrato::abre() {
    tela = std::make_unique<TF_ExtratoBancario>();
    tela->show();
    tela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    QApplication::processEvents();
}

void TelasExtrato::digitaConta(const QString& numero) {
    tela->Edit_Conta->setFocus();
    tela->Edit_Conta->setText(numero);
    // Leaving the edit runs its exit handler.
    widgets::onExit(tela->Edit_Conta)();
    QApplication::processEvents();
}

// Both dates have to be set before the click, which runs the search with them.
void TelasExtrato::periodo(const QDate& de, const QDate& ate) {
    tela->AdrockDateTimeEdit1->setValue(de);
    tela->AdrockDateTimeEdit2->setValue(ate);
    tela->B_Localiza->click();
}

// The arguments are denials, so 1 removes a right and 0 leaves it. The old row is deleted first,
// so a repeated call replaces the rights instead of adding a second row. Call it before the screen
// is opened.
void TelasExtrato::direitos(int noInsert, int noUpdate, int noDelete) {
    admin(QStringLiteral("DELETE FROM VORTA.PERMISSAO_PROGRAMA WHERE USUARIO = 'FINANCEIRO' AND PROGRAMA = "
                         "'F_EXTRATOBANCARIO'"));
    admin(
        QStringLiteral(
            "INSERT INTO VORTA.PERMISSAO_PROGRAMA (USUARIO, PROGRAMA, NO_INSERT, NO_UPDATE, NO_DELETE) "
            "VALUES ('FINANCEIRO', 'F_EXTRATOBANCARIO', :I, :U, :D)"),
        {{QStringLiteral("I"), noInsert}, {QStringLiteral("U"), noUpdate}, {QStringLiteral("D"), noDelete}});
}

server::Result TelasExtrato::admin(const QString& sql, const server::Params& p) {
    return vorta::test::comoAdministrador(*conn, sql, p);
}

// Gives the first column of the first row, or a default Value when the query finds nothing.
server::Value TelasExtrato::valor(const QString& sql, const server::Params& p) {
    const server::Result r = conn->execute(sql, p);
    if (r.rows.isEmpty() || r.rows[0].isEmpty()) return server::Value();
    return r.rows[0][0];
}

// Runs a sample file through the import and its review up to storage, and returns the day and item
// count of each stored statement. Any failure on the way is reported and gives an empty list.
QList<QPair<QDate, int>> TelasExtrato::gravaImportado(int contaSequencial, const QString& amostra) {
    MensageiroRegistro mensagens;
    SessaoImportacao sessao(*db, mensagens);
    // The third column joins number and digit: 123 with digit 4 gives 123-4, and without a digit
    // just 123.
    const server::Result r =
        exec(QStringLiteral(
                 "select c.sequencial_conta_corrente, a.sequencial_agencia, "
                 "c.numero_conta||decode(c.digito,null,'','-'||c.digito), a.codigo_banco, a.codigo_agencia "
                 "from vorta_fin.conta_corrente c, vorta_fin.agencia a where c.sequencial_agencia = "
                 "a.sequencial_agencia and c.sequencial_conta_corrente = :s"),
             {{QStringLiteral("s"), contaSequencial}});
    EXPECT_EQ(r.rows.size(), 1);
    if (r.rows.isEmpty()) return {};
    ContaImportacao c;
    c.sequencial = r.rows[0][0].toDouble();
    c.sequencialAgencia = r.rows[0][1].toDouble();
    c.contaDigito = r.rows[0][2].toString();
    c.codigoBanco = r.rows[0][3].toString();
    c.codigoAgencia = r.rows[0][4].toString();
    sessao.setConta(c);
    sessao.setArquivo(QStringLiteral(VORTA_SAMPLES_DIR "/") + amostra);
    // The extension picks the layout and is compared in lower case; whatever is neither .ofx nor
    // .txt is read as Febraban.
    sessao.setLayout(amostra.endsWith(QLatin1String(".ofx"))   ? LayoutImportacao::OFX
                     : amostra.endsWith(QLatin1String(".txt")) ? LayoutImportacao::TXT
                                                               : LayoutImportacao::Febraban);
    // Declared outside the callback so that the review outlives the confirmation and can be saved
    // afterwards.
    std::unique_ptr<ProcessamentoExtrato> revisao;
    // Stands in for opening the review screen: it builds the review and calls FormShow by hand.
    sessao.Tela_ImportacaoExtrato = [&] {
        revisao = std::make_unique<ProcessamentoExtrato>(sessao);
        revisao->FormShow();
    };
    ConfirmaImportacao(sessao);
    EXPECT_TRUE(revisao) << "the import did not reach its review";
    // EXPECT_TRUE does not stop the function, so this return keeps a null review from being used.
    if (!revisao) return {};
    EXPECT_EQ(revisao->B_GravaClick(), ResultadoGravacao::Gravado);
    QList<QPair<QDate, int>> l;
    for (const ExtratoGravado& g : revisao->gravados())
        l.append({g.dia, g.itens});
    return l;
}

// Register the handler before the action that opens the form; the form is already running when
// that action's call is under way.
void TelasExtrato::modal(std::function<int(widgets::Form&)> h) {
    vorta::test::aoAbrirModal(dialogs, std::move(h));
}

// Keeps only plain messages, in the order shown, so value(0) is the oldest since the records were
// last cleared.
QStringList TelasExtrato::mensagens() const {
    QStringList l;
    for (const auto& r : dialogs.records)
        if (r.kind == widgets::DialogRecord::Message) l << r.text;
    return l;
}

// Reports a failed step itself, so callers may ignore the result. A new driver for each step keeps
// its errors apart from earlier ones.
bool TelasExtrato::passo(const QString& s) {
    widgets::ScriptDriver driver;
    const bool ok = driver.run(s);
    EXPECT_TRUE(ok && driver.errors().isEmpty())
        << s.toStdString() << ": " << driver.errors().join('|').toStdString();
    return ok;
}

// Tries actions first, since they are not widgets and the second search would miss them. An
// unknown name fails the test and counts as disabled.
bool TelasExtrato::habilitado(QObject* form, const char* nome) {
    if (auto* a = form->findChild<QAction*>(QString::fromLatin1(nome))) return a->isEnabled();
    auto* b = form->findChild<QWidget*>(QString::fromLatin1(nome));
    EXPECT_TRUE(b) << "no " << nome;
    return b && b->isEnabled();
}

} // namespace vorta::extrato::test
