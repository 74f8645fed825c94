#include "ui/base/desarrollo.h"

#include <QWidget>

#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "security/datos_seguridad.h"
#include "ui/base/ventanas.h"

namespace {

template <typename E>
std::shared_ptr<E> cargar(Datos::aa_clase_base_datos_aa& d, const QString& clave) {
    return std::make_shared<E>(d.template cargar<E>(clave.trimmed()));
}

}  // namespace

bool cargar_usuario_contexto(const QString& id_user) {
    auto& c = app();
    Datos::Seguridad seguridad;
    auto usuario = cargar<Entidades::seg_usuarios>(seguridad, id_user);
    c.oUser = usuario;
    usuario->anexos.insert("oPerfil", cargar<Entidades::seg_perfiles>(seguridad, usuario->Id_Perfil().t()));
    usuario->anexos.insert("oPersonal", cargar<Entidades::rhs_personal>(seguridad, usuario->Id_Personal().t()));

    // The active contract of the user's staff record; the first row the server returns.
    const Cursor contratos = seguridad.ejecuta_sql_cursor(
        QStringLiteral("Select Id_Contrato from rhs_contratos Where Id_Personal = ? and Estado = 1"),
        {Valor(usuario->Id_Personal().t())});
    if (contratos.vacio()) {
        c.oSistema->mensaje(QString::fromUtf8(kSinContrato), QStringLiteral("M"));
        return false;
    }
    auto contrato = cargar<Entidades::rhs_contratos>(seguridad, contratos.texto(0, "Id_Contrato"));
    usuario->anexos.insert("oContrato", contrato);
    usuario->anexos.insert("oArea", cargar<Entidades::rhs_areas>(seguridad, contrato->Id_Area().t()));
    usuario->anexos.insert("oCargo", cargar<Entidades::rhs_cargos>(seguridad, contrato->Id_Cargo().t()));
    return true;
}

bool setdesarollo(QWidget* principal) {
    // 1. A clean run context; windows never rebuild a menu bar in this mode.
    auto& c = app();
    c.vaciar();

    // 2. Default folder and search folders.
    ventanas::poner_carpetas();

    // 3. Services, connection (reads the settings), parameters.
    c.oSistema = std::make_unique<Proc_Sistema::Sistema>();
    c.oConexion = std::make_unique<CnxBd::cnxmysql>();
    c.oSet = std::make_unique<Proc_Sistema::Parametros>();
    c.oSet->cargar_parametros();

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
    const Cursor periodo = seguridad.ejecuta_sql_cursor(QStringLiteral("Select Per_Largo from prg_calendario Where Fecha = curdate();"));
    c.oSet->Periodo_Actual = periodo.vacio() ? QString() : periodo.texto(0, "Per_Largo");

    // 9.
    mensajes::actual().aviso_simple(QStringLiteral("Seteo Cargado"));
    return true;
}
