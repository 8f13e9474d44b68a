// Statement texts of the financial parameters record and of the lists kept beside it: read
// statements, update objects (modify, insert, delete keyed on the old key) and the checks the record
// and the lists run against the server.
#pragma once

#include <QString>
#include <QStringList>

namespace vorta::parametros {

// Modify, insert and delete statements of one update object.
struct UpdateTextos {
    QStringList modify, insert, remove;
};

QString parametrosMainTable();
QString parametrosUpdate();
QString parametrosInsert();
QString parametrosDelete();
// The stored columns the modify and insert statements write (the key aside).
QStringList parametrosColunasGravadas();

QStringList sqlEmpenhos();
UpdateTextos updEmpenhos();
QStringList sqlDiasFixos();
UpdateTextos updDiasFixos();
QStringList sqlUsuarios();
UpdateTextos updUsuarios();
QStringList sqlFechamentos();
QStringList sqlExcecoes();
// The schedules' object leaves ID_ENTIDADE alone; the exceptions' writes it.
UpdateTextos updFechamentos(bool comEntidade);
QStringList sqlFactoring();
UpdateTextos updFactoring();
QStringList sqlValidaFechamento();
QString sqlCopiarExcecao();
QStringList sqlFactoringCadastrado();
// The ledger-account check of the settlement slots and the commitment-as-account check.
QStringList sqlValidaConta();
QStringList sqlEmpenhoConta();

} // namespace vorta::parametros
