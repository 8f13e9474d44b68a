// Fixture of the statement screen tests: a private copy of the demo database attached as
// "Data_Base" with the finance user on the statement screen, the toolkit, a scripted dialog
// service, the statement browse, and helpers to pick an account and a period, to set the user's
// rights and to write an imported statement through the import pipeline.
#pragma once

#include "../widgets/qtenv.h"
#include "common/vorta_test.h"

#include "dataset/database.h"
#include "extrato/telas/extratobancario.h"
#include "extrato/telas/extratobancariodetalhe.h"
#include "server/connection.h"
#include "widgets/form.h"
#include "widgets/scripteddialogs.h"
#include "widgets/toolkit.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vorta::extrato::test {

class TelasExtrato : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new browse, shown and active.
    void abre();
    // Types the account number and leaves the edit (its exit handler runs).
    void digitaConta(const QString& numero);
    // Sets the period and lists.
    void periodo(const QDate& de, const QDate& ate);
    // The user's rights on the statement screen (1 denies).
    void direitos(int noInsert, int noUpdate, int noDelete);
    // Runs sql as the administrator.
    server::Result admin(const QString& sql, const server::Params& p = {});
    server::Result exec(const QString& sql, const server::Params& p = {}) { return conn->execute(sql, p); }
    server::Value valor(const QString& sql, const server::Params& p = {});
    // Writes the movements of a sample file into the account through the import pipeline, as
    // "vorta-extrato import --write" does; returns the statements it wrote (day and items).
    QList<QPair<QDate, int>> gravaImportado(int contaSequencial, const QString& amostra);
    // The next modal form is handed to h once it is the active window.
    void modal(std::function<int(widgets::Form&)> h);
    QStringList mensagens() const;
    // Runs a step of the script driver on the active window; false when it failed.
    static bool passo(const QString& s);
    static bool habilitado(QObject* form, const char* nome);

    QTemporaryDir dir;
    std::unique_ptr<server::Connection> conn;
    std::unique_ptr<dataset::Database> db;
    std::unique_ptr<widgets::ToolkitScope> toolkit;
    widgets::ScriptedDialogs dialogs;
    std::unique_ptr<widgets::DialogServiceScope> scope;
    std::unique_ptr<TF_ExtratoBancario> tela;
};

inline const QDate kDez1(2025, 12, 1), kDez2(2025, 12, 2), kDez3(2025, 12, 3), kDez4(2025, 12, 4),
    kDez31(2025, 12, 31);

} // namespace vorta::extrato::test
