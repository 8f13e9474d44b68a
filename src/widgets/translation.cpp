// The language dispatcher, the per-form translation tables and the catalogue lookup.
#include "translation.h"

#include "dbcontrols.h"
#include "dbgrid.h"
#include "i18n/textos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace vorta::widgets {

namespace {

// Being local to the function, the list exists as soon as the first dispatcher registers itself,
// even during static construction. It holds plain pointers without owning them; the destructor of
// LangDispatcher takes its own entry out.
QList<LangDispatcher*>& registry() {
    static QList<LangDispatcher*> list;
    return list;
}

QList<LangTable*>& tables() {
    static QList<LangTable*> list;
    return list;
}

// Languages count from 1 and the texts from 0. A language out of range gives the Portuguese text,
// and so does an empty translation: with {"Sair", "", "Exit"}, language 2 shows "Sair" and
// language 3 "Exit".
QString pick(const Texts& t, int language) {
    const int i = (language >= 1 && language <= LangDispatcher::LanguageCount) ? language - 1 : 0;
    return t[i].isEmpty() ? t[0] : t[i];
}

// ---- The catalogue: every source text by context, and the compiled translations.

struct Pattern {
    QRegularExpression re;
    QString source;
    QList<int> args; // the number of each capture: %2 before %1 is allowed
    // Number of characters outside the arguments. The patterns are sorted by it in descending
    // order, so that a text which is little more than an argument cannot catch what a longer
    // wording describes better; equal lengths keep the catalogue's order.
    qsizetype literal = 0;
};

struct Catalogue {
    QStringList contexts;
    QList<QStringList> sources;
    QHash<QString, QList<int>> contextsOf; // source -> contexts that declare it
    std::vector<Pattern> patterns;

    Catalogue() {
        static const QRegularExpression arg(QStringLiteral("%([1-9])"));
        for (int c = 0; c < i18n::contextCount(); ++c) {
            const i18n::Context& ctx = i18n::context(c);
            contexts.append(QString::fromUtf8(ctx.name));
            QStringList list;
            for (int i = 0; i < ctx.count; ++i) {
                const QString s = QString::fromUtf8(ctx.texts[i]);
                list.append(s);
                auto& where = contextsOf[s];
                if (!where.contains(c)) where.append(c);
                // A source that an earlier context declared already has its pattern, and lookup
                // goes through all its contexts by itself, so a second pattern would add nothing.
                if (!s.contains(arg) || where.size() > 1) continue;
                // A text with data in it: the parts between the arguments must match as they are.
                Pattern p;
                p.source = s;
                // Texts reach the patterns without the blanks around them (see translateIn).
                const QString core = s.trimmed();
                // "Item %1 de %2" becomes an expression with the literals "Item " and " de ", a
                // capture after each, and nothing more before the end. That gives args {1, 2} and
                // literal 5 + 4 = 9. For "%2 de %1" args would be {2, 1}, which is how translateIn
                // finds the capture that belongs to a number.
                QString re = QStringLiteral("^");
                qsizetype at = 0;
                auto it = arg.globalMatch(core);
                while (it.hasNext()) {
                    const auto m = it.next();
                    const QString lit = core.mid(at, m.capturedStart() - at);
                    p.literal += lit.size();
                    re += QRegularExpression::escape(lit) + QStringLiteral("(.*?)");
                    p.args.append(m.captured(1).toInt());
                    at = m.capturedEnd();
                }
                re += QRegularExpression::escape(core.mid(at)) + QStringLiteral("$");
                p.literal += core.size() - at;
                // The captured data may contain line breaks, which a dot would not match without
                // this option.
                p.re = QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
                patterns.push_back(std::move(p));
            }
            sources.append(list);
        }
        // The most specific text wins.
        std::stable_sort(patterns.begin(), patterns.end(),
                         [](const Pattern& a, const Pattern& b) { return a.literal > b.literal; });
    }
};

const Catalogue& catalogue() {
    static const Catalogue c;
    return c;
}

// The module's translations of language (2 or 3), loaded once from the resources.
QTranslator* moduleTranslator(int language) {
    static std::unique_ptr<QTranslator> loaded[LangDispatcher::LanguageCount];
    // Remembers the attempt, not the success: when the resource cannot be loaded, later calls
    // return null at once instead of trying to load it for every text.
    static bool tried[LangDispatcher::LanguageCount] = {};
    if (language < 2 || language > LangDispatcher::LanguageCount) return nullptr;
    const int i = language - 1;
    if (!tried[i]) {
        tried[i] = true;
        auto t = std::make_unique<QTranslator>();
        const QString name = language == 2 ? QStringLiteral("vorta_es") : QStringLiteral("vorta_en");
        if (t->load(name, QStringLiteral(":/i18n"))) loaded[i] = std::move(t);
    }
    return loaded[i].get();
}

// Gives the translation of exactly this source, or a null string when there is none. The preferred
// contexts are asked first, in their order, because the same Portuguese text may be worded
// differently from form to form; after them any context that declares the source will do.
QString lookup(const QString& source, int language, const QStringList& preferred) {
    QTranslator* t = moduleTranslator(language);
    if (!t) return {};
    const Catalogue& cat = catalogue();
    auto it = cat.contextsOf.find(source);
    if (it == cat.contextsOf.end()) return {};
    const QByteArray utf8 = source.toUtf8();
    for (const QString& p : preferred) {
        const int c = int(cat.contexts.indexOf(p));
        if (c >= 0 && it->contains(c)) {
            const QString r = t->translate(p.toUtf8().constData(), utf8.constData());
            if (!r.isEmpty()) return r;
        }
    }
    for (int c : *it) {
        const QString r = t->translate(cat.contexts[c].toUtf8().constData(), utf8.constData());
        if (!r.isEmpty()) return r;
    }
    return {};
}

// Tries the cheapest and most exact way first: the whole text, then the text without its outer
// blanks, then line by line, then the patterns with data. When nothing fits, the text comes back
// unchanged, and callers compare it with the input to learn whether anything was translated. Lines
// and captured parts come back through here; depth puts an end to that recursion, and text nested
// deeper than four levels stays as it is.
QString translateIn(const QString& text, int language, const QStringList& contexts, int depth) {
    if (language == 1 || text.isEmpty() || depth > 4) return text;
    // The exact lookup comes before the trimming, so a source that is declared with blanks of its
    // own is still found.
    QString r = lookup(text, language, contexts);
    if (!r.isNull()) return r;
    // Blanks around a text are layout, not wording.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].isSpace())
        ++b;
    while (e > b && text[e - 1].isSpace())
        --e;
    if (b == e) return text;
    if (b > 0 || e < text.size()) {
        const QString core = text.mid(b, e - b);
        const QString t = translateIn(core, language, contexts, depth + 1);
        // The core has no outer blanks left, so the recursive call cannot enter this branch again.
        // "  Nome" yields two blanks plus the translation of "Nome".
        return t == core ? text : text.left(b) + t + text.mid(e);
    }
    // The messages break lines with \n or, as the old boxes did, with \r.
    for (const QChar quebra : {QLatin1Char('\n'), QLatin1Char('\r')}) {
        if (!text.contains(quebra)) continue;
        // With \r\n the split at \n leaves an \r at the end of the lines; the recursive call takes
        // it for an outer blank and puts it back, so the line ends survive.
        QStringList lines = text.split(quebra);
        bool changed = false;
        for (QString& l : lines) {
            const QString t = translateIn(l, language, contexts, depth + 1);
            changed = changed || t != l;
            l = t;
        }
        // One translated line is enough to accept the split. If none changed, the text goes on
        // whole to the next separator and then to the patterns, whose captures may span lines.
        if (changed) return lines.join(quebra);
    }
    for (const Pattern& p : catalogue().patterns) {
        const auto m = p.re.match(text);
        if (!m.hasMatch()) continue;
        QString out = lookup(p.source, language, contexts);
        // A pattern without a translation in this language does not end the search; a less
        // specific one further down may still have one.
        if (out.isEmpty()) continue;
        // Each part is data or a text of its own.
        QString result;
        static const QRegularExpression arg(QStringLiteral("%([1-9])"));
        qsizetype at = 0;
        auto it = arg.globalMatch(out);
        while (it.hasNext()) {
            const auto a = it.next();
            result += out.mid(at, a.capturedStart() - at);
            const int n = a.captured(1).toInt();
            const int k = int(p.args.indexOf(n));
            // Capture 0 is the whole match, hence k + 1. For "Item 3 de 10" matched by "Item %1 de
            // %2" and the translation "%2: item %1", the number 2 is at index 1 of args, so
            // capture 2 ("10") comes first and the result is "10: item 3". An argument that the
            // source does not have is left in the output as written.
            result += k >= 0 ? translateIn(m.captured(k + 1), language, contexts, depth + 1) : a.captured();
            at = a.capturedEnd();
        }
        result += out.mid(at);
        // The caller puts back the text's own blanks.
        return p.source.trimmed() == p.source ? result : result.trimmed();
    }
    return text;
}

// ---- Qt's own dialogs and buttons.

void installQtTranslations(int language) {
    static std::unique_ptr<QTranslator> qtbase;
    static int loadedFor = 1;
    if (!QCoreApplication::instance()) return;
    // Taken out before anything else, so that language 1 ends with Qt's built-in texts and the old
    // translator is no longer installed when it is replaced below. The object is kept, and a
    // return to the same language installs it again without loading.
    if (qtbase) QCoreApplication::removeTranslator(qtbase.get());
    if (language == 1) return;
    if (loadedFor != language || !qtbase) {
        qtbase = std::make_unique<QTranslator>();
        const QString name = language == 2 ? QStringLiteral("qtbase_es") : QStringLiteral("qtbase_en");
        if (!qtbase->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            // An empty pointer makes the next call for this language try the file again, whatever
            // loadedFor says.
            qtbase.reset();
            return;
        }
        loadedFor = language;
    }
    QCoreApplication::installTranslator(qtbase.get());
}

// ---- The walk over a form: each text slot keeps its Portuguese source in a property, and the
// text it was given, so that a text the code changed since is taken as the new source.

bool walking = false;

QByteArray sourceKey(const char* slot) {
    return QByteArray("_vorta_pt_") + slot;
}
QByteArray shownKey(const char* slot) {
    return QByteArray("_vorta_tr_") + slot;
}

// An example: a slot holds source "Fechar", shown "Close", language 3. A walk in language 3 finds
// "Close" and returns; one in language 2 translates "Fechar" again, not "Close". If code has
// meanwhile put "Abrir" there, it differs from shown, so "Abrir" becomes the source. The language
// is stored with them so that repeated walks stay cheap.
template <class Get, class Set>
void translateSlot(QObject* o, const char* slot, int language, const QStringList& contexts, Get get,
                   Set set) {
    const QString cur = get();
    const QVariant src = o->property(sourceKey(slot).constData());
    const QVariant shown = o->property(shownKey(slot).constData());
    const QByteArray languageKey = QByteArray("_vorta_idioma_") + slot;
    QString source;
    if (src.isValid() && shown.toString() == cur) {
        // Already in this language: nothing changed since.
        if (o->property(languageKey.constData()).toInt() == language) return;
        source = src.toString();
    } else if (language == 1)
        return; // never translated, or changed by the code since: Portuguese already
    else
        source = cur;
    // An empty slot that was never translated gets no properties. One that has a source goes on,
    // so that the emptied text replaces the source remembered for it.
    if (source.isEmpty() && !src.isValid()) return;
    const QString out = translateIn(source, language, contexts, 0);
    // The properties are written even when no translation was found; source and shown are then
    // equal, and the next walk in this language returns early.
    o->setProperty(sourceKey(slot).constData(), source);
    o->setProperty(shownKey(slot).constData(), out);
    o->setProperty(languageKey.constData(), language);
    // Setting an equal text is avoided because it could cause work and repaints for nothing, and
    // the repaint of a label or button makes Watcher schedule another walk.
    if (out != cur) set(out);
}

// Controls that show data: data-aware ones, labels named as the data labels they stand for
// ("DBText..."), and any control marked with the property vortaDados.
bool isDataControl(const QObject* o) {
    // What these controls display comes from the data. A customer or category that happens to be
    // named like a catalogue text must not be shown translated.
    return qobject_cast<const DBText*>(o) || qobject_cast<const DBCheckBox*>(o) ||
           o->property("vortaDados").toBool() ||
           (qobject_cast<const QLabel*>(o) && o->objectName().startsWith(QLatin1String("DBText")));
}

// A text an object shows: its name among the object's texts, how to read it and how to change it.
struct TextSlot {
    QByteArray name;
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// A toolbar button keeps the width its form gave it unless the caption in this language needs
// more (the "larguraMinima" its bar recorded).
void ajustaLarguraDoBotao(QAbstractButton* b) {
    const QVariant minima = b->property("larguraMinima");
    // Must run after the caption is set, since the size hint depends on it. With a minimum of 75,
    // a caption that needs 92 gives 92, and one that needs 60 gives 75, so the button also shrinks
    // back when the language changes again.
    if (minima.isValid()) b->setFixedWidth(qMax(minima.toInt(), b->sizeHint().width()));
}

// Lists the slots of one object for translateObject and untranslatedTexts, which therefore agree
// on what counts as a text. The name becomes part of the property names, so two slots of one
// object must not share it. The functions hold the plain pointer and may only be called while the
// object lives.
QList<TextSlot> textSlots(QObject* o) {
    QList<TextSlot> l;
    if (auto* a = qobject_cast<QAction*>(o)) {
        if (!a->isSeparator())
            l.append({"text", [a] { return a->text(); }, [a](const QString& s) { a->setText(s); }});
        return l;
    }
    if (!o->isWidgetType()) return l;
    auto* w = static_cast<QWidget*>(o);
    if (w->isWindow())
        l.append(
            {"title", [w] { return w->windowTitle(); }, [w](const QString& s) { w->setWindowTitle(s); }});
    l.append({"hint", [w] { return w->toolTip(); }, [w](const QString& s) { w->setToolTip(s); }});
    // Data controls leave before the caption branches below, but after the hint and the title,
    // which are wording even on them.
    if (isDataControl(o)) {
        // A data check box still has a caption of its own.
        if (auto* c = qobject_cast<DBCheckBox*>(o))
            l.append({"text", [c] { return c->text(); }, [c](const QString& s) { c->setText(s); }});
        return l;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        l.append({"text", [b] { return b->text(); },
                  [b](const QString& s) {
                      b->setText(s);
                      ajustaLarguraDoBotao(b);
                  }});
    } else if (auto* lb = qobject_cast<QLabel*>(o)) {
        l.append({"text", [lb] { return lb->text(); }, [lb](const QString& s) { lb->setText(s); }});
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        l.append({"text", [g] { return g->title(); }, [g](const QString& s) { g->setTitle(s); }});
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        l.append({"text", [m] { return m->title(); }, [m](const QString& s) { m->setTitle(s); }});
    } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
        l.append({"placeholder", [e] { return e->placeholderText(); },
                  [e](const QString& s) { e->setPlaceholderText(s); }});
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(o); pe && pe->property("vortaTraduz").toBool()) {
        // A read-only message (the error form's): its text is a message, not data.
        l.append(
            {"plain", [pe] { return pe->toPlainText(); }, [pe](const QString& s) { pe->setPlainText(s); }});
    } else if (auto* c = qobject_cast<QComboBox*>(o); c && c->property("vortaTraduz").toBool()) {
        // A fixed list of choices (the code reads the chosen one's Portuguese text, sourceText).
        for (int i = 0; i < c->count(); ++i)
            l.append({"item" + QByteArray::number(i), [c, i] { return c->itemText(i); },
                      [c, i](const QString& s) { c->setItemText(i, s); }});
    } else if (auto* t = qobject_cast<QTabWidget*>(o)) {
        for (int i = 0; i < t->count(); ++i)
            l.append({"tab" + QByteArray::number(i), [t, i] { return t->tabText(i); },
                      [t, i](const QString& s) { t->setTabText(i, s); }});
    }
    return l;
}

void translateObject(QObject* o, int language, const QStringList& ctx) {
    for (const TextSlot& t : textSlots(o))
        translateSlot(o, t.name.constData(), language, ctx, t.get, t.set);
}

// The names of the tables placed directly on the form serve as the preferred contexts of lookup,
// in the order of the children. Tables of nested widgets are not included.
QStringList contextsOf(QWidget* form) {
    QStringList ctx;
    for (LangTable* t : form->findChildren<LangTable*>(Qt::FindDirectChildrenOnly)) {
        const QString n = t->tableName();
        if (!n.isEmpty() && !ctx.contains(n)) ctx.append(n);
    }
    return ctx;
}

void walk(QWidget* form, int language, bool headers) {
    const QStringList ctx = contextsOf(form);
    // findChildren does not return the form itself, so its title and hint are done separately.
    translateObject(form, language, ctx);
    // Changing a text may free helper objects of a control (a text editor's document parts).
    QList<QPointer<QObject>> all;
    for (QObject* o : form->findChildren<QObject*>())
        all.append(o);
    for (QObject* o : all) {
        if (!o) continue;
        translateObject(o, language, ctx);
        // Column titles are not slots: the model supplies them, so the views are only told to read
        // them again. With 5 columns the signal covers 0 to 4; the check above it keeps an empty
        // model from announcing a range that ends at -1.
        if (headers)
            if (auto* g = qobject_cast<DBGrid*>(o))
                if (g->model() && g->model()->columnCount() > 0)
                    emit g->model()->headerDataChanged(Qt::Horizontal, 0, g->model()->columnCount() - 1);
    }
}

} // namespace

namespace {

// After what a user does (a click, a key) the forms' handlers may have put Portuguese texts on
// screen: once the events of that input are done, every open form is translated again.
class Watcher : public QObject {
public:
    // Only observes: it returns false in all cases, so the events go on to their targets. Nothing
    // is translated from inside an event, least of all a paint event; the work is left to
    // schedule.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            schedule();
            break;
        case QEvent::Show:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) schedule();
            break;
        case QEvent::Paint:
            // A caption repaints when the code changed it (a page number, a button that turns into
            // another).
            if (qobject_cast<QLabel*>(watched) || qobject_cast<QAbstractButton*>(watched) ||
                qobject_cast<QGroupBox*>(watched))
                schedule();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void schedule() {
        // However many events arrive before the timer fires, they lead to a single pass over the
        // windows.
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the pass, so that repaints caused by the new texts can schedule
            // another one. That one finds the slots already in this language and changes nothing,
            // which ends the chain.
            pending_ = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) retranslateWindowOf(w);
        });
    }
    bool pending_ = false;
};

void watchInput(bool on) {
    static QPointer<Watcher> watcher;
    static QPointer<QCoreApplication> app;
    // The filter belongs to one application object. If that has been replaced, as happens when
    // several are created in one process, the old watcher goes and a new one is made below for the
    // current application. Deleting it empties the QPointer, which is what lets the later check
    // pass, and cancels a pass that was still waiting.
    if (watcher && (app != QCoreApplication::instance() || !on)) {
        if (app) app->removeEventFilter(watcher);
        delete watcher.data();
    }
    if (!on || watcher || !QCoreApplication::instance()) return;
    watcher = new Watcher;
    app = QCoreApplication::instance();
    app->installEventFilter(watcher);
}

} // namespace

// ---- The dispatcher.

LangDispatcher::LangDispatcher(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
    registry().append(this);
}

LangDispatcher::~LangDispatcher() {
    // Has to be settled before the removal, because find can no longer return this object
    // afterwards. Qt's own texts and the input filter are shared by the process and are only reset
    // when no dispatcher is left for find to return.
    const bool main = find() == this;
    registry().removeAll(this);
    if (main && active_ != 1 && !find()) {
        installQtTranslations(1);
        watchInput(false);
    }
}

LangDispatcher* LangDispatcher::find(const QString& name) {
    const QList<LangDispatcher*>& l = registry();
    // Searched from the end, so among dispatchers with the same name the one created last wins,
    // and the earlier one is found again once that is destroyed.
    for (qsizetype i = l.size() - 1; i >= 0; --i)
        if (l[i]->objectName().compare(name, Qt::CaseInsensitive) == 0) return l[i];
    return nullptr;
}

QStringList LangDispatcher::languageNames() {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void LangDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > LanguageCount) language = 1;
    // Set before the signal, since the tables it reaches read activeLanguage while they apply
    // their texts.
    active_ = language;
    const bool main = find() == this;
    // Only the dispatcher that find returns controls what the whole process shares; any other one
    // just informs the tables connected to it.
    if (main) {
        installQtTranslations(language);
        watchInput(language != 1);
    }
    emit languageChanged(language);
    // Tables made before any dispatcher existed follow the first one that selects a language.
    if (main)
        for (LangTable* t : QList<LangTable*>(tables()))
            if (!t->dispatcher() && tables().contains(t)) {
                // The connection made here is too late for the signal just emitted, hence the
                // explicit apply.
                t->setDispatcher(this);
                t->apply();
            }
}

int LangDispatcher::languageFromText(const QString& text) {
    bool ok = false;
    // " 2 " gives 2; "4", "0", "abc" and an empty text all give 1.
    const int n = text.trimmed().toInt(&ok, 10);
    return ok && n >= 1 && n <= LanguageCount ? n : 1;
}

// ---- The tables.

LangTable::LangTable(QWidget* form, const QString& name) : QObject(form), form_(form) {
    setObjectName(name);
    // May be null when no dispatcher exists yet. The table then counts as Portuguese until
    // setActiveLanguage of the main dispatcher picks it up from tables().
    setDispatcher(LangDispatcher::find());
    tables().append(this);
    if (form) form->installEventFilter(this);
}

LangTable::~LangTable() {
    tables().removeAll(this);
}

QString LangTable::tableName() const {
    // Worked out at each call, so a form that gets its name after the table was created is still
    // covered: an unnamed table on "F_Erro" is called "siLang_F_Erro".
    if (!objectName().isEmpty() || !form_ || form_->objectName().isEmpty()) return objectName();
    return QStringLiteral("siLang_") + form_->objectName();
}

void LangTable::setDispatcher(LangDispatcher* d) {
    // Without this the table would go on following the former dispatcher as well and be applied on
    // its language changes. A null dispatcher is accepted and leaves the table unconnected.
    if (dispatcher_) disconnect(dispatcher_, nullptr, this, nullptr);
    dispatcher_ = d;
    if (d) connect(d, &LangDispatcher::languageChanged, this, &LangTable::apply);
}

int LangTable::activeLanguage() const {
    return dispatcher_ ? dispatcher_->activeLanguage() : 1;
}

void LangTable::addString(const QString& key, const QString& pt, const QString& es, const QString& en) {
    strings_.insert(key, Texts{pt, es, en});
}

void LangTable::addCaption(const QString& control, const QString& pt, const QString& es, const QString& en) {
    // Entries are applied in the order they were added, so for the same control the last one is
    // what stays on screen.
    captions_.append({control, Texts{pt, es, en}});
}

void LangTable::addHint(const QString& control, const QString& pt, const QString& es, const QString& en) {
    hints_.append({control, Texts{pt, es, en}});
}

QString LangTable::text(const QString& key) const {
    return text(key, activeLanguage());
}

// An unknown key gives a null string. A key whose translation was left empty falls back to the
// catalogue, with this table's own context asked before those of the form's other tables.
QString LangTable::text(const QString& key, int language) const {
    auto it = strings_.find(key);
    if (it == strings_.end()) return QString();
    const int i = (language >= 1 && language <= LangDispatcher::LanguageCount) ? language - 1 : 0;
    if (!(*it)[i].isEmpty()) return (*it)[i];
    QStringList ctx{tableName()};
    if (form_)
        for (const QString& c : contextsOf(form_))
            if (!ctx.contains(c)) ctx.append(c);
    // i + 1 and not language: a value out of range was mapped to index 0 above and must be treated
    // as Portuguese here too.
    return translateIn((*it)[0], i + 1, ctx, 0);
}

void LangTable::apply() {
    applyTexts(true);
}

void LangTable::applyTexts(bool headers) {
    // The flag is shared by all forms. Setting texts can run handlers that lead back here, and
    // such a nested call is dropped instead of walking objects that are being changed.
    if (!form_ || walking) return;
    walking = true;
    const int language = activeLanguage();
    walk(form_, language, headers);
    // The table's own texts by control name come last: they are the form's word.
    auto target = [this](const QString& name) -> QObject* {
        // An empty name stands for the form, as does the form's own. Other names are looked up at
        // any depth, and an entry whose control does not exist is skipped.
        if (name.isEmpty() || name == form_->objectName()) return form_;
        return form_->findChild<QObject*>(name);
    };
    // Leaves the same properties as translateSlot. Without them the next walk would take the
    // table's text for a new Portuguese source and try to translate it; with them it sees its own
    // language and leaves the text alone.
    auto record = [language](QObject* o, const char* slot, const QString& pt, const QString& shown) {
        o->setProperty(sourceKey(slot).constData(), pt);
        o->setProperty(shownKey(slot).constData(), shown);
        o->setProperty((QByteArray("_vorta_idioma_") + slot).constData(), language);
    };
    for (const auto& [name, texts] : captions_)
        if (QObject* o = target(name)) {
            const QString s = pick(texts, language);
            if (o == form_ || (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
                               !qobject_cast<QAbstractButton*>(o) && !qobject_cast<QLabel*>(o))) {
                static_cast<QWidget*>(o)->setWindowTitle(s);
                record(o, "title", texts[0], s);
            } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
                b->setText(s);
                ajustaLarguraDoBotao(b);
                record(o, "text", texts[0], s);
            } else if (auto* l = qobject_cast<QLabel*>(o)) {
                l->setText(s);
                record(o, "text", texts[0], s);
            } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
                g->setTitle(s);
                record(o, "text", texts[0], s);
            } else if (auto* m = qobject_cast<QMenu*>(o)) {
                m->setTitle(s);
                record(o, "text", texts[0], s);
            } else if (auto* a = qobject_cast<QAction*>(o)) {
                a->setText(s);
                record(o, "text", texts[0], s);
            } else {
                // Other classes take the text through their "text" property. Nothing is recorded,
                // because the walk has no slot by that name for them.
                o->setProperty("text", s);
            }
        }
    for (const auto& [name, texts] : hints_)
        if (QObject* o = target(name)) {
            const QString s = pick(texts, language);
            if (auto* a = qobject_cast<QAction*>(o)) {
                // Not recorded: textSlots offers no hint for actions, so no walk would ever
                // compare it.
                a->setToolTip(s);
            } else if (o->isWidgetType()) {
                static_cast<QWidget*>(o)->setToolTip(s);
                record(o, "hint", texts[0], s);
            }
        }
    walking = false;
}

// The filter runs before the form handles its Show event, so the texts are in place first; the
// event is passed on in any case.
bool LangTable::eventFilter(QObject* watched, QEvent* event) {
    // A form shows what its code put there while hidden; translate it on the way in.
    if (watched == form_ && event->type() == QEvent::Show && activeLanguage() != 1) apply();
    return QObject::eventFilter(watched, event);
}

// ---- Free functions.

int currentLanguage() {
    LangDispatcher* d = LangDispatcher::find();
    return d ? d->activeLanguage() : 1;
}

QString translateText(const QString& portuguese, int language, const QStringList& contexts) {
    return translateIn(portuguese, language, contexts, 0);
}

QString translateText(const QString& portuguese) {
    return translateIn(portuguese, currentLanguage(), {}, 0);
}

QString valueWord(const QString& text) {
    struct Words {
        QSet<QString> exact;
        QList<QRegularExpression> withData; // "%1/Próximo Mês"
    };
    static const Words words = [] {
        Words w;
        static const QRegularExpression arg(QStringLiteral("%[1-9]"));
        // Only this context counts as wording here. A value that matches a text from elsewhere in
        // the catalogue is returned as it is, since it may be something the user typed.
        for (const QString& s : catalogueSources(QStringLiteral("siLang_Valores"))) {
            if (!s.contains(arg)) {
                w.exact.insert(s);
                continue;
            }
            // "%1/Próximo Mês" splits into an empty part and "/Próximo Mês"; joined with ".*" they
            // accept "05/Próximo Mês", whose translation is then left to translateText.
            QStringList parts;
            for (const QString& p : s.split(arg))
                parts << QRegularExpression::escape(p);
            w.withData.append(QRegularExpression(QStringLiteral("^") + parts.join(QStringLiteral(".*")) +
                                                 QStringLiteral("$")));
        }
        return w;
    }();
    if (text.isEmpty() || currentLanguage() == 1) return text;
    bool known = words.exact.contains(text);
    for (qsizetype i = 0; !known && i < words.withData.size(); ++i)
        known = words.withData[i].match(text).hasMatch();
    return known ? translateText(text, currentLanguage(), {QStringLiteral("siLang_Valores")}) : text;
}

bool isUntranslatedSource(const QString& text, int language) {
    if (language == 1) return false;
    const Catalogue& cat = catalogue();
    // A text the catalogue does not declare is not reported, as it may be data. If the
    // translations could not be loaded, every declared text counts as untranslated.
    if (!cat.contextsOf.contains(text)) return false;
    return lookup(text, language, {}).isEmpty();
}

QString sourceText(const QObject* object, const QByteArray& slot, const QString& shown) {
    if (!object) return {};
    const QVariant src = object->property(sourceKey(slot.constData()).constData());
    const QVariant out = object->property(shownKey(slot.constData()).constData());
    // Null when the slot was never translated or its text has changed since, so callers need a
    // fallback to the shown text, as untranslatedTexts has.
    return src.isValid() && out.toString() == shown ? src.toString() : QString();
}

QStringList catalogueContexts() {
    return catalogue().contexts;
}

QStringList catalogueSources(const QString& context) {
    const Catalogue& cat = catalogue();
    const qsizetype i = cat.contexts.indexOf(context);
    return i < 0 ? QStringList() : cat.sources[i];
}

void retranslateWindowOf(QObject* object) noexcept {
    if (walking || !object || currentLanguage() == 1) return;
    try {
        QObject* o = object;
        // Objects that are not widgets, such as actions, stand for the nearest widget among their
        // parents; without one there is no window to translate.
        while (o && !o->isWidgetType())
            o = o->parent();
        if (!o) return;
        QWidget* window = static_cast<QWidget*>(o)->window();
        // A hidden window needs no work now, because its tables translate it when it is shown.
        if (!window->isVisible()) return;
        // The grids' titles follow by themselves; the window may be on its way out here.
        for (LangTable* t : window->findChildren<LangTable*>(Qt::FindDirectChildrenOnly))
            t->applyTexts(false);
    } catch (...) {
        // An exception thrown in the middle of a walk skips the line that clears the flag; left
        // set, it would block every later translation.
        walking = false;
    }
}

namespace {

// Whether text is what the catalogue gives in language: one of its translations, one with data in
// it, or lines that each are one.
bool isTranslation(const QString& text, int language, int depth = 0) {
    struct Outputs {
        QSet<QString> exact;
        std::vector<QRegularExpression> patterns;
    };
    // Collected once per language at the first question, because it takes a lookup of every source
    // in the catalogue.
    static std::unique_ptr<Outputs> cache[LangDispatcher::LanguageCount];
    if (language < 2 || language > LangDispatcher::LanguageCount || depth > 4) return false;
    auto& c = cache[language - 1];
    if (!c) {
        c = std::make_unique<Outputs>();
        static const QRegularExpression arg(QStringLiteral("%[1-9]"));
        const Catalogue& cat = catalogue();
        for (auto it = cat.contextsOf.begin(); it != cat.contextsOf.end(); ++it) {
            const QString out = lookup(it.key(), language, {});
            if (out.isEmpty()) continue;
            c->exact.insert(out);
            if (!out.contains(arg)) continue;
            QString re = QStringLiteral("^");
            for (const QString& part : out.split(arg))
                re += QRegularExpression::escape(part) + QStringLiteral("(.*?)");
            // Removes the last "(.*?)", which is 5 characters long: the loop adds one after each
            // part, but there is one argument fewer than parts. "Item %1 of %2" has the parts
            // "Item ", " of " and an empty one, and keeps two captures.
            re.chop(5);
            c->patterns.emplace_back(re + QStringLiteral("$"),
                                     QRegularExpression::DotMatchesEverythingOption);
        }
    }
    const QString t = text.trimmed();
    if (c->exact.contains(text) || c->exact.contains(t)) return true;
    if (t.contains(QLatin1Char('\n'))) {
        // A line passes when it is blank, is a translation itself, or has nothing the catalogue
        // could translate, such as a number or a name. One line that could still be translated
        // makes the whole text fail.
        for (const QString& l : t.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty() && !isTranslation(l, language, depth + 1) &&
                translateIn(l, language, {}, 0) != l)
                return false;
        return true;
    }
    for (const QRegularExpression& re : c->patterns)
        if (re.match(t).hasMatch()) return true;
    return false;
}

} // namespace

QStringList untranslatedTexts(QWidget* window, int language) {
    QStringList out;
    if (!window || language == 1) return out;
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    // Codes in capitals ("OFX", "UF") and marks of a single letter ("x") are not words.
    static const QRegularExpression code(QStringLiteral("^([\\p{Lu}0-9 ./&$()-]{1,5}|.)$"));
    // A text shown as its Portuguese source that no translation covers.
    auto left = [&](const QString& shown, const QString& source) {
        // A text that differs from its source has been translated; one without letters, or a short
        // code, has nothing to translate.
        if (shown != source || !source.contains(letter) || code.match(source).hasMatch()) return false;
        const QString t = lookup(source, language, {});
        if (!t.isEmpty()) return t != source; // a translation that happens to be the same word is fine
        // The catalogue has no translation for this source, but code may have set a text that is
        // already in the target language, which is not a gap.
        return !isTranslation(shown, language);
    };
    auto name = [](QObject* o) {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                         : o->objectName();
    };
    QList<QObject*> all{window};
    all += window->findChildren<QObject*>();
    for (QObject* o : all) {
        // Invisible controls are left out, since nobody reads them in this state; the window
        // itself is checked either way.
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isVisible() && o != window) continue;
        if (auto* a = qobject_cast<QAction*>(o); a && !a->isVisible()) continue;
        for (const TextSlot& t : textSlots(o)) {
            const QString shown = t.get();
            // Without a remembered source the shown text is taken as its own source, so controls
            // no walk has reached are judged too.
            const QString pt = sourceText(o, t.name, shown);
            if (left(shown, pt.isEmpty() ? shown : pt))
                out.append(name(o) + QLatin1Char('.') + QString::fromLatin1(t.name) + QStringLiteral(": ") +
                           shown);
        }
        if (auto* g = qobject_cast<DBGrid*>(o)) {
            for (int c = 0; c < g->columnCount(); ++c) {
                if (!g->column(c).visible) continue;
                // The title as the user sees it is compared with the Portuguese one kept in the
                // column, because headers have no slot and no recorded properties.
                const QString shown = g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                if (left(shown, g->column(c).title))
                    out.append(name(o) + QStringLiteral(".coluna: ") + shown);
            }
        }
    }
    return out;
}

} // namespace vorta::widgets
