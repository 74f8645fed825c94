/*
 * Maintains the catalogue of works and the standard materials of a work, through five windows that
 * open one another by name. The list shows the works of the chosen type and leads to the work
 * dialog or to the materials window; that window opens the add-material dialog, which in turn
 * opens the picker. Answers come back as text: the picker gives a material key, the add dialog
 * four fields joined by "|". Added lines stay in the materials window until they are registered,
 * and then travel to the database as one text.
 */
#include "requests/frm_trabajos.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/operations/datos_almacen.h"
#include "datos/operations/datos_operaciones.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using cntrs_especificos::cmbtcomun;
using cntrs_especificos::cmbtserv;

namespace {

// The names registered here are the ones the windows below pass to ventanas::abrir or to the
// list's constructor, so a name changed here must change there too.
ventanas::Registro<frm_trabajos_listado> registro_listado("frm_trabajos_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_trabajos_datos> registro_datos("frm_trabajos_datos", ventanas::Modo::Modal,
                                                      {QStringLiteral("0000000002")});
ventanas::Registro<frm_trabajos_detalle> registro_detalle("frm_trabajos_detalle", ventanas::Modo::NoModal,
                                                          {QStringLiteral("0000000002")});
ventanas::Registro<frm_add_material_trabajo> registro_add("frm_add_material_trabajo", ventanas::Modo::Modal);
ventanas::Registro<frm_seleccionar_material> registro_sel("frm_seleccionar_material", ventanas::Modo::Modal);

// Tells keys apart by length alone: a type from a shorter work key in the work dialog, and a
// material group from a material key in the picker.
constexpr int kLargoTipo = 10;
// Typed material keys are filled with zeros on the left up to this length.
constexpr int kLargoMaterial = 6;

void aviso(const char* texto) { app().oSistema->mensaje(QString::fromUtf8(texto), QStringLiteral("M")); }

// Gives an empty string while no parameter set is loaded, so a caller that compares against the
// result must rule out empty values first.
QString parametro(const char* id) { return app().oSet ? app().oSet->valor(QString::fromLatin1(id)).t().trimmed() : QString(); }

// The rows whose column holds the value, in their order; the same columns.
Cursor filas_con(Cursor filas, const QString& columna, const QString& valor) {
    // A column the rows don't have gives a negative index, and then every row is dropped instead
    // of all being kept.
    const int i = filas.indice(columna);
    auto& f = filas.filas_mut();
    f.erase(std::remove_if(f.begin(), f.end(), [&](const std::vector<Valor>& r) { return i < 0 || r[size_t(i)].t().trimmed() != valor; }),
            f.end());
    return filas;
}

}  // namespace

// An unset parameter leaves an empty part between the bars, which the picker skips when it splits
// the text.
QString grupos_excluidos() { return parametro("ALM01") + '|' + parametro("ALM02"); }

// ---------------------------------------------------------------- list

frm_trabajos_listado::frm_trabajos_listado()
    : frm_listado(
          [this] {
              // All works are read and then narrowed to the chosen type here. While there is no
              // list box the type is empty, and only rows with a blank Id_Tipo would match.
              return filas_con(Datos::Operaciones().trabajo_listado(), QStringLiteral("Id_Tipo"), LstTipos ? LstTipos->valor() : QString());
          },
          {{"Id_Trabajo", QStringLiteral("Id. Trabajo"), 90},
           {"Desc_Larga", QString::fromUtf8("Descripción"), 360},
           {"Estado", QStringLiteral("Activo"), 50, true}},
          QStringLiteral("Id_Trabajo"), QStringLiteral("frm_trabajos_datos")),
      LstTipos(nullptr) {
    setWindowTitle(QStringLiteral("Listado de Trabajos"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btnmateriales = agregar_boton("btnmateriales", QStringLiteral("&Materiales"));
    connect(btnmateriales, &QPushButton::clicked, this, &frm_trabajos_listado::materiales);
    LstTipos = new lst(this);
    LstTipos->setObjectName(QStringLiteral("LstTipos"));
    LstTipos->setFixedWidth(220);
    poner_al_lado(LstTipos);
    connect(LstTipos, &QListWidget::currentItemChanged, this, [this] { cargar(); });
}

// Fills the type list before the base class starts, because the query of the works reads the
// current type.
bool frm_trabajos_listado::iniciar(const QVariantList& argumentos) {
    Cursor tipos = Datos::Catastro().tcomun_listado_x_idtabla(QStringLiteral("OPE01"));
    ordenar_filas(tipos, QStringLiteral("Desc_Larga"));
    {
        // Adding the first type or setting the current row would fire currentItemChanged and load
        // the works early. The block ends with this scope, so later choices by the user do reload.
        const QSignalBlocker sin_carga(LstTipos);
        // Only types with Estado 1 are offered, so works of an inactive type can't be reached from
        // this list.
        for (int i = 0; i < tipos.filas(); ++i)
            if (tipos.valor(i, "Estado").entero() == 1) LstTipos->agregar(tipos.texto(i, "Desc_Larga"), tipos.texto(i, "Id_Registro"));
        LstTipos->setCurrentRow(LstTipos->count() > 0 ? 0 : -1);
    }
    return frm_listado::iniciar(argumentos);
}

// A ten-character type key sent without a second argument is what makes leer_argumentos open the
// dialog for a new work.
QVariantList frm_trabajos_listado::argumentos_nuevo() const { return {LstTipos->valor()}; }

QVariantList frm_trabajos_listado::argumentos_editar(const QString& clave) const { return {clave, QStringLiteral("E")}; }

// Reads the stored work at each click instead of trusting the list row, so a change to its
// materials flag counts as soon as it is saved.
void frm_trabajos_listado::materiales() {
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    const auto w = Datos::aa_clase_base_datos_aa().cargar<Entidades::ope_trabajos>(clave);
    if (w.Requiere_material().entero() == 1)
        ventanas::abrir(QStringLiteral("frm_trabajos_detalle"), {clave});
    else
        aviso("Este trabajo no requiere materiales");
}

// ---------------------------------------------------------------- work dialog

frm_trabajos_datos::frm_trabajos_datos() : frm_datos("ope_trabajos", "OPE02") {
    titulos(QStringLiteral("Registro de nuevo trabajo"), QString::fromUtf8("Edición de datos de trabajos"));
    mensaje_grabado(QStringLiteral("Datos del trabajo grabado / actualizado"));
    formulario f(this);
    // Display only: the key is never typed, and completar puts it in the box.
    TxtIdTrabajo = campo(f, f.solo_lectura("TxtIdTrabajo"),
                         {.rotulo = "Id. Trabajo", .columna = "Id_Trabajo", .solo_mostrar = true});
    TxtIdTrabajo->setFixedWidth(110);
    CmbTipo = campo(f, cmbtcomun::crear(this, QStringLiteral("OPE01")),
                    {.rotulo = "Tipo de Trabajo", .columna = "Id_Tipo", .requerido = "Seleccione tipo de trabajo",
                     .nombre = "CmbTipo"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese Descripción Larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese Descripcion corta"});
    TxtHoras = f.control<txthora>("TxtHoras");
    TxtHoras->en_minutos();
    TxtHoras->setFixedWidth(70);
    campo(f, TxtHoras, {.rotulo = "Hrs. Estim.", .columna = "Num_Horas_Estimadas", .requerido = "Ingrese horas de trabajo"});
    SpnPersonal = f.control<spn>("SpnPersonal");
    // Typed up to 999; the arrows go on to 9999.
    SpnPersonal->setRange(0, 9999);
    SpnPersonal->setFixedWidth(70);
    // textEdited fires for typing but not for setText or the arrows. So the cut below doesn't call
    // itself again, and stepping past 999 is left alone. Typing 1234 leaves 123.
    if (auto* escrito = SpnPersonal->findChild<QLineEdit*>())
        connect(escrito, &QLineEdit::textEdited, this, [escrito](const QString& t) {
            if (t.size() > 3) escrito->setText(t.left(3));
        });
    // A spin box always holds a number, so an empty test would never fail; zero is what counts as
    // not filled in.
    campo(f, SpnPersonal,
          {.rotulo = "Cantd. Personal", .columna = "Num_Personas_Estimadas", .requerido = "Ingrese numero de personal estimado",
           .falta = [this] { return SpnPersonal->value() == 0; }});
    ChkMetraje = campo(f, f.casilla("ChkMetraje", QStringLiteral("Requiere Metraje")), {.columna = "Calc_x_Metraje"});
    ChkPresupuesto = campo(f, f.casilla("ChkPresupuesto", QStringLiteral("Presupuesto")), {.columna = "Presupuesto"});
    ChkOrdenTrabajo = campo(f, f.casilla("ChkOrdenTrabajo", QStringLiteral("Ordenes de Trabajo")), {.columna = "Orden_Trabajo"});
    ChkOrdenServicio = campo(f, f.casilla("ChkOrdenServicio", QStringLiteral("Ordenes de Servicio")), {.columna = "Orden_Servicio"});
    ChkMateriales = campo(f, f.casilla("ChkMateriales", QStringLiteral("Requiere Materiales")), {.columna = "Requiere_material"});
    CmbServicio = campo(f, f.control<cmbtserv>("CmbServicio"),
                        {.rotulo = "Servicio Afecto", .columna = "Id_Servicio",
                         .requerido = "Seleccione el tipo de servicio afecto"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);
}

// Decides between a new work and an edit. A lone "0000000012" is a type and starts a new work of
// that type; "0000000012" with "E" is the work to edit. A key of any other length is a work even
// without "E". An empty first argument refuses the opening.
bool frm_trabajos_datos::leer_argumentos(const QVariantList& a, QString& clave) {
    const QString valor = texto_argumento(a.value(0)).trimmed();
    if (valor.isEmpty()) return false;
    if (valor.size() == kLargoTipo && texto_argumento(a.value(1)) != "E") {
        // Kept for preparar, which puts it in the type box; the empty key says there is no work to
        // load.
        tipo_ = valor;
        clave.clear();
    } else {
        clave = valor;
    }
    return true;
}

// A new work takes its type from the list and can't change it here. It also starts active with the
// box locked, so a work can be made inactive only when it is edited.
bool frm_trabajos_datos::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) {
        if (CmbTipo) {
            CmbTipo->poner_valor(tipo_);
            CmbTipo->setEnabled(false);
        }
        ChkActivo->setChecked(true);
        TxtDescLarga->setFocus();
    }
    ChkActivo->setEnabled(!nuevo);
    return true;
}

void frm_trabajos_datos::completar() { TxtIdTrabajo->setText(clave()); }

// ---------------------------------------------------------------- materials window

frm_trabajos_detalle::frm_trabajos_detalle() {
    setWindowTitle(QStringLiteral("Materiales de Trabajo"));
    TxtIdTrabajo = forma().fila("Id. Trabajo", forma().solo_lectura("TxtIdTrabajo"));
    TxtIdTrabajo->setFixedWidth(110);
    TxtDescripcion = forma().fila("Descripción", forma().solo_lectura("TxtDescripcion"));
    btnagregar = new btnimg(this, QStringLiteral("add.png"), QStringLiteral("Agregar item"));
    btnagregar->setObjectName(QStringLiteral("btnagregar"));
    btnagregar->setFixedSize(40, 36);
    btneliminar = new btn(this, QStringLiteral("Eliminar Item"));
    btneliminar->setObjectName(QStringLiteral("btneliminar"));
    btneliminar->setFixedSize(80, 36);
    // The source function reads trabajo_ when the lines are loaded, not now, so iniciar must set
    // trabajo_ before it calls cargar. The last argument is the key that marks a line as not yet
    // saved.
    lineas = agregar_lineas("GrdMateriales",
                            {{"Id_Material", QStringLiteral("Id. Material"), 80},
                             {"Desc_Larga", QString::fromUtf8("Descripción"), 320},
                             {"UndMed", QStringLiteral("Und. Med."), 90},
                             {"Cantidad", QStringLiteral("Cantidad"), 80, false, 2}},
                            QStringLiteral("ope_trabajos_detalle"), QStringLiteral("Id_Registro"),
                            [this] { return Datos::Operaciones().detalle_x_trabajo(trabajo_); }, QSize(600, 260),
                            {btnagregar, btneliminar}, QString::fromLatin1(kMaterialSinGrabar));
    // The save text carries only additions, so a stored line is removed through this call, by its
    // own key.
    lineas->poner_eliminacion([](const QString& clave) { return Datos::Operaciones().trabajo_detalle_eliminar(clave); });
    btnregistrar = forma().boton("btnregistrar", QStringLiteral("&Registrar"));
    forma().pie({btnregistrar});
    connect(btnagregar, &QPushButton::clicked, this, &frm_trabajos_detalle::agregar_item);
    connect(btneliminar, &QPushButton::clicked, this, &frm_trabajos_detalle::eliminar_item);
    connect(btnregistrar, &QPushButton::clicked, this, [this] { grabar(); });
}

// Refuses to open without a work key. The lines are loaded only after trabajo_ is set, since their
// query depends on it.
bool frm_trabajos_detalle::iniciar(const QVariantList& argumentos) {
    trabajo_ = texto_argumento(argumentos.value(0)).trimmed();
    if (trabajo_.isEmpty()) return false;
    const auto w = Datos::aa_clase_base_datos_aa().cargar<Entidades::ope_trabajos>(trabajo_);
    TxtIdTrabajo->setText(trabajo_);
    TxtDescripcion->setText(w.Desc_Larga().t().trimmed());
    poner_clave_documento(trabajo_);
    lineas->cargar();
    // The answer while nothing has been registered; grabado replaces it with the work key.
    retorno = QStringLiteral("X");
    return true;
}

// Adds one line in memory from the dialog's answer. With "000123|01|P|2.50", the material is
// 000123, the unit 01, the unit type P and the quantity 2.50. Nothing is written to the database
// until the window is registered.
void frm_trabajos_detalle::agregar_item() {
    QString listados;
    // Each key ends in "|", the last one too, because buscar appends the excluded groups directly
    // behind this list.
    for (int i = 0; i < lineas->filas(); ++i) listados += lineas->valor(i, "Id_Material").t().trimmed() + '|';
    const QString respuesta = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_add_material_trabajo"), {listados}));
    const QStringList partes = respuesta.split('|');
    // Any answer without exactly four parts, such as that of a dialog closed without adding,
    // leaves the lines untouched.
    if (partes.size() != 4) return;
    Datos::aa_clase_base_datos_aa bd;
    const auto m = bd.cargar<Entidades::alm_materiales>(partes[0]);
    const auto u = bd.cargar<Entidades::alm_undmedida>(partes[1]);
    // Text that can't be read as a number becomes zero instead of stopping the addition.
    const Decimal cantidad = Decimal::leer(partes[3]).value_or(Decimal(0)).redondeado(2);
    // Id_UndMed and Tipo_UM have no grid column, but the line must carry them because
    // texto_grabacion reads them back.
    lineas->agregar({{"Id_Material", m.Id_Material().t().trimmed()},
                     {"Desc_Larga", m.Desc_Larga().t().trimmed()},
                     {"UndMed", u.Desc_Corta().t().trimmed()},
                     {"Cantidad", cantidad},
                     {"Id_UndMed", u.Id_UnidadMedida().t().trimmed()},
                     {"Tipo_UM", partes[2]}});
}

void frm_trabajos_detalle::eliminar_item() { lineas->quitar_actual(QString::fromUtf8("¿Esta seguro de quitar este item")); }

// Builds one record per unsaved line, its six fields joined by "|" and closed by a carriage
// return. For work 0000000012 a line may read XXXXXXXXXX|0000000012|000123|P|01|2.50. The unit
// type comes before the unit here, the reverse of the add dialog's answer.
QString frm_trabajos_detalle::texto_grabacion() const {
    return lineas->texto([this](int fila) -> QString {
        // Stored lines give no text, so registering again doesn't send them a second time.
        if (lineas->guardada(fila)) return {};
        const QStringList campos = {QString::fromLatin1(kMaterialSinGrabar), trabajo_,
                                    lineas->valor(fila, "Id_Material").t().trimmed(),
                                    lineas->valor(fila, "Tipo_UM").t().trimmed(),
                                    lineas->valor(fila, "Id_UndMed").t().trimmed(),
                                    lineas->valor(fila, "Cantidad").numero().redondeado(2).con_escala(2).texto()};
        return campos.join('|') + QChar(13);
    });
}

// Lines already stored count as well as new ones, so a window that only shows stored lines passes
// this check.
bool frm_trabajos_detalle::validar() {
    if (lineas->filas() > 0) return true;
    aviso("Debe de agregar items");
    return false;
}

// Returns the work key on success and an empty string on failure, after telling the user.
QString frm_trabajos_detalle::escribir() {
    const Cursor r = Datos::Operaciones().actualiza_detalle_trabajo(texto_grabacion());
    // The row count and the column are tested before the cell is read. A result that is empty or
    // lacks OK counts as a failed save, as does any value but "1".
    if (r.filas() > 0 && r.indice("OK") >= 0 && r.texto(0, "OK").trimmed() == "1") return trabajo_;
    aviso("No se pudo grabar la información");
    return {};
}

void frm_trabajos_detalle::grabado() {
    aviso("Datos de detalle de trabajo se ha grabado / actualizado");
    retorno = trabajo_;
    cerrar();
}

// ---------------------------------------------------------------- add-material dialog

frm_add_material_trabajo::frm_add_material_trabajo() {
    setWindowTitle(QStringLiteral("Agregar Item al Trabajo"));
    formulario f(this);
    TxtIdMaterial = f.caja("TxtIdMaterial", kLargoMaterial);
    TxtIdMaterial->setFixedWidth(90);
    btnbuscar = boton_buscar(this, "btnbuscar");
    auto* fila_material = new QHBoxLayout;
    fila_material->addWidget(TxtIdMaterial);
    fila_material->addWidget(btnbuscar);
    fila_material->addStretch(1);
    f.fila("Id. Material", fila_material);
    TxtDescripcion = f.fila("Descripción ", f.solo_lectura("TxtDescripcion"));
    CmbUndMedida = f.fila("Und. Medida", f.control<cmb>("CmbUndMedida"));
    TxtCantidad = f.fila("Cantidad", f.decimal("TxtCantidad", 9, 3));
    TxtCantidad->setFixedWidth(100);
    btnagregar = f.boton("btnagregar", QStringLiteral("&Agregar"));
    f.pie({btnagregar});
    f.ancho_controles(340);
    // editingFinished fires on Enter as well as when the box loses focus, so moving on to the
    // quantity is enough to look the material up.
    connect(TxtIdMaterial, &QLineEdit::editingFinished, this, &frm_add_material_trabajo::material_ingresado);
    connect(btnbuscar, &QPushButton::clicked, this, &frm_add_material_trabajo::buscar);
    connect(btnagregar, &QPushButton::clicked, this, &frm_add_material_trabajo::agregar);
}

bool frm_add_material_trabajo::iniciar(const QVariantList& argumentos) {
    // Must be empty or end in "|", since the groups are joined straight onto it in buscar.
    excluidos_ = texto_argumento(argumentos.value(0)).trimmed();
    TxtCantidad->poner_valor(Decimal(0).con_escala(2));
    retorno = QStringLiteral("X");
    return true;
}

// Looks up the typed key and prepares the rest of the dialog for it. Typing 123 gives 000123. An
// empty box changes nothing.
void frm_add_material_trabajo::material_ingresado() {
    QString clave = TxtIdMaterial->text().trimmed();
    if (clave.isEmpty()) return;
    clave = clave.rightJustified(kLargoMaterial, '0');
    TxtIdMaterial->setText(clave);
    // What belonged to the previous material is cleared before the checks, so after a refusal the
    // description is empty and agregar won't accept the dialog.
    TxtDescripcion->clear();
    TxtCantidad->poner_valor(Decimal(0).con_escala(2));
    CmbUndMedida->clear();
    CmbUndMedida->setEnabled(true);
    Datos::aa_clase_base_datos_aa bd;
    const auto m = bd.cargar<Entidades::alm_materiales>(clave);
    // A material without a group passes. Without the empty test below, it would match a parameter
    // that is not set and be refused.
    const QString grupo = m.Id_Grupo().t().trimmed();
    const char* refusal = nullptr;
    if (!m.Valido)
        refusal = "El id ingresado no ha sido registrado";
    else if (!grupo.isEmpty() && (grupo == parametro("ALM01") || grupo == parametro("ALM02")))
        refusal = "EL iten ingresado se encuentar agrupado en un item no permitido";
    if (refusal) {
        aviso(refusal);
        TxtIdMaterial->clear();
        TxtIdMaterial->setFocus();
        return;
    }
    TxtDescripcion->setText(m.Desc_Larga().t().trimmed());
    const QString principal = m.Id_UM_Princ().t().trimmed(), secundaria = m.Id_UM_Sec().t().trimmed();
    // The stored value of each entry is the unit key and its type joined by "|", such as 01|P. One
    // combo choice thus supplies two of the four parts of the answer.
    auto unidad = [&](const QString& u, const char* tipo) {
        CmbUndMedida->agregar(bd.cargar<Entidades::alm_undmedida>(u).Desc_Larga().t().trimmed(), u + '|' + tipo);
    };
    unidad(principal, "P");
    // With the same unit in both roles there is nothing to choose, so the single entry is selected
    // and locked as type P.
    if (principal == secundaria) {
        CmbUndMedida->setCurrentIndex(0);
        CmbUndMedida->setEnabled(false);
    } else {
        unidad(secundaria, "S");
        // A combo box selects its first entry by itself when it is filled; clearing that forces
        // the user to choose between the two units.
        CmbUndMedida->setCurrentIndex(-1);
    }
}

void frm_add_material_trabajo::buscar() {
    const QString clave =
        ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_seleccionar_material"), {excluidos_ + grupos_excluidos()}));
    if (clave.isEmpty()) return;
    TxtIdMaterial->setText(clave);
    // setText doesn't fire editingFinished, so the lookup has to be called here for a picked
    // material.
    material_ingresado();
}

bool frm_add_material_trabajo::agregar() {
    // Rounded before the zero test, so 0.004 is refused as no quantity instead of being added as
    // 0.00.
    const Decimal cantidad = TxtCantidad->valor().redondeado(2);
    // The description is filled only for an accepted material, so it serves as proof that the key
    // was checked.
    if (TxtDescripcion->text().trimmed().isEmpty()) {
        aviso("Seleccione un Item");
        return false;
    }
    if (CmbUndMedida->valor().isEmpty()) {
        aviso("Seleccione Unidad de Medida");
        return false;
    }
    if (cantidad == Decimal(0)) {
        aviso("Ingrese cantidad");
        return false;
    }
    // Makes the four parts agregar_item expects, such as 000123|01|P|2.50; the combo value already
    // holds the middle two with their bar.
    retorno = TxtIdMaterial->text().trimmed() + '|' + CmbUndMedida->valor() + '|' + cantidad.con_escala(2).texto();
    cerrar();
    return true;
}

// ---------------------------------------------------------------- material picker

frm_seleccionar_material::frm_seleccionar_material() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Seleccion de Material"));
    poner_filtro("Buscar", 3, true);
    // The materials are held here: the list follows each key at once.
    connect(filtro, &QLineEdit::textChanged, this, &frm_seleccion::filtrar);
    poner_fuente(
        [this](const QString& texto) {
            // Each call starts again from materiales_, so r needs rows of its own: those erased
            // here must come back when the text gets shorter.
            Cursor r = materiales_;
            const int i = r.indice("Desc_Larga");
            auto& f = r.filas_mut();
            f.erase(std::remove_if(f.begin(), f.end(),
                                   [&](const std::vector<Valor>& fila) {
                                       // Matches anywhere in the description whatever the case, so
                                       // "tub" finds "TUBO". An empty text is contained in every
                                       // description and keeps all rows.
                                       return !fila[size_t(i)].t().contains(texto, Qt::CaseInsensitive);
                                   }),
                    f.end());
            return r;
        },
        QStringLiteral("Id_Material"), QStringLiteral("Desc_Larga"));
}

// Reads the materials once and removes the excluded ones before any filtering. The rows stay in
// materiales_, where the source function set in the constructor takes them; the cursor returned is
// empty.
Cursor frm_seleccionar_material::leer(const QVariantList& argumentos) {
    materiales_ = Datos::Almacen().materiales_listado();
    const QStringList palabras = texto_argumento(argumentos.value(0)).split('|', Qt::SkipEmptyParts);
    const int grupo = materiales_.indice("Id_Grupo"), clave = materiales_.indice("Id_Material");
    auto& f = materiales_.filas_mut();
    for (QString p : palabras) {
        p = p.trimmed();
        if (p.isEmpty()) continue;
        // A word of ten characters removes a whole group, and any other length a single material.
        // Group codes must therefore have ten characters to work as groups.
        const int col = p.size() == kLargoTipo ? grupo : clave;
        f.erase(std::remove_if(f.begin(), f.end(), [&](const std::vector<Valor>& r) { return r[size_t(col)].t().trimmed() == p; }),
                f.end());
    }
    return Cursor();
}
