// Error: a failure of the data-access layer itself (wrong state, unknown field or parameter,
// missing update object, bad value), with a Portuguese text naming the query and the field.
#pragma once

#include "base/error.h"

namespace vorta::dataset {

class Error : public vorta::Error {
public:
    explicit Error(const QString& text) : vorta::Error(ErrorKind::Data, text) {}
};

} // namespace vorta::dataset
