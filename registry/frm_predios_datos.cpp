/*
 * Holds the part shared by the property dialogs and the dialog that chooses the location level by
 * level. The base class makes the common controls without placing them and keeps the chosen keys
 * in Id_ members, because the boxes beside them show only descriptions. The derived dialog lays
 * the controls out, binds many of them to columns with campo(), and fills the rest in preparar().
 * Location is a chain of district, sector, zone, block and street: a new district or a new search
 * empties the levels that depend on it. Before saving, validar() runs the dialog's rules, and
 * completar() copies the Id_ members into the record.
 */
#include "registry/frm_predios_datos.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"
#include "ui/listas/personas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_predios_datos> registro("frm_predios_datos");

// Texts and two-letter codes alternate. aplicar_tipo() compares the chosen value with "TR", so
// that code must change in both places or in neither.
const char* kTipos = "TERRENO SIN CONSTRUIR,TR,EN CONSTRUCCIÓN,EC,CONSTRUIDO,CT";

// A blank key gives a default entity without a database read. Callers treat it like a record that
// was not found, so an unset level or owner needs no test of its own before the call.
template <typename E>
E leer(const QString& clave) {
    return clave.trimmed().isEmpty() ? E() : Datos::aa_clase_base_datos_aa().cargar<E>(clave.trimmed());
}

QString con_tipo(const QString& tipo, const QString& descripcion) {
    // Without a type the description stands alone, with no leading space.
    return tipo.isEmpty() ? descripcion : tipo + " " + descripcion;
}

// A coordinate as the dialogs take it: empty (not registered) or a decimal
// number with "." within the limit. A text that is not a number would be
// stored as 0 and the coordinate lost.
bool coordenada_valida(const QString& texto, double limite) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return true;
    static const QRegularExpression forma(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!forma.match(t).hasMatch()) return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Both ends are included: with a limit of 90, "-90" passes and "90.01" fails.
    return ok && v >= -limite && v <= limite;
}

}  // namespace

// ---------------------------------------------------------------- the texts of the levels

namespace textos_predio {

QString sector(const QString& clave) { return leer<Entidades::cat_sectores>(clave).Desc_Larga().t().trimmed(); }

// The type is a second record, loaded only when asked for, and its long description goes in front:
// type "URB." and zone "LOS PINOS" give "URB. LOS PINOS". A zone that is not found gives an empty
// text, which reglas() then reports as missing.
QString zona(const QString& clave, bool tipo) {
    const auto z = leer<Entidades::cat_zonas>(clave);
    if (!z.Valido) return {};
    const QString d = z.Descripcion().t().trimmed();
    return tipo ? con_tipo(leer<Entidades::snt_zonas>(z.Id_Tipo().t()).Desc_Larga().t().trimmed(), d) : d;
}

QString manzana(const QString& clave) { return leer<Entidades::cat_manzanas>(clave).Descripcion().t().trimmed(); }

// Works as zona() does, with the street's own table of types.
QString calle(const QString& clave, bool tipo) {
    const auto v = leer<Entidades::cat_vias>(clave);
    if (!v.Valido) return {};
    const QString d = v.Descripcion().t().trimmed();
    return tipo ? con_tipo(leer<Entidades::snt_vias>(v.Id_Tipo().t()).Desc_Larga().t().trimmed(), d) : d;
}

}  // namespace textos_predio

// Picks the rows whose parent column equals padre and returns them as (description, key) pairs.
// Only the row's side is trimmed, so padre must come in already trimmed or nothing matches.
std::vector<std::pair<QString, QString>> hijos_por_descripcion(const Cursor& filas, const char* columna_padre,
                                                               const QString& padre, const char* descripcion,
                                                               const char* clave) {
    std::vector<std::pair<QString, QString>> hijos;
    for (int i = 0; i < filas.filas(); ++i)
        if (filas.texto(i, columna_padre).trimmed() == padre)
            hijos.emplace_back(filas.texto(i, descripcion).trimmed(), filas.texto(i, clave).trimmed());
    // A stable sort keeps rows with equal descriptions in the order they were read.
    std::stable_sort(hijos.begin(), hijos.end(), [](const auto& a, const auto& b) { return texto::comparar_local(a.first, b.first) < 0; });
    return hijos;
}

// ---------------------------------------------------------------- frm_dato_predio

frm_dato_predio::frm_dato_predio() : frm_datos("gen_predios", "GEN11") {
    // Made here, laid out by each dialog.
    auto caja = [this](const char* nombre, int maximo = 0) {
        auto* t = new txt(this);
        t->setObjectName(QString::fromLatin1(nombre));
        // Zero leaves the box with its default length.
        if (maximo > 0) t->setMaxLength(maximo);
        return t;
    };
    auto casilla = [this](const char* nombre, const QString& texto) {
        auto* c = new chk(this, texto);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    auto lista = [this](const char* nombre, const char* id_tabla) {
        auto* l = cntrs_especificos::cmbtcomun::crear(this, QString::fromLatin1(id_tabla));
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    TxtIdPredio = caja_solo_lectura(this, "TxtIdPredio");
    TxtIdPredio->setFixedWidth(110);
    ChkActivo = casilla("ChkActivo", QStringLiteral("Activo"));
    CmbTipo = new cmb(this);
    CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
    CmbTipo->llenar(QString::fromUtf8(kTipos));
    ChkHabitable = casilla("ChkHabitable", QStringLiteral("El predio es habitable"));
    CmbTConstruccion = lista("CmbTConstruccion", "CAT08");
    SpnPisos = new spn(this);
    SpnPisos->setObjectName(QStringLiteral("SpnPisos"));
    // Zero must be allowed, since aplicar_tipo() sets it for land without a building.
    SpnPisos->setMinimum(0);
    ChkPiscina = casilla("ChkPiscina", QStringLiteral("Piscina"));
    ChkPozo = casilla("ChkPozo", QStringLiteral("Pozo de agua"));
    BtnPropietario = boton_buscar(this, "BtnPropietario");
    TxtDocPropietario = caja_solo_lectura(this, "TxtDocPropietario");
    TxtNomPropietario = caja_solo_lectura(this, "TxtNomPropietario");
    CmbDocSustento = lista("CmbDocSustento", "GEN13");
    CmbTSuelo = lista("CmbTSuelo", "CAT26");
    CmbVereda = lista("CmbVereda", "CAT22");
    TxtLatitud = caja("TxtLatitud", kAnchoCoordenada);
    TxtLongitud = caja("TxtLongitud", kAnchoCoordenada);

    // Qt sends activated only for a choice made by the user, not when code sets the index. That is
    // why preparar() calls aplicar_tipo() itself after a record is loaded.
    connect(CmbTipo, &QComboBox::activated, this, [this] { aplicar_tipo(); });
    connect(BtnPropietario, &QPushButton::clicked, this, &frm_dato_predio::buscar_propietario);
}

QGroupBox* frm_dato_predio::panel(const char* titulo, const char* nombre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), this);
    g->setObjectName(QString::fromLatin1(nombre));
    return g;
}

// Land without a building has no construction details, so they are emptied as well as locked;
// locking alone would leave the values of an earlier choice in the controls. Going from "TR" to
// "CT" unlocks them again but does not bring the old values back. With no type chosen they stay
// unlocked.
void frm_dato_predio::aplicar_tipo() {
    const bool terreno = CmbTipo->valor() == "TR";
    if (terreno) {
        for (chk* c : {ChkHabitable, ChkPiscina, ChkPozo}) c->setChecked(false);
        CmbTConstruccion->setCurrentIndex(-1);
        SpnPisos->setValue(0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ChkHabitable, ChkPiscina, ChkPozo, CmbTConstruccion, SpnPisos})
        w->setEnabled(!terreno);
}

void frm_dato_predio::buscar_propietario() {
    // The owner is cleared before the search opens, so closing it without a choice leaves the
    // property without an owner, and reglas() will then ask for one.
    mostrar_propietario({});
    const std::optional<QString> persona = ventanas::abrir_clave(QStringLiteral("frm_sel_persona"));
    if (!persona) return;
    mostrar_propietario(*persona);
    CmbDocSustento->setFocus();
}

// Everything is cleared first, so an empty or unknown key ends with no owner and blank boxes.
// Id_Propietario is taken from the loaded person and not from the argument, so it is filled only
// when that person was found.
void frm_dato_predio::mostrar_propietario(const QString& persona) {
    Id_Propietario.clear();
    TxtDocPropietario->clear();
    TxtNomPropietario->clear();
    const auto p = leer<Entidades::gen_personas>(persona);
    if (!p.Valido) return;
    Id_Propietario = p.Id_Persona().t().trimmed();
    const auto d = leer<Entidades::gen_docident>(p.Id_DocIdentidad().t());
    // The short name of the document type comes before the number, as in "DNI: 12345678".
    TxtDocPropietario->setText(d.Desc_Corta().t().trimmed() + ": " + p.NumDocumento().t().trimmed());
    // A legal person has a business name and no given names or surnames.
    TxtNomPropietario->setText(p.Tipo_Personeria().t().trimmed() == "J"
                                   ? p.RazSocial().t().trimmed()
                                   : cntrs_especificos::nombre_completo(p.Nombres().t(), p.ApePat().t(), p.ApeMat().t()));
}

// Levels count from 0 for the sector to 3 for the street. vaciar_niveles(2) empties block and
// street and keeps sector and zone; a negative number empties all four, and 4 or more empties
// none.
void frm_dato_predio::vaciar_niveles(int desde) {
    // The two arrays are read with the same index, so they must keep the same order.
    QString* claves[] = {&Id_Sector, &Id_Zona, &Id_Manzana, &Id_Calle};
    txt* cajas[] = {TxtSector, TxtZona, TxtManzana, TxtCalle};
    for (int i = std::max(desde, 0); i < 4; ++i) {
        claves[i]->clear();
        // A level without a box still loses its key.
        if (cajas[i]) cajas[i]->clear();
    }
}

// Needs all four boxes to exist: unlike vaciar_niveles(), it does not test them for null.
void frm_dato_predio::mostrar_niveles() {
    TxtSector->setText(textos_predio::sector(Id_Sector));
    TxtZona->setText(textos_predio::zona(Id_Zona));
    TxtManzana->setText(textos_predio::manzana(Id_Manzana));
    TxtCalle->setText(textos_predio::calle(Id_Calle));
}

// From here on the searches and clearings work on these members, not on the record, which takes
// them back only in completar().
void frm_dato_predio::leer_claves() {
    const auto& r = registro<Entidades::gen_predios>();
    Id_Ubigeo = r.Id_Ubigeo().t().trimmed();
    Id_Sector = r.Id_Sector().t().trimmed();
    Id_Zona = r.Id_Zona().t().trimmed();
    Id_Manzana = r.Id_Manzana().t().trimmed();
    Id_Calle = r.Id_Calle().t().trimmed();
}

bool frm_dato_predio::validar() {
    // Stops at the first rule that fails, so the order of reglas() is the order in which the user
    // is asked for things. falta() answers true when the value is missing.
    for (const regla& r : reglas()) {
        if (!r.falta()) continue;
        decir(r.mensaje);
        if (r.foco) r.foco->setFocus();
        return false;
    }
    // Checked after the dialog's own rules and whichever dialog is open. An empty box passes,
    // since coordinates are optional.
    const struct {
        txt* caja;
        double limite;
        const char* mensaje;
    } coordenadas[] = {{TxtLatitud, 90, "Ingrese una latitud válida (-90 a 90)"},
                       {TxtLongitud, 180, "Ingrese una longitud válida (-180 a 180)"}};
    for (const auto& c : coordenadas) {
        if (coordenada_valida(c.caja->text(), c.limite)) continue;
        decir(QString::fromUtf8(c.mensaje));
        c.caja->setFocus();
        return false;
    }
    return true;
}

void frm_dato_predio::completar() {
    auto& r = registro<Entidades::gen_predios>();
    // These keys are not bound to a control by campo(), so without this copy a changed location or
    // owner would not reach the record.
    r.Id_Ubigeo() = Id_Ubigeo;
    r.Id_Sector() = Id_Sector;
    r.Id_Zona() = Id_Zona;
    r.Id_Manzana() = Id_Manzana;
    r.Id_Calle() = Id_Calle;
    r.Id_Propietario() = Id_Propietario;
    TxtIdPredio->setText(clave());
}

void frm_dato_predio::grabado() {
    TxtIdPredio->setText(clave());
}

// ---------------------------------------------------------------- frm_predios_datos

frm_predios_datos::frm_predios_datos() {
    titulos(QStringLiteral("Registro de nuevo predio"), QString::fromUtf8("Edición de registro de predio"));
    mensaje_grabado(QStringLiteral("Registro de predio grabado / actualizado"));
    formulario f(this);
    CmbLote = f.control<cmb>("CmbLote");
    CmbSubLote = f.control<cmb>("CmbSubLote");
    CntUbigeo = new cntrs_especificos::cntubgcobertura(this);
    CntUbigeo->setObjectName(QStringLiteral("CntUbigeo"));
    // Read-only because the text only describes a key held elsewhere; typing over it would leave
    // the two in disagreement. The key changes through the search button.
    TxtSector = f.solo_lectura("TxtSector");
    TxtZona = f.solo_lectura("TxtZona");
    TxtManzana = f.solo_lectura("TxtManzana");
    TxtCalle = f.solo_lectura("TxtCalle");
    BtnSector = boton_buscar(this, "BtnSector");
    BtnZona = boton_buscar(this, "BtnZona");
    BtnManzana = boton_buscar(this, "BtnManzana");
    BtnCalle = boton_buscar(this, "BtnCalle");
    TxtNumPrinc = f.caja("TxtNumPrinc");
    TxtNumSec = f.caja("TxtNumSec");
    EdtReferencia = f.nota("EdtReferencia", 46);
    boton_unico(QStringLiteral("&Registar"), "btnregistar", 110);

    // Above the panels: the key, "Activo" and the save button.
    auto* cabecera = new QHBoxLayout;
    cabecera->setSpacing(kEspacioEnFila);
    cabecera->addWidget(new etiqueta(this, QStringLiteral("Id. Predio")));
    cabecera->addWidget(campo(TxtIdPredio, {.rotulo = "Id. Predio", .columna = "Id_Predio", .solo_mostrar = true}));
    cabecera->addSpacing(16);
    cabecera->addWidget(campo(ChkActivo, {.columna = "Estado"}));
    cabecera->addStretch();
    cabecera->addWidget(btngrabar);
    f.fila_entera(cabecera);

    QGroupBox* ubicacion = panel("Datos de Ubicación", "PnlUbicacion");
    {
        formulario g(ubicacion);
        campo(g, CmbLote, {.rotulo = "Lote", .columna = "Lote"});
        campo(g, CmbSubLote, {.rotulo = "SubLote", .columna = "Sublote"});
        // The district and the four levels are placed without a column: what they show is a
        // description, and their keys reach the record through completar().
        g.fila("Seleccione Ubigeo", CntUbigeo);
        g.fila("Sector ", con_boton(TxtSector, BtnSector));
        g.fila("Zona", con_boton(TxtZona, BtnZona));
        g.fila("Manzana", con_boton(TxtManzana, BtnManzana));
        g.fila("Calle | Vía", con_boton(TxtCalle, BtnCalle));
        campo(g, TxtNumPrinc, {.rotulo = "Numeración Principal", .columna = "Num_Princ"});
        campo(g, TxtNumSec, {.rotulo = "Numeración Secundaria", .columna = "Num_Sec"});
        campo(g, EdtReferencia, {.rotulo = "Referencia de Ubicación", .columna = "Referencia"});
        campo(g, TxtLatitud, {.rotulo = "Latitud", .columna = "Latitud"});
        campo(g, TxtLongitud, {.rotulo = "Longitud", .columna = "Longitud"});
        g.ancho_controles(330);
    }
    QGroupBox* tipo = panel("Tipo de Predio", "PnlTipo");
    {
        formulario g(tipo);
        campo(g, CmbTipo, {.rotulo = "Tipo de Predio", .columna = "Tipo_Predio"});
        campo(g, ChkHabitable, {.columna = "Estado_Habit"});
        campo(g, CmbTConstruccion, {.rotulo = "Tipo de Construcción ", .columna = "Id_TConstruccion"});
        campo(g, CmbTSuelo, {.rotulo = "Tipo de Suelo", .columna = "Id_TipoSuelo"});
        campo(g, CmbVereda, {.rotulo = "Material Vereda ", .columna = "Id_MatVereda"});
        campo(g, SpnPisos, {.rotulo = "Num. Pisos", .columna = "Num_Pisos"});
        campo(g, ChkPiscina, {.columna = "Piscina"});
        campo(g, ChkPozo, {.columna = "Pozo"});
        g.ancho_controles(230);
    }
    QGroupBox* propiedad = panel("Datos de Propiedad", "PnlPropiedad");
    {
        formulario g(propiedad);
        // The owner's boxes have no column either; Id_Propietario carries the key.
        g.fila("Propietario", con_boton(TxtDocPropietario, BtnPropietario));
        g.fila("", TxtNomPropietario);
        campo(g, CmbDocSustento, {.rotulo = "Doc. Sustento", .columna = "Id_DocPropiedad"});
        g.ancho_controles(230);
    }
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(tipo);
    derecha->addWidget(propiedad);
    derecha->addStretch();
    auto* paneles = new QHBoxLayout;
    paneles->addWidget(ubicacion, 1);
    paneles->addLayout(derecha);
    f.rejilla()->addLayout(paneles, f.fila_actual(), 0, 1, 2);

    // Only lots whose Estado is 1 are offered. listar_sublotes() makes no such test and lists the
    // sublots of the lot whatever their state.
    const Cursor lotes = Datos::Catastro().lotes_listado();
    for (int i = 0; i < lotes.filas(); ++i)
        if (lotes.valor(i, "Estado").entero() == 1)
            CmbLote->agregar(lotes.texto(i, "Descripcion").trimmed(), lotes.texto(i, "Id_Lote").trimmed());
    // Qt selects the first item added to an empty combo box. Without this the first lot would
    // count as chosen and its rule in reglas() would pass untouched.
    CmbLote->setCurrentIndex(-1);

    connect(CmbLote, &QComboBox::activated, this, [this] { elegir_lote(); });
    // Sublot and district code share this condition, while the district's search button, below,
    // asks for a sublot as well.
    const auto con_lote = [this] { return !CmbLote->valor().isEmpty(); };
    entrar_si(CmbSubLote, con_lote);
    entrar_si(CntUbigeo->codigo, con_lote);
    // The district's search works only once a sublot is chosen.
    disconnect(CntUbigeo->boton, &QPushButton::clicked, CntUbigeo, nullptr);
    connect(CntUbigeo->boton, &QPushButton::clicked, this, [this] {
        if (!CmbSubLote->valor().isEmpty()) CntUbigeo->buscar();
    });
    // Another district: the levels chosen under the one before go.
    connect(CntUbigeo, &cntrs_especificos::cntubgcobertura::cambiado, this, [this](const QString& codigo) {
        Id_Ubigeo = codigo;
        vaciar_niveles(0);
    });
    // Each letter must match a row of the table in buscar_nivel(); a letter without a row does
    // nothing.
    connect(BtnSector, &QPushButton::clicked, this, [this] { buscar_nivel('S'); });
    connect(BtnZona, &QPushButton::clicked, this, [this] { buscar_nivel('Z'); });
    connect(BtnManzana, &QPushButton::clicked, this, [this] { buscar_nivel('M'); });
    connect(BtnCalle, &QPushButton::clicked, this, [this] { buscar_nivel('C'); });
}

// The list is emptied before the lot is looked at, so without a lot no sublots of an earlier one
// remain.
void frm_predios_datos::listar_sublotes() {
    CmbSubLote->clear();
    const QString lote = CmbLote->valor();
    if (lote.isEmpty()) return;
    for (const auto& [descripcion, clave] :
         hijos_por_descripcion(Datos::Catastro().sublote_listado(), "Id_Lote", lote, "Descripcion", "Id_SubLote"))
        CmbSubLote->agregar(descripcion, clave);
    // No sublot is left selected: the user must choose one, or preparar() sets the stored one
    // afterwards.
    CmbSubLote->setCurrentIndex(-1);
}

// Rebuilding the list drops the sublot chosen under the previous lot. The district and its levels
// stay, as they do not depend on the lot.
void frm_predios_datos::elegir_lote() {
    listar_sublotes();
    CmbSubLote->setFocus();
}

// Finds the level's row in the table, reads its parent key, empties the level and those below, and
// lets the user choose among the parent's elements. For 'Z' the parent is Id_Sector; zone, block
// and street are emptied (desde 1), then Id_Zona and TxtZona take the choice.
void frm_predios_datos::buscar_nivel(QChar nivel) {
    struct Paso {
        QChar nivel;
        int desde;
        std::function<QString()> padre;
        QString* clave;
        txt* caja;
        QString (*texto)(const QString&);
    };
    // Each row's parent is the key stored by the row before it. The sector's parent is the
    // district code, which counts only while the district's description is not blank, so a code
    // without a description opens no search.
    const Paso pasos[] = {
        {'S', 0, [this] { return CntUbigeo->descripcion->text().trimmed().isEmpty() ? QString() : CntUbigeo->valor(); },
         &Id_Sector, TxtSector, [](const QString& k) { return textos_predio::sector(k); }},
        {'Z', 1, [this] { return Id_Sector; }, &Id_Zona, TxtZona, [](const QString& k) { return textos_predio::zona(k); }},
        {'M', 2, [this] { return Id_Zona; }, &Id_Manzana, TxtManzana, [](const QString& k) { return textos_predio::manzana(k); }},
        {'C', 3, [this] { return Id_Manzana; }, &Id_Calle, TxtCalle, [](const QString& k) { return textos_predio::calle(k); }},
    };
    for (const Paso& p : pasos) {
        if (p.nivel != nivel) continue;
        const QString padre = p.padre();
        // Without a parent the method leaves before anything is emptied.
        if (padre.isEmpty()) return;
        // Emptied before the chooser opens: closing it without a choice leaves this level and
        // those below blank, and validar() will ask for them.
        vaciar_niveles(p.desde);
        const std::optional<QString> clave =
            ventanas::abrir_clave(QStringLiteral("frm_buscar_elemento_catastro"), {QString(nivel), padre});
        if (!clave) return;
        *p.clave = *clave;
        p.caja->setText(p.texto(*clave));
    }
}

bool frm_predios_datos::preparar() {
    const bool nuevo = accion == "N";
    // A new property is active and the user cannot change that here; the box is free only when
    // editing.
    ChkActivo->setEnabled(!nuevo);
    if (nuevo) {
        ChkActivo->setChecked(true);
        CmbTipo->setCurrentIndex(-1);
        return true;
    }
    const auto& r = registro<Entidades::gen_predios>();
    // In the order the record is shown: district, levels, lot and sublot,
    // then the type and its rule before the flags it locks.
    CntUbigeo->poner_valor(r.Id_Ubigeo().t());
    // Read after the district is set: if that emits cambiado, its handler empties the four levels,
    // and keys read earlier would be lost.
    leer_claves();
    // Replaces the code just read from the record with the control's own, so the member agrees
    // with what is shown.
    Id_Ubigeo = CntUbigeo->valor();
    mostrar_niveles();
    // Uses the lot already in CmbLote, which nothing in this method sets, so it must hold the
    // record's lot by now. The sublot can be selected only after its list has been filled.
    listar_sublotes();
    CmbSubLote->poner_valor(r.Sublote().t());
    aplicar_tipo();
    // Any number other than zero ticks the box, here and in the two below.
    ChkHabitable->setChecked(r.Estado_Habit().entero() != 0);
    ChkPiscina->setChecked(r.Piscina().entero() != 0);
    ChkPozo->setChecked(r.Pozo().entero() != 0);
    // Also fills Id_Propietario, which the owner rule tests and completar() saves.
    mostrar_propietario(r.Id_Propietario().t());
    return true;
}

std::vector<frm_dato_predio::regla> frm_predios_datos::reglas() {
    // Returns a test that keeps the pointer and reads the text when validar() calls it, not when
    // the list is built.
    const auto vacia = [](const QLineEdit* t) { return [t] { return t->text().trimmed().isEmpty(); }; };
    // The order follows the chain of choices, so the first message names the earliest step still
    // open. The levels are judged by their shown text, and the focus goes to the search button
    // because the box cannot be typed in.
    return {
        {[this] { return CmbLote->valor().isEmpty(); }, CmbLote, QStringLiteral("Debe de seleccionar el Lote de predio")},
        {[this] { return CmbSubLote->valor().isEmpty(); }, CmbSubLote, QStringLiteral("Debe de seleccionar el sublote del predio")},
        {vacia(CntUbigeo->descripcion), CntUbigeo->codigo, QStringLiteral("Debe de seleccionar UbiGeo del predio")},
        {vacia(TxtSector), BtnSector, QStringLiteral("Seleccione sector del predio")},
        {vacia(TxtZona), BtnZona, QStringLiteral("Seleccione zona del predio")},
        {vacia(TxtManzana), BtnManzana, QStringLiteral("Seleccione manzana del predio")},
        {vacia(TxtCalle), BtnCalle, QString::fromUtf8("Seleccione vía del predio")},
        {[this] { return CmbTipo->valor().isEmpty(); }, CmbTipo, QStringLiteral("Seleccione Tipo de Predio")},
        {[this] { return Id_Propietario.isEmpty(); }, BtnPropietario, QStringLiteral("Seleccione Propietario")},
        {[this] { return CmbDocSustento->valor().isEmpty(); }, CmbDocSustento,
         QStringLiteral("Seleccione documento de sustento del propiedad")},
    };
}

void frm_predios_datos::completar() {
    // Taken from the control once more, before the base class copies Id_Ubigeo into the record;
    // done after that call, it would come too late to be saved.
    Id_Ubigeo = CntUbigeo->valor();
    frm_dato_predio::completar();
}
