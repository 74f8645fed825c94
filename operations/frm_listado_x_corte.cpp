/*
 * Narrows the cut candidates of a branch in three steps that run downwards: refrescar() reads them
 * into candidatos_, elegir_distrito() fills the sectors and elegir_sector() fills the grid and the
 * count. Each step empties what lies below it before filling, or relies on the step above having
 * done so. When code selects a first row it blocks the list's signal and calls the next step
 * itself, so that the step runs once. A click by the user reaches the same methods through the
 * signals.
 */
#include "operations/frm_listado_x_corte.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/texto.h"
#include "datos/operations/datos_operaciones.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_listado_x_corte> registro("frm_listado_x_corte", ventanas::Modo::NoModal);

// A labelled list of one level.
QWidget* con_rotulo(QWidget* ventana, const char* texto, QWidget* lista) {
    // The window is the first parent, and the caller's layout places the widget later; the Qt
    // parent deletes it, so no one else has to.
    auto* w = new QWidget(ventana);
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(4);
    c->addWidget(new etiqueta(w, QString::fromUtf8(texto)));
    // The stretch of 1 gives the list the spare height, and the label keeps its own.
    c->addWidget(lista, 1);
    return w;
}

}  // namespace

frm_listado_x_corte::frm_listado_x_corte() {
    setWindowTitle(QStringLiteral("Suministros para Corte de Servicios"));
    formulario f(this);
    CmbSucursal = campo(new cntrs_especificos::cmbsucursales(this), {.rotulo = "Selecione Sucursal", .nombre = "CmbSucursal"});
    BtnRefrescar = f.boton("BtnRefrescar", QStringLiteral("&Actualizar"), 90, 26);
    auto* fila_sucursal = new QHBoxLayout;
    fila_sucursal->addWidget(CmbSucursal);
    fila_sucursal->addWidget(BtnRefrescar);
    fila_sucursal->addStretch(1);
    f.fila("Selecione Sucursal", fila_sucursal);
    CmbSucursal->setMinimumWidth(260);

    LstDistritos = f.control<lst>("LstDistritos");
    LstSectores = f.control<lst>("LstSectores");
    for (lst* l : {LstDistritos, LstSectores}) l->setFixedHeight(110);
    auto* listas = new QHBoxLayout;
    listas->addWidget(con_rotulo(this, "Distrito", LstDistritos), 1);
    listas->addWidget(con_rotulo(this, "Sector", LstSectores), 1);
    f.fila_entera(listas);

    GrdSuministros = grilla("GrdSuministros", {{"Id_Suministro", QStringLiteral("Id. Suministro"), 100},
                                               {"Titular", QStringLiteral("Titular"), 280},
                                               {"Predio", QStringLiteral("Predio"), 300},
                                               {"NumRecibo", QStringLiteral("Recibo"), 120},
                                               {"Total_Saldo", QStringLiteral("Deuda"), 90, false, 2}});
    GrdSuministros->setMinimumSize(920, 260);
    // The grid and the total start in the same empty state that refrescar() restores before a
    // read.
    vaciar(GrdSuministros);
    f.fila_entera(GrdSuministros, true);

    TxtTotal = f.solo_lectura("TxtTotal");
    TxtTotal->setFixedWidth(80);
    TxtTotal->setAlignment(Qt::AlignRight);
    BtnImprimir = f.boton("BtnImprimir", QStringLiteral("&Imprimir"));
    // What it should print is not settled: the button does nothing.
    f.pie({BtnImprimir}, {new etiqueta(this, QStringLiteral("Total de Suministros")), TxtTotal});
    poner_total(0);

    accion(BtnRefrescar, {}, [this] { refrescar(); });
    // Choosing a branch reloads at once, with the same action as the refresh button.
    connect(CmbSucursal, &cntrs_especificos::lista_catalogo::eleccion, this, [this] { ejecutar({}, [this] { refrescar(); }); });
    connect(LstDistritos, &QListWidget::currentRowChanged, this, [this] { elegir_distrito(); });
    connect(LstSectores, &QListWidget::currentRowChanged, this, [this] { elegir_sector(); });
}

// The count goes through the number mask with no decimals.
void frm_listado_x_corte::poner_total(int n) { TxtTotal->setText(numero_con_mascara(Decimal(qint64(n)), 0)); }

// Collects the pairs first, then sorts them and fills the list. It is used for districts with
// every candidate and for sectors with those of one district.
void frm_listado_x_corte::llenar_lista(lst* lista, const char* clave, const char* texto, const std::function<bool(int)>& tomar) {
    std::vector<std::pair<QString, QString>> valores;
    for (int i = 0; i < candidatos_.filas(); ++i) {
        if (!tomar(i)) continue;
        const QString k = candidatos_.texto(i, QString::fromLatin1(clave)).trimmed();
        // The code alone decides what is a duplicate: when two rows share a code, the text of the
        // first one stays. The search is linear, which suits the few values of such a list.
        if (std::none_of(valores.begin(), valores.end(), [&](const auto& v) { return v.first == k; }))
            valores.emplace_back(k, candidatos_.texto(i, QString::fromLatin1(texto)).trimmed());
    }
    // Sorted by the shown text with the local comparison, not by code. Being stable, it leaves
    // equal texts in the order in which they were read.
    std::stable_sort(valores.begin(), valores.end(),
                     [](const auto& a, const auto& b) { return texto::comparar_local(a.second, b.second) < 0; });
    // Clearing and filling can move the current row, and the signal would run the selection step
    // on a half-filled list.
    const QSignalBlocker quieta(lista);
    lista->clear();
    for (const auto& [k, t] : valores) lista->agregar(t, k);
    // Nothing is selected on return; the caller picks the first row and runs the next step.
    lista->setCurrentRow(-1);
}

void frm_listado_x_corte::refrescar() {
    const QString sucursal = CmbSucursal->valor().trimmed();
    if (sucursal.isEmpty()) return;
    // The window takes no input while the old lists are gone and the new candidates are being
    // read. It is enabled again at the end.
    setEnabled(false);
    poner_total(0);
    for (lst* l : {LstDistritos, LstSectores}) {
        // Without the block, clearing a list would call its selection step against the previous
        // candidates.
        const QSignalBlocker quieta(l);
        l->clear();
    }
    vaciar(GrdSuministros);
    candidatos_ = Datos::Operaciones().datos_padron_corte(sucursal);
    llenar_lista(LstDistritos, "Id_Ubigeo", "Distrito", [](int) { return true; });
    if (LstDistritos->count() > 0) {
        // The direct call below does the work; with the signal let through, elegir_distrito()
        // would run twice.
        const QSignalBlocker quieta(LstDistritos);
        LstDistritos->setCurrentRow(0);
        elegir_distrito();
    }
    setEnabled(true);
}

void frm_listado_x_corte::elegir_distrito() {
    // Cleared before the sectors are known, so a district without sectors leaves an empty grid and
    // a total of 0.
    vaciar(GrdSuministros);
    poner_total(0);
    const QString distrito = LstDistritos->valor().trimmed();
    llenar_lista(LstSectores, "Id_Sector", "Sector",
                 [&](int i) { return candidatos_.texto(i, QStringLiteral("Id_Ubigeo")).trimmed() == distrito; });
    if (LstSectores->count() > 0) {
        // Same pattern as for the districts: select silently, then call the step once.
        const QSignalBlocker quieta(LstSectores);
        LstSectores->setCurrentRow(0);
        elegir_sector();
    }
}

void frm_listado_x_corte::elegir_sector() {
    const QString sector = LstSectores->valor().trimmed();
    // No sector selected: the grid keeps its present content.
    if (sector.isEmpty()) return;
    Cursor r(candidatos_.nombre());
    // The rows pushed below give their values by position, so they have to follow this order of
    // columns.
    r.columnas() = {{QStringLiteral("Id_Suministro")}, {QStringLiteral("Titular")}, {QStringLiteral("Predio")},
                    {QStringLiteral("NumRecibo")}, {QStringLiteral("Total_Saldo")}};
    for (int i = 0; i < candidatos_.filas(); ++i) {
        if (candidatos_.texto(i, QStringLiteral("Id_Sector")).trimmed() != sector) continue;
        // The address joins the parts that are not empty. With a street "Sol", no number and the
        // zone "Centro" it gives "Sol Centro", without a double blank.
        QStringList predio;
        for (const char* parte : {"Via", "Numeracion", "Zona"})
            if (const QString t = candidatos_.texto(i, QString::fromLatin1(parte)).trimmed(); !t.isEmpty()) predio << t;
        r.filas_mut().push_back({candidatos_.valor(i, QStringLiteral("Id_Suministro")), candidatos_.valor(i, QStringLiteral("Titular")),
                                 Valor(predio.join(' ')), candidatos_.valor(i, QStringLiteral("NumRecibo")),
                                 candidatos_.valor(i, QStringLiteral("Total_Saldo"))});
    }
    // Counted before the move, since r must not be read once its rows have been handed to the
    // grid.
    const int n = r.filas();
    mostrar(GrdSuministros, std::move(r));
    poner_total(n);
}
