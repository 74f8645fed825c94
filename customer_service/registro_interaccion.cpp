#include "customer_service/registro_interaccion.h"

#include <QGroupBox>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "ui/base/formulario.h"

namespace customer_service {

QString personal_actual() {
    if (!app().oUser) return {};
    if (const auto p = app().oUser->anexo(QStringLiteral("oPersonal")); p && p->Valido)
        return (*p)["Id_Personal"].t().trimmed();
    return app().oUser->Id_Personal().t().trimmed();
}

QGroupBox* seccion(QWidget* ventana, const char* titulo, const char* nombre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), ventana);
    g->setObjectName(QString::fromLatin1(nombre));
    return g;
}

bool fecha_de_registro_valida(controles_base::txt* fecha) {
    if (controles_base::fecha_de(fecha).isValid()) return true;
    controles_base::decir(QStringLiteral("Ingrese la fecha de registro"));
    fecha->setFocus();
    return false;
}

}  // namespace customer_service
