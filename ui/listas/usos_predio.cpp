#include "ui/listas/usos_predio.h"

#include <QGridLayout>

#include "datos/registry/datos_catastro.h"

namespace cntrs_especificos {
namespace {

using D = Definicion;
using P = Propiedades;

// The active entries of one level under the key in Id_Padre (any for the
// classes), by description; each list is loaded from the panel's kept rows.
bool de_nivel(const Cursor& c, int f, const char* tipo, const QString& padre) {
    return c.texto(f, "Tipo") == QLatin1String(tipo) && c.texto(f, "Id_Registro").startsWith(padre.trimmed());
}

const D kClases{
    .al_crear = false,
    .conservar = [](const Cursor& c, int f, const P&) { return de_nivel(c, f, "C", {}); },
    .orden = "Descripcion",
    .columna_texto = "Descripcion",
    .columna_clave = "Id_Registro",
};

const D kTipos{
    .al_crear = false,
    .requiere = {&P::Id_Padre, nullptr},
    .conservar = [](const Cursor& c, int f, const P& p) { return de_nivel(c, f, "T", p.Id_Padre); },
    .orden = "Descripcion",
    .columna_texto = "Descripcion",
    .columna_clave = "Id_Registro",
};

const D kUsos{
    .al_crear = false,
    .requiere = {&P::Id_Padre, nullptr},
    .conservar = [](const Cursor& c, int f, const P& p) { return de_nivel(c, f, "U", p.Id_Padre); },
    .orden = "Descripcion",
    .columna_texto = "Descripcion",
    .columna_clave = "Id_Registro",
};

// A level of the panel: its filter is the key chosen one level up.
class nivel_uso : public lista_catalogo {
public:
    nivel_uso(const D& d, QWidget* padre, const char* nombre) : lista_catalogo(d, padre) {
        setObjectName(QString::fromLatin1(nombre));
    }
    bool cargar_bajo(const QString& padre, const Cursor& filas) {
        props_.Id_Padre = padre;
        return Cargar_datos(filas);
    }
};

void vaciar(controles_base::cmb* c) {
    c->clear();
    c->setCurrentIndex(-1);
}

}  // namespace

cmbclasesuso::cmbclasesuso(QWidget* padre) : lista_catalogo(kClases, padre) {}

cntusosumin::cntusosumin(QWidget* padre) : cnt(padre) {
    using controles_base::etiqueta;
    CmbClase = new cmbclasesuso(this);
    CmbClase->setObjectName(QStringLiteral("CmbClase"));
    CmbTipo = new nivel_uso(kTipos, this, "CmbTipo");
    CmbUso = new nivel_uso(kUsos, this, "CmbUso");

    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(8, 8, 8, 8);
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(6);
    int fila = 0;
    for (auto [texto, lista] : {std::pair<const char*, QWidget*>{"Clase ", CmbClase}, {"Tipo", CmbTipo}, {"Uso", CmbUso}}) {
        rejilla->addWidget(new etiqueta(this, QString::fromLatin1(texto)), fila, 0);
        rejilla->addWidget(lista, fila++, 1);
    }
    rejilla->setColumnStretch(1, 1);

    // A failed read keeps no rows: the lists stay empty and no key can be chosen.
    arbol_ = Datos::Catastro().usopredio_listado();
    for (lista_catalogo* l : {static_cast<lista_catalogo*>(CmbClase), CmbTipo, CmbUso}) vaciar(l);
    CmbClase->Cargar_datos(arbol_);

    connect(CmbClase, &lista_catalogo::eleccion, this, &cntusosumin::elegir_clase);
    connect(CmbTipo, &lista_catalogo::eleccion, this, &cntusosumin::elegir_tipo);
}

void cntusosumin::elegir_clase(const QString& clase) {
    if (clase.trimmed().isEmpty()) return;
    vaciar(CmbTipo);
    vaciar(CmbUso);
    static_cast<nivel_uso*>(CmbTipo)->cargar_bajo(clase.left(kLargoClaseUso), arbol_);
}

void cntusosumin::elegir_tipo(const QString& tipo) {
    if (tipo.trimmed().isEmpty()) return;
    vaciar(CmbUso);
    static_cast<nivel_uso*>(CmbUso)->cargar_bajo(tipo.left(kLargoTipoUso), arbol_);
}

bool cntusosumin::poner_campo(const Valor& v) {
    const QString uso = v.t();
    // Each level set and its choice run before the next; a key a level no
    // longer offers leaves it, and the levels below, empty.
    auto nivel = [](lista_catalogo* lista, const QString& clave) {
        if (!lista->poner_valor(clave)) return false;
        lista->ejecutar_eleccion();
        return true;
    };
    if (uso.isEmpty() || !nivel(CmbClase, uso.left(kLargoClaseUso)) || !nivel(CmbTipo, uso.left(kLargoTipoUso)))
        return false;
    return CmbUso->poner_valor(uso);
}

}  // namespace cntrs_especificos
