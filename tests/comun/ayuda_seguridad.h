#pragma once
// Fixtures of the security windows' tests: users with their staff record,
// contract and branches, workstations, run contexts of a logged-in user, and
// the plain reads that check what the windows wrote.
#include <QDate>
#include <QFile>
#include <QTime>
#include <memory>

#include "core/ajustes.h"
#include "core/cnxbd.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "datos/security/datos_seguridad.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/sql_prueba.h"
#include "ui/base/desarrollo.h"

namespace prueba_seguridad {

using Datos::aa_clase_base_datos_aa;

struct Usuario {
    QString id, nombre, clave, personal;
};

struct OpcionesUsuario {
    QString clave = QStringLiteral("Secreto1");
    int cambia_clave = 0;
    QDate vence = QDate::currentDate().addDays(30);
    int int_fallido = 0;
    int estado = 1;
    bool contrato = true;
    QStringList sucursales;  // branches he may log into
    QString nombres = QStringLiteral("ROSA");
    QString apepat = QStringLiteral("QUISPE");
    QString apemat = QStringLiteral("MAMANI");
};

// A key of `largo` characters that the table does not hold yet: short keys
// (branches, profiles) run out of chance quickly.
template <typename E>
QString clave_libre(const QString& prefijo, int largo) {
    QString k;
    for (int intento = 0; intento < 500; ++intento) {
        k = prueba_ui::clave_unica(prefijo, largo);
        if (!aa_clase_base_datos_aa().cargar<E>(k).Valido) break;
    }
    return k;
}

// An active branch of its own.
inline QString sucursal(const QString& descripcion) {
    Entidades::gen_sucursal s;
    s.Id_Sucursal() = clave_libre<Entidades::gen_sucursal>("B", 3);
    s.Desc_Larga() = descripcion + " " + s.Id_Sucursal().t();
    s.Desc_Corta() = descripcion.left(10);
    s.Estado() = 1;
    EXPECT_GT(aa_clase_base_datos_aa().insertar(s), 0);
    return s.Id_Sucursal().t();
}

// A user whose staff record, area, position, profile and (when asked) active
// contract are his own.
inline Usuario usuario(const OpcionesUsuario& o = {}) {
    prueba::Sql d;
    Entidades::rhs_areas area;
    area.Id_Area() = prueba_ui::clave_unica("A", 10);
    area.Desc_Larga() = "AREA COMERCIAL " + area.Id_Area().t();
    area.Estado() = 1;
    d.insertar(area);
    Entidades::rhs_cargos cargo;
    cargo.Id_Cargo() = prueba_ui::clave_unica("C", 10);
    cargo.Id_Area() = area.Id_Area();
    cargo.Desc_Larga() = "CAJERO " + cargo.Id_Cargo().t();
    cargo.Estado() = 1;
    d.insertar(cargo);
    Entidades::rhs_personal p;
    p.Id_Personal() = prueba_ui::clave_unica("P", 10);
    p.Nombres() = o.nombres;
    p.ApePat() = o.apepat;
    p.ApeMat() = o.apemat;
    d.insertar(p);
    if (o.contrato) {
        Entidades::rhs_contratos c;
        c.Id_Contrato() = prueba_ui::clave_unica("K", 10);
        c.Id_Personal() = p.Id_Personal();
        c.Id_Area() = area.Id_Area();
        c.Id_Cargo() = cargo.Id_Cargo();
        c.Fec_Inicio() = QDate(2026, 1, 1);
        c.Estado() = 1;
        d.insertar(c);
    }
    Entidades::seg_perfiles perfil;
    perfil.Id_Perfil() = app().oSistema->generar_indice("SEG01");
    perfil.Desc_Larga() = "PERFIL DE PRUEBA";
    perfil.Estado() = 1;
    EXPECT_GT(d.insertar(perfil), 0);

    Usuario r;
    r.id = clave_libre<Entidades::seg_usuarios>("T", 5);
    r.nombre = "PRUEBA " + r.id;
    r.clave = o.clave;
    r.personal = p.Id_Personal().t();
    Entidades::seg_usuarios u;
    u.Id_User() = r.id;
    u.Id_Perfil() = perfil.Id_Perfil();
    u.Nombre_User() = r.nombre;
    u.Clave_User() = app().oSistema->encriptar(o.clave);
    u.Super_Usuario() = 0;
    u.Cambia_Clave() = o.cambia_clave;
    u.Fecha_Vcmto_clave() = o.vence.isValid() ? o.vence : kFechaVacia;
    u.Tipo_User() = "P";
    u.Id_Personal() = p.Id_Personal();
    u.Bitacora() = 1;
    u.Int_Fallido() = o.int_fallido;
    u.Id_Modulo() = "01";
    u.Estado() = o.estado;
    EXPECT_GT(d.insertar(u), 0);
    for (const QString& s : o.sucursales) EXPECT_GT(Datos::Seguridad().autoriza_user_sucursal(s, r.id), 0);
    return r;
}

inline Entidades::seg_usuarios leer_usuario(const QString& id) {
    return aa_clase_base_datos_aa().cargar<Entidades::seg_usuarios>(id);
}

// A workstation registered with an identity of its own.
inline QString estacion(const QString& descripcion, int estado = 1, QString serie = {}) {
    if (serie.isEmpty()) serie = Proc_Sistema::Sistema::formatear_serie(prueba::numero_unico());
    Entidades::seg_estaciones e;
    e.Id_Estacion() = app().oSistema->generar_indice("SEG03");
    e.Descripcion() = descripcion;
    e.serial_hdd() = serie;
    e.FecRegistro() = QDate(2026, 1, 5);
    e.Anota_Registrador() = "REGISTRADA POR LA PRUEBA";
    e.Nombre_Responsable() = "JUAN PEREZ";
    e.Estado() = estado;
    EXPECT_GT(Datos::Seguridad().estacion_insertar(e), 0);
    return e.Id_Estacion().t();
}

// This computer's identity, fixed by the installation setting: a new one
// each time unless given.
inline QString fijar_identidad(qint32 serie = prueba::numero_unico()) {
    QFile f(ajustes::ruta(Proc_Sistema::kArchivoSerie));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QByteArray::number(serie));
    f.close();
    return Proc_Sistema::Sistema::formatear_serie(serie);
}

// An open session row of the user on the workstation.
inline std::shared_ptr<Entidades::seg_sesiones> sesion_abierta(const QString& usuario, const QString& estacion) {
    auto s = std::make_shared<Entidades::seg_sesiones>();
    s->Id_Sesion() = app().oSistema->generar_indice("SEG05");
    s->Id_Estacion() = estacion;
    s->Id_User() = usuario;
    s->Fec_Ingreso() = QDate::currentDate();
    s->Hor_Ingreso() = QTime::currentTime().toString("HH:mm");
    s->Fec_Salida() = kFechaVacia;
    s->Hor_Salida() = QString();
    s->Estado() = 1;
    EXPECT_GT(Datos::Seguridad().sesiones_insertar(*s), 0);
    return s;
}

// The run context of a user logged in on a workstation of his own, as the
// start leaves it: services, connection, parameters, the user with his
// records, a branch and an open session row.
struct Puesto {
    Contexto contexto;
    Usuario usuario;
    QString estacion;

    Puesto(const Usuario& u, const QString& descripcion) : usuario(u) {
        activar(&contexto);
        auto& c = app();
        EXPECT_TRUE(preparar_contexto());
        EXPECT_TRUE(cargar_usuario_contexto(u.id));
        estacion = prueba_seguridad::estacion(descripcion);
        c.oSes = sesion_abierta(u.id, estacion);
        c.lProduccion = true;
    }
    ~Puesto() { activar(nullptr); }
    void usar() { activar(&contexto); }
};

// Rows of a plain statement of the test's own.
inline Cursor filas(const QString& sentencia) { return prueba::Sql().ejecuta_sql_cursor(sentencia); }
inline QString literal(const QString& s) { return texto::literal(s); }

}  // namespace prueba_seguridad
