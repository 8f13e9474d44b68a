// DataSource: links a Query to the data-aware controls. It follows the query's after-events (open,
// close, scroll, insert, edit, post, cancel, delete), keeping the query's own handlers, and tells its
// controls whether the whole data or only the current record changed.
#pragma once

#include <QObject>
#include <memory>

namespace vorta::dataset {
class Query;
}

namespace vorta::widgets {

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    ~DataSource() override;

    dataset::Query* dataSet() const { return query_; }
    // Follows q from now on. The query's handlers set before or after this keep running, but a
    // handler assigned later replaces the link of that event: screens assign their handlers first.
    // The data source must not outlive its query unless set to another one (or null).
    void setDataSet(dataset::Query* q);

    // Edits typed into a control put the query in edit state by themselves.
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }

    // For code that changed the data without an event (a field written directly): tells the
    // controls as the events do.
    void notifyDataSetChanged() { emit dataSetChanged(); }
    void notifyRecordChanged() { emit recordChanged(); }

signals:
    // Opened, closed, rows added or removed, changes stored or discarded.
    void dataSetChanged();
    // Another record became current, or the current one entered or left editing.
    void recordChanged();

private:
    dataset::Query* query_ = nullptr;
    std::shared_ptr<DataSource*> link_;
    bool autoEdit_ = true;
};

} // namespace vorta::widgets
