#pragma once
// The problems catalogue: the window of its groups with the details of the
// chosen group beside them (a menu entry), and the dialog of a group or a
// detail.
#include "core/cursor.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"

class frm_descripcion_problema : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_descripcion_problema();
    bool iniciar(const QVariantList& argumentos) override;

    // Reads the catalogue again and stands on the group of `clave` (the key
    // itself, or a detail's first five characters) and, for a detail, on it;
    // the first group when it is gone.
    void recargar_catalogo(const QString& clave);
    // The key of the chosen group; empty when none.
    QString grupo_actual() const;

    controles_base::grd* GrdAgrupador;
    QLabel* LblAgrupador;
    controles_base::btnimg* BtnAgregarGrupo;
    controles_base::btnimg* BtnEditarGrupo;

protected:
    QVariantList argumentos_nuevo() const override;
    QVariantList argumentos_editar(const QString& clave) const override;
    void recargar(const QString& clave) override { recargar_catalogo(clave); }

private:
    void elegir_grupo(int fila);
    // The details of the chosen group, in the order read.
    Cursor detalles() const;

    Cursor catalogo_;
    bool eligiendo_ = false;
};

class frm_problematica_detalle : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_problematica_detalle();

    controles_base::txt* TxtIdentificador;
    controles_base::txt* TxtDescripcion;
    controles_base::chk* ChkActivo;

protected:
    bool leer_argumentos(const QVariantList& argumentos, QString& clave) override;
    bool preparar() override;
    QString nueva_clave() override;
    void completar() override;

private:
    QString tipo_;   // "G" a group, "D" a detail
    QString grupo_;  // a detail's group (its first five characters)
};
