#pragma once
// Lots and their sublots: a flat catalogue of two levels, apart from the
// cadastral geography. The lot list (a menu entry) and dialog, the sublot
// list of one lot and the sublot dialog. Nothing is deleted: an entry is
// made inactive by editing it.
#include "registry/frm_geografia_catastral.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"

class frm_lotes_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_lotes_listado();
    // Opens the current lot's sublots and waits; the lots are not read again.
    void sublotes();

    controles_base::btn* btnsublotes;
};

class frm_lotes_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_lotes_datos();

    controles_base::txt* TxtIdLote;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
    void grabado() override;
};

// Opened with a lot key; every sublot of that lot, whatever its state.
class frm_sublote_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_sublote_listado();
    bool iniciar(const QVariantList& argumentos) override;

    QString Id_Lote;
    controles_base::txt* TxtLote;

protected:
    QVariantList argumentos_nuevo() const override;
    QVariantList argumentos_editar(const QString& clave) const override;
};

// Opened with a lot key and "N" (a new sublot of that lot) or a sublot key
// and "E". The lot of a sublot is fixed when it is created.
class frm_sublote_datos : public frm_dato_catastral {
    Q_OBJECT
public:
    frm_sublote_datos();

    controles_base::txt* TxtIdSubLote;
    controles_base::txt* TxtLote;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool es_padre(const QString&) const override { return modo_ == "N"; }
    bool mostrar_padre() override;
    QString titulo_nuevo() const override { return QStringLiteral("Registro de Nuevo Sublote"); }
    QString titulo_edicion() const override { return QString::fromUtf8("Edición de sublote"); }
    QString mensaje_grabado() const override { return QStringLiteral("Datos del Sublote Grabado / Actualizado"); }

private:
    QString modo_;
};

// The lot as the sublot windows show it: its key, " - " and its description;
// empty when there is no such lot.
QString lote_mostrado(const QString& id_lote);
