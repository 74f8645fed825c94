/*
 * Stores rows through the operations and customer service data classes on the test server and
 * reads them back through their list and by-key queries. Both tests make their keys with
 * clave_unica, so the row counts they check cover only what they have just inserted.
 */
#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "customer_service/datos_atenclie.h"
#include "operations/datos_operaciones.h"
#include "tests/comun/entorno.h"

namespace {

// The vehicle and the person go in before the line that names them, because the list takes its
// texts from their rows. The order itself is never inserted: its id on the line is enough. Columns
// 0, 1 and 3 are checked by position, the last joining ApePat, ApeMat and Nombres into "HUAMAN
// CCORI LUIS".
TEST(Operaciones, VehiculosDeUnaOrdenConSusTextos) {
    REQUIERE_SERVIDOR();
    Datos::Operaciones d;
    Entidades::veh_vehiculos v;
    v.Id_Vehiculo() = prueba::clave_unica("V", 10);
    v.Placa() = prueba::clave_unica("P", 6);
    v.Descripcion() = "CAMION CISTERNA";
    v.Estado() = 1;
    ASSERT_GT(d.insertar(v), 0);
    Entidades::rhs_personal p;
    p.Id_Personal() = prueba::clave_unica("P", 10);
    p.ApePat() = "HUAMAN";
    p.ApeMat() = "CCORI";
    p.Nombres() = "LUIS";
    ASSERT_GT(d.insertar(p), 0);

    const QString orden = prueba::clave_unica("O", 10);
    Entidades::ope_ordentrabajo_vehiculo linea;
    linea.Id_Registro() = prueba::clave_unica("R", 10);
    linea.Id_Orden() = orden;
    linea.Id_Vehiculo() = v.Id_Vehiculo();
    linea.Id_Operador() = p.Id_Personal();
    ASSERT_GT(d.otvehics_insertar(linea), 0);

    const Cursor c = d.ot_vehiculos_x_orden(orden);
    ASSERT_EQ(c.filas(), 1);
    EXPECT_EQ(c.valor(0, 0).t(), v.Placa().t());
    EXPECT_EQ(c.valor(0, 1).t(), "CAMION CISTERNA");
    EXPECT_EQ(c.valor(0, 3).t(), "HUAMAN CCORI LUIS");
    EXPECT_EQ(c.texto(0, "Id_Registro"), linea.Id_Registro().t());
    EXPECT_EQ(c.texto(0, "Id_Operador"), p.Id_Personal().t());

    // Only the operator changes; the entity keeps its Id_Registro, so the update has to reach the
    // line stored above.
    linea.Id_Operador() = "XXXXXXXXXX";
    ASSERT_GT(d.otvehics_modificar(linea), 0);
    EXPECT_EQ(d.otvehics_obtener_x_id(linea.Id_Registro().t()).texto(0, "Id_Operador"), "XXXXXXXXXX");
}

// An interaction is found both through its branch and through its own key.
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

    const Cursor lista = d.lista_interacciones_x_sucursal(sucursal);
    ASSERT_EQ(lista.filas(), 1);
    EXPECT_EQ(lista.num_columnas(), 12);
    EXPECT_EQ(lista.texto(0, "Id_Interelacion"), "002");
    EXPECT_EQ(lista.valor(0, "Estado").entero(), 1);
    EXPECT_EQ(lista.valor(0, "FecVcmto").fecha(), QDate(2026, 4, 20));
    EXPECT_EQ(lista.valor(0, "HorVcmto").entero(), 510);
    // A second fresh branch key must give no rows, which shows that the list filters by branch.
    EXPECT_TRUE(d.lista_interacciones_x_sucursal(prueba::clave_unica("", 3)).vacio());

    const Cursor uno = d.registrointeracc_obtener_x_id(r.Id_Registro().t());
    ASSERT_EQ(uno.filas(), 1);
    EXPECT_EQ(uno.texto(0, "Id_Solicitud"), "XXXXXXXXXXX");
}

}  // namespace
