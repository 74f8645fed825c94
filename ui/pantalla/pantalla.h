#pragma once
// The main window of the application: it stays open from start-up to the end
// of the run and every other window opens over it. It carries the menu bar of
// the current module ("MenSistema") and the five objects of the main screen,
// owns the menu engine and hosts the polling timers.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QMenuBar;

namespace Pantalla { class Procesos; }

namespace pantalla {

class cntdatos;
class imgcentro;
class flagsistema;
class cntmenu;
class cntbarrra;

inline constexpr const char* kTituloSistema = "VIRL 4.0";

class ventana_principal : public QMainWindow {
    Q_OBJECT
public:
    // Caption "VIRL 4.0", the system icon, minimise, maximise and close
    // buttons, no status bar. Becomes the main window of the run
    // (ventanas::principal()).
    explicit ventana_principal(QWidget* padre = nullptr);
    ~ventana_principal() override;

    // Adds the five objects in the start-up's order: Reloj (shown),
    // LogoCliente (shown), FlagSist, MenLat, BarSup. The side menu and the
    // toolbar show from their first load. A second call adds nothing.
    void agregar_objetos();

    cntdatos* Reloj() const { return reloj_; }
    imgcentro* LogoCliente() const { return logo_; }
    flagsistema* FlagSist() const { return flag_; }
    cntmenu* MenLat() const { return menlat_; }
    cntbarrra* BarSup() const { return barsup_; }

    // The menu engine of the run, created once, owned by the window and set
    // as app().oMenu.
    Pantalla::Procesos* crear_menu();
    Pantalla::Procesos* menu() const { return menu_.get(); }

    // The menu bar in force; nullptr before the first menu is built.
    QMenuBar* MenSistema() const;
    // Replaces the menu bar with a new, empty one named "MenSistema": nothing
    // of the previous bar survives (it is released once the event in course
    // has been handled).
    QMenuBar* nueva_barra_menu();

    // The polling state and timers of the run: the object is owned by the
    // window from here on; a second one replaces the first.
    void poner_verificacion(QObject* verificacion);
    QObject* verificacion() const { return verificacion_; }

    // The shut-down handler: while one is set, a request to close the window
    // (its close box) runs it instead of closing; the handler decides. An
    // empty handler removes it, after which close() ends the window.
    void poner_cierre(std::function<void()> manejador);
    bool tiene_cierre() const { return bool(cierre_); }

    // The area the objects are placed on, under the menu bar.
    QWidget* fondo() const { return fondo_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void colocar();

    QWidget* fondo_;
    cntdatos* reloj_ = nullptr;
    imgcentro* logo_ = nullptr;
    flagsistema* flag_ = nullptr;
    cntmenu* menlat_ = nullptr;
    cntbarrra* barsup_ = nullptr;
    std::unique_ptr<Pantalla::Procesos> menu_;
    QPointer<QObject> verificacion_;
    std::function<void()> cierre_;
};

}  // namespace pantalla
