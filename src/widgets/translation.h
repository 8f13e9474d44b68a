// Translation of the forms: a language dispatcher with the languages 1 Portuguese, 2 Spanish and
// 3 English, and per-form tables bound to it that hold the form's keyed messages ("IDS_0", ...) and
// the captions and hints of its controls by control name. Changing the dispatcher's language
// re-applies every bound table at once.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace vorta::widgets {

class LangDispatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int LanguageCount = 3;

    explicit LangDispatcher(const QString& name = QStringLiteral("siLangDispatcher_Main"),
                            QObject* parent = nullptr);
    ~LangDispatcher() override;

    // The live dispatcher of that name, the newest when several exist; null when none.
    static LangDispatcher* find(const QString& name = QStringLiteral("siLangDispatcher_Main"));

    // "Portuguese", "Spanish", "English".
    static QStringList languageNames();
    int activeLanguage() const { return active_; }
    // 1 to 3; anything else selects 1.
    void setActiveLanguage(int language);
    // The integer a text names (blanks around it allowed); 1 when it is not a whole number from 1 to 3.
    static int languageFromText(const QString& text);

signals:
    void languageChanged(int language);

private:
    int active_ = 1;
};

using Texts = std::array<QString, LangDispatcher::LanguageCount>;

class LangTable : public QObject {
    Q_OBJECT
public:
    // A table of form (becomes its child), bound to the dispatcher "siLangDispatcher_Main" when one
    // exists.
    LangTable(QWidget* form, const QString& name);

    LangDispatcher* dispatcher() const { return dispatcher_; }
    void setDispatcher(LangDispatcher* d);
    // The dispatcher's language; 1 without a dispatcher.
    int activeLanguage() const;

    void addString(const QString& key, const QString& pt, const QString& es, const QString& en);
    // Caption and hint of a control by its object name; the form's own name stands for its caption.
    void addCaption(const QString& control, const QString& pt, const QString& es, const QString& en);
    void addHint(const QString& control, const QString& pt, const QString& es, const QString& en);

    // The keyed text in the active language, the Portuguese one when that is empty; empty for an
    // unknown key.
    QString text(const QString& key) const;
    QString text(const QString& key, int language) const;

    // Puts the captions and hints of the active language on the form's controls.
    void apply();

private:
    QWidget* form_;
    QPointer<LangDispatcher> dispatcher_;
    QHash<QString, Texts> strings_;
    QList<QPair<QString, Texts>> captions_;
    QList<QPair<QString, Texts>> hints_;
};

} // namespace vorta::widgets
