/*
 * Shows each budget template with its header data and lines, and lets work and material lines be
 * added to it. Moving to another row of the list reloads the side panel, and both add buttons end
 * in insertar_linea, which stores the line at once and reloads that panel. The template is taken
 * from the current row, so adding needs a selected one. The pickers filter and sort cursors in
 * memory through con_texto and activos_por, so typing in the work search does not query the
 * database again.
 */
#include "requests/frm_pspplantillas.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/operations/datos_operaciones.h"
#include "datos/requests/datos_solpsp.h"
#include "requests/frm_trabajos.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using cntrs_especificos::cmbtcomun;

namespace {

// These strings are the keys by which the windows are opened: agregar_trabajo asks for
// "frm_add_trab_plantilla" and the list constructor names "frm_pspplantilla_cab". A class rename
// must leave them in step with those callers. The template window is the non-modal one; the
// pickers and the header dialog are modal.
ventanas::Registro<frm_pspplantillas> registro_ventana("frm_pspplantillas", ventanas::Modo::NoModal);
ventanas::Registro<frm_pspplantilla_cab> registro_cab("frm_pspplantilla_cab", ventanas::Modo::Modal);
ventanas::Registro<frm_add_trab_plantilla> registro_trab("frm_add_trab_plantilla", ventanas::Modo::Modal);
ventanas::Registro<frm_selplantilla_psp> registro_sel("frm_selplantilla_psp", ventanas::Modo::Modal);

// Shared by the constructor, which applies it to an empty cursor, and by mostrar_plantilla, so the
// grid has the same headings with and without a template.
const QList<columna_grilla> kColumnasLineas = {{"Tipo_Item", QStringLiteral("Tipo de Registro"), 70},
                                               {"Descripcion", QString::fromUtf8("Descripción"), 300},
                                               {"Cantd", QStringLiteral("Cantidad"), 70, false, 2},
                                               {"UndMed", QStringLiteral("U.M."), 70}};

// A blank id gives an empty name without reading the database; otherwise the user is loaded by the
// trimmed id.
QString nombre_usuario(const QString& id) {
    return id.trimmed().isEmpty() ? QString()
                                  : Datos::aa_clase_base_datos_aa().cargar<Entidades::seg_usuarios>(id.trimmed()).Nombre_User().t().trimmed();
}

QString fecha(const Valor& v) { return edicion_registro::texto(v, Entidades::TipoCol::Fecha); }

// Rows whose description holds the text, whatever the case; the same columns.
Cursor con_texto(Cursor filas, const char* columna, const QString& texto) {
    // The column is looked up once by name. A negative position means it is absent; the test below
    // then drops each row instead of indexing out of range.
    const int i = filas.indice(QString::fromLatin1(columna));
    auto& f = filas.filas_mut();
    // remove_if keeps the survivors in their order, so works already sorted by activos_por stay
    // sorted after a search. An empty text is contained in any string and keeps all rows.
    f.erase(std::remove_if(f.begin(), f.end(),
                           [&](const std::vector<Valor>& r) { return i < 0 || !r[size_t(i)].t().contains(texto, Qt::CaseInsensitive); }),
            f.end());
    return filas;
}

// The active rows, by the text of the column.
Cursor activos_por(Cursor filas, const char* columna) {
    // Only an Estado of exactly 1 counts as active. Without that column the result is empty, not
    // unfiltered.
    const int i = filas.indice(QStringLiteral("Estado"));
    auto& f = filas.filas_mut();
    f.erase(std::remove_if(f.begin(), f.end(), [&](const std::vector<Valor>& r) { return i < 0 || r[size_t(i)].entero() != 1; }),
            f.end());
    // Sorting comes after the filter, so only the rows that remain are ordered.
    ordenar_filas(filas, QString::fromLatin1(columna));
    return filas;
}

}  // namespace

// ---------------------------------------------------------------- template window

frm_pspplantillas::frm_pspplantillas()
    : frm_listado([] { return Datos::SolPsp().pspplantilla_listado(); },
                  {{"Desc_Plantilla", QString::fromUtf8("Descripción"), 300}}, QStringLiteral("Id_Plantilla"),
                  QStringLiteral("frm_pspplantilla_cab")) {
    setWindowTitle(QStringLiteral("Plantilla de Presupuesto"));
    grilla->setMinimumSize(320, 340);
    btnnuevo->setText(QStringLiteral("Agregar Plantilla"));
    btneditar->setText(QStringLiteral("Editar Plantilla"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panellineas"));
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    auto* datos = new QWidget(panel);
    formulario f(datos);
    f.rejilla()->setContentsMargins(0, 0, 0, 0);
    TxtFecCreacion = f.fila("Fec. Creación", f.solo_lectura("TxtFecCreacion"));
    TxtFecActualiza = f.fila("Fec. Actualización", f.solo_lectura("TxtFecActualiza"));
    TxtCreadoPor = f.fila("Creado por", f.solo_lectura("TxtCreadoPor"));
    TxtActualizadoPor = f.fila("Actulizado por", f.solo_lectura("TxtActualizadoPor"));
    capa->addWidget(datos);
    GrdLineas = new grd(panel);
    GrdLineas->setObjectName(QStringLiteral("GrdLineas"));
    GrdLineas->setMinimumSize(540, 240);
    btntrabajo = boton_imagen(panel, "btntrabajo", "Operaciones.ico", "Agregar Trabajo");
    btnmaterial = boton_imagen(panel, "btnmaterial", "logistica.ico", "Agragar Material");
    // Template lines are neither changed nor removed: this button does nothing.
    btneliminar = boton_imagen(panel, "btneliminar", "cancelar.png", "Elimianr Registro");
    capa->addLayout(con_botones(GrdLineas, {btntrabajo, btnmaterial, btneliminar}), 1);
    poner_a_la_derecha(panel);
    // An empty cursor puts the headings in place before a template is chosen.
    mostrar_columnas(GrdLineas, Cursor(), kColumnasLineas);
    // Connected after the boxes and the lines grid exist, because mostrar_plantilla writes to all
    // of them. The current-row signal also covers keyboard movement, which a click signal would
    // miss.
    connect(grilla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { mostrar_plantilla(); });
    connect(btntrabajo, &QPushButton::clicked, this, &frm_pspplantillas::agregar_trabajo);
    connect(btnmaterial, &QPushButton::clicked, this, &frm_pspplantillas::agregar_material);
}

void frm_pspplantillas::mostrar_plantilla() {
    // With no current row the key is empty: the boxes are blanked through Valido and the grid
    // receives an empty cursor instead of running the lines query.
    const QString clave = clave_actual();
    const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::psp_plantilla_cab>(clave);
    TxtFecCreacion->setText(p.Valido ? fecha(p.Fec_Creacion()) : QString());
    TxtFecActualiza->setText(p.Valido ? fecha(p.Fec_Actualiza()) : QString());
    TxtCreadoPor->setText(p.Valido ? nombre_usuario(p.User_Crea().t()) : QString());
    TxtActualizadoPor->setText(p.Valido ? nombre_usuario(p.User_Actutaliza().t()) : QString());
    mostrar_columnas(GrdLineas, clave.isEmpty() ? Cursor() : Datos::SolPsp().detalle_plantilla(clave), kColumnasLineas);
}

void frm_pspplantillas::insertar_linea(const QString& tipo, const QString& item, const Decimal& cantidad,
                                       const QString& unidad, const QString& tipo_um) {
    // The template is read again here, after the picker has closed, rather than handed over by the
    // caller; with none selected nothing is stored.
    const QString plantilla = clave_actual();
    if (plantilla.isEmpty()) return;
    // Each line takes its own key from the PSP05 sequence. An empty result or "X" is treated as no
    // key, and the insert is abandoned.
    const QString clave = app().oSistema->generar_indice(QStringLiteral("PSP05"));
    if (clave.isEmpty() || clave == "X") return;
    Entidades::psp_plantilla_det d;
    d.Id_Registro() = clave;
    d.Id_Plantilla() = plantilla;
    d.Tipo_Item() = tipo;
    d.Id_Item() = item;
    // Quantities are kept to two decimals, so 2.346 is stored as 2.35.
    d.Cantd() = cantidad.redondeado(2);
    d.Id_UndMed() = unidad;
    d.TipoUM() = tipo_um;
    // The panel is reloaded only when the insert reports at least one row, so the grid shows what
    // the database holds and not an assumed line.
    if (Datos::SolPsp().pspplantdet_insertar(d) > 0) mostrar_plantilla();
}

void frm_pspplantillas::agregar_trabajo() {
    // Checked before the picker opens, so the user is not asked to choose a work that has no
    // template to go to.
    if (clave_actual().isEmpty()) return;
    const QString trabajo = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_add_trab_plantilla")));
    // The picker hands back only a work key, so quantity 1 and the fixed unit codes are filled in
    // here.
    if (!trabajo.isEmpty()) insertar_linea("T", trabajo, Decimal(1), "XXX", "X");
}

void frm_pspplantillas::agregar_material() {
    if (clave_actual().isEmpty()) return;
    // The dialog answers with one string of four parts: item, unit, unit type and quantity.
    // "A12|KG|U|3.5" becomes item A12, unit KG, unit type U and quantity 3.5.
    const QStringList partes =
        ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_add_material_trabajo"), {QString()})).split('|');
    // An empty answer splits into a single part, so it stops here along with any malformed one.
    if (partes.size() != 4) return;
    // The quantity is the last part of the string but the third argument of insertar_linea. Text
    // that cannot be read as a number becomes 0.
    insertar_linea("M", partes[0], Decimal::leer(partes[3]).value_or(Decimal(0)), partes[1], partes[2]);
}

// ---------------------------------------------------------------- header dialog

frm_pspplantilla_cab::frm_pspplantilla_cab() : frm_datos("psp_plantilla_cab", "PSP04") {
    titulos(QStringLiteral("Registro de Nueva Plantilla de Presupuesto"), QString::fromUtf8("Edición de Plantilla de Presupuesto"));
    mensaje_grabado(QStringLiteral("Registro de encabezado de plantilla grabado / actualizado"));
    formulario f(this);
    TxtIdPlantilla = campo(f, f.solo_lectura("TxtIdPlantilla"),
                           {.rotulo = "Id. Plantilla", .columna = "Id_Plantilla", .solo_mostrar = true});
    TxtIdPlantilla->setFixedWidth(110);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"),
                           {.rotulo = "Descripción", .columna = "Desc_Plantilla", .requerido = "Ingrese descripción"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(420);
}

bool frm_pspplantilla_cab::leer_argumentos(const QVariantList& a, QString& clave) {
    // A missing argument gives an empty key and is still accepted, so the dialog can open without
    // one.
    clave = texto_argumento(a.value(0)).trimmed();
    return true;
}

bool frm_pspplantilla_cab::preparar() {
    const bool nuevo = accion == "N";
    // A new template is ticked active and the box locked; an edit unlocks it so the template can
    // be retired.
    if (nuevo) ChkActivo->setChecked(true);
    ChkActivo->setEnabled(!nuevo);
    return true;
}

void frm_pspplantilla_cab::completar() {
    auto& p = registro<Entidades::psp_plantilla_cab>();
    const QDate hoy = QDate::currentDate();
    // The creation date and user are written only for a new record, so edits keep them. The update
    // pair is written both times, which makes the two pairs equal on a new template.
    if (accion == "N") {
        p.Fec_Creacion() = hoy;
        p.User_Crea() = app().id_usuario();
    }
    p.Fec_Actualiza() = hoy;
    p.User_Actutaliza() = app().id_usuario();
    // The id box is display-only, so the key has to be put on screen by hand.
    TxtIdPlantilla->setText(clave());
}

// ---------------------------------------------------------------- work picker

frm_add_trab_plantilla::frm_add_trab_plantilla() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Buscar Trabajo"));
    poner_filtro("Buscar por Descripcón", 3);
    // The type's works are held here: the list follows each key at once.
    // Before a type is chosen there is nothing to search and the box stays white.
    connect(filtro, &QLineEdit::textChanged, this, [this] {
        // The list is refilled first because the mark below depends on its count. A miss is marked
        // only with a type chosen and at least three characters typed: "ab" is never marked, "abc"
        // is when no work contains it.
        filtrar();
        const bool buscado = CmbTipo && !CmbTipo->valor().trimmed().isEmpty() && filtro->text().trimmed().size() >= 3;
        filtro->marcar_busqueda(!buscado || lista->count() > 0);
    });
    CmbTipo = cmbtcomun::crear(this, QStringLiteral("OPE01"));
    if (CmbTipo) {
        CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
        auto* fila = new QHBoxLayout;
        fila->addWidget(new etiqueta(this, QStringLiteral("Selecciona Tipo")));
        fila->addWidget(CmbTipo, 1);
        // Position 0 puts the type row above what the base class has already laid out.
        capa()->insertLayout(0, fila);
        connect(CmbTipo, &cntrs_especificos::lista_catalogo::eleccion, this, [this] { tipo_elegido(); });
    }
    // The source reads trabajos_ at each call through the captured window, so tipo_elegido only
    // has to replace that member to change what is searched.
    poner_fuente([this](const QString& texto) { return con_texto(trabajos_, "Desc_Larga", texto); },
                 QStringLiteral("Id_Trabajo"), QStringLiteral("Desc_Larga"));
}

void frm_add_trab_plantilla::tipo_elegido() {
    const QString tipo = CmbTipo ? CmbTipo->valor().trimmed() : QString();
    // The full work list is read once per type choice, then cut down to the chosen type, to active
    // works, and sorted by description.
    Cursor todos = Datos::Operaciones().trabajo_listado();
    const int i = todos.indice(QStringLiteral("Id_Tipo"));
    auto& f = todos.filas_mut();
    f.erase(std::remove_if(f.begin(), f.end(), [&](const std::vector<Valor>& r) { return i < 0 || r[size_t(i)].t().trimmed() != tipo; }),
            f.end());
    trabajos_ = activos_por(std::move(todos), "Desc_Larga");
    // trabajos_ must already be replaced here: clearing a non-empty box emits textChanged, which
    // filters at once. The mark is then reset and the list emptied, so it stays blank until the
    // user types.
    filtro->clear();
    filtro->marcar_busqueda(true);
    llenar(Cursor());
    filtro->setFocus();
}

// ---------------------------------------------------------------- template chooser

frm_selplantilla_psp::frm_selplantilla_psp() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Seleccion Plantilla de Presupuesto"));
    // The search text is ignored: each call reads the templates afresh and offers the active ones
    // by description. Making a template inactive in the header dialog therefore takes it out of
    // this chooser.
    poner_fuente([](const QString&) { return activos_por(Datos::SolPsp().pspplantilla_listado(), "Desc_Plantilla"); },
                 QStringLiteral("Id_Plantilla"), QStringLiteral("Desc_Plantilla"));
}
