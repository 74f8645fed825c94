#include "ui/base/desarrollo.h"

#include <QWidget>

#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/sistema.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/ventanas.h"

namespace {

template <typename E>
std::shared_ptr<E> cargar(Datos::aa_clase_base_datos_aa& d, const QString& clave) {
    return std::make_shared<E>(d.template cargar<E>(clave.trimmed()));
}

}  // namespace

bool setdesarollo(QWidget* principal) {
    // 1. A clean run context; windows never rebuild a menu bar in this mode.
    auto& c = app();
    c.vaciar();

    // 2. Default folder and search folders.
    ventanas::poner_carpetas();

    // 3. Services, connection (reads the settings), parameters.
    if (!preparar_contexto()) return false;

    // 4-5. The fixed user with its records and active contract.
    Datos::Seguridad seguridad;
    if (!seguridad.cargar<Entidades::seg_usuarios>(QString::fromUtf8(kUsuarioDesarrollo)).Valido) {
        c.oSistema->mensaje(QStringLiteral("No existe el usuario ") + kUsuarioDesarrollo +
                                QStringLiteral(", no es posible iniciar el sistema"),
                            QStringLiteral("M"));
        return false;
    }
    if (!cargar_usuario_contexto(QString::fromUtf8(kUsuarioDesarrollo))) return false;

    // 6. Branch, placeholder session (no row is written), module.
    c.oSuc = cargar<Entidades::gen_sucursal>(seguridad, QStringLiteral("S01"));
    c.oSes = cargar<Entidades::seg_sesiones>(seguridad, QStringLiteral("XXXXXXXXXX"));
    c.pcModulo = QStringLiteral("01");

    // 7. Caption.
    if (principal) principal->setWindowTitle(QStringLiteral("VIRL 4.0 - Desarrollo"));

    // 8. Current period.
    cargar_periodo_actual();

    // 9.
    mensajes::actual().aviso_simple(QStringLiteral("Seteo Cargado"));
    return true;
}
