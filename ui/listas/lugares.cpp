/*
 * Lets the user pick a district, a chain of area, position and staff member, or a period, and
 * keeps the key behind the text shown. The district panels hand a code to poner_valor and use
 * describir to turn it into a name or refuse it with a message. The staff panel works strictly
 * downwards: choosing a level empties the ones below it, and a level stays closed until the one
 * above holds a real key. In the staff and period panels the key "X" marks a selector that gave
 * back no text, so tests for a usable key must exclude it as well as the empty one.
 */
#include "ui/listas/lugares.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "core/entidades/entidades.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"
#include "ui/listas/personas.h"

using namespace controles_base;

namespace cntrs_especificos {

namespace {

// The result of a picker: its text, or "X" when it is not a text.
QString resultado(const QVariant& r) { return r.typeId() == QMetaType::QString ? r.toString().trimmed() : QStringLiteral("X"); }

}  // namespace

// ---------------------------------------------------------------- cntubigeo

cntubigeo::cntubigeo(QWidget* padre, bool sin_selector)
    : cnt_selector(QStringLiteral("frm_ubigeo"), padre), Sin_selector(sin_selector) {
    codigo->setObjectName(QStringLiteral("TxtIdUbigeo"));
    descripcion->setObjectName(QStringLiteral("LbUbigeo"));
    codigo->setMaxLength(kLargo);
    codigo->setFixedWidth(70);
    // Six digit positions: a district code has no other character.
    codigo->poner_mayusculas(false);
    // The pattern accepts zero to six digits because a code is checked while it is still being
    // typed; whether it is complete is tested on leaving the box.
    codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), codigo));
    // A code cut below six characters no longer identifies the district described, so its name
    // goes at once. With "150101" shown, deleting the last digit leaves five characters and clears
    // the name.
    connect(codigo, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.trimmed().size() < kLargo) descripcion->clear();
    });
    // The box may be left empty or with a full code; three digits, for example, keep the user in
    // it.
    salir_si(codigo, [this] {
        const QString t = codigo->text().trimmed();
        if (t.isEmpty()) descripcion->clear();
        return t.isEmpty() || t.size() == kLargo;
    });
    Setear_control();
}

// An unregistered code gives an empty description after telling the user.
QString cntubigeo::describir(const QString& clave) {
    const Cursor u = Datos::Generales().obtener_ubigeo(clave);
    if (u.vacio()) {
        decir(QString::fromUtf8("El código de ubigeo ingresado no esta registrado"));
        return {};
    }
    return u.texto(0, "Desc_Ubigeo");
}

// Loads the code already written in the box, so the host must fill the box first. An empty box
// returns false without a lookup or a message, and success is judged by valor() still holding
// something afterwards.
bool cntubigeo::Cargar_ubigeo() {
    const QString t = codigo->text().trimmed();
    if (t.isEmpty()) return false;
    poner_valor(t);
    return !valor().isEmpty();
}

// Sin_selector is a plain public field, so a host that changes it later must call this again for
// the change to show. The whole panel is disabled, not just its button.
void cntubigeo::Setear_control() {
    setEnabled(!Sin_selector);
    boton->setEnabled(!Sin_selector);
    boton->setVisible(!Sin_selector);
}

// The current code is dropped before the selector opens, so the search does not start from the old
// district.
void cntubigeo::buscar() {
    poner_valor({});
    cnt_selector::buscar();
}

// ---------------------------------------------------------------- cntubgcobertura

cntubgcobertura::cntubgcobertura(QWidget* padre) : cnt_selector(QStringLiteral("frm_sel_ubigeo_coberturado"), padre) {
    codigo->setObjectName(QStringLiteral("txtIdUbigeo"));
    descripcion->setObjectName(QStringLiteral("txtDescripcion"));
    codigo->setMaxLength(cntubigeo::kLargo);
    codigo->setFixedWidth(70);
}

// Two refusals with separate messages: the code must exist, and its district must be marked as
// covered. Valido is tested first because Cobertura means something only for a record that was
// found.
QString cntubgcobertura::describir(const QString& clave) {
    const auto u = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_ubigeo>(clave);
    if (!u.Valido) {
        decir(QString::fromUtf8("Código de Ubigeo no registrado"));
        return {};
    }
    if (u.Cobertura().entero() == 0) {
        decir(QStringLiteral("El Distrito no esta cuberturado para el servicio"));
        return {};
    }
    return u.Descripcion().t();
}

// Unlike the panel for any district, this one turns away an incomplete code before touching the
// description; the old name is cleared only once a lookup is certain.
bool cntubgcobertura::Cargar_ubigeo() {
    const QString t = codigo->text().trimmed();
    if (!completo(t)) return false;
    descripcion->clear();
    poner_valor(t);
    return !valor().isEmpty();
}

void cntubgcobertura::buscar() {
    poner_valor({});
    cnt_selector::buscar();
}

// ---------------------------------------------------------------- cntareacargopers

cntareacargopers::cntareacargopers(QWidget* padre) : cnt(padre) {
    formulario f(this);
    // Builds one row and hands the new box and button back through reference parameters, which is
    // how the six public pointers get their values.
    auto fila = [&](const char* texto, const char* caja, const char* boton, txt*& t, btnimg*& b) {
        auto* capa = new QHBoxLayout;
        t = caja_solo_lectura(this, caja);
        b = boton_buscar(this, boton);
        capa->addWidget(t, 1);
        capa->addWidget(b);
        f.fila(texto, capa);
    };
    fila("Area", "txtArea", "BtnArea", txtArea, BtnArea);
    fila("Cargo", "TxtCargo", "BtnCargo", TxtCargo, BtnCargo);
    fila("Persona", "TxtPersonal", "BtnPersonal", TxtPersonal, BtnPersonal);
    f.ancho_controles(260);
    connect(BtnArea, &QPushButton::clicked, this, &cntareacargopers::elegir_area);
    connect(BtnCargo, &QPushButton::clicked, this, &cntareacargopers::elegir_cargo);
    connect(BtnPersonal, &QPushButton::clicked, this, &cntareacargopers::elegir_personal);
    // A level counts as filled only with a real key and a visible text: "X" fails, and so does a
    // key whose record gave no description.
    auto lleno = [](const QString& k, const txt* t) { return !k.isEmpty() && k != "X" && !t->text().isEmpty(); };
    entrar_si(BtnCargo, [this, lleno] { return lleno(Id_Area, txtArea); });
    entrar_si(BtnPersonal, [this, lleno] { return lleno(Id_Cargo, TxtCargo); });
}

// The area heads the chain, so its keys and boxes are emptied down to the staff member before the
// selector opens. After a cancelled choice Id_Area is "X" while the lower keys are empty.
void cntareacargopers::elegir_area() {
    Id_Area.clear();
    Id_Cargo.clear();
    personal_.clear();
    for (txt* t : {txtArea, TxtCargo, TxtPersonal}) t->clear();
    Id_Area = resultado(ventanas::abrir(QStringLiteral("frm_lista_areacargopersn"), {QStringLiteral("A")}));
    if (Id_Area != "X") txtArea->setText(Datos::aa_clase_base_datos_aa().cargar<Entidades::rhs_areas>(Id_Area).Desc_Larga().t());
}

void cntareacargopers::elegir_cargo() {
    // The method is public and can be called without going through the button, so it repeats the
    // button's entry condition.
    if (Id_Area.isEmpty() || Id_Area == "X" || txtArea->text().isEmpty()) return;
    Id_Cargo.clear();
    personal_.clear();
    TxtCargo->clear();
    TxtPersonal->clear();
    Id_Cargo = resultado(ventanas::abrir(QStringLiteral("frm_lista_areacargopersn"), {QStringLiteral("C"), Id_Area}));
    if (Id_Cargo != "X")
        TxtCargo->setText(Datos::aa_clase_base_datos_aa().cargar<Entidades::rhs_cargos>(Id_Cargo).Desc_Larga().t());
}

void cntareacargopers::elegir_personal() {
    if (Id_Cargo.isEmpty() || Id_Cargo == "X" || TxtCargo->text().isEmpty()) return;
    personal_.clear();
    TxtPersonal->clear();
    // The selector takes both upper keys as one argument joined by a bar: area "03" and position
    // "12" go as "03|12".
    personal_ = resultado(ventanas::abrir(QStringLiteral("frm_lista_areacargopersn"),
                                            {QStringLiteral("P"), Id_Area.trimmed() + "|" + Id_Cargo.trimmed()}));
    if (personal_ != "X") {
        const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::rhs_personal>(personal_);
        TxtPersonal->setText(nombre_completo(p.Nombres().t(), p.ApePat().t(), p.ApeMat().t()));
    }
}

// ---------------------------------------------------------------- cntperiodo

cntperiodo::cntperiodo(QWidget* padre) : cnt(padre) {
    setFrameShape(QFrame::NoFrame);
    txtNomPeriodo = caja_solo_lectura(this, "txtNomPeriodo");
    BtnBuscar = boton_buscar(this, "BtnBuscar");
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(4);
    capa->addWidget(txtNomPeriodo, 1);
    capa->addWidget(BtnBuscar);
    connect(BtnBuscar, &QPushButton::clicked, this, &cntperiodo::buscar);
}

// The signal is emitted after a cancelled search too, so a listener must check the value, which is
// then "X".
void cntperiodo::buscar() {
    periodo_.clear();
    periodo_ = resultado(ventanas::abrir(QStringLiteral("frm_sel_periodo"), {Permitir_futuros}));
    if (periodo_ != "X") Cargar_periodo();
    emit buscado();
}

// Finds the long name by walking the period list and comparing trimmed keys, stopping at the first
// match. A blank key returns false before the list is read.
bool cntperiodo::Cargar_periodo() {
    if (periodo_.trimmed().isEmpty()) return false;
    const Cursor p = Datos::Generales().listado_periodos();
    for (int i = 0; i < p.filas(); ++i)
        if (p.texto(i, "Id_Periodo") == periodo_.trimmed()) {
            txtNomPeriodo->setText(p.texto(i, "Per_Largo"));
            break;
        }
    return true;
}

}  // namespace cntrs_especificos
