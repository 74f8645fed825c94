#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "datos/operations/datos_operaciones.h"
#include "tests/comun/entorno.h"

namespace {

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

    linea.Id_Operador() = "XXXXXXXXXX";
    ASSERT_GT(d.otvehics_modificar(linea), 0);
    EXPECT_EQ(d.otvehics_obtener_x_id(linea.Id_Registro().t()).texto(0, "Id_Operador"), "XXXXXXXXXX");
}

}  // namespace
