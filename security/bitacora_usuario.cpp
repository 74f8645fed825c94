/*
 * Shows what one user did, narrowing from periods to sessions to the actions of a session. iniciar
 * reads the user's whole log once into filas_, and both grids are then built from those rows
 * without going back to the database. Choosing a period rebuilds the sessions, which in turn
 * rebuilds the actions, so the three levels stay in step.
 */
#include "security/bitacora_usuario.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <algorithm>
#include <map>

#include "core/entidades/entidades.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<bitacora_usuario> registro("bitacora_usuario", ventanas::Modo::Modal, {QStringLiteral("US000")});

// A result set of the given columns, empty.
Cursor vacio(const QStringList& columnas) {
    Cursor c(Cursor::nuevo_nombre());
    for (const QString& n : columnas) c.columnas().push_back({n});
    return c;
}

// The order matters: mostrar_periodo fills each row by position, with the first six columns copied
// from the log and Estado worked out last.
const QStringList kColumnasSesion = {"Id_Sesion",  "Descripcion", "Fec_Ingreso", "Hor_Ingreso",
                                     "Fec_Salida", "Hor_Salida",  "Estado"};
const QStringList kColumnasAccion = {"Fecha", "Hora", "Desc_Accion", "Anotacion"};

}  // namespace

bitacora_usuario::bitacora_usuario() {
    lstPeriodos = new lst(this);
    lstPeriodos->setObjectName("lstPeriodos");
    lstPeriodos->setFixedWidth(170);
    GrdSesiones = new grd(this);
    GrdSesiones->setObjectName("GrdSesiones");
    GrdSesiones->setMinimumSize(690, 200);
    GrdAcciones = new grd(this);
    GrdAcciones->setObjectName("GrdAcciones");
    GrdAcciones->setMinimumSize(690, 260);

    auto* todo = new QGridLayout(this);
    todo->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    todo->setHorizontalSpacing(kMargen);
    todo->setVerticalSpacing(kEspacioFilas);
    todo->addWidget(new etiqueta(this, QStringLiteral("Periodos")), 0, 0);
    todo->addWidget(new etiqueta(this, QString::fromUtf8("Sesiones del Periodo")), 0, 1);
    todo->addWidget(lstPeriodos, 1, 0, 3, 1);
    todo->addWidget(GrdSesiones, 1, 1);
    todo->addWidget(new etiqueta(this, QString::fromUtf8("Acciones de la Sesión")), 2, 1);
    todo->addWidget(GrdAcciones, 3, 1);

    connect(lstPeriodos, &QListWidget::currentRowChanged, this, &bitacora_usuario::mostrar_periodo);
    // Tied to the selection model the grid has now; giving the grid another model with setModel
    // would replace it and lose this link.
    connect(GrdSesiones->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &bitacora_usuario::mostrar_sesion);
}

bool bitacora_usuario::iniciar(const QVariantList& argumentos) {
    const QString usuario = texto_argumento(argumentos.value(0));
    if (usuario.isEmpty()) return false;
    Datos::Seguridad seguridad;
    setWindowTitle("Control de Usuario: " + seguridad.cargar<Entidades::seg_usuarios>(usuario).Nombre_User().t());
    filas_ = seguridad.bitacora_x_usuario_periodo(usuario);

    // The log repeats a period on many rows; the map keeps one entry for each. The order is that
    // of the identifiers as text.
    std::map<QString, QString, std::greater<>> periodos;  // newest first
    for (int i = 0; i < filas_.filas(); ++i) periodos.emplace(filas_.texto(i, "Id_Periodo"), filas_.texto(i, "Per_Largo"));
    {
        // Without the block, clearing and refilling the list could fire currentRowChanged and
        // build the grids from a half-filled list.
        const QSignalBlocker quieto(lstPeriodos);
        lstPeriodos->clear();
        for (const auto& [id, nombre] : periodos) lstPeriodos->agregar(nombre, id);
    }
    if (lstPeriodos->count() > 0) lstPeriodos->setCurrentRow(0);
    // Called directly because a user without entries causes no row change; both grids then still
    // get their columns, with no rows.
    mostrar_periodo();
    return true;
}

void bitacora_usuario::mostrar_periodo() {
    const QString periodo = lstPeriodos->valor();
    // One row per session, the first entry of it that the period holds.
    std::vector<int> sesiones;
    for (int i = 0; i < filas_.filas(); ++i) {
        if (periodo.isEmpty() || filas_.texto(i, "Id_Periodo") != periodo) continue;
        const QString id = filas_.texto(i, "Id_Sesion");
        // Compares with the sessions already taken, so a session with many log entries gives a
        // single row.
        if (std::none_of(sesiones.begin(), sesiones.end(), [&](int j) { return filas_.texto(j, "Id_Sesion") == id; }))
            sesiones.push_back(i);
    }
    // Latest entry date first. Sessions of the same day follow their identifier downwards,
    // compared as text; the hour plays no part.
    std::stable_sort(sesiones.begin(), sesiones.end(), [&](int a, int b) {
        const QDate fa = filas_.valor(a, "Fec_Ingreso").fecha(), fb = filas_.valor(b, "Fec_Ingreso").fecha();
        if (fa != fb) return fa > fb;
        return filas_.texto(a, "Id_Sesion") > filas_.texto(b, "Id_Sesion");
    });
    Cursor c = vacio(kColumnasSesion);
    for (int i : sesiones) {
        std::vector<Valor> fila;
        for (const QString& n : kColumnasSesion.mid(0, 6)) fila.push_back(filas_.valor(i, n));
        // Zero means closed; any other number is shown as active.
        fila.push_back(filas_.valor(i, "Est_Sesion").entero() == 0 ? QStringLiteral("CERRADA") : QStringLiteral("ACTIVA"));
        c.filas_mut().push_back(std::move(fila));
    }
    mostrar_columnas(GrdSesiones, std::move(c),
                     {{"Id_Sesion", QString::fromUtf8("Id. Sesión"), 90},
                      {"Descripcion", QString::fromUtf8("Estación / Equipo"), 190},
                      {"Fec_Ingreso", "Fecha Ingreso", 95},
                      {"Hor_Ingreso", "Hora Ing", 60},
                      {"Fec_Salida", "Fecha Cierre", 95},
                      {"Hor_Salida", "Hora Cie.", 60},
                      {"Estado", "Estado", 75}});
    if (GrdSesiones->cursor().filas() > 0) GrdSesiones->selectRow(0);
    // A period without sessions selects no row, so this call is what empties the actions left from
    // the previous period.
    mostrar_sesion();
}

void bitacora_usuario::mostrar_sesion() {
    // The row number belongs to the grid's own sorted cursor, not to filas_, so the session is
    // carried over by its identifier.
    const int actual = GrdSesiones->fila_actual();
    const QString sesion = actual >= 0 ? GrdSesiones->cursor().texto(actual, "Id_Sesion") : QString();
    // Every entry of the session, whatever its period, newest first.
    std::vector<int> acciones;
    for (int i = 0; i < filas_.filas(); ++i)
        if (!sesion.isEmpty() && filas_.texto(i, "Id_Sesion") == sesion) acciones.push_back(i);
    // Identifiers are compared as text, which follows their numbers only while they have the same
    // length: 0010 comes before 0009, but 9 would come before 10.
    std::stable_sort(acciones.begin(), acciones.end(),
                     [&](int a, int b) { return filas_.texto(a, "Id_Registro") > filas_.texto(b, "Id_Registro"); });
    Cursor c = vacio(kColumnasAccion);
    for (int i : acciones) {
        std::vector<Valor> fila;
        for (const QString& n : kColumnasAccion) fila.push_back(filas_.valor(i, n));
        c.filas_mut().push_back(std::move(fila));
    }
    mostrar_columnas(GrdAcciones, std::move(c),
                     {{"Fecha", "Fecha", 85}, {"Hora", "Hora", 55}, {"Desc_Accion", QString::fromUtf8("Acción"), 160},
                      {"Anotacion", QString::fromUtf8("Anotacion Acción"), 370}});
}
