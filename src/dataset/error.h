// Error: a failure of the data-access layer itself (wrong state, unknown field or parameter,
// missing update object, bad value), with a Portuguese text naming the query and the field.
#pragma once

#include <QString>
#include <stdexcept>

namespace vorta::dataset {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    QString text() const { return text_; }

private:
    QString text_;
};

} // namespace vorta::dataset
