// Editing in the change cache and writing it through an update object: the insert, modify and
// delete cycle with OLD_ parameters, a failing apply that can be corrected and sent again,
// cancelling, events in their order, the silent Abort, and blob modified flags.
#include "fixture.h"

#include "dataset/abort.h"
#include "dataset/error.h"
#include "dataset/updatesql.h"

using namespace vorta::dataset;
using vorta::dataset::test::DbTest;

namespace {

class CacheTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        insertRow(1, QStringLiteral("Ana"), 10);
        insertRow(2, QStringLiteral("Bruno"), 20);
        upd.setName(QStringLiteral("UPD_MainTable"));
        upd.setInsertSql({QStringLiteral("INSERT INTO VORTA.T_TESTE (ID, NOME, VALOR)"),
                          QStringLiteral("VALUES (:ID, :NOME, round(:VALOR,2))")});
        upd.setModifySql(
            {QStringLiteral("UPDATE VORTA.T_TESTE SET ID = :ID, NOME = :NOME, VALOR = round(:VALOR,2)"),
             QStringLiteral("WHERE ID = :OLD_ID")});
        upd.setDeleteSql({QStringLiteral("DELETE FROM VORTA.T_TESTE WHERE ID = :OLD_ID")});
        q.setName(QStringLiteral("MainTable"));
        q.sql() << QStringLiteral("SELECT ID, NOME, VALOR FROM VORTA.T_TESTE ORDER BY ID");
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
    }

    UpdateSql upd;
    Query q;
};

TEST_F(CacheTest, InsertModifyDeleteStayLocalUntilApplied) {
    q.append();
    q.fieldByName("ID").setAsInteger(3);
    q.fieldByName("NOME").setAsString(QStringLiteral("Carla"));
    q.fieldByName("VALOR").setAsString(QStringLiteral("1.234,567"));
    q.post();
    EXPECT_EQ(q.updateStatus(), UpdateStatus::Inserted);

    q.first();
    q.edit();
    q.fieldByName("ID").setAsInteger(10); // the key itself changes: OLD_ID finds the row
    q.fieldByName("NOME").setAsString(QStringLiteral("Ana Maria"));
    q.post();
    EXPECT_EQ(q.fieldByName("ID").oldValue().toInt(), 1);
    EXPECT_EQ(q.fieldByName("NOME").oldValue().toString(), "Ana");

    q.next();
    ASSERT_EQ(q.fieldByName("NOME").asString(), "Bruno");
    q.remove();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Carla");

    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(stored(), QStringList({"1:Ana", "2:Bruno"}));
    q.applyUpdates();
    EXPECT_EQ(stored(), QStringList({"3:Carla", "10:Ana Maria"}));
    const auto r = conn->execute(QStringLiteral("SELECT VALOR FROM VORTA.T_TESTE WHERE ID = 3"));
    EXPECT_DOUBLE_EQ(r.rows[0][0].toDouble(), 1234.57);

    EXPECT_TRUE(q.updatesPending()); // until the caller says the transaction went through
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    q.first();
    EXPECT_EQ(q.fieldByName("ID").oldValue().toInt(), 10); // what is stored now
}

TEST_F(CacheTest, FailedApplyKeepsCacheAndRecordAndASecondApplyRetries) {
    q.append();
    q.fieldByName("ID").setAsInteger(2); // duplicate key
    q.fieldByName("NOME").setAsString(QStringLiteral("Novo"));
    q.fieldByName("VALOR").setAsFloat(7.25);
    try {
        q.applyUpdates(); // posts first
        FAIL() << "no error";
    } catch (const vorta::server::Error& e) {
        EXPECT_EQ(e.code(), 1);
    }
    EXPECT_EQ(q.state(), DataSetState::Edit);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Novo");
    EXPECT_DOUBLE_EQ(q.fieldByName("VALOR").asFloat(), 7.25);
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.updateStatus(), UpdateStatus::Inserted);
    EXPECT_EQ(stored(), QStringList({"1:Ana", "2:Bruno"}));
    EXPECT_FALSE(db->inTransaction()); // its own transaction was rolled back

    q.fieldByName("ID").setAsInteger(5);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(stored(), QStringList({"1:Ana", "2:Bruno", "5:Novo"}));
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(CacheTest, SaveInsideTheCallersTransactionAndRollBackOnFailure) {
    // The detail form's save: transaction, post, apply, commit, then clear the cache.
    q.edit();
    q.fieldByName("NOME").setAsString(QStringLiteral("Ana B."));
    db->startTransaction();
    q.post();
    q.applyUpdates();
    EXPECT_TRUE(db->inTransaction()); // the caller's transaction is not ours to end
    db->rollback();
    EXPECT_EQ(stored(), QStringList({"1:Ana", "2:Bruno"}));
    EXPECT_TRUE(q.updatesPending()); // nothing lost: the change can be sent again
    db->startTransaction();
    q.applyUpdates();
    db->commit();
    q.commitUpdates();
    EXPECT_EQ(stored(), QStringList({"1:Ana B.", "2:Bruno"}));
}

TEST_F(CacheTest, ApplyIsAllOrNothingWithoutACallerTransaction) {
    q.first();
    q.edit();
    q.fieldByName("NOME").setAsString(QStringLiteral("primeiro"));
    q.post();
    q.next();
    q.edit();
    q.fieldByName("ID").setAsInteger(1); // collides with the first row's key
    q.post();
    EXPECT_THROW(q.applyUpdates(), vorta::server::Error);
    EXPECT_EQ(stored(), QStringList({"1:Ana", "2:Bruno"}));
    // The failing record is the current one, back in edit with what was typed.
    EXPECT_EQ(q.state(), DataSetState::Edit);
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 1);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Bruno");
}

TEST_F(CacheTest, CancelUpdatesBringsBackStoredValues) {
    q.first();
    q.edit();
    q.fieldByName("NOME").setAsString(QStringLiteral("mudado"));
    q.post();
    q.next();
    q.remove();
    q.append();
    q.fieldByName("ID").setAsInteger(9);
    q.post();
    EXPECT_EQ(q.recordCount(), 2);
    q.cancelUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.recordCount(), 2);
    QStringList rows;
    for (q.first(); !q.eof(); q.next())
        rows << q.fieldByName("ID").asString() + ":" + q.fieldByName("NOME").asString();
    EXPECT_EQ(rows, QStringList({"1:Ana", "2:Bruno"}));
    q.applyUpdates(); // nothing pending: nothing sent
    EXPECT_EQ(stored(), QStringList({"1:Ana", "2:Bruno"}));
}

TEST_F(CacheTest, CancelDiscardsTheEditAndAnInsertedRecord) {
    q.setRecNo(2);
    q.insert();
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q.recordCount(), 3);
    q.fieldByName("ID").setAsInteger(7);
    q.cancel();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Bruno"); // back where it was
    q.edit();
    q.fieldByName("NOME").setAsString(QStringLiteral("x"));
    q.cancel();
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Bruno");
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(CacheTest, DeletingAnUnsentInsertSendsNothing) {
    q.append();
    q.fieldByName("ID").setAsInteger(8);
    q.post();
    q.remove();
    EXPECT_FALSE(q.updatesPending());
    q.edit(); // a modified row that is then deleted only sends the delete, keyed by its old value
    q.fieldByName("ID").setAsInteger(99);
    q.post();
    q.remove();
    q.applyUpdates();
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(CacheTest, ApplyNeedsAnUpdateObjectAndStatementsThatMatchFields) {
    q.setUpdateObject(nullptr);
    q.first();
    q.edit();
    q.fieldByName("NOME").setAsString(QStringLiteral("y"));
    q.post();
    try {
        q.applyUpdates();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.text(), "MainTable: não há objeto de atualização (UpdateSql) para gravar as alterações");
    }
    UpdateSql bad(QStringLiteral("UPD_Errado"));
    bad.setModifySql({QStringLiteral("UPDATE VORTA.T_TESTE SET NOME = :NOME_NOVO WHERE ID = :OLD_ID")});
    q.setUpdateObject(&bad);
    try {
        q.applyUpdates();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.text(), "MainTable: o parâmetro :NOME_NOVO da instrução de alteração de UPD_Errado não "
                            "corresponde a nenhum campo");
    }
    bad.setModifySql({});
    EXPECT_THROW(q.applyUpdates(), Error);
    EXPECT_EQ(stored(), QStringList({"1:Ana", "2:Bruno"}));
}

TEST_F(CacheTest, WritesThatFindNoRowAreErrors) {
    q.first();
    q.edit();
    q.fieldByName("NOME").setAsString(QStringLiteral("z"));
    q.post();
    exec(QStringLiteral("DELETE FROM VORTA.T_TESTE WHERE ID = 1")); // someone else removed it
    EXPECT_THROW(q.applyUpdates(), Error);
    EXPECT_TRUE(q.updatesPending());
    q.cancelUpdates();

    // A failed delete: the row stays deleted in the cache until the caller cancels it back.
    q.last();
    q.remove();
    exec(QStringLiteral("DELETE FROM VORTA.T_TESTE WHERE ID = 2"));
    EXPECT_THROW(q.applyUpdates(), Error);
    EXPECT_EQ(q.state(), DataSetState::Browse);
    EXPECT_EQ(q.recordCount(), 1);
    q.cancelUpdates();
    EXPECT_EQ(q.recordCount(), 2);
}

TEST_F(CacheTest, CommentOnlyStatementsKeepRowsLocal) {
    // A local table of criteria: an always-empty select whose rows are never sent anywhere.
    UpdateSql local(QStringLiteral("Upd_Criterio"));
    local.setModifySql({QStringLiteral("/* inserido para permitir alterar */")});
    local.setInsertSql({QStringLiteral("/* inserido para permitir inserir */")});
    local.setDeleteSql({QStringLiteral("/* inserido para permitir excluir */")});
    Query c(QStringLiteral("Q_Criterio"));
    c.sql() << QStringLiteral("select  rpad(' ',2) conector,") << QStringLiteral("rpad(' ',30) campo,")
            << QStringLiteral("rpad(' ',15) operador,") << QStringLiteral("rpad(' ',40) valor1,")
            << QStringLiteral("rpad(' ',40) valor2") << QStringLiteral("from dual")
            << QStringLiteral("where 1 = 0");
    c.setCachedUpdates(true);
    c.setUpdateObject(&local);
    c.afterInsert = [](Query& s) {
        s.fieldByName("CONECTOR").setAsString(QStringLiteral("E"));
        s.fieldByName("OPERADOR").setAsString(QStringLiteral("IGUAL"));
    };
    c.open();
    c.append();
    c.fieldByName("CAMPO").setAsString(QStringLiteral("VALOR"));
    c.fieldByName("VALOR1").setAsString(QStringLiteral("100"));
    c.post();
    c.append();
    c.fieldByName("CAMPO").setAsString(QStringLiteral("NOME"));
    c.post();
    c.applyUpdates();
    EXPECT_EQ(c.recordCount(), 2);
    c.first();
    EXPECT_EQ(c.fieldByName("conector").asString(), "E");
    EXPECT_EQ(c.fieldByName("valor1").asString(), "100");
    c.close(); // closing discards the criteria
    c.open();
    EXPECT_TRUE(c.isEmpty());
}

TEST_F(CacheTest, EventsRunInTheClassicOrder) {
    QStringList log;
    const auto note = [&](const char* what) { return [&log, what](Query&) { log << what; }; };
    q.beforeInsert = note("beforeInsert");
    q.onNewRecord = [&](Query& s) {
        log << "onNewRecord";
        s.fieldByName("VALOR").setAsFloat(0);
    };
    q.afterInsert = note("afterInsert");
    q.afterScroll = note("afterScroll");
    q.beforePost = note("beforePost");
    q.afterPost = note("afterPost");
    q.beforeEdit = note("beforeEdit");
    q.afterEdit = note("afterEdit");
    q.beforeCancel = note("beforeCancel");
    q.afterCancel = note("afterCancel");
    q.beforeDelete = note("beforeDelete");
    q.afterDelete = note("afterDelete");

    q.append();
    EXPECT_EQ(log, QStringList({"beforeInsert", "onNewRecord", "afterInsert", "afterScroll"}));
    // Only defaults of the new record: not modified, so moving away discards it.
    EXPECT_FALSE(q.modified());
    log.clear();
    q.first();
    EXPECT_EQ(log, QStringList({"beforeCancel", "afterCancel", "afterScroll"}));
    EXPECT_EQ(q.recordCount(), 2);

    log.clear();
    q.edit();
    q.fieldByName("NOME").setAsString(QStringLiteral("Ana Paula"));
    q.next(); // a changed record is posted before moving
    EXPECT_EQ(log, QStringList({"beforeEdit", "afterEdit", "beforePost", "afterPost", "afterScroll"}));

    log.clear();
    q.remove();
    EXPECT_EQ(log, QStringList({"beforeDelete", "afterDelete", "afterScroll"}));
}

TEST_F(CacheTest, AbortInBeforePostLeavesTheRecordInEdit) {
    q.beforePost = [](Query& s) {
        if (s.fieldByName("NOME").asString().isEmpty()) throw Abort();
    };
    q.append();
    q.fieldByName("ID").setAsInteger(4);
    EXPECT_THROW(q.post(), Abort);
    EXPECT_EQ(q.state(), DataSetState::Insert);
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 4);
    EXPECT_FALSE(q.updatesPending());
    q.fieldByName("NOME").setAsString(QStringLiteral("Davi"));
    q.post();
    EXPECT_TRUE(q.updatesPending());

    // An insert refused by its before-insert handler leaves nothing behind.
    q.beforeInsert = [](Query&) { throw Abort(); };
    const int before = q.recordCount();
    EXPECT_THROW(q.append(), Abort);
    EXPECT_EQ(q.state(), DataSetState::Browse);
    EXPECT_EQ(q.recordCount(), before);
}

TEST_F(CacheTest, AfterPostCanWriteEachRecordAtOnce) {
    // Items stored as soon as they are posted: apply and clear from the after-post handler.
    q.afterPost = [](Query& s) {
        s.applyUpdates();
        s.commitUpdates();
    };
    q.append();
    q.fieldByName("ID").setAsInteger(6);
    q.fieldByName("NOME").setAsString(QStringLiteral("Eva"));
    q.post();
    EXPECT_EQ(stored(), QStringList({"1:Ana", "2:Bruno", "6:Eva"}));
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.fieldByName("ID").oldValue().toInt(), 6);
}

TEST_F(CacheTest, EditOnAnEmptyResultInserts) {
    Query e;
    e.sql() << QStringLiteral("SELECT ID, NOME FROM VORTA.T_TESTE WHERE ID < 0");
    e.setCachedUpdates(true);
    e.open();
    e.edit();
    EXPECT_EQ(e.state(), DataSetState::Insert);
    e.remove(); // deleting a record being inserted cancels it
    EXPECT_TRUE(e.isEmpty());
    EXPECT_THROW(e.remove(), Error);
}

TEST_F(CacheTest, BlobFieldsRememberTheyWereWritten) {
    exec(QStringLiteral("UPDATE VORTA.T_TESTE SET FOTO = :F WHERE ID = 1"),
         {{QStringLiteral("F"), Value::blob(QByteArray("\x89PNG\r\n", 6))}});
    Query b(QStringLiteral("Q_Foto"));
    b.sql() << QStringLiteral("SELECT ID, FOTO FROM VORTA.T_TESTE ORDER BY ID");
    b.setCachedUpdates(true);
    UpdateSql u;
    u.setModifySql({QStringLiteral("UPDATE VORTA.T_TESTE SET FOTO = :FOTO WHERE ID = :OLD_ID")});
    b.setUpdateObject(&u);
    b.open();
    Field& foto = b.fieldByName("FOTO");
    EXPECT_EQ(foto.asBlob(), QByteArray("\x89PNG\r\n", 6));
    EXPECT_FALSE(foto.modified());
    b.edit();
    foto.setAsBlob(QByteArray("nova", 4));
    EXPECT_TRUE(foto.modified());
    b.post();
    EXPECT_TRUE(foto.modified()); // still a change not stored
    b.applyUpdates();
    b.commitUpdates();
    EXPECT_FALSE(foto.modified());
    const auto r = conn->execute(QStringLiteral("SELECT FOTO FROM VORTA.T_TESTE WHERE ID = 1"));
    EXPECT_EQ(r.rows[0][0].toBlob(), QByteArray("nova", 4));
}

// Grids read records by number without moving; deleted rows of the cache must not shift the numbers
// out of step with recNo, and the record being edited shows its typed values.
TEST_F(CacheTest, RecordValuesByNumberFollowDeletionsEditsAndTheCacheOutcome) {
    insertRow(3, QStringLiteral("Carla"), 30);
    q.close();
    q.open();
    auto names = [this] {
        QStringList l;
        for (int n = 1; n <= q.recordCount(); ++n)
            l << q.recordValue(n, 1).toString();
        return l;
    };
    EXPECT_EQ(names(), (QStringList{"Ana", "Bruno", "Carla"}));
    EXPECT_TRUE(q.recordValue(0, 1).isNull());
    EXPECT_TRUE(q.recordValue(4, 1).isNull());

    q.setRecNo(2);
    q.remove(); // Bruno: marked, still in the cache
    EXPECT_EQ(names(), (QStringList{"Ana", "Carla"}));
    EXPECT_EQ(q.recNo(), 2);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Carla");
    q.setRecNo(1);
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Ana");
    EXPECT_THROW(q.setRecNo(3), Error);

    q.edit();
    q.fieldByName("NOME").setAsString(QStringLiteral("Ana Maria"));
    EXPECT_EQ(q.recordValue(1, 1).toString(), "Ana Maria");
    EXPECT_EQ(q.recordValue(2, 1).toString(), "Carla");
    q.post();

    q.cancelUpdates(); // the deleted row comes back
    EXPECT_EQ(names(), (QStringList{"Ana", "Bruno", "Carla"}));
    q.setRecNo(3);
    EXPECT_EQ(q.recNo(), 3);

    q.setRecNo(2);
    q.remove();
    q.applyUpdates();
    q.commitUpdates(); // gone for good: the numbers close up
    EXPECT_EQ(names(), (QStringList{"Ana", "Carla"}));
    EXPECT_EQ(stored(), (QStringList{"1:Ana", "3:Carla"}));
}

} // namespace
