/*
 * Stores one interaction row under a branch key made for this run, then reads it back through the
 * branch listing and through the lookup by id, so that both queries are checked against the same
 * written values.
 */
#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "customer_service/datos_atenclie.h"
#include "tests/comun/entorno.h"

namespace {

TEST(AtencionAlCliente, RegistroDeInteraccionesDeUnaSucursal) {
    REQUIERE_SERVIDOR();
    Datos::AtenClie d;
    const QString sucursal = prueba::clave_unica("", 3);
    Entidades::atc_interaccion_registros r;
    r.Id_Registro() = prueba::clave_unica("I", 10);
    r.Id_Interelacion() = "002";
    r.Id_SucAtencion() = sucursal;
    r.Fec_Registro() = QDate(2026, 4, 4);
    r.Estado() = 1;
    r.FecVcmto() = QDate(2026, 4, 20);
    r.HorVcmto() = 510;
    r.Id_Solicitud() = "XXXXXXXXXXX";
    ASSERT_GT(d.insertar(r), 0);

    // The fresh branch key is what makes exactly one row the right count, whatever else the table
    // holds; a second fresh key must give an empty cursor.
    const Cursor lista = d.lista_interacciones_x_sucursal(sucursal);
    ASSERT_EQ(lista.filas(), 1);
    EXPECT_EQ(lista.num_columnas(), 12);
    EXPECT_EQ(lista.texto(0, "Id_Interelacion"), "002");
    EXPECT_EQ(lista.valor(0, "Estado").entero(), 1);
    EXPECT_EQ(lista.valor(0, "FecVcmto").fecha(), QDate(2026, 4, 20));
    EXPECT_EQ(lista.valor(0, "HorVcmto").entero(), 510);
    EXPECT_TRUE(d.lista_interacciones_x_sucursal(prueba::clave_unica("", 3)).vacio());

    const Cursor uno = d.registrointeracc_obtener_x_id(r.Id_Registro().t());
    ASSERT_EQ(uno.filas(), 1);
    EXPECT_EQ(uno.texto(0, "Id_Solicitud"), "XXXXXXXXXXX");
}

}  // namespace
