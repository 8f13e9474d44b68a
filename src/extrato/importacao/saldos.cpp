// Balances of imported statements and the notes they give (see saldos.h).
#include "extrato/importacao/saldos.h"

#include "dataset/database.h"
#include "dataset/money.h"
#include "dataset/query.h"
#include "extrato/importacao/processamentoextrato.h"
#include "extrato/importacao/sessaoimportacao.h"

namespace vorta::extrato {

using dataset::Query;

namespace {

// The account's last statement before the day, with the balance date of its file when it has one.
const QStringList kUltimoExtrato = {
    QStringLiteral("SELECT E.DATA_MOVIMENTO, S.DATA_SALDO"),
    QStringLiteral("  FROM VORTA_FIN.EXTRATO_BANCARIO E, VORTA_FIN.EXTRATO_BANCARIO_SALDO S"),
    QStringLiteral(" WHERE S.ID_EXTRATO_BANCARIO (+) = E.ID_EXTRATO_BANCARIO"),
    QStringLiteral("   AND E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
    QStringLiteral("   AND E.DATA_MOVIMENTO = (SELECT MAX(E2.DATA_MOVIMENTO)"),
    QStringLiteral("                             FROM VORTA_FIN.EXTRATO_BANCARIO E2"),
    QStringLiteral("                            WHERE E2.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
    QStringLiteral("                              AND E2.DATA_MOVIMENTO < :DIA)"),
};

// The latest statement before the day whose balance is kept.
const QStringList kUltimoSaldo = {
    QStringLiteral("SELECT E.DATA_MOVIMENTO, S.SALDO_FINAL"),
    QStringLiteral("  FROM VORTA_FIN.EXTRATO_BANCARIO E, VORTA_FIN.EXTRATO_BANCARIO_SALDO S"),
    QStringLiteral(" WHERE S.ID_EXTRATO_BANCARIO = E.ID_EXTRATO_BANCARIO"),
    QStringLiteral("   AND E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
    QStringLiteral("   AND E.DATA_MOVIMENTO = (SELECT MAX(E2.DATA_MOVIMENTO)"),
    QStringLiteral("                             FROM VORTA_FIN.EXTRATO_BANCARIO E2,"),
    QStringLiteral("                                  VORTA_FIN.EXTRATO_BANCARIO_SALDO S2"),
    QStringLiteral("                            WHERE S2.ID_EXTRATO_BANCARIO = E2.ID_EXTRATO_BANCARIO"),
    QStringLiteral("                              AND E2.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
    QStringLiteral("                              AND E2.DATA_MOVIMENTO < :DIA)"),
};

// The items of the statements between two days (both excluded), with the direction of their
// movement type; an item without one counts in neither direction, as in the statement list.
const QStringList kItensEntre = {
    QStringLiteral("SELECT ES.TIPO, IT.VALOR"),
    QStringLiteral("  FROM VORTA_FIN.EXTRATO_BANCARIO E,"),
    QStringLiteral("       VORTA_FIN.EXTRATO_BANCARIO_ITEM IT,"),
    QStringLiteral("       VORTA_FIN.ESPECIE_MOVIMENTO ES"),
    QStringLiteral(" WHERE IT.ID_EXTRATO_BANCARIO = E.ID_EXTRATO_BANCARIO"),
    QStringLiteral("   AND ES.CODIGO_ESPECIE_MOVIMENTO = IT.CODIGO_ESPECIE_MOVIMENTO"),
    QStringLiteral("   AND E.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
    QStringLiteral("   AND E.DATA_MOVIMENTO > :DESDE"),
    QStringLiteral("   AND E.DATA_MOVIMENTO < :DIA"),
};

// Run before each insert of kGravaSaldo, so a statement that already had a balance ends with the
// new row alone instead of two.
const QStringList kApagaSaldo = {
    QStringLiteral("DELETE FROM VORTA_FIN.EXTRATO_BANCARIO_SALDO"),
    QStringLiteral(" WHERE ID_EXTRATO_BANCARIO = :ID_EXTRATO_BANCARIO"),
};

const QStringList kGravaSaldo = {
    QStringLiteral("INSERT INTO VORTA_FIN.EXTRATO_BANCARIO_SALDO"),
    QStringLiteral("  (ID_EXTRATO_BANCARIO, SALDO_FINAL, SALDO_DISPONIVEL, DATA_SALDO, ORIGEM_SALDO,"),
    QStringLiteral("   FORMATO_ARQUIVO)"),
    QStringLiteral("VALUES"),
    QStringLiteral("  (:ID_EXTRATO_BANCARIO, :SALDO_FINAL, :SALDO_DISPONIVEL, :DATA_SALDO, :ORIGEM_SALDO,"),
    QStringLiteral("   :FORMATO_ARQUIVO)"),
};

QString textoData(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString textoValor(qint64 centavos) {
    return dataset::money::format(centavos);
}

// The type is set before the value so that a null date still goes to the database as a DateTime
// parameter.
void dataOuNula(dataset::Param& p, const QDate& d) {
    p.setDataType(dataset::FieldType::DateTime);
    if (d.isValid())
        p.setAsDate(d);
    else
        p.clear();
}

} // namespace

// Walks back from the closing balance, undoing each later day's net. With a closing balance of
// 100000 cents, +30000 on the 10th and -5000 on the 12th, the end of the 10th is 100000 - (-5000)
// = 105000, and the end of the 9th, which saldoAntesDe(10th) asks for, is 105000 - 30000 = 75000.
// For the last day with movements or any later one nothing is subtracted and the closing balance
// comes back as it is.
qint64 SaldoArquivo::saldoAoFimDe(const QDate& dia) const {
    qint64 saldo = saldoFinal;
    for (auto it = liquidoDoDia.upperBound(dia); it != liquidoDoDia.cend(); ++it)
        saldo -= it.value();
    return saldo;
}

// Works in three steps: the last statement gives the dates, the latest kept balance gives a
// starting figure, and the items after it bring that figure up to the day. Each step looks
// strictly before dia, so a statement of dia itself has no part in the result.
SaldoAnterior saldoAnterior(dataset::Database& db, double conta, const QDate& dia) {
    SaldoAnterior r;
    Query ultimo(QStringLiteral("Q_UltimoExtrato"), &db);
    ultimo.sql().setLines(kUltimoExtrato);
    ultimo.paramByName(QStringLiteral("CONTA")).setAsFloat(conta);
    ultimo.paramByName(QStringLiteral("DIA")).setAsDate(dia);
    ultimo.open();
    if (ultimo.isEmpty()) return r;
    r.ultimoExtrato = ultimo.fieldByName(QStringLiteral("DATA_MOVIMENTO")).asDateTime().date();
    r.ultimoDiaCoberto = r.ultimoExtrato;
    const dataset::Field& dataSaldo = ultimo.fieldByName(QStringLiteral("DATA_SALDO"));
    // A file dated after its last movement covered the days in between too.
    if (!dataSaldo.isNull()) {
        const QDate d = dataSaldo.asDateTime().date();
        // A balance date moves the covered day only when it falls after the statement and before
        // dia. With a statement on the 10th and dia on the 17th, a balance date of the 14th makes
        // the 14th the covered day; one of the 17th or later is ignored and the 10th stays.
        if (d > r.ultimoDiaCoberto && d < dia) r.ultimoDiaCoberto = d;
    }

    Query ancora(QStringLiteral("Q_UltimoSaldo"), &db);
    ancora.sql().setLines(kUltimoSaldo);
    ancora.paramByName(QStringLiteral("CONTA")).setAsFloat(conta);
    ancora.paramByName(QStringLiteral("DIA")).setAsDate(dia);
    ancora.open();
    // The dates found above are still returned here: with saldo empty, anotaSaldos skips the
    // comparison of balances but can still report a gap.
    if (ancora.isEmpty()) return r;
    qint64 saldo = ancora.fieldByName(QStringLiteral("SALDO_FINAL")).asCents();
    const QDate desde = ancora.fieldByName(QStringLiteral("DATA_MOVIMENTO")).asDateTime().date();

    // Statements after the kept balance (entered by hand, or imported before balances were kept)
    // add their items.
    Query itens(QStringLiteral("Q_ItensEntre"), &db);
    itens.sql().setLines(kItensEntre);
    itens.paramByName(QStringLiteral("CONTA")).setAsFloat(conta);
    // The day of the kept balance is excluded by the query because SALDO_FINAL already includes
    // its movements; counting them again would double them.
    itens.paramByName(QStringLiteral("DESDE")).setAsDate(desde);
    itens.paramByName(QStringLiteral("DIA")).setAsDate(dia);
    itens.open();
    const dataset::Field& tipo = itens.fieldByName(QStringLiteral("TIPO"));
    const dataset::Field& valor = itens.fieldByName(QStringLiteral("VALOR"));
    for (itens.first(); !itens.eof(); itens.next()) {
        // From a kept 75000 cents, a "C" item of 20000 and a "D" item of 5000 give 90000. Any
        // other type leaves the sum as it is.
        if (tipo.asString() == QLatin1String("C"))
            saldo += valor.asCents();
        else if (tipo.asString() == QLatin1String("D"))
            saldo -= valor.asCents();
    }
    r.saldo = saldo;
    return r;
}

// Any seven days in a row hold five business days, so whole weeks need no look at the calendar.
// The days left over fall on the same weekdays as the first ones from de, so those are tested
// instead. From a Friday to the Monday eleven days on, counting both, one week gives 5 and the
// four left (Friday to Monday) add 2, making 7. An invalid date or a reversed range gives 0.
int diasUteisEntre(const QDate& de, const QDate& ate) {
    if (!de.isValid() || !ate.isValid() || ate < de) return 0;
    const qint64 dias = de.daysTo(ate) + 1;
    qint64 uteis = (dias / 7) * 5;
    for (qint64 i = 0; i < dias % 7; ++i)
        if (de.addDays(i).dayOfWeek() <= 5) ++uteis;
    return int(uteis);
}

// The two notes are independent: an import may give both, either or none. It relies on
// saldoArquivo as the routine filled it, so it must run after the file is read.
void anotaSaldos(SessaoImportacao& dialogo, const QDate& primeiroDia) {
    if (!primeiroDia.isValid()) return;
    const SaldoAnterior antes =
        saldoAnterior(dialogo.database(), dialogo.sequencialContaCorrente(), primeiroDia);
    if (!antes.ultimoExtrato.isValid()) return;

    const SaldoArquivo& arquivo = dialogo.saldoArquivo;
    // Both sides must be known; a missing balance is not taken for zero, which would raise a false
    // difference.
    if (arquivo.informado && antes.saldo) {
        const qint64 inicial = arquivo.saldoAntesDe(primeiroDia);
        // Both are whole cents, so the comparison is exact and a difference of one cent gives the
        // note.
        if (inicial != *antes.saldo)
            dialogo.anota(
                {QStringLiteral("saldo"),
                 QStringLiteral("Saldo inicial do arquivo %1 difere do saldo final do último extrato "
                                "(%2) %3: faltam movimentos?")
                     .arg(textoValor(inicial), textoData(antes.ultimoExtrato), textoValor(*antes.saldo))});
    }

    // The gap runs from the day after the covered one to the day before the file's first. Covered
    // up to Friday with a file starting on Monday, it is Saturday and Sunday, no business day, and
    // there is no note; covered up to Thursday, the Friday counts and the note is given. When the
    // two days are adjacent, de falls after ate and diasUteisEntre returns 0.
    const QDate de = antes.ultimoDiaCoberto.addDays(1);
    const QDate ate = primeiroDia.addDays(-1);
    const int uteis = diasUteisEntre(de, ate);
    if (uteis > 0)
        dialogo.anota(
            {QStringLiteral("lacuna"),
             QStringLiteral("Nenhum extrato de %1 a %2 (%3 dia(s) útil(eis), de segunda a sexta-feira) "
                            "entre o último extrato (%4) e o primeiro dia do arquivo (%5): falta "
                            "algum arquivo?")
                 .arg(textoData(de), textoData(ate), QString::number(uteis), textoData(antes.ultimoExtrato),
                      textoData(primeiroDia))});
}

void gravaSaldos(SessaoImportacao& dialogo, const QList<ExtratoGravado>& gravados,
                 const std::function<void(const QString&)>& depois) {
    const SaldoArquivo& arquivo = dialogo.saldoArquivo;
    if (!arquivo.informado || gravados.isEmpty()) return;
    dataset::Database& db = dialogo.database();
    // Both queries are set up once and run again for each statement, so each round must set every
    // parameter, the null ones included, or the value of the statement before would remain.
    Query apaga(QStringLiteral("ApagaSaldo"), &db);
    apaga.sql().setLines(kApagaSaldo);
    Query grava(QStringLiteral("GravaSaldo"), &db);
    grava.sql().setLines(kGravaSaldo);
    const QDate ultimo = arquivo.ultimoDia();
    for (const ExtratoGravado& g : gravados) {
        apaga.paramByName(QStringLiteral("ID_EXTRATO_BANCARIO")).setAsFloat(g.id);
        apaga.execSql();
        if (depois) depois(QStringLiteral("ApagaSaldo"));
        // The file's own balance is that of its last day; earlier days take it less what followed.
        const bool proprio = arquivo.doArquivo && g.dia >= ultimo;
        grava.paramByName(QStringLiteral("ID_EXTRATO_BANCARIO")).setAsFloat(g.id);
        grava.paramByName(QStringLiteral("SALDO_FINAL"))
            .setAsFloat(dataset::money::toDouble(arquivo.saldoAoFimDe(g.dia)));
        dataset::Param& disponivel = grava.paramByName(QStringLiteral("SALDO_DISPONIVEL"));
        disponivel.setDataType(dataset::FieldType::Float);
        // The available balance is stored only with the file's own closing balance; for an earlier
        // day, or when the closing one was summed, it is written as null.
        if (proprio && arquivo.disponivel)
            disponivel.setAsFloat(dataset::money::toDouble(*arquivo.disponivel));
        else
            disponivel.clear();
        // Every statement of the write gets the same balance date, the file's. saldoAnterior reads
        // it back later to tell how far the file covered.
        dataOuNula(grava.paramByName(QStringLiteral("DATA_SALDO")), arquivo.dataSaldo);
        // "A" marks a closing balance given by the file itself; "D" marks one worked out from
        // movements, which includes the last day when the file gives only an opening balance.
        grava.paramByName(QStringLiteral("ORIGEM_SALDO"))
            .setAsString(proprio ? QStringLiteral("A") : QStringLiteral("D"));
        grava.paramByName(QStringLiteral("FORMATO_ARQUIVO")).setAsString(arquivo.formato);
        grava.execSql();
        if (depois) depois(QStringLiteral("GravaSaldo"));
    }
}

} // namespace vorta::extrato
