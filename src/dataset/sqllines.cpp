// Statement text as editable lines (see sqllines.h).
#include "sqllines.h"

#include <QRegularExpression>

namespace vorta::dataset {

// Edits the lines of a statement and calls the owner's callback after each change; setText goes
// through setLines, so a whole text counts as one change.
void SqlLines::clear() {
    lines_.clear();
    changed();
}

void SqlLines::add(const QString& line) {
    lines_.append(line);
    changed();
}

void SqlLines::insert(int i, const QString& line) {
    lines_.insert(qBound(0, i, lines_.size()), line);
    changed();
}

void SqlLines::set(int i, const QString& line) {
    lines_[i] = line;
    changed();
}

void SqlLines::removeAt(int i) {
    lines_.removeAt(i);
    changed();
}

// A negative n removes all lines; an n at or past the count changes nothing and notifies nobody.
void SqlLines::truncate(int n) {
    if (n < lines_.size()) {
        lines_ = lines_.mid(0, qMax(0, n));
        changed();
    }
}

void SqlLines::setLines(const QStringList& lines) {
    lines_ = lines;
    changed();
}

void SqlLines::setText(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList l = text.split(breaks);
    // A final break ends the last line and starts no new one: "a\nb\n" gives two lines.
    if (!l.isEmpty() && l.last().isEmpty() && !text.isEmpty()) l.removeLast();
    if (text.isEmpty()) l.clear();
    setLines(l);
}

} // namespace vorta::dataset
