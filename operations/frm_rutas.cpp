/*
 * Keeps the operating routes and the sublots assigned to them. The routes window extends the
 * common list with a second grid that follows the current route: each change of row, and each
 * reload, reads that route's sublots again. Adding a sublot opens the picker, which hands back an
 * Id_SubLote through retorno, and the routes window checks it and writes the line. The route
 * dialog edits the route's own record and leaves loading and saving to its base, supplying only
 * the fields, the starting state and one extra check.
 */
#include "operations/frm_rutas.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/operations/datos_operaciones.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// Windows are opened by these names: the list passes "frm_rutascab_datos" to its base and
// agregar_sublote opens "frm_datos_ruta_detalle". A name changed here must change there too.
ventanas::Registro<frm_rutas_operativas> registro_rutas("frm_rutas_operativas", ventanas::Modo::NoModal);
ventanas::Registro<frm_rutascab_datos> registro_ruta("frm_rutascab_datos");
ventanas::Registro<frm_datos_ruta_detalle> registro_sublote("frm_datos_ruta_detalle");

// Only the two descriptions are shown. The keys of a line, Id_Ruta and Id_SubLote, stay in the
// grid's cursor, where quitar_sublote reads them.
const QList<columna_grilla> kColumnasSublotes = {{"Lote", QStringLiteral("Lote "), 230},
                                                 {"SubLote", QStringLiteral("Sublote"), 250}};

// The rows whose Estado is 1, in their order.
Cursor activos(Cursor filas) {
    // A result without the Estado column is handed back whole, since there is nothing to filter
    // by. Otherwise rows with Estado 1, 0, 1 leave the first and the third.
    const int estado = filas.indice(QStringLiteral("Estado"));
    if (estado < 0) return filas;
    auto& f = filas.filas_mut();
    std::erase_if(f, [estado](const std::vector<Valor>& fila) { return fila[size_t(estado)].entero() != 1; });
    return filas;
}

}  // namespace

// ---------------------------------------------------------------- routes window

frm_rutas_operativas::frm_rutas_operativas()
    : frm_listado([] { return Datos::Operaciones().rutacab_listado(); },
                  {{"Id_Ruta", QStringLiteral("Id. Ruta"), 90},
                   {"Desc_Ruta", QString::fromUtf8("Descripción "), 250},
                   {"Codigo", QString::fromUtf8("Código de Ruta"), 100},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Ruta"), QStringLiteral("frm_rutascab_datos")) {
    setWindowTitle(QStringLiteral("Control y Registro de Rutas"));
    btnnuevo->setText(QStringLiteral("Agregar Ruta"));
    btneditar->setText(QStringLiteral("Editar Ruta"));
    editar_sin_fila_es_nuevo = true;
    grilla->setMinimumSize(480, 340);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panelsublotes"));
    GrdSublotes = new grd(panel);
    GrdSublotes->setObjectName(QStringLiteral("GrdSublotes"));
    GrdSublotes->setMinimumSize(500, 340);
    btnagregar = boton_imagen(panel, "btnagregar", "add.png", "Agregar Sublote");
    btnquitar = boton_imagen(panel, "btnquitar", "cancelar.png", "Eliminar Sublote");
    auto* fila = con_botones(GrdSublotes, {btnagregar, btnquitar});
    fila->setContentsMargins(0, 0, 0, 0);
    panel->setLayout(fila);
    poner_a_la_derecha(panel);
    // An empty cursor gives the grid its headings before any route has been read.
    mostrar_columnas(GrdSublotes, Cursor(), kColumnasSublotes);

    // The connection belongs to the selection model the grid has at this moment. In Qt a later
    // setModel on the view brings a new selection model, and the sublots would then stop following
    // the current route.
    connect(grilla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { mostrar_sublotes(); });
    connect(btnagregar, &QPushButton::clicked, this, &frm_rutas_operativas::agregar_sublote);
    connect(btnquitar, &QPushButton::clicked, this, &frm_rutas_operativas::quitar_sublote);
}

bool frm_rutas_operativas::iniciar(const QVariantList& argumentos) {
    if (!frm_listado::iniciar(argumentos)) return false;
    // The explicit call covers a load that signals no change of row, such as an empty list.
    mostrar_sublotes();
    return true;
}

// Both grids are refreshed, because the reloaded route may stand in the same row as before, and
// then currentRowChanged need not fire.
void frm_rutas_operativas::recargar(const QString& clave) {
    cargar(clave);
    mostrar_sublotes();
}

void frm_rutas_operativas::mostrar_sublotes() {
    // With no current route the grid gets an empty cursor, so the sublots of the route shown
    // before do not linger.
    const QString ruta = clave_actual();
    mostrar_columnas(GrdSublotes, ruta.isEmpty() ? Cursor() : Datos::Operaciones().sublotes_x_ruta(ruta),
                     kColumnasSublotes);
}

void frm_rutas_operativas::agregar_sublote() {
    // A line belongs to a route: without a current one nothing is asked.
    const QString ruta = clave_actual();
    if (ruta.isEmpty()) return;
    // Closing the picker without registering yields an empty key here, which ends the addition
    // without a message.
    const QString sublote = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_datos_ruta_detalle")));
    if (sublote.isEmpty()) return;
    // The check goes by sublot alone, so a line in any route stops the addition, the current route
    // included: with sublot 15 already in route 3, adding it to route 3 or to route 7 ends in the
    // same message.
    Datos::Operaciones d;
    // Asked right before the insert, so that the lines other workstations
    // stored count; one stored in between is refused by the insert itself.
    if (d.rutasdet_x_sublote(sublote).filas() > 0) {
        decir(QStringLiteral("El Registro del sublote ya esta registrado"));
        return;
    }
    Entidades::ope_rutas_det linea;
    linea.Id_Ruta() = ruta;
    linea.Id_SubLote() = sublote;
    // The grid is read again only when a line was written; otherwise it stays as it is.
    if (d.rutasdet_insertar(linea) > 0) mostrar_sublotes();
}

void frm_rutas_operativas::quitar_sublote() {
    const int fila = GrdSublotes->fila_actual();
    if (fila < 0) return;
    // Only the answer "S" goes on to delete; any other leaves the line in place.
    if (app().oSistema->mensaje(QStringLiteral("Confirme que se va eliminar el detalle"), QStringLiteral("P")) != "S")
        return;
    // This is a reference to the grid's own cursor, so both keys must be read before
    // mostrar_sublotes refills the grid. The route also comes from the line itself, not from the
    // list's current row.
    const Cursor& lineas = GrdSublotes->cursor();
    if (Datos::Operaciones().rutasdet_eliminar(lineas.texto(fila, "Id_Ruta"), lineas.texto(fila, "Id_SubLote")) <= 0)
        return;
    decir(QStringLiteral("Se ha eliminado el el sublote de la ruta"));
    mostrar_sublotes();
}

// ---------------------------------------------------------------- route dialog

frm_rutascab_datos::frm_rutascab_datos() : frm_datos("ope_rutas_cab", "OPE05") {
    titulos(QStringLiteral("Registro de nueva ruta"), QString::fromUtf8("Edición de datos de ruta"));
    mensaje_grabado(QStringLiteral("Datos de la ruta grabada / actualizada"));
    formulario f(this);
    TxtIdRuta = campo(f, f.solo_lectura("TxtIdRuta"), {.rotulo = "Id. Ruta", .columna = "Id_Ruta", .solo_mostrar = true});
    TxtIdRuta->setFixedWidth(110);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"),
                           {.rotulo = "Descripción", .columna = "Desc_Ruta", .requerido = "Ingrese descripción"});
    TxtCodigo = campo(f, f.caja("TxtCodigo"), {.rotulo = "Código", .columna = "Codigo", .requerido = "Ingrese Codigo"});
    TxtCodigo->setFixedWidth(140);
    EdtAnotacion = campo(f, f.nota("EdtAnotacion", 70), {.rotulo = "Anotación", .columna = "Anotacion"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    ChkMedicion = campo(f, f.casilla("ChkMedicion", QString::fromUtf8("Medición")), {.columna = "Medicion"});
    ChkReparto = campo(f, f.casilla("ChkReparto", QStringLiteral("Reparto de Recibos")), {.columna = "Reparto"});
    ChkCorte = campo(f, f.casilla("ChkCorte", QStringLiteral("Corte de Servicio")), {.columna = "Corte"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);
}

// A new route starts active and its box is locked, so it cannot be stored as inactive on creation.
// Editing a stored route unlocks the box.
bool frm_rutascab_datos::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) ChkActivo->setChecked(true);
    ChkActivo->setEnabled(!nuevo);
    TxtDescripcion->setFocus();
    return true;
}

// A route must serve at least one of metering, receipt delivery or service cuts. Ticking one is
// enough; with none the user is told and false is returned.
bool frm_rutascab_datos::validar() {
    if (ChkMedicion->isChecked() || ChkReparto->isChecked() || ChkCorte->isChecked()) return true;
    decir(QString::fromUtf8("Seleccione al menos una opcion de acción"));
    return false;
}

// The id box is read-only, so the record's key is put into it here.
void frm_rutascab_datos::completar() { TxtIdRuta->setText(clave()); }

// ---------------------------------------------------------------- sublot picker

frm_datos_ruta_detalle::frm_datos_ruta_detalle() {
    setWindowTitle(QStringLiteral("Agregar datos a ruta"));
    formulario f(this);
    CmbLote = f.fila("Seleccione Lote", f.control<cmb>("CmbLote"));
    CmbSubLote = f.fila("Seleccione Sublote", f.control<cmb>("CmbSubLote"));
    btnregistrar = f.boton("btnregistrar", QStringLiteral("&Registrar"));
    f.pie({btnregistrar});
    f.ancho_controles(360);
    // The sublot box can be entered only once a lot is chosen, as it has nothing to offer before
    // that.
    entrar_si(CmbSubLote, [this] { return !CmbLote->valor().isEmpty(); });
    connect(CmbLote, &QComboBox::currentIndexChanged, this, &frm_datos_ruta_detalle::lote_elegido);
    connect(btnregistrar, &QPushButton::clicked, this, &frm_datos_ruta_detalle::registrar);
}

bool frm_datos_ruta_detalle::iniciar(const QVariantList&) {
    // Filling a combo box and resetting its index both change the current index. Unblocked, those
    // signals would run lote_elegido, which reads sublots and moves the focus before the user has
    // chosen a lot.
    QSignalBlocker quieto(CmbLote);
    CmbLote->llenar(activos(Datos::Catastro().lotes_listado()), "Descripcion", "Id_Lote");
    CmbLote->setCurrentIndex(-1);
    // This answer stands until registrar replaces it, so closing the window any other way returns
    // "X".
    retorno = QStringLiteral("X");
    return true;
}

void frm_datos_ruta_detalle::lote_elegido() {
    // Cleared before anything else, so that a sublot of the previous lot cannot stay selected
    // under the new one, even when the lot is now empty.
    CmbSubLote->clear();
    const QString lote = CmbLote->valor();
    if (lote.isEmpty()) return;
    // Every sublot of the lot, inactive ones too.
    Cursor sublotes = Datos::Catastro().sublote_listado();
    const int columna = sublotes.indice(QStringLiteral("Id_Lote"));
    if (columna >= 0)
        std::erase_if(sublotes.filas_mut(), [&](const std::vector<Valor>& fila) {
            // The stored key is trimmed before comparing, so "0012  " still matches the chosen
            // "0012".
            return fila[size_t(columna)].t().trimmed() != lote;
        });
    // Sorting has to come before llenar, which takes the rows in the cursor's order.
    ordenar_filas(sublotes, QStringLiteral("Descripcion"));
    CmbSubLote->llenar(sublotes, "Descripcion", "Id_SubLote");
    // No sublot is preselected: the user must pick one, and registrar relies on an empty value to
    // tell that none was picked.
    CmbSubLote->setCurrentIndex(-1);
    CmbSubLote->setFocus();
}

// The lot is checked before the sublot because the second list depends on the first. A failed
// check says what is missing, puts the focus there and leaves the window open.
bool frm_datos_ruta_detalle::registrar() {
    if (CmbLote->valor().isEmpty()) {
        decir(QStringLiteral("Seleccione lote"));
        CmbLote->setFocus();
        return false;
    }
    if (CmbSubLote->valor().isEmpty()) {
        decir(QStringLiteral("Seleccione Sublote"));
        CmbSubLote->setFocus();
        return false;
    }
    // The answer is set before closing, as it is what agregar_sublote receives from the picker.
    retorno = CmbSubLote->valor();
    cerrar();
    return true;
}
