// Translation of the forms: a language dispatcher with the languages 1 Portuguese, 2 Spanish and
// 3 English, and per-form tables bound to it that hold the form's keyed messages ("IDS_0", ...) and
// the captions and hints of its controls by control name. Changing the dispatcher's language
// re-applies every bound table at once.
//
// The Portuguese text is the source text everywhere. Its Spanish and English versions live in the
// Qt Linguist files of translations/ (compiled into the library), one context per form table
// ("siLang_F_ExtratoBancario"); the sources those files translate are listed in i18n/textos.cpp.
// A table translates every visible text of its form (titles, labels, buttons, hints, menus, tabs,
// radio and check boxes, grid titles) from that catalogue; its own entries by key or control name
// come first. Amounts and dates are never touched: they keep the Brazilian form in every language.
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
    // 1 to 3; anything else selects 1. Also switches Qt's own dialog texts (qtbase translations).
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
    // exists (or, failing that, to the first one that later selects a language). An empty name
    // stands for "siLang_" followed by the form's name.
    LangTable(QWidget* form, const QString& name);
    ~LangTable() override;

    LangDispatcher* dispatcher() const { return dispatcher_; }
    void setDispatcher(LangDispatcher* d);
    // The dispatcher's language; 1 without a dispatcher.
    int activeLanguage() const;
    QString tableName() const;

    void addString(const QString& key, const QString& pt, const QString& es, const QString& en);
    // Caption and hint of a control by its object name; the form's own name stands for its caption.
    void addCaption(const QString& control, const QString& pt, const QString& es, const QString& en);
    void addHint(const QString& control, const QString& pt, const QString& es, const QString& en);

    // The keyed text in the active language: the table's own text, else the catalogue's translation
    // of its Portuguese text, else the Portuguese text; empty for an unknown key.
    QString text(const QString& key) const;
    QString text(const QString& key, int language) const;

    // Puts the texts of the active language on the form's controls.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void retranslateWindowOf(QObject* object) noexcept;
    void applyTexts(bool headers);

    QWidget* form_;
    QPointer<LangDispatcher> dispatcher_;
    QHash<QString, Texts> strings_;
    QList<QPair<QString, Texts>> captions_;
    QList<QPair<QString, Texts>> hints_;
};

// The active language of "siLangDispatcher_Main"; 1 when there is none.
int currentLanguage();

// A Portuguese text of the catalogue in language (1 to 3): the translation of the first of contexts
// that has one, else of any context; a text with data in it matches a source with %1, %2, ... whose
// parts are translated in turn; several lines are translated one by one. Anything else comes back
// as it is (data, names, codes).
QString translateText(const QString& portuguese, int language, const QStringList& contexts = {});
// The same in the current language.
QString translateText(const QString& portuguese);
// The words the statements spell out for codes (an origin, a situation, debit or credit) are the
// system's own: on screen and on paper they follow the forms' language. Any other value is data and
// comes back as it is.
QString valueWord(const QString& text);
// Whether text is a source of the catalogue that language translates to something else (the
// check of the walk over the forms: such a text left on screen is a missing translation).
bool isUntranslatedSource(const QString& text, int language);
// The contexts of the catalogue and each one's sources, in the order they are declared.
QStringList catalogueContexts();
QStringList catalogueSources(const QString& context);

// Applies the tables of the window of object again: after a handler ran, texts it put on screen
// are Portuguese until translated. Nothing at language 1.
void retranslateWindowOf(QObject* object) noexcept;

// The Portuguese source of the text object shows in slot ("text", "title", "hint", "tab0", ...) when
// the tables translated it and it still shows that translation; empty otherwise.
QString sourceText(const QObject* object, const QByteArray& slot, const QString& shown);

// The texts of window and its controls (grid titles included) still in Portuguese at language: a
// source of the catalogue or a text the walk met that no translation covers. Texts without a letter,
// short codes in capitals and the contents of data controls are not counted. Each line names the
// control, what kind of text it is and the text.
QStringList untranslatedTexts(QWidget* window, int language);

} // namespace vorta::widgets
