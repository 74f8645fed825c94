/*
 * Lists the active periods and closes with the id of the one double-clicked. iniciar sets the "X"
 * result before it fills the list, and the double-click handler replaces it just before cerrar.
 */
#include "security/frm_seleccionar_periodo_activo.h"

#include <QVBoxLayout>

#include "registry/datos_generales.h"
#include "ui/base/ventanas.h"

namespace {

ventanas::Registro<frm_seleccionar_periodo_activo> registro("frm_seleccionar_periodo_activo", ventanas::Modo::Modal);

}  // namespace

frm_seleccionar_periodo_activo::frm_seleccionar_periodo_activo() {
    setWindowTitle(QStringLiteral("Seleccione Periodo"));
    lstPeriodos = new controles_base::lst(this);
    lstPeriodos->setObjectName(QStringLiteral("lstPeriodos"));
    lstPeriodos->setMinimumSize(260, 240);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->addWidget(lstPeriodos);
    connect(lstPeriodos, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        const QString elegido = lstPeriodos->valor();
        // Without an id there is nothing to hand back, so the window stays open and retorno keeps
        // its value.
        if (elegido.isEmpty()) return;
        retorno = elegido;
        cerrar();
    });
}

bool frm_seleccionar_periodo_activo::iniciar(const QVariantList&) {
    retorno = QStringLiteral("X");
    const Cursor periodos = Datos::Generales().periodos_activos();
    for (int i = 0; i < periodos.filas(); ++i)
        lstPeriodos->agregar(periodos.texto(i, "NomPeriodo"), periodos.texto(i, "Id_Periodo"));
    // No period starts as the current one, so none looks chosen beforehand.
    lstPeriodos->setCurrentRow(-1);
    return true;
}
