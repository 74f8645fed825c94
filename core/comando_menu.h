#pragma once
// The command of a menu entry or a toolbar button, read as data. A command
// opens a window or runs a program by name, with literal arguments:
//
//     Do Form <name> [With <arg>, <arg> ...]
//     Do <name> [With <arg>, <arg> ...]
//
// Keywords in any case; a name is a word of ASCII letters, digits and "_";
// an argument is a text between single or double quotes, a number (digits
// with an optional sign and one decimal point) or a logical .T./.F.. Nothing
// else is accepted: a second statement, an expression, a variable, a clause
// after the name or text after the arguments makes the command unrunnable.
// The command is never evaluated; whether a window or program of that name
// exists is for the registries that run it to say.
#include <QString>
#include <QVariantList>
#include <optional>

namespace comando_menu {

struct Accion {
    enum class Tipo { Form, Programa };
    Tipo tipo = Tipo::Programa;
    QString nombre;
    // In order: a text as QString, a logical as bool, a whole number as
    // qlonglong, a number with a decimal point as Decimal (exact).
    QVariantList argumentos;
};

// The action of a command, or nullopt when the command has none of the
// shapes above; then `motivo`, when given, receives why.
std::optional<Accion> analizar(const QString& comando, QString* motivo = nullptr);

}  // namespace comando_menu
