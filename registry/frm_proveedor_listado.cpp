/*
 * Lists the suppliers and edits one at a time. The list reads its rows from the supplier query and
 * knows the dialog only by its registered window name. The dialog ties its controls to columns of
 * gen_proveedores; preparar sets them up by `accion`, "N" being a new record and anything else an
 * edit. For a new record, leaving the number box runs consultar_ruc, which can overwrite the name
 * and address. completar handles what no editable control holds.
 */
#include "registry/frm_proveedor_listado.h"

#include "core/consulta_ruc.h"
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

// The dialog's name below must stay equal to the last argument of the list's constructor, as that
// string is the only link between the two windows.
ventanas::Registro<frm_proveedor_listado> registro_listado("frm_proveedor_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_proveedor_datos> registro_datos("frm_proveedor_datos");

}  // namespace

frm_proveedor_listado::frm_proveedor_listado()
    : frm_listado([] { return Datos::Generales().proveedor_listado(); },
                  {{"Id_Proveedor", QStringLiteral("Id. Proveedor"), 100},
                   {"Doc_Identidad", QStringLiteral("Doc."), 60},
                   {"NumDoc", QStringLiteral("Num. Documento"), 110},
                   {"RazonSocial", QString::fromUtf8("Razón Social"), 330},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Proveedor"), QStringLiteral("frm_proveedor_datos")) {
    setWindowTitle(QStringLiteral("Listado de Proveedores"));
    grilla->setMinimumWidth(700);
    btnnuevo->setText(QStringLiteral("&Agregar Registro"));
    btneditar->setText(QStringLiteral("&Editar Registro"));
    editar_sin_fila_es_nuevo = true;
    btncontactos = agregar_boton("btncontactos", QStringLiteral("&Contactos"));
    connect(btncontactos, &QPushButton::clicked, this, &frm_proveedor_listado::contactos);
}

void frm_proveedor_listado::contactos() {
    // Without a current row the key is empty and nothing opens. GEN07 is the table code the dialog
    // also gives its base class; with the key it tells the contact list whose contacts to show.
    const QString clave = clave_actual();
    if (clave.isEmpty()) return;
    ventanas::abrir(QStringLiteral("frm_contactos_listado"), {QStringLiteral("GEN07"), clave});
}

frm_proveedor_datos::frm_proveedor_datos() : frm_datos("gen_proveedores", "GEN07") {
    formulario f(this);
    TxtIdProveedor = campo(f, f.solo_lectura("TxtIdProveedor"), {.rotulo = "Id. Proveedor", .columna = "Id_Proveedor", .solo_mostrar = true});
    TxtIdProveedor->setFixedWidth(110);
    CntDocumento = new cntrs_especificos::cntdocident(this, QStringLiteral("J"));
    CntDocumento->setObjectName(QStringLiteral("CntDocumento"));
    // The composite's own labels are hidden because the form row already labels the pair.
    CntDocumento->LblDocumento->hide();
    CntDocumento->LblNumero->hide();
    f.fila("Doc. Identidad", CntDocumento);
    // The composite is already placed in its row, so its two inner controls are only bound here,
    // each to its own column and with its own message when left empty.
    campo(CntDocumento->CmbDoc, {.rotulo = "Doc. Identidad", .columna = "Id_DocIdent", .requerido = "Seleccione Documento de Identidad"});
    campo(CntDocumento->TxtNumero, {.rotulo = "Doc. Identidad", .columna = "NumDoc", .requerido = "Ingrese Numero de Documento"});
    EdtRazonSocial = campo(f, f.nota("EdtRazonSocial", 54),
                           {.rotulo = "Razón Social", .columna = "RazonSocial", .requerido = "Ingrese Razón Social"});
    EdtDireccion = campo(f, f.nota("EdtDireccion", 54),
                         {.rotulo = "Dirección Registrada", .columna = "Direccion", .requerido = "Ingerse Direccion"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);

    al_salir(CntDocumento->TxtNumero, [this] { consultar_ruc(); });
}

bool frm_proveedor_datos::preparar() {
    // Set before the branch, so that both modes start from the same result.
    retorno = QStringLiteral("X");
    if (accion == "N") {
        setWindowTitle(QStringLiteral("Agregar nuevo registro de proveedor"));
        // A new supplier is active and the locked box keeps it so; only an edit can change the
        // state.
        ChkActivo->setChecked(true);
        ChkActivo->setEnabled(false);
        CntDocumento->setEnabled(true);
        CntDocumento->CmbDoc->setFocus();
        return true;
    }
    setWindowTitle(QString::fromUtf8("Edición de Registro de Proveedores"));
    const auto& p = registro<Entidades::gen_proveedores>();
    // An existing supplier's document is shown from the record and then locked, so type and number
    // can be chosen only while the record is new.
    CntDocumento->mostrar(p.Id_DocIdent().t(), p.NumDoc().t());
    CntDocumento->setEnabled(false);
    ChkActivo->setEnabled(true);
    EdtRazonSocial->setFocus();
    return true;
}

void frm_proveedor_datos::consultar_ruc() {
    // Both pointers are used further down, so the lookup is given up when either is missing. An
    // edit never looks anything up, which keeps the stored name and address.
    if (accion != "N" || !app().oSistema || !app().oSet) return;
    const QString tipo = CntDocumento->CmbDoc->valor();
    const QString numero = CntDocumento->TxtNumero->text().trimmed();
    if (tipo.isEmpty() || numero.size() != CntDocumento->ancho(tipo)) return;
    // The two length tests add up: for a type of width 8, an 8-character number passes the line
    // above but stops here. Only the type whose key is held in parameter GEN05, with 11
    // characters, reaches the lookup.
    if (tipo != app().oSet->valor(QStringLiteral("GEN05")).t().trimmed() || numero.size() != 11) return;
    const Proc_Sistema::InfoRuc info = app().oSistema->obtener_info_ruc(numero);
    // An invalid answer leaves the boxes as typed. A valid one replaces both, and a part it lacks
    // empties its box.
    if (info.Valido) {
        // Kept as returned; leaving the boxes upper-cases and trims them.
        EdtRazonSocial->poner_valor(info.RazonSocial.value_or(QString()));
        EdtDireccion->poner_valor(info.DireccionCompleta.value_or(QString()));
    }
    // Reached after any lookup, found or not; the early returns above leave the focus where the
    // user put it.
    EdtRazonSocial->setFocus();
}

void frm_proveedor_datos::completar() {
    auto& p = registro<Entidades::gen_proveedores>();
    // Emptied without looking at `accion` or at the former value, as the dialog has no control for
    // it. The key box is display only, so it is filled by hand from the record.
    p.Id_Ubigeo() = QString();
    TxtIdProveedor->setText(p.Id_Proveedor().t());
}

void frm_proveedor_datos::grabado() { decir(QStringLiteral("Se ha registrado datos del proveedor")); }
