/*
 * Lets the user edit sectors, zones, blocks and streets, each stored under a parent key, and pick
 * one of them from a filtered list. The four record dialogs share frm_dato_catastral:
 * leer_argumentos sorts the opening argument into a parent or a record key, preparar resolves and
 * shows the parent, completar puts the parent key into the record, and grabado reports the result.
 * Each level supplies its texts, its key test and its way of showing the parent through virtual
 * methods. The sector list and the picker open or return keys as strings, with "X" standing for no
 * choice.
 */
#include "registry/frm_geografia_catastral.h"

#include <QVBoxLayout>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "datos/registry/datos_catastro.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// Under each dialog's es_padre, the argument listed here is either a parent or a record. "150101"
// does not start with S, so it is a sector's district; "S0001" has five characters, so it is a
// zone's sector. "Z000000001" has ten, so frm_add_catzona takes it as a zone to edit, while
// frm_add_catmanzana takes the same key as the parent of a new block.
ventanas::Registro<frm_sectores_datos> registro_sector("frm_sectores_datos", ventanas::Modo::Modal,
                                                       {QStringLiteral("150101")});
ventanas::Registro<frm_zonas_datos> registro_zona("frm_zonas_datos", ventanas::Modo::Modal, {QStringLiteral("S0001")});
ventanas::Registro<frm_add_catzona> registro_catzona("frm_add_catzona", ventanas::Modo::Modal,
                                                   {QStringLiteral("Z000000001")});
ventanas::Registro<frm_add_catmanzana> registro_manzana("frm_add_catmanzana", ventanas::Modo::Modal,
                                                         {QStringLiteral("Z000000001")});
ventanas::Registro<frm_add_calle> registro_calle("frm_add_calle", ventanas::Modo::Modal, {QStringLiteral("M000000001")});
ventanas::Registro<frm_sectores_listado> registro_listado("frm_sectores_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_buscar_elemento_catastro> registro_picker("frm_buscar_elemento_catastro", ventanas::Modo::Modal,
                                                                  {QStringLiteral("Z"), QStringLiteral("S0001")});

// A record of the level by its key; nullptr when there is none.
std::unique_ptr<Entidades::aabasent> leer(const char* tabla, const QString& clave) {
    auto r = Datos::aa_clase_base_datos_aa().registro_a_objeto(QString::fromLatin1(tabla), clave.trimmed());
    // A missing object and one whose Valido is false both become nullptr, so callers need a single
    // test before they read columns.
    if (!r || !r->Valido) return nullptr;
    return r;
}

}  // namespace

void avisar_sin_registro(const QString& clave) {
    decir(QString::fromUtf8("No se encontró el registro ") + clave.trimmed());
}

void filtrar_filas(lst* lista, txt* filtro, const QList<fila_catastral>& filas) {
    const QString buscado = filtro->text().trimmed();
    // The list is rebuilt from the rows on every call, so old entries have to go first. Each entry
    // carries the key beside its text, which is how elegir can later return a key instead of a
    // description.
    lista->clear();
    for (const fila_catastral& f : filas)
        if (buscado.isEmpty() || f.second.contains(buscado, Qt::CaseSensitive)) lista->agregar(f.second, f.first);
    // An empty filter counts as a match even when there are no rows at all, so a parent without
    // children does not mark the box.
    filtro->marcar_busqueda(buscado.isEmpty() || lista->count() > 0);
}

// ---------------------------------------------------------------- the common part of the four levels

frm_dato_catastral::frm_dato_catastral(const char* tabla, const char* codigo_tabla, bool auditar,
                                       const char* columna_padre)
    : frm_datos(tabla, codigo_tabla, auditar), columna_padre_(QString::fromLatin1(columna_padre)) {}

// Fills one of two outputs. A parent key goes to Id_Padre and leaves clave empty; a key of the
// dialog's own level goes to clave, and Id_Padre then waits for preparar to read it from the
// record. A zone dialog given "S0001" gets a parent, given "Z000000001" a record. A blank or
// absent argument returns false.
bool frm_dato_catastral::leer_argumentos(const QVariantList& argumentos, QString& clave) {
    argumento_ = texto_argumento(argumentos.value(0));
    if (argumento_.trimmed().isEmpty()) return false;
    if (es_padre(argumento_)) {
        Id_Padre = argumento_.trimmed();
        clave.clear();
    } else {
        clave = argumento_.trimmed();
    }
    return true;
}

void frm_dato_catastral::sin_registro(const QString& clave) { avisar_sin_registro(clave); }

bool frm_dato_catastral::preparar() {
    // When editing, the parent is known only from the stored record, so it must be copied before
    // mostrar_padre, which looks up Id_Padre. For a new record leer_argumentos has already set it.
    if (accion == "E") Id_Padre = (*oreg)[columna_padre_].t().trimmed();
    if (!mostrar_padre()) return false;
    const bool nuevo = accion == "N";
    setWindowTitle(nuevo ? titulo_nuevo() : titulo_edicion());
    // A new record starts active and the box is locked, so only an existing record can be switched
    // off.
    if (nuevo) activo->setChecked(true);
    activo->setEnabled(!nuevo);
    return true;
}

// Writes the parent column from padre_a_grabar, since no level binds that column to a control. The
// call is virtual, which lets the sector dialog answer with its panel's district while the other
// levels return Id_Padre.
void frm_dato_catastral::completar() {
    caja_clave->setText(clave());
    (*oreg)[columna_padre_] = padre_a_grabar();
}

void frm_dato_catastral::grabado() {
    // Refreshes the key box once more, so the key on screen agrees with clave() when the message
    // appears.
    caja_clave->setText(clave());
    decir(mensaje_grabado());
}

// ---------------------------------------------------------------- frm_sectores_datos

frm_sectores_datos::frm_sectores_datos() : frm_dato_catastral("cat_sectores", "CAT04", true, "Id_Ubigeo") {
    formulario f(this);
    CntUbigeo = new cntrs_especificos::cntubigeo(this, true);
    CntUbigeo->setObjectName(QStringLiteral("CntUbigeo"));
    f.fila("Ubigeo", CntUbigeo);
    TxtIdSector = campo(f, f.solo_lectura("TxtIdSector"), {.rotulo = "Id. Sector", .columna = "Id_Sector", .solo_mostrar = true});
    TxtIdSector->setFixedWidth(110);
    TxtCodSector = campo(f, f.caja("TxtCodSector", 20), {.rotulo = "Código del Sector", .columna = "Cod_Sector", .requerido = "Ingrese Codigo de Sector"});
    TxtDescLarga = campo(f, f.caja("TxtDescLarga", 90), {.rotulo = "Desc. Larga", .columna = "Desc_Larga", .requerido = "Ingrese descripción larga"});
    TxtDescCorta = campo(f, f.caja("TxtDescCorta", 30), {.rotulo = "Desc. Corta", .columna = "Desc_Corta", .requerido = "Ingrese descripción corta"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);
    // The shared preparar, completar and grabado use these two pointers without a null test, so
    // every level's constructor has to set them.
    caja_clave = TxtIdSector;
    activo = ChkActivo;

    // The panel is not bound to Id_Ubigeo, so the requirement is placed on its code box; the value
    // itself reaches the record through padre_a_grabar.
    requerir(CntUbigeo->codigo, QStringLiteral("Seleccione ubigeo"));
}

QString frm_sectores_datos::titulo_edicion() const { return QString::fromUtf8("Edición de Registro de Sector"); }

bool frm_sectores_datos::mostrar_padre() {
    // A new sector needs a registered district; a stored one that is not
    // registered is shown emptied by the panel and cannot be saved.
    if (accion == "N" && Datos::Generales().obtener_ubigeo(Id_Padre).vacio()) {
        avisar_sin_registro(Id_Padre);
        return false;
    }
    // Runs for new and edited sectors alike, because padre_a_grabar later reads the district back
    // from the panel.
    CntUbigeo->poner_valor(Id_Padre);
    return true;
}

// Reads the panel instead of Id_Padre, so the district saved is the one the panel holds when
// completar runs. Returning Id_Padre would keep a code the panel had emptied.
QString frm_sectores_datos::padre_a_grabar() const { return CntUbigeo->valor(); }

// ---------------------------------------------------------------- frm_zonas_datos, frm_add_catzona

namespace {

// The dialog keeps a reference to its texts, not a copy, so they must outlive it. Constants at
// namespace scope do; a temporary passed to the constructor would leave textos_ dangling.
const textos_zona kZona{"Registro de nueva zona", "Edición de datos de zona", "Registro de zona efectuado"};
const textos_zona kZonaAntigua{"Registro de nueva zona", "Edición de registro de zona",
                               "El registro de zona se ha grabado / actualizado"};

}  // namespace

frm_zonas_datos::frm_zonas_datos() : frm_zonas_datos(false, kZona) {}

// Builds both zone dialogs. The flag antigua also goes to the base as its audit argument, so it
// decides auditing as well as the labels, the district panel, the button and the wording of the
// requirements.
frm_zonas_datos::frm_zonas_datos(bool antigua, const textos_zona& textos)
    : frm_dato_catastral("cat_zonas", "CAT05", antigua, "Id_Sector"), antigua_(antigua), textos_(textos) {
    formulario f(this);
    TxtSector = f.fila(antigua ? "Sector:" : "Sector", f.solo_lectura("TxtSector"));
    if (antigua) {
        auto* ubigeo = new cntrs_especificos::cntubigeo(this, true);
        // The panel is kept only in a local pointer here, and frm_add_catzona finds it again by
        // this object name. Changing the name in one place alone would leave that class with a
        // null CntUbigeo.
        ubigeo->setObjectName(QStringLiteral("CntUbigeo"));
        f.fila("UbiGeo", ubigeo);
    }
    TxtIdZona = campo(f, f.solo_lectura("TxtIdZona"), {.rotulo = "Id. Zona", .columna = "Id_Zona", .solo_mostrar = true});
    TxtIdZona->setFixedWidth(110);
    TxtCodZona = f.fila(antigua ? "Codigo de Zona" : "Cód. Zona", f.caja("TxtCodZona", 20));
    CmbTipoZona = f.fila(antigua ? "Tipo de Zona" : "Tipo Zona", f.control<cntrs_especificos::cmbsntzona>("CmbTipoZona"));
    TxtDescripcion = campo(f, f.caja("TxtDescripcion", 90), {.rotulo = "Descripción", .columna = "Descripcion"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    // The newer dialog keeps the btngrabar pointer but gives the button another caption and object
    // name, so a search by name has to use "btnregistrar" here.
    if (!antigua) {
        btngrabar->setText(QStringLiteral("&Registrar"));
        btngrabar->setObjectName(QStringLiteral("btnregistrar"));
    }
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);
    caja_clave = TxtIdZona;
    activo = ChkActivo;

    // These two controls were added with plain rows because their labels depend on the variant, so
    // their columns are bound separately; without this their values would have no link to the
    // record.
    enlazar(TxtCodZona, "Cod_Zona");
    enlazar(CmbTipoZona, "Id_Tipo");
    // Both variants require the same three controls, but the older one registers the type before
    // the code and the newer one the code before the type, each with its own messages.
    if (antigua) {
        requerir(CmbTipoZona, QStringLiteral("Selecione tipo de zona"));
        requerir(TxtCodZona, QStringLiteral("Ingrese Codigo de Zona"));
        requerir(TxtDescripcion, QString::fromUtf8("Ingrese descripción"));
    } else {
        requerir(TxtCodZona, QString::fromUtf8("Ingrese código de zona"));
        requerir(CmbTipoZona, QStringLiteral("Seleccione tipo de zona"));
        requerir(TxtDescripcion, QString::fromUtf8("Ingrese descripción o nombre de la zona"));
    }
}

QString frm_zonas_datos::titulo_nuevo() const { return QString::fromUtf8(textos_.titulo_nuevo); }
QString frm_zonas_datos::titulo_edicion() const { return QString::fromUtf8(textos_.titulo_edicion); }
QString frm_zonas_datos::mensaje_grabado() const { return QString::fromUtf8(textos_.mensaje_grabado); }

// Reads the parent sector and keeps its district and description in members, which lets
// frm_add_catzona show the district without a second read. With key "S0001" and description
// "Centro", the newer dialog shows "S0001 - Centro" and the older one just "Centro". An unknown
// sector warns the user and returns false, which makes preparar fail too.
bool frm_zonas_datos::mostrar_padre() {
    const auto sector = leer("cat_sectores", Id_Padre);
    if (!sector) {
        avisar_sin_registro(Id_Padre);
        return false;
    }
    sector_ubigeo_ = (*sector)["Id_Ubigeo"].t().trimmed();
    sector_descripcion_ = (*sector)["Desc_Larga"].t().trimmed();
    TxtSector->setText(antigua_ ? sector_descripcion_ : Id_Padre + " - " + sector_descripcion_);
    return true;
}

frm_add_catzona::frm_add_catzona() : frm_zonas_datos(true, kZonaAntigua) {
    // The base constructor has already run with antigua set to true, so the panel exists by the
    // time it is looked up.
    CntUbigeo = findChild<cntrs_especificos::cntubigeo*>(QStringLiteral("CntUbigeo"));
}

bool frm_add_catzona::mostrar_padre() {
    // The base version must come first: it fills sector_ubigeo_, which the panel needs, and a
    // failed read stops here with the user already warned.
    if (!frm_zonas_datos::mostrar_padre()) return false;
    CntUbigeo->poner_valor(sector_ubigeo_);
    return true;
}

// ---------------------------------------------------------------- frm_add_catmanzana

frm_add_catmanzana::frm_add_catmanzana() : frm_dato_catastral("cat_manzanas", "CAT06", true, "Id_Zona") {
    formulario f(this);
    TxtZona = f.fila("Zona ", f.solo_lectura("TxtZona"));
    TxtIdManzana = campo(f, f.solo_lectura("TxtIdManzana"), {.rotulo = "Id. Manzana", .columna = "Id_Manzana", .solo_mostrar = true});
    TxtIdManzana->setFixedWidth(110);
    TxtCodManzana = campo(f, f.caja("TxtCodManzana", 20), {.rotulo = "Cod. Manzana", .columna = "Cod_Manzana", .requerido = "Ingrese codigo de manzana"});
    TxtDescripcion = campo(f, f.caja("TxtDescripcion", 90), {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);
    caja_clave = TxtIdManzana;
    activo = ChkActivo;
}

QString frm_add_catmanzana::titulo_edicion() const { return QString::fromUtf8("Edición de registro de manzana"); }

// Shows the zone as its type's short description, a space and its own description, so "Urb." and
// "Los Olmos" give "Urb. Los Olmos". The zone has to exist, but the type does not: an unknown type
// gives an empty text and the dialog still opens.
bool frm_add_catmanzana::mostrar_padre() {
    const auto zona = leer("cat_zonas", Id_Padre);
    if (!zona) {
        avisar_sin_registro(Id_Padre);
        return false;
    }
    const auto tipo = leer("snt_zonas", (*zona)["Id_Tipo"].t());
    const QString tipo_texto = tipo ? (*tipo)["Desc_Corta"].t().trimmed() : QString();
    TxtZona->setText(tipo_texto + " " + (*zona)["Descripcion"].t().trimmed());
    return true;
}

// ---------------------------------------------------------------- frm_add_calle

frm_add_calle::frm_add_calle() : frm_dato_catastral("cat_vias", "CAT07", true, "Id_Manzana") {
    formulario f(this);
    TxtManzana = f.fila("Manzana", f.solo_lectura("TxtManzana"));
    TxtIdVia = campo(f, f.solo_lectura("TxtIdVia"), {.rotulo = "Id. Vía", .columna = "Id_Via", .solo_mostrar = true});
    TxtIdVia->setFixedWidth(110);
    CmbTipoVia = campo(f, f.control<cntrs_especificos::cmbsntvias>("CmbTipoVia"), {.rotulo = "Tipo de Vía", .columna = "Id_Tipo", .requerido = "Seleccione tipo de vía"});
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"), {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);
    caja_clave = TxtIdVia;
    activo = ChkActivo;
}

QString frm_add_calle::titulo_nuevo() const { return QString::fromUtf8("Nuevo registro de calle / vía "); }
QString frm_add_calle::titulo_edicion() const { return QString::fromUtf8("Edición de registro de vía / calle"); }
QString frm_add_calle::mensaje_grabado() const { return QStringLiteral("Datos de la Via / Calle grabado / actualizado"); }

// A street shows its parent block by description alone. Returning false for an unknown block stops
// preparar before it sets the title or the active box.
bool frm_add_calle::mostrar_padre() {
    const auto manzana = leer("cat_manzanas", Id_Padre);
    if (!manzana) {
        avisar_sin_registro(Id_Padre);
        return false;
    }
    TxtManzana->setText((*manzana)["Descripcion"].t().trimmed());
    return true;
}

// ---------------------------------------------------------------- frm_sectores_listado

frm_sectores_listado::frm_sectores_listado()
    : frm_listado([] { return Datos::Catastro().sectores_listado_total(); },
                  {{"Id_Sector", "Id. Sector", 80},
                   {"Desc_Larga", QString::fromUtf8("Descripción "), 230},
                   {"Sucursal", "Sucursal Atencion", 170},
                   {"Estado", "Activo", 50, true}},
                  QStringLiteral("Id_Sector"), QStringLiteral("frm_sectores_datos")) {
    setWindowTitle(QStringLiteral("Listado de Sectores"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btnnuevo->setObjectName(QStringLiteral("btnagregar"));
    // Drops any clicked connection from the button to this window, so that a click runs agregar
    // alone. It must stay above the connect, since afterwards it would remove the new connection
    // as well.
    disconnect(btnnuevo, &QPushButton::clicked, this, nullptr);
    connect(btnnuevo, &QPushButton::clicked, this, &frm_sectores_listado::agregar);
}

// The list has no district of its own: the sector goes under the covered
// district the operator chooses.
void frm_sectores_listado::agregar() {
    const QVariant distrito = ventanas::abrir(QStringLiteral("frm_sel_ubigeo_coberturado"));
    // Only a string that is neither blank nor "X" counts as a chosen district; any other result
    // ends the action without opening the sector dialog.
    if (distrito.typeId() != QMetaType::QString) return;
    const QString codigo = distrito.toString().trimmed();
    if (codigo.isEmpty() || codigo == "X") return;
    // A district code such as "150101" does not start with S, so the sector dialog takes it as the
    // parent of a new record.
    const QVariant r = ventanas::abrir(QStringLiteral("frm_sectores_datos"), {codigo});
    if (r.typeId() != QMetaType::QString) return;
    const QString clave = r.toString().trimmed();
    // The list is loaded again only when the dialog returned a real key, and that key is handed to
    // cargar; after a cancel the list stays as it was.
    if (!clave.isEmpty() && clave != "X") cargar(clave);
}

// ---------------------------------------------------------------- frm_buscar_elemento_catastro

namespace {

// Describes one level the picker can show. listado is a plain function pointer, so the lambdas
// assigned to it cannot capture anything.
struct nivel_picker {
    QChar criterio;
    const char* titulo;
    Cursor (*listado)();
    const char* columna_clave;
    const char* columna_padre;
    const char* columna_texto;
};

// The rows form a chain: the key column of one level is the parent column of the next, as
// Id_Sector is for sectors and then zones. A further level needs its own letter, because iniciar
// finds the row by it.
const nivel_picker kNiveles[] = {
    {'S', "Seleccione Sector", [] { return Datos::Catastro().sectores_listado(); }, "Id_Sector", "Id_Ubigeo", "Desc_Larga"},
    {'Z', "Seleccione Zona", [] { return Datos::Catastro().catzona_listado(); }, "Id_Zona", "Id_Sector", "Descripcion"},
    {'M', "Seleccione Manzana", [] { return Datos::Catastro().manzana_listado(); }, "Id_Manzana", "Id_Zona", "Descripcion"},
    {'C', "Seleccione Vía", [] { return Datos::Catastro().via_listado(); }, "Id_Via", "Id_Manzana", "Descripcion"},
};

}  // namespace

frm_buscar_elemento_catastro::frm_buscar_elemento_catastro() {
    TxtBuscar = new txt(this);
    TxtBuscar->setObjectName(QStringLiteral("TxtBuscar"));
    LstElementos = new lst(this);
    LstElementos->setObjectName(QStringLiteral("LstElementos"));
    LstElementos->setMinimumSize(360, 320);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    capa->addWidget(TxtBuscar);
    capa->addWidget(LstElementos, 1);
    // Refilters on each change of the text, including changes made by code such as the clear in
    // iniciar.
    connect(TxtBuscar, &QLineEdit::textChanged, this, &frm_buscar_elemento_catastro::buscar);
    connect(LstElementos, &QListWidget::itemDoubleClicked, this, &frm_buscar_elemento_catastro::elegir);
}

// Takes the level letter and the parent key. For "z" and "S0001" the letter becomes "Z", the zone
// row is chosen, and the zones whose Id_Sector is "S0001" are kept. A blank argument or an unknown
// letter returns false before any listing is read.
bool frm_buscar_elemento_catastro::iniciar(const QVariantList& argumentos) {
    const QString criterio = texto_argumento(argumentos.value(0)).trimmed().toUpper();
    const QString padre = texto_argumento(argumentos.value(1)).trimmed();
    if (criterio.isEmpty() || padre.isEmpty()) return false;
    const nivel_picker* nivel = nullptr;
    for (const nivel_picker& n : kNiveles)
        if (criterio == n.criterio) nivel = &n;
    if (!nivel) return false;
    // Set before the user can act, so closing the window without a choice returns "X"; elegir
    // replaces it with a key.
    retorno = QStringLiteral("X");
    setWindowTitle(QString::fromUtf8(nivel->titulo));
    const Cursor c = nivel->listado();
    filas_.clear();
    // The listing takes no parent argument, so the children are selected here. Both sides of the
    // comparison are trimmed, because padding would otherwise hide matching rows.
    for (int i = 0; i < c.filas(); ++i)
        if (c.texto(i, nivel->columna_padre).trimmed() == padre)
            filas_ << fila_catastral{c.texto(i, nivel->columna_clave).trimmed(), c.texto(i, nivel->columna_texto).trimmed()};
    TxtBuscar->clear();
    // Clearing a box that is already empty emits no textChanged, so the list has to be filled
    // explicitly. filas_ must be complete by this point, as buscar reads nothing else.
    buscar();
    TxtBuscar->setFocus();
    return true;
}

void frm_buscar_elemento_catastro::buscar() { filtrar_filas(LstElementos, TxtBuscar, filas_); }

void frm_buscar_elemento_catastro::elegir() {
    const QString clave = LstElementos->valor();
    // Without a key there is nothing to return, so the window stays open and retorno keeps its
    // "X".
    if (clave.isEmpty()) return;
    retorno = clave;
    cerrar();
}
