// Data-aware controls: an edit box, memo, check box, radio group, date editor, lookup combo box and
// label bound to a field of a DataSource. They show the current record's value and write what the
// user enters back into the field (putting the query in edit state when the source allows it).
#pragma once

#include "controls.h"
#include "dataset/types.h"
#include "datasource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>

namespace vorta::dataset {
class Field;
}

namespace vorta::widgets {

class DataSource;

// The title a reader sees for control: the label whose buddy it is, else its "titulo" property,
// else the nearest label on its left or above it; accelerator marks and a final ':' dropped.
QString tituloDoControle(const QWidget* control);

// Writes text typed by a user into f. A text the field cannot take is refused with a message that
// names the field by titulo, its title on the screen, never by the dataset's or column's names.
void escreveDigitado(dataset::Field& f, const QString& text, const QString& titulo);

// The binding every data-aware control has.
class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QWidget* control, std::function<void()> refresh);
    DataSource* dataSource() const { return source_; }
    void setDataSource(DataSource* s);
    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& f);
    // The field of the current query, null when the query is closed or has no such field.
    dataset::Field* field() const;
    // Writes v (text is converted by the field); puts the query in edit state first when needed.
    // Errors reach the handler guard; the control then shows the field's value again.
    void write(const dataset::Value& v);
    bool writeText(const QString& text);

private:
    QWidget* control_;
    std::function<void()> refresh_;
    QPointer<DataSource> source_;
    QString fieldName_;
};

class DBEdit : public Edit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void refresh();

private:
    FieldLink* link_;
};

class DBMemo : public Memo {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void refresh();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    FieldLink* link_;
};

// Checked when the field holds valueChecked (text comparison); writes valueChecked/valueUnchecked.
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    QString valueChecked = QStringLiteral("S");
    QString valueUnchecked = QStringLiteral("N");
    void refresh();

private:
    FieldLink* link_;
    bool refreshing_ = false;
};

// Selects the item whose value (values(), or the item's text when there are none) equals the field.
class DBRadioGroup : public RadioGroup {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void setValues(const QStringList& values) { values_ = values; }
    QStringList values() const { return values_; }
    void refresh();

private:
    FieldLink* link_;
    QStringList values_;
    bool refreshing_ = false;
};

class DBDateEdit : public DateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void refresh();

private:
    FieldLink* link_;
    bool refreshing_ = false;
};

// Shows listField of the listSource's rows and writes the chosen row's keyField into the field.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void setListSource(DataSource* s);
    DataSource* listSource() const { return list_; }
    QString keyField, listField;
    void refresh();
    void reloadList();

private:
    FieldLink* link_;
    QPointer<DataSource> list_;
    QList<dataset::Value> keys_;
    bool refreshing_ = false;
};

// A label showing the field's display text.
class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);
    FieldLink* link() const { return link_; }
    void refresh();

private:
    FieldLink* link_;
};

} // namespace vorta::widgets
