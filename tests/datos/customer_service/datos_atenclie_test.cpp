#include <gtest/gtest.h>

#include "core/entidades/entidades.h"
#include "datos/customer_service/datos_atenclie.h"
#include "tests/comun/entorno.h"
#include "tests/comun/tablas_prueba.h"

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

TEST(AtencionAlCliente, ListaDeMediosDeContacto) {
    REQUIERE_SERVIDOR();
    prueba::comprobar_listas({
        {"mcontacto_listado", [] { return Datos::AtenClie().mcontacto_listado(); }, "atc_medconatc_set", 10,
         {"Id_Medio", "Desc_Larga", "Estado"}},
    });
}

// A contact of an owner under a contact means.
QString contacto(const QString& tabla, const QString& vinculo, const QString& medio, const QString& descripcion,
                 const QString& valor) {
    Entidades::atc_contactos c;
    c.Id_Registro() = prueba::clave_unica("Z", 10);
    c.Id_Tabla() = tabla;
    c.Id_Vinculo() = vinculo;
    c.Descripcion() = descripcion;
    c.Id_MContac() = medio;
    c.Valor() = valor;
    c.Estado() = 1;
    EXPECT_GT(Datos::aa_clase_base_datos_aa().insertar(c), 0);
    return c.Id_Registro().t();
}

QString parametro(const QString& id) {
    return Datos::aa_clase_base_datos_aa().cargar<Entidades::prg_parametros>(id).Valor_Parametro().t();
}

TEST(AtencionAlCliente, CorreosYCelularesDeUnDueno) {
    REQUIERE_SERVIDOR();
    const QString correo = parametro("GEN02"), celular = parametro("GEN03");
    ASSERT_FALSE(correo.isEmpty());
    ASSERT_FALSE(celular.isEmpty());
    const QString dueno = prueba::clave_unica("P", 10), otro = prueba::clave_unica("P", 10);
    const QString c1 = contacto("GEN12", dueno, correo, "PERSONAL", "rosa@correo.pe");
    const QString m1 = contacto("GEN12", dueno, celular, "TRABAJO", "987654321");
    contacto("GEN12", dueno, "XXXXXXXXXX", "FIJO", "064123456");
    contacto("GEN07", dueno, correo, "PROVEEDOR", "ventas@correo.pe");
    contacto("GEN12", otro, correo, "PERSONAL", "otro@correo.pe");

    Datos::AtenClie d;
    const Cursor correos = d.correos_x_vinculo("GEN12", dueno);
    EXPECT_EQ(prueba::columnas(correos), QStringList({"Id_Registro", "Valor"}));
    ASSERT_EQ(correos.filas(), 1);
    EXPECT_EQ(correos.texto(0, "Id_Registro"), c1);
    EXPECT_EQ(correos.texto(0, "Valor"), "rosa@correo.pe");

    const Cursor celulares = d.celulares_x_vinculo("GEN12", dueno);
    EXPECT_EQ(prueba::columnas(celulares), QStringList({"Id_Registro", "Descripcion", "Valor"}));
    ASSERT_EQ(celulares.filas(), 1);
    EXPECT_EQ(celulares.texto(0, "Id_Registro"), m1);
    EXPECT_EQ(celulares.texto(0, "Descripcion"), "TRABAJO");
    EXPECT_EQ(celulares.texto(0, "Valor"), "987654321");

    EXPECT_TRUE(d.correos_x_vinculo(dueno, "GEN12").vacio());
    EXPECT_TRUE(d.celulares_x_vinculo("GEN12", prueba::clave_unica("P", 10)).vacio());
}

TEST(AtencionAlCliente, FormatosDelReguladorSinSusTitulos) {
    REQUIERE_SERVIDOR();
    const QString formato = prueba::clave_libre("atc_opssunass", "", 2);
    Entidades::atc_opssunass f;
    f.Id_Opcion() = formato;
    f.Formato() = "F" + formato;
    f.Tipo_Opcion() = "F";
    f.Descripcion() = "FORMATO " + formato;
    ASSERT_GT(Datos::aa_clase_base_datos_aa().insertar(f), 0);
    Entidades::atc_opssunass t = f;
    t.Id_Opcion() = formato + "01";
    t.Tipo_Opcion() = "T";
    t.Descripcion() = "TITULO DEL FORMATO " + formato;
    ASSERT_GT(Datos::aa_clase_base_datos_aa().insertar(t), 0);

    const Cursor formatos = Datos::AtenClie().opcsunass_formatos();
    EXPECT_EQ(prueba::columnas(formatos), QStringList({"Descripcion", "Formato"}));
    const QStringList textos = prueba::valores(formatos, "Descripcion");
    EXPECT_TRUE(textos.contains("FORMATO " + formato));
    EXPECT_FALSE(textos.contains("TITULO DEL FORMATO " + formato));
    EXPECT_EQ(formatos.texto(int(textos.indexOf("FORMATO " + formato)), "Formato"), "F" + formato);
}

}  // namespace
