#pragma once
// Collection agents: the outside businesses that collect payments for the
// utility. Their list (a menu entry), the record dialog that registers or
// edits one (table code CJA02, audited), and the chooser the user editor
// opens for a user linked to an agent.
#include "core/cursor.h"
#include "ui/base/frm_datos.h"
#include "ui/base/frm_listado.h"
#include "ui/base/frm_seleccion.h"
#include "ui/listas/listas.h"
#include "ui/listas/lugares.h"
#include "ui/listas/personas.h"

class frm_agente_listado : public controles_base::frm_listado {
    Q_OBJECT
public:
    frm_agente_listado();
};

class frm_agente_datos : public controles_base::frm_datos {
    Q_OBJECT
public:
    frm_agente_datos();

    controles_base::txt* TxtIdAgente;
    cntrs_especificos::cmbtcomun* CmbRubro;
    controles_base::txt* TxtRuc;
    controles_base::txt* TxtRazonSocial;
    cntrs_especificos::cntdocident* CntDocumento;
    controles_base::txt* TxtNomApe;
    controles_base::edt* EdtDireccion;
    controles_base::edt* EdtReferencia;
    cntrs_especificos::cntubigeo* CntUbigeo;
    controles_base::txt* TxtLongitud;
    controles_base::txt* TxtLatitud;
    controles_base::txt* TxtFecInicio;
    controles_base::txt* TxtContrato;
    controles_base::chk* ChkActivo;

protected:
    bool preparar() override;
    void completar() override;
};

// The active agents whose trimmed business name begins with the trimmed
// filter (every active agent for an empty one), by business name: Id_Agente
// and Texto ("Razon_Social - NomApe"), each trimmed.
Cursor agentes_para_elegir(const Cursor& agentes, const QString& filtro);

class frm_busca_agente : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_busca_agente();
};
