/*
 * Fills a card of read-only boxes from one study's record and opens the document attached to it.
 * cargar_datos empties the card, reads the record by Id_Factibilidad and keeps its Id_Archivo, the
 * key that descargar passes on later. The button follows that state: off until a record is found,
 * and off again after limpiar_datos.
 */
#include "requests/cntfactibilidad.h"

#include "datos/requests/datos_solpsp.h"
#include "reports/datos_archivos.h"
#include "ui/base/modelo_cursor.h"

using namespace controles_base;

namespace cntrs_especificos {

cntfactibilidad::cntfactibilidad(QWidget* padre) : cnt_selector(QString(), padre) {
    // txtIdRegistro and Btnimg1 are references to codigo and boton, so these lines adapt the
    // inherited controls instead of making new ones.
    txtIdRegistro->setObjectName(QStringLiteral("txtIdRegistro"));
    txtIdRegistro->setReadOnly(true);
    txtIdRegistro->setEnabled(false);
    Btnimg1->setObjectName(QStringLiteral("Btnimg1"));
    Btnimg1->poner_imagen(QStringLiteral("descargar.ico"));
    Btnimg1->setToolTip(QStringLiteral("Descargar Documento"));
    como_tarjeta("Id. Registro", 2, 140);
    TxtSolicitud = dato("Solicitud", "TxtSolicitud", 2);
    TxtTipoFact = dato("Registro", "TxtTipoFact");
    TxtFEmision = dato("Fec. Emision", "TxtFEmision");
    TxtEmisor = dato("Emitido por", "TxtEmisor", 2);
    TxtDocumento = dato("Documento", "TxtDocumento", 2);
    Edtanota = dato_nota("Anotación / Resumen", "Edtanota", 60, 2);
    TxtResultado = dato("Resultado", "TxtResultado");
    Btnimg1->setEnabled(false);
}

void cntfactibilidad::cargar_datos() {
    const QString clave = Id_Factibilidad.trimmed();
    if (clave.isEmpty()) return;
    // Emptied before reading, so that a key without a record leaves a blank card and not the
    // previous study's data.
    limpiar_datos();
    const Cursor filas = Datos::SolPsp().datos_factibilidad(clave);
    if (filas.vacio()) return;
    const auto texto = [&](const char* columna) { return filas.texto(0, columna); };
    txtIdRegistro->setText(texto("Id_Registro"));
    TxtSolicitud->setText(texto("Tipo_Solicitud"));
    TxtTipoFact->setText(texto("Tipo_Factibilidad"));
    TxtFEmision->setText(modelo_cursor::texto(filas.valor(0, "Fec_Emision")));
    TxtEmisor->setText(texto("Emitido_por"));
    TxtDocumento->setText(texto("Documento") + " " + texto("CodDocumento"));
    Edtanota->poner_valor(texto("Anotacion"));
    TxtResultado->setText(texto("Resultado"));
    Id_Archivo = texto("Id_Archivo");
    // Switched on for every study found; when its file key is blank, descargar returns without
    // doing anything.
    Btnimg1->setEnabled(true);
}

void cntfactibilidad::limpiar_datos() {
    txtIdRegistro->clear();
    vaciar_datos();
    Id_Archivo.clear();
    Btnimg1->setEnabled(false);
}

void cntfactibilidad::descargar() {
    if (Id_Archivo.trimmed().isEmpty()) return;
    Datos::Archivos().descargar_archivo(Id_Archivo.trimmed(), QStringLiteral("V"));
}

}  // namespace cntrs_especificos
