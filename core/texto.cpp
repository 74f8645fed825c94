#include "core/texto.h"

#include <QCollator>
#include <QLocale>
#include <atomic>

namespace texto {
namespace {
// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the byte is unused).
constexpr char16_t kAltos[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
std::atomic<bool> g_binario{false};
}  // namespace

QByteArray a_cp1252(const QString& s) {
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kAltos[i] == u && u != 0) b = char(0x80 + i);
        out.append(b);
    }
    return out;
}

bool cabe_en_cp1252(const QString& s) { return desde_cp1252(a_cp1252(s)) == s; }

QString desde_cp1252(const QByteArray& b) {
    QString out;
    out.reserve(b.size());
    for (char ch : b) {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 0x80 && u <= 0x9F && kAltos[u - 0x80] != 0)
            out.append(QChar(kAltos[u - 0x80]));
        else
            out.append(QChar(u));
    }
    return out;
}

QString sin_espacios(const QString& s) {
    qsizetype ini = 0, fin = s.size();
    while (ini < fin && s[ini] == QLatin1Char(' ')) ++ini;
    while (fin > ini && s[fin - 1] == QLatin1Char(' ')) --fin;
    return s.mid(ini, fin - ini);
}

QString primeros_caracteres(const QString& s, int n) {
    qsizetype i = 0;
    for (int vistos = 0; i < s.size() && vistos < n; ++vistos)
        i += (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? 2 : 1;
    return s.left(i);
}

QString literal(const QString& s) {
    QString v = s;
    v.replace('\\', QLatin1String("\\\\"));
    v.replace('\'', QLatin1String("''"));
    return '\'' + v + '\'';
}

void usar_orden_binario() { g_binario = true; }

int comparar_local(const QString& a, const QString& b) {
    if (g_binario) {
        const QByteArray x = a_cp1252(a), y = a_cp1252(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    static const QCollator espanol(QLocale(QLocale::Spanish, QLocale::Peru));
    return espanol.compare(a, b);
}

QString con_miles(qint64 n) {
    QString cifras = QString::number(n < 0 ? -n : n);
    for (int i = int(cifras.size()) - 3; i > 0; i -= 3) cifras.insert(i, QLatin1Char(','));
    return n < 0 ? QLatin1Char('-') + cifras : cifras;
}

}  // namespace texto
