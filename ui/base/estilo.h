#pragma once
// The application style sheet: windows give a widget a named role and the
// sheet holds what the role looks like, so that no colour is typed on a
// single widget.
#include <QColor>
#include <QString>

class QWidget;

namespace estilo {

// The roles the sheet knows.
inline constexpr const char* kClave = "clave";            // password box: "*" for every character
inline constexpr const char* kActivo = "activo";          // a state that holds: blue on white, bold
inline constexpr const char* kBloqueado = "bloqueado";    // a state that stops: white on red, bold
inline constexpr const char* kResaltado = "resaltado";    // a text done with: blue
inline constexpr const char* kTitulo = "titulo";          // captions in the house blue
inline constexpr const char* kAlerta = "alerta";          // a heading that warns: dark red
inline constexpr const char* kTenue = "tenue";            // secondary text: grey
inline constexpr const char* kFondoBlanco = "fondo_blanco";
inline constexpr const char* kMovimiento = "movimiento";  // an entry that takes movements: sea blue
// A progress bar: its filled part, and its percentage label as the bar
// grows under it (sea blue beside the bar, red as the bar reaches it,
// white once it stands on the bar).
inline constexpr const char* kBarraAvance = "barra_avance";
inline constexpr const char* kAvanceBajo = "avance_bajo";
inline constexpr const char* kAvanceMedio = "avance_medio";
inline constexpr const char* kAvanceAlto = "avance_alto";

// The sheet itself.
QString hoja();
// Sets the sheet on the running application (every start does it once).
void aplicar();
// Gives the widget a role (an empty one takes it away) and redraws it.
void poner_rol(QWidget* w, const char* rol);
QString rol(const QWidget* w);
// The text colour of a role, for what is drawn without a widget of its own
// (a tree's node); invalid for a role without one.
QColor color(const char* rol);

}  // namespace estilo
