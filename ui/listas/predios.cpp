/*
 * Fills two property panels, each from the first row of one query. In cntpredio the code box
 * itself holds the key: a key typed or chosen ends in cargar_datos, which fills the card, keeps
 * the owner's key and emits cambiado. In cntpredtotal the box is locked and the key lives in
 * predio_; cargar_predio reads by it and writes the box from the row found. Both cards read their
 * columns through primera and unir, so a result without rows gives empty texts instead of an
 * out-of-range row.
 */
#include "ui/listas/predios.h"

#include <QStringList>

#include "datos/registry/datos_generales.h"

using namespace controles_base;

namespace cntrs_especificos {

namespace {

// The search the two panels open, over every property.
const char* kBusqueda = "frm_buscar_predio";

// Texts of the first row, each trimmed, joined by single blanks (an empty
// one adds none).
QString unir(const Cursor& c, const QStringList& columnas) {
    QStringList partes;
    // With "Av.", an empty text and "123" the result is "Av. 123": skipping the empty part keeps a
    // double blank out of the address. Without rows the list stays empty and so does the result.
    for (const QString& col : columnas)
        if (const QString t = c.filas() > 0 ? c.texto(0, col).trimmed() : QString(); !t.isEmpty()) partes << t;
    return partes.join(' ');
}

QString primera(const Cursor& c, const char* columna) { return c.filas() > 0 ? c.texto(0, columna).trimmed() : QString(); }

}  // namespace

// ---------------------------------------------------------------- cntpredio

cntpredio::cntpredio(QWidget* padre) : cnt_selector(QString::fromLatin1(kBusqueda), padre) {
    codigo->setObjectName(QStringLiteral("txtIdPredio"));
    boton->setObjectName(QStringLiteral("Btnimg1"));
    codigo->setMaxLength(kLargo);
    como_tarjeta("Id. Predio", 1, 130);
    EdtDireccion = dato_nota("Dirección", "EdtDireccion", 44);
    TxtTipo = dato("Tipo de Predio", "TxtTipo");
    TxtTConst = dato("Tipo de Construcción", "TxtTConst");
    TxtEstado = dato("Estado del Predio", "TxtEstado");
    TxtPropietario = dato("Propietario", "TxtPropietario");
}

void cntpredio::codigo_dejado() {
    const QString t = codigo->text().trimmed();
    // A short key is filled with zeros on the left up to kLargo: "123" becomes "0000000123". An
    // empty box is left alone, or it would turn into a key of ten zeros.
    if (!t.isEmpty()) codigo->setText(t.rightJustified(kLargo, QLatin1Char('0')));
    cargar_datos(codigo->text());
}

void cntpredio::cargar_datos(const QString& Id_Predio) {
    // A failed read has no row: the panel shows what an unknown key shows.
    const Cursor p = Datos::Generales().datos_predio(Id_Predio.trimmed());
    // The mark is added even when both columns are empty, so a key without a row shows " REF:"
    // here and not an empty box.
    EdtDireccion->poner_valor(primera(p, "Direccion") + " REF:" + primera(p, "Referencia"));
    TxtTipo->setText(primera(p, "Tipo_Predio"));
    TxtTConst->setText(primera(p, "Id_TConstruccion"));
    TxtEstado->setText(primera(p, "Estado_Habitable"));
    TxtPropietario->setText(primera(p, "Propietario"));
    Id_Propitario = primera(p, "Id_Propietario");
    // The signal carries the box's text, not Id_Predio; a caller that passes another key must set
    // the box first, as elegido does.
    emit cambiado(codigo->text().trimmed());
}

void cntpredio::limpiar() {
    // Clears the key, the card and the owner together, without emitting cambiado itself.
    codigo->clear();
    vaciar_datos();
    Id_Propitario.clear();
}

void cntpredio::buscar() {
    // Emptied before the search opens, so a search that ends without a choice leaves no earlier
    // property or owner behind.
    limpiar();
    cnt_selector::buscar();
}

void cntpredio::elegido(const QString& clave) {
    codigo->setText(clave);
    cargar_datos(clave);
}

// ---------------------------------------------------------------- cntpredtotal

cntpredtotal::cntpredtotal(QWidget* padre) : cnt_selector(QString::fromLatin1(kBusqueda), padre) {
    codigo->setObjectName(QStringLiteral("txtIdPredio"));
    boton->setObjectName(QStringLiteral("Btnimg1"));
    codigo->setReadOnly(true);
    codigo->setEnabled(false);
    como_tarjeta("Id. Predio", 2);
    txtUbigeo = dato("UbiGeo", "txtUbigeo", 2);
    EdtDireccion = dato_nota("Dirección", "EdtDireccion", 44, 2);
    txtTPredio = dato("Tipo", "txtTPredio");
    TxtEstPredio = dato("Estado", "TxtEstPredio");
    TxtPiscina = dato("Piscina", "TxtPiscina");
    TxtPozo = dato("Pozo", "TxtPozo");
    txtPisos = dato("Pisos", "txtPisos");
    TxtTSuelo = dato("Suelo", "TxtTSuelo");
    TxtVereda = dato("Vereda", "TxtVereda");
    TxtPropietario = dato("Propietario", "TxtPropietario", 2);
    TxtDocIdentidad = dato("Doc. Prop.", "TxtDocIdentidad", 2);
}

void cntpredtotal::cargar_predio() {
    // With no key held this returns before clearing anything; callers that drop the key must empty
    // the card themselves, as buscar and poner_campo do.
    if (predio_.trimmed().isEmpty()) return;
    limpiar_datos();
    const Cursor p = Datos::Generales().datos_total_predio(predio_.trimmed());
    // The box takes the key from the row, so it stays empty when no row is found, while predio_
    // still holds the key asked for.
    txtIdPredio->setText(primera(p, "Id_Predio"));
    txtUbigeo->setText(primera(p, "Ubigeo"));
    EdtDireccion->poner_valor(unir(p, {"TipVia", "NomVia", "NumOperacion", "TipZona", "NomZona", "Sector"}));
    txtTPredio->setText(primera(p, "Tipo_Predio"));
    TxtEstPredio->setText(primera(p, "Estado_Habitable"));
    TxtPiscina->setText(primera(p, "Piscina"));
    TxtPozo->setText(primera(p, "Pozo"));
    txtPisos->setText(primera(p, "Num_Pisos"));
    TxtTSuelo->setText(primera(p, "Tipo_Suelo"));
    TxtVereda->setText(primera(p, "Mat_Vereda"));
    TxtPropietario->setText(primera(p, "NomsPropietario"));
    TxtDocIdentidad->setText(primera(p, "Doc_Identidad"));
}

void cntpredtotal::limpiar_datos() {
    txtIdPredio->clear();
    vaciar_datos();
}

void cntpredtotal::buscar() {
    // Dropped first so that the signal at the end carries an empty key unless elegido has set a
    // new one meanwhile.
    predio_.clear();
    limpiar_datos();
    cnt_selector::buscar();
    emit cambiado(predio_);
}

void cntpredtotal::elegido(const QString& clave) {
    predio_ = clave;
    cargar_predio();
}

}  // namespace cntrs_especificos
