#include "security/frm_personal_listado.h"

#include <QHBoxLayout>
#include <algorithm>

#include "core/texto.h"
#include "datos/security/datos_rechum.h"
#include "ui/base/estilo.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_listado.h"
#include "ui/base/modelo_cursor.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_personal_listado> registro("frm_personal_listado", ventanas::Modo::NoModal);

QString clave_devuelta(const QVariant& r) {
    if (r.typeId() != QMetaType::QString) return {};
    const QString k = r.toString().trimmed();
    return k == "X" ? QString() : k;
}

}  // namespace

frm_personal_listado::frm_personal_listado() {
    setWindowTitle(QStringLiteral("Listado de Personal"));
    formulario f(this);
    OptMostrar = f.fila("Mostrar", new opts(this, {QStringLiteral("Apellidos y Nombres"), QStringLiteral("Nombres y Apellidos")}));
    OptMostrar->setObjectName(QStringLiteral("OptMostrar"));
    OptMostrar->poner_valor(1);
    TxtBuscar = f.fila("Buscar", f.caja("TxtBuscar"));
    GrdListado = f.control<grd>("GrdListado");
    GrdListado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdListado->setMinimumSize(560, 360);
    f.rejilla()->addWidget(GrdListado, f.fila_actual(), 0, 1, 2);
    f.rejilla()->setRowStretch(f.fila_actual(), 1);
    // The footer goes below the grid's row.
    f.fila("", new QWidget(this))->hide();
    BtnNuevo = f.boton("BtnNuevo", QStringLiteral("&Nuevo Registro"), 120);
    BtnEditar = f.boton("BtnEditar", QStringLiteral("&Editar Registro"), 120);
    BtnContratos = f.boton("BtnContratos", QStringLiteral("&Contratos"), 110);
    f.pie({BtnNuevo, BtnEditar, BtnContratos});
    connect(OptMostrar, &opts::cambiado, this, [this] { cargar(clave_actual()); });
    connect(TxtBuscar, &QLineEdit::textChanged, this, &frm_personal_listado::buscar);
    connect(BtnNuevo, &QPushButton::clicked, this, &frm_personal_listado::nuevo);
    connect(BtnEditar, &QPushButton::clicked, this, &frm_personal_listado::editar);
    connect(BtnContratos, &QPushButton::clicked, this, &frm_personal_listado::contratos);
}

bool frm_personal_listado::iniciar(const QVariantList&) {
    cargar();
    return true;
}

QString frm_personal_listado::columna_nombre() const { return OptMostrar->valor() == 2 ? "NomApe" : "ApeNom"; }

void frm_personal_listado::cargar(const QString& elegir) {
    Cursor filas = Datos::RecHum().listado_personal_registrado();
    const int col = filas.indice(columna_nombre());
    if (col >= 0) {
        auto& v = filas.filas_mut();
        std::stable_sort(v.begin(), v.end(), [col](const auto& a, const auto& b) {
            return texto::comparar_local(a[size_t(col)].t(), b[size_t(col)].t()) < 0;
        });
    }
    const bool por_apellidos = OptMostrar->valor() != 2;
    mostrar_columnas(GrdListado, std::move(filas),
                     {{"Id_Personal", "Id. Personal", 100},
                      {columna_nombre(), por_apellidos ? "Apellidos y Nombres" : "Nombres y Apellidos", 340},
                      {"Estado", "Activo", 60}});
    GrdListado->modelo()->casilla(2);
    int fila = fila_de_clave(GrdListado->cursor(), "Id_Personal", elegir);
    if (fila < 0 && GrdListado->cursor().filas() > 0) fila = 0;
    if (fila >= 0) GrdListado->selectRow(fila);
}

void frm_personal_listado::buscar(const QString& texto) {
    const QString buscado = texto.trimmed();
    if (buscado.isEmpty()) {
        estilo::poner_rol(TxtBuscar, nullptr);
        return;
    }
    const Cursor& filas = GrdListado->cursor();
    for (int i = 0; i < filas.filas(); ++i)
        if (filas.texto(i, columna_nombre()).startsWith(buscado)) {
            GrdListado->selectRow(i);
            estilo::poner_rol(TxtBuscar, nullptr);
            return;
        }
    if (filas.filas() > 0) GrdListado->selectRow(0);
    estilo::poner_rol(TxtBuscar, estilo::kBloqueado);
}

QString frm_personal_listado::clave_actual() const {
    const int fila = GrdListado->fila_actual();
    return fila < 0 ? QString() : GrdListado->cursor().texto(fila, "Id_Personal");
}

void frm_personal_listado::nuevo() { abrir_formulario({}); }

void frm_personal_listado::editar() {
    const QString k = clave_actual();
    abrir_formulario(k.isEmpty() ? QVariantList() : QVariantList{k});
}

void frm_personal_listado::abrir_formulario(const QVariantList& argumentos) {
    const QString k = clave_devuelta(ventanas::abrir(QStringLiteral("frm_personal_datos"), argumentos));
    if (!k.isEmpty()) cargar(k);
}

void frm_personal_listado::contratos() {
    const QString k = clave_actual();
    if (k.isEmpty()) return;
    if (ventanas::abrir(QStringLiteral("frm_contratos_personal"), {k}).toString() == "S") cargar(k);
}
