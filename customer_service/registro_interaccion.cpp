/*
 * Picks the staff key that stands for the logged-in user and builds the captioned group boxes of
 * the windows.
 */
#include "customer_service/registro_interaccion.h"

#include <QGroupBox>

#include "core/contexto.h"
#include "core/entidades/entidades.h"

namespace customer_service {

QString personal_actual() {
    if (!app().oUser) return {};
    // A staff record that is attached but not Valido is passed over, and the key then comes from
    // the user's own field.
    if (const auto p = app().oUser->anexo(QStringLiteral("oPersonal")); p && p->Valido)
        return (*p)["Id_Personal"].t().trimmed();
    return app().oUser->Id_Personal().t().trimmed();
}

QGroupBox* seccion(QWidget* ventana, const char* titulo, const char* nombre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), ventana);
    g->setObjectName(QString::fromLatin1(nombre));
    return g;
}

}  // namespace customer_service
