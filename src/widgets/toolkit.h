// The toolkit's shared state: its start and end (forms can only be created in between), the short
// date format the controls use, and the toolkit's own texts (message box buttons and captions, grid
// and editor texts) that a localizer may replace.
#pragma once

#include "base/error.h"

#include <QHash>
#include <QString>
#include <stdexcept>

namespace vorta::widgets {

// A failure of the widget layer itself, with a Portuguese text.
class Error : public vorta::Error {
public:
    explicit Error(const QString& text) : vorta::Error(ErrorKind::Widget, text) {}
};

// Must run before the first form is created; finalizeToolkit puts the texts back to their defaults
// and refuses new forms until the next initializeToolkit.
void initializeToolkit();
void finalizeToolkit();
bool toolkitInitialized();
// Throws Error when the toolkit is not initialised.
void requireToolkit();

// Qt date format of every date the controls show or read without an explicit one ("dd/MM/yyyy").
QString shortDateFormat();
void setShortDateFormat(const QString& qtFormat);

// The toolkit's own texts by id (see docs/module.md for the list); an unknown id gives the id.
QString toolkitText(const QString& id);
// Portuguese defaults of every id.
const QHash<QString, QString>& defaultToolkitTexts();
// Replaces the texts of the ids given (others keep their defaults); an empty map restores all.
void setToolkitTexts(const QHash<QString, QString>& texts);

// For tests: initialises the toolkit for the lifetime of the object.
class ToolkitScope {
public:
    ToolkitScope() { initializeToolkit(); }
    ~ToolkitScope() { finalizeToolkit(); }
    ToolkitScope(const ToolkitScope&) = delete;
    ToolkitScope& operator=(const ToolkitScope&) = delete;
};

} // namespace vorta::widgets
