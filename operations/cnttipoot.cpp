/*
 * Keeps a type code and its visible description in step, whether the code comes from the chooser
 * window through buscar() or from a stored value through poner_campo(). Both routes set Id_Tipo
 * first and then ask describir() for the text.
 */
#include "operations/cnttipoot.h"

#include "datos/operations/datos_operaciones.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace cntrs_especificos {

cnttipoot::cnttipoot(QWidget* padre) : cnt_selector(QStringLiteral("frm_buscar_tipo_ot"), padre) {
    // The type is only chosen, never typed.
    codigo->hide();
    txtTipoOrden->setObjectName(QStringLiteral("txtTipoOrden"));
    Btnimg1->setObjectName(QStringLiteral("Btnimg1"));
    Btnimg1->setToolTip(QStringLiteral("Buscar tipo de orden"));
}

QString cnttipoot::describir(const QString& clave) {
    const Cursor c = Datos::Operaciones().tipoorden_obtener_x_id(clave);
    // No row gives an empty text, which campo_vacio() then treats as no type.
    return c.filas() > 0 ? c.texto(0, QStringLiteral("Descripcion")).trimmed() : QString();
}

void cnttipoot::buscar() {
    Id_Tipo.clear();
    txtTipoOrden->clear();
    const QString elegido = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_buscar_tipo_ot")));
    Id_Tipo = elegido.isEmpty() ? QStringLiteral("X") : elegido;
    // "X" is not looked up, so the text stays empty although Id_Tipo is not.
    if (Id_Tipo != "X") txtTipoOrden->setText(describir(Id_Tipo));
    emit tipo_buscado();
}

bool cnttipoot::poner_campo(const Valor& v) {
    Id_Tipo = v.t().trimmed();
    txtTipoOrden->setText(Id_Tipo.isEmpty() ? QString() : describir(Id_Tipo));
    // An empty code is accepted as a cleared field. A code without a description returns false,
    // yet Id_Tipo keeps it.
    return Id_Tipo.isEmpty() || !txtTipoOrden->text().isEmpty();
}

}  // namespace cntrs_especificos
