// Shared enumerations of the data-access layer: field and parameter types, dataset states and the
// kinds of cached change.
#pragma once

#include "server/value.h"

#include <QString>

namespace vorta::dataset {

using Value = server::Value;

enum class FieldType { Unknown, String, Integer, Float, DateTime, Blob };

enum class DataSetState { Inactive, Browse, Edit, Insert };

// What a record of the change cache holds.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// Which statement of an update object writes a change.
enum class UpdateKind { Modify, Insert, Delete };

QString fieldTypeName(FieldType t); // "String", "Integer", "Float", "DateTime", "Blob", "Unknown"
QString stateName(DataSetState s);  // "inativo", "navegação", "edição", "inclusão"

} // namespace vorta::dataset
