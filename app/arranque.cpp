#include "app/arranque.h"

#include <QGuiApplication>
#include <QScreen>

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLocale>
#include <QSessionManager>
#include <QTime>
#include <memory>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/security/datos_seguridad.h"
#include "security/frm_registra_estacion.h"
#include "ui/base/controles.h"
#include "ui/base/ventanas.h"
#include "ui/pantalla/pantalla.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"
#include "ui/pantalla/verificacion.h"

namespace arranque {
using controles_base::decir;

namespace {

std::unique_ptr<pantalla::ventana_principal> g_principal;
QVariantMap g_tablas;
QMetaObject::Connection g_sesion_sistema;

void fin_por_defecto() { QCoreApplication::exit(0); }
std::function<void()> g_fin = fin_por_defecto;

ventanas::RegistroPrograma registro_cerrar("cerrar", [](const QVariantList&) { return QVariant(cerrar()); });
ventanas::RegistroPrograma registro_cierreorden("cierreorden", [](const QVariantList&) {
    cierreorden();
    return QVariant(true);
});

QString hora_actual() { return QTime::currentTime().toString(QStringLiteral("HH:mm")); }

template <typename E>
std::shared_ptr<E> cargar(const QString& clave) {
    return std::make_shared<E>(Datos::Seguridad().cargar<E>(clave.trimmed()));
}

// Nothing of a previous run in this process survives.
void limpiar() {
    if (g_principal) g_principal->poner_cierre({});
    g_principal.reset();
    g_tablas.clear();
    QObject::disconnect(g_sesion_sistema);
    app().vaciar();
}

// What users see of the environment for the whole run: the decimal point
// ".", no group separators; dates are shown dd/mm/yyyy by every window.
void preparar_entorno() {
    QLocale local(QLocale::Spanish, QLocale::Peru);
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(local);
}

// The session row is closed: end date and time, Estado 0. Whether the save
// succeeds does not hold the end back.
void cerrar_sesion() {
    auto& c = app();
    if (!c.oSes) return;
    c.oSes->Fec_Salida() = QDate::currentDate();
    c.oSes->Hor_Salida() = hora_actual();
    c.oSes->Estado() = 0;
    Datos::Seguridad().sesiones_modificar(*c.oSes);
}

// The shut-down handler no longer stands in the way; every window still
// open closes without saving; the program ends.
void quitar_manejador() {
    if (g_principal) g_principal->poner_cierre({});
    QObject::disconnect(g_sesion_sistema);
}

void terminar() {
    quitar_manejador();
    const auto ventanas_abiertas = QApplication::topLevelWidgets();
    for (QWidget* w : ventanas_abiertas) {
        if (w == g_principal.get() || !w->isVisible()) continue;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    }
    // The main window may be the one whose close box asked: it goes out of
    // sight now and is released after the event loop.
    if (g_principal) g_principal->hide();
    g_fin();
}

// The close box of the main window and the end of the desktop session
// run the shut-down handler instead of ending.
void instalar_manejador() {
    g_principal->poner_cierre([] { cerrar(); });
    if (auto* a = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        g_sesion_sistema = QObject::connect(a, &QGuiApplication::commitDataRequest, a, [](QSessionManager& gestor) {
            if (!cerrar()) gestor.cancel();
        });
}

}  // namespace

bool version_vigente(const QString& prg00) { return prg00.trimmed().startsWith(QString::fromLatin1(kVersion)); }

pantalla::ventana_principal* principal() { return g_principal.get(); }
const QVariantMap& oTablas() { return g_tablas; }
void poner_fin(std::function<void()> fin) { g_fin = fin ? std::move(fin) : std::function<void()>(fin_por_defecto); }

bool main_sistema() {
    limpiar();
    auto& c = app();
    // The main window stays hidden until the run context exists.
    preparar_entorno();
    g_principal = std::make_unique<pantalla::ventana_principal>();
    g_principal->hide();
    c.lProduccion = true;
    ventanas::poner_carpetas();
    // Without usable connection settings nothing after this can work.
    if (!preparar_contexto()) return false;
    Datos::Seguridad seguridad;
    // The whole screen also where no window manager maximises it.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) g_principal->setGeometry(pantalla->availableGeometry());
    g_principal->showMaximized();
    // The splash window; its result is of no concern.
    ventanas::abrir(QStringLiteral("frm_ulmar"));

    // The workstation, registered on the spot when it is new; a blocked one
    // cannot start.
    Datos::Seguridad::poner_registro_estacion(frm_registra_estacion::registrar_estacion);
    const QString estacion = seguridad.obtener_id_estacion().trimmed();
    if (estacion.isEmpty() || estacion == "X") return false;
    {
        const Cursor e = seguridad.estacion_obtener_x_id(estacion);
        if (!e.vacio() && e.valor(0, "Estado").entero() == 0) {
            decir(QString::fromUtf8(kEstacionBloqueada));
            return false;
        }
    }
    g_principal->agregar_objetos();
    const QString version = c.oSet->valor(QStringLiteral("PRG00")).t();
    if (!version_vigente(version)) {
        decir(QString::fromUtf8(kVersionAntigua) + version);
        return false;
    }
    // The login: the user and the branch, or "X".
    const QVariant acceso = ventanas::abrir(QStringLiteral("frm_acceso"));
    const QString elegido = acceso.typeId() == QMetaType::QString ? acceso.toString() : QString();
    if (elegido.isEmpty() || elegido == "X" || !elegido.contains('|')) return false;
    const QString id_user = elegido.section('|', 0, 0).trimmed();
    const QString id_sucursal = elegido.section('|', 1).trimmed();

    // The lock is tested right after the login, before any session row or
    // password change: a locked user leaves nothing behind.
    if (Datos::acceso_usuario::bloqueado(id_user)) {
        decir(QString::fromUtf8(kUsuarioBloqueado));
        return false;
    }
    // The user with his profile, staff record, active contract, area and
    // position; the branch.
    c.oSuc = cargar<Entidades::gen_sucursal>(id_sucursal);
    if (!cargar_usuario_contexto(id_user)) return false;

    // The session row of this run.
    auto sesion = std::make_shared<Entidades::seg_sesiones>();
    sesion->Id_Sesion() = c.oSistema->generar_indice(QStringLiteral("SEG05"));
    sesion->Id_Estacion() = estacion;
    sesion->Id_User() = c.id_usuario();
    sesion->Fec_Ingreso() = QDate::currentDate();
    sesion->Hor_Ingreso() = hora_actual();
    sesion->Fec_Salida() = kFechaVacia;
    sesion->Hor_Salida() = QString();
    sesion->Estado() = 1;
    c.oSes = sesion;
    seguridad.sesiones_insertar(*sesion);

    // The forced password changes; the expiry test reads the user as the
    // first change left him.
    if (c.oUser->Cambia_Clave().entero() == 1) {
        decir(QString::fromUtf8(kDebeCambiarClave));
        ventanas::abrir(QStringLiteral("frm_cambia_clave"), {true});
    }
    const QDate vence = c.oUser->Fecha_Vcmto_clave().fecha();
    if (!vence.isValid() || vence < QDate::currentDate()) {
        decir(QString::fromUtf8(kClaveCaducada));
        ventanas::abrir(QStringLiteral("frm_cambia_clave"), {true});
    }

    cargar_periodo_actual();

    // The user's menu, in the module the user starts in.
    Pantalla::Procesos* menu = g_principal->crear_menu();
    g_tablas = menu->cargar_idtablas();
    menu->obtener_menu_usuario(c.id_usuario());
    menu->construir_menu(c.oUser->Id_Modulo().t(), true);
    g_principal->Reloj()->cargar_datos();
    // Polling.
    auto* verificacion = new pantalla::verificacion(g_principal.get());
    verificacion->Iniciar_verificacion = false;
    verificacion->Contador_verificacion = 0;
    g_principal->poner_verificacion(verificacion);
    verificacion->iniciar();
    instalar_manejador();
    // The event loop is main()'s.
    return true;
}

bool cerrar() {
    if (!app().oSistema || app().oSistema->mensaje(QString::fromUtf8(kPreguntaCierre), QStringLiteral("P")) != "S")
        return false;
    cerrar_sesion();
    terminar();
    return true;
}

void cierreorden() {
    // Nothing asks on the way out.
    quitar_manejador();
    cerrar_sesion();
    terminar();
}

void liberar() { limpiar(); }

}  // namespace arranque
