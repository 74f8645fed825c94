#pragma once
// The builder of a window's layout: the data grid of label-and-control rows
// with the house margins, the footer of buttons, and the named controls the
// windows repeat (read-only boxes, the password box, buttons).
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "ui/base/controles.h"

namespace controles_base {

// The house margins and spacings of a data window.
inline constexpr int kMargen = 14, kMargenPie = 12, kEspacioColumnas = 10, kEspacioFilas = 8;
// The gap between the controls of a row laid out by the window itself (a
// label and its box, a box and its search button).
inline constexpr int kEspacioEnFila = 6;

// The password box: shown as "*", letters kept as typed, at most `maximo` characters.
txt* caja_clave(QWidget* ventana, const char* nombre, int maximo = 20);
// A box that shows data: read only, takes no focus.
txt* caja_solo_lectura(QWidget* ventana, const char* nombre);
// A date box dd/mm/yyyy, empty until typed.
txt* caja_fecha(QWidget* ventana, const char* nombre);
// The date typed; invalid when empty or not a date.
QDate fecha_de(const txt* caja);
// Whether the date typed is not after today (an empty box or one that is no
// date passes); when it is, the user is told `mensaje` and the box takes the focus.
bool fecha_no_futura(txt* caja, const QString& mensaje);
// A box of an exact decimal with the places of its column (txtdecimal).
txtdecimal* caja_decimal(QWidget* ventana, const char* nombre, int enteros, int decimales);
// The small search button that stands beside a box ("buscar.png").
btnimg* boton_buscar(QWidget* ventana, const char* nombre);
// A box and, when there is one, its button at its right; the box takes the width.
QHBoxLayout* con_boton(QWidget* caja, QWidget* boton);
// A picture button of the column beside a grid (add, remove...), 40 by 36.
btnimg* boton_imagen(QWidget* ventana, const char* nombre, const char* imagen, const char* ayuda);
// A grid and, at its right, its column of picture buttons from the top; the
// grid takes the width.
QHBoxLayout* con_botones(QWidget* grilla, std::initializer_list<QWidget*> botones);

class formulario {
public:
    // The window's layout is the data grid; with `al_lado`, that widget
    // stands at the left of the grid (a list the grid shows an entry of).
    explicit formulario(QWidget* ventana, QWidget* al_lado = nullptr);

    QGridLayout* rejilla() const { return rejilla_; }
    int fila_actual() const { return fila_; }

    // A label and its control on the next row; the label of a multi-line
    // control stands at its top. Hands the control back.
    template <typename T>
        requires std::is_base_of_v<QWidget, T>
    T* fila(const char* texto, T* control) {
        poner_fila(texto, control);
        return control;
    }
    void fila(const char* texto, QLayout* capa);
    // A row of several labelled controls: the first label in the label
    // column, the others beside their controls on the same row.
    using al_lado = std::pair<const char*, QWidget*>;
    void fila(const char* texto, QWidget* control, std::initializer_list<al_lado> siguientes);
    // A row of small boxes of one width, each after its own label (minimum,
    // maximum, nominal...); the rest of the row stays empty.
    void fila_de_cajas(const char* texto, std::initializer_list<al_lado> cajas, int ancho);
    // Controls side by side at their own widths (a date and its hour, a key
    // that stands by its label); the rest of the row stays empty.
    void fila_seguida(const char* texto, std::initializer_list<QWidget*> controles);
    // A control across the grid on the next row (a tree, a grid); with
    // `crece` the row takes the height the window gains.
    void fila_entera(QWidget* control, bool crece = false);
    void fila_entera(QLayout* capa);
    // Two columns of sections across the grid, each stacked from the top;
    // the columns share the width.
    void columnas(std::initializer_list<QWidget*> izquierda, std::initializer_list<QWidget*> derecha);
    // The footer row across the grid: `izquierda` at the left, then the
    // buttons at the right; with a `texto`, the footer is a labelled row.
    QHBoxLayout* pie(std::initializer_list<QWidget*> botones, std::initializer_list<QWidget*> izquierda = {},
                     const char* texto = nullptr);
    // The control column is at least this wide.
    void ancho_controles(int pixeles) { rejilla_->setColumnMinimumWidth(1, pixeles); }

    // Named controls of the window.
    template <typename T>
    T* control(const char* nombre) {
        auto* c = new T(ventana_);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    }
    txt* caja(const char* nombre, int maximo = 0);
    txt* solo_lectura(const char* nombre) { return caja_solo_lectura(ventana_, nombre); }
    txt* fecha(const char* nombre) { return caja_fecha(ventana_, nombre); }
    txtdecimal* decimal(const char* nombre, int enteros, int decimales) {
        return caja_decimal(ventana_, nombre, enteros, decimales);
    }
    edt* nota(const char* nombre, int alto, bool de_lectura = false);
    // A check box with its caption ("Activo" by default).
    chk* casilla(const char* nombre, const QString& texto = QStringLiteral("Activo"));
    txt* clave(const char* nombre, int maximo = 20) { return caja_clave(ventana_, nombre, maximo); }
    btn* boton(const char* nombre, const QString& texto, int ancho = 100, int alto = 32);
    QLabel* rotulo(const char* nombre);

private:
    void poner_fila(const char* texto, QWidget* control);

    QWidget* ventana_;
    QGridLayout* rejilla_;
    int fila_ = 0;
};

}  // namespace controles_base
