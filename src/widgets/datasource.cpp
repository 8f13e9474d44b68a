// The link between a query and its data-aware controls.
#include "datasource.h"

#include "dataset/query.h"

namespace vorta::widgets {

using dataset::Query;

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::~DataSource() {
    if (link_) *link_ = nullptr;
}

void DataSource::setDataSet(Query* q) {
    if (link_) *link_ = nullptr; // the old query's hooks fall silent
    link_.reset();
    query_ = q;
    if (!q) {
        emit dataSetChanged();
        return;
    }
    link_ = std::make_shared<DataSource*>(this);
    std::weak_ptr<DataSource*> weak = link_;
    auto chain = [weak](Query::Event& slot, bool whole) {
        Query::Event previous = slot;
        slot = [previous, weak, whole](Query& query) {
            if (previous) previous(query);
            if (auto l = weak.lock(); l && *l) {
                if (whole)
                    emit(*l)->dataSetChanged();
                else
                    emit(*l)->recordChanged();
            }
        };
    };
    chain(q->afterOpen, true);
    chain(q->afterClose, true);
    chain(q->afterInsert, true);
    chain(q->afterPost, true);
    chain(q->afterCancel, true);
    chain(q->afterDelete, true);
    chain(q->afterScroll, false);
    chain(q->afterEdit, false);
    emit dataSetChanged();
}

} // namespace vorta::widgets
