#include "registry/frm_catastro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/datos_base.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_catastro> registro("frm_catastro", ventanas::Modo::NoModal);
ventanas::Registro<frm_buscar_variado> registro_variado("frm_buscar_variado", ventanas::Modo::Modal,
                                                        {QStringLiteral("DEP")});

const char* kSinLectura = "No se pudo leer la información del catastro";

// One level of the chooser: its rows (Codigo, Descripcion, ordered by the
// description) for the parent bound to "?", and the dialog that edits one.
struct nivel_variado {
    const char* codigo;
    const char* titulo;
    const char* filas;
    const char* dialogo;
};

const nivel_variado kVariados[] = {
    {"DEP", "Selección de Departamento",
     "Select d.Id_Ubigeo As Codigo, d.Descripcion From gen_ubigeo d Where d.Tipo = 'DP' And Exists (Select 1 From "
     "gen_ubigeo t Where t.Tipo = 'DT' And t.Cobertura = 1 And Left(t.Id_Ubigeo, 2) = d.Id_Ubigeo) "
     "Order By d.Descripcion",
     nullptr},
    {"PRV", "Seleccione de Provincia",
     "Select p.Id_Ubigeo As Codigo, p.Descripcion From gen_ubigeo p Where p.Tipo = 'PV' And Left(p.Id_Ubigeo, 2) = ? "
     "And Exists (Select 1 From gen_ubigeo t Where t.Cobertura = 1 And Left(t.Id_Ubigeo, 4) = p.Id_Ubigeo) "
     "Order By p.Descripcion",
     nullptr},
    {"DST", "Seleccione de Distrito",
     "Select Id_Ubigeo As Codigo, Descripcion From gen_ubigeo Where Tipo = 'DT' And Cobertura = 1 And "
     "Left(Id_Ubigeo, 4) = ? Order By Descripcion",
     nullptr},
    {"SEC", "Seleccione de Sector",
     "Select Id_Sector As Codigo, Desc_Larga As Descripcion From cat_sectores Where Id_Ubigeo = ? Order By Desc_Larga",
     "frm_sectores_datos"},
    {"ZON", "Seleccione de Zona",
     "Select Id_Zona As Codigo, Descripcion From cat_zonas Where Id_Sector = ? Order By Descripcion", "frm_zonas_datos"},
    {"MZA", "Seleccione de Manzana",
     "Select Id_Manzana As Codigo, Descripcion From cat_manzanas Where Id_Zona = ? Order By Descripcion",
     "frm_add_catmanzana"},
    {"VIA", "Seleccione de Vía",
     "Select Id_Via As Codigo, Descripcion From cat_vias Where Id_Manzana = ? Order By Descripcion", "frm_add_calle"},
};

const nivel_variado* variado(const QString& codigo) {
    for (const nivel_variado& n : kVariados)
        if (codigo == QLatin1String(n.codigo)) return &n;
    return nullptr;
}

// The browser's levels: caption, tooltips, chooser code, add dialog, and the
// statement that reads an element's description by its key.
struct nivel_catastro {
    const char* rotulo;
    const char* ayuda_buscar;
    const char* ayuda_agregar;
    const char* elegido;
    const char* dialogo;
    const char* descripcion;
};

const nivel_catastro kNivelesCatastro[frm_catastro::kNiveles] = {
    {"Departamento", "Buscar Departamento", nullptr, "DEP", nullptr,
     "Select Descripcion From gen_ubigeo Where Id_Ubigeo = ? And Tipo = 'DP'"},
    {"Provincia", "Bsucar Provincia", nullptr, "PRV", nullptr,
     "Select Descripcion From gen_ubigeo Where Id_Ubigeo = ? And Tipo = 'PV'"},
    {"Distrito", "Buscar Distrito", nullptr, "DST", nullptr,
     "Select Descripcion From gen_ubigeo Where Id_Ubigeo = ? And Tipo = 'DT'"},
    {"Sector", "Buscar Sector", "Agregar Nuevo Sector", "SEC", "frm_sectores_datos",
     "Select Desc_Larga As Descripcion From cat_sectores Where Id_Sector = ?"},
    {"Zona", "Buscar Zona", "Agergar Zona", "ZON", "frm_zonas_datos",
     "Select Descripcion From cat_zonas Where Id_Zona = ?"},
    {"Manzana", "Buscar Manzana", "Agergar Manzana", "MZA", "frm_add_catmanzana",
     "Select Descripcion From cat_manzanas Where Id_Manzana = ?"},
    {"Calle ", "Bucar Calle", "Agregar Calle", "VIA", "frm_add_calle",
     "Select Descripcion From cat_vias Where Id_Via = ?"},
};

// A window's answer as a key: "X" when it is not a text.
QString como_clave(const QVariant& r) {
    return r.typeId() == QMetaType::QString ? r.toString().trimmed() : QStringLiteral("X");
}

Cursor leer(const char* sentencia, const QString& parametro) {
    std::vector<Valor> valores;
    if (QString::fromLatin1(sentencia).contains('?')) valores.push_back(Valor(parametro));
    Cursor c = Datos::aa_clase_base_datos_aa().ejecuta_sql_cursor(QString::fromUtf8(sentencia), valores);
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
        cajas[size_t(i)] = caja_solo_lectura(this, QStringLiteral("Txt%1").arg(QLatin1String(n.elegido)).toLatin1().constData());
        cajas[size_t(i)]->setMinimumWidth(380);
        auto* b = new btnimg(this, QStringLiteral("buscar.png"), QString::fromUtf8(n.ayuda_buscar));
        b->setObjectName(QStringLiteral("BtnBuscar%1").arg(QLatin1String(n.elegido)));
        b->setFixedSize(28, 26);
        connect(b, &QPushButton::clicked, this, [this, i] { buscar(i); });
        botones_buscar[size_t(i)] = b;
        rejilla->addWidget(rotulo, i, 0);
        rejilla->addWidget(cajas[size_t(i)], i, 1);
        rejilla->addWidget(b, i, 2);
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

bool frm_catastro::usable(int nivel) const { return nivel == Departamento || !cajas[size_t(nivel - 1)]->text().isEmpty(); }

void frm_catastro::limpiar_desde(int nivel) {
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
    limpiar_desde(nivel);
    QVariantList argumentos{QString::fromLatin1(kNivelesCatastro[nivel].elegido)};
    if (nivel != Departamento) argumentos << padre;
    mostrar(nivel, ventanas::abrir(QStringLiteral("frm_buscar_variado"), argumentos));
}

void frm_catastro::agregar(int nivel) {
    if (nivel < Sector || nivel >= kNiveles || !usable(nivel)) return;
    const QString padre = claves_[size_t(nivel - 1)];
    limpiar_desde(nivel);
    mostrar(nivel, ventanas::abrir(QString::fromLatin1(kNivelesCatastro[nivel].dialogo), {padre}));
}

void frm_catastro::mostrar(int nivel, const QVariant& resultado) {
    const QString clave = como_clave(resultado);
    claves_[size_t(nivel)] = clave;
    if (clave != "X" && !clave.isEmpty()) {
        const Cursor c = leer(kNivelesCatastro[nivel].descripcion, clave);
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
    const nivel_variado* n = variado(Elemento);
    const Cursor c = leer(n->filas, Filtro);
    filas_.clear();
    for (int i = 0; i < c.filas(); ++i)
        filas_ << fila_catastral{c.texto(i, "Codigo").trimmed(), c.texto(i, "Descripcion").trimmed()};
    retorno = QStringLiteral("X");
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
    ventanas::abrir(QString::fromLatin1(n->dialogo), {codigo});
    cargar();
}
