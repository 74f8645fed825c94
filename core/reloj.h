#pragma once
// The workstation clock, as every save that stamps a day or a minute reads
// it. Tests fix the moment so that a due date computed at a save can be
// checked; otherwise it is the clock of the machine the program runs on.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace reloj {

// The present moment (the fixed one while a test holds it).
QDateTime ahora();
// Today's date.
QDate hoy();
// The present minute as "HH:MM", 24-hour.
QString hora();

// Fixes the moment the clock answers; an invalid moment gives the
// workstation clock back.
void fijar(const QDateTime& momento);
void soltar();

// Holds the clock at a moment for the life of a scope.
class Fijo {
public:
    explicit Fijo(const QDateTime& momento) { fijar(momento); }
    ~Fijo() { soltar(); }
    Fijo(const Fijo&) = delete;
    Fijo& operator=(const Fijo&) = delete;
};

}  // namespace reloj
