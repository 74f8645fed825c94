/*
 * Builds the main window in stages: the constructor makes a white background, `agregar_objetos`
 * puts the five screen objects on it, and `colocar` places them from the background's size, then
 * and on later resizes. The window also swaps menu bars, owns the polling object and lets a
 * handler take over closing. It publishes itself as the main window and its engine as app().oMenu,
 * and the destructor withdraws both.
 */
#include "ui/pantalla/pantalla.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>

#include "core/contexto.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"
#include "ui/base/ventanas.h"

namespace pantalla {

ventana_principal::ventana_principal(QWidget* padre)
    : QMainWindow(padre, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("principal"));
    setWindowTitle(QString::fromUtf8(kTituloSistema));
    setWindowIcon(QIcon(ventanas::buscar_archivo(QStringLiteral("IconSistem.ico"))));
    fondo_ = new QWidget(this);
    fondo_->setObjectName(QStringLiteral("fondo"));
    fondo_->setAutoFillBackground(true);
    QPalette p = fondo_->palette();
    p.setColor(QPalette::Window, Qt::white);
    fondo_->setPalette(p);
    // The background is watched instead of the window because the menu bar takes part of the
    // height: its area can change while the window's size does not.
    fondo_->installEventFilter(this);
    setCentralWidget(fondo_);
    ventanas::poner_principal(this);
}

// Each global pointer is cleared only if it still refers to this window or its engine, so a
// successor is not unset. The engine itself is released after this body.
ventana_principal::~ventana_principal() {
    if (menu_ && app().oMenu == menu_.get()) app().oMenu = nullptr;
    if (ventanas::principal() == this) ventanas::poner_principal(nullptr);
}

void ventana_principal::agregar_objetos() {
    if (reloj_) return;
    reloj_ = new cntdatos(fondo_);
    reloj_->setObjectName(QStringLiteral("Reloj"));
    reloj_->show();
    logo_ = new imgcentro(fondo_);
    logo_->setObjectName(QStringLiteral("LogoCliente"));
    logo_->show();
    flag_ = new flagsistema(fondo_);
    flag_->setObjectName(QStringLiteral("FlagSist"));
    flag_->show();
    menlat_ = new cntmenu(fondo_);
    menlat_->setObjectName(QStringLiteral("MenLat"));
    barsup_ = new cntbarrra(fondo_);
    barsup_->setObjectName(QStringLiteral("BarSup"));
    // The two pictures are the background: in a narrow window the logo
    // would otherwise cover the clock panel.
    flag_->lower();
    logo_->lower();
    colocar();
}

void ventana_principal::colocar() {
    // Resizes can arrive before the objects exist; `reloj_`, the first one made, tells whether
    // they do.
    if (!reloj_) return;
    const int ancho = fondo_->width(), alto = fondo_->height();
    menlat_->setGeometry(0, 0, cntmenu::kAncho, std::max(0, alto - 2));
    menlat_->acomodar();
    barsup_->setGeometry(cntbarrra::kIzquierda, 1, std::max(0, ancho - cntbarrra::kIzquierda), cntbarrra::kAlto);
    // Right-hand objects keep 5 pixels from the edge: with a background 1000 wide and a panel of
    // 200, x is 795.
    reloj_->move(ancho - 5 - reloj_->width(), 50);
    logo_->move((ancho - logo_->width()) / 2, (alto - logo_->height()) / 2);
    flag_->move(ancho - 5 - flag_->width(), alto - 35 - flag_->height());
}

bool ventana_principal::eventFilter(QObject* o, QEvent* e) {
    // The places follow the window's edges: set at creation, and again when
    // the window takes another size (maximised once shown, restored).
    if (o == fondo_ && e->type() == QEvent::Resize) colocar();
    return QMainWindow::eventFilter(o, e);
}

Pantalla::Procesos* ventana_principal::crear_menu() {
    if (!menu_) menu_ = std::make_unique<Pantalla::Procesos>();
    app().oMenu = menu_.get();
    return menu_.get();
}

QMenuBar* ventana_principal::MenSistema() const {
    auto* b = qobject_cast<QMenuBar*>(menuWidget());
    return b && b->objectName() == QLatin1String("MenSistema") ? b : nullptr;
}

QMenuBar* ventana_principal::nueva_barra_menu() {
    // The bar in force may be the one whose entry is being handled: it goes
    // once that event is over.
    if (QWidget* vieja = menuWidget()) {
        vieja->hide();
        // Without its name the retired bar can no longer be found as "MenSistema" while it waits
        // to be deleted.
        vieja->setObjectName(QString());
        vieja->setParent(nullptr);
        vieja->deleteLater();
    }
    auto* barra = new QMenuBar(this);
    barra->setObjectName(QStringLiteral("MenSistema"));
    barra->setNativeMenuBar(false);
    setMenuBar(barra);
    return barra;
}

void ventana_principal::poner_verificacion(QObject* verificacion) {
    // Passing the object already held keeps it; passing null deletes it and leaves none.
    if (verificacion_ && verificacion_ != verificacion) delete verificacion_.data();
    verificacion_ = verificacion;
    if (verificacion) verificacion->setParent(this);
}

void ventana_principal::poner_cierre(std::function<void()> manejador) { cierre_ = std::move(manejador); }

void ventana_principal::closeEvent(QCloseEvent* e) {
    if (!cierre_) {
        QMainWindow::closeEvent(e);
        return;
    }
    // Refused before the handler runs, so the window stays open unless the handler removes itself
    // and calls close() again.
    e->ignore();
    // The handler may remove itself while it runs.
    const auto manejador = cierre_;
    manejador();
}

}  // namespace pantalla
