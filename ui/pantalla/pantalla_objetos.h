#pragma once
// The objects of the main screen: the side menu with the tree of the current
// module's entries, the quick-access toolbar along the top, the clock and
// user panel at the top right, the utility's logo in the centre and the
// product picture at the bottom right.
#include <QString>

#include "ui/base/controles.h"

namespace pantalla {

// Side menu: a title, the module's picture and the tree of the current
// module's entries. Each node carries the entry's command (its tag), its
// access flag and its kind.
class cntmenu : public controles_base::cnt {
    Q_OBJECT
public:
    static constexpr int kAncho = 290;
    static constexpr int kAltoCabecera = 55;  // the tree is the menu's height less this

    explicit cntmenu(QWidget* padre = nullptr);

    // Reloads the tree with the current module's entries of the user menu.
    void cargar_modulo();

    controles_base::etiqueta* lbltitulo() const { return titulo_; }
    controles_base::imagen* imgmodulo() const { return modulo_; }
    controles_base::treew* TMenu() const { return arbol_; }
    controles_base::imgtw* ImgList() const { return imagenes_; }

    static QString comando(const QTreeWidgetItem* nodo);
    static int acceso(const QTreeWidgetItem* nodo);
    static QString tipo(const QTreeWidgetItem* nodo);

    // The double-click on the selected node: an executable entry the user
    // may run runs its command; one he may not gives the refusal message.
    void elegir_nodo();

    // Places the title and the tree in the menu's size; the menu is hidden
    // until its first load, when it receives no resize events.
    void acomodar();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    controles_base::etiqueta* titulo_;
    controles_base::imagen* modulo_;
    controles_base::treew* arbol_;
    controles_base::imgtw* imagenes_;
};

// A toolbar button: a picture button that knows its command and the user's
// access to it.
class btnbarra : public controles_base::btnimg {
    Q_OBJECT
public:
    static constexpr int kLado = 48;

    explicit btnbarra(QWidget* padre = nullptr);
    int acceso = 0;
    QString comando;

    // Access above 0 runs the command; otherwise the refusal message.
    void pulsar();
};

// The quick-access toolbar of the current user in the current module.
class cntbarrra : public controles_base::cnt {
    Q_OBJECT
public:
    static constexpr int kIzquierda = 300;  // from the window's left edge
    static constexpr int kPaso = 50;        // between the left edges of two buttons
    static constexpr int kAlto = 50;

    explicit cntbarrra(QWidget* padre = nullptr);

    int contador_botones = 0;
    QString botones;  // the buttons' names, each followed by "|"

    void cargar_barra();
    void limpiar_botones();
    btnbarra* boton(const QString& nombre) const;
};

// Clock and user panel: today's long date and the time, the logged user's
// data and the current module.
class cntdatos : public controles_base::cnt {
    Q_OBJECT
public:
    static constexpr int kAncho = 340;
    static constexpr int kAltoReloj = 74;   // before the user's data is shown
    static constexpr int kAltoDatos = 255;  // after

    explicit cntdatos(QWidget* padre = nullptr);

    void cargar_datos();
    void cargar_modulo(const QString& modulo);
    // What the clock shows at each tick.
    void refrescar_reloj();

    controles_base::crono* Crono1() const { return crono_; }

private:
    controles_base::etiqueta* fecha_;
    controles_base::etiqueta* hora_;
    controles_base::etiqueta* usuario_;
    controles_base::etiqueta* perfil_;
    controles_base::etiqueta* persona_;
    controles_base::etiqueta* area_;
    controles_base::etiqueta* sucursal_;
    controles_base::imagen* imagen_modulo_;
    controles_base::etiqueta* modulo_;
    controles_base::crono* crono_;
};

// The utility's logo, at its own size, in the centre of the window.
class imgcentro : public controles_base::imagen {
    Q_OBJECT
public:
    explicit imgcentro(QWidget* padre = nullptr);
};

// The product picture at the bottom right.
class flagsistema : public controles_base::imagen {
    Q_OBJECT
public:
    explicit flagsistema(QWidget* padre = nullptr);
};

inline constexpr const char* kSinAccesoBarra = "No tiene acceso para esta opcion";

}  // namespace pantalla
