// The Windows-1252 code page our users' files are written in, done by hand so that it works
// without ICU. Exports decodeWindows1252 and encodeWindows1252.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vorta::extrato {

// Every byte maps to one character; the five bytes the code page leaves undefined map to the
// control characters of the same value, as Windows does, so that any byte string round-trips.
QString decodeWindows1252(QByteArrayView bytes);

// Appends the bytes of text to out; false (out unspecified) when a character has no byte.
bool encodeWindows1252(QStringView text, QByteArray& out);

} // namespace vorta::extrato
