#pragma once
// A whole production start of a user on a registered workstation of its own,
// up to the main screen: the splash closed at once, the login typed, and the
// forced password change (when it comes) answered with `nueva`.
#include <QFile>
#include <QLineEdit>

#include "app/arranque.h"
#include "tests/comun/ayuda_seguridad.h"
#include "tests/comun/conductor.h"
#include "ui/base/controles.h"

namespace prueba_seguridad {

struct InicioSesion {
    bool entro = false;
    bool cambio_forzado = false;
    std::vector<QString> vistas;
};

inline InicioSesion iniciar_sesion(const QString& nombre, const QString& clave, const QString& sucursal,
                                   const QString& nueva = QStringLiteral("Nueva2026")) {
    const QString serie = fijar_identidad();
    estacion("PUESTO " + serie.right(6), 1, serie);
    InicioSesion r;
    Conductor conductor;
    conductor.cuando("frm_ulmar", [](QDialog* w) { w->done(0); });
    conductor.cuando("frm_acceso", [&](QDialog* w) {
        prueba_ui::hijo<QLineEdit>(w, "txtUsuario")->setText(nombre);
        prueba_ui::hijo<QLineEdit>(w, "txtClave")->setText(clave);
        prueba_ui::hijo<controles_base::cmb>(w, "cmbsucursales")->poner_valor(sucursal);
        prueba_ui::pulsar(w, "btnacceder");
        if (w->isVisible()) w->done(0);
    });
    conductor.cuando("frm_cambia_clave", [&](QDialog* w) {
        r.cambio_forzado = true;
        prueba_ui::hijo<QLineEdit>(w, "txtactual")->setText(clave);
        prueba_ui::hijo<QLineEdit>(w, "txtnueva")->setText(nueva);
        prueba_ui::hijo<QLineEdit>(w, "txtconfirma")->setText(nueva);
        prueba_ui::pulsar(w, "btnactualizar");
    });
    r.entro = arranque::main_sistema();
    r.vistas = conductor.vistas;
    QFile::remove(ajustes::ruta(Proc_Sistema::kArchivoSerie));
    return r;
}

}  // namespace prueba_seguridad
