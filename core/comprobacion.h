#pragma once
// Programming errors met at run time (a field the table does not have, a
// result-set column no call returns, a value that cannot travel): checked in
// every build, not only where asserts are compiled in. The check logs and the
// operation that met it fails; where the errors are fatal (the tests), the
// process stops at once so that none goes unnoticed.
#include <QString>

namespace comprobacion {

// Logs a programming error; fatal when set. The caller then fails its operation.
void error_programa(const QString& que);
// Logs a suspicious use that the operation survives (an unknown result-set
// column reads as unset); fatal when set.
void aviso_programa(const QString& que);

void poner_fatales(bool fatales);
bool fatales();

// Keeps the checks non-fatal while it lives: for tests of what a release run does.
class NoFatales {
public:
    NoFatales() : antes_(fatales()) { poner_fatales(false); }
    ~NoFatales() { poner_fatales(antes_); }
    NoFatales(const NoFatales&) = delete;
    NoFatales& operator=(const NoFatales&) = delete;

private:
    bool antes_;
};

}  // namespace comprobacion
