/*
 * Lets the user walk the cadastre from department to street, choosing or adding one element per
 * level. In frm_catastro, a button clears its level and those below, opens a window with the
 * parent's key and passes the answer to mostrar, which fills the box and enables the next level.
 * frm_buscar_variado is the chooser it opens: it reads the children of one parent, filters them in
 * memory and answers with a code. The two share the level codes, so each elegido in
 * kNivelesCatastro must also be a codigo in kVariados.
 */
#include "registry/frm_catastro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "datos/registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_catastro> registro("frm_catastro", ventanas::Modo::NoModal);
ventanas::Registro<frm_buscar_variado> registro_variado("frm_buscar_variado", ventanas::Modo::Modal,
                                                        {QStringLiteral("DEP")});

const char* kSinLectura = "No se pudo leer la información del catastro";

// One level of the chooser: its code (the level of Datos::Catastro), title
// and the dialog that edits one element.
struct nivel_variado {
    const char* codigo;
    const char* titulo;
    const char* dialogo;
};

// A level with a null dialogo has no edit button in the chooser, and editar does nothing for it.
const nivel_variado kVariados[] = {
    {"DEP", "Selección de Departamento", nullptr},
    {"PRV", "Seleccione de Provincia", nullptr},
    {"DST", "Seleccione de Distrito", nullptr},
    {"SEC", "Seleccione de Sector", "frm_sectores_datos"},
    {"ZON", "Seleccione de Zona", "frm_zonas_datos"},
    {"MZA", "Seleccione de Manzana", "frm_add_catmanzana"},
    {"VIA", "Seleccione de Vía", "frm_add_calle"},
};

const nivel_variado* variado(const QString& codigo) {
    for (const nivel_variado& n : kVariados)
        if (codigo == QLatin1String(n.codigo)) return &n;
    return nullptr;
}

// The browser's levels: caption, tooltips, level code (the chooser's too) and add dialog.
struct nivel_catastro {
    const char* rotulo;
    const char* ayuda_buscar;
    const char* ayuda_agregar;
    const char* elegido;
    const char* dialogo;
};

// Indexed by frm_catastro::Nivel, so the rows must keep the order of that enum. Rows from Sector
// on need a dialogo, because agregar uses it without testing for null.
const nivel_catastro kNivelesCatastro[frm_catastro::kNiveles] = {
    {"Departamento", "Buscar Departamento", nullptr, "DEP", nullptr},
    {"Provincia", "Bsucar Provincia", nullptr, "PRV", nullptr},
    {"Distrito", "Buscar Distrito", nullptr, "DST", nullptr},
    {"Sector", "Buscar Sector", "Agregar Nuevo Sector", "SEC", "frm_sectores_datos"},
    {"Zona", "Buscar Zona", "Agergar Zona", "ZON", "frm_zonas_datos"},
    {"Manzana", "Buscar Manzana", "Agergar Manzana", "MZA", "frm_add_catmanzana"},
    {"Calle ", "Bucar Calle", "Agregar Calle", "VIA", "frm_add_calle"},
};

// A window's answer as a key: "X" when it is not a text.
QString como_clave(const QVariant& r) {
    // An empty text stays empty and does not become "X", so mostrar tests for both.
    return r.typeId() == QMetaType::QString ? r.toString().trimmed() : QStringLiteral("X");
}

// Only tells the user of a failed read and hands the same cursor on; the callers go on with
// whatever rows it has.
Cursor leido(Cursor c) {
    if (c.fallido()) decir(QString::fromUtf8(kSinLectura));
    return c;
}

}  // namespace

// ---------------------------------------------------------------- frm_catastro

frm_catastro::frm_catastro() {
    setWindowTitle(QStringLiteral("Control  y Generación de Catastro"));
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    rejilla->setHorizontalSpacing(kEspacioColumnas);
    rejilla->setVerticalSpacing(kEspacioFilas);
    for (int i = 0; i < kNiveles; ++i) {
        const nivel_catastro& n = kNivelesCatastro[i];
        auto* rotulo = new QLabel(QString::fromUtf8(n.rotulo), this);
        // Object names are built from the level code, as in "TxtDEP" or "BtnBuscarDEP", so
        // changing a code renames the controls. The temporary byte array lives until the call
        // ends, which keeps the pointer valid for caja_solo_lectura.
        cajas[size_t(i)] = caja_solo_lectura(this, QStringLiteral("Txt%1").arg(QLatin1String(n.elegido)).toLatin1().constData());
        cajas[size_t(i)]->setMinimumWidth(380);
        auto* b = new btnimg(this, QStringLiteral("buscar.png"), QString::fromUtf8(n.ayuda_buscar));
        b->setObjectName(QStringLiteral("BtnBuscar%1").arg(QLatin1String(n.elegido)));
        b->setFixedSize(28, 26);
        // The level is captured by value because the loop variable is gone by the time the button
        // is clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { buscar(i); });
        botones_buscar[size_t(i)] = b;
        rejilla->addWidget(rotulo, i, 0);
        rejilla->addWidget(cajas[size_t(i)], i, 1);
        rejilla->addWidget(b, i, 2);
        // Levels without a dialog keep the nullptr their botones_agregar entry was initialised
        // with, and habilitar tests for it.
        if (n.dialogo) {
            auto* a = new btnimg(this, QStringLiteral("add.png"), QString::fromUtf8(n.ayuda_agregar));
            a->setObjectName(QStringLiteral("BtnAgregar%1").arg(QLatin1String(n.elegido)));
            a->setFixedSize(28, 26);
            connect(a, &QPushButton::clicked, this, [this, i] { agregar(i); });
            botones_agregar[size_t(i)] = a;
            rejilla->addWidget(a, i, 3);
        }
    }
}

bool frm_catastro::iniciar(const QVariantList&) {
    limpiar_desde(Departamento);
    return true;
}

// Looks at the box of the level above and not at its key, since a key may be "X" after a chooser
// was closed. Closing the district chooser leaves "X" in claves_[2] but an empty box, so Sector
// stays disabled.
bool frm_catastro::usable(int nivel) const { return nivel == Departamento || !cajas[size_t(nivel - 1)]->text().isEmpty(); }

void frm_catastro::limpiar_desde(int nivel) {
    // Lower levels go as well, because their keys belong to the element being replaced.
    for (int i = nivel; i < kNiveles; ++i) {
        claves_[size_t(i)].clear();
        cajas[size_t(i)]->clear();
    }
    habilitar();
}

void frm_catastro::habilitar() {
    for (int i = 0; i < kNiveles; ++i) {
        botones_buscar[size_t(i)]->setEnabled(usable(i));
        if (botones_agregar[size_t(i)]) botones_agregar[size_t(i)]->setEnabled(usable(i));
    }
}

void frm_catastro::buscar(int nivel) {
    if (nivel < 0 || nivel >= kNiveles || !usable(nivel)) return;
    const QString padre = nivel == Departamento ? QString() : claves_[size_t(nivel - 1)];
    // Starts at this level, so the parent keeps its key and box. The previous choice is dropped
    // before the chooser opens and does not come back if the user closes it.
    limpiar_desde(nivel);
    // The order matches frm_buscar_variado::iniciar: level code, then parent key. A sector search
    // sends "SEC" and the district's key; a department search sends "DEP" alone, which leaves
    // Filtro empty.
    QVariantList argumentos{QString::fromLatin1(kNivelesCatastro[nivel].elegido)};
    if (nivel != Departamento) argumentos << padre;
    mostrar(nivel, ventanas::abrir(QStringLiteral("frm_buscar_variado"), argumentos));
}

void frm_catastro::agregar(int nivel) {
    // Levels above Sector have no add dialog to open.
    if (nivel < Sector || nivel >= kNiveles || !usable(nivel)) return;
    const QString padre = claves_[size_t(nivel - 1)];
    limpiar_desde(nivel);
    mostrar(nivel, ventanas::abrir(QString::fromLatin1(kNivelesCatastro[nivel].dialogo), {padre}));
}

void frm_catastro::mostrar(int nivel, const QVariant& resultado) {
    const QString clave = como_clave(resultado);
    // Stored even when it is "X" or empty, so clave() can report that nothing was chosen.
    claves_[size_t(nivel)] = clave;
    if (clave != "X" && !clave.isEmpty()) {
        const Cursor c =
            leido(Datos::Catastro().descripcion_elemento(QLatin1String(kNivelesCatastro[nivel].elegido), clave));
        // Key "05" described as "CENTRO" shows "05 - CENTRO". If no description row is found the
        // box stays empty, and the levels below remain disabled although the key is stored.
        if (!c.vacio()) cajas[size_t(nivel)]->setText(clave + " - " + c.texto(0, "Descripcion").trimmed());
    }
    habilitar();
}

// ---------------------------------------------------------------- frm_buscar_variado

frm_buscar_variado::frm_buscar_variado() {
    TxtFiltro = new txt(this);
    TxtFiltro->setObjectName(QStringLiteral("TxtFiltro"));
    LstElementos = new lst(this);
    LstElementos->setObjectName(QStringLiteral("LstElementos"));
    LstElementos->setMinimumSize(380, 320);
    BtnEditar = new btnimg(this, QStringLiteral("editar.png"), QStringLiteral("Editar"));
    BtnEditar->setObjectName(QStringLiteral("BtnEditar"));
    BtnEditar->setFixedSize(28, 26);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(TxtFiltro, 1);
    arriba->addWidget(BtnEditar);
    capa->addLayout(arriba);
    capa->addWidget(LstElementos, 1);
    connect(TxtFiltro, &QLineEdit::textChanged, this, &frm_buscar_variado::filtrar);
    connect(LstElementos, &QListWidget::itemDoubleClicked, this, &frm_buscar_variado::elegir);
    connect(BtnEditar, &QPushButton::clicked, this, &frm_buscar_variado::editar);
}

bool frm_buscar_variado::iniciar(const QVariantList& argumentos) {
    const QString codigo = texto_argumento(argumentos.value(0)).trimmed().toUpper();
    if (codigo.size() != 3) return false;
    // Codes outside kVariados are refused, so from here on Elemento names a known level.
    const nivel_variado* n = variado(codigo);
    if (!n) return false;
    Elemento = codigo;
    Filtro = texto_argumento(argumentos.value(1)).trimmed();
    setWindowTitle(QString::fromUtf8(n->titulo));
    BtnEditar->setVisible(n->dialogo != nullptr);
    BtnEditar->setEnabled(n->dialogo != nullptr);
    cargar();
    return true;
}

void frm_buscar_variado::cargar() {
    const Cursor c = leido(Datos::Catastro().elementos_nivel(Elemento, Filtro));
    // Rebuilt on each read, so after an edit the list shows the changed descriptions.
    filas_.clear();
    for (int i = 0; i < c.filas(); ++i)
        filas_ << fila_catastral{c.texto(i, "Codigo").trimmed(), c.texto(i, "Descripcion").trimmed()};
    retorno = QStringLiteral("X");
    // Blocked so the list is filtered once, by the explicit call below. That call is needed in any
    // case: clearing a box that is already empty sends no signal.
    TxtFiltro->blockSignals(true);
    TxtFiltro->clear();
    TxtFiltro->blockSignals(false);
    filtrar();
    TxtFiltro->setFocus();
}

void frm_buscar_variado::filtrar() { filtrar_filas(LstElementos, TxtFiltro, filas_); }

void frm_buscar_variado::elegir() {
    const QString codigo = LstElementos->valor();
    if (codigo.isEmpty()) return;
    retorno = codigo;
    cerrar();
}

void frm_buscar_variado::editar() {
    const nivel_variado* n = variado(Elemento);
    if (!n || !n->dialogo) return;
    const QString codigo = LstElementos->valor();
    if (codigo.isEmpty()) return;
    // Here the dialog gets the entry's own code, while frm_catastro::agregar gives the same
    // dialogs the parent's key. The answer is ignored; cargar reads the level again, which also
    // empties the filter and puts retorno back to "X".
    ventanas::abrir(QString::fromLatin1(n->dialogo), {codigo});
    cargar();
}
