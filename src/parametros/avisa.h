// Field writes of a handler reach the controls: the data source is told when the handler ends, also
// when it stops with the silent cancel, because writing a field raises no event of its own.
#pragma once

#include "widgets/datasource.h"

#include <QPointer>

namespace vorta::parametros {

class Avisa {
public:
    explicit Avisa(widgets::DataSource* ds) : ds_(ds) {}
    ~Avisa() {
        if (ds_) ds_->notifyRecordChanged();
    }
    Avisa(const Avisa&) = delete;
    Avisa& operator=(const Avisa&) = delete;

private:
    QPointer<widgets::DataSource> ds_;
};

} // namespace vorta::parametros
