/*
 * Checks the small conversions of Sistema and Parametros, then the generation of keys under
 * simultaneous clients. The conversions turn times, dates, disk serials and typed parameters into
 * fixed forms, and many cases pin the fallback given for input that cannot be read. The last test
 * needs the server: threads request keys together, and the keys they gather are compared with how
 * far the stored counter advanced.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

#include "core/cursor.h"
#include "core/odbc.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "tests/comun/entorno.h"

namespace {
using Proc_Sistema::Sistema;

TEST(Servicios, HorasANumeros) {
    struct Caso { const char* hora; int minutos; };
    // After trimming, the text must have five characters with the colon in the third place;
    // otherwise the result is 0, the same as for midnight. Ranges are not checked: 25:99 gives 25
    // x 60 + 99 = 1599, and the unreadable hour of ab:10 counts as 0.
    for (const Caso c : {Caso{"", 0}, Caso{"8:30", 0}, Caso{"08.30", 0}, Caso{"08:300", 0}, Caso{"08:30", 510},
                         Caso{" 08:30", 510}, Caso{"00:00", 0}, Caso{"23:59", 1439}, Caso{"25:99", 1599}, Caso{"ab:10", 10}})
        EXPECT_EQ(Sistema::horas_a_numeros(c.hora), c.minutos) << c.hora;
}

TEST(Servicios, NumerosAHora) {
    struct Caso { qint64 minutos; const char* hora; };
    // Hours do not wrap at a day, so 1440 gives 24:00. 6000 minutes are 100 hours, which do not
    // fit in two digits and show as asterisks.
    for (const Caso c : {Caso{0, "00:00"}, Caso{59, "00:59"}, Caso{60, "01:00"}, Caso{75, "01:15"}, Caso{1439, "23:59"},
                         Caso{1440, "24:00"}, Caso{6000, "**:00"}})
        EXPECT_EQ(Sistema::numeros_a_hora(Decimal(c.minutos)), c.hora) << c.minutos;
}

TEST(Servicios, FechaLarga) {
    EXPECT_EQ(Sistema::obtener_fecha_larga(QDate(2026, 4, 4)), QString::fromUtf8("SÁBADO, 04 DE ABRIL DEL 2026"));
    EXPECT_EQ(Sistema::obtener_fecha_larga(QDate(2026, 9, 30)), QString::fromUtf8("MIÉRCOLES, 30 DE SEPTIEMBRE DEL 2026"));
    EXPECT_EQ(Sistema::obtener_fecha_larga(QDate(2027, 1, 3)), QString::fromUtf8("DOMINGO, 03 DE ENERO DEL 2027"));
}

TEST(Servicios, IdentidadDeLaEstacionSiempreDe30Caracteres) {
    EXPECT_EQ(Sistema::formatear_serie(123456789), QString(21, '0') + "123456789");
    // The zeros go before the minus sign: 19 zeros plus 11 characters make 30. No qint32 is longer
    // than that, so the width holds for every serial.
    EXPECT_EQ(Sistema::formatear_serie(qint32(0x9ABCDEF0)), QString(19, '0') + "-1698898192");
    EXPECT_EQ(Sistema::formatear_serie(std::nullopt), QString(30, '0'));
    EXPECT_EQ(Sistema::formatear_serie(std::numeric_limits<qint32>::min()), QString(19, '0') + "-2147483648");
    // The real serial depends on the machine, so only its length can be checked.
    EXPECT_EQ(Sistema().obtener_serie_discoduro().size(), 30);
}

TEST(Parametros, ValorSegunElTipoDeLaFila) {
    using P = Proc_Sistema::Parametros;
    EXPECT_EQ(P::tipar("N", " 18 ").numero(), Decimal(18));
    EXPECT_EQ((P::tipar("N", "18").numero() * Decimal(100)).texto(), "1800");
    EXPECT_EQ(P::tipar("N", "abc").numero(), Decimal(0));
    // Reads the leading number and ignores the rest, whereas a Dec2 parameter of a call refuses
    // "12 soles".
    EXPECT_EQ(P::tipar("N", "12.50 soles").numero().texto(), "12.50");
    struct Fecha { const char* texto; QDate fecha; };
    // Only day-first dates are read; an ISO date gives an invalid one here, though a Fecha column
    // accepts it.
    for (const Fecha f : {Fecha{"31/12/2026", QDate(2026, 12, 31)}, Fecha{" 01/02/2026 ", QDate(2026, 2, 1)},
                          Fecha{"1/2/2026", QDate(2026, 2, 1)}, Fecha{"2026-12-31", QDate()}, Fecha{"31/02/2026", QDate()},
                          Fecha{"12/31/2026", QDate()}})
        EXPECT_EQ(P::tipar("F", f.texto).fecha(), f.fecha) << f.texto;
    EXPECT_EQ(P::tipar("C", "  4.00.04042026 ").texto(), "4.00.04042026");
    EXPECT_EQ(P::tipar("Z", "  propio  ").texto(), "propio") << "un tipo desconocido guarda su texto";
}

// Several clients, each key on a connection of its own as the program makes
// it, ask for keys of one code at the same moment: no key twice, none lost.
TEST(Servicios, ClientesALaVezNuncaRecibenLaMismaClave) {
    REQUIERE_SERVIDOR();
    constexpr int kClientes = 8, kClaves = 25;
    const QString cadena = prueba::cadena_directa();
    const auto contador = [&] {
        odbc::Conexion c;
        Cursor f;
        EXPECT_TRUE(c.abrir(cadena).ok);
        c.ejecutar("Select Valor_Indice from prg_tablas Where Id_Tabla = 'ZPCON'", &f);
        // With no row it gives -1; two such answers would differ by 0 and fail the final count.
        return f.vacio() ? -1 : f.valor(0, 0).entero();
    };
    const qint64 antes = contador();
    std::mutex candado;
    QStringList claves;
    int fallos = 0;
    // Holds every thread until all eight have arrived. Without it the first could finish before
    // the last began, and the keys would hardly be contested.
    std::latch salida(kClientes);
    std::vector<std::thread> clientes;
    for (int i = 0; i < kClientes; ++i)
        clientes.emplace_back([&] {
            // Each thread gathers its own keys and takes the lock once at the end; locking inside
            // the loop would make the clients take turns.
            QStringList mias;
            int mis_fallos = 0;
            salida.arrive_and_wait();
            for (int k = 0; k < kClaves; ++k) {
                odbc::Conexion c;
                Cursor r;
                if (c.abrir(cadena).ok && c.ejecutar("Call prg_generar_indice('ZPCON')", &r).ok && r.filas() == 1)
                    mias << r.texto(0, "Indice");
                else
                    ++mis_fallos;
            }
            std::lock_guard<std::mutex> g(candado);
            claves << mias;
            fallos += mis_fallos;
        });
    // The threads use locals of this test by reference, so they must end before those are read
    // without the lock or destroyed.
    for (auto& h : clientes) h.join();
    EXPECT_EQ(fallos, 0);
    ASSERT_EQ(claves.size(), kClientes * kClaves - fallos);
    EXPECT_EQ(QSet<QString>(claves.begin(), claves.end()).size(), claves.size()) << "una clave salió dos veces";
    // 8 clients x 25 keys must move the counter by exactly 200.
    EXPECT_EQ(contador() - antes, qint64(kClientes * kClaves)) << "el registro cuenta cada clave entregada";
    for (const QString& k : claves) EXPECT_TRUE(k.startsWith('C') && k.size() == 10) << k.toStdString();
}

}  // namespace
