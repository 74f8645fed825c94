#pragma once
// The loader of an attached file: its type, title, annotation and the file
// chosen. Returns "X" when closed without loading, otherwise the type key,
// title, annotation and path joined by "|", each trimmed. The file is read
// later, by whoever stores it.
#include "ui/base/controles.h"
#include "ui/base/frm_base.h"

class frm_load_file : public controles_base::frm_base {
    Q_OBJECT
public:
    frm_load_file();
    bool iniciar(const QVariantList& argumentos) override;

    void buscar_tipo();
    void buscar_archivo();
    // The checks in order; the first that fails is shown and the window stays.
    void cargar();

    controles_base::txt* txttipo;
    controles_base::btn* btnbuscartipo;
    controles_base::txt* txttitulo;
    controles_base::edt* edtanotacion;
    controles_base::txt* txtruta;
    controles_base::btn* btnbuscararchivo;
    controles_base::btn* btncargar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString tipo_, extension_;
};
