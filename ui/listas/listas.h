#pragma once
// The members of the lookup-list family. Each is a lista_catalogo driven by
// its row of the table in listas.cpp; a member shows as properties the host
// settings it reads. Settings read at creation are constructor arguments.
#include "ui/listas/lista_catalogo.h"

namespace cntrs_especificos {

// The key of the item that stands for every branch (and, among positions,
// for a position of every area).
inline constexpr const char* kTodasLasSucursales = "XXX";
inline constexpr const char* kTextoTodasLasSucursales = "TODAS LAS SUCURSALES";
// The key of the item that adds a new contact to the e-mail and cellphone lists.
inline constexpr const char* kAgregarContacto = "0000000000";
inline constexpr const char* kTextoAgregarCorreo = "Agregar nuevo correo";
inline constexpr const char* kTextoAgregarCelular = "Agregar nuevo celular";
// Shown when a common-code list is placed without naming its list.
inline constexpr const char* kFaltaTabla = "Se debe de  setear la tabla";

// The members with no host setting.
class cmbsexo : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbsexo(QWidget* padre = nullptr);
};

class cmbestcivil : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbestcivil(QWidget* padre = nullptr);
};

class cmbpaises : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbpaises(QWidget* padre = nullptr);
};

class cmbtcontrato : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbtcontrato(QWidget* padre = nullptr);
};

class cmbreglaboral : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbreglaboral(QWidget* padre = nullptr);
};

class cmbvinclaboral : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbvinclaboral(QWidget* padre = nullptr);
};

class cmbttrabajador : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbttrabajador(QWidget* padre = nullptr);
};

class cmbareas : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbareas(QWidget* padre = nullptr);
};

class cmbtipocattar : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbtipocattar(QWidget* padre = nullptr);
};

class cmbconceptarif : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbconceptarif(QWidget* padre = nullptr);
};

class cmbsntzona : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbsntzona(QWidget* padre = nullptr);
};

class cmbsntvias : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbsntvias(QWidget* padre = nullptr);
};

class cmbmcontacto : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbmcontacto(QWidget* padre = nullptr);
};

class cmbtsolic : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbtsolic(QWidget* padre = nullptr);
};

class cmbtserv : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbtserv(QWidget* padre = nullptr);
};

class cmbtarifariotrab : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbtarifariotrab(QWidget* padre = nullptr);
};

class cmbmpago : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbmpago(QWidget* padre = nullptr);
};

class cmbentidfinac : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbentidfinac(QWidget* padre = nullptr);
};

class cmbciclos : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbciclos(QWidget* padre = nullptr);
};

class cmbmodulos : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbmodulos(QWidget* padre = nullptr);
};

class cmbformatosunnas : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbformatosunnas(QWidget* padre = nullptr);
};

// Profiles by their long ("L", the default) or short ("C") description.
class cmbperfiles : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbperfiles(QWidget* padre = nullptr, const QString& Descripcion = {});
    const QString& Descripcion{props_.Descripcion};
};

// The positions of the area the host sets, with those of every area ("XXX").
class cmbcargos : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbcargos(QWidget* padre = nullptr);
    QString& Id_Area{props_.Id_Area};
};

// The branches a user may enter: the current user's, unless `Requiere_user`
// makes it wait for the host's `Id_User`.
class cmbsucxuser : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbsucxuser(QWidget* padre = nullptr, bool Requiere_user = false);
    const bool& Requiere_user{props_.Requiere_user};
    QString& Id_User{props_.Id_User};
};

// Water-supply schedules; F4 adds one.
class cmbhorarios : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbhorarios(QWidget* padre = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The tariff categories of the type the host sets.
class cmbcattarifa : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbcattarifa(QWidget* padre = nullptr);
    QString& Id_Tipo{props_.Id_Tipo};
};

// The tariffs of the category the host sets.
class cmbtarifa : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbtarifa(QWidget* padre = nullptr);
    QString& Id_Categoria{props_.Id_Categoria};
};

// One common-code list, named by `Id_Tabla`. Without it the user is told and
// no list is made: crear() gives nullptr and the window goes on without it.
class cmbtcomun : public lista_catalogo {
    Q_OBJECT
public:
    static cmbtcomun* crear(QWidget* padre, const QString& Id_Tabla);
    const QString& Id_Tabla{props_.Id_Tabla};

private:
    cmbtcomun(QWidget* padre, const QString& id_tabla);
};

// The e-mail addresses or cellphone numbers of one owner (`Id_Tabla`,
// `Id_Vinculo`), then an item that adds one through frm_add_mcontacto.
class lista_contactos : public lista_catalogo {
    Q_OBJECT
public:
    QString& Id_Tabla{props_.Id_Tabla};
    QString& Id_Vinculo{props_.Id_Vinculo};

protected:
    // `medio`: the parameter that holds the contact means of the list.
    lista_contactos(const Definicion& d, QWidget* padre, const char* medio);
    void al_elegir() override;

private:
    const char* medio_;
};

class cmbcorreo : public lista_contactos {
    Q_OBJECT
public:
    explicit cmbcorreo(QWidget* padre = nullptr);
};

class cmbtelefreg : public lista_contactos {
    Q_OBJECT
public:
    explicit cmbtelefreg(QWidget* padre = nullptr);
};

// The active branches; `Mostrar_todos` adds the all-branches item at the end.
class cmbsucursales : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbsucursales(QWidget* padre = nullptr, bool Mostrar_todos = false);
    const bool& Mostrar_todos{props_.Mostrar_todos};
};

// Every branch, active or not.
class cmbsucursales_todas : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbsucursales_todas(QWidget* padre = nullptr);
};

// Tax-document types: "T" (the default) all active ones by text, "E" those
// the utility issues, "R" those it receives, in the order returned; the
// inverse-calculation types only with `Mostrar_negativos`.
class cmbdoctrib : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbdoctrib(QWidget* padre = nullptr, const QString& Tipo = {}, bool Mostrar_negativos = false);
    const QString& Tipo{props_.Tipo};
    const bool& Mostrar_negativos{props_.Mostrar_negativos};
};

// Units of measure, only those of `Tipo` when it is set.
class cmbundmedida : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbundmedida(QWidget* padre = nullptr, const QString& Tipo = {});
    const QString& Tipo{props_.Tipo};
};

}  // namespace cntrs_especificos
