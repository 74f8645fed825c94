/*
 * Lets the user pick a service connection by loading the rows of one branch and then narrowing
 * them in memory. Opening and each branch change end in llenar, which updates the total and shows
 * no rows yet. Choosing a filter clears the text and switches the visible column, and typing
 * decides which row numbers mostrar hands to the grid model. Searches run on the grid's cursor, so
 * typing causes no database read.
 */
#include "billing/frm_buscar_suministro.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "core/contexto.h"
#include "core/texto.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_buscar_suministro> registro("frm_buscar_suministro");

// Each filter: the column searched and the column shown.
struct Filtro {
    const char* codigo;
    const char* buscada;
    const char* mostrada;
};
// The codes must match those given to CmbFiltro in the constructor. MNZ and VIA search columns the
// grid does not have, so their matches appear under Propietario.
constexpr Filtro kFiltros[] = {
    {"APT", "Tit_Servicio", "Tit_Servicio"},
    {"APP", "Propietario", "Propietario"},
    {"MNZ", "NomManzana", "Propietario"},
    {"VIA", "NomVia", "Propietario"},
};
// The result points into the static table and stays valid; an unknown or empty code gives nullptr,
// which callers must test.
const Filtro* filtro_de(const QString& codigo) {
    for (const Filtro& f : kFiltros)
        if (codigo == QLatin1String(f.codigo)) return &f;
    return nullptr;
}

}  // namespace

frm_buscar_suministro::frm_buscar_suministro() : frm_seleccion(Vista::Rejilla) {
    setWindowTitle(QStringLiteral("Buscar Suministro"));
    // The source reads CmbSucursal when it is called, not here; the combo is created further down,
    // so it must not run before then.
    poner_fuente([this](const QString&) { return Datos::Generales().listado_suministros_buscar(CmbSucursal->valor()); },
                 "Id_Suministro",
                 {{"Tit_Servicio", QStringLiteral("Titular del Servicio"), 420},
                  {"Propietario", QStringLiteral("Propietario"), 420}});
    grilla->setMinimumSize(460, 300);
    grilla->horizontalHeader()->setStretchLastSection(true);

    auto* arriba = new QWidget(this);
    formulario f(arriba);
    f.rejilla()->setContentsMargins(0, 0, 0, 0);
    CmbSucursal = f.fila("Sucursal", new cntrs_especificos::cmbsucursales_todas(arriba));
    CmbSucursal->setObjectName(QStringLiteral("CmbSucursal"));
    LblTotal = f.fila("Total de Suministros:", f.rotulo("LblTotal"));
    CmbFiltro = f.fila("Seleccione Filtro de Datos", f.control<cmb>("CmbFiltro"));
    CmbFiltro->llenar(QStringLiteral("Apellidos de Titular,APT,Apellidos de Propietario,APP,Nombre de Manzana,MNZ,"
                                     "Nombre de Calle,VIA"));
    TxtFiltro = f.fila("Texto Incluido", f.caja("TxtFiltro"));
    f.ancho_controles(300);
    capa()->insertWidget(0, arriba);
    LblMostrados = new QLabel(this);
    LblMostrados->setObjectName(QStringLiteral("LblMostrados"));
    capa()->addWidget(LblMostrados);

    entrar_si(TxtFiltro, [this] { return !CmbFiltro->valor().isEmpty(); });
    connect(CmbSucursal, &cntrs_especificos::lista_catalogo::eleccion, this, &frm_buscar_suministro::elegir_sucursal);
    connect(CmbFiltro, &QComboBox::activated, this, &frm_buscar_suministro::elegir_filtro);
    connect(TxtFiltro, &QLineEdit::textChanged, this, &frm_buscar_suministro::filtrar_texto);
}

bool frm_buscar_suministro::iniciar(const QVariantList& argumentos) {
    // Only a real boolean locks the branch; a missing argument or a text leaves it open.
    const bool bloqueada = argumentos.value(1).typeId() == QMetaType::Bool && argumentos.value(1).toBool();
    CmbSucursal->setEnabled(!bloqueada);
    frm_seleccion::iniciar(argumentos);
    // QComboBox::activated answers only to the user, so an index set by code needs the explicit
    // call that follows.
    CmbFiltro->setCurrentIndex(0);
    elegir_filtro();
    return true;
}

Cursor frm_buscar_suministro::leer(const QVariantList& argumentos) {
    QString sucursal = texto_argumento(argumentos.value(0));
    if (sucursal.isEmpty() && app().oSuc) sucursal = app().oSuc->Id_Sucursal().t().trimmed();
    CmbSucursal->poner_valor(sucursal);
    // The query uses what the combo holds after the assignment; an empty value skips the database.
    return CmbSucursal->valor().isEmpty() ? Cursor() : Datos::Generales().listado_suministros_buscar(CmbSucursal->valor());
}

void frm_buscar_suministro::llenar(Cursor filas) {
    frm_seleccion::llenar(std::move(filas));
    // The rows were moved away above, so the count has to come from the grid.
    LblTotal->setText(texto::con_miles(grilla->cursor().filas()));
    mostrar({});
}

void frm_buscar_suministro::elegir_sucursal() {
    llenar(CmbSucursal->valor().isEmpty() ? Cursor() : Datos::Generales().listado_suministros_buscar(CmbSucursal->valor()));
}

void frm_buscar_suministro::elegir_filtro() {
    {
        // Clearing the box would otherwise run filtrar_texto through textChanged.
        const QSignalBlocker quieto(TxtFiltro);
        TxtFiltro->clear();
        TxtFiltro->marcar_busqueda(true);
    }
    mostrar({});
    const Filtro* f = filtro_de(CmbFiltro->valor());
    // Without a filter the holder column is shown. With MNZ this is false, so column 0 is hidden
    // and column 1 shown.
    const bool titular = !f || QLatin1String(f->mostrada) == QLatin1String("Tit_Servicio");
    grilla->setColumnHidden(0, !titular);
    grilla->setColumnHidden(1, titular);
    TxtFiltro->setFocus();
}

void frm_buscar_suministro::filtrar_texto(const QString& texto) {
    // Trimming precedes the length test: "ana " counts as three characters and starts no search.
    const QString buscado = texto.trimmed();
    if (buscado.isEmpty()) {
        mostrar({});
        TxtFiltro->marcar_busqueda(true);
        return;
    }
    // Below four characters the results on screen stay as they are.
    if (buscado.size() < kMinimo) return;
    const Filtro* f = filtro_de(CmbFiltro->valor());
    if (!f) return;
    std::vector<int> filas =
        filas_que_contienen(grilla->cursor(), QLatin1String(f->buscada), buscado, QLatin1String(f->mostrada));
    TxtFiltro->marcar_busqueda(!filas.empty());
    mostrar(std::move(filas));
}

void frm_buscar_suministro::mostrar(std::vector<int> filas) {
    // Counted before the move below empties the vector.
    const int n = int(filas.size());
    grilla->modelo()->mostrar_filas(std::move(filas));
    LblMostrados->setText("Doble click para seleccionar suministro - " + QString::number(n) + " Mostrados");
}
