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
    TxtIdPersonal = f.fila("Id. Trabajador", f.solo_lectura("TxtIdPersonal"));
    TxtIdPersonal->setFixedWidth(110);
    CntDocumento = f.fila("Doc. de Identidad", new cntrs_especificos::cntdocident(this, QStringLiteral("N")));
    CntDocumento->setObjectName(QStringLiteral("CntDocumento"));
    CntDocumento->LblDocumento->hide();
    CntDocumento->LblNumero->hide();
    TxtApePat = f.fila("Apellidos Paterno", f.caja("TxtApePat"));
    TxtApeMat = f.fila("Apellidos Materno", f.caja("TxtApeMat"));
    TxtNombres = f.fila("Nombres", f.caja("TxtNombres"));
    CmbNacionalidad = f.fila("Nacional.", new cntrs_especificos::cmbpaises(this));
    CmbNacionalidad->setObjectName(QStringLiteral("CmbNacionalidad"));
    CmbSexo = f.fila("Sexo", new cntrs_especificos::cmbsexo(this));
    CmbSexo->setObjectName(QStringLiteral("CmbSexo"));
    TxtFecNac = f.fila("Fec. Nac.", f.caja("TxtFecNac"));
    TxtFecNac->setFixedWidth(100);
    CmbEstCivil = f.fila("Est. Civil", new cntrs_especificos::cmbestcivil(this));
    CmbEstCivil->setObjectName(QStringLiteral("CmbEstCivil"));
    btngrabar->setText(QStringLiteral("&Grabar"));
    btncancelar->setText(QStringLiteral("&Cancelar"));
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(340);

    mostrar(TxtIdPersonal, "Id_Personal");
    enlazar(CntDocumento->CmbDoc, "Id_DocIndet");
    enlazar(CntDocumento->TxtNumero, "NumDoc");
    enlazar(TxtApePat, "ApePat");
    enlazar(TxtApeMat, "ApeMat");
    enlazar(TxtNombres, "Nombres");
    enlazar(CmbNacionalidad, "Id_Nacionalidad");
    enlazar(CmbSexo, "Sexo");
    enlazar(TxtFecNac, "FecNac");
    enlazar(CmbEstCivil, "Id_EstCivil");
    requerir(CntDocumento->CmbDoc, QStringLiteral("Seleccione documento de identidad"));
    requerir(CntDocumento->TxtNumero, QStringLiteral("Ingrese numero de documento de identidad"));
    requerir(TxtApePat, QStringLiteral("Ingrese Apellido Paterno"));
    requerir(TxtApeMat, QStringLiteral("Ingrese Apellido Materno"));
    requerir(TxtNombres, QStringLiteral("Ingrese Nombres"));
    requerir(CmbNacionalidad, QStringLiteral("Seleccione Nacionalidad"));
    requerir(CmbSexo, QStringLiteral("Seleccione Sexo"));
    requerir(TxtFecNac, QStringLiteral("Ingrese fecha de nacimiento"));
    requerir(CmbEstCivil, QStringLiteral("Seleccione estado civil"));

    // Each field is entered only when the one before it is filled.
    entrar_si(TxtApePat, [this] { return lleno(CntDocumento->CmbDoc) && lleno(CntDocumento->TxtNumero); });
    const std::pair<QWidget*, QWidget*> cadena[] = {{TxtApeMat, TxtApePat},       {TxtNombres, TxtApeMat},
                                                    {CmbNacionalidad, TxtNombres}, {CmbSexo, CmbNacionalidad},
                                                    {TxtFecNac, CmbSexo},         {CmbEstCivil, TxtFecNac}};
    for (const auto& [campo, previo] : cadena) entrar_si(campo, [previo] { return lleno(previo); });
    // The number is left only at the type's exact width.
    salir_si(CntDocumento->TxtNumero, [this] {
        const QString tipo = CntDocumento->CmbDoc->valor();
        return tipo.isEmpty() || CntDocumento->TxtNumero->text().trimmed().size() == CntDocumento->ancho(tipo);
    });
    al_salir(CntDocumento->TxtNumero, [this] { revisar_documento(); });
}

bool frm_personal_datos::preparar() {
    if (accion == "N") {
        setWindowTitle(QStringLiteral("Registro nuevo de personal"));
        auto& e = registro<Entidades::rhs_personal>();
        e.Id_RegPension() = QString();
        e.Id_AdmFondo() = QString();
        for (QComboBox* c : {static_cast<QComboBox*>(CmbNacionalidad), static_cast<QComboBox*>(CmbSexo),
                             static_cast<QComboBox*>(CmbEstCivil), static_cast<QComboBox*>(CntDocumento->CmbDoc)})
            c->setCurrentIndex(-1);
        CntDocumento->setEnabled(true);
        CntDocumento->CmbDoc->setFocus();
        return true;
    }
    setWindowTitle(QString::fromUtf8("Edición de datos de personal"));
    const auto& e = registro<Entidades::rhs_personal>();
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
    if (iguales.filas() != 1) return;
    if (mensajes::actual().pregunta_simple(
            QString::fromUtf8("El tipo de documento y numero ingresado ya estan registrado, desea pasar a modo de edición"))) {
        if (cargar_registro(iguales.texto(0, "Id_Personal"))) preparar();
        return;
    }
    {
        const QSignalBlocker quieto(CntDocumento->CmbDoc);
        CntDocumento->CmbDoc->setCurrentIndex(-1);
    }
    CntDocumento->TxtNumero->clear();
    CntDocumento->CmbDoc->setFocus();
}

void frm_personal_datos::completar() { TxtIdPersonal->setText(clave()); }

void frm_personal_datos::grabado() { decir(QStringLiteral("Datos del empleado grabado / actualizado")); }
