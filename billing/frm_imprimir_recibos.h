#pragma once
// The printing of the monthly receipts of an approved billing run: a period,
// one of its approved runs, the run's receipts; the selected receipt written
// as a PDF into TmpFiles and opened, or every listed receipt written into a
// chosen folder ("Procesando i de N" as it goes, the window answering), the
// count and the folder said at the end and the last one opened. Only the
// PDFs stay: the workbooks they are made from are removed.
#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/base/frm_proceso.h"

class frm_imprimir_recibos : public controles_base::frm_proceso {
    Q_OBJECT
public:
    frm_imprimir_recibos();
    bool iniciar(const QVariantList& argumentos) override;

    // The period chosen: its approved runs; a single one is chosen at once.
    void elegir_periodo();
    // The run chosen: its receipts in the grid.
    void elegir_ciclo();
    void imprimir_seleccionado();
    void generar_archivos();

    // The receipts listed, as read: NumDoc, RazonSocial, Total_Afecto,
    // Total_Igv, Total_Documento, Id_Documento.
    const Cursor& recibos() const { return recibos_; }

    controles_base::cmb* cmbperiodo;
    controles_base::cmb* cmbciclo;
    controles_base::grd* grdrecibos;
    controles_base::btn* btnimprimir;
    controles_base::btn* btngenerar;

private:
    void escribir_seleccionado();
    void escribir_todos();

    Cursor aprobados_;  // the approved runs: Id_Periodo, Nom_Periodo, Id_Registro, Desc_Ciclo
    Cursor recibos_;
};

inline constexpr const char* kEstadoAprobado = "C";
