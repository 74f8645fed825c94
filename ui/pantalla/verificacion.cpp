#include "ui/pantalla/verificacion.h"

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/registry/datos_generales.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/ventanas.h"

namespace pantalla {

verificacion::verificacion(QObject* principal) : QObject(principal) {
    VerifTime = new tmrcrono(this);
    Cierra = new tmrcierre(this);
    connect(VerifTime, &QTimer::timeout, this, &verificacion::tic);
    connect(Cierra, &QTimer::timeout, this, &verificacion::tic_cierre);
}

void verificacion::iniciar() {
    Iniciar_verificacion = true;
    VerifTime->start();
}

void verificacion::tic() {
    // Not while a poll runs, nor while another operation asks whether to try the
    // connection again or says it failed: the poll's attempts would stack boxes
    // over that one.
    if (!Iniciar_verificacion || revisando_ || CnxBd::aviso_de_conexion_en_curso()) return;
    if (Contador_verificacion < kTicsPorRevision) {
        ++Contador_verificacion;
        return;
    }
    Contador_verificacion = 0;
    revisar();
}

void verificacion::revisar() {
    if (revisando_) return;
    revisando_ = true;
    auto& c = app();

    // Unread messages first, each in its own window, one after another.
    if (c.oUser) {
        const Cursor mensajes = Datos::Generales().mensajes_sin_leer_usuario(c.oUser->Id_User().t());
        for (int i = 0; i < mensajes.filas(); ++i) {
            const QString id = mensajes.texto(i, "Id_Mensaje");
            if (!id.isEmpty()) ventanas::abrir(QStringLiteral("frm_leer_mensaje"), {id});
        }
    }

    // Then the close orders of this session: only the first is acted on.
    bool cerrar = false;
    if (c.oSes) {
        Datos::Seguridad seguridad;
        const Cursor ordenes = seguridad.verificar_orden_cierre(c.oSes->Id_Sesion().t());
        if (!ordenes.vacio()) {
            const QString id = ordenes.texto(0, "Id_Orden");
            if (ventanas::abrir(QStringLiteral("frm_cierre"), {id}) == QVariant(QStringLiteral("S"))) {
                // Whether the order could be marked done does not hold back the end.
                auto orden = seguridad.cargar<Entidades::seg_ordencierre>(id);
                if (orden.Valido) {
                    orden.Vigente() = 0;
                    orden.Estado() = 0;
                    seguridad.ordencierre_modificar(orden);
                }
                cerrar = true;
            }
        }
    }
    // The result sets of both reads went with their scopes.
    if (cerrar) {
        VerifTime->stop();
        Cierra->start();
    }
    revisando_ = false;
}

void verificacion::tic_cierre() {
    Cierra->stop();
    VerifTime->stop();
    ventanas::ejecutar(QStringLiteral("cierreorden"));
}

}  // namespace pantalla
