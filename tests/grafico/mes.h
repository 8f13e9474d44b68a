// The fixture month of the balance chart tests: statements of the demo account 56789 (key 1) in
// March 2024 with gaps (one statement a day at most), an empty statement and reconciled days, one in
// February before the period and one in April after it. The expected daily balances are worked out
// here from the items, independently of the server's balance.
#pragma once

#include "common/administrador.h"
#include "server/connection.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace vorta::grafico::test {

struct Item {
    const char* especie; // CRE and DEP are credits, DEB, FEE and PAY debits
    qint64 centavos;
};

struct Extrato {
    qint64 id;
    QDate dia;
    const char* situacao;
    QList<Item> itens;
};

inline const QDate kDe(2024, 3, 1), kAte(2024, 3, 31);

inline QList<Extrato> mes() {
    return {
        {101, QDate(2024, 2, 27), "C", {{"CRE", 100000}}},
        {102, QDate(2024, 3, 1), "C", {{"CRE", 25010}, {"FEE", 4000}}},
        {103, QDate(2024, 3, 4), "A", {{"PAY", 30000}}},
        {104, QDate(2024, 3, 5), "A", {{"CRE", 1000}, {"DEP", 555}}},
        {106, QDate(2024, 3, 6), "D", {}},
        {107, QDate(2024, 3, 15), "C", {{"DEB", 123456}, {"CRE", 1}}},
        {108, QDate(2024, 3, 29), "C", {{"DEP", 98765}, {"FEE", 990}}},
        {109, QDate(2024, 4, 2), "A", {{"CRE", 7777}}},
    };
}

inline qint64 sinal(const char* especie) {
    const QString e = QString::fromLatin1(especie);
    return e == QLatin1String("CRE") || e == QLatin1String("DEP") ? 1 : -1;
}

// Closing balance in cents of every day of [kDe, kAte] that has a statement.
inline QMap<QDate, qint64> saldosEsperados() {
    QMap<QDate, qint64> movimento;
    for (const Extrato& e : mes())
        for (const Item& i : e.itens)
            movimento[e.dia] += sinal(i.especie) * i.centavos;
    QMap<QDate, qint64> r;
    for (const Extrato& e : mes()) {
        if (e.dia < kDe || e.dia > kAte) continue;
        qint64 s = 0;
        for (auto it = movimento.cbegin(); it != movimento.cend() && it.key() <= e.dia; ++it)
            s += it.value();
        r[e.dia] = s;
    }
    return r;
}

inline void gravaMes(server::Connection& c) {
    qint64 item = 1000;
    for (const Extrato& e : mes()) {
        vorta::test::comoAdministrador(
            c,
            QStringLiteral("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO (ID_EXTRATO_BANCARIO, "
                           "SEQUENCIAL_CONTA_CORRENTE, DATA_MOVIMENTO, SITUACAO, ORIGEM, DATA_CRIACAO, "
                           "USUARIO_CRIACAO) VALUES (:ID, 1, :DIA, :SITUACAO, 'M', :DIA, 'FINANCEIRO')"),
            {{QStringLiteral("ID"), e.id},
             {QStringLiteral("DIA"), QDateTime(e.dia, QTime(0, 0))},
             {QStringLiteral("SITUACAO"), QString::fromLatin1(e.situacao)}});
        for (const Item& i : e.itens)
            vorta::test::comoAdministrador(
                c,
                QStringLiteral(
                    "INSERT INTO VORTA_FIN.EXTRATO_BANCARIO_ITEM (ID_EXTRATO_BANCARIO_ITEM, "
                    "ID_EXTRATO_BANCARIO, CODIGO_HISTORICO_BANCARIO, DOCUMENTO, VALOR, "
                    "CODIGO_ESPECIE_MOVIMENTO, ORIGEM) VALUES (:IT, :ID, 22, 'X', :VALOR, :ESP, 'M')"),
                {{QStringLiteral("IT"), ++item},
                 {QStringLiteral("ID"), e.id},
                 {QStringLiteral("VALOR"), double(i.centavos) / 100.0},
                 {QStringLiteral("ESP"), QString::fromLatin1(i.especie)}});
    }
}

} // namespace vorta::grafico::test
