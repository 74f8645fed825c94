#pragma once
// The budget of a request or of a registered person: the header, the lines
// that budget templates price into labour and material lines, their totals
// and the one save of the whole budget as its packed text. A new budget is
// open to every input; a saved one standing in "R" can lose lines and take
// further templates; any other state is shown for viewing only. The request
// chooser the window opens stands here too.
#include "core/entidades/entidades.h"
#include "datos/requests/calculo_presupuesto.h"
#include "ui/base/frm_documento.h"
#include "ui/base/frm_seleccion.h"
#include "ui/listas/listas.h"
#include "ui/listas/personas.h"
#include "ui/listas/predios.h"

class frm_presupuesto : public controles_base::frm_documento {
    Q_OBJECT
public:
    frm_presupuesto();
    bool iniciar(const QVariantList& argumentos) override;

    // "Solicitud:" clicked: the request link on or off.
    void marcar_solicitud();
    // "Predio Vinculado" clicked without a request: the property panel open or emptied.
    void marcar_predio();
    // Leaving the request key: padded to ten and loaded.
    void solicitud_ingresada();
    // The request search: the chooser of the branch's requests in "06".
    void buscar_solicitud();
    // A request shown; in a new budget it must exist and stand in "06".
    bool cargar_solicitud(const QString& clave);
    // The add button: a template chosen and priced into lines at the end.
    bool agregar_plantilla();
    // The remove button: the current line, after the question.
    void eliminar_linea();
    // "Grabar".
    bool registrar() { return grabar(); }
    // The save text of the window as it stands; nothing when a value is too
    // wide for its field.
    std::optional<QString> texto_grabacion() const;
    // Leaving the emission date: the validity date follows.
    void fecha_emitida();

    controles_base::txt* TxtIdPresupuesto;
    controles_base::cmb* CmbPrioridad;
    cntrs_especificos::cmbtarifariotrab* CmbTarifario;
    controles_base::txt* TxtFecEmision;
    controles_base::txt* TxtFecVcmto;
    controles_base::chk* ChkSolicitud;
    controles_base::txt* TxtIdSolicitud;
    controles_base::btnimg* BtnBuscarSolicitud;
    controles_base::txt* TxtTipoSolicitud;
    controles_base::chk* ChkPredio;
    cntrs_especificos::cntpredio* CntPredio;
    cntrs_especificos::cntperemp* CntPersona;
    controles_base::txtdecimal* TxtMetros;
    controles_base::txt* TxtPersonal;
    controles_base::txt* TxtHoras;
    controles_base::btnimg* btnagregar;
    controles_base::btnimg* btneliminar;
    controles_base::lineas_documento* lineas;
    controles_base::txt* TxtCantidad;
    controles_base::txt* TxtUndMed;
    controles_base::txt* TxtPrecioUnit;
    controles_base::txt* TxtLinAfecto;
    controles_base::txt* TxtLinInafecto;
    controles_base::txt* TxtLinExonerado;
    controles_base::txt* TxtLinGratuito;
    controles_base::txt* TxtLinImpuesto;
    controles_base::txt* TxtAfecto;
    controles_base::txt* TxtInafecto;
    controles_base::txt* TxtExonerado;
    controles_base::txt* TxtGratuito;
    controles_base::txt* TxtImpuesto;
    controles_base::txt* TxtTotal;
    controles_base::btn* btngrabar;

    // The estimates the templates add up: persons and minutes.
    qint64 personas() const { return personas_; }
    qint64 minutos() const { return minutos_; }

protected:
    bool validar() override;
    QString escribir() override;
    void grabado() override;

private:
    void mostrar_estimados();
    void mostrar_linea(int fila);
    void vaciar_solicitud();
    QList<presupuesto::Linea> lineas_de_la_lista() const;

    qint64 personas_ = 0;
    qint64 minutos_ = 0;
    // The request loaded, for its service type; Valido false without one.
    Entidades::psp_solicitudes solicitud_;
    bool nuevo_ = true;
};

class frm_seleccionar_solicitud : public controles_base::frm_seleccion {
    Q_OBJECT
public:
    frm_seleccionar_solicitud();
    // A request state and a branch, both required.
    bool iniciar(const QVariantList& argumentos) override;

protected:
    Cursor leer(const QVariantList& argumentos) override;
};
