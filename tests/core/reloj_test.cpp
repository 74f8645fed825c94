// The workstation clock: a moment fixed by a test holds until it is let go,
// and the minute is always two digits each side.
#include <gtest/gtest.h>

#include "core/reloj.h"

namespace {

TEST(Reloj, MomentoFijadoYSoltado) {
    struct Caso { QDateTime momento; const char* dia; const char* hora; };
    for (const Caso& c : {Caso{QDateTime(QDate(2026, 2, 28), QTime(8, 20, 59)), "2026-02-28", "08:20"},
                          Caso{QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), "2026-12-31", "23:59"},
                          Caso{QDateTime(QDate(2028, 2, 29), QTime(0, 5)), "2028-02-29", "00:05"}}) {
        reloj::Fijo fijo(c.momento);
        EXPECT_EQ(reloj::hoy().toString(Qt::ISODate), c.dia);
        EXPECT_EQ(reloj::hora(), c.hora);
        EXPECT_EQ(reloj::ahora(), c.momento);
    }
    // Let go: the machine's clock again.
    const QDateTime antes = QDateTime::currentDateTime();
    const QDateTime leido = reloj::ahora();
    EXPECT_LE(antes.secsTo(leido), 2);
    EXPECT_GE(antes.secsTo(leido), 0);
    reloj::fijar(QDateTime());
    EXPECT_EQ(reloj::hoy(), QDate::currentDate()) << "an invalid moment gives the clock back";
}

}  // namespace
