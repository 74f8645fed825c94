/*
 * Finds a property by key, owner or street name. When the window starts, its rows are read once
 * into almacen_, and after that a search works on memory alone. Each change of the text runs
 * frm_buscar_predio::buscar, which picks the column and hands the text to modelo_busqueda_predios.
 * The model keeps only row numbers of the store and reads the texts when the view paints them, so
 * it must be emptied whenever the store is. A double-click turns the line back into a property key
 * and closes the window.
 */
#include "registry/frm_buscar_predio.h"

#include <QHeaderView>
#include <algorithm>

#include "datos/registry/datos_generales.h"
#include "ui/base/frm_datos.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_buscar_predio> registro("frm_buscar_predio");

}  // namespace

// ---------------------------------------------------------------- almacen_predios

almacen_predios::almacen_predios()
    : almacen_textos({"Id_Predio", "Calle", "Numeracion", "Zona", "Propietario", "NomCalle"}) {}

void almacen_predios::agregar(const std::array<QString, kColumnas>& textos) {
    almacen_textos::agregar(QStringList(textos.begin(), textos.end()));
}

// Empty parts are left out before joining, so "AV LIMA", "" and "ZONA 1" give "AV LIMA ZONA 1"
// with no double blank.
QString almacen_predios::direccion(int fila) const {
    QStringList partes;
    for (Columna c : {Calle, Numeracion, Zona})
        if (const QString t = texto(fila, c); !t.isEmpty()) partes << t;
    return partes.join(' ');
}

// ---------------------------------------------------------------- modelo_busqueda_predios

modelo_busqueda_predios::modelo_busqueda_predios(const almacen_predios& almacen, QObject* padre)
    : QAbstractTableModel(padre), almacen_(almacen) {}

void modelo_busqueda_predios::buscar(almacen_predios::Columna c, const QString& buscado) {
    beginResetModel();
    columna_ = c;
    buscado_ = buscado.toUtf8();
    lineas_.clear();
    // An empty search puts siguiente_ at the end of the store, so canFetchMore answers false and
    // the view asks for nothing. Otherwise the walk starts at row 0 with room for kBloque matches
    // and remembers where to go on.
    siguiente_ = buscado_.isEmpty() ? almacen_.filas() : almacen_.buscar(columna_, buscado_, 0, kBloque, lineas_);
    endResetModel();
}

QString modelo_busqueda_predios::clave(int linea) const {
    // A line outside the list gives an empty key, which elegir takes as no choice.
    return linea >= 0 && linea < int(lineas_.size()) ? almacen_.texto(lineas_[size_t(linea)], almacen_predios::Id_Predio) : QString();
}

int modelo_busqueda_predios::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(lineas_.size()); }
int modelo_busqueda_predios::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 3; }

QVariant modelo_busqueda_predios::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || rol != Qt::DisplayRole || i.row() >= int(lineas_.size())) return {};
    const int fila = lineas_[size_t(i.row())];
    switch (i.column()) {
    case 0: return almacen_.direccion(fila);
    case 1: return almacen_.texto(fila, almacen_predios::Propietario);
    default: return almacen_.texto(fila, almacen_predios::Id_Predio);
    }
}

bool modelo_busqueda_predios::canFetchMore(const QModelIndex& padre) const {
    return !padre.isValid() && siguiente_ < almacen_.filas();
}

void modelo_busqueda_predios::fetchMore(const QModelIndex& padre) {
    if (!canFetchMore(padre)) return;
    // Matches go to a separate vector first, because beginInsertRows must know how many lines come
    // before lineas_ grows.
    std::vector<int> mas;
    siguiente_ = almacen_.buscar(columna_, buscado_, siguiente_, kBloque, mas);
    // siguiente_ has already moved on, so an empty block changes no lines, and beginInsertRows is
    // not called with a last row before its first.
    if (mas.empty()) return;
    beginInsertRows({}, int(lineas_.size()), int(lineas_.size() + mas.size()) - 1);
    lineas_.insert(lineas_.end(), mas.begin(), mas.end());
    endInsertRows();
}

// ---------------------------------------------------------------- frm_buscar_predio

frm_buscar_predio::frm_buscar_predio() {
    setWindowTitle(QStringLiteral("Busqueda de Predio"));
    formulario f(this);
    CmbModo = f.control<cmb>("CmbModo");
    CmbModo->llenar(QStringLiteral("Buscar Id. Predio,P,Buscar por Titular,T,Buscar por Calle,C"));
    TxtBuscar = f.caja("TxtBuscar", 10);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(CmbModo);
    busqueda->addWidget(TxtBuscar, 1);
    f.fila_entera(busqueda);
    LblAyuda = f.rotulo("LblAyuda");
    LblAyuda->setText(QStringLiteral("Busqueda de cadenas mayores a 3 (tres) Caracteres"));
    f.fila_entera(LblAyuda);
    // The house grid's look over a model of its own: the matches are not a result set.
    GrdPredios = f.control<grd>("GrdPredios");
    modelo_ = new modelo_busqueda_predios(almacen_, this);
    GrdPredios->setModel(modelo_);
    GrdPredios->horizontalHeader()->hide();
    GrdPredios->setMinimumSize(620, 320);
    GrdPredios->setColumnWidth(0, 380);
    GrdPredios->setColumnWidth(1, 240);
    GrdPredios->setColumnWidth(2, 2);
    f.fila_entera(GrdPredios, true);

    connect(CmbModo, &QComboBox::currentIndexChanged, this, &frm_buscar_predio::elegir_modo);
    connect(TxtBuscar, &QLineEdit::textChanged, this, &frm_buscar_predio::buscar);
    connect(GrdPredios, &QAbstractItemView::doubleClicked, this, &frm_buscar_predio::elegir);
}

bool frm_buscar_predio::iniciar(const QVariantList& argumentos) {
    retorno = QStringLiteral("X");
    const QString distrito = texto_argumento(argumentos.value(0));
    almacen_.vaciar();
    // The model's row numbers point into the store just emptied, so they go too.
    modelo_->vaciar();
    const auto guardar = [this](const odbc::Fila& fila) {
        almacen_.agregar(fila);
        return true;
    };
    Datos::Generales d;
    if (distrito.isEmpty())
        d.todos_predios(guardar);
    else
        d.predios_x_ubigeo(distrito, guardar);
    {
        // Blocked so that elegir_modo runs once, by the call below, whether or not "P" was already
        // chosen.
        const QSignalBlocker quieto(CmbModo);
        CmbModo->poner_valor(QStringLiteral("P"));
    }
    // Needed after loading: the model was emptied while the store had no rows, so its walk stood
    // at 0. Emptying it again here moves the walk to the end of the filled store.
    elegir_modo();
    return true;
}

void frm_buscar_predio::elegir_modo() {
    const QString modo = CmbModo->valor();
    {
        // Clearing would otherwise start buscar through textChanged; the model is emptied directly
        // below.
        const QSignalBlocker quieto(TxtBuscar);
        TxtBuscar->clear();
    }
    TxtBuscar->marcar_busqueda(true);
    modelo_->vaciar();
    TxtBuscar->setMaxLength(modo == "P" ? 10 : 120);
    TxtBuscar->setFocus();
}

void frm_buscar_predio::buscar() {
    const QString modo = CmbModo->valor();
    const QString texto = TxtBuscar->text().trimmed();
    // Counted after trimming, so "ab " is two characters and shows no lines.
    if (texto.size() < kMinimo) {
        modelo_->vaciar();
        TxtBuscar->marcar_busqueda(true);
        return;
    }
    const auto columna = modo == "T" ? almacen_predios::Propietario
                         : modo == "C" ? almacen_predios::NomCalle
                                       : almacen_predios::Id_Predio;
    modelo_->buscar(columna, texto);
    // The first block holds a match whenever the store has one.
    TxtBuscar->marcar_busqueda(modelo_->rowCount() > 0);
}

void frm_buscar_predio::elegir(const QModelIndex& linea) {
    const QString clave = modelo_->clave(linea.row());
    if (clave.isEmpty()) return;
    retorno = clave;
    cerrar();
}
