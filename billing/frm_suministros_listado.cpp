/*
 * Lists connections by branch, using two grids where the row chosen in the left one decides what
 * the right one queries. iniciar and recargar both read the branches through cargar_sucursales and
 * then call elegir_sucursal, which selects the row, loads the list and resets the search. A row
 * change made by the operator enters through the same method. The eligiendo_ flag and signal
 * blockers keep these programmed changes from starting further loads or searches.
 */
#include "billing/frm_suministros_listado.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_suministros_listado> registro("frm_suministros_listado", ventanas::Modo::NoModal);

}  // namespace

frm_suministros_listado::frm_suministros_listado()
    : frm_listado([this] {
                      // The lambda is handed to the base before GrdSucursales has been created, so
                      // it must not run until the constructor body has made the grid. With no
                      // branch selected it returns an empty cursor and sends no query.
                      const QString sucursal = sucursal_actual();
                      return sucursal.isEmpty() ? Cursor() : Datos::Generales().listado_suministro_x_sucursal(sucursal);
                  },
                  {{"Id_Suministro", QStringLiteral("Id. Suministro"), 90},
                   {"Titular", QStringLiteral("Titular"), 300},
                   {"Tarifa", QStringLiteral("Tarifa"), 160},
                   {"Uso", QStringLiteral("Uso"), 160},
                   {"Inicio_Servicio", QStringLiteral("Inicio"), 80}},
                  QStringLiteral("Id_Suministro"), QStringLiteral("frm_suministro_datos")) {
    setWindowTitle(QStringLiteral("Listado de Suministros"));
    editar_sin_fila_es_nuevo = true;
    grilla->setMinimumWidth(820);
    GrdSucursales = new grd(this);
    GrdSucursales->setObjectName(QStringLiteral("GrdSucursales"));
    GrdSucursales->setFixedWidth(260);
    poner_al_lado(GrdSucursales);

    btnnuevo->setText(QStringLiteral("&Agregar Suministro"));
    btneditar->setText(QStringLiteral("&Editar Suministro"));
    btnpredios = agregar_boton("btnpredios", QStringLiteral("Editar &Predios"));
    btnpadron = agregar_boton("btnpadron", QString::fromUtf8("&Generar Padrón"));
    // Wide enough for "Agregar Suministro" on one line.
    for (btn* b : {btnnuevo, btneditar, btnpredios, btnpadron}) b->setFixedWidth(135);
    TxtBuscar = new txt(this);
    TxtBuscar->setObjectName(QStringLiteral("TxtBuscar"));
    TxtBuscar->setFixedWidth(220);
    pie()->insertWidget(0, new QLabel(QStringLiteral("Buscar por Titular"), this));
    pie()->insertWidget(1, TxtBuscar);

    connect(GrdSucursales->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // selectRow inside elegir_sucursal also raises this signal. Without the eligiendo_
                // test the method would enter itself and load the list twice. An invalid index
                // means the selection was removed, so there is no row to follow.
                if (!eligiendo_ && i.isValid()) elegir_sucursal(i.row());
            });
    connect(TxtBuscar, &QLineEdit::textChanged, this, &frm_suministros_listado::buscar);
    connect(btnpredios, &QPushButton::clicked, this, &frm_suministros_listado::editar_predio);
    connect(btnpadron, &QPushButton::clicked, this, &frm_suministros_listado::generar_padron);
}

bool frm_suministros_listado::iniciar(const QVariantList&) {
    cargar_sucursales();
    // Stands on the first branch, or on none (-1) when the query returned no rows, which leaves
    // the connection list empty.
    elegir_sucursal(GrdSucursales->cursor().filas() > 0 ? 0 : -1);
    return true;
}

void frm_suministros_listado::cargar_sucursales() {
    Cursor filas = Datos::Generales().sucursales_suministros();
    // Row numbers are sorted first and the rows are copied in that order afterwards. Names C, A, B
    // give orden 1, 2, 0. The comparison reads filas by original row number, so the rows must not
    // move until the sort has ended. Being stable, it keeps branches with equal names in the order
    // of the query.
    std::vector<int> orden(size_t(filas.filas()));
    for (size_t i = 0; i < orden.size(); ++i) orden[i] = int(i);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        return texto::comparar_local(filas.texto(a, "Desc_Larga").trimmed(), filas.texto(b, "Desc_Larga").trimmed()) < 0;
    });
    auto& crudas = filas.filas_mut();
    std::vector<std::vector<Valor>> ordenadas;
    for (int i : orden) ordenadas.push_back(crudas[size_t(i)]);
    crudas = std::move(ordenadas);
    // Silences row changes until the method returns, so that replacing the rows does not start a
    // load. The caller picks the row afterwards with elegir_sucursal.
    const QSignalBlocker quieto(GrdSucursales->selectionModel());
    // The count comes as text; the grid's mask shows it as a number with
    // thousands, right-aligned.
    mostrar_columnas(GrdSucursales, std::move(filas),
                     {{"Desc_Larga", QStringLiteral("Sucursal"), 180}, {"Cantd", QStringLiteral("Sums."), 60, false, 0}});
}

QString frm_suministros_listado::sucursal_actual() const {
    const int fila = GrdSucursales->fila_actual();
    // No current row gives an empty string, which the list's query takes as "no branch".
    return fila < 0 ? QString() : GrdSucursales->cursor().texto(fila, "Id_Sucursal").trimmed();
}

void frm_suministros_listado::elegir_sucursal(int fila, const QString& clave) {
    eligiendo_ = true;
    if (fila >= 0) {
        GrdSucursales->selectRow(fila);
        GrdSucursales->scrollTo(GrdSucursales->model()->index(fila, 0));
    } else {
        GrdSucursales->clearSelection();
        GrdSucursales->setCurrentIndex({});
    }
    eligiendo_ = false;
    // Must follow the selection, because the query asks sucursal_actual for the branch. An empty
    // clave names no particular connection.
    cargar(clave);
    // Emptying the box would otherwise call buscar with an empty text and could move the list away
    // from the row that clave asked for.
    const QSignalBlocker quieto(TxtBuscar);
    TxtBuscar->clear();
    TxtBuscar->marcar_busqueda(true);
}

void frm_suministros_listado::buscar(const QString& texto) { ir_a_inicio(TxtBuscar, QStringLiteral("Titular"), texto); }

void frm_suministros_listado::recargar(const QString& clave) {
    // The saved connection may belong to another branch than the one shown.
    cargar_sucursales();
    // The record is read again only to learn its branch. If it is not found, or its branch is not
    // among those listed, the first branch is taken; with no branches at all the row stays -1.
    const auto suministro = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_suministros>(clave);
    int fila = suministro.Valido ? fila_de_clave(GrdSucursales->cursor(), QStringLiteral("Id_Sucursal"),
                                                 suministro.Id_SucAtencion().t())
                                 : -1;
    if (fila < 0 && GrdSucursales->cursor().filas() > 0) fila = 0;
    elegir_sucursal(fila, clave);
}

void frm_suministros_listado::editar_predio() {
    const int fila = grilla->fila_actual();
    if (fila < 0) return;
    // The property is identified by two values, its ubigeo and its own key, passed in that order.
    // Both come from the cursor, since neither is a visible column.
    ventanas::abrir(QStringLiteral("frm_predio_datos"),
                    {grilla->cursor().texto(fila, "Id_Ubigeo").trimmed(), grilla->cursor().texto(fila, "Id_Predio").trimmed()});
}

void frm_suministros_listado::generar_padron() { ventanas::abrir(QStringLiteral("frm_generar_padron_suministro")); }
