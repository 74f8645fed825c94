/*
 * Keeps the series under which documents are issued, with a list and a dialog that adds or edits
 * one record of ctb_series. The list names the dialog by its registered name, and most of the
 * dialog's fields are tied to columns. Around them, preparar decides what may be changed, validar
 * looks for a clash with other series, and completar sets what no field supplies.
 */
#include "cash/frm_series.h"

#include "core/entidades/entidades.h"
#include "datos/cash/datos_contabilidad.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_series> registro_listado("frm_series", ventanas::Modo::NoModal);
ventanas::Registro<frm_series_datos> registro_datos("frm_series_datos");

}  // namespace

frm_series::frm_series()
    : frm_listado([] { return Datos::Contabilidad().serie_listado_completo(); },
                  {{"Id_Serie", QStringLiteral("Id. Serie"), 100},
                   {"Mostrar", QStringLiteral("Doc / Serie / Correlativo"), 360},
                   {"Sucursal", QString::fromUtf8("Sucursal de Emisión"), 200},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Serie"), QStringLiteral("frm_series_datos")) {
    setWindowTitle(QStringLiteral("Series de Documentos Emitidos"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    editar_sin_fila_es_nuevo = true;
}

frm_series_datos::frm_series_datos() : frm_datos("ctb_series", "CTB04") {
    titulos(QStringLiteral("Registro de Nueva Serie"), QString::fromUtf8("Edición de registro de serie"));
    mensaje_grabado(QStringLiteral("Datos de la serie grabados / actualizado"));
    formulario f(this);
    TxtIdSerie = campo(f, f.solo_lectura("TxtIdSerie"), {.rotulo = "Id. Serie", .columna = "Id_Serie", .solo_mostrar = true});
    TxtIdSerie->setFixedWidth(110);
    // Issued types only, without the inversely counted ones.
    cmbdoctrib = campo(f, new cntrs_especificos::cmbdoctrib(this, QStringLiteral("E")),
                       {.rotulo = "Documento", .columna = "Id_Documento", .requerido = "Seleccion Documento",
                        .nombre = "cmbdoctrib"});
    TxtSerie = campo(f, f.caja("TxtSerie"), {.rotulo = "Serie", .columna = "Serie", .requerido = "Ingrese Serie documento"});
    TxtSerie->setFixedWidth(70);
    CmbSucursal = campo(f, new cntrs_especificos::cmbsucursales(this),
                        {.rotulo = "Sucursal", .columna = "Id_Sucursal", .requerido = "Seleccione Sucursal",
                         .nombre = "CmbSucursal"});
    EdtDescripcion = campo(f, f.nota("EdtDescripcion", 60),
                           {.rotulo = "Descripción", .columna = "Descripcion", .requerido = QString::fromUtf8("Ingrese descripción")});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.columna = "Estado"});
    f.pie({btngrabar, btncancelar});
    f.ancho_controles(360);
}

// A new series starts active and cannot be created otherwise. The document type is open only then;
// on an edit it is locked, and the focus goes to the series text because a disabled control cannot
// take it.
bool frm_series_datos::preparar() {
    const bool nuevo = accion == "N";
    if (nuevo) {
        ChkActivo->setChecked(true);
        cmbdoctrib->setCurrentIndex(-1);
        CmbSucursal->setCurrentIndex(-1);
    }
    ChkActivo->setEnabled(!nuevo);
    cmbdoctrib->setEnabled(nuevo);
    (nuevo ? static_cast<QWidget*>(cmbdoctrib) : TxtSerie)->setFocus();
    return true;
}

// Two series of one type with one text would number two documents alike:
// the text is checked against the type's other series, at any branch, on a
// new series and on an edit (the series itself left out).
bool frm_series_datos::validar() {
    const QString tipo = cmbdoctrib->valor().trimmed();
    const QString serie = TxtSerie->text().trimmed();
    // Empty for a new series, so no row is skipped below. On an edit it holds the record's own
    // key, without which saving an unchanged series would clash with itself.
    const QString propia = accion == "N" ? QString() : clave();
    const Cursor series = Datos::Contabilidad().serie_listado();
    // If the list cannot be read, uniqueness cannot be shown, so the save is refused.
    if (series.fallido()) return false;
    for (int i = 0; i < series.filas(); ++i) {
        if (series.texto(i, "Id_Documento") != tipo) continue;
        if (!propia.isEmpty() && series.texto(i, "Id_Serie") == propia) continue;
        // Capitals make no difference: "f001" clashes with "F001" of the same type, though another
        // type may use that text.
        if (series.texto(i, "Serie").compare(serie, Qt::CaseInsensitive) == 0) {
            decir(QStringLiteral("La serie ingresada ya esta registrada"));
            TxtSerie->setFocus();
            return false;
        }
    }
    return true;
}

void frm_series_datos::completar() {
    // A reference, so the value assigned below goes into the record itself.
    auto& s = registro<Entidades::ctb_series>();
    // The stored correlative is the issuing procedures'; the modify keeps it.
    if (accion == "N") s.Correlativo() = 0;
    TxtIdSerie->setText(clave());
}
