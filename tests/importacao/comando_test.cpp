// vorta-extrato import and undo: every sample file imported and written into the demo database,
// refused the second time, undone and imported again; the exit statuses; the JSON shape.
#include "common/bancos.h"
#include "discocheio.h"
#include "fixture.h"

#include "tools/extrato/import_command.h"
#include "tools/extrato/undo_command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorta::extrato::test {
namespace {

// Runs the import and undo commands in process and checks three things: the exit status, the text
// on each output stream, and the rows left in the database. The fixture's helpers add the database
// path to the arguments, call the command function and parse stdout into one result object, which
// the tests then compare. Parameterised suites cover the sample files, the exit statuses, the
// notes about a file and the user's rights, while single tests cover the JSON layout, rule
// matching, balances and a full disk. Database checks go through the fixture's own queries, not
// through what the command reports about itself.
QString amostra(const QString& nome) {
    // The macro has to expand to a string literal, because it is joined to the folder name at
    // compile time.
    return QStringLiteral(VORTA_SOURCE_DIR "/data/samples/") + nome;
}

class ComandoTest : public ImportacaoTest {
protected:
    struct Saida {
        // Starts at -1, which no test expects, so a result that was never filled in cannot pass
        // for a real exit status.
        int status = -1;
        QJsonObject json;
        QString erro;
    };

    // Takes the list by value, so the caller's arguments stay as they were and can be passed again
    // for a second import. The path is prepended before "--db" so that the final order is "--db",
    // path, then the rest.
    Saida importa(QStringList args) {
        args.prepend(caminhoBanco);
        args.prepend("--db");
        return roda(&tool::runImport, args);
    }
    Saida desfaz(qint64 id) {
        return roda(&tool::runUndo, {"--db", caminhoBanco, "--id", QString::number(id)});
    }
    // Calls the command function directly instead of starting a process. Use it rather than
    // importa or desfaz when the test must choose the database itself or leave out an argument,
    // since those two always fill in caminhoBanco.
    Saida roda(int (*f)(const QStringList&, QByteArray&, QByteArray&), const QStringList& args) {
        QByteArray out;
        QByteArray err;
        Saida s;
        s.status = f(args, out, err);
        s.erro = QString::fromUtf8(err);
        // Bad usage prints nothing on stdout; anything else prints one JSON document.
        if (out.isEmpty()) return s;
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(out, &e);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns Saida. On a parse error the test is marked as failed and the JSON
        // object stays empty.
        EXPECT_EQ(e.error, QJsonParseError::NoError) << out.toStdString();
        s.json = d.object();
        return s;
    }
    // A result without "messages" gives an empty list. Callers therefore read it with value(n),
    // which yields an empty string when the message is missing, where at(n) would abort the run.
    static QStringList textos(const QJsonObject& o) {
        QStringList l;
        for (const QJsonValue& m : o["messages"].toArray())
            l << m.toObject()["text"].toString();
        return l;
    }
};

struct Amostra {
    const char* arquivo;
    const char* conta;
    const char* layout;
    // The number of movements in the whole file, summed over its three statements, not a count per
    // day.
    int itens;
};

class Amostras : public ComandoTest, public ::testing::WithParamInterface<Amostra> {};

// The steps depend on each other: the refusal needs the first import to be in the database, and
// the last import succeeds only because the undo removed what caused that refusal.
TEST_P(Amostras, GravaRecusaDesfazEGravaDeNovo) {
    const Amostra& a = GetParam();
    const QStringList args = {"--account", a.conta, "--layout", a.layout, amostra(a.arquivo), "--write"};

    Saida s = importa(args);
    ASSERT_EQ(s.status, 0) << s.erro.toStdString() << QJsonDocument(s.json).toJson().toStdString();
    EXPECT_EQ(textos(s.json), QStringList{"Arquivo Importado com Sucesso! "});
    EXPECT_TRUE(s.json["inconsistencies"].toArray().isEmpty());
    // One entry per statement written, with its new id and its number of items. The ids are kept
    // because undo works on one statement at a time.
    const QJsonArray gravados = s.json["written"].toArray();
    ASSERT_EQ(gravados.size(), 3);
    int itens = 0;
    QList<qint64> ids;
    for (const QJsonValue& g : gravados) {
        itens += g.toObject()["items"].toInt();
        ids << g.toObject()["id"].toInteger();
    }
    EXPECT_EQ(itens, a.itens);
    EXPECT_EQ(s.json["totals"].toObject()["lancamentos"].toInt(), a.itens);
    // Counts the rows themselves, so the figures reported in the JSON are checked against the
    // database. The limit of 1000 separates the statements made by this test from those the demo
    // database already holds.
    EXPECT_EQ(
        contagem("select count(*) from vorta_fin.extrato_bancario_item where id_extrato_bancario > 1000"),
        a.itens);

    // The same file again: refused, with the existing-statement inconsistency of the last day.
    s = importa(args);
    // Status 3 is a refusal by the database's existing state, here a statement already there and
    // in DiaConciliadoRecusaComStatus3 a reconciled day. It differs from 2, which means the file's
    // own movements have inconsistencies.
    EXPECT_EQ(s.status, 3);
    ASSERT_EQ(s.json["inconsistencies"].toArray().size(), 1);
    EXPECT_EQ(s.json["inconsistencies"].toArray()[0].toObject()["erro"].toString(),
              "Já Existe Extrato Bancário para essa Data e Conta!");
    EXPECT_TRUE(textos(s.json).value(0).startsWith("Já existe um Extrato Importado para a data "));
    EXPECT_TRUE(s.json["written"].toArray().isEmpty());

    for (const qint64 id : ids) {
        const Saida u = desfaz(id);
        EXPECT_EQ(u.status, 0) << u.erro.toStdString();
        // The confirmation is the second message, hence value(1). If it is missing, the comparison
        // fails on an empty string and the test does not crash.
        EXPECT_EQ(textos(u.json).value(1), "Exclusão do extrato bancário concluído! ");
    }
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario > 1000"),
              0);

    // Proves that undo leaves nothing behind that would still block these days, which the row
    // count above cannot show by itself.
    s = importa(args);
    EXPECT_EQ(s.status, 0) << s.erro.toStdString();
    EXPECT_EQ(s.json["written"].toArray().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Demo, Amostras,
                         ::testing::Values(Amostra{"bb_001.ofx", "56789", "ofx", 8},
                                           Amostra{"itau_341.ofx", "45678", "ofx", 6},
                                           Amostra{"febraban_341.ret", "45678", "febraban", 6},
                                           Amostra{"bradesco_237.ret", "123456", "febraban", 5},
                                           Amostra{"caixa_104.ofx", "3000123", "ofx", 6},
                                           Amostra{"banestes_021.ofx", "2233445", "ofx", 5},
                                           Amostra{"sofisa_637.ret", "998877", "febraban", 4},
                                           Amostra{"sicredi_748.ofx", "12345", "ofx", 5}),
                         [](const ::testing::TestParamInfo<Amostra>& i) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the dot is replaced: bb_001.ofx becomes
                             // bb_001_ofx.
                             return QString(i.param.arquivo).replace('.', '_').toStdString();
                         });

TEST_F(ComandoTest, FormatoJson) {
    // XPTO matches no rule and PIX RECEBIDO matches one, so a single file shows both shapes of a
    // movement. The account is written with its check digit in the file and without it on the
    // command line.
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0",
                                  {{"DEBIT", QDate(2026, 1, 20), "-1234.50", "XPTO", "7", ""},
                                   {"CREDIT", QDate(2026, 1, 21), "0.10", "PIX RECEBIDO", "8", ""}}));
    const Saida s = importa({"--account", "56789", "--layout", "ofx", arquivo});
    EXPECT_EQ(s.status, 2);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and says nothing
    // about the order in which the tool adds them. A new top-level key makes this fail on purpose:
    // the set of keys is part of the format.
    EXPECT_EQ(QStringList(s.json.keys()),
              (QStringList{"days", "inconsistencies", "messages", "notas", "totals", "written"}));
    // The demo account's last statement is of 4 December: only the gap before the file is noted.
    const QJsonArray notas = s.json["notas"].toArray();
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(notas[0].toObject()["tipo"].toString(), "lacuna");
    EXPECT_EQ(QStringList(notas[0].toObject().keys()), (QStringList{"texto", "tipo"}));
    const QJsonArray dias = s.json["days"].toArray();
    ASSERT_EQ(dias.size(), 2);
    EXPECT_EQ(dias[0].toObject()["day"].toString(), "2026-01-20");
    const QJsonObject m = dias[0].toObject()["movements"].toArray()[0].toObject();
    EXPECT_EQ(m["historico"].toString(), "XPTO");
    EXPECT_EQ(m["documento"].toString(), "7");
    EXPECT_EQ(m["tipo"].toString(), "D");
    // The amount loses its sign and the direction moves to "tipo": -1234.50 in the file becomes
    // 1234.5 with "D". The debit and credit totals below are positive for the same reason.
    EXPECT_EQ(m["valor"].toDouble(), 1234.5);
    EXPECT_EQ(m["inconsistencia"].toString(), "E");
    // A movement without a rule still has the key, with the value null. RegraDeCadaMovimento
    // relies on this too when it prints "null".
    EXPECT_TRUE(m["regra"].isNull());
    const QJsonObject pix = dias[1].toObject()["movements"].toArray()[0].toObject();
    EXPECT_EQ(pix["regra"].toObject(), (QJsonObject{{"texto", "PIX RECEBIDO"}, {"forma", "prefixo"}}));
    const QJsonObject t = s.json["totals"].toObject();
    EXPECT_EQ(t["lancamentos"].toInt(), 2);
    EXPECT_EQ(t["debito"].toDouble(), 1234.5);
    EXPECT_EQ(t["credito"].toDouble(), 0.1);
    const QJsonArray inc = s.json["inconsistencies"].toArray();
    // Both inconsistencies come from the one XPTO movement, which lacks a movement type as well as
    // a known history. The list can therefore be longer than the number of faulty movements.
    ASSERT_EQ(inc.size(), 2);
    EXPECT_EQ(inc[0].toObject()["tipo"].toString(), "Espécie de Movimento");
    EXPECT_EQ(inc[1].toObject()["tipo"].toString(), "Histórico");
}

// A disk that fills up while the import writes: nothing is written, the file stays sound, and the
// tool says the disk is full, on stderr, once, wherever the writing stopped.
TEST_F(ComandoTest, UmDiscoCheioDizQueEstaCheioUmaVezENadaGrava) {
    // DiscoCheio works as an SQLite file layer, so it has no effect on a database that a server
    // keeps on its own disk.
    if (vorta::test::noPostgres()) GTEST_SKIP() << "the disk of the embedded file";
    const QStringList args = {"--account", "56789", "--layout", "ofx", amostra("bb_001.ofx"), "--write"};
    const int antes = contagem("select count(*) from vorta_fin.extrato_bancario_item");
    // Different allowances stop the import at different points. With 0 the first counted write is
    // refused; with 4096 a first write of 4096 bytes would still pass and use up the allowance,
    // and the next one would fail.
    for (const sqlite3_int64 folga : {0, 4096, 16384, 32768}) {
        SCOPED_TRACE(folga);
        Saida s;
        {
            // The block ends the full disk before the checks below. The destructor makes the
            // system's file layer the default again, and the layer's state is static, so two of
            // these objects must not be alive together.
            const DiscoCheio cheio(folga);
            s = importa(args);
        }
        EXPECT_EQ(s.status, 1);
        // Exactly one mention: an error that is reported where it happens and again further up
        // would make this 2.
        EXPECT_EQ(s.erro.count(QStringLiteral("disk is full")), 1) << s.erro.toStdString();
        // ORA-00600 is Oracle's code for an internal error. A full disk is an ordinary condition
        // that the user can act on, so it must not be reported under that code.
        EXPECT_FALSE(s.erro.contains(QStringLiteral("ORA-00600"))) << s.erro.toStdString();
        // The count and the integrity check use the fixture's connection, not the one the command
        // opened on the full disk.
        EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario_item"), antes);
        EXPECT_TRUE(conexao->checkIntegrity().isEmpty());
    }
    // The counter is static and is not reset between rounds, so this shows that at least one write
    // was refused. Without it, four failures for some unrelated reason could pass for a full disk.
    EXPECT_GT(DiscoCheio::recusas(), 0);
    // With room again the same file is written.
    EXPECT_EQ(importa(args).status, 0);
}

struct CasoStatus {
    const char* nome;
    // "@b" stands for the second file, the one for account 77001. An argument is replaced only
    // when it equals the mark as a whole, so a mark inside a longer argument is left alone.
    QStringList args; // after --db; "@" stands for the test's statement file
    int status;
    // An empty string expects the first message to be empty or absent, so in those cases it is
    // mainly the status that is tested.
    QString mensagemOuErro; // the first message, or a piece of stderr when it starts with "!"
};

class StatusImport : public ComandoTest, public ::testing::WithParamInterface<CasoStatus> {};

TEST_P(StatusImport, Status) {
    const CasoStatus& c = GetParam();
    // Gives a second account the number 56789, with check digit 1, so that the number alone no
    // longer identifies one account. The insert runs for every case, but only "conta_duplicada"
    // asks for that number.
    consulta("insert into vorta_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
             "codigo_empresa, "
             "numero_conta, digito, nome, ativa) values (50, 2, 1, 56789, '1', 'DUPLICADA', 'S')");
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0",
                                  {{"DEBIT", QDate(2026, 1, 20), "-1.00", "XPTO", "1", ""},
                                   {"DEBIT", QDate(2025, 12, 1), "-2.00", "SAQUE", "2", ""}}));
    const QString bom =
        grava("b.ofx", arquivoOfx(1, "77001-2", {{"DEBIT", QDate(2026, 1, 20), "-1.00", "XPTO", "1", ""}}));
    QStringList args;
    for (const QString& a : c.args)
        args << (a == "@" ? arquivo : a == "@b" ? bom : a);
    const Saida s = importa(args);
    EXPECT_EQ(s.status, c.status) << s.erro.toStdString() << QJsonDocument(s.json).toJson().toStdString();
    // The mark is removed with mid(1) and the rest may stand anywhere in stderr, whereas a message
    // from the JSON has to match in full, trailing space included.
    if (c.mensagemOuErro.startsWith('!'))
        EXPECT_TRUE(s.erro.contains(c.mensagemOuErro.mid(1))) << s.erro.toStdString();
    else
        EXPECT_EQ(textos(s.json).value(0), c.mensagemOuErro);
}

// The same file moves from status 2 to 0 once --fix replaces XPTO by a known history. Account
// 77001 is found with --company 2 and refused without it. The two usage cases leave that option
// out and still expect 64 instead of 1, so the command line has to be checked before the account
// is looked up.
INSTANTIATE_TEST_SUITE_P(
    Casos, StatusImport,
    ::testing::Values(
        CasoStatus{
            "inconsistencias", {"--account", "77001", "--company", "2", "--layout", "ofx", "@b"}, 2, ""},
        CasoStatus{"corrigido_e_gravado",
                   {"--account", "77001", "--company", "2", "--layout", "ofx", "@b", "--fix", "XPTO=>SAQUE",
                    "--write"},
                   0,
                   "Arquivo Importado com Sucesso! "},
        CasoStatus{"correcao_sem_movimento",
                   {"--account", "77001", "--company", "2", "--layout", "ofx", "@b", "--fix", "NADA=>SAQUE"},
                   1,
                   "!Nenhum movimento tem o histórico \"NADA\"."},
        CasoStatus{"gravar_com_inconsistencias",
                   {"--account", "77001", "--company", "2", "--layout", "ofx", "@b", "--write"},
                   2,
                   ""},
        CasoStatus{"conta_de_outra_empresa",
                   {"--account", "77001", "--layout", "ofx", "@b"},
                   1,
                   "!Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"},
        CasoStatus{
            "conta_duplicada", {"--account", "56789", "--layout", "ofx", "@"}, 1, "!ID 50: conta 56789-1"},
        CasoStatus{"empresa_sem_permissao",
                   {"--account", "77001", "--company", "4", "--layout", "ofx", "@b"},
                   1,
                   "!A empresa 4 não está disponível"},
        CasoStatus{"arquivo_inexistente",
                   {"--account", "77001", "--company", "2", "--layout", "ofx", "/nao/existe.ofx"},
                   1,
                   "Arquivo Inexistente !"},
        CasoStatus{"uso_errado", {"--account", "77001", "--layout", "csv", "@b"}, 64, "!layout desconhecido"},
        CasoStatus{"periodo_incompleto",
                   {"--account", "77001", "--layout", "ofx", "@b", "--from", "01/01/2026"},
                   64,
                   "!--from e --to vão juntos"}),
    [](const ::testing::TestParamInfo<CasoStatus>& i) { return std::string(i.param.nome); });

// Every movement names the rule that classified it: the exact rule over the prefix rules, the
// longest prefix among them, none when no active rule matches.
TEST_F(ComandoTest, RegraDeCadaMovimento) {
    // Adds a shorter prefix rule beside the existing PIX RECEBIDO. "PIX RECEBIDO ANA" now matches
    // both and must take the longer one, while "PIX AGENDADO" matches only the new one. "ESTORNO
    // TARIFA" contains a known word but does not begin with it, so it gets no rule.
    consulta("insert into vorta_fin.historico_conciliacao_extrato (codigo_banco, historico_correspondente, "
             "forma_busca_hist_bancario, codigo_historico_bancario) values (1, 'PIX', 1, 23)");
    const QDate dia(2026, 1, 20);
    const QString arquivo = grava("a.ofx", arquivoOfx(1, "56789-0",
                                                      {{"DEBIT", dia, "-1.00", "TARIFA BANCARIA", "1", ""},
                                                       {"CREDIT", dia, "2.00", "PIX RECEBIDO ANA", "2", ""},
                                                       {"CREDIT", dia, "3.00", "PIX AGENDADO", "3", ""},
                                                       {"CREDIT", dia, "4.00", "ESTORNO TARIFA", "4", ""}}));
    const Saida s = importa({"--account", "56789", "--layout", "ofx", arquivo});
    QStringList regras;
    for (const QJsonValue m : s.json["days"].toArray()[0].toObject()["movements"].toArray()) {
        const QJsonObject o = m.toObject();
        const QJsonValue r = o["regra"];
        regras << o["documento"].toString() + '|' +
                      (r.isNull()
                           ? QStringLiteral("null")
                           : r.toObject()["texto"].toString() + '|' + r.toObject()["forma"].toString());
    }
    // Sorted so that the test does not depend on the order of the movements. Each line begins with
    // the document number, which makes the sorted order that of the file.
    regras.sort();
    EXPECT_EQ(regras,
              (QStringList{"1|TARIFA BANCARIA|exata", "2|PIX RECEBIDO|prefixo", "3|PIX|prefixo", "4|null"}));
}

// A file that opens with another balance than the account's last statement closed with is written
// all the same, and the tool says so in its notes.
TEST_F(ComandoTest, NotaDeSaldoNaoImpedeAGravacao) {
    // The balance given is the closing one, after the single credit of 100.00. The opening balance
    // that the tool compares is derived from it: 1200.00 - 100.00 = 1100.00.
    const auto arquivo = [&](const QString& nome, const QDate& dia, const QString& saldo) {
        return grava(
            nome, comSaldos(arquivoOfx(237, "123456-1", {{"CREDIT", dia, "100.00", "PIX RECEBIDO", "", ""}}),
                            saldo, dia));
    };
    const QStringList conta = {"--account", "123456", "--layout", "ofx", "--write"};
    // The first import sets the reference for the second: a statement of 5 January that closes at
    // 1,000.00. It must give no notes itself, so the notes checked later stem from the second
    // file.
    Saida s = importa(conta + QStringList{arquivo("a.ofx", QDate(2026, 1, 5), "1000.00")});
    ASSERT_EQ(s.status, 0) << s.erro.toStdString();
    EXPECT_TRUE(s.json["notas"].toArray().isEmpty());

    // Tuesday opens with 1,100.00 where Monday closed with 1,000.00; Wednesday follows a gap.
    s = importa(conta + QStringList{arquivo("b.ofx", QDate(2026, 1, 7), "1200.00")});
    EXPECT_EQ(s.status, 0) << s.erro.toStdString();
    EXPECT_EQ(s.json["written"].toArray().size(), 1);
    QStringList notas;
    for (const QJsonValue n : s.json["notas"].toArray())
        notas << n.toObject()["tipo"].toString() + '|' + n.toObject()["texto"].toString();
    // The balance note comes before the gap note, and the order is part of the check. The gap runs
    // from the day after the last statement to the day before the file, here 6 January at both
    // ends, so one weekday.
    EXPECT_EQ(notas, (QStringList{
                         "saldo|Saldo inicial do arquivo 1.100,00 difere do saldo final do último extrato "
                         "(05/01/2026) 1.000,00: faltam movimentos?",
                         "lacuna|Nenhum extrato de 06/01/2026 a 06/01/2026 (1 dia(s) útil(eis), de segunda a "
                         "sexta-feira) entre o último extrato (05/01/2026) e o primeiro dia do arquivo "
                         "(07/01/2026): falta algum arquivo?"}));
}

// The file's own controls and its character set, as notes that never stop the import.
struct CasoNotas {
    const char* nome;
    QString layout;
    QString conta;
    QByteArray arquivo;
    QStringList notas; // "tipo|texto"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoNotas. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CasoNotas& c, std::ostream* os) {
    *os << c.nome;
}

// Builds a file with a debit of 12.50 and a credit of 96.00, then overwrites the totals in its
// batch trailer with the given ones, in cents. Passing 1250 and 9600 gives a consistent file;
// other values contradict the movements.
QByteArray febrabanComTrailer(qint64 debitos, qint64 creditos) {
    Mov a;
    a.data = QDate(2026, 1, 20);
    a.centavos = 1250;
    a.tipo = "D";
    a.historico = "SAQUE";
    a.documento = "1";
    Mov b = a;
    b.centavos = 9600;
    b.tipo = "C";
    b.documento = "2";
    QByteArray f = arquivoFebraban({a, b});
    // The batch trailer is the fifth line.
    qsizetype inicio = 0;
    // Four steps, each moving just past a line feed, leave the offset at the start of the fifth
    // line. This holds whether lines end in LF or CR LF.
    for (int n = 1; n < 5; ++n)
        inicio = f.indexOf('\n', inicio) + 1;
    // Two fields of 18 digits side by side, at columns 177 to 194 and 195 to 212 of the line. 1250
    // is padded to 000000000000001250; the replacement is again 36 bytes, so the fixed columns
    // after it do not shift.
    f.replace(inicio + 176, 36,
              QByteArray::number(debitos).rightJustified(18, '0') +
                  QByteArray::number(creditos).rightJustified(18, '0'));
    return f;
}

class Notas : public ComandoTest, public ::testing::WithParamInterface<CasoNotas> {};

TEST_P(Notas, NotasDoArquivo) {
    const CasoNotas& c = GetParam();
    const Saida s =
        importa({"--account", c.conta, "--company", "1", "--layout", c.layout, grava("a", c.arquivo)});
    // Two cases expect no notes, and a file that was never read would satisfy them as well.
    // Requiring at least one day rules that out. The exit status is not checked here.
    ASSERT_FALSE(s.json["days"].toArray().isEmpty()) << s.erro.toStdString();
    QStringList notas;
    // The demo accounts' December statements leave a gap before these January files (SaldosTest
    // covers that note).
    for (const QJsonValue n : s.json["notas"].toArray())
        if (n.toObject()["tipo"].toString() != QLatin1String("lacuna"))
            notas << n.toObject()["tipo"].toString() + '|' + n.toObject()["texto"].toString();
    EXPECT_EQ(notas, c.notas);
}

// For the two character set cases the accented text is put in after the file is built, and the
// whole is then encoded as UTF-8 or Latin-1. The header declares 1252 in both, so only the bytes
// differ: the accented letter takes two bytes in the first and one in the second.
INSTANTIATE_TEST_SUITE_P(
    Casos, Notas,
    ::testing::Values(
        CasoNotas{"febraban_conferido", "febraban", "45678", febrabanComTrailer(1250, 9600), {}},
        CasoNotas{
            "febraban_totais_diferentes",
            "febraban",
            "45678",
            febrabanComTrailer(1250, 9700),
            {"totais|O trailer do lote informa débitos de 12,50 e créditos de 97,00, mas os lançamentos do "
             "arquivo somam débitos de 12,50 e créditos de 96,00."}},
        CasoNotas{"ofx_utf8_declarado_1252",
                  "ofx",
                  "56789",
                  QString::fromLatin1(
                      arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 20), "-1.00", "TARIFA X", "1", ""}}))
                      .replace("TARIFA X", QString::fromUtf8("TARIFA BANCÁRIA"))
                      .toUtf8(),
                  {"charset|O cabeçalho do arquivo declara windows-1252 (ENCODING:USASCII, CHARSET:1252), "
                   "mas o arquivo "
                   "está em utf-8 e foi lido como utf-8."}},
        CasoNotas{"ofx_1252_declarado_1252",
                  "ofx",
                  "56789",
                  QString::fromLatin1(
                      arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 20), "-1.00", "TARIFA X", "1", ""}}))
                      .replace("TARIFA X", QString::fromUtf8("TARIFA BANCÁRIA"))
                      .toLatin1(),
                  {}}),
    [](const ::testing::TestParamInfo<CasoNotas>& i) { return std::string(i.param.nome); });

// The tools honour the statement screen's rights: no write without the insert right, no undo
// without the delete right nor of a statement of a company the user may not use. Nothing changes.
struct CasoDireito {
    const char* nome;
    const char* usuario;
    QStringList args; // "@" stands for the statement file; "undo N" undoes statement N
    int status;
    // A piece that stderr must contain. An empty string is contained in any text, so the permitted
    // cases are judged by their status alone.
    QString erro;
};

void PrintTo(const CasoDireito& c, std::ostream* os) {
    *os << c.nome;
}

class DireitosDasFerramentas : public ComandoTest, public ::testing::WithParamInterface<CasoDireito> {};

TEST_P(DireitosDasFerramentas, RecusaSemMudarNada) {
    const CasoDireito& c = GetParam();
    // A current account of company 4, which FINANCEIRO may not use, with an imported statement.
    consulta("insert into vorta_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
             "codigo_empresa, "
             "numero_conta, digito, ativa) values (60, 1, 4, 404, '4', 'S')");
    consulta(
        "insert into vorta_fin.extrato_bancario (id_extrato_bancario, sequencial_conta_corrente, "
        "data_movimento, situacao, origem) values (60, 60, to_date('10/01/2026','dd/mm/yyyy'), 'A', 'A')");
    // The commands take no user argument here: the rights follow from the operating system user.
    // The row of FINANCEIRO supplies that name, which is then mapped to the user of the case.
    const QString os =
        valor("select os_usuario from vorta.usuario_so where usuario = 'FINANCEIRO'").toString();
    ASSERT_FALSE(os.isEmpty());
    administrador()->mapOsUser(os, QString::fromLatin1(c.usuario));
    // Counted after the inserts above, so statement 60 is part of the figure that a refusal must
    // leave unchanged.
    const int antes = contagem("select count(*) from vorta_fin.extrato_bancario");

    Saida s;
    if (c.args.first() == QLatin1String("undo")) {
        s = desfaz(c.args.at(1).toLongLong());
    } else {
        const QString arquivo = grava(
            "a.ofx",
            arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2026, 1, 20), "-45.90", "TARIFA BANCARIA", "", "A1"}}));
        QStringList args = c.args;
        // Unlike the loop in StatusImport, this replaces the mark anywhere inside an argument, so
        // no other argument of these cases may contain "@".
        args.replaceInStrings(QStringLiteral("@"), arquivo);
        s = importa(args);
    }
    EXPECT_EQ(s.status, c.status);
    EXPECT_TRUE(s.erro.contains(c.erro)) << s.erro.toStdString();
    // Left out for permitted commands, because a successful undo lowers the count.
    if (c.status != 0) {
        EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario"), antes);
    }
}

// Statement 7 is refused to CONSULTA and undone by FINANCEIRO, so the difference lies in the right
// and not in the statement. Statement 60 is refused to FINANCEIRO, who has the delete right,
// because of its company.
INSTANTIATE_TEST_SUITE_P(
    Casos, DireitosDasFerramentas,
    ::testing::Values(
        CasoDireito{
            "importar_sem_direito_de_incluir",
            "CONSULTA",
            {"--account", "56789", "--layout", "ofx", "@", "--write"},
            1,
            "erro: Operação não permitida! Usuário: \"CONSULTA\", não tem permissão para incluir extratos "
            "bancários.  Por favor, verifique"},
        // Looking without writing needs no right.
        CasoDireito{"conferir_sem_direito_de_incluir",
                    "CONSULTA",
                    {"--account", "56789", "--layout", "ofx", "@"},
                    0,
                    ""},
        CasoDireito{
            "desfazer_sem_direito_de_excluir",
            "CONSULTA",
            {"undo", "7"},
            1,
            "erro: Operação não permitida! Usuário: \"CONSULTA\", não tem permissão para excluir extratos "
            "bancários.  Por favor, verifique"},
        CasoDireito{"desfazer_de_empresa_nao_permitida",
                    "FINANCEIRO",
                    {"undo", "60"},
                    1,
                    "erro: A empresa 4 não está disponível"},
        CasoDireito{"desfazer_permitido", "FINANCEIRO", {"undo", "7"}, 0, ""}),
    [](const ::testing::TestParamInfo<CasoDireito>& i) { return std::string(i.param.nome); });

// A single movement on a reconciled day cancels the whole import: no days are returned, and the
// reason comes as a message in the JSON, not on stderr.
TEST_F(ComandoTest, DiaConciliadoRecusaComStatus3) {
    const QString arquivo =
        grava("a.ofx", arquivoOfx(1, "56789-0", {{"DEBIT", QDate(2025, 12, 1), "-2.00", "SAQUE", "2", ""}}));
    const Saida s = importa({"--account", "56789", "--layout", "ofx", arquivo, "--write"});
    EXPECT_EQ(s.status, 3);
    EXPECT_TRUE(textos(s.json).value(0).startsWith("Processo Cancelado!\r ATENÇÃO"));
    EXPECT_TRUE(s.json["days"].toArray().isEmpty());
}

TEST_F(ComandoTest, DesfazerRecusadoPeloServidor) {
    // Statement 1 is reconciled, statement 4 was entered by hand.
    for (const qint64 id : {1, 4}) {
        const Saida s = desfaz(id);
        EXPECT_EQ(s.status, 1);
        EXPECT_TRUE(s.erro.contains("ORA-20001")) << s.erro.toStdString();
    }
    EXPECT_EQ(contagem("select count(*) from vorta_fin.extrato_bancario where id_extrato_bancario in (1, 4)"),
              2);
    // An unknown id is an ordinary failure with status 1. Status 6 is kept for a database that
    // cannot be used.
    const Saida s = desfaz(12345);
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.erro.contains("não existe")) << s.erro.toStdString();
}

// A database file that is missing, empty or not one of this system's is told apart from a failed
// import (status 6), by both subcommands; a bad command line is 64 for both.
TEST_F(ComandoTest, StatusSemBancoEUsoErrado) {
    const QString ofx =
        grava("a.ofx", arquivoOfx(1, "77001-2", {{"DEBIT", QDate(2026, 1, 20), "-1.00", "XPTO", "1", ""}}));
    const QString vazio = grava("vazio.db", QByteArray());
    // 29 bytes repeated 200 times make 5800, far more than SQLite's 100-byte header, so the file
    // must be rejected for its content and not for being too short.
    const QString alheio = grava("alheio.db", QByteArray("isto nao e um banco de dados\n").repeated(200));
    for (const QString& banco : {dir.filePath("nao_existe.db"), vazio, alheio}) {
        // The other arguments are valid for the demo database, so status 6 can only come from the
        // database file.
        const Saida i = roda(&tool::runImport,
                             {"--db", banco, "--account", "77001", "--company", "2", "--layout", "ofx", ofx});
        EXPECT_EQ(i.status, 6) << banco.toStdString() << " " << i.erro.toStdString();
        EXPECT_TRUE(i.erro.startsWith("erro: ")) << i.erro.toStdString();
        const Saida u = roda(&tool::runUndo, {"--db", banco, "--id", "7"});
        EXPECT_EQ(u.status, 6) << banco.toStdString() << " " << u.erro.toStdString();
    }
    EXPECT_EQ(roda(&tool::runUndo, {"--db", caminhoBanco}).status, 64);
    // The id is valid and could be undone, so this shows that an unknown option stops the command
    // instead of being ignored.
    EXPECT_EQ(roda(&tool::runUndo, {"--db", caminhoBanco, "--id", "7", "--bogus"}).status, 64);
}

} // namespace
} // namespace vorta::extrato::test
