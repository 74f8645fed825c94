#pragma once
// The property search: every property (or one district's) read once when the
// window opens, then found by key, owner or street name from the third
// character typed. A double-click hands back the property's key; closing, "X".
//
// A register may hold hundreds of thousands of properties, so the rows are
// kept as six trimmed texts in one compact store, and a search walks it in
// the order read, handing the view its first matches at once and the rest as
// the view scrolls to them.
#include <QAbstractTableModel>
#include <QByteArray>
#include <QLabel>
#include <QTableView>
#include <array>
#include <vector>

#include "ui/base/almacen_textos.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

// The search rows in the shared compact store, their columns named here.
class almacen_predios : public controles_base::almacen_textos {
public:
    enum Columna { Id_Predio, Calle, Numeracion, Zona, Propietario, NomCalle, kColumnas };

    almacen_predios();
    void agregar(const odbc::Fila& fila) { almacen_textos::agregar(fila); }
    void agregar(const std::array<QString, kColumnas>& textos);
    // The address line: Calle, Numeracion and Zona joined by single blanks.
    QString direccion(int fila) const;
};

// The matches of one search as lines of address, owner and key; rows are
// found a block at a time as the view asks for more.
class modelo_busqueda_predios : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kBloque = 100;
    explicit modelo_busqueda_predios(const almacen_predios& almacen, QObject* padre = nullptr);

    // A new search over `c` (empty `buscado`: no lines); the first block at once.
    void buscar(almacen_predios::Columna c, const QString& buscado);
    void vaciar() { buscar(almacen_predios::Id_Predio, {}); }
    // The key of a line.
    QString clave(int linea) const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& padre) const override;
    void fetchMore(const QModelIndex& padre) override;

private:
    const almacen_predios& almacen_;
    almacen_predios::Columna columna_ = almacen_predios::Id_Predio;
    QByteArray buscado_;
    int siguiente_ = 0;  // the row the walk goes on from
    std::vector<int> lineas_;
};

class frm_buscar_predio : public controles_base::frm_base {
    Q_OBJECT
public:
    static constexpr int kMinimo = 3;
    frm_buscar_predio();
    // Optional district code: only its properties are offered.
    bool iniciar(const QVariantList& argumentos) override;

    // The mode's choice action: "P", "T" or "C".
    void elegir_modo();
    void buscar();
    void elegir(const QModelIndex& linea);

    const almacen_predios& almacen() const { return almacen_; }
    modelo_busqueda_predios* modelo() const { return modelo_; }

    controles_base::cmb* CmbModo;
    controles_base::txt* TxtBuscar;
    QLabel* LblAyuda;
    QTableView* GrdPredios;

private:
    almacen_predios almacen_;
    modelo_busqueda_predios* modelo_;
};
