/*
 * Registers a property and lets the user choose its place in the cadastre, through three windows
 * that call one another. The property dialog opens the street selector, which opens the element
 * list once for each level: sector, zone, block and street. Each level is limited by the key
 * chosen above it, so the levels are filled from the top down and choosing one again empties those
 * below. The selector answers with five keys joined by a bar, which the dialog splits and keeps
 * until the record is saved.
 */
#include "registry/frm_predio_datos.h"

#include <QHBoxLayout>
#include <algorithm>

#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "datos/registry/datos_catastro.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_predio_datos> registro_dialogo("frm_predio_datos");
ventanas::Registro<frm_selcatastro> registro_selector("frm_selcatastro");
ventanas::Registro<frm_elem_catastro> registro_elemento("frm_elem_catastro", ventanas::Modo::Modal,
                                                        {QStringLiteral("CAT04"), QStringLiteral("150101")});

QString texto_ubigeo(const QString& codigo) {
    // A blank code gives a blank text without a query, and a code that is not found gives a blank
    // text too.
    if (codigo.trimmed().isEmpty()) return {};
    const Cursor u = Datos::Generales().obtener_ubigeo(codigo.trimmed());
    return u.vacio() ? QString() : u.texto(0, "Desc_Ubigeo").trimmed();
}

}  // namespace

// ---------------------------------------------------------------- frm_predio_datos

frm_predio_datos::frm_predio_datos() {
    titulos(QStringLiteral("Nuevo registro de predio"), QString::fromUtf8("Edición de registro de predio"));
    mensaje_grabado(QStringLiteral("Datos del predio grabado / actualizado"));
    formulario f(this);
    TxtUbigeo = f.solo_lectura("TxtUbigeo");
    BtnUbicacion = boton_buscar(this, "BtnUbicacion");
    TxtSector = f.solo_lectura("TxtSector");
    TxtZona = f.solo_lectura("TxtZona");
    TxtManzana = f.solo_lectura("TxtManzana");
    TxtCalle = f.solo_lectura("TxtCalle");
    TxtNumPrinc = f.caja("TxtNumPrinc");
    TxtNumSec = f.caja("TxtNumSec");
    TxtLote = f.caja("TxtLote");
    TxtSubLote = f.caja("TxtSubLote");
    EdtReferencia = f.nota("EdtReferencia", 46);
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");

    // The left panel holds the place, the numbering and the reference; the right one the building,
    // the owner and the coordinates. Each has its own form grid, so the rows of one do not stretch
    // those of the other.
    auto* izquierda = new QWidget(this);
    {
        formulario g(izquierda);
        g.rejilla()->setContentsMargins(0, 0, 0, 0);
        campo(g, TxtIdPredio, {.rotulo = "Id. Predio", .columna = "Id_Predio", .solo_mostrar = true});
        // The place boxes have no column of their own: they show texts, while what identifies the
        // place is kept in the Id_ members.
        g.fila("UbiGeo", con_boton(TxtUbigeo, BtnUbicacion));
        g.fila("Sector", TxtSector);
        g.fila("Zona", TxtZona);
        g.fila("Manzana", TxtManzana);
        g.fila("Vía / Calle", TxtCalle);
        campo(g, TxtNumPrinc, {.rotulo = "Num. Principal", .columna = "Num_Princ"});
        campo(g, TxtNumSec, {.rotulo = "Num. Secund.", .columna = "Num_Sec"});
        campo(g, TxtLote, {.rotulo = "Lote ", .columna = "Lote"});
        campo(g, TxtSubLote, {.rotulo = "SubLote", .columna = "Sublote"});
        campo(g, EdtReferencia, {.rotulo = "Referencia", .columna = "Referencia"});
        g.ancho_controles(300);
    }
    auto* derecha = new QWidget(this);
    {
        formulario g(derecha);
        g.rejilla()->setContentsMargins(0, 0, 0, 0);
        campo(g, CmbTipo, {.rotulo = "Tipo de Predio", .columna = "Tipo_Predio"});
        campo(g, ChkHabitable, {.columna = "Estado_Habit"});
        campo(g, CmbTConstruccion, {.rotulo = "Tipo de Construcción ", .columna = "Id_TConstruccion"});
        campo(g, SpnPisos, {.rotulo = "Num. Pisos", .columna = "Num_Pisos"});
        campo(g, ChkPiscina, {.columna = "Piscina"});
        campo(g, ChkPozo, {.columna = "Pozo"});
        g.fila("Propietario", con_boton(TxtDocPropietario, BtnPropietario));
        g.fila("", TxtNomPropietario);
        campo(g, CmbDocSustento, {.rotulo = "Doc. Sustento", .columna = "Id_DocPropiedad"});
        campo(g, TxtLatitud, {.rotulo = "Latitud", .columna = "Latitud"});
        campo(g, TxtLongitud, {.rotulo = "Longitud", .columna = "Longitud"});
        campo(g, CmbTSuelo, {.rotulo = "Tipo de Suelo", .columna = "Id_TipoSuelo"});
        campo(g, CmbVereda, {.rotulo = "Material Vereda ", .columna = "Id_MatVereda"});
        g.ancho_controles(240);
    }
    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(2 * kMargen);
    columnas->addWidget(izquierda, 1);
    columnas->addWidget(derecha, 1);
    f.fila_entera(columnas);
    f.pie({btngrabar}, {campo(ChkActivo, {.columna = "Estado"})});
    // Free text: as much as the columns hold, so nothing is cut on the way.
    for (txt* t : {TxtNumPrinc, TxtNumSec, TxtLote, TxtSubLote}) t->setMaxLength(kAnchoTextoLibre);

    connect(BtnUbicacion, &QPushButton::clicked, this, &frm_predio_datos::buscar_ubicacion);
}

bool frm_predio_datos::leer_argumentos(const QVariantList& argumentos, QString& clave) {
    // The district comes first and the property's key second. QVariantList::value gives an empty
    // QVariant for a position that is not there, so a short list can be passed.
    distrito_pedido_ = texto_argumento(argumentos.value(0));
    clave = texto_argumento(argumentos.value(1));
    return true;
}

void frm_predio_datos::mostrar_ubicacion() {
    TxtUbigeo->setText(texto_ubigeo(Id_Ubigeo));
    mostrar_niveles();
}

bool frm_predio_datos::preparar() {
    const bool nuevo = accion == "N";
    ChkActivo->setEnabled(!nuevo);
    if (nuevo) {
        // The requested district is only a starting point: buscar_ubicacion passes it to the
        // selector. A new property has no stored keys or owner to show, so the method ends here.
        Id_Ubigeo = distrito_pedido_;
        ChkActivo->setChecked(true);
        CmbTipo->setCurrentIndex(-1);
        return true;
    }
    // The type rule does not run here: the building controls stay enabled
    // whatever the stored type, until a type is chosen.
    leer_claves();
    // The texts are looked up from the keys, so this has to follow leer_claves.
    mostrar_ubicacion();
    mostrar_propietario(registro<Entidades::gen_predios>().Id_Propietario().t());
    return true;
}

void frm_predio_datos::buscar_ubicacion() {
    // The numbering and the reference belong to the old place, so they go along with it, before
    // the selector opens. Closing the selector without a choice does not bring them back.
    TxtUbigeo->clear();
    vaciar_niveles(0);
    for (txt* t : {TxtNumPrinc, TxtNumSec, TxtLote, TxtSubLote}) t->clear();
    EdtReferencia->clear();
    // Id_Ubigeo is not cleared above because it is needed here: the selector opens on the district
    // the property already has, or with a free choice of district if there is none.
    const QVariantList argumentos = Id_Ubigeo.isEmpty() ? QVariantList() : QVariantList{Id_Ubigeo};
    const QStringList claves = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_selcatastro"), argumentos)).split('|');
    // Only a full answer has five parts. A selector closed without a choice, whether that arrives
    // as "X" or as empty text, splits into one part and leaves the keys untouched.
    if (claves.size() != 5) return;
    // The order is the one in which frm_selcatastro::seleccionar joins them: district, sector,
    // zone, block, street.
    Id_Ubigeo = claves[0].trimmed();
    Id_Sector = claves[1].trimmed();
    Id_Zona = claves[2].trimmed();
    Id_Manzana = claves[3].trimmed();
    Id_Calle = claves[4].trimmed();
    mostrar_ubicacion();
    TxtNumPrinc->setFocus();
}

std::vector<frm_dato_predio::regla> frm_predio_datos::reglas() {
    // Land alone, type TR, needs neither a construction type nor floors: TR with 0 floors passes,
    // while another type with 0 floors does not. The two rules that use this copy it with [=,
    // this], since the returned vector outlives this local variable.
    const auto otro_que_terreno = [this] { return CmbTipo->valor() != "TR"; };
    return {
        {[this] {
             // All five keys are required, so a property cannot stop at a zone or a block.
             for (const QString* k : {&Id_Ubigeo, &Id_Sector, &Id_Zona, &Id_Manzana, &Id_Calle})
                 if (k->isEmpty()) return true;
             return false;
         },
         BtnUbicacion, QStringLiteral("Seleccione Catastro")},
        {[this] {
             // One of the four is enough: a lot of "12" with the other three blank passes, and
             // spaces alone do not count.
             for (const txt* t : {TxtNumPrinc, TxtNumSec, TxtLote, TxtSubLote})
                 if (!t->text().trimmed().isEmpty()) return false;
             return true;
         },
         TxtNumPrinc, QString::fromUtf8("Debe de ingresar al menos una numeración")},
        {[this] { return CmbTipo->valor().isEmpty(); }, CmbTipo, QStringLiteral("Seleccione tipo de predio")},
        {[=, this] { return otro_que_terreno() && CmbTConstruccion->valor().isEmpty(); }, CmbTConstruccion,
         QString::fromUtf8("Seleccione tipo de construcción")},
        {[=, this] { return otro_que_terreno() && SpnPisos->value() == 0; }, SpnPisos,
         QStringLiteral("Debe de ingresar numero de pisos")},
        {[this] { return Id_Propietario.isEmpty(); }, BtnPropietario, QStringLiteral("Debe de cargar el propietario del predio")},
        {[this] { return CmbDocSustento->valor().isEmpty(); }, CmbDocSustento,
         QStringLiteral("Seleccione documento de sustento de propiedad")},
    };
}

// ---------------------------------------------------------------- frm_selcatastro

frm_selcatastro::frm_selcatastro() {
    setWindowTitle(QString::fromUtf8("Seleccionar Vía"));
    formulario f(this);
    CntUbigeo = new cntrs_especificos::cntubigeo(this);
    CntUbigeo->setObjectName(QStringLiteral("CntUbigeo"));
    f.fila("UbiGeo", CntUbigeo);
    TxtSector = f.solo_lectura("TxtSector");
    TxtZona = f.solo_lectura("TxtZona");
    TxtManzana = f.solo_lectura("TxtManzana");
    TxtCalle = f.solo_lectura("TxtCalle");
    BtnSector = boton_buscar(this, "BtnSector");
    BtnZona = boton_buscar(this, "BtnZona");
    BtnManzana = boton_buscar(this, "BtnManzana");
    BtnCalle = boton_buscar(this, "BtnCalle");
    f.fila("Seleccione Sector", con_boton(TxtSector, BtnSector));
    f.fila("Seleccione Zona", con_boton(TxtZona, BtnZona));
    f.fila("Seleccione Manzana", con_boton(TxtManzana, BtnManzana));
    f.fila("Seleccione Vía", con_boton(TxtCalle, BtnCalle));
    BtnSeleccionar = f.boton("BtnSeleccionar", QStringLiteral("Seleccionar"), 110);
    f.pie({BtnSeleccionar});
    f.ancho_controles(360);

    // The number is the level's position in the tables of vaciar and buscar_nivel: 0 sector, 1
    // zone, 2 block, 3 street.
    connect(BtnSector, &QPushButton::clicked, this, [this] { buscar_nivel(0); });
    connect(BtnZona, &QPushButton::clicked, this, [this] { buscar_nivel(1); });
    connect(BtnManzana, &QPushButton::clicked, this, [this] { buscar_nivel(2); });
    connect(BtnCalle, &QPushButton::clicked, this, [this] { buscar_nivel(3); });
    connect(BtnSeleccionar, &QPushButton::clicked, this, &frm_selcatastro::seleccionar);
    // Another district: the levels chosen under the one before go.
    connect(CntUbigeo, &cntrs_especificos::cntubigeo::cambiado, this, [this] { vaciar(0); });
}

bool frm_selcatastro::iniciar(const QVariantList& argumentos) {
    // The answer stays "X" unless seleccionar replaces it, so closing the window by other means
    // reports no choice.
    retorno = QStringLiteral("X");
    const QString distrito = texto_argumento(argumentos.value(0));
    // A given district fixes the choice: the flag is set before Setear_control applies it, and the
    // value is put afterwards.
    CntUbigeo->Sin_selector = !distrito.isEmpty();
    CntUbigeo->Setear_control();
    if (!distrito.isEmpty()) CntUbigeo->poner_valor(distrito);
    vaciar(0);
    return true;
}

// Empties the given level and those below it, key and text together, so a box never shows a text
// whose key is gone. With 1, the zone, block and street go and the sector stays; a negative number
// counts as 0, and 4 or more empties nothing.
void frm_selcatastro::vaciar(int desde) {
    QString* claves[] = {&Id_Sector, &Id_Zona, &Id_Manzana, &Id_Calle};
    txt* cajas[] = {TxtSector, TxtZona, TxtManzana, TxtCalle};
    for (int i = std::max(desde, 0); i < 4; ++i) {
        claves[i]->clear();
        cajas[i]->clear();
    }
}

void frm_selcatastro::buscar_nivel(int nivel) {
    const QString distrito = CntUbigeo->codigo->text().trimmed();
    struct Paso {
        const char* tabla;
        QString padre;
        QString* clave;
        txt* caja;
        QString (*texto)(const QString&);
    };
    // Built anew at each call, because padre is a copy of the key chosen at that moment. For level
    // 2 the row is CAT06 with Id_Zona as parent, and the result goes to Id_Manzana and TxtManzana.
    // A district shorter or longer than kLargo counts as no parent, so an incomplete code opens no
    // sector list.
    const Paso pasos[] = {
        {"CAT04", distrito.size() == cntrs_especificos::cntubigeo::kLargo ? distrito : QString(), &Id_Sector, TxtSector,
         [](const QString& k) { return textos_predio::sector(k); }},
        {"CAT05", Id_Sector, &Id_Zona, TxtZona, [](const QString& k) { return textos_predio::zona(k, false); }},
        {"CAT06", Id_Zona, &Id_Manzana, TxtManzana, [](const QString& k) { return textos_predio::manzana(k); }},
        {"CAT07", Id_Manzana, &Id_Calle, TxtCalle, [](const QString& k) { return textos_predio::calle(k, false); }},
    };
    // Checked before the number is used as an index into the four rows.
    if (nivel < 0 || nivel > 3) return;
    const Paso& p = pasos[nivel];
    // Nothing is chosen yet in the level above, so the button does nothing and what is on screen
    // stays.
    if (p.padre.isEmpty()) return;
    // The old choice goes before the list opens, together with the levels that hung from it.
    // Cancelling the list therefore leaves this level empty.
    vaciar(nivel);
    const std::optional<QString> clave =
        ventanas::abrir_clave(QStringLiteral("frm_elem_catastro"), {QString::fromLatin1(p.tabla), p.padre});
    if (!clave) return;
    *p.clave = *clave;
    // The list returns only the key; the text for the box is looked up from it by the function of
    // this level.
    p.caja->setText(p.texto(*clave));
}

void frm_selcatastro::seleccionar() {
    // The street is the only level tested: it can be chosen only under a block, a block only under
    // a zone and so on, and vaciar empties it whenever a level above changes.
    if (TxtCalle->text().trimmed().isEmpty()) {
        decir(QString::fromUtf8("Debe de seleccionar una vía"));
        return;
    }
    // buscar_ubicacion expects exactly five parts in this order, so adding or moving one means
    // changing both methods.
    retorno = QStringList{CntUbigeo->codigo->text().trimmed(), Id_Sector, Id_Zona, Id_Manzana, Id_Calle.trimmed()}.join('|');
    cerrar();
}

// ---------------------------------------------------------------- frm_elem_catastro

frm_elem_catastro::frm_elem_catastro() : frm_seleccion(Vista::Rejilla) {
    grilla->setMinimumSize(380, 320);
    // The source is set before there are rows. It reads filas_ through this each time it is
    // called, so it gives whatever iniciar has put there by then.
    poner_fuente([this](const QString&) { return filas_; }, QStringLiteral("Clave"),
                 QList<columna_grilla>{{QStringLiteral("Descripcion"), QString::fromUtf8("Descripción"), 340}});
    poner_localizador(QStringLiteral("Descripcion"));
}

bool frm_elem_catastro::iniciar(const QVariantList& argumentos) {
    const QString nivel = texto_argumento(argumentos.value(0)).toUpper();
    const QString padre = texto_argumento(argumentos.value(1));
    // Without a level or a parent there is no list to show, and false is returned before any
    // query.
    if (nivel.isEmpty() || padre.isEmpty()) return false;
    struct Nivel {
        const char* tabla;
        Cursor (*listado)();
        const char* clave;
        const char* columna_padre;
        const char* descripcion;
    };
    // One row per level: the query for its whole table, then the columns for the key, the parent
    // and the description. The column names differ between levels, sectors using Desc_Larga and
    // streets Id_Via, and the code below works from this table alone. A new level needs a row here
    // and another in buscar_nivel.
    static const Nivel kNiveles[] = {
        {"CAT04", [] { return Datos::Catastro().sectores_listado(); }, "Id_Sector", "Id_Ubigeo", "Desc_Larga"},
        {"CAT05", [] { return Datos::Catastro().catzona_listado(); }, "Id_Zona", "Id_Sector", "Descripcion"},
        {"CAT06", [] { return Datos::Catastro().manzana_listado(); }, "Id_Manzana", "Id_Zona", "Descripcion"},
        {"CAT07", [] { return Datos::Catastro().via_listado(); }, "Id_Via", "Id_Manzana", "Descripcion"},
    };
    const auto n = std::find_if(std::begin(kNiveles), std::end(kNiveles), [&](const Nivel& x) { return nivel == x.tabla; });
    // A level that is not in the table ends here, before n is used.
    if (n == std::end(kNiveles)) return false;
    // The query brings the whole level, and the rows are narrowed to the given parent here: for
    // CAT06, those whose Id_Zona is padre.
    const auto hijos = hijos_por_descripcion(n->listado(), n->columna_padre, padre, n->descripcion, n->clave);
    if (hijos.empty()) {
        decir(QStringLiteral("No existen registros para visualizar"));
        return false;
    }
    // Whatever the level, the grid gets the same two columns, Clave and Descripcion, which are the
    // names given to it in the constructor.
    filas_ = Cursor(Cursor::nuevo_nombre());
    filas_.columnas() = {Cursor::Columna{QStringLiteral("Clave")}, Cursor::Columna{QStringLiteral("Descripcion")}};
    // The pairs come with the description first, but the cursor's columns start with the key, so
    // the two are swapped here.
    for (const auto& [descripcion, clave] : hijos) filas_.filas_mut().push_back({Valor(clave), Valor(descripcion)});
    // The base class starts last, once filas_ is complete, because the source and leer both hand
    // out that cursor.
    return frm_seleccion::iniciar(argumentos);
}

// The arguments are not needed: the rows were already chosen in iniciar, and reading again gives
// the same ones without a query.
Cursor frm_elem_catastro::leer(const QVariantList&) { return filas_; }
