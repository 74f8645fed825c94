#pragma once
// The list window: a grid bound to one data call, with "Nuevo" and "Editar"
// opening the record dialog of its rows by name; after a save the list is
// read again and the saved key is the current row.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QList>
#include <functional>

#include "core/cursor.h"
#include "core/odbc.h"
#include "ui/base/almacen_textos.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

namespace controles_base {

// A column a grid shows: the result-set column, its header, its width (0:
// from the width of the column in the result set), whether its 0/1 values
// show as a check box, the places its numbers show with, thousands
// grouped (-1: as they come), and whether its texts keep their leading
// blanks (an indented outline).
struct columna_grilla {
    QString nombre;
    QString encabezado;
    int ancho = 0;
    bool casilla = false;
    int decimales = -1;
    bool sangria = false;
};

// Binds the grid to the rows with those columns, headers and widths.
void mostrar_columnas(grd* grilla, Cursor filas, const QList<columna_grilla>& columnas);
void mostrar_columnas(grd* grilla, almacen_textos filas, const QList<columna_grilla>& columnas);
// Orders the rows by the text of the column, in Spanish order; rows with
// equal texts keep their order.
void ordenar_filas(Cursor& filas, const QString& columna);
// The newest first by the date of the column; rows of one date keep their order.
void ordenar_por_fecha_reciente(Cursor& filas, const QString& columna);
// The rows for which `pasa` (given the row's number) holds, in their order,
// with the columns of `filas` (a list drawn from a set the window holds).
Cursor filas_que(Cursor filas, const std::function<bool(int)>& pasa);
// The row whose column holds the key; -1 when none.
int fila_de_clave(const Cursor& filas, const QString& columna, const QString& clave);

class frm_listado : public frm_base {
    Q_OBJECT
public:
    using Fuente = std::function<Cursor()>;
    // A read handing its rows one by one to the receiver (a Datos method's
    // by-rows form); the result code of the call.
    using Lectura = std::function<int(const odbc::Receptor&)>;

    // `dialogo`: the record dialog's window name; it is opened without an
    // argument for a new record and with the current row's key to edit it.
    frm_listado(Fuente datos, QList<columna_grilla> columnas, const QString& columna_clave, const QString& dialogo,
                QWidget* padre = nullptr);

    bool iniciar(const QVariantList& argumentos) override;

    // Runs the data call again; the row of `elegir` becomes current (the
    // first row when it is empty or absent).
    void cargar(const QString& elegir = {});
    void nuevo();
    void editar();
    // The key of the current row; empty when none.
    QString clave_actual() const;
    // A button of the window's own at the end of the footer.
    btn* agregar_boton(const char* nombre, const QString& texto);
    // The footer row, for a window's own controls at its left.
    QHBoxLayout* pie() const { return pie_; }
    // A labelled row above the grid (what the list belongs to, how it is
    // shown, a search); the labels of several rows share one column.
    void cabecera(const char* texto, QWidget* control);
    // A widget of the window's own at the left of the grid (a list the
    // grid's rows depend on).
    void poner_al_lado(QWidget* control);
    // A widget of the window's own at the right of the grid (what the
    // current row holds).
    void poner_a_la_derecha(QWidget* control);
    // A widget of the window's own below the grid, above the footer (the
    // detail of the current row).
    void poner_debajo(QWidget* control);

    grd* grilla;
    btn* btnnuevo;
    btn* btneditar;

protected:
    // The arguments the record dialog is opened with, for a new record and
    // for the current row's key.
    virtual QVariantList argumentos_nuevo() const { return {}; }
    virtual QVariantList argumentos_editar(const QString& clave) const { return {clave}; }
    // The rows come from `filas`, kept as their texts in a compact store in
    // place of a result set: a register of hundreds of thousands of rows
    // opens in a fraction of the time and memory. The grid's result set is
    // then empty; the rows are read through grilla->modelo().
    void filas_compactas(Lectura filas) { lectura_ = std::move(filas); }
    // "Editar" without a current row opens a new record (otherwise nothing).
    bool editar_sin_fila_es_nuevo = false;
    // After a save the first row is current, not the saved key.
    bool recargar_en_primera_fila = false;

    // Opens the named window with the arguments; a key it hands back (not
    // "X") reloads the list standing on it.
    void abrir_y_recargar(const QString& ventana, const QVariantList& argumentos);
    // The list is read again also when the dialog hands back no key,
    // standing on the row that was current (a dialog that changes rows at
    // once, before or without its save).
    bool recargar_sin_clave = false;
    // A further button at the end of the footer.
    btn* boton_pie(const char* nombre, const QString& texto);
    // The columns the grid shows from the next reading on (a list shown in
    // one of several ways).
    void poner_columnas(QList<columna_grilla> columnas) { columnas_ = std::move(columnas); }
    // A footer button shown as a picture with its tooltip, of the given size.
    void como_imagen(btn* boton, const QString& imagen, const QString& ayuda, int ancho = 40, int alto = 36);
    // After a dialog handed back a key: by default the list is read again
    // standing on it (or on its first row).
    virtual void recargar(const QString& clave) { cargar(recargar_en_primera_fila ? QString() : clave); }
    // The grid on the first row whose column begins with the text (trimmed,
    // whatever the case); the box turns red when no row does and the grid
    // goes back to its first row. An empty text is the first row, white.
    void ir_a_inicio(txt* caja, const QString& columna, const QString& texto);

private:
    void abrir_dialogo(const QVariantList& argumentos) { abrir_y_recargar(dialogo_, argumentos); }

    Fuente datos_;
    Lectura lectura_;
    QList<columna_grilla> columnas_;
    QString columna_clave_;
    QString dialogo_;
    QHBoxLayout* pie_ = nullptr;
    QGridLayout* cabecera_ = nullptr;
    QVBoxLayout* debajo_ = nullptr;
    QWidget* lado_ = nullptr;
};

}  // namespace controles_base
