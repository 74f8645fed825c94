#pragma once
// The menu editor's entry dialog: registers one new entry of a module and
// writes its command, which must be one that the menu engine can run. The
// window and program to run are chosen from the names of the registries.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/base/frm_seleccion.h"

// The names a menu entry can open or run: the registered windows
// ("Formulario"), the registered programs ("Programa"), or the icon files of
// Graficos/Iconos ("Icono"). Its result is the chosen name (an icon's path),
// or "X" when closed without choosing.
class frm_elegir_archivo : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_elegir_archivo();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::txt* txtnombre;
    controles_base::btn* btnseleccionar;

private:
    QString clase_;
};

class frm_add_menu : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_add_menu();
    // The module id; an empty one refuses the opening.
    bool iniciar(const QVariantList& argumentos) override;

    // "Registrar": false when a check stopped it (the dialog stays open).
    bool registrar();
    // The command of the entry as the fields hold it.
    QString comando() const;

    controles_base::txt* txtcodigo;
    controles_base::txt* txttexto;
    controles_base::cmb* cmbtipo;
    controles_base::opts* opttipoarchivo;  // 1 Formulario, 2 Programa
    controles_base::txt* txtarchivo;
    controles_base::btnimg* btnbuscararchivo;
    controles_base::txt* txticono;
    controles_base::btnimg* btnbuscaricono;
    controles_base::chk* chklibre;
    controles_base::chk* chkparametro;
    controles_base::txt* txtparametro;
    controles_base::btn* btnregistrar;

private:
    void cambio_tipo();
    void cambio_parametro();
    void buscar(controles_base::txt* destino, const QString& clase);
    // The next line number; false when the menu has no number left.
    bool siguiente_linea(QString& linea);

    QString modulo_;
};

inline const char* kSinLineasMenu = "El menú ya tiene 999 líneas: no se puede numerar otra";
