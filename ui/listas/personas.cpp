/*
 * Identifies people and companies by document type and number or through a search window, then
 * shows their name and contacts. The document panel supplies the types allowed for a kind of
 * person and limits the number to the width of the type; the person panels look up the pair, keep
 * the key found and load the contact lists with it. Other panels start from a search window and
 * load the record from the key it returns. Order matters throughout: applying a type clears the
 * number, so the type goes first, and programmatic selections are often made with signals blocked
 * so that they do not act like a user's choice.
 */
#include "ui/listas/personas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace cntrs_especificos {

namespace {

// Given as Id_Tabla to both contact lists of cntperemp; together with the person's key in
// Id_Vinculo it names the owner of the contacts.
constexpr const char* kTablaPersonas = "GEN12";
// The widest a kind or description column of the contact grid may grow.
constexpr int kAnchoMaximoContacto = 170;

// A key handed back by a selector: a text other than "X"; empty otherwise.
QString clave_devuelta(const QVariant& r) {
    // A closed or cancelled window and the text "X" both become an empty key, so callers need a
    // single isEmpty test.
    if (r.typeId() != QMetaType::QString) return {};
    const QString k = r.toString().trimmed();
    return k == "X" ? QString() : k;
}

txt* caja_de_lectura(QWidget* padre, const char* nombre) {
    auto* t = caja_solo_lectura(padre, nombre);
    return t;
}

// Index -1 leaves a combo with nothing chosen. Signals are blocked so that listeners do not take
// the reset for a choice.
void sin_elegir(QComboBox* c) {
    const QSignalBlocker quieto(c);
    c->setCurrentIndex(-1);
}

}  // namespace

// Joins the parts that are not blank with single spaces, in the order given. "A", "" and "C" give
// "A C", without a double space where the second surname is missing.
QString nombre_completo(const QString& nombres, const QString& apepat, const QString& apemat) {
    QStringList partes;
    for (const QString& p : {nombres, apepat, apemat})
        if (!p.trimmed().isEmpty()) partes << p.trimmed();
    return partes.join(' ');
}

// ---------------------------------------------------------------- cntdocident

cntdocident::cntdocident(QWidget* padre, const QString& tipo) : cnt(padre), Tipo_persona(tipo.isEmpty() ? "N" : tipo) {
    setFrameShape(QFrame::NoFrame);
    LblDocumento = new etiqueta(this, QStringLiteral("Documento"));
    CmbDoc = new cmb(this);
    CmbDoc->setObjectName(QStringLiteral("CmbDoc"));
    CmbDoc->setMinimumWidth(90);
    LblNumero = new etiqueta(this, QStringLiteral("Numero"));
    TxtNumero = new txt(this);
    TxtNumero->setObjectName(QStringLiteral("TxtNumero"));
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(6);
    capa->addWidget(LblDocumento);
    capa->addWidget(CmbDoc);
    capa->addWidget(LblNumero);
    capa->addWidget(TxtNumero, 1);
    // QComboBox emits activated only for a choice by the user, so code that sets the type has to
    // call aplicar_tipo itself, as mostrar does.
    connect(CmbDoc, &QComboBox::activated, this, [this] { aplicar_tipo(); });
    al_salir(CmbDoc, [this] { aplicar_tipo(); });
    // The number stays closed until a type is chosen, because the type decides how long it may be.
    entrar_si(TxtNumero, [this] { return !CmbDoc->valor().isEmpty(); });
    Cargar_datos();
}

// Rebuilds the type list for the current Tipo_persona, and must be called again after that field
// changes. The number and the stored widths go too, since they belonged to the old list.
void cntdocident::Cargar_datos() {
    CmbDoc->clear();
    sin_elegir(CmbDoc);
    TxtNumero->clear();
    anchos_.clear();
    // Only "J" selects the types for companies; any other value is treated as a natural person.
    const bool natural = Tipo_persona.trimmed() != "J";
    Cursor tipos = Datos::Generales().docidentidad_listado();
    std::vector<int> filas;
    for (int i = 0; i < tipos.filas(); ++i)
        if (tipos.valor(i, natural ? "Pers_Natural" : "Pers_Juridica").entero() == 1) filas.push_back(i);
    // Row numbers are sorted instead of the cursor, by short description in local order. With a
    // stable sort, types with equal descriptions keep the order in which they came.
    std::stable_sort(filas.begin(), filas.end(), [&](int a, int b) {
        return texto::comparar_local(tipos.texto(a, "Desc_Corta"), tipos.texto(b, "Desc_Corta")) < 0;
    });
    for (int i : filas) {
        const QString clave = tipos.texto(i, "Id_DocIdent");
        CmbDoc->agregar(tipos.texto(i, "Desc_Corta"), clave);
        anchos_.insert(clave, tipos.valor(i, "Ancho_Numeracion").entero());
    }
    // A combo selects its first item when one is added while it is empty, so the selection has to
    // be removed again after filling.
    sin_elegir(CmbDoc);
}

// Prepares the number box for the chosen type: empties it, sets its limit and moves the focus
// there. The signal comes last, so listeners find the box ready. Without a type nothing changes.
void cntdocident::aplicar_tipo() {
    const QString tipo = CmbDoc->valor();
    if (tipo.isEmpty()) return;
    TxtNumero->clear();
    const int a = ancho(tipo);
    // A type with no positive width sets no real limit: 8 allows eight characters, while 0 gives
    // 32767, the default maximum of QLineEdit.
    TxtNumero->setMaxLength(a > 0 ? a : 32767);
    TxtNumero->setFocus(Qt::OtherFocusReason);
    emit tipo_aplicado(tipo);
}

// Shows a stored document. The number is written after aplicar_tipo because that call clears the
// box and sets the length to which setText would cut the text. A type missing from the list leaves
// none chosen, yet the number is still shown.
void cntdocident::mostrar(const QString& tipo, const QString& numero) {
    {
        const QSignalBlocker quieto(CmbDoc);
        if (!CmbDoc->poner_valor(tipo.trimmed())) CmbDoc->setCurrentIndex(-1);
    }
    aplicar_tipo();
    TxtNumero->setText(numero.trimmed());
}

// ---------------------------------------------------------------- cntpersona

cntpersona::cntpersona(QWidget* padre) : cnt(padre) {
    CntDocumento = new cntdocident(this, QStringLiteral("N"));
    CntDocumento->setObjectName(QStringLiteral("CntDocumento"));
    CntDocumento->LblDocumento->hide();
    CntDocumento->LblNumero->hide();
    formulario f(this);
    f.fila("Doc. de Identidad", CntDocumento);
    txtApePat = f.fila("Apellido Paterno", caja_de_lectura(this, "txtApePat"));
    TxtApeMat = f.fila("Apellido Materno", caja_de_lectura(this, "TxtApeMat"));
    TxtNombres = f.fila("Nombres", caja_de_lectura(this, "TxtNombres"));
    CmbCorreo = f.fila("Correo Electrónico", new cmbcorreo(this));
    CmbCorreo->setObjectName(QStringLiteral("CmbCorreo"));
    CmbCelular = f.fila("Celular / Telef", new cmbtelefreg(this));
    CmbCelular->setObjectName(QStringLiteral("CmbCelular"));
    // Leaving the number box starts the search, so this panel needs no search button.
    al_salir(CntDocumento->TxtNumero, [this] { buscar(); });
}

void cntpersona::buscar() {
    // A disabled document panel is only showing data, so leaving its number box must not search
    // again.
    if (!CntDocumento->isEnabled()) return;
    const QString tipo = CntDocumento->CmbDoc->valor();
    const QString numero = CntDocumento->TxtNumero->text().trimmed();
    if (tipo.isEmpty() || numero.isEmpty()) return;
    const Cursor p = Datos::Generales().obtener_persona_x_iddoc_numdoc(tipo, numero);
    if (p.vacio()) {
        decir(QStringLiteral("el documento de indetidad no esta registrado, debe de agregarla"));
        // For an unknown document the user is taken to the window that registers people. The key
        // it returns is loaded; if it returns none, the panel stays as it was.
        const QString nueva = clave_devuelta(ventanas::abrir(QStringLiteral("frm_personas_datos")));
        if (!nueva.isEmpty()) Cargar_persona(nueva);
        return;
    }
    Cargar_persona(p.texto(0, "Id_Persona"));
}

// Fills the panel from a person's key, whether it comes from the search, from a new registration
// or from the host. A blank key returns false and leaves everything in place.
bool cntpersona::Cargar_persona(const QString& clave) {
    if (clave.trimmed().isEmpty()) return false;
    clave_ = clave.trimmed();
    const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(clave_);
    CntDocumento->mostrar(p.Id_DocIdentidad().t(), p.NumDocumento().t());
    txtApePat->setText(p.ApePat().t());
    TxtApeMat->setText(p.ApeMat().t());
    TxtNombres->setText(p.Nombres().t());
    // The casts give both lists their common base type, without which the braced list would have
    // no single element type.
    for (lista_contactos* l : {static_cast<lista_contactos*>(CmbCorreo), static_cast<lista_contactos*>(CmbCelular)}) {
        l->Id_Vinculo = clave_;
        l->Cargar_datos();
        // Loading may leave an item selected; it is removed so that no contact appears chosen
        // until the user picks one.
        sin_elegir(l);
    }
    return true;
}

void cntpersona::Limpiar() {
    clave_.clear();
    {
        const QSignalBlocker quieto(CntDocumento->CmbDoc);
        CntDocumento->CmbDoc->setCurrentIndex(-1);
    }
    CntDocumento->TxtNumero->clear();
    for (txt* t : {txtApePat, TxtApeMat, TxtNombres}) t->clear();
    for (lista_contactos* l : {static_cast<lista_contactos*>(CmbCorreo), static_cast<lista_contactos*>(CmbCelular)}) {
        // The owner's key is dropped along with the items, so a later reload cannot use the person
        // just cleared.
        l->Id_Vinculo.clear();
        l->clear();
    }
}

// ---------------------------------------------------------------- cntperemp

cntperemp::cntperemp(QWidget* padre) : cnt(padre) {
    formulario f(this);
    CmbPersoneria = f.fila("Personeria", f.control<cmb>("CmbPersoneria"));
    // The string holds pairs of text and key: NATURAL goes with "N" and JURIDICA with "J", the
    // same keys that Tipo_persona takes.
    CmbPersoneria->llenar(QStringLiteral("NATURAL,N,JURIDICA,J"));
    sin_elegir(CmbPersoneria);
    CntDocumento = f.fila("Documento", new cntdocident(this, QStringLiteral("N")));
    CntDocumento->setObjectName(QStringLiteral("CntDocumento"));
    CntDocumento->LblDocumento->hide();
    txtNomRazSocial = f.fila("Nombres y Apellidos /  Razón Social", caja_de_lectura(this, "txtNomRazSocial"));
    CmbCorreo = f.fila("Correo", new cmbcorreo(this));
    CmbCorreo->setObjectName(QStringLiteral("CmbCorreo"));
    CmbCelular = f.fila("Telefono", new cmbtelefreg(this));
    CmbCelular->setObjectName(QStringLiteral("CmbCelular"));
    CmbCorreo->Id_Tabla = QString::fromLatin1(kTablaPersonas);
    CmbCelular->Id_Tabla = QString::fromLatin1(kTablaPersonas);
    connect(CmbPersoneria, &QComboBox::activated, this, [this] { elegir_personeria(); });
    // revisar_numero decides whether the number box may be left, so a rejected number holds the
    // user there.
    salir_si(CntDocumento->TxtNumero, [this] { return revisar_numero(); });
}

// Passes the kind on to the document panel and reloads its types; the field alone would not change
// the list. Reloading also clears the type and number already entered.
void cntperemp::elegir_personeria() {
    const QString kind = CmbPersoneria->valor();
    if (kind.isEmpty()) return;
    CntDocumento->Tipo_persona = kind;
    CntDocumento->Cargar_datos();
    CntDocumento->CmbDoc->setFocus(Qt::OtherFocusReason);
}

bool cntperemp::revisar_numero() {
    const QString numero = CntDocumento->TxtNumero->text().trimmed();
    if (numero.isEmpty()) return true;
    // The number must fill the box exactly. With a type of width 8, seven characters are refused
    // here without a query or a message.
    if (numero.size() != CntDocumento->TxtNumero->maxLength()) return false;
    return Obtener_doc_num(CntDocumento->CmbDoc->valor(), numero);
}

// Looks up the document and fills the name, the key and both contact lists. A failed search clears
// the number and returns false; since an empty number passes revisar_numero, the user can then
// leave the box.
bool cntperemp::Obtener_doc_num(const QString& tipo, const QString& numero) {
    const Cursor p = Datos::Generales().obtener_persona_x_iddoc_numdoc(tipo, numero);
    if (p.vacio()) {
        decir(QStringLiteral("El documento y numero ingregsado no esta registrado"));
        CntDocumento->TxtNumero->clear();
        return false;
    }
    // A company shows its business name; any other kind shows given names followed by the two
    // surnames.
    txtNomRazSocial->setText(p.texto(0, "Tipo_Personeria") == "J"
                                 ? p.texto(0, "RazSocial")
                                 : nombre_completo(p.texto(0, "Nombres"), p.texto(0, "ApePat"), p.texto(0, "ApeMat")));
    clave_ = p.texto(0, "Id_Persona");
    for (lista_contactos* l : {static_cast<lista_contactos*>(CmbCorreo), static_cast<lista_contactos*>(CmbCelular)}) {
        l->Id_Vinculo = clave_;
        l->Cargar_datos();
    }
    return true;
}

// Shows the person whose key is already in clave_, going through the same steps as a user: kind,
// document, then the check that fills the name and contacts.
bool cntperemp::Cargar_datos() {
    if (clave_.trimmed().isEmpty()) return false;
    // Limpiar empties clave_, so the key is copied first and put back afterwards.
    const QString clave = clave_.trimmed();
    Limpiar();
    clave_ = clave;
    const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(clave);
    {
        const QSignalBlocker quieto(CmbPersoneria);
        CmbPersoneria->poner_valor(p.Tipo_Personeria().t());
    }
    // Called directly because setting the combo from code does not emit activated. It must come
    // before mostrar, which can only select a type present in the list for this kind.
    elegir_personeria();
    CntDocumento->mostrar(p.Id_DocIdentidad().t(), p.NumDocumento().t());
    revisar_numero();
    // The steps above left the focus in this panel. It moves to a control of the host window,
    // sought by object name and chosen by Tipo_carga; a window without that control is left alone.
    if (QWidget* destino = window()->findChild<QWidget*>(Tipo_carga ? QStringLiteral("txtFecEmision") : QStringLiteral("BtnAdd")))
        destino->setFocus(Qt::OtherFocusReason);
    for (QComboBox* l : {static_cast<QComboBox*>(CmbCorreo), static_cast<QComboBox*>(CmbCelular)}) {
        // The first item may be the one that adds a contact, so it is selected without signals to
        // avoid acting as a choice.
        const QSignalBlocker quieto(l);
        if (l->count() > 0) l->setCurrentIndex(0);
    }
    // Once loaded, the panel is for display only. Limpiar does not enable it again.
    setEnabled(false);
    return true;
}

void cntperemp::Limpiar() {
    sin_elegir(CmbPersoneria);
    sin_elegir(CntDocumento->CmbDoc);
    CntDocumento->TxtNumero->clear();
    txtNomRazSocial->clear();
    for (QComboBox* l : {static_cast<QComboBox*>(CmbCorreo), static_cast<QComboBox*>(CmbCelular)}) {
        const QSignalBlocker quieto(l);
        l->clear();
    }
    clave_.clear();
}

// ---------------------------------------------------------------- cntdatospersona

cntdatospersona::cntdatospersona(QWidget* padre) : cnt(padre) {
    formulario f(this);
    txtDoc = f.fila("Doc. Identidad", caja_de_lectura(this, "txtDoc"));
    auto* numero = new QHBoxLayout;
    TxtNumero = caja_de_lectura(this, "TxtNumero");
    BtnBuscar = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar"));
    BtnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    BtnBuscar->setFixedSize(26, 24);
    numero->addWidget(TxtNumero, 1);
    numero->addWidget(BtnBuscar);
    f.fila("Num. Documento", numero);
    TxtRazSocial = f.fila("Apellidos y Nombres | Razón Social", caja_de_lectura(this, "TxtRazSocial"));
    // The contacts take the panel's whole width, under their caption: beside
    // the long label of the name the grid had no room for its third column.
    f.fila_entera(new etiqueta(this, QStringLiteral("Medios de Contacto")));
    GrdListado = f.control<grd>("GrdListado");
    f.fila_entera(GrdListado, true);
    GrdListado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdListado->setMinimumHeight(90);
    GrdListado->horizontalHeader()->setStretchLastSection(true);
    connect(BtnBuscar, &QPushButton::clicked, this, &cntdatospersona::buscar);
}

// Empties what is shown but keeps clave_, so a caller that wants to forget the person must clear
// the key itself, as buscar does.
void cntdatospersona::limpiar() {
    txtDoc->clear();
    TxtNumero->clear();
    TxtRazSocial->clear();
    GrdListado->enlazar(Cursor());
}

bool cntdatospersona::Cargar_personas() {
    if (clave_.trimmed().isEmpty()) return false;
    Datos::aa_clase_base_datos_aa d;
    const auto p = d.cargar<Entidades::gen_personas>(clave_.trimmed());
    // The person record holds only the key of the document type, so a second load is needed for
    // its description.
    const auto doc = d.cargar<Entidades::gen_docident>(p.Id_DocIdentidad().t());
    txtDoc->setText(doc.Desc_Corta().t());
    TxtNumero->setText(p.NumDocumento().t());
    TxtRazSocial->setText(p.Tipo_Personeria().t() == "J" ? p.RazSocial().t()
                                                          : nombre_completo(p.Nombres().t(), p.ApePat().t(), p.ApeMat().t()));
    Cursor contactos = Datos::Generales().contactos_x_clientes(clave_.trimmed());
    QStringList primeras;
    // At most the first three columns are shown, and fewer if the result has fewer. Their names
    // are read here because the cursor is moved into the grid on the next step.
    for (int i = 0; i < std::min(3, contactos.num_columnas()); ++i) primeras << contactos.columna(i).nombre;
    GrdListado->enlazar(std::move(contactos), primeras);
    const QStringList titulos = {QStringLiteral("Tipo"), QString::fromUtf8("Descripción"), QStringLiteral("Num / Valor")};
    for (int i = 0; i < primeras.size(); ++i) GrdListado->encabezado(i, titulos[i]);
    // The kind and description as wide as they are written; the value (an
    // address, a number) takes what they leave.
    for (int i = 0; i + 1 < primeras.size(); ++i) {
        // Fits the column to its contents, then caps it: 240 pixels become 170, while 90 stay 90.
        // The loop stops before the last column, which stretches over the rest.
        GrdListado->resizeColumnToContents(i);
        GrdListado->ancho(i, std::min(GrdListado->columnWidth(i), kAnchoMaximoContacto));
    }
    return true;
}

// The old person is forgotten before the window opens, so a cancelled search leaves an empty panel
// without a key.
void cntdatospersona::buscar() {
    limpiar();
    clave_.clear();
    const QString k = clave_devuelta(ventanas::abrir(QStringLiteral("frm_sel_persona")));
    if (k.isEmpty()) return;
    clave_ = k;
    Cargar_personas();
}

// ---------------------------------------------------------------- cntdcidt

cntdcidt::cntdcidt(QWidget* padre) : cnt(padre) {
    setFrameShape(QFrame::NoFrame);
    txtDoc = caja_de_lectura(this, "txtDoc");
    BtnBuscar = new btnimg(this, QStringLiteral("buscar.png"), QStringLiteral("Buscar"));
    BtnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    BtnBuscar->setFixedSize(26, 24);
    TxtNumero = new txt(this);
    TxtNumero->setObjectName(QStringLiteral("TxtNumero"));
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(4);
    capa->addWidget(txtDoc);
    capa->addWidget(BtnBuscar);
    capa->addWidget(TxtNumero, 1);
    connect(BtnBuscar, &QPushButton::clicked, this, &cntdcidt::buscar);
    // The number opens only when a type's description is shown, so a cancelled or failed search
    // keeps it closed.
    entrar_si(TxtNumero, [this] { return !txtDoc->text().isEmpty(); });
}

// Clears type and number before the search, then lets Cargar_datos judge the result; a window that
// returns no text counts as "X".
void cntdcidt::buscar() {
    documento_.clear();
    txtDoc->clear();
    TxtNumero->clear();
    const QVariant r = ventanas::abrir(QStringLiteral("frm_seldocident"), {Tipo});
    documento_ = r.typeId() == QMetaType::QString ? r.toString().trimmed() : QStringLiteral("X");
    Cargar_datos();
}

bool cntdcidt::poner_campo(const Valor& v) {
    // The empty case must be settled before Cargar_datos, which would turn an empty key into "X"
    // and return false.
    documento_ = v.t().trimmed();
    txtDoc->clear();
    // A record without a type shows none (an empty key is not a cancelled search).
    return documento_.isEmpty() || Cargar_datos();
}

// Both callers blank txtDoc beforehand, so returning false leaves no type on show. On success the
// number box takes the width of the type, or the Qt default maximum when that width is not
// positive, and receives the focus.
bool cntdcidt::Cargar_datos() {
    if (documento_.isEmpty() || documento_ == "X") {
        documento_ = QStringLiteral("X");
        return false;
    }
    const auto doc = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_docident>(documento_);
    if (!doc.Valido) return false;
    txtDoc->setText(doc.Desc_Corta().t());
    const int a = doc.Ancho_Numeracion().entero();
    TxtNumero->setMaxLength(a > 0 ? a : 32767);
    TxtNumero->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace cntrs_especificos
