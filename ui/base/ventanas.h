#pragma once
// The registries through which windows and programs are opened by name. A
// window file registers its window with a static registrar; every window,
// menu command and program opens another only through abrir() or ejecutar().
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

class QWidget;

namespace controles_base { class frm_base; }

namespace ventanas {

enum class Modo { Modal, NoModal };

using Fabrica = std::function<controles_base::frm_base*()>;
using Programa = std::function<QVariant(const QVariantList&)>;

// Names are matched whatever their case. A second registration of a name
// replaces the first. `muestra` holds arguments with which the window can
// be shown for a look at it (the rendering tool); it is never used otherwise.
void registrar_ventana(const QString& nombre, Fabrica fabrica, Modo modo, const QVariantList& muestra = {});
// A window whose look is still on its way (a page loading) holds this
// property true; the rendering tool waits until it turns false.
inline const char* kVistaPendiente = "vista_pendiente";
void registrar_programa(const QString& nombre, Programa programa);

bool existe_ventana(const QString& nombre);
bool existe_programa(const QString& nombre);
QStringList nombres_ventanas();   // sorted
QStringList nombres_programas();  // sorted
Modo modo(const QString& nombre);
QVariantList muestra(const QString& nombre);
// The source file that registers the window, from the root of the checkout
// ("registry/frm_geografia_catastral.cpp"); empty for an unknown name. One
// file may hold a family of windows: this says where each one lives.
QString archivo(const QString& nombre);
void poner_archivo(const QString& nombre, const char* archivo);

// Opens the named window with its arguments. A modal window is waited for
// and its result returned; a modeless one is shown and false is returned at
// once (its result arrives through frm_base::cerrado). An unknown name or a
// window that refuses to open gives false. `antes_de_mostrar` runs once the
// window has taken its arguments, just before it shows.
QVariant abrir(const QString& nombre, const QVariantList& argumentos = {},
               const std::function<void(controles_base::frm_base&)>& antes_de_mostrar = {});
// The key a chooser handed back: its trimmed text; empty for "X", for a
// window that did not open and for any answer that is not a text.
QString clave_elegida(const QVariant& resultado);
// Opens a chooser and hands back the key it chose: none for "X", for an
// empty answer and for a window that did not open.
std::optional<QString> abrir_clave(const QString& nombre, const QVariantList& argumentos = {});
// Runs the named program; false for an unknown name.
QVariant ejecutar(const QString& nombre, const QVariantList& argumentos = {});

// Builds the window and runs its opening step without showing it; nullptr
// for an unknown name or a refused opening. The closing step runs only when
// the window is closed, never when it is merely destroyed.
std::unique_ptr<controles_base::frm_base> crear(const QString& nombre, const QVariantList& argumentos = {},
                                                QWidget* padre = nullptr);

// The main window of the run (the caption of the development start, the
// repainting suspended while a window closes); nullptr when there is none.
QWidget* principal();
void poner_principal(QWidget* ventana);
// The window over which a new one opens: the modal window in front, else the
// active window, else the main window.
QWidget* padre_actual();

// The program folder becomes the default folder.
void poner_carpetas();
// The path of a file named without a folder, looked for in the program
// folder, then in its folders Clases, Formularios, Graficos, Graficos/Iconos,
// Graficos/Jpgs, Graficos/Pngs, InFile, OutFile, Plantillas, Programas,
// Reportes, Soporte, TmpFiles (whatever the case of the name), else the
// picture the program carries itself; else the name as given.
QString buscar_archivo(const QString& nombre);

template <typename T>
struct Registro {
    explicit Registro(const char* nombre, Modo modo = Modo::Modal, const QVariantList& muestra = {},
                      std::source_location donde = std::source_location::current()) {
        registrar_ventana(QString::fromUtf8(nombre), [] { return static_cast<controles_base::frm_base*>(new T()); }, modo,
                          muestra);
        poner_archivo(QString::fromUtf8(nombre), donde.file_name());
    }
};

struct RegistroPrograma {
    RegistroPrograma(const char* nombre, Programa programa) { registrar_programa(QString::fromUtf8(nombre), std::move(programa)); }
};

}  // namespace ventanas
