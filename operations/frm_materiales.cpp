/*
 * Lists the materials of the group selected beside the grid and edits one material in a dialog.
 * The list opens the dialog with a single argument, either a group code for a new material or a
 * material key for an existing one, and leer_argumentos() tells them apart by length. In the
 * dialog the two units of measure govern the conversion factor through unidad_elegida(). Saving
 * has two parts, the material and then its price row, and escribir() remembers whether the first
 * was done here so that a repeated save can finish the second.
 */
#include "operations/frm_materiales.h"

#include "core/entidades/entidades.h"
#include "datos/operations/datos_almacen.h"
#include "datos/operations/datos_logistica.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using cntrs_especificos::cmbtcomun;
using cntrs_especificos::cmbundmedida;

namespace {

ventanas::Registro<frm_materiales_listado> registro_listado("frm_materiales_listado", ventanas::Modo::NoModal);
// This argument has ten characters, so leer_argumentos() takes it as a group and not as a material
// key.
ventanas::Registro<frm_materiales_datos> registro_dialogo("frm_materiales_datos", ventanas::Modo::Modal,
                                                          {QStringLiteral("0000000003")});

// The length that marks an argument as a group code. It works as long as no material key has ten
// characters.
constexpr int kLargoGrupo = 10;

// The columns the grid asks for, repeated for the case without a query. A column added to the grid
// has to be added here too, or the empty result would lack it.
const QStringList kColumnas = {"Id_Material", "Desc_Larga", "Und_Medida", "Marca", "Control_Stock", "cui", "Estado"};

// The materials of a group; no group chosen: no row, the same columns.
Cursor materiales_de(const QString& grupo) {
    if (!grupo.isEmpty()) return Datos::Almacen().lista_materiales_x_grupo(grupo);
    Cursor vacio;
    for (const QString& c : kColumnas) vacio.columnas().push_back({c});
    return vacio;
}

}  // namespace

// ---------------------------------------------------------------- list

frm_materiales_listado::frm_materiales_listado()
    : frm_listado([this] { return materiales_de(LstGrupos ? LstGrupos->valor() : QString()); },
                  {{"Id_Material", QStringLiteral("Id. Material"), 90},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 300},
                   {"Und_Medida", QStringLiteral("Und. Medida"), 110},
                   {"Marca", QStringLiteral("Marca"), 170},
                   {"Control_Stock", QStringLiteral("Control Stock"), 60, true},
                   {"cui", QStringLiteral("C.U.I."), 50, true},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Material"), QStringLiteral("frm_materiales_datos")),
      LstGrupos(nullptr) {
    setWindowTitle(QStringLiteral("Listado de Materiales"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btnprecios = agregar_boton("btnprecios", QStringLiteral("&Precios"));
    connect(btnprecios, &QPushButton::clicked, this, &frm_materiales_listado::precios);
    // Until this line LstGrupos is null, and the row source then asks for no group and gets an
    // empty result. The constructor's initialiser has to keep that null, because the source tests
    // it.
    LstGrupos = new lst(this);
    LstGrupos->setObjectName(QStringLiteral("LstGrupos"));
    LstGrupos->setFixedWidth(200);
    poner_al_lado(LstGrupos);
    // A change of group reloads the grid, and the row source reads the new group from the list by
    // itself.
    connect(LstGrupos, &QListWidget::currentItemChanged, this, [this] { cargar(); });
}

bool frm_materiales_listado::iniciar(const QVariantList& argumentos) {
    // The active groups by short description; none chosen at the opening.
    Cursor grupos = Datos::Catastro().tcomun_listado_x_idtabla(QStringLiteral("ALM04"));
    // Sorted before the list is filled, because the items are added in row order.
    ordenar_filas(grupos, QStringLiteral("Desc_Corta"));
    // The block lasts until the method returns, the base call included. Filling the list could
    // otherwise trigger cargar() before the base class has done its own start.
    const QSignalBlocker sin_carga(LstGrupos);
    for (int i = 0; i < grupos.filas(); ++i)
        if (grupos.valor(i, "Estado").entero() == 1)
            LstGrupos->agregar(grupos.texto(i, "Desc_Corta"), grupos.texto(i, "Id_Registro"));
    LstGrupos->setCurrentRow(-1);
    return frm_listado::iniciar(argumentos);
}

// The group code takes the same first place in the arguments that a material key has when editing.
QVariantList frm_materiales_listado::argumentos_nuevo() const {
    // Without a group the dialog is given nothing and opens nothing.
    return {LstGrupos->valor()};
}

void frm_materiales_listado::precios() {
    const QString clave = clave_actual();
    if (!clave.isEmpty()) abrir_y_recargar(QStringLiteral("frm_set_precios_material"), {clave});
}

// ---------------------------------------------------------------- dialog

frm_materiales_datos::frm_materiales_datos() : frm_datos("alm_materiales", "ALM06") {
    titulos(QStringLiteral("Registro de nuevo material"), QString::fromUtf8("Edición de registro de material"));
    mensaje_grabado(QStringLiteral("Datos de material grabado / actualizado"));
    formulario f(this);
    // Makes a drop-down for one common table. "ALM04" is also the table behind the group list of
    // the other window, so a group passed from there can be found here.
    auto lista = [&](const char* id_lista) { return cmbtcomun::crear(this, QString::fromLatin1(id_lista)); };
    TxtIdMaterial = campo(f, f.solo_lectura("TxtIdMaterial"),
                          {.rotulo = "Id. Material", .columna = "Id_Material", .solo_mostrar = true});
    TxtIdMaterial->setFixedWidth(110);
    TxtCodBarra = campo(f, f.caja("TxtCodBarra"), {.rotulo = "Cod. Barra", .columna = "CodBarra"});
    CmbGrupo = campo(f, lista("ALM04"),
                     {.rotulo = "Grupo", .columna = "Id_Grupo", .requerido = "Seleccione Grupo", .nombre = "CmbGrupo"});
    // The brand stands above the descriptions and is checked after them.
    CmbMarca = lista("ALM03");
    CmbMarca->setObjectName(QStringLiteral("CmbMarca"));
    f.fila("Marca ", CmbMarca);
    TxtDescLarga = campo(f, f.caja("TxtDescLarga"),
                         {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta"),
                         {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    // No form is passed here because f.fila() has already placed the control; this call just ties
    // it to its column and message.
    campo(CmbMarca, {.rotulo = "Marca", .columna = "Id_Marca", .requerido = "Seleccione marca"});
    CmbUndPrincipal = campo(f, f.control<cmbundmedida>("CmbUndPrincipal"),
                            {.rotulo = "Und. Medida Principal", .columna = "Id_UM_Princ",
                             .requerido = "Seleccione Und. de Medida Principal"});
    CmbUndSecundaria = campo(f, f.control<cmbundmedida>("CmbUndSecundaria"),
                             {.rotulo = "Und. Medida Secundaria", .columna = "Id_UM_Sec",
                              .requerido = "Seleccione Und. de Medida Secundaria"});
    // Three decimals, the same scale that preparar() and unidad_elegida() give to the values they
    // set.
    TxtFxConversion = f.decimal("TxtFxConversion", 10, 3);
    // A factor of zero counts as missing. unidad_elegida() relies on this: it puts in 0 when the
    // units differ, and the save is refused until the user types a real factor.
    campo(f, TxtFxConversion,
          {.rotulo = "Fx. Conv.", .columna = "Fx_Conversion",
           .requerido = "Ingrese Factor de conversión para el uso de medida secundaria",
           .falta = [this] { return TxtFxConversion->valor() == Decimal(0); }});
    TxtFxConversion->setFixedWidth(100);
    ChkControlStock = campo(f, f.casilla("ChkControlStock", QStringLiteral("Control de Stock")), {.columna = "Control_Stock"});
    ChkCui = campo(f, f.casilla("ChkCui", QString::fromUtf8("Código Único de identificación (cui)")), {.columna = "cui"});
    ChkCalcMetraje = campo(f, f.casilla("ChkCalcMetraje", QStringLiteral("Calcula Metraje por Unidad")),
                           {.columna = "Calc_Metraje"});
    ChkComercializable = campo(f, f.casilla("ChkComercializable", QStringLiteral("Se comercializa al usuario del servicio")),
                               {.columna = "Comercializable"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);

    // Each drop-down passes the other one along, so one method serves both directions.
    connect(CmbUndPrincipal, &cntrs_especificos::lista_catalogo::eleccion, this,
            [this](const QString& v) { unidad_elegida(v, CmbUndSecundaria); });
    connect(CmbUndSecundaria, &cntrs_especificos::lista_catalogo::eleccion, this,
            [this](const QString& v) { unidad_elegida(v, CmbUndPrincipal); });
}

// Returns false for a missing or empty argument. "0000000003" has ten characters, so it becomes
// the group and the key is left empty for a new record; text of another length becomes the key of
// the material to edit.
bool frm_materiales_datos::leer_argumentos(const QVariantList& a, QString& clave) {
    const QString valor = texto_argumento(a.value(0));
    if (valor.isEmpty()) return false;
    if (valor.size() == kLargoGrupo) {
        grupo_ = valor;
        clave.clear();
    } else {
        clave = valor;
    }
    return true;
}

bool frm_materiales_datos::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) {
        if (CmbGrupo) {
            CmbGrupo->poner_valor(grupo_);
            // The group was chosen in the list, so it is shown but cannot be changed for a new
            // material.
            CmbGrupo->setEnabled(false);
        }
        // Starts at 0.000, which counts as missing, so a new material cannot be stored before its
        // factor is settled.
        TxtFxConversion->poner_valor(Decimal(0).con_escala(3));
        ChkActivo->setChecked(true);
    }
    // A new material is ticked active and locked that way; the box opens when an existing one is
    // edited.
    ChkActivo->setEnabled(!nuevo);
    return true;
}

void frm_materiales_datos::unidad_elegida(const QString& elegida, const cmbundmedida* otra) {
    if (elegida.trimmed().isEmpty()) return;
    const QString de_la_otra = otra->valor();
    // With the other unit still empty the two count as equal. Choosing unit A first gives 1.000
    // and locks the box; choosing B as the other unit then gives 0.000 and opens it; going back to
    // A gives 1.000 again. A factor typed before is lost with each choice.
    const bool misma = de_la_otra.isEmpty() || de_la_otra == elegida;
    TxtFxConversion->poner_valor(Decimal(misma ? 1 : 0).con_escala(3));
    TxtFxConversion->setReadOnly(misma);
    // Without focus the Tab key passes over the box while its value is fixed at 1.
    TxtFxConversion->setFocusPolicy(misma ? Qt::NoFocus : Qt::StrongFocus);
}

void frm_materiales_datos::completar() { TxtIdMaterial->setText(clave()); }

// Returns the result of the first step that fails, otherwise that of the price list step. The
// order matters: the price row is derived from a material that has to be stored already.
int frm_materiales_datos::escribir() {
    Datos::Almacen almacen;
    const auto& m = registro<Entidades::alm_materiales>();
    if (accion == "N") {
        const int r = almacen.materiales_insertar(m);
        // Nothing was stored, so the dialog stays on "N" and the next save tries the insertion
        // again.
        if (r <= 0) return r;
        // Stored: whatever the price list says, the next save edits this material.
        insercion_guardada();
        insertado_aqui_ = true;
    } else {
        const int r = almacen.materiales_modificar(m);
        // A material opened to edit keeps its price row; one stored by this
        // dialog whose row failed gets it now (a second run adds nothing).
        if (r <= 0 || !insertado_aqui_) return r;
    }
    // A failure here is reported although the material is stored. The next save then goes through
    // the edit branch and, with insertado_aqui_ set, comes back to this call.
    return Datos::Logistica().sincroniza_tabla_lista_precio_materiales();
}
