/*
 * Holds the run context behind one pointer and fills it in stages. A start first prepares the
 * services, the connection and the parameters, and then loads the user and the current period,
 * which read the database through that connection. The rest of the program reaches the same state
 * through app(), which checks that it is called on the main thread.
 */
#include "core/contexto.h"

#include <QFileInfo>

#include "core/ajustes.h"
#include "core/cnxbd.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/hilos.h"
#include "core/parametros.h"
#include "core/sistema.h"

// Defined here because the header only declares the types held by the unique_ptr members, and
// destroying them needs their full definitions.
Contexto::Contexto() = default;
Contexto::~Contexto() = default;

// The menu pointer is only cleared, since it is not owned. The connection goes before the services
// object, the reverse of the order in which preparar_conexion makes them.
void Contexto::vaciar() {
    oMenu = nullptr;
    oUser.reset();
    oSuc.reset();
    oSes.reset();
    oSet.reset();
    oConexion.reset();
    oSistema.reset();
    pcModulo.clear();
    lProduccion = false;
}

QString Contexto::id_usuario() const { return oUser ? oUser->Id_User().t() : QString(); }
QString Contexto::nombre_usuario() const { return oUser ? oUser->Nombre_User().t() : QString(); }
QString Contexto::id_sesion() const { return oSes ? oSes->Id_Sesion().t() : QString(); }
QString Contexto::id_estacion() const { return oSes ? oSes->Id_Estacion().t() : QString(); }

namespace {
Contexto g_principal;

// The reads of the login context.
class DatosContexto : public Datos::aa_clase_base_datos_aa {
public:
    // The active contracts of a staff member: Id_Contrato.
    Cursor contratos_vigentes(const QString& id_personal) {
        return ejecuta_sql_cursor(QStringLiteral("Select Id_Contrato from rhs_contratos Where Id_Personal = ? and Estado = 1"),
                                  {Valor(id_personal)});
    }
    // Today's period as the calendar names it: Per_Largo; no row for a day the calendar lacks.
    Cursor periodo_de_hoy() {
        return ejecuta_sql_cursor(QStringLiteral("Select Per_Largo from prg_calendario Where Fecha = curdate();"));
    }
};

Contexto* g_actual = &g_principal;

// Why the settings just read give no usable connection, or empty text. A
// start stops on it at once instead of failing at every data call and then
// offering to register the workstation.
QString problema_ajustes(const CnxBd::cnxmysql& conexion) {
    const QString ruta = ajustes::ruta(ajustes::kArchivoConexion);
    const QString cola = QStringLiteral("; no es posible iniciar el sistema");
    // The file itself is checked first, so that a missing one is named as such and not as a list
    // of missing settings.
    const QFileInfo archivo(ruta);
    if (!archivo.isFile() || !archivo.isReadable())
        return QString::fromUtf8("No existe o no se puede abrir el archivo de configuración de conexión ") + ruta + cola;
    if (!conexion.faltantes().isEmpty())
        return QString::fromUtf8("El archivo de configuración de conexión ") + ruta + " no tiene los datos " +
               conexion.faltantes().join(", ") + cola;
    if (!conexion.ilegibles().isEmpty())
        return QString::fromUtf8("El archivo de configuración de conexión ") + ruta + " tiene datos que no se pueden descifrar (" +
               conexion.ilegibles().join(", ") + QString::fromUtf8(") con la frase de esta instalación, ") +
               ajustes::ruta(ajustes::kArchivoFrase) + cola;
    return {};
}

template <typename E>
std::shared_ptr<E> cargar(const QString& clave) {
    return std::make_shared<E>(Datos::aa_clase_base_datos_aa().cargar<E>(clave.trimmed()));
}
}  // namespace

// A worker thread that reaches for the run context is a programming error;
// the log names it (the context itself cannot refuse).
Contexto& app() {
    hilos::comprobar_hilo_principal("app()");
    return *g_actual;
}
// The caller keeps ownership, so the context must outlive its time in force; null goes back to the
// main one. A reference taken from app() earlier still names the former context.
void activar(Contexto* c) { g_actual = c ? c : &g_principal; }

bool preparar_conexion() {
    auto& c = app();
    // The old connection is released before the services object it was made with is replaced.
    c.oConexion.reset();
    c.oSistema = std::make_unique<Proc_Sistema::Sistema>();
    c.oConexion = std::make_unique<CnxBd::cnxmysql>();
    const QString problema = problema_ajustes(*c.oConexion);
    if (problema.isEmpty()) return true;
    c.oSistema->mensaje(problema, QStringLiteral("M"));
    return false;
}

bool preparar_contexto() {
    auto& c = app();
    c.oSet.reset();
    const bool lista = preparar_conexion();
    // Made even when the connection is not ready, so that oSet is not null after either result.
    c.oSet = std::make_unique<Proc_Sistema::Parametros>();
    if (lista) c.oSet->cargar_parametros();
    return lista;
}

// Needs the services and the connection in place. On a false result the context already holds the
// user with oPerfil and oPersonal, but without the contract, area and position.
bool cargar_usuario_contexto(const QString& id_user) {
    auto& c = app();
    auto usuario = cargar<Entidades::seg_usuarios>(id_user);
    // The context and the local pointer share one record, so the entries added to anexos below are
    // seen through oUser as well.
    c.oUser = usuario;
    usuario->anexos.insert("oPerfil", cargar<Entidades::seg_perfiles>(usuario->Id_Perfil().t()));
    usuario->anexos.insert("oPersonal", cargar<Entidades::rhs_personal>(usuario->Id_Personal().t()));

    const Cursor contratos = DatosContexto().contratos_vigentes(usuario->Id_Personal().t());
    // A query that failed also gives an empty set, so it ends here with the same message as a user
    // without a contract.
    if (contratos.vacio()) {
        c.oSistema->mensaje(QString::fromUtf8(kSinContrato), QStringLiteral("M"));
        return false;
    }
    auto contrato = cargar<Entidades::rhs_contratos>(contratos.texto(0, "Id_Contrato"));
    usuario->anexos.insert("oContrato", contrato);
    usuario->anexos.insert("oArea", cargar<Entidades::rhs_areas>(contrato->Id_Area().t()));
    usuario->anexos.insert("oCargo", cargar<Entidades::rhs_cargos>(contrato->Id_Cargo().t()));
    return true;
}

// Needs oSet to exist. A failed query leaves the period empty, just as a missing calendar row
// does.
void cargar_periodo_actual() {
    const Cursor periodo = DatosContexto().periodo_de_hoy();
    app().oSet->Periodo_Actual = periodo.vacio() ? QString() : periodo.texto(0, "Per_Largo");
}
