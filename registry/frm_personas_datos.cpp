/*
 * Registers or edits a person, natural or legal, in one form whose usable boxes depend on the kind
 * chosen. Choosing the kind reloads the document types and switches between the three name boxes
 * and the business name. On a new person, leaving the document number looks the document up, and a
 * match loads that person and runs preparar again in editing mode. The same lookup is repeated by
 * validar before a save.
 */
#include "registry/frm_personas_datos.h"

#include "core/entidades/entidades.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_personas_datos> registro("frm_personas_datos");

}  // namespace

frm_personas_datos::frm_personas_datos() : frm_datos("gen_personas", "GEN12") {
    formulario f(this);
    TxtIdPersona = campo(f, f.solo_lectura("TxtIdPersona"), {.rotulo = "Id. Persona", .columna = "Id_Persona", .solo_mostrar = true});
    TxtIdPersona->setFixedWidth(110);
    CmbPersoneria = campo(f, f.control<cmb>("CmbPersoneria"), {.rotulo = "Tipo de Personeria", .columna = "Tipo_Personeria", .requerido = "Registre tipo de documento"});
    // Text and value alternate in this list, so valor() gives N or J, the letters the rest of the
    // form compares with.
    CmbPersoneria->llenar(QString::fromUtf8("PERSONA NATURAL,N,PERSONA JURÍDICA,J"));
    CntDocumento = new cntrs_especificos::cntdocident(this, QStringLiteral("N"));
    CntDocumento->setObjectName(QStringLiteral("CntDocumento"));
    f.fila("", CntDocumento);
    campo(CntDocumento->CmbDoc, {.rotulo = "Documento", .columna = "Id_DocIdentidad", .requerido = "Seleccione Documento de Identidad"});
    campo(CntDocumento->TxtNumero, {.rotulo = "Número", .columna = "NumDocumento", .requerido = "Ingrese Numero de Identificacion"});
    TxtApePat = campo(f, f.caja("TxtApePat"), {.rotulo = "Apellido Paterno", .columna = "ApePat"});
    TxtApeMat = campo(f, f.caja("TxtApeMat"), {.rotulo = "Apellido Materno", .columna = "ApeMat"});
    TxtNombres = campo(f, f.caja("TxtNombres"), {.rotulo = "Nombres", .columna = "Nombres"});
    TxtRazSocial = campo(f, f.caja("TxtRazSocial"), {.rotulo = "Razón Social", .columna = "RazSocial"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(380);

    // The signal activated comes only from a choice made by the user, not from setCurrentIndex in
    // preparar. Leaving the combo runs the same action again.
    connect(CmbPersoneria, &QComboBox::activated, this, [this] { elegir_personeria(); });
    al_salir(CmbPersoneria, [this] { elegir_personeria(); });
    entrar_si(CntDocumento->CmbDoc, [this] { return !CmbPersoneria->valor().isEmpty(); });
    al_salir(CntDocumento->TxtNumero, [this] { revisar_documento(); });
}

void frm_personas_datos::elegir_personeria() {
    const QString tipo = CmbPersoneria->valor();
    if (tipo.isEmpty()) return;
    // The kind must be set before Cargar_datos, which loads the document control for it.
    CntDocumento->Tipo_persona = tipo;
    CntDocumento->Cargar_datos();
    habilitar_nombres();
}

void frm_personas_datos::habilitar_nombres() {
    // Only J counts as a legal person here; with no kind chosen the three name boxes are the ones
    // enabled.
    const bool natural = CmbPersoneria->valor() != "J";
    for (txt* t : {TxtApePat, TxtApeMat, TxtNombres}) t->setEnabled(natural);
    TxtRazSocial->setEnabled(!natural);
}

bool frm_personas_datos::preparar() {
    if (accion == "N") {
        setWindowTitle(QStringLiteral("Nuevo Registro de persona"));
        CmbPersoneria->setCurrentIndex(-1);
        ChkActivo->setChecked(true);
        ChkActivo->setEnabled(false);
        CmbPersoneria->setEnabled(true);
        CntDocumento->setEnabled(true);
        CmbPersoneria->setFocus();
        return true;
    }
    setWindowTitle(QString::fromUtf8("Edición de registro de persona"));
    const auto& p = registro<Entidades::gen_personas>();
    // Anything stored other than J is treated as N. The order matters: kind, then the load, then
    // the saved document on top of it.
    CntDocumento->Tipo_persona = p.Tipo_Personeria().t() == "J" ? "J" : "N";
    CntDocumento->Cargar_datos();
    CntDocumento->mostrar(p.Id_DocIdentidad().t(), p.NumDocumento().t());
    // This reads the kind from the combo and not from p, so the combo must already show the stored
    // kind when preparar runs.
    habilitar_nombres();
    // The kind and the document identify the person, so they are locked while editing; the active
    // state is free.
    CmbPersoneria->setEnabled(false);
    CntDocumento->setEnabled(false);
    ChkActivo->setEnabled(true);
    (p.Tipo_Personeria().t() == "J" ? TxtRazSocial : TxtApePat)->setFocus();
    return true;
}

bool frm_personas_datos::revisar_documento() {
    // Outside a new registration the document is the person's own, and looking it up would find
    // the person being edited.
    if (accion != "N") return false;
    const QString tipo = CntDocumento->CmbDoc->valor();
    const QString numero = CntDocumento->TxtNumero->text().trimmed();
    if (tipo.isEmpty() || numero.isEmpty()) return false;
    const Cursor p = Datos::Generales().obtener_persona_x_iddoc_numdoc(tipo, numero);
    if (p.vacio()) return false;
    decir("El " + CntDocumento->CmbDoc->currentText().trimmed() + " " + numero +
          QString::fromUtf8(" ya ha sido registrado, se pasara al modo de edición"));
    // The first match is loaded and preparar then sets the form up for it. The result is true even
    // if the load fails, so validar stops the save in either case.
    if (cargar_registro(p.texto(0, "Id_Persona"))) preparar();
    return true;
}

bool frm_personas_datos::validar() {
    // A save that never left the number box: a registered document is edited,
    // never registered a second time.
    if (revisar_documento()) return false;
    const bool natural = CmbPersoneria->valor() == "N";
    // The conditions are worked out once, when the table is built, and the first that holds gives
    // its message and the focus. A natural person with a paternal surname but only spaces in the
    // maternal one stops at the second row.
    const struct {
        bool falta;
        txt* caja;
        const char* mensaje;
    } reglas[] = {
        {natural && TxtApePat->text().trimmed().isEmpty(), TxtApePat, "Ingrese Apellidos Paterno"},
        {natural && TxtApeMat->text().trimmed().isEmpty(), TxtApeMat, "Ingrese Apellidos Materno"},
        {natural && TxtNombres->text().trimmed().isEmpty(), TxtNombres, "Ingrese Nombres"},
        {!natural && TxtRazSocial->text().trimmed().isEmpty(), TxtRazSocial, "Ingrese Razón Social"},
    };
    for (const auto& r : reglas) {
        if (!r.falta) continue;
        decir(QString::fromUtf8(r.mensaje));
        r.caja->setFocus();
        return false;
    }
    return true;
}

void frm_personas_datos::grabado() {
    // A new person has a key only once it is saved, so the box is filled here.
    TxtIdPersona->setText(clave());
    decir(QStringLiteral("Registro de persona grabado / actualizado"));
}
