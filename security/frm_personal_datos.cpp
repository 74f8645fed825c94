/*
 * Registers or edits a rhs_personal record, leading the user through the fields in a fixed order.
 * The constructor binds controls to columns and installs the focus conditions, which share the
 * test in lleno. preparar sets the form up for a new or an existing member; leaving the document
 * number runs revisar_documento, which can load another record into the same form and call
 * preparar again. Both branches of preparar must therefore set the state of the document controls
 * themselves.
 */
#include "security/frm_personal_datos.h"

#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "datos/security/datos_rechum.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_personal_datos> registro("frm_personal_datos");

// Text of blanks alone counts as empty. A widget that is neither a line edit nor a cmb counts as
// filled, so it does not hold up the field after it.
bool lleno(const QWidget* w) {
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return !t->text().trimmed().isEmpty();
    if (auto* c = qobject_cast<const cmb*>(w)) return !c->valor().isEmpty();
    return true;
}

}  // namespace

frm_personal_datos::frm_personal_datos() : frm_datos("rhs_personal", "RHS01") {
    // Closed only by "Cancelar" or a save.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    formulario f(this);
    TxtIdPersonal = campo(f, f.solo_lectura("TxtIdPersonal"), {.rotulo = "Id. Trabajador", .columna = "Id_Personal", .solo_mostrar = true});
    TxtIdPersonal->setFixedWidth(110);
    CntDocumento = f.fila("Doc. de Identidad", new cntrs_especificos::cntdocident(this, QStringLiteral("N")));
    CntDocumento->setObjectName(QStringLiteral("CntDocumento"));
    // The form row already carries a label, so the composite control's own two labels are hidden.
    CntDocumento->LblDocumento->hide();
    CntDocumento->LblNumero->hide();
    // Type and number sit inside one composite control but belong to different columns, so each is
    // bound separately, without a form row of its own.
    campo(CntDocumento->CmbDoc, {.rotulo = "Doc. de Identidad", .columna = "Id_DocIndet",
                                 .requerido = "Seleccione documento de identidad"});
    campo(CntDocumento->TxtNumero, {.rotulo = "Doc. de Identidad", .columna = "NumDoc",
                                    .requerido = "Ingrese numero de documento de identidad"});
    TxtApePat = campo(f, f.caja("TxtApePat"), {.rotulo = "Apellidos Paterno", .columna = "ApePat", .requerido = "Ingrese Apellido Paterno"});
    TxtApeMat = campo(f, f.caja("TxtApeMat"), {.rotulo = "Apellidos Materno", .columna = "ApeMat", .requerido = "Ingrese Apellido Materno"});
    TxtNombres = campo(f, f.caja("TxtNombres"), {.rotulo = "Nombres", .columna = "Nombres", .requerido = "Ingrese Nombres"});
    CmbNacionalidad = campo(f, new cntrs_especificos::cmbpaises(this),
                            {.rotulo = "Nacional.", .columna = "Id_Nacionalidad", .requerido = "Seleccione Nacionalidad",
                             .nombre = "CmbNacionalidad"});
    CmbSexo = campo(f, new cntrs_especificos::cmbsexo(this),
                    {.rotulo = "Sexo", .columna = "Sexo", .requerido = "Seleccione Sexo", .nombre = "CmbSexo"});
    TxtFecNac = campo(f, f.caja("TxtFecNac"), {.rotulo = "Fec. Nac.", .columna = "FecNac", .requerido = "Ingrese fecha de nacimiento"});
    TxtFecNac->setFixedWidth(100);
    CmbEstCivil = campo(f, new cntrs_especificos::cmbestcivil(this),
                        {.rotulo = "Est. Civil", .columna = "Id_EstCivil", .requerido = "Seleccione estado civil",
                         .nombre = "CmbEstCivil"});
    btngrabar->setText(QStringLiteral("&Grabar"));
    btncancelar->setText(QStringLiteral("&Cancelar"));
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(340);

    // Each field is entered only when the one before it is filled.
    entrar_si(TxtApePat, [this] { return lleno(CntDocumento->CmbDoc) && lleno(CntDocumento->TxtNumero); });
    // Each pair is the field to enter and the one that must be filled first; CmbSexo, for
    // instance, waits for CmbNacionalidad. A field added to the form needs its own pair, and the
    // field after it a changed one.
    const std::pair<QWidget*, QWidget*> cadena[] = {{TxtApeMat, TxtApePat},       {TxtNombres, TxtApeMat},
                                                    {CmbNacionalidad, TxtNombres}, {CmbSexo, CmbNacionalidad},
                                                    {TxtFecNac, CmbSexo},         {CmbEstCivil, TxtFecNac}};
    // The pointer is captured by value because the conditions run long after this loop and its
    // local array are gone.
    for (const auto& [campo, previo] : cadena) entrar_si(campo, [previo] { return lleno(previo); });
    // The number is left only at the type's exact width.
    salir_si(CntDocumento->TxtNumero, [this] {
        // With no type chosen the number can be left, so the user can go back and pick one. If the
        // width for the chosen type is 8, seven characters or an empty box hold the focus and
        // eight release it.
        const QString tipo = CntDocumento->CmbDoc->valor();
        return tipo.isEmpty() || CntDocumento->TxtNumero->text().trimmed().size() == CntDocumento->ancho(tipo);
    });
    al_salir(CntDocumento->TxtNumero, [this] { revisar_documento(); });
}

bool frm_personal_datos::preparar() {
    if (accion == "N") {
        setWindowTitle(QStringLiteral("Registro nuevo de personal"));
        auto& e = registro<Entidades::rhs_personal>();
        // No control of this form is bound to these two columns, so a new record gets their empty
        // values here.
        e.Id_RegPension() = QString();
        e.Id_AdmFondo() = QString();
        // Index -1 leaves every combo without a choice, so a first entry is not taken for the
        // user's answer. The casts give the list one common element type.
        for (QComboBox* c : {static_cast<QComboBox*>(CmbNacionalidad), static_cast<QComboBox*>(CmbSexo),
                             static_cast<QComboBox*>(CmbEstCivil), static_cast<QComboBox*>(CntDocumento->CmbDoc)})
            c->setCurrentIndex(-1);
        CntDocumento->setEnabled(true);
        CntDocumento->CmbDoc->setFocus();
        return true;
    }
    setWindowTitle(QString::fromUtf8("Edición de datos de personal"));
    const auto& e = registro<Entidades::rhs_personal>();
    // The document is shown and then locked: editing a member does not change it.
    CntDocumento->mostrar(e.Id_DocIndet().t(), e.NumDoc().t());
    CntDocumento->setEnabled(false);
    TxtApePat->setFocus();
    return true;
}

void frm_personal_datos::revisar_documento() {
    if (accion != "N") return;
    const QString tipo = CntDocumento->CmbDoc->valor();
    const QString numero = CntDocumento->TxtNumero->text().trimmed();
    if (tipo.isEmpty() || numero.isEmpty()) return;
    const Cursor iguales = Datos::RecHum().obtener_personal_x_doc_numero(tipo, numero);
    // No match needs no question, and several matches give no single member to switch to, so both
    // leave the form as it is.
    if (iguales.filas() != 1) return;
    if (mensajes::actual().pregunta_simple(
            QString::fromUtf8("El tipo de documento y numero ingresado ya estan registrado, desea pasar a modo de edición"))) {
        // preparar runs again only after a successful load, to set the title, document controls
        // and focus for the loaded record.
        if (cargar_registro(iguales.texto(0, "Id_Personal"))) preparar();
        return;
    }
    {
        // Signals are held back only while the type is cleared, so handlers of the combo do not
        // react to it. With the type empty, the exit condition on the number also lets the focus
        // go to the combo.
        const QSignalBlocker quieto(CntDocumento->CmbDoc);
        CntDocumento->CmbDoc->setCurrentIndex(-1);
    }
    CntDocumento->TxtNumero->clear();
    CntDocumento->CmbDoc->setFocus();
}

void frm_personal_datos::completar() { TxtIdPersonal->setText(clave()); }

void frm_personal_datos::grabado() { decir(QStringLiteral("Datos del empleado grabado / actualizado")); }
