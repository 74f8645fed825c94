#include "registry/frm_select_tcomun.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/texto.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/frm_datos.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_select_tcomun> registro("frm_select_tcomun", ventanas::Modo::Modal,
                                               {QStringLiteral("CAT30"), QStringLiteral("L")});

}  // namespace

frm_select_tcomun::frm_select_tcomun() {
    setWindowTitle(QStringLiteral("Selección de Registro"));
    txtBuscar = new txt(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    grdRegistros = new grd(this);
    grdRegistros->setObjectName(QStringLiteral("grdRegistros"));
    grdRegistros->setMinimumSize(360, 320);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    capa->addWidget(txtBuscar);
    capa->addWidget(grdRegistros, 1);
    connect(txtBuscar, &QLineEdit::textChanged, this, &frm_select_tcomun::buscar);
    connect(grdRegistros, &QAbstractItemView::doubleClicked, this, &frm_select_tcomun::elegir);
}

bool frm_select_tcomun::iniciar(const QVariantList& argumentos) {
    retorno = QStringLiteral("X");
    const QString lista = texto_argumento(argumentos.value(0)).trimmed();
    const bool larga = texto_argumento(argumentos.value(1)).trimmed().toUpper() != "C";
    llenar(entradas_activas(Datos::Catastro().tcomun_listado_x_idtabla(lista), larga));
    txtBuscar->setFocus();
    return true;
}

Cursor frm_select_tcomun::entradas_activas(const Cursor& lista, bool larga) {
    Cursor r(lista.nombre());
    r.columnas().push_back({QStringLiteral("Descripcion")});
    r.columnas().push_back({QStringLiteral("Id_Registro")});
    if (lista.fallido()) return r;  // shown as empty
    const QString columna = larga ? QStringLiteral("Desc_Larga") : QStringLiteral("Desc_Corta");
    for (int i = 0; i < lista.filas(); ++i) {
        if (lista.valor(i, "Estado").entero() != 1) continue;
        r.filas_mut().push_back({Valor(lista.texto(i, columna).trimmed()), Valor(lista.texto(i, "Id_Registro").trimmed())});
    }
    std::stable_sort(r.filas_mut().begin(), r.filas_mut().end(), [](const auto& a, const auto& b) {
        return texto::comparar_local(a[0].t(), b[0].t()) < 0;
    });
    return r;
}

void frm_select_tcomun::llenar(Cursor filas) {
    grdRegistros->enlazar(std::move(filas), {QStringLiteral("Descripcion")});
    grdRegistros->encabezado(0, QStringLiteral("Descripción"));
    grdRegistros->horizontalHeader()->setStretchLastSection(true);
    buscar();
}

void frm_select_tcomun::buscar() {
    localizar(grdRegistros, txtBuscar, QStringLiteral("Descripcion"), txtBuscar->text(), {.al_fallar = Localizar::Fallo::Primera});
}

void frm_select_tcomun::elegir() {
    const int fila = grdRegistros->fila_actual();
    if (fila < 0) return;
    retorno = grdRegistros->cursor().texto(fila, "Id_Registro");
    cerrar();
}
