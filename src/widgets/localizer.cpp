// Reading the toolkit translation file and switching the toolkit's texts.
#include "localizer.h"

#include "toolkit.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace vorta::widgets {

namespace {

QString unescape(const QString& v, bool* ok) {
    QString out;
    *ok = true;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // Steps onto the escaped character, so it is consumed together with its backslash: two
        // backslashes followed by n give one backslash and an n, not a new line.
        if (++i >= v.size()) {
            *ok = false;
            return out;
        }
        switch (v[i].unicode()) {
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        case '"':
            out += QLatin1Char('"');
            break;
        default:
            *ok = false;
            return out;
        }
    }
    return out;
}

} // namespace

ToolkitLocalizer::ToolkitLocalizer(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("cxLocalizer"));
}

ToolkitLocalizer::~ToolkitLocalizer() {
    // The toolkit's texts are reset only if this object had put its own in place.
    if (active_) setToolkitTexts({});
}

void ToolkitLocalizer::loadFromFile(const QString& path) {
    QFile f(path);
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly))
        throw Error(
            QStringLiteral("Não foi possível ler o arquivo de tradução %1: %2")
                .arg(path, QFileInfo(path).isDir() ? QStringLiteral("é uma pasta") : f.errorString()));
    const QByteArray bytes = f.readAll();
    // readAll cannot report a failure itself and may return partial data, so the error state is
    // checked afterwards.
    if (f.error() != QFileDevice::NoError)
        throw Error(
            QStringLiteral("Não foi possível ler o arquivo de tradução %1: %2").arg(path, f.errorString()));
    // Stateless makes a sequence cut off at the end of the file an error instead of being held for
    // a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens on conversion to QString, so the type must stay explicit for hasError
    // below to mean anything.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw Error(QStringLiteral("O arquivo de tradução %1 não está em UTF-8.").arg(path));
    loadFromText(text, path);
}

// Parses into a local list and replaces languages_ only at the end, so a faulty line throws and
// leaves the languages loaded before untouched.
void ToolkitLocalizer::loadFromText(const QString& text, const QString& source) {
    QList<Language> langs;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Always throws, so the code after each check relies on the condition having held;
    // langs.last() below needs this.
    auto fail = [&](int line, const QString& why) {
        throw Error(QStringLiteral("Arquivo de tradução %1, linha %2: %3").arg(source).arg(line).arg(why));
    };
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // trimmed() does not remove a byte order mark, and with it a first line such as [X] would
        // not be recognised as a section.
        if (n == 0 && line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) continue;
        if (t.startsWith(QLatin1Char('['))) {
            if (!t.endsWith(QLatin1Char(']'))) fail(n + 1, QStringLiteral("seção sem ']'"));
            const QString name = t.mid(1, t.size() - 2).trimmed();
            if (name.isEmpty()) fail(n + 1, QStringLiteral("idioma sem nome"));
            for (const Language& l : langs)
                if (l.name.compare(name, Qt::CaseInsensitive) == 0)
                    fail(n + 1, QStringLiteral("idioma '%1' repetido").arg(name));
            langs.append({name, {}});
            continue;
        }
        // Only the first '=' separates: a=b=c gives the key a and the text b=c.
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq < 0) fail(n + 1, QStringLiteral("linha sem '=' fora de um comentário"));
        if (langs.isEmpty()) fail(n + 1, QStringLiteral("texto antes do primeiro idioma"));
        const QString key = t.left(eq).trimmed();
        if (key.isEmpty()) fail(n + 1, QStringLiteral("texto sem identificador"));
        QString value = t.mid(eq + 1).trimmed();
        // Quotes preserve spaces at the ends of a text. They are stripped before unescaping, so
        // "a\"" becomes a\" and then a". The size test leaves a single quote character alone.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        bool ok = true;
        value = unescape(value, &ok);
        if (!ok) fail(n + 1, QStringLiteral("sequência de escape inválida"));
        // A key repeated within one language replaces the earlier text.
        langs.last().texts.insert(key, value);
    }
    languages_ = langs;
    // The selection is kept by position, not by name. If the new file has fewer languages it falls
    // back to -1, for which texts() is empty.
    if (index_ >= languages_.size()) index_ = -1;
    if (active_) setToolkitTexts(texts());
}

QStringList ToolkitLocalizer::languages() const {
    QStringList l;
    for (const Language& x : languages_)
        l << x.name;
    return l;
}

// index counts from 0, while the error message shows it counted from 1.
void ToolkitLocalizer::setLanguageIndex(int index) {
    if (index < 0 || index >= languages_.size())
        throw Error(QStringLiteral("O arquivo de tradução não tem o idioma de número %1 (tem %2).")
                        .arg(index + 1)
                        .arg(languages_.size()));
    index_ = index;
    if (active_) setToolkitTexts(texts());
}

QHash<QString, QString> ToolkitLocalizer::texts() const {
    return index_ >= 0 && index_ < languages_.size() ? languages_[index_].texts : QHash<QString, QString>{};
}

// While inactive, loading and choosing a language only change the stored state; switching on hands
// the current texts to the toolkit.
void ToolkitLocalizer::setActive(bool on) {
    active_ = on;
    setToolkitTexts(on ? texts() : QHash<QString, QString>{});
}

} // namespace vorta::widgets
