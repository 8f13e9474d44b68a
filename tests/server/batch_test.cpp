// Blocks of one statement and COMMIT sent together (Connection::beginBatch) leave the same rows and
// the same transaction as when each is run at once, also when one of them fails.
#include "helpers.h"

using namespace vorta::server;
using namespace vorta::server::test;

namespace {

const QString kInsere =
    QStringLiteral("BEGIN INSERT INTO VORTA.T_LOTE (ID, NOME) VALUES (:id, :nome); COMMIT; END;");

struct Resultado {
    QString erro;       // text of the failure the caller saw
    QStringList linhas; // ids left in the table after a rollback
    bool emTransacao = false;
    bool operator==(const Resultado&) const = default;
};

// Rows 1..5, the fourth without the name the column requires, then a rollback of what is open.
Resultado roda(bool emLote) {
    auto db = memoryDb();
    db->execute("CREATE TABLE VORTA.T_LOTE (ID NUMBER, NOME VARCHAR2(20) NOT NULL)");
    db->startTransaction();
    Resultado r;
    if (emLote) db->beginBatch();
    try {
        for (int id = 1; id <= 5; ++id)
            db->execute(kInsere, {{"id", Value(id)},
                                  {"nome", id == 4 ? Value() : Value(QStringLiteral("n%1").arg(id))}});
        if (emLote) db->endBatch();
    } catch (const Error& e) {
        r.erro = e.text().left(9);
        if (emLote) db->endBatch();
    }
    r.emTransacao = db->inTransaction();
    // The transaction goes on after the failure.
    db->execute("INSERT INTO VORTA.T_LOTE (ID, NOME) VALUES (9, 'depois')");
    db->rollback();
    for (const auto& linha : db->execute("SELECT ID FROM VORTA.T_LOTE ORDER BY ID").rows)
        r.linhas << linha[0].toString();
    return r;
}

TEST(Batch, SameRowsAndTransactionAsOneAtATime) {
    const Resultado umAUm = roda(false);
    EXPECT_EQ(umAUm.erro, QStringLiteral("ORA-01400"));
    EXPECT_EQ(umAUm.linhas, QStringList({"1", "2", "3"}));
    EXPECT_TRUE(umAUm.emTransacao);
    EXPECT_EQ(roda(true), umAUm);
}

TEST(Batch, RowsQueuedBeforeAReadAreSeenByIt) {
    auto db = memoryDb();
    db->execute("CREATE TABLE VORTA.T_LOTE (ID NUMBER, NOME VARCHAR2(20) NOT NULL)");
    db->startTransaction();
    db->beginBatch();
    for (int id = 1; id <= 450; ++id)
        db->execute(kInsere, {{"id", Value(id)}, {"nome", Value(QStringLiteral("n"))}});
    EXPECT_EQ(one(*db, "SELECT COUNT(*) FROM VORTA.T_LOTE").toInt(), 450);
    for (int id = 451; id <= 460; ++id)
        db->execute(kInsere, {{"id", Value(id)}, {"nome", Value(QStringLiteral("n"))}});
    db->endBatch();
    db->rollback();
    EXPECT_EQ(one(*db, "SELECT COUNT(*) FROM VORTA.T_LOTE").toInt(), 460);
}

} // namespace
