/*
 * Shows the current branch's requests with pending feasibility studies on the left and the studies
 * of the selected request on the right. One query feeds both grids: its rows stay in estudios_,
 * the left grid keeps one row per request and the right one filters by the current key.
 * Double-clicking a study opens its registration window. When that returns true, the list is
 * reloaded and the listed requests are evaluated again, which may move some to another state.
 */
#include "requests/frm_procesar_factibilidad.h"

#include <QItemSelectionModel>
#include <set>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "datos/requests/datos_solpsp.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_procesar_factibilidad> registro("frm_procesar_factibilidad", ventanas::Modo::NoModal);

const QList<columna_grilla> kColumnasEstudios{
    {"Factibilidad", QStringLiteral("Factibilidad"), 120},
    {"Resultado", QStringLiteral("Estado Actual"), 120},
    {"Generada_por", QStringLiteral("Generado por"), 200},
};

// Empty when no branch is set in the application context; otherwise the trimmed key, used both for
// the combo and for the query.
QString sucursal_actual() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

}  // namespace

frm_procesar_factibilidad::frm_procesar_factibilidad()
    : frm_listado([this] { return solicitudes(); },
                  {{"Id_Solicitud", QStringLiteral("Id. Solicitud"), 100},
                   {"Fec_Presenta", QStringLiteral("Fecha"), 90},
                   {"Solicitante", QStringLiteral("Solicitante"), 240},
                   {"Tipo_Solicitud", QStringLiteral("Tipo de Solicitud"), 240},
                   {"Est_Solic", QStringLiteral("Estado Actual"), 220}},
                  QStringLiteral("Id_Solicitud"), QString()) {
    setWindowTitle(QStringLiteral("Registro y Proceso de Factibilidad"));
    CmbSucursal = new cntrs_especificos::cmbsucursales(this);
    CmbSucursal->setObjectName(QStringLiteral("CmbSucursal"));
    CmbSucursal->poner_valor(sucursal_actual());
    // The combo only displays the branch. The query takes it from sucursal_actual(), so a
    // different choice here would not change the list.
    CmbSucursal->setEnabled(false);
    cabecera("Sucursal:", CmbSucursal);
    btnnuevo->hide();
    btneditar->hide();
    GrdFactibilidades = new grd(this);
    GrdFactibilidades->setObjectName(QStringLiteral("GrdFactibilidades"));
    GrdFactibilidades->setMinimumSize(460, 340);
    poner_a_la_derecha(GrdFactibilidades);
    // An empty cursor gives the grid its column headings before a request is selected.
    mostrar_columnas(GrdFactibilidades, Cursor(), kColumnasEstudios);
    connect(grilla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { mostrar_estudios(); });
    connect(GrdFactibilidades, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { registrar(i.row()); });
}

// Runs on each load of the list and refills estudios_ as a side effect, so the right grid filters
// the same rows the left one was built from.
Cursor frm_procesar_factibilidad::solicitudes() {
    estudios_ = Datos::SolPsp().factibilidad_pendiente(sucursal_actual());
    std::set<QString> vistas;
    // insert().second is true only the first time a key appears. Studies of requests A, A, B
    // therefore leave rows 0 and 2, one for each request.
    Cursor r = filas_que(estudios_, [&](int i) { return vistas.insert(estudios_.texto(i, "Id_Solicitud")).second; });
    ordenar_por_fecha_reciente(r, QStringLiteral("Fec_Presenta"));
    return r;
}

// Works from the rows already read, without a new query. With no current request the grid is
// emptied but keeps its columns.
void frm_procesar_factibilidad::mostrar_estudios() {
    const QString solicitud = clave_actual();
    mostrar_columnas(GrdFactibilidades,
                     solicitud.isEmpty() ? Cursor()
                                         : filas_que(estudios_, [&](int i) {
                                               return estudios_.texto(i, "Id_Solicitud") == solicitud;
                                           }),
                     kColumnasEstudios);
    if (GrdFactibilidades->cursor().filas() > 0) GrdFactibilidades->selectRow(0);
}

void frm_procesar_factibilidad::registrar(int fila) {
    const Cursor& estudios = GrdFactibilidades->cursor();
    if (fila < 0 || fila >= estudios.filas()) return;
    // Both keys are copied out before the window opens, since the reload below replaces the
    // contents of the grids.
    const QString estudio = estudios.texto(fila, "Id_Registro");
    const QString solicitud = estudios.texto(fila, "Id_Solicitud");
    const QVariant r = ventanas::abrir(QStringLiteral("frm_registo_factibilidad"), {estudio});
    // Only a boolean true counts as registered; an empty result or another type ends here without
    // a reload.
    if (r.typeId() != QMetaType::Bool || !r.toBool()) return;
    cargar(solicitud);
    reevaluar();
    // Called directly so the studies are refreshed even if the reloads leave the current row where
    // it was.
    mostrar_estudios();
}

void frm_procesar_factibilidad::reevaluar() {
    QStringList pasada;
    // The keys are gathered first because cargar() inside the loop below rebuilds the grid, and
    // walking its cursor meanwhile could skip or repeat requests.
    for (int i = 0; i < grilla->cursor().filas(); ++i) pasada << grilla->cursor().texto(i, "Id_Solicitud");
    Datos::SolPsp d;
    for (const QString& solicitud : pasada) {
        const Cursor estudios = d.verificafactibilidad_solcitud(solicitud);
        // A failed read must not pass for a request without studies, so its state stays as it is.
        if (estudios.fallido()) continue;
        std::vector<int> resultados;
        for (int i = 0; i < estudios.filas(); ++i) resultados.push_back(int(estudios.valor(i, "Resultado").entero()));
        const Datos::Factibilidad decision = Datos::decidir_factibilidad(resultados);
        if (decision == Datos::Factibilidad::Espera) continue;
        // The request type is consulted only for a feasible decision, where it tells whether a
        // budget is needed. For other decisions the flag stays false.
        bool presupuesto = false;
        if (decision == Datos::Factibilidad::Factible) {
            const auto s = d.cargar<Entidades::psp_solicitudes>(solicitud);
            const auto tipo = d.cargar<Entidades::psp_tiposolicitud>(s.Id_TipoSol().t());
            if (!s.Valido) continue;
            presupuesto = tipo.Presupuesto().entero() == 1;
        }
        // A request moved on meanwhile elsewhere keeps its state (0).
        if (d.estado_por_factibilidad(solicitud, Datos::estado_por_decision(decision, presupuesto)) > 0) cargar();
    }
}
