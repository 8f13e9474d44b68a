// DATE values are wall-clock values without a zone: what is stored, read back and computed does not
// depend on the process's time zone, daylight-saving changes included.
#include "helpers.h"

#include <cstdlib>
#include <ctime>

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

// Sets the process's time zone for its lifetime, as a user's TZ would, and puts the old one back.
class FusoHorario {
public:
    explicit FusoHorario(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            tinha_ = true;
            antigo_ = QByteArray(old);
        }
        if (tz)
            ::setenv("TZ", tz, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ~FusoHorario() {
        if (tinha_)
            ::setenv("TZ", antigo_.constData(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    FusoHorario(const FusoHorario&) = delete;
    FusoHorario& operator=(const FusoHorario&) = delete;

private:
    bool tinha_ = false;
    QByteArray antigo_;
};

struct Caso {
    QDate dia;
    QTime hora;
    const char* porque;
};

// Days where a zone's wall clock skips or repeats an hour at midnight, and days before any zone had
// its standard offset.
const Caso kCasos[] = {
    {QDate(2018, 11, 4), QTime(0, 0), "São Paulo: midnight skipped (summer time starts)"},
    {QDate(2018, 11, 3), QTime(23, 30), "the half hour before the gap"},
    {QDate(2019, 2, 16), QTime(23, 30), "São Paulo: this half hour happens twice"},
    {QDate(2019, 2, 17), QTime(0, 0), "the day after the repeated hour"},
    {QDate(2026, 3, 29), QTime(1, 30), "London: skipped hour"},
    {QDate(1914, 1, 1), QTime(0, 0), "São Paulo leaves local mean time"},
    {QDate(1890, 6, 15), QTime(12, 0), "local mean time"},
    {QDate(2026, 1, 5), QTime(0, 0), "an ordinary day"},
};

// What the server answers about one date: stored through a bind, read back, computed on.
QStringList respostas(Connection& db, const Caso& c) {
    db.execute("delete from vorta.t_dia");
    // A client's date and time bound as its fields.
    const QDateTime quando = naiveDateTime(c.dia, c.hora);
    db.execute("insert into vorta.t_dia (data, dia) values (:d, :dia)",
               {{"d", Value(quando)}, {"dia", Value(c.dia)}});
    QStringList r;
    const Result linhas = db.execute(
        "select data, dia, to_char(data, 'DD/MM/YYYY HH24:MI:SS'), to_char(dia + 1, 'DD/MM/YYYY'), "
        "to_char(trunc(data), 'DD/MM/YYYY HH24:MI:SS'), data - dia, "
        "to_char(add_months(dia, 1), 'DD/MM/YYYY') from vorta.t_dia");
    if (linhas.rows.size() != 1) return {QStringLiteral("linhas: %1").arg(linhas.rows.size())};
    for (const Value& v : linhas.rows[0])
        r << v.toString();
    const QDateTime lida = linhas.rows[0][0].toDateTime();
    r << lida.date().toString(Qt::ISODate) << lida.time().toString(Qt::ISODate);
    r << QString::number(
        one(db, "select count(*) from vorta.t_dia where dia = :d", {{"d", Value(c.dia)}}).toInt());
    r << QString::number(
        one(db, "select count(*) from vorta.t_dia where trunc(data) = :d", {{"d", Value(c.dia)}}).toInt());
    return r;
}

TEST(Dates, SameAnswersWhateverTheTimeZone) {
    auto db = memoryDb();
    db->execute("CREATE TABLE VORTA.T_DIA (DATA DATE, DIA DATE)");
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.porque);
        const QString texto = c.dia.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                              c.hora.toString(QStringLiteral("HH:mm:ss"));
        const QStringList esperado = {
            c.hora == QTime(0, 0) ? c.dia.toString(QStringLiteral("dd/MM/yyyy")) : texto,
            c.dia.toString(QStringLiteral("dd/MM/yyyy")),
            texto,
            c.dia.addDays(1).toString(QStringLiteral("dd/MM/yyyy")),
            c.dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00"),
            Value(c.hora.msecsSinceStartOfDay() / 86400000.0).toString(),
            c.dia.addMonths(1).toString(QStringLiteral("dd/MM/yyyy")),
            c.dia.toString(Qt::ISODate),
            c.hora.toString(Qt::ISODate),
            QStringLiteral("1"),
            QStringLiteral("1"),
        };
        for (const char* tz : {static_cast<const char*>(nullptr), "America/Sao_Paulo", "Europe/London"}) {
            FusoHorario fuso(tz);
            SCOPED_TRACE(tz ? tz : "TZ unset");
            EXPECT_EQ(respostas(*db, c), esperado);
        }
    }
}

} // namespace
