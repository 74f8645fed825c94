#include "core/comando_menu.h"

#include <QVariant>

#include "core/decimal.h"

namespace comando_menu {
namespace {

bool es_letra(QChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool es_digito(QChar c) { return c >= '0' && c <= '9'; }
bool es_de_nombre(QChar c) { return es_letra(c) || es_digito(c) || c == '_'; }
bool es_blanco(QChar c) { return c == ' ' || c == '\t'; }

class Lector {
public:
    explicit Lector(const QString& t) : t_(t) {}

    bool fin() const { return i_ >= t_.size(); }
    QChar actual() const { return fin() ? QChar() : t_[i_]; }
    void avanzar() { ++i_; }

    // Skips blanks; true when at least one was there.
    bool blancos() {
        const qsizetype antes = i_;
        while (!fin() && es_blanco(t_[i_])) ++i_;
        return i_ > antes;
    }

    // A word of name characters ("" when none starts here).
    QString palabra() {
        const qsizetype inicio = i_;
        while (!fin() && es_de_nombre(t_[i_])) ++i_;
        return t_.mid(inicio, i_ - inicio);
    }

    // The keyword as a whole word at this point; the position moves past it
    // only when it matches.
    bool clave(const char* k) {
        const QString p = QString::fromLatin1(k);
        if (t_.mid(i_, p.size()).compare(p, Qt::CaseInsensitive) != 0) return false;
        const qsizetype tras = i_ + p.size();
        if (tras < t_.size() && es_de_nombre(t_[tras])) return false;
        i_ = tras;
        return true;
    }

    // One literal; nullopt (and the reason) when none is here.
    std::optional<QVariant> literal(QString& motivo) {
        const QChar c = actual();
        if (c == '\'' || c == '"') {
            const qsizetype cierre = t_.indexOf(c, i_ + 1);
            if (cierre < 0) {
                motivo = QStringLiteral("un texto del comando no cierra sus comillas");
                return std::nullopt;
            }
            const QString s = t_.mid(i_ + 1, cierre - i_ - 1);
            i_ = cierre + 1;
            return QVariant(s);
        }
        if (c == '.') {
            for (const char* l : {".T.", ".F."}) {
                const QString p = QString::fromLatin1(l);
                if (t_.mid(i_, 3).compare(p, Qt::CaseInsensitive) == 0) {
                    i_ += 3;
                    return QVariant(l[1] == 'T');
                }
            }
        }
        if (c == '+' || c == '-' || c == '.' || es_digito(c)) {
            const qsizetype inicio = i_;
            if (c == '+' || c == '-') ++i_;
            bool punto = false, digitos = false;
            while (!fin() && (es_digito(t_[i_]) || (t_[i_] == '.' && !punto))) {
                if (t_[i_] == '.') punto = true;
                else digitos = true;
                ++i_;
            }
            // "12abc" or "1.2.3" is no number: the next character must end it.
            if (digitos && (fin() || !(es_de_nombre(t_[i_]) || t_[i_] == '.'))) {
                const QString n = t_.mid(inicio, i_ - inicio);
                const auto d = Decimal::leer(n);
                if (d) {
                    if (!punto) return QVariant(qlonglong(d->mantisa()));
                    return QVariant::fromValue(*d);
                }
                motivo = QStringLiteral("el número %1 es demasiado grande").arg(n);
                return std::nullopt;
            }
            i_ = inicio;
        }
        motivo = QStringLiteral("los argumentos solo pueden ser textos entre comillas, números o .T./.F.");
        return std::nullopt;
    }

private:
    const QString& t_;
    qsizetype i_ = 0;
};

std::optional<Accion> rechazo(QString* motivo, const QString& texto) {
    if (motivo) *motivo = texto;
    return std::nullopt;
}

}  // namespace

std::optional<Accion> analizar(const QString& comando, QString* motivo) {
    const QString t = comando.trimmed();
    if (t.isEmpty()) return rechazo(motivo, QStringLiteral("el comando está vacío"));
    // One statement on one line: a line break would start another.
    if (t.contains('\n') || t.contains('\r')) return rechazo(motivo, QStringLiteral("el comando tiene más de una línea"));

    Lector l(t);
    if (!l.clave("Do") || !l.blancos()) return rechazo(motivo, QStringLiteral("el comando no empieza con Do"));

    Accion a;
    // "Do Form name" opens a window; "Do Form" with nothing after it is no command.
    if (l.clave("Form")) {
        if (!l.blancos()) return rechazo(motivo, QStringLiteral("falta el nombre del formulario"));
        a.tipo = Accion::Tipo::Form;
    }
    a.nombre = l.palabra();
    if (a.nombre.isEmpty()) return rechazo(motivo, QStringLiteral("falta un nombre de letras, dígitos y _"));
    // The name ends at a blank or at the end of the command.
    if (!l.fin() && !es_blanco(l.actual()))
        return rechazo(motivo, QStringLiteral("el nombre %1 va seguido de \"%2\"").arg(a.nombre, l.actual()));
    l.blancos();
    if (l.fin()) return a;

    if (!l.clave("With") || !l.blancos())
        return rechazo(motivo, QStringLiteral("después del nombre solo puede seguir With y los argumentos"));
    for (;;) {
        QString m;
        const auto v = l.literal(m);
        if (!v) return rechazo(motivo, m);
        a.argumentos << *v;
        l.blancos();
        if (l.fin()) break;
        if (l.actual() != ',') return rechazo(motivo, QStringLiteral("los argumentos se separan con comas y nada sigue al último"));
        l.avanzar();
        l.blancos();
    }
    return a;
}

}  // namespace comando_menu
