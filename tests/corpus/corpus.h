// Statement corpus runner: a fresh copy of the demo database per case, and a table-driven check of
// what each statement answers (rows, key cells, rows affected, or the Oracle error it must raise).
#pragma once

#include "common/vorta_test.h"
#include "server/connection.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace corpus {

using vorta::server::Connection;
using vorta::server::Error;
using vorta::server::Params;
using vorta::server::Result;
using vorta::server::Value;

// A statement as the module holds it: one entry per line of its SQL text.
QString lines(std::initializer_list<const char*> parts);
// Parts sent as one text with nothing between them.
QString joined(std::initializer_list<const char*> parts);

// Demo users the cases run as.
inline const QString kFinanceiro = QStringLiteral("FINANCEIRO");
inline const QString kConsulta = QStringLiteral("CONSULTA");
inline const QString kAdmin = QStringLiteral("VORTA_ADMIN");
// Role password the demo copies carry (29 capital letters and digits).
inline const QString kRolePassword = QStringLiteral("VORTAROLE2026CORPUS1234567890");

// A private copy of the demo database, logged in as one of the demo users; removed on destruction.
class DemoDb {
public:
    explicit DemoDb(const QString& user = kFinanceiro);
    ~DemoDb();
    Connection& operator*() { return *conn_; }
    Connection* operator->() { return conn_.get(); }

private:
    QString path_;
    std::unique_ptr<Connection> conn_;
};

struct Cell {
    int row;
    QString column;
    QString text; // Value::toString(); "<null>" for NULL
};

struct Case {
    QString label;
    std::function<void(Connection&)> setup{};
    QString sql;
    Params params{};
    int rows = -1; // rows a query returns; -1: not checked
    QList<Cell> cells{};
    int affected = -1; // rows a DML statement changes; -1: not checked
    QString error{};   // the statement must fail with a text starting so
    std::function<void(Connection&, const Result&)> check{};
    QString user = kFinanceiro;
};

// Runs every case on its own copy of the demo data.
void runCases(const QList<Case>& cases);

// Runs a statement inside a check; a server error is a test failure and yields an empty result.
Result q(Connection& c, const QString& sql, const Params& p = {});
// The text of a value as the cases compare it.
QString text(const Value& v);
// The text of a cell by column name (case-insensitive); "<no row>" / "<no column X>" when absent.
QString cell(const Result& r, int row, const QString& column);
// A whole column as texts.
QStringList column(const Result& r, const QString& name);
// The first row whose column holds the text, or -1.
int findRow(const Result& r, const QString& column, const QString& value);
// The error text a statement fails with, or an empty text when it runs.
QString errorOf(Connection& c, const QString& sql, const Params& p = {});
QDateTime dt(int y, int m, int d, int h = 0, int mi = 0, int s = 0);

} // namespace corpus
