/*
 * Narrows the available meters by brand, then model, then serial, working in memory on the cursor
 * the grid holds. The grid keeps every row loaded, and mostrar_filas receives the row indexes to
 * show, so choosing a brand or model only filters indexes. Each choice resets what hangs below it:
 * a brand refills the models and empties the grid, a model refills the grid, and both clear the
 * location boxes. Only the location of a clicked serial needs another query.
 */
#include "billing/frm_seleccion_medidores_disponibles.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <map>

#include "core/texto.h"
#include "datos/operations/datos_almacen.h"
#include "ui/base/formulario.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_seleccion_medidores_disponibles> registro("frm_seleccion_medidores_disponibles");

// The distinct keys of a column pair among the rows, as (text, key) ordered by text.
std::vector<std::pair<QString, QString>> distintos(const Cursor& filas, const std::vector<int>& cuales, const char* texto,
                                                   const char* clave) {
    // Trimmed keys make repeated rows count once, and emplace keeps the first text seen for a key.
    // Rows (2, Alfa), (1, Beta), (2, ALFA) give (Alfa, 2) and (Beta, 1).
    std::map<QString, QString> vistos;  // key -> text
    for (int i : cuales) vistos.emplace(filas.texto(i, clave).trimmed(), filas.texto(i, texto).trimmed());
    std::vector<std::pair<QString, QString>> r;
    for (const auto& [k, t] : vistos) r.emplace_back(t, k);
    // The map runs in key order, so the entries are sorted again by text; being stable, the sort
    // leaves equal texts in key order.
    std::stable_sort(r.begin(), r.end(),
                     [](const auto& a, const auto& b) { return texto::comparar_local(a.first, b.first) < 0; });
    return r;
}

// Signals are held back during the refill. A combo box selects the first item added to an empty
// list by itself, so the index goes back to -1 at the end and the user has to choose.
void llenar_lista(cmb* lista, const std::vector<std::pair<QString, QString>>& entradas) {
    const QSignalBlocker quieto(lista);
    lista->clear();
    for (const auto& [texto, clave] : entradas) lista->agregar(texto, clave);
    lista->setCurrentIndex(-1);
}

}  // namespace

frm_seleccion_medidores_disponibles::frm_seleccion_medidores_disponibles() : frm_seleccion(Vista::Rejilla) {
    setWindowTitle(QString::fromUtf8("Selección de Medidor"));
    // The source ignores its text argument and brings all available meters at once; the later
    // filters depend on having them all.
    poner_fuente([](const QString&) { return Datos::Almacen().medidores_disponibles(); }, "Id_Medidor",
                 {{"Serie_Fabricante", QStringLiteral("Series Disponibles"), 300}});
    grilla->setMinimumSize(340, 260);
    grilla->horizontalHeader()->setStretchLastSection(true);

    auto* arriba = new QWidget(this);
    formulario f(arriba);
    f.rejilla()->setContentsMargins(0, 0, 0, 0);
    CmbMarca = f.fila("Marca", f.control<cmb>("CmbMarca"));
    CmbModelo = f.fila("Modelo", f.control<cmb>("CmbModelo"));
    f.ancho_controles(240);
    // Position 0 puts the two lists above the grid; the location boxes are appended below it
    // further on.
    capa()->insertWidget(0, arriba);

    auto* abajo = new QWidget(this);
    formulario g(abajo);
    g.rejilla()->setContentsMargins(0, 0, 0, 0);
    TxtSucursal = g.fila("Ubicación", g.solo_lectura("TxtSucursal"));
    TxtAlmacen = g.fila("", g.solo_lectura("TxtAlmacen"));
    TxtCantidad = g.fila("Cantidad", g.solo_lectura("TxtCantidad"));
    TxtCantidad->setFixedWidth(90);
    capa()->addWidget(abajo);

    // activated fires on a user's choice and not when code changes the index, so refilling a list
    // does not start these handlers.
    connect(CmbMarca, &QComboBox::activated, this, &frm_seleccion_medidores_disponibles::elegir_marca);
    connect(CmbModelo, &QComboBox::activated, this, &frm_seleccion_medidores_disponibles::elegir_modelo);
    connect(grilla, &QAbstractItemView::clicked, this, &frm_seleccion_medidores_disponibles::mostrar_ubicacion);
}

bool frm_seleccion_medidores_disponibles::iniciar(const QVariantList& argumentos) {
    frm_seleccion::iniciar(argumentos);  // the one read of the available meters
    // Has to follow the base call, which loads the rows. It hides them all until a brand and a
    // model are chosen.
    grilla->modelo()->mostrar_filas({});
    std::vector<int> todas(size_t(grilla->cursor().filas()));
    // Every row index, so 3 rows give {0, 1, 2}: the brand list draws on the whole cursor. Without
    // rows the list is empty and the window still opens.
    for (size_t i = 0; i < todas.size(); ++i) todas[i] = int(i);
    llenar_lista(CmbMarca, distintos(grilla->cursor(), todas, "Marca", "Id_Marca"));
    llenar_lista(CmbModelo, {});
    limpiar_ubicacion();
    return true;
}

void frm_seleccion_medidores_disponibles::elegir_marca() {
    const Cursor& filas = grilla->cursor();
    const QString marca = CmbMarca->valor();
    std::vector<int> de_marca;
    for (int i = 0; i < filas.filas(); ++i)
        if (filas.texto(i, "Id_Marca").trimmed() == marca) de_marca.push_back(i);
    llenar_lista(CmbModelo, distintos(filas, de_marca, "Modelo", "Id_Modelo"));
    // The serials on show belonged to the previous model, and no model is chosen now.
    grilla->modelo()->mostrar_filas({});
    limpiar_ubicacion();
}

void frm_seleccion_medidores_disponibles::elegir_modelo() {
    const Cursor& filas = grilla->cursor();
    // The brand is compared again along with the model, so a model key used under two brands does
    // not mix their meters.
    const QString marca = CmbMarca->valor(), modelo = CmbModelo->valor();
    std::vector<int> series;
    for (int i = 0; i < filas.filas(); ++i)
        if (filas.texto(i, "Id_Marca").trimmed() == marca && filas.texto(i, "Id_Modelo").trimmed() == modelo)
            series.push_back(i);
    // Only the indexes are sorted; the cursor keeps its order. Rows 0, 2 and 5 with serials C, A
    // and B become {2, 5, 0}.
    std::stable_sort(series.begin(), series.end(), [&](int a, int b) {
        return texto::comparar_local(filas.texto(a, "Serie_Fabricante").trimmed(), filas.texto(b, "Serie_Fabricante").trimmed()) < 0;
    });
    grilla->modelo()->mostrar_filas(std::move(series));
    limpiar_ubicacion();
}

void frm_seleccion_medidores_disponibles::mostrar_ubicacion() {
    limpiar_ubicacion();
    // The current row is a position among the visible ones and has to be turned into a cursor row:
    // with {2, 5, 0} shown, position 1 is row 5. The boxes were cleared first, so leaving early
    // shows no earlier serial's location.
    const int fila = grilla->modelo()->fila_origen(grilla->fila_actual());
    if (fila < 0) return;
    const Cursor stock = Datos::Almacen().obtener_medidor_x_serie(grilla->cursor().texto(fila, "Serie_Fabricante").trimmed());
    if (stock.filas() == 0) return;
    // The first row of the answer fills all three boxes.
    TxtSucursal->setText(stock.texto(0, "Sucursal").trimmed());
    TxtAlmacen->setText(stock.texto(0, "Almacen").trimmed());
    TxtCantidad->setText(modelo_cursor::texto(stock.valor(0, "Cantidad")));
}

void frm_seleccion_medidores_disponibles::limpiar_ubicacion() {
    for (txt* t : {TxtSucursal, TxtAlmacen, TxtCantidad}) t->clear();
}
