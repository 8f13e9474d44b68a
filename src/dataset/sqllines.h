// SqlLines: the text of a statement as a list of lines that screens edit at run time. Every change
// tells its owner, so that a query closes and re-reads its parameter names (values survive).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vorta::dataset {

class SqlLines {
public:
    explicit SqlLines(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}
    SqlLines(const SqlLines&) = delete;
    SqlLines& operator=(const SqlLines&) = delete;

    int count() const { return lines_.size(); }
    int size() const { return lines_.size(); }
    bool isEmpty() const { return lines_.isEmpty(); }
    QString at(int i) const { return lines_.at(i); }
    QString operator[](int i) const { return lines_.at(i); }
    QStringList lines() const { return lines_; }
    // The lines joined by line breaks, as sent to the server.
    QString text() const { return lines_.join(QLatin1Char('\n')); }
    int indexOf(const QString& line) const { return lines_.indexOf(line); }

    void clear();
    void add(const QString& line);
    SqlLines& operator<<(const QString& line) {
        add(line);
        return *this;
    }
    void insert(int i, const QString& line);
    void set(int i, const QString& line);
    void removeAt(int i);
    // Keeps the first n lines.
    void truncate(int n);
    void setLines(const QStringList& lines);
    // Splits at line breaks (\n, \r\n or \r).
    void setText(const QString& text);
    SqlLines& operator=(const QStringList& lines) {
        setLines(lines);
        return *this;
    }

private:
    void changed() {
        if (onChange_) onChange_();
    }
    QStringList lines_;
    std::function<void()> onChange_;
};

} // namespace vorta::dataset
