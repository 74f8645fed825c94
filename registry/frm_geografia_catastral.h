#pragma once
// The cadastral geography below a district: sectors, zones, blocks (manzanas)
// and streets (vías). One data dialog per level, each opened with either the
// parent's key (a new record under it) or a key of its own level (editing
// it), told apart by the key's form; the sector list; and the level picker
// that lists the children of one parent.
#include <QList>
#include <QPair>

#include "ui/base/controles.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/listas/listas.h"
#include "ui/listas/lugares.h"

// A key and the description shown for it.
using fila_catastral = QPair<QString, QString>;

// Shows in `lista` the rows whose description holds the trimmed text of
// `filtro` (letter case counts), every row when it is empty; the box turns
// red when nothing matches. The rows are the ones already read: filtering
// never goes to the database.
void filtrar_filas(controles_base::lst* lista, controles_base::txt* filtro, const QList<fila_catastral>& filas);

// What a level's dialog opens with and how it reads its parent.
class frm_dato_catastral : public controles_base::frm_datos {
    Q_OBJECT
public:
    // The parent of the record: its key (the district code for a sector).
    QString Id_Padre;

protected:
    frm_dato_catastral(const char* tabla, const char* codigo_tabla, bool auditar, const char* columna_padre);

    // Whether the opening argument names the parent rather than a record.
    virtual bool es_padre(const QString& argumento) const = 0;
    // Shows the parent; false (after telling the user) when it is unknown.
    virtual bool mostrar_padre() = 0;
    virtual QString titulo_nuevo() const = 0;
    virtual QString titulo_edicion() const = 0;
    virtual QString mensaje_grabado() const = 0;
    // The parent key the record is saved under.
    virtual QString padre_a_grabar() const { return Id_Padre; }

    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    void sin_registro(const QString& clave) override;
    bool preparar() override;
    void completar() override;
    void grabado() override;

    // The key box and "Activo", which every level has.
    controles_base::txt* caja_clave = nullptr;
    controles_base::chk* activo = nullptr;

private:
    QString columna_padre_;
    QString argumento_;
};

// Tells the user a key matches no row.
void avisar_sin_registro(const QString& clave);

class frm_sectores_datos : public frm_dato_catastral {
    Q_OBJECT
public:
    frm_sectores_datos();

    controles_base::txt* TxtIdSector;
    controles_base::txt* TxtCodSector;
    controles_base::txt* TxtDescLarga;
    controles_base::txt* TxtDescCorta;
    controles_base::chk* ChkActivo;
    cntrs_especificos::cntubigeo* CntUbigeo;

protected:
    bool es_padre(const QString& a) const override { return !a.trimmed().startsWith('S'); }
    bool mostrar_padre() override;
    QString padre_a_grabar() const override;
    QString titulo_nuevo() const override { return QStringLiteral("Nuevo Registro de Sector"); }
    QString titulo_edicion() const override;
    QString mensaje_grabado() const override { return QStringLiteral("Datos del sector grabado / actualizado"); }
};

// The zone dialog's texts, which the older zone dialog words differently.
struct textos_zona {
    const char* titulo_nuevo;
    const char* titulo_edicion;
    const char* mensaje_grabado;
};

class frm_zonas_datos : public frm_dato_catastral {
    Q_OBJECT
public:
    frm_zonas_datos();

    controles_base::txt* TxtSector;
    controles_base::txt* TxtIdZona;
    controles_base::txt* TxtCodZona;
    cntrs_especificos::cmbsntzona* CmbTipoZona;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    // `antigua`: the older dialog's labels, checks and audit.
    frm_zonas_datos(bool antigua, const textos_zona& textos);
    bool es_padre(const QString& a) const override { return a.trimmed().size() == 5; }
    bool mostrar_padre() override;
    QString titulo_nuevo() const override;
    QString titulo_edicion() const override;
    QString mensaje_grabado() const override;

    // The sector read when the dialog opened.
    QString sector_ubigeo_;
    QString sector_descripcion_;
    bool antigua_;

private:
    const textos_zona& textos_;
};

// The older zone dialog: audited, and it shows the sector's district too.
class frm_add_catzona : public frm_zonas_datos {
    Q_OBJECT
public:
    frm_add_catzona();

    cntrs_especificos::cntubigeo* CntUbigeo;

protected:
    bool mostrar_padre() override;
};

class frm_add_catmanzana : public frm_dato_catastral {
    Q_OBJECT
public:
    frm_add_catmanzana();

    controles_base::txt* TxtZona;
    controles_base::txt* TxtIdManzana;
    controles_base::txt* TxtCodManzana;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    bool es_padre(const QString& a) const override { return a.startsWith('Z'); }
    bool mostrar_padre() override;
    QString titulo_nuevo() const override { return QStringLiteral("Registro de nueva manzana"); }
    QString titulo_edicion() const override;
    QString mensaje_grabado() const override { return QStringLiteral("Registro de manzana grabado / actualizado"); }
};

class frm_add_calle : public frm_dato_catastral {
    Q_OBJECT
public:
    frm_add_calle();

    controles_base::txt* TxtManzana;
    controles_base::txt* TxtIdVia;
    cntrs_especificos::cmbsntvias* CmbTipoVia;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    bool es_padre(const QString& a) const override { return a.trimmed().startsWith('M'); }
    bool mostrar_padre() override;
    QString titulo_nuevo() const override;
    QString titulo_edicion() const override;
    QString mensaje_grabado() const override;
};

// Every sector, active or not; "Agregar" asks for the covered district first.
class frm_sectores_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_sectores_listado();
    void agregar();
};

// The children of one parent at one level: "S" sectors of a district, "Z"
// zones of a sector, "M" blocks of a zone, "C" streets of a block. A
// double-click hands back the row's key; closing, "X".
class frm_buscar_elemento_catastro : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_buscar_elemento_catastro();
    bool iniciar(const QVariantList& argumentos) override;
    void buscar();
    void elegir();

    controles_base::txt* TxtBuscar;
    controles_base::lst* LstElementos;

private:
    QList<fila_catastral> filas_;
};
