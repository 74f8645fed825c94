/*
 * Shows the menu as a tree for one profile and sends the marked entries back as a single list.
 * iniciar must come first, because it stores perfil_ and fills the tree that actualizar later
 * reads. Nothing is written while the user ticks entries; the button's click is what starts the
 * update.
 */
#include "security/frm_permisos_x_perfil.h"

#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "security/arbol_menu.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_permisos_x_perfil> registro("frm_permisos_x_perfil", ventanas::Modo::NoModal,
                                                   {QStringLiteral("001")});

}  // namespace

frm_permisos_x_perfil::frm_permisos_x_perfil() {
    arbol = new treew(this);
    arbol->setObjectName("tvwmenu");
    arbol->setMinimumSize(420, 520);
    imagenes_ = new imgtw(this);
    btnactualizar = new btn(this, QStringLiteral("&Actualizar"));
    btnactualizar->setObjectName("btnactualizar");
    btnactualizar->setFixedSize(100, 32);
    connect(btnactualizar, &QPushButton::clicked, this, &frm_permisos_x_perfil::actualizar);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(kMargen, kMargen, kMargen, kMargenPie);
    todo->addWidget(arbol, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(btnactualizar);
    todo->addLayout(pie);
}

bool frm_permisos_x_perfil::iniciar(const QVariantList& argumentos) {
    perfil_ = texto_argumento(argumentos.value(0));
    // Leaves before any query or tree filling, so actualizar is not reached with an empty profile
    // id.
    if (perfil_.isEmpty()) return false;
    Datos::Seguridad seguridad;
    // The profile record is loaded only for the window title; the tree comes from a separate
    // query.
    const auto perfil = seguridad.cargar<Entidades::seg_perfiles>(perfil_);
    setWindowTitle("PERMISOS DE: " + perfil.Desc_Larga().t());
    arbol_menu::llenar(arbol, imagenes_, seguridad.permisos_x_perfil(perfil_), QStringLiteral("Acceso"));
    // A tree without this node keeps whatever selection it has, and the opening still succeeds.
    if (QTreeWidgetItem* raiz = arbol->nodo(QStringLiteral("R01"))) {
        arbol->setCurrentItem(raiz);
        arbol->scrollToItem(raiz);
    }
    return true;
}

bool frm_permisos_x_perfil::actualizar() {
    // Zero or a negative result counts as failure: no message, no closing, and the ticks remain
    // for another try.
    if (Datos::Seguridad().actualizar_permisos_perfil(perfil_, arbol_menu::entradas_marcadas(arbol)) <= 0) return false;
    decir(QStringLiteral("Permisos del perfil actualzado"));
    cerrar();
    return true;
}
