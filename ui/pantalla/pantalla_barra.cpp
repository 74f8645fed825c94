/*
 * Fills the toolbar with one button for each row the menu engine gives for the current user and
 * module. `cargar_barra` can be repeated: it deletes the buttons named in `botones`, a list
 * separated by '|', and rebuilds that list while creating the new ones. Each button keeps its own
 * command and access level, so a press works after the rows are gone.
 */
#include "core/contexto.h"
#include "core/sistema.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"

namespace pantalla {

btnbarra::btnbarra(QWidget* padre) : btnimg(padre) {
    setFixedSize(kLado, kLado);
    setIconSize(QSize(32, 32));
    setFlat(true);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &btnbarra::pulsar);
}

void btnbarra::pulsar() {
    if (acceso > 0) {
        Pantalla::pedir_comando(comando);
        return;
    }
    if (app().oSistema) app().oSistema->mensaje(QString::fromUtf8(kSinAccesoBarra), QStringLiteral("M"));
}

cntbarrra::cntbarrra(QWidget* padre) : cnt(padre) {
    setFrameShape(QFrame::NoFrame);
    setVisible(false);
}

btnbarra* cntbarrra::boton(const QString& nombre) const {
    return findChild<btnbarra*>(nombre, Qt::FindDirectChildrenOnly);
}

void cntbarrra::limpiar_botones() {
    const QStringList nombres = botones.split('|', Qt::SkipEmptyParts);
    for (const QString& n : nombres) delete boton(n);
}

void cntbarrra::cargar_barra() {
    // 1. The buttons of the previous load go.
    limpiar_botones();
    contador_botones = 0;
    botones.clear();

    // 2. The rows of the current user and module.
    if (!app().oMenu) return;
    const Cursor filas = app().oMenu->barra_x_user_modulo();

    // 3. One button per row, 50 pixels apart from the left edge.
    for (int i = 0; i < filas.filas(); ++i) {
        ++contador_botones;
        const QString nombre = filas.texto(i, "nomBton");
        botones += nombre + '|';
        auto* b = new btnbarra(this);
        b->setObjectName(nombre);
        b->comando = filas.valor(i, "Asig_Comando").texto();
        b->acceso = int(filas.valor(i, "Asig_Acceso").entero());
        b->poner_imagen(filas.texto(i, "Asig_Picture"));
        b->setToolTip(filas.texto(i, "Asig_toltip"));
        b->setVisible(filas.valor(i, "Visible_Boton").entero() != 0);
        // The third button stands at x = 100. A hidden one still counts, leaving its place empty.
        b->move(kPaso * (contador_botones - 1), (height() - btnbarra::kLado) / 2);
    }
    setVisible(true);
    // 4. The rows are released with `filas`.
}

}  // namespace pantalla
