#pragma once
// Text helpers shared by the gateway: the workstation's code page
// (Windows-1252) and the quoted literal the command builder writes.
#include <QByteArray>
#include <QString>

namespace texto {

// Windows-1252 bytes of a text; a character outside the code page becomes "?".
QByteArray a_cp1252(const QString& s);
QString desde_cp1252(const QByteArray& b);
// Whether every character of a text is in the code page, so that its bytes
// give the same text back.
bool cabe_en_cp1252(const QString& s);

// The text without the spaces before and after it; tabs and line breaks are
// part of the text and stay.
QString sin_espacios(const QString& s);
// The first `n` characters of a text, counted as characters (a character
// outside the basic plane, such as an emoji, is one and is never split).
QString primeros_caracteres(const QString& s, int n);

// A quoted SQL literal: single quote, the text with every single quote and
// every backslash doubled, single quote. The server runs without
// NO_BACKSLASH_ESCAPES, so this is exact.
QString literal(const QString& s);

// Local text comparison: Spanish order until the first database connection,
// byte order of the code page from then on.
void usar_orden_binario();
int comparar_local(const QString& a, const QString& b);

// A whole number with "," between its thousands: 12,345.
QString con_miles(qint64 n);

}  // namespace texto
