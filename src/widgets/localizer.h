// ToolkitLocalizer: translations of the toolkit's own texts (message box buttons and captions, grid
// and editor texts), read from an INI file of ours that holds several languages. One language is
// selected; while the localizer is active its texts replace the toolkit's Portuguese defaults.
// The file format is described in docs/module.md.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vorta::widgets {

class ToolkitLocalizer : public QObject {
    Q_OBJECT
public:
    explicit ToolkitLocalizer(QObject* parent = nullptr);
    ~ToolkitLocalizer() override;

    // Reads the file; throws Error (with the file name and line) when it cannot be read or is not
    // in the format. On failure the localizer keeps what it had.
    void loadFromFile(const QString& path);
    // The same from text (for tests and tools); source names the text in messages.
    void loadFromText(const QString& text, const QString& source);

    // Language names in file order.
    QStringList languages() const;
    // 0-based index into languages(); an index without a language is an Error.
    void setLanguageIndex(int index);
    int languageIndex() const { return index_; }
    // The selected language's texts.
    QHash<QString, QString> texts() const;

    // While active the selected texts are the toolkit's; switching off restores the defaults.
    void setActive(bool on);
    bool active() const { return active_; }

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts;
    };
    QList<Language> languages_;
    int index_ = -1;
    bool active_ = false;
};

} // namespace vorta::widgets
