// Statement texts of the financial parameters record: the browse list (one row per company with the
// descriptions and entry columns of every code) and the update object's three statements.
#pragma once

#include <QString>
#include <QStringList>

namespace corpus {

QString parametrosMainTable();
QString parametrosUpdate();
QString parametrosInsert();
QString parametrosDelete();
// The stored columns the modify and insert statements write (the key aside).
QStringList parametrosColunasGravadas();

} // namespace corpus
