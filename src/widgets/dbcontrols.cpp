// The data-aware controls and their field binding.
#include "dbcontrols.h"

#include "datasource.h"
#include "guard.h"

#include "dataset/error.h"
#include "dataset/field.h"
#include "dataset/format.h"
#include "dataset/query.h"
#include "toolkit.h"

#include <QRegularExpression>
#include <limits>

namespace vorta::widgets {

using dataset::Field;
using dataset::Query;
using dataset::Value;

namespace {

// Binds input widgets to one field of a data source's current record and names a control by the
// title on screen. Each control owns a FieldLink, which looks the field up on demand and calls the
// control's refresh() when the source reports a change. User input goes the other way through
// FieldLink::write(), which puts the query in edit state if the source allows it, sets the field
// and refreshes the control. Controls whose own signals also fire on programmatic changes raise
// refreshing_ during a refresh, so that showing a value does not write it back.
QString limpaTitulo(QString t) {
    // The lookahead spares an '&' that another one follows, so a doubled mark keeps one: "&Nome:"
    // ends as "Nome" and "A && B" as "A & B".
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    t = t.trimmed();
    if (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

} // namespace

QString tituloDoControle(const QWidget* control) {
    if (!control) return {};
    // Labels are searched in the whole window and compared in its coordinates, since a label and
    // its control may have different parents.
    const QWidget* janela = control->window();
    for (const QLabel* l : janela->findChildren<QLabel*>())
        if (l->buddy() == control && !l->text().trimmed().isEmpty()) return limpaTitulo(l->text());
    if (const QVariant t = control->property("titulo"); t.isValid() && !t.toString().isEmpty())
        return t.toString();
    // The nearest label on the left on the same line, else the nearest one above.
    const QRect r(control->mapTo(janela, QPoint(0, 0)), control->size());
    const QLabel* melhor = nullptr;
    int distancia = std::numeric_limits<int>::max();
    bool aEsquerda = false;
    for (const QLabel* l : janela->findChildren<QLabel*>()) {
        // DBText labels are passed over because their text is record data, not a title.
        if (l->text().trimmed().isEmpty() || !l->isVisibleTo(janela) || l->inherits("vorta::widgets::DBText"))
            continue;
        const QRect g(l->mapTo(janela, QPoint(0, 0)), l->size());
        // The rectangles must overlap vertically and the label must end before the control starts,
        // with 2 pixels of overlap tolerated.
        const bool linha = g.top() < r.bottom() && g.bottom() > r.top() && g.right() <= r.left() + 2;
        const bool acima = g.bottom() <= r.top() + 2 && g.left() < r.right() && g.right() > r.left();
        if (!linha && !acima) continue;
        // Once a label on the left is found, those above no longer compete.
        if (aEsquerda && !linha) continue;
        const int d = linha ? r.left() - g.right() : r.top() - g.bottom();
        // The first label on the left replaces one above whatever the distances: one 30 pixels to
        // the left beats one 4 pixels above. Between labels of the same kind the smaller gap wins,
        // and a tie keeps the one found first.
        if ((linha && !aEsquerda) || d < distancia) {
            melhor = l;
            distancia = d;
            aEsquerda = linha;
        }
    }
    return melhor ? limpaTitulo(melhor->text()) : QString();
}

void escreveDigitado(Field& f, const QString& text, const QString& titulo) {
    const QString nome = titulo.isEmpty() ? f.fieldName() : titulo;
    const bool numero =
        f.dataType() == dataset::FieldType::Float || f.dataType() == dataset::FieldType::Integer;
    // Checked before the field is touched, so the message can quote the text and the title. Blank
    // text passes, leaving the field to decide what it means.
    if (numero && !text.trimmed().isEmpty() && !dataset::textToFloat(text))
        throw Error(
            QStringLiteral("'%1' não é um número válido para o campo '%2'.").arg(text.trimmed(), nome));
    // Only dataset errors are reworded with the title; other exceptions pass through unchanged.
    try {
        f.setAsString(text);
    } catch (const dataset::Error&) {
        throw Error(
            QStringLiteral("'%1' não é um valor válido para o campo '%2'.").arg(text.trimmed(), nome));
    }
}

// The control is also the QObject parent, so the link is destroyed with it and control_ needs no
// guard.
FieldLink::FieldLink(QWidget* control, std::function<void()> refresh)
    : QObject(control), control_(control), refresh_(std::move(refresh)) {}

void FieldLink::setDataSource(DataSource* s) {
    // Without this the previous source would go on refreshing the control.
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = s;
    if (s) {
        connect(s, &DataSource::dataSetChanged, this, [this] { refresh_(); });
        connect(s, &DataSource::recordChanged, this, [this] { refresh_(); });
    }
    refresh_();
}

void FieldLink::setFieldName(const QString& f) {
    fieldName_ = f;
    refresh_();
}

// Looked up on each call and not cached, so callers follow the query as it closes, reopens or
// changes; they must expect null.
Field* FieldLink::field() const {
    if (!source_ || fieldName_.isEmpty()) return nullptr;
    Query* q = source_->dataSet();
    return q && q->active() ? q->findField(fieldName_) : nullptr;
}

void FieldLink::write(const Value& v) {
    Field* f = field();
    if (!f) return;
    const bool ok = guarded(control_, [&] {
        Query& q = f->query();
        if (q.state() == dataset::DataSetState::Browse) {
            // This leaves only the lambda: the refresh_() below still runs and replaces what the
            // user entered with the field's value.
            if (!source_->autoEdit()) return;
            q.edit();
        }
        // The field is looked up again because edit() may have changed the query's state since f
        // was obtained.
        if (Field* g = field()) {
            // Typed text takes the path that reports errors under the control's title; other kinds
            // of value are set directly.
            if (v.kind() == server::ValueKind::Text)
                escreveDigitado(*g, v.toString(), tituloDoControle(control_));
            else
                g->setValue(v);
        }
    });
    // Runs after a refusal as well, so rejected input does not stay on screen as if it were
    // stored.
    refresh_();
    if (ok && source_) source_->notifyRecordChanged();
}

// Equal text is not written, so passing through a control does not put the query in edit state.
// True means a write was attempted; a refusal is dealt with inside write().
bool FieldLink::writeText(const QString& text) {
    Field* f = field();
    if (!f || f->asString() == text) return false;
    write(Value(text));
    return true;
}

DBEdit::DBEdit(QWidget* parent) : Edit(parent), link_(new FieldLink(this, [this] { refresh(); })) {
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // The signal also comes when nothing was typed, and the box may then hold the formatted
        // display text, which must not be written to the field.
        if (isModified()) link_->writeText(text());
        setModified(false);
    });
}

void DBEdit::refresh() {
    Field* f = link_->field();
    // The focused box gets the plain text to edit, any other box the formatted one.
    setText(f ? (hasFocus() ? f->asString() : f->displayText()) : QString());
    setModified(false);
}

DBMemo::DBMemo(QWidget* parent) : Memo(parent), link_(new FieldLink(this, [this] { refresh(); })) {}

void DBMemo::refresh() {
    Field* f = link_->field();
    const QString t = f ? f->asString() : QString();
    // Setting equal text again would still reset the cursor and the undo history.
    if (t != toPlainText()) setPlainText(t);
}

// The memo is written when it loses focus, not on each keystroke.
void DBMemo::focusOutEvent(QFocusEvent* e) {
    Memo::focusOutEvent(e);
    if (Field* f = link_->field(); f && f->asString() != toPlainText()) link_->writeText(toPlainText());
}

DBCheckBox::DBCheckBox(QWidget* parent)
    : QCheckBox(parent), link_(new FieldLink(this, [this] { refresh(); })) {
    connect(this, &QCheckBox::toggled, this, [this](bool on) {
        if (!refreshing_) link_->writeText(on ? valueChecked : valueUnchecked);
    });
}

void DBCheckBox::refresh() {
    refreshing_ = true;
    Field* f = link_->field();
    // Any text other than valueChecked, or no field, shows as unchecked; the field keeps its value
    // until the user toggles the box.
    setChecked(f && f->asString() == valueChecked);
    refreshing_ = false;
}

DBRadioGroup::DBRadioGroup(QWidget* parent)
    : RadioGroup(parent), link_(new FieldLink(this, [this] { refresh(); })) {
    connect(this, &RadioGroup::itemIndexChanged, this, [this](int i) {
        if (refreshing_ || i < 0) return;
        // Values pair with items by position; without values the item texts serve. refresh() must
        // use the same choice.
        const QStringList v = values_.isEmpty() ? items() : values_;
        if (i < v.size()) link_->writeText(v[i]);
    });
}

void DBRadioGroup::refresh() {
    refreshing_ = true;
    Field* f = link_->field();
    const QStringList v = values_.isEmpty() ? items() : values_;
    // indexOf() gives -1 for a value not in the list, which leaves no item selected.
    setItemIndex(f ? int(v.indexOf(f->asString())) : -1);
    refreshing_ = false;
}

DBDateEdit::DBDateEdit(QWidget* parent)
    : DateEdit(parent), link_(new FieldLink(this, [this] { refresh(); })) {
    connect(this, &QDateEdit::editingFinished, this, [this] {
        if (refreshing_) return;
        Field* f = link_->field();
        if (!f) return;
        const QDate d = value();
        // Only the day is compared, so a field that also holds a time keeps it when the day is
        // unchanged. Null counts as an invalid date, and two invalid dates are equal, so an empty
        // editor over a null field writes nothing.
        const QDate old = f->isNull() ? QDate() : f->asDateTime().date();
        if (d != old) link_->write(d.isValid() ? Value(d) : Value());
    });
}

void DBDateEdit::refresh() {
    refreshing_ = true;
    Field* f = link_->field();
    setValue(f && !f->isNull() ? f->asDateTime().date() : QDate());
    refreshing_ = false;
}

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : QComboBox(parent), link_(new FieldLink(this, [this] { refresh(); })) {
    connect(this, &QComboBox::activated, this, [this](int i) {
        // keys_ runs parallel to the items, so the chosen index finds its key directly.
        if (refreshing_ || i < 0 || i >= keys_.size()) return;
        link_->write(keys_[i]);
    });
}

void DBLookupComboBox::setListSource(DataSource* s) {
    if (list_) disconnect(list_, nullptr, this, nullptr);
    list_ = s;
    if (s) connect(s, &DataSource::dataSetChanged, this, &DBLookupComboBox::reloadList);
    reloadList();
}

void DBLookupComboBox::reloadList() {
    refreshing_ = true;
    clear();
    keys_.clear();
    Query* q = list_ ? list_->dataSet() : nullptr;
    if (q && q->active() && q->state() == dataset::DataSetState::Browse && q->findField(keyField) &&
        q->findField(listField)) {
        // Read without letting the list query's scroll handler see the walk.
        Query::Event scroll = std::exchange(q->afterScroll, {});
        // The walk moves the list query's current record, so its position is kept to be restored.
        const int saved = q->recNo();
        for (q->first(); !q->eof(); q->next()) {
            keys_.append(q->fieldByName(keyField).value());
            addItem(q->fieldByName(listField).displayText());
        }
        // Done while the scroll handler is still detached, so that it does not see this move
        // either.
        if (saved > 0) q->setRecNo(saved);
        q->afterScroll = std::move(scroll);
    }
    refreshing_ = false;
    // Qt selects the first item added to an empty combo box; this selects the row of the field's
    // key again, or none.
    refresh();
}

void DBLookupComboBox::refresh() {
    refreshing_ = true;
    Field* f = link_->field();
    int index = -1;
    if (f && !f->isNull())
        for (int i = 0; i < keys_.size(); ++i)
            if (Field::textOf(keys_[i]) == f->asString()) {
                index = i;
                break;
            }
    setCurrentIndex(index);
    refreshing_ = false;
}

DBText::DBText(QWidget* parent) : QLabel(parent), link_(new FieldLink(this, [this] { refresh(); })) {}

void DBText::refresh() {
    Field* f = link_->field();
    setText(f ? f->displayText() : QString());
}

} // namespace vorta::widgets
