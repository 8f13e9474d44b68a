// Test fixture of the import pipeline (see fixture.h).
#include "fixture.h"

#include "base/error.h"
#include "common/bancos.h"
#include "dataset/query.h"
#include "tools/extrato/command_support.h"

#include <QDir>

namespace vorta::extrato::test {

// Place of the prepared demo database: a file path, or what modeloPg returned on Postgres. The
// first SetUpTestSuite to run fills it and every suite in the process shares it, so tests work on
// copies and leave the model itself alone.
QString ImportacaoTest::modelo_;

namespace {

// A fixed-width line of blanks with fields put at 1-based columns.
struct Linha {
    explicit Linha(int tamanho) : bytes(tamanho, ' ') {}
    // Column 1 is byte 0. Latin-1 gives one byte per character, so an accented letter doesn't
    // shift the columns after it. Nothing is cut here: the text has to end within the line.
    Linha& em(int coluna, const QString& texto) {
        const QByteArray b = texto.toLatin1();
        for (int i = 0; i < b.size(); ++i)
            bytes[coluna - 1 + i] = b[i];
        return *this;
    }
    // Pads with zeros on the left to fill columns de to ate: numero(1, 3, 1) writes "001". A
    // number with more digits than the field is not shortened and would run into the next columns,
    // so n must fit and not be negative.
    Linha& numero(int de, int ate, qint64 n) {
        return em(de, QString::number(n).rightJustified(ate - de + 1, QLatin1Char('0')));
    }
    // Cuts the text to the field's width; a shorter one leaves the rest of the field as it was,
    // normally blank.
    Linha& texto(int de, int ate, const QString& t) { return em(de, t.left(ate - de + 1)); }
    QByteArray bytes;
};

} // namespace

// Builds an SGML-style OFX with one tag per line, where value tags have no closing tag. The blank
// entry after the header fields separates them from the body.
QByteArray arquivoOfx(int banco, const QString& acctId, const QList<Trn>& trns) {
    QStringList l = {
        "OFXHEADER:100",  "DATA:OFXSGML", "VERSION:102", "ENCODING:USASCII", "CHARSET:1252",  "", "<OFX>",
        "<BANKMSGSRSV1>", "<STMTTRNRS>",  "<STMTRS>",    "<CURDEF>BRL",      "<BANKACCTFROM>"};
    // A negative banco leaves the tag out, to get a statement that names no bank; 1 is written as
    // "001".
    if (banco >= 0) l << QStringLiteral("<BANKID>%1").arg(banco, 3, 10, QLatin1Char('0'));
    l << "<ACCTID>" + acctId << "<ACCTTYPE>CHECKING"
      << "</BANKACCTFROM>"
      << "<BANKTRANLIST>";
    int n = 0;
    for (const Trn& t : trns) {
        // Counts every transaction, with or without a fitid of its own: a third one without an id
        // becomes "F3" even when the first two brought theirs.
        ++n;
        l << "<STMTTRN>"
          << "<TRNTYPE>" + t.tipo
          << "<DTPOSTED>" + t.data.toString(QStringLiteral("yyyyMMdd")) + "120000[-3:BRT]"
          << "<TRNAMT>" + t.valor << "<FITID>" + (t.fitid.isEmpty() ? QStringLiteral("F%1").arg(n) : t.fitid);
        if (!t.documento.isEmpty()) l << "<CHECKNUM>" + t.documento;
        l << "<MEMO>" + t.memo << "</STMTTRN>";
    }
    l << "</BANKTRANLIST>"
      << "</STMTRS>"
      << "</STMTTRNRS>"
      << "</BANKMSGSRSV1>"
      << "</OFX>";
    return l.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// Puts the balance blocks just before the closing STMTRS tag, after the transaction list. Both
// blocks carry the date asOf. An ofx without that tag comes back unchanged.
QByteArray comSaldos(QByteArray ofx, const QString& ledger, const QDate& asOf, const QString& disponivel) {
    const QByteArray data = asOf.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    QByteArray saldos =
        "<LEDGERBAL>\r\n<BALAMT>" + ledger.toLatin1() + "\r\n<DTASOF>" + data + "\r\n</LEDGERBAL>\r\n";
    if (!disponivel.isEmpty())
        saldos +=
            "<AVAILBAL>\r\n<BALAMT>" + disponivel.toLatin1() + "\r\n<DTASOF>" + data + "\r\n</AVAILBAL>\r\n";
    return ofx.replace("</STMTRS>", saldos + "</STMTRS>");
}

// Column 8 holds the record type: 0 and 1 open the file and the batch, 3 is a movement, 5 and 9
// close them. Only the file header takes its bank from the first movement; the batch header and
// both trailers stay at 341, whatever the movements say.
QByteArray arquivoFebraban(const QList<Mov>& movs, Febraban variante) {
    QList<QByteArray> linhas;
    linhas << Linha(240).numero(1, 3, movs.isEmpty() ? 341 : movs.first().banco).em(8, "0").bytes;
    linhas << Linha(240).numero(1, 3, 341).em(8, "1").numero(151, 168, 100000).em(169, "C").bytes;
    // Only the history and document columns depend on the variant. The history ends at 201 in all
    // of them, so it has 21 characters when it starts at 181 and 25 when it starts at 177.
    int historicoDe = 181;
    int documentoDe = 202;
    int documentoAte = 240;
    if (variante == Febraban::Bradesco) {
        historicoDe = 177;
        documentoDe = 212;
        documentoAte = 221;
    } else if (variante == Febraban::Sofisa) {
        historicoDe = 177;
        documentoAte = 211;
    }
    // Totals for the batch trailer, in cents. Any tipo other than "D" is added to the credits.
    qint64 debitos = 0;
    qint64 creditos = 0;
    for (const Mov& m : movs) {
        Linha d(240);
        d.numero(1, 3, m.banco).em(8, "3").em(14, "E");
        d.numero(53, 57, m.agencia)
            .texto(58, 58, m.digitoAgencia)
            .numero(59, 70, m.conta)
            .texto(71, 71, m.digitoConta);
        d.em(143, m.data.toString(QStringLiteral("ddMMyyyy"))).numero(151, 168, m.centavos).em(169, m.tipo);
        d.texto(historicoDe, 201, m.historico).texto(documentoDe, documentoAte, m.documento);
        linhas << d.bytes;
        (m.tipo == QLatin1String("D") ? debitos : creditos) += m.centavos;
    }
    linhas
        << Linha(240).numero(1, 3, 341).em(8, "5").numero(177, 194, debitos).numero(195, 212, creditos).bytes;
    // The size is read before this line is appended, hence the + 1 to count the trailer itself:
    // two movements give 2 + 2 + 1 lines so far, and "000006" here.
    linhas << Linha(240).numero(1, 3, 341).em(8, "9").numero(24, 29, linhas.size() + 1).bytes;
    QByteArray out;
    for (const QByteArray& l : linhas)
        out += l + "\r\n";
    return out;
}

QByteArray arquivoTxt(const QList<Mov>& movs) {
    QByteArray out = Linha(200).em(1, "1").numero(87, 104, 50000).em(105, "C").bytes + "\r\n";
    for (const Mov& m : movs) {
        Linha d(200);
        d.em(1, "2").numero(18, 20, m.agencia).texto(21, 21, m.digitoAgencia).numero(22, 40, m.conta);
        // This layout gets no C or D letter; the category at column 43 carries the direction, and
        // any tipo other than "C" becomes a debit, 101.
        d.texto(41, 41, m.digitoConta).em(43, m.tipo == QLatin1String("C") ? "201" : "101");
        // The document always fills six columns: "101" becomes "000101", and a longer one keeps
        // its first six characters.
        d.texto(50, 74, m.historico).em(75, m.documento.rightJustified(6, QLatin1Char('0')).left(6));
        d.em(81, m.data.toString(QStringLiteral("ddMMyy"))).numero(87, 104, m.centavos);
        d.numero(192, 194, m.banco).em(195, "000000");
        out += d.bytes + "\r\n";
    }
    return out;
}

namespace {
// SetUpTestSuite maps this login in the model and administrador() opens with it, so both must use
// the same name.
const QString kContaAdministrador = QStringLiteral("importacao-administrador");
} // namespace

// Runs once per suite, but builds the model only the first time. Whatever prepara does to the
// model is present in every test's copy.
void ImportacaoTest::SetUpTestSuite() {
    if (!modelo_.isEmpty()) return;
    server::OpenOptions o;
    o.create = true;
    auto prepara = [](server::Connection& c) {
        c.loadDemo();
        c.mapOsUser(kContaAdministrador, QStringLiteral("VORTA_ADMIN"));
    };
    if (vorta::test::noPostgres()) {
        modelo_ = vorta::test::modeloPg(QStringLiteral("importacao"), o, prepara);
        return;
    }
    // Static, so the folder outlives this call and the model file is still there for the suites
    // that run later.
    static QTemporaryDir pasta;
    modelo_ = pasta.filePath(QStringLiteral("modelo.db"));
    // The connection is a temporary destroyed at the end of this statement, before any test copies
    // the file.
    prepara(*server::Connection::open(modelo_, o));
}

// Callers must use the returned place: on Postgres arquivo is ignored and a new database is made
// from origem, which may be a URL or a plain name.
QString ImportacaoTest::copiaBanco(const QString& origem, const QString& arquivo) {
    if (vorta::test::noPostgres())
        return vorta::test::novoBancoPg(
            origem.contains(QLatin1String("://")) ? vorta::test::nomeDoBanco(origem) : origem);
    // QFile::copy doesn't overwrite an existing file.
    QFile::remove(arquivo);
    EXPECT_TRUE(QFile::copy(origem, arquivo)) << arquivo.toStdString();
    return arquivo;
}

void ImportacaoTest::apagaBanco(const QString& banco) {
    if (vorta::test::noPostgres())
        vorta::test::apagaBancoPg(banco);
    else
        QFile::remove(banco);
}

// A second connection to the same copy, owned by the caller, beside the one db uses.
std::unique_ptr<server::Connection> ImportacaoTest::administrador() {
    server::OpenOptions o;
    o.osUser = kContaAdministrador;
    return server::Connection::open(caminhoBanco, o);
}

void ImportacaoTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    caminhoBanco = copiaBanco(modelo_, dir.filePath(QStringLiteral("demo.db")));
    conexao = server::Connection::open(caminhoBanco);
    db = std::make_unique<dataset::Database>(QStringLiteral("Data_Base"));
    // db gets a plain pointer; conexao keeps ownership and has to outlive it.
    db->attach(conexao.get());
}

void ImportacaoTest::TearDown() {
    // Users go before what they use: the review was built on the session, the session on db, and
    // db on conexao. The Postgres database is dropped only after its connection is gone; a file
    // copy disappears with dir.
    revisao.reset();
    sessao.reset();
    db.reset();
    conexao.reset();
    if (vorta::test::noPostgres()) apagaBanco(caminhoBanco);
}

// Writing the same name again replaces the content, which is how a test swaps a file after it was
// imported. The file is closed when f goes out of scope, before the caller uses the path.
QString ImportacaoTest::grava(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
    return caminho;
}

ContaImportacao ImportacaoTest::conta(int sequencial) {
    const server::Result r = consulta(
        QStringLiteral(
            "select c.sequencial_conta_corrente, a.sequencial_agencia, "
            "c.numero_conta||decode(c.digito,null,'','-'||c.digito) contadigito, a.codigo_banco, "
            "a.codigo_agencia from vorta_fin.conta_corrente c, vorta_fin.agencia a "
            "where c.sequencial_agencia = a.sequencial_agencia and c.sequencial_conta_corrente = :s"),
        {{QStringLiteral("s"), sequencial}});
    // EXPECT doesn't stop the test, so an unknown key still needs the check below and yields a
    // default account.
    EXPECT_EQ(r.rows.size(), 1);
    ContaImportacao c;
    if (r.rows.isEmpty()) return c;
    c.sequencial = r.rows[0][0].toDouble();
    c.sequencialAgencia = r.rows[0][1].toDouble();
    c.contaDigito = r.rows[0][2].toString();
    c.codigoBanco = r.rows[0][3].toString();
    c.codigoAgencia = r.rows[0][4].toString();
    return c;
}

Importacao ImportacaoTest::importa(int contaSequencial, const QString& arquivo, LayoutImportacao layout,
                                   QDate de, QDate ate) {
    // The old review refers to the old session, so it is dropped before the session is replaced.
    // Messages are not cleared: those of an earlier import stay in mensagens until the test calls
    // limpa().
    revisao.reset();
    sessao = std::make_unique<SessaoImportacao>(*db, mensagens);
    sessao->setConta(conta(contaSequencial));
    sessao->setArquivo(arquivo);
    sessao->setLayout(layout);
    // Without a valid de the whole file is imported and ate is ignored.
    if (de.isValid()) sessao->setPeriodo(de, ate);
    Importacao r;
    // Stands in for opening the review screen. The review is kept in the fixture, so tests can
    // correct and write after this call returns. revisou is set first and stays true even if
    // building or showing the review throws.
    sessao->Tela_ImportacaoExtrato = [&] {
        r.revisou = true;
        revisao = std::make_unique<ProcessamentoExtrato>(*sessao);
        revisao->FormShow();
    };
    try {
        ConfirmaImportacao(*sessao);
    } catch (const dataset::Abort&) {
        // A stop already explained by a message is kept apart from other exceptions, whose
        // description goes to erro.
        r.abortou = true;
    } catch (...) {
        r.erro = vorta::describe(std::current_exception());
    }
    return r;
}

// Uses the connection that db is attached to, so inside a write's transaction it sees the
// uncommitted rows, and what it inserts is rolled back with them.
server::Result ImportacaoTest::consulta(const QString& sql, const server::Params& p) {
    return conexao->execute(sql, p);
}

// No row gives a default Value instead of a failure.
server::Value ImportacaoTest::valor(const QString& sql, const server::Params& p) {
    const server::Result r = consulta(sql, p);
    if (r.rows.isEmpty() || r.rows[0].isEmpty()) return server::Value();
    return r.rows[0][0];
}

int ImportacaoTest::contagem(const QString& sql, const server::Params& p) {
    return int(valor(sql, p).toInt());
}

QStringList ImportacaoTest::textos() const {
    QStringList l;
    for (const Mensagem& m : mensagens.mensagens())
        l << m.texto;
    return l;
}

QStringList ImportacaoTest::classificados() {
    QStringList l;
    dataset::Query& q = sessao->Q_TempExtratoBancario;
    // Reopened so the rows reflect corrections made since the last read. It needs a session, so
    // importa has to come first.
    q.close();
    q.open();
    for (q.first(); !q.eof(); q.next())
        l << q.fieldByName("numero_documento").asString() + '|' + q.fieldByName("historico").asString() +
                 '|' + q.fieldByName("codigo_historico_bancario").value().toString() + '|' +
                 q.fieldByName("valor").value().toString();
    // Sorted as text, so expected lists don't depend on the query's order.
    l.sort();
    return l;
}

QStringList ImportacaoTest::inconsistencias() {
    QStringList l;
    // Read straight from the table, not through the review's datasets. The document number only
    // settles the order of equal errors and is not in the result.
    const server::Result r = consulta(QStringLiteral(
        "select tipo, erro from vorta_fin.temp_erro_extrato_bancario order by tipo, erro, numero_documento"));
    for (const auto& row : r.rows)
        l << row[0].toString() + QLatin1Char('|') + row[1].toString();
    return l;
}

} // namespace vorta::extrato::test
