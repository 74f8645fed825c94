#pragma once
// The person finder: a natural person found by document or by names (three
// or more characters anywhere in "surnames, names"); Enter or a double-click
// hands back the person's key, the add button registers one; closing hands
// back "X".
#include <vector>

#include "ui/base/controles.h"
#include "ui/base/frm_base.h"
#include "ui/listas/personas.h"

class frm_buscar_persona : public controles_base::frm_base {
    Q_OBJECT
public:
    static constexpr int kMinimo = 3;
    frm_buscar_persona();
    bool iniciar(const QVariantList& argumentos) override;

    // 1: by document, 2: by names.
    void poner_modo(int modo);
    // Leaving a full number: the persons of that document.
    void buscar_documento();
    void buscar_nombres(const QString& texto);
    void elegir();
    void agregar();

    controles_base::opts* OptModo;
    QLabel* LblBusqueda;
    cntrs_especificos::cntdocident* CntDocumento;
    controles_base::txt* TxtNombres;
    controles_base::lst* LstResultado;
    controles_base::btnimg* BtnAgregar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Persona {
        QString id, documento, numero, nombre;
    };
    void mostrar(const std::vector<const Persona*>& encontradas);
    std::vector<Persona> personas_;
};
