#pragma once
// What the claim and the emergency-report windows share about the
// interaction register: the kinds they write, the text of a correlative that
// does not apply, who the current user is on the row, and their sections.
#include <QString>

class QGroupBox;
class QWidget;

namespace customer_service {

inline constexpr const char* kReclamo = "002";
inline constexpr const char* kReporte = "003";
// What a correlative field that does not apply to the row's kind holds.
inline constexpr const char* kSinCorrelativo = "XXXXXXXXXXX";

// The current user's staff key (its staff record's, else the user's own
// field); empty without a user.
QString personal_actual();
// A captioned section of a window, named for the renderer and the tests.
QGroupBox* seccion(QWidget* ventana, const char* titulo, const char* nombre);

}  // namespace customer_service
