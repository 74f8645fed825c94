#pragma once
// The maintenance window of one common-code list, opened with the list id
// (a table code of the key registry, whose description is the window's
// title). The list at the left shows every entry, active or not; the boxes
// show the chosen one. Two picture buttons follow the mode: in view ("V")
// new and edit, in new ("N") and edit ("E") save and cancel. Every save
// writes its audit entry at once; closing writes none.
#include <vector>

#include "core/entidades/entidades.h"
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_tcomun : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_tcomun();
    bool iniciar(const QVariantList& argumentos) override;

    controles_base::lst* lstRegistros;
    controles_base::txt* txtCodigo;
    controles_base::txt* txtDescLarga;
    controles_base::txt* txtDescCorta;
    controles_base::chk* chkActivo;
    controles_base::btnimg* btnPrimero;   // new / save
    controles_base::btnimg* btnSegundo;   // edit / cancel

    // The buttons' actions, as a click runs them.
    void primero();
    void segundo();

protected:
    void cierre() override;

private:
    void nuevo();
    void editar();
    void cancelar();
    void grabar();
    // Reads the list again and fills the list box, in the order read.
    void cargar_lista();
    // Shows the entry of that key (the first one when empty or missing).
    void mostrar(const QString& id_registro);
    void poner_vista();
    void poner_botones();
    const Entidades::cat_tcomun* entrada(const QString& id_registro) const;

    QString id_lista_, titulo_;
    std::vector<Entidades::cat_tcomun> entradas_;
};

// Shown when the list id has no row in the key registry.
inline QString sin_registro_lista(const QString& id_lista) {
    return QStringLiteral("La lista %1 no está registrada").arg(id_lista);
}
