// The language dispatcher and the per-form translation tables.
#include "translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace vorta::widgets {

namespace {

QList<LangDispatcher*>& registry() {
    static QList<LangDispatcher*> list;
    return list;
}

QString pick(const Texts& t, int language) {
    const int i = (language >= 1 && language <= LangDispatcher::LanguageCount) ? language - 1 : 0;
    return t[i].isEmpty() ? t[0] : t[i];
}

void setCaption(QObject* o, bool isForm, const QString& text) {
    if (isForm) {
        static_cast<QWidget*>(o)->setWindowTitle(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(text);
    } else if (auto* m = qobject_cast<QMenu*>(o)) {
        m->setTitle(text);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(text);
    } else if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
        static_cast<QWidget*>(o)->setWindowTitle(text);
    } else {
        o->setProperty("text", text);
    }
}

void setHint(QObject* o, const QString& text) {
    if (auto* a = qobject_cast<QAction*>(o))
        a->setToolTip(text);
    else if (o->isWidgetType())
        static_cast<QWidget*>(o)->setToolTip(text);
}

} // namespace

LangDispatcher::LangDispatcher(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
    registry().append(this);
}

LangDispatcher::~LangDispatcher() {
    registry().removeAll(this);
}

LangDispatcher* LangDispatcher::find(const QString& name) {
    const QList<LangDispatcher*>& l = registry();
    for (qsizetype i = l.size() - 1; i >= 0; --i)
        if (l[i]->objectName().compare(name, Qt::CaseInsensitive) == 0) return l[i];
    return nullptr;
}

QStringList LangDispatcher::languageNames() {
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void LangDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > LanguageCount) language = 1;
    active_ = language;
    emit languageChanged(language);
}

int LangDispatcher::languageFromText(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok, 10);
    return ok && n >= 1 && n <= LanguageCount ? n : 1;
}

LangTable::LangTable(QWidget* form, const QString& name) : QObject(form), form_(form) {
    setObjectName(name);
    setDispatcher(LangDispatcher::find());
}

void LangTable::setDispatcher(LangDispatcher* d) {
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
    captions_.append({control, Texts{pt, es, en}});
}

void LangTable::addHint(const QString& control, const QString& pt, const QString& es, const QString& en) {
    hints_.append({control, Texts{pt, es, en}});
}

QString LangTable::text(const QString& key) const {
    return text(key, activeLanguage());
}

QString LangTable::text(const QString& key, int language) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? QString() : pick(*it, language);
}

void LangTable::apply() {
    if (!form_) return;
    const int language = activeLanguage();
    auto target = [this](const QString& name) -> QObject* {
        if (name.isEmpty() || name == form_->objectName()) return form_;
        return form_->findChild<QObject*>(name);
    };
    for (const auto& [name, texts] : captions_)
        if (QObject* o = target(name)) setCaption(o, o == form_, pick(texts, language));
    for (const auto& [name, texts] : hints_)
        if (QObject* o = target(name)) setHint(o, pick(texts, language));
}

} // namespace vorta::widgets
