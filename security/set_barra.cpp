/*
 * Lets the current user tick the menu entries he wants on his toolbar. iniciar fills the tree and
 * moves to the root of the current module. actualizar gathers the ticked entries, stores them and,
 * only if that succeeded, refreshes the live toolbar and closes.
 */
#include "security/set_barra.h"

#include "core/contexto.h"
#include "security/arbol_menu.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"
#include "ui/pantalla/pantalla.h"
#include "ui/pantalla/pantalla_objetos.h"

using namespace controles_base;

namespace {

ventanas::Registro<set_barra> registro("set_barra", ventanas::Modo::NoModal);

}  // namespace

set_barra::set_barra() {
    setWindowTitle(QStringLiteral("Configurar Barra Superior "));
    formulario f(this);
    imagenes_ = new imgtw(this);
    arbol_ = f.control<treew>("TMenu");
    arbol_->setMinimumSize(380, 460);
    f.fila_entera(arbol_, true);
    actualizar_ = f.boton("btnactualizar", QStringLiteral("&Actualizar"));
    f.pie({actualizar_});
    connect(actualizar_, &QPushButton::clicked, this, [this] { actualizar(); });
}

bool set_barra::iniciar(const QVariantList&) {
    arbol_menu::llenar(arbol_, imagenes_, Datos::Seguridad().barra_x_ususario(), QStringLiteral("Seleccion"));
    // Roots are keyed by "R" and the module, so module "01" is looked up as "R01". Without such a
    // root the tree stays where it is.
    if (QTreeWidgetItem* raiz = arbol_->nodo("R" + app().pcModulo.trimmed())) {
        arbol_->setCurrentItem(raiz);
        arbol_->scrollToItem(raiz);
    }
    return true;
}

bool set_barra::actualizar() {
    const QString lista = arbol_menu::entradas_marcadas(arbol_);
    // Zero or a negative result counts as a failure, and nothing is announced or reloaded.
    if (Datos::Seguridad().actualizar_barra_usuario(app().id_usuario(), lista) <= 0) return false;
    decir(QString::fromUtf8(kBarraActualizada));
    // The development start has no toolbar: the rows show at its next load.
    if (app().lProduccion) {
        // The main window may be missing, of another type or without a toolbar; then only the live
        // refresh is skipped, as the list is already stored.
        if (auto* principal = qobject_cast<pantalla::ventana_principal*>(ventanas::principal()))
            if (principal->BarSup()) principal->BarSup()->cargar_barra();
    }
    cerrar();
    return true;
}
