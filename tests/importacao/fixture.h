// Test fixture of the import pipeline: a private copy of the demo database in a temporary folder,
// attached as "Data_Base", builders of small statement files (OFX, Febraban 240, TXT 200) and a
// driver that runs the import dialog's OK and keeps the review it opened.
#pragma once

#include "common/vorta_test.h"
#include "dataset/abort.h"
#include "dataset/database.h"
#include "extrato/importacao/mensagens.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/revisao.h"
#include "extrato/importacao/sessaoimportacao.h"
#include "server/connection.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace vorta::extrato::test {

// One OFX transaction.
struct Trn {
    QString tipo; // TRNTYPE
    QDate data;
    QString valor; // TRNAMT as written
    QString memo;
    QString documento; // CHECKNUM; empty for none
    QString fitid;     // empty: made up from the position
};

// One fixed-width movement.
struct Mov {
    QDate data;
    qint64 centavos = 0;
    QString tipo; // "C" or "D" (TXT: picks the category)
    QString historico;
    QString documento;
    int banco = 341;
    int agencia = 912;
    QString digitoAgencia = QStringLiteral(" ");
    qint64 conta = 45678;
    QString digitoConta = QStringLiteral("9");
};

enum class Febraban { Generico, Bradesco, Sofisa };

QByteArray arquivoOfx(int banco, const QString& acctId, const QList<Trn>& trns);
QByteArray arquivoFebraban(const QList<Mov>& movs, Febraban variante = Febraban::Generico);
QByteArray arquivoTxt(const QList<Mov>& movs);
// The OFX statement with a ledger balance block (and an available balance block when given).
QByteArray comSaldos(QByteArray ofx, const QString& ledger, const QDate& asOf,
                     const QString& disponivel = QString());

// What one press of the dialog's OK did.
struct Importacao {
    bool abortou = false; // stopped after a message
    bool revisou = false; // the review was opened
    QString erro;         // an error that reached the caller (reader, database)
};

class ImportacaoTest : public ::testing::Test {
protected:
    // A copy of a database (a file, or a database of the test cluster) kept as arquivo; its place.
    static QString copiaBanco(const QString& origem, const QString& arquivo);
    static void apagaBanco(const QString& banco);
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A file in the test's folder.
    QString grava(const QString& nome, const QByteArray& conteudo);
    // The account as the statement screen hands it to the import (by its key).
    ContaImportacao conta(int sequencial);

    // Runs the dialog's OK for the account, file and layout (whole file, or the period given).
    Importacao importa(int contaSequencial, const QString& arquivo, LayoutImportacao layout,
                       QDate de = QDate(), QDate ate = QDate());

    server::Value valor(const QString& sql, const server::Params& p = {});
    server::Result consulta(const QString& sql, const server::Params& p = {});
    int contagem(const QString& sql, const server::Params& p = {});
    // A connection to the test's database as the administrator, for what only an administrator may
    // change (logins, rights).
    std::unique_ptr<server::Connection> administrador();

    // The texts of the messages shown so far.
    QStringList textos() const;
    // The rows of the classification query as "documento|historico|codigo_historico_bancario|valor",
    // sorted.
    QStringList classificados();
    // The inconsistency rows as "tipo|erro".
    QStringList inconsistencias();

    QTemporaryDir dir;
    QString caminhoBanco;
    std::unique_ptr<server::Connection> conexao;
    std::unique_ptr<dataset::Database> db;
    MensageiroRegistro mensagens;
    std::unique_ptr<SessaoImportacao> sessao;
    std::unique_ptr<ProcessamentoExtrato> revisao;

private:
    static QString modelo_;
};

} // namespace vorta::extrato::test
