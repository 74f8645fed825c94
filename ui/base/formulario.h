#pragma once
// The builder of a window's layout: the data grid of label-and-control rows
// with the house margins, the footer of buttons, and the named controls the
// windows repeat (read-only boxes, the password box, buttons).
#include <QGridLayout>
#include <QHBoxLayout>
#include <initializer_list>

#include "ui/base/controles.h"

namespace controles_base {

// The house margins and spacings of a data window.
inline constexpr int kMargen = 14, kMargenPie = 12, kEspacioColumnas = 10, kEspacioFilas = 8;

class formulario {
public:
    // The window's layout is the data grid; with `al_lado`, that widget
    // stands at the left of the grid (a list the grid shows an entry of).
    explicit formulario(QWidget* ventana, QWidget* al_lado = nullptr);

    QGridLayout* rejilla() const { return rejilla_; }
    int fila_actual() const { return fila_; }

    // A label and its control on the next row.
    void fila(const char* texto, QWidget* control, Qt::Alignment alineado = Qt::AlignVCenter);
    void fila(const char* texto, QLayout* capa, Qt::Alignment alineado = Qt::AlignVCenter);
    // A control across the grid on the next row (a tree, a grid); with
    // `crece` the row takes the height the window gains.
    void fila_entera(QWidget* control, bool crece = false);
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
    // Shows data: read only, takes no focus.
    txt* solo_lectura(const char* nombre);
    edt* nota(const char* nombre, int alto, bool de_lectura = false);
    // Shown as "*", letters kept as typed, at most `maximo` characters.
    txt* clave(const char* nombre, int maximo = 20);
    btn* boton(const char* nombre, const QString& texto, int ancho = 100, int alto = 32);
    QLabel* rotulo(const char* nombre);

private:
    QWidget* ventana_;
    QGridLayout* rejilla_;
    int fila_ = 0;
};

}  // namespace controles_base
