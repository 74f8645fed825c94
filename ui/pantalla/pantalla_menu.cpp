/*
 * Fills the side menu's tree and acts on its double-clicks. cargar_modulo takes the module from
 * app().pcModulo and its entries from app().oMenu, and stores command, access and kind on each
 * node; elegir_nodo later decides from the node alone and hands the command to
 * Pantalla::pedir_comando. The current module must therefore be set before the tree is loaded,
 * which is the order construir_menu follows.
 */
#include <QFont>
#include <QResizeEvent>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "ui/pantalla/pantalla.h"
#include "ui/base/estilo.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"

namespace pantalla {
namespace {

// cargar_modulo writes these two item data roles and acceso() and tipo() read them back; the
// command travels apart, as the node's tag.
constexpr int kRolAcceso = Qt::UserRole + 10;
constexpr int kRolTipo = Qt::UserRole + 11;

const QColor kAzulEjecutable(10, 49, 97);
const QColor kRojoGrupo(178, 10, 10);

}  // namespace

cntmenu::cntmenu(QWidget* padre) : cnt(padre) {
    setFrameShape(QFrame::NoFrame);
    setVisible(false);

    modulo_ = new controles_base::imagen(this);
    modulo_->setObjectName(QStringLiteral("imgmodulo"));
    modulo_->setGeometry(10, 10, 32, 32);
    modulo_->estirar(true);

    titulo_ = new controles_base::etiqueta(this, QString::fromUtf8(kTituloSistema));
    titulo_->setObjectName(QStringLiteral("lbltitulo"));
    titulo_->setWordWrap(true);
    QFont f = titulo_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    titulo_->setFont(f);
    estilo::poner_rol(titulo_, estilo::kTitulo);

    imagenes_ = new controles_base::imgtw(this);
    imagenes_->setObjectName(QStringLiteral("ImgList"));
    arbol_ = new controles_base::treew(this);
    arbol_->setObjectName(QStringLiteral("TMenu"));
    arbol_->poner_imagenes(imagenes_);
    arbol_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt would otherwise open or close a group on the same double-click that elegir_nodo handles.
    arbol_->setExpandsOnDoubleClick(false);
    // The node passed by the signal is ignored: elegir_nodo works on the current item, which the
    // click has already made the double-clicked one.
    connect(arbol_, &controles_base::treew::nodo_doble_click, this, [this](QTreeWidgetItem*) { elegir_nodo(); });
}

void cntmenu::resizeEvent(QResizeEvent* e) {
    cnt::resizeEvent(e);
    acomodar();
}

void cntmenu::acomodar() {
    // 58 is the left offset of 50 plus a margin of 8, so a menu 290 wide gives a title of 232. The
    // floor at 0 keeps a very narrow menu from asking for a negative size.
    titulo_->setGeometry(50, 6, std::max(0, width() - 58), kAltoCabecera - 12);
    arbol_->setGeometry(4, kAltoCabecera - 2, std::max(0, width() - 8), std::max(0, height() - kAltoCabecera));
}

QString cntmenu::comando(const QTreeWidgetItem* n) { return controles_base::treew::etiqueta(n); }
// A null node counts as no access, and in tipo() as no kind, so neither can lead to a command
// being run.
int cntmenu::acceso(const QTreeWidgetItem* n) { return n ? n->data(0, kRolAcceso).toInt() : 0; }
QString cntmenu::tipo(const QTreeWidgetItem* n) { return n ? n->data(0, kRolTipo).toString() : QString(); }

void cntmenu::cargar_modulo() {
    const QString actual = app().pcModulo.trimmed();

    // 1. The module's picture and name.
    Pantalla::Procesos datos;
    const Cursor modulos = datos.obtener_modulos_sistema();
    for (int i = 0; i < modulos.filas(); ++i) {
        if (modulos.texto(i, "Id_Modulo") != actual) continue;
        modulo_->poner_imagen(modulos.texto(i, "Icono"));
        titulo_->setText(modulos.texto(i, "Descripcion"));
        break;
    }

    // 2. The module's own entries: the common ones are not in the tree.
    const auto filas = app().oMenu ? app().oMenu->entradas_de(actual) : std::vector<Pantalla::EntradaMenu>{};

    // 3. Their pictures, where the file is there.
    imagenes_->limpiar();
    // Advances only when a picture was really added, so positions stay without gaps: if the second
    // of three files fails, the third takes position 2.
    int posicion = 0;
    for (const auto& e : filas)
        if (!e.Icono.isEmpty() && imagenes_->agregar(posicion + 1, QStringLiteral("Icono") + e.Id_Menu, e.Icono)) ++posicion;

    // 4. One node per entry, under its parent.
    arbol_->limpiar();
    for (const auto& e : filas) {
        // A pad is placed at the root whatever its MPadre holds.
        const QString padre = e.Tipo_Menu == "M" ? QString() : e.MPadre;
        const QColor color = e.Tipo_Menu == "E" ? kAzulEjecutable : kRojoGrupo;
        QTreeWidgetItem* n = arbol_->agregar(padre, e.Id_Menu, e.Texto_Mostrar, e.Comando, QStringLiteral("Icono") + e.Id_Menu, color);
        n->setData(0, kRolAcceso, e.Acceso);
        n->setData(0, kRolTipo, e.Tipo_Menu);
    }

    // 5. All open, the focus in the tree, the first pad chosen.
    arbol_->expandAll();
    setVisible(true);
    arbol_->update();
    arbol_->setFocus();
    arbol_->setCurrentItem(arbol_->nodo(QStringLiteral("M01")));
}

void cntmenu::elegir_nodo() {
    QTreeWidgetItem* n = arbol_->currentItem();
    if (!n || tipo(n) != "E") return;
    // The tree also lists entries the user may not run, and ejecutar_comando does not look at
    // access, so the check has to be made here.
    if (acceso(n) == 0) {
        const QString nombre = app().nombre_usuario();
        const QString texto = QStringLiteral("El usuario: ") + nombre + QStringLiteral(" no tiene acceso a esta opción");
        if (app().oSistema) app().oSistema->mensaje(texto, QStringLiteral("M"));
        return;
    }
    // Not run directly: "cambiar_modulo" leads through construir_menu back to cargar_modulo, which
    // empties this tree while its double-click would still be in progress.
    Pantalla::pedir_comando(comando(n));
}

}  // namespace pantalla
