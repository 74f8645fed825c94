#pragma once
// The menu rows of the menu and main-screen tests. The test processes share
// one server and run at the same time: every test case uses modules of its
// own (fixed ids "W1", "W2", "V1" ..., one set per test case), a user with a
// unique key, removes its rows first and again when it ends.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

#include "core/ajustes.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/sistema.h"
#include "core/texto.h"
#include "core/entidades/entidades.h"
#include "datos/security/datos_programacion.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/sql_prueba.h"

namespace prueba_menu {

class Menu {
public:
    explicit Menu(QStringList modulos) : modulos_(std::move(modulos)) {
        usuario_ = prueba_ui::clave_unica("W", 5);
        perfil_ = app().oSistema->generar_indice("SEG01");  // three characters: no random key is safe
        limpiar();
    }
    ~Menu() {
        limpiar();
        if (app().oUser && app().oUser->Id_User().t() == usuario_) app().oUser.reset();
    }

    const QString& usuario() const { return usuario_; }
    const QString& perfil() const { return perfil_; }

    void modulo(const QString& id, const QString& descripcion, const QString& icono = {}) {
        Entidades::prg_modulos m;
        m.Id_Modulo() = id;
        m.Descripcion() = descripcion;
        m.Icono() = icono;
        m.Estado() = 1;
        // The module's operations write no icon.
        ASSERT_GT(Datos::Programacion().modulo_insertar(m), 0) << id.toStdString();
        if (!icono.isEmpty()) {
            ASSERT_GT(bd().ejecuta_sql("Update prg_modulos Set Icono = " + texto::literal(icono) + " Where Id_Modulo = " + texto::literal(id)), 0);
        }
    }

    // An entry; an executable one without a command of its own opens frm_<code>.
    void entrada(const QString& modulo, const QString& codigo, const QString& tipo, int libre, const QString& linea,
                 const QString& texto, const QString& comando = {}, const QString& icono = {}) {
        Entidades::prg_menu e;
        e.Id_Registro() = modulo + codigo;
        e.Id_Modulo() = modulo;
        e.Id_Menu() = codigo;
        e.Tipo_Menu() = tipo;
        e.Texto_Mostrar() = texto;
        e.Comando() = comando;
        e.Libre_Acceso() = libre;
        e.Icono() = icono;
        e.Id_Linea() = linea;
        ASSERT_GT(bd().insertar(e), 0) << (modulo + codigo).toStdString();
    }

    void permiso(const QString& registro) {
        Entidades::seg_perfil_menu p;
        p.Id_Perfil() = perfil_;
        p.Id_Registro() = registro;
        ASSERT_GT(bd().insertar(p), 0);
    }

    void en_barra(const QString& registro) {
        Entidades::prg_barra b;
        b.Id_Menu() = registro;
        b.Id_User() = usuario_;
        ASSERT_GT(bd().insertar(b), 0);
    }

    // The user, made current with its profile.
    void entrar(const QString& nombre = {}) {
        auto u = std::make_shared<Entidades::seg_usuarios>();
        u->Id_User() = usuario_;
        u->Id_Perfil() = perfil_;
        u->Nombre_User() = nombre.isEmpty() ? "PRUEBA " + usuario_ : nombre;
        u->Estado() = 1;
        ASSERT_GT(bd().insertar(*u), 0);
        app().oUser = u;
    }

    // A picture of one colour in a folder of the program folder (the test
    // process has a folder of its own); its kind follows the file's suffix.
    static void imagen(const QString& carpeta, const QString& archivo, const QSize& tamano, const QColor& color) {
        const QString ruta = ajustes::ruta(carpeta);
        QDir().mkpath(ruta);
        QImage i(tamano, QImage::Format_ARGB32);
        i.fill(color);
        ASSERT_TRUE(i.save(ruta + '/' + archivo)) << archivo.toStdString();
    }
    static void icono(const QString& archivo, const QColor& color = QColor(10, 49, 97)) {
        imagen(QStringLiteral("Graficos/Iconos"), archivo, QSize(16, 16), color);
    }

    static prueba::Sql& bd() {
        static prueba::Sql d;
        return d;
    }

private:
    void limpiar() {
        QStringList literales;
        for (const QString& m : modulos_) literales << texto::literal(m);
        const QString lista = "(" + literales.join(',') + ")";
        bd().ejecuta_sql("Delete From prg_barra Where Id_User = " + texto::literal(usuario_));
        bd().ejecuta_sql("Delete From seg_perfil_menu Where Id_Perfil = " + texto::literal(perfil_) + " And Left(Id_Registro, 2) In " + lista);
        bd().ejecuta_sql("Delete From seg_usuarios Where Id_User = " + texto::literal(usuario_));
        bd().ejecuta_sql("Delete From prg_menu Where Id_Modulo In " + lista);
        bd().ejecuta_sql("Delete From prg_modulos Where Id_Modulo In " + lista);
    }

    QStringList modulos_;
    QString usuario_, perfil_;
};

}  // namespace prueba_menu
