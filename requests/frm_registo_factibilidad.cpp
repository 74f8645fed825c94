/*
 * Registers the result of one pending feasibility study together with its PDF. preparar refuses a
 * study that already has a result and keeps its kind in tipo_, which validar uses to find the
 * required user right and grabado to word the message. escribir replaces the usual write: it reads
 * the chosen file and sends record and bytes in one call. The return value starts as false and
 * turns true only in grabado.
 */
#include "requests/frm_registo_factibilidad.h"

#include <QFile>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/requests/datos_solpsp.h"
#include "reports/datos_archivos.h"
#include "reports/escritorio.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using namespace cntrs_especificos;

namespace {

// The sample: the first study of a database, pending on the demonstration's.
ventanas::Registro<frm_registo_factibilidad> registro("frm_registo_factibilidad", ventanas::Modo::Modal,
                                                      {QStringLiteral("0000000001")});

// Ties a study kind to its caption and to the user attribute needed to register it. A new kind
// needs one row in the table below; without it the lookup fails and validar refuses the study.
struct Clase {
    const char* tipo;
    const char* texto;
    const char* atributo;
};
constexpr Clase kClases[] = {
    {"TC", "TÉCNICA", "SOL02"},
    {"OP", "OPERATIVA", "SOL03"},
    {"CM", "COMERCIAL", "SOL04"},
    {"LG", "LEGAL", "SOL05"},
};

// The stored code is trimmed before comparing, so "TC " finds the TC row. The pointer refers to a
// static table and stays valid; an unknown kind gives null, which both callers test.
const Clase* clase(const QString& tipo) {
    for (const Clase& c : kClases)
        if (tipo.trimmed() == QLatin1String(c.tipo)) return &c;
    return nullptr;
}

// Joins the non-blank parts with single spaces, so a missing surname leaves no gap: "ANA", "" and
// " RUIZ " give "ANA RUIZ".
QString unir(std::initializer_list<QString> partes) {
    QStringList r;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty()) r << p.trimmed();
    return r.join(' ');
}

}  // namespace

QString texto_factibilidad(const QString& tipo) {
    const Clase* c = clase(tipo);
    return c ? QString::fromUtf8(c->texto) : QString();
}

QString atributo_factibilidad(const QString& tipo) {
    const Clase* c = clase(tipo);
    return c ? QString::fromLatin1(c->atributo) : QString();
}

frm_registo_factibilidad::frm_registo_factibilidad() : frm_datos("psp_factibilidades_solictudes", "PSP03") {
    titulos(QStringLiteral("Registro de Factibilidad"), QStringLiteral("Registro de Factibilidad"));
    formulario f(this);
    // These five boxes are only placed, not declared with campo: preparar fills them from the
    // request, and they are not bound to columns of the study.
    TxtIdSolicitud = f.fila("Solicitud", f.solo_lectura("TxtIdSolicitud"));
    TxtFecPresenta = f.fila("Fec. Presentación", f.solo_lectura("TxtFecPresenta"));
    TxtSolicitante = f.fila("Solicitante", f.solo_lectura("TxtSolicitante"));
    TxtTipoSolic = f.fila("Tipo Solic.", f.solo_lectura("TxtTipoSolic"));
    TxtFactibilidad = f.fila("Factibilidad", f.solo_lectura("TxtFactibilidad"));
    for (txt* t : {TxtIdSolicitud, TxtFecPresenta}) t->setFixedWidth(110);
    CmbDocumento = cmbtcomun::crear(this, QStringLiteral("GEN15"));
    CmbDocumento->setObjectName(QStringLiteral("CmbDocumento"));
    TxtCodDocumento = f.caja("TxtCodDocumento");
    f.fila("Documento", CmbDocumento, {{"", TxtCodDocumento}});
    OptResultado = new opts(this, {QStringLiteral("Factible"), QStringLiteral("No Factible")});
    OptResultado->setObjectName(QStringLiteral("OptResultado"));
    f.fila("Resultado", OptResultado);
    TxtFecEmision = f.fila("Fecha  Emisión del Documento", f.fecha("TxtFecEmision"));
    EdtAnotacion = f.fila("Anotación Resumen del Resultado", f.nota("EdtAnotacion", 70));
    TxtArchivo = f.solo_lectura("TxtArchivo");
    // Upper-casing is turned off because the box holds a path, and on a case-sensitive file system
    // a changed letter names another file.
    TxtArchivo->poner_mayusculas(false);
    BtnArchivo = boton_buscar(this, "BtnArchivo");
    f.fila("PDF Doc", con_boton(TxtArchivo, BtnArchivo));
    boton_unico(QStringLiteral("&Registrar"), "btnregistrar");
    f.pie({btngrabar});
    f.ancho_controles(440);

    // The fields in the order "Registrar" checks them.
    campo(CmbDocumento, {.rotulo = "Documento", .columna = "Id_Documento", .requerido = "Seleccione el Documento emitido"});
    campo(TxtCodDocumento, {.rotulo = "Documento", .columna = "CodDocumento", .requerido = "Ingrese documento"});
    campo(OptResultado, {.rotulo = "Resultado", .columna = "Resultado", .requerido = "Seleccione Resultado"});
    // Required but bound to no column: the local path is only the source escribir reads from, and
    // the record gets the stored document's id instead.
    campo(TxtArchivo, {.rotulo = "PDF Doc", .requerido = "Debe de seleccionar un archivo"});
    campo(TxtFecEmision, {.rotulo = "Fecha  Emisión del Documento", .columna = "Fec_Emision"});
    campo(EdtAnotacion, {.rotulo = "Anotación Resumen del Resultado", .columna = "Anotacion"});

    connect(BtnArchivo, &QPushButton::clicked, this, &frm_registo_factibilidad::elegir_documento);
}

bool frm_registo_factibilidad::leer_argumentos(const QVariantList& argumentos, QString& clave) {
    clave = texto_argumento(argumentos.value(0));
    // A study must be named, so an empty key is turned down here.
    return !clave.isEmpty();
}

bool frm_registo_factibilidad::iniciar(const QVariantList& argumentos) {
    if (!frm_datos::iniciar(argumentos)) return false;
    // The opener waits for true (registered) or false, never a key.
    retorno = false;
    return true;
}

bool frm_registo_factibilidad::preparar() {
    const auto& estudio = static_cast<const Entidades::psp_factibilidades_solictudes&>(*oreg);
    // A result of 0 means the study is still pending. Any other value stops the dialog, so a
    // verdict cannot be entered over an earlier one.
    if (estudio.Resultado().entero() != 0) {
        decir(QStringLiteral("La factibilidad ya ha sido procesada"));
        return false;
    }
    tipo_ = estudio.Id_Factibilidad().t();
    Datos::SolPsp d;
    // The study leads to its request, and the request to the applicant and the request type, so it
    // has to be loaded before those two.
    const auto solicitud = d.cargar<Entidades::psp_solicitudes>(estudio.Id_Solicitud().t());
    const auto persona = d.cargar<Entidades::gen_personas>(solicitud.Id_Per_Solicita().t());
    const auto tipo = d.cargar<Entidades::psp_tiposolicitud>(solicitud.Id_TipoSol().t());
    TxtIdSolicitud->setText(solicitud.Id_Solicitud().t());
    TxtFecPresenta->setText(edicion_registro::texto(solicitud.Fec_Presenta(), Entidades::TipoCol::Fecha));
    TxtSolicitante->setText(unir({persona.Nombres().t(), persona.ApePat().t(), persona.ApeMat().t()}));
    TxtTipoSolic->setText(tipo.Desc_Larga().t());
    TxtFactibilidad->setText(texto_factibilidad(tipo_));
    return true;
}

void frm_registo_factibilidad::elegir_documento() {
    TxtArchivo->clear();
    TxtArchivo->setText(reportes::escritorio().elegir_archivo(QStringLiteral("Seleccione Docuemnto"),
                                                              QStringLiteral("Seleccionar"),
                                                              QStringLiteral("*.pdf *.PDF")));
}

bool frm_registo_factibilidad::validar() {
    const QString atributo = atributo_factibilidad(tipo_);
    // The tests run left to right, so a missing system object is caught before it is used. The
    // user's attribute must be exactly "S"; a kind outside the table has an empty attribute and is
    // refused too.
    if (atributo.isEmpty() || !app().oSistema || app().oSistema->verificar_atributo(atributo) != "S") {
        decir(QStringLiteral("No ha validado la factibilidad adecuadamente"));
        return false;
    }
    // Refused before it is read: the server would refuse the call anyway,
    // after the whole file had been held in memory.
    if (Datos::Archivos::excede_tamano(TxtArchivo->text())) {
        // The limit is held in bytes and shown in megabytes: 10485760 would read as 10.
        decir(QString::fromUtf8(Datos::kArchivoExcedeTamano)
                  .arg(Datos::Archivos::kTamanoMaximoArchivo / (1024 * 1024)));
        return false;
    }
    return true;
}

void frm_registo_factibilidad::completar() {
    auto& r = *oreg;
    // The note and the document code are stored in upper case, whatever the boxes hold.
    r["Anotacion"] = r["Anotacion"].t().toUpper();
    r["CodDocumento"] = r["CodDocumento"].t().toUpper();
    r["Id_User_Genera"] = app().id_usuario();
    r["Estado"] = QStringLiteral("02");
}

int frm_registo_factibilidad::escribir() {
    // The file is opened only now, so one moved or deleted since it was chosen ends with a message
    // and -1, before anything is sent.
    QFile f(TxtArchivo->text());
    if (!f.open(QIODevice::ReadOnly)) {
        decir(QString::fromUtf8(Datos::kArchivoNoEncontrado));
        return -1;
    }
    const QByteArray documento = f.readAll();
    // A file may open and still fail while being read, or hold no bytes; both are refused so that
    // no verdict is registered with a partial or empty document.
    if (f.error() != QFileDevice::NoError || documento.isEmpty()) {
        decir(QString::fromUtf8(Datos::kArchivoNoEncontrado));
        return -1;
    }
    // The call returns the id of the stored document, and an empty id means it failed. The id is
    // put in the record only on success, and 1 reports one row written.
    const QString archivo = Datos::SolPsp().registrar_factibilidad(
        static_cast<const Entidades::psp_factibilidades_solictudes&>(*oreg), documento);
    if (archivo.isEmpty()) return -1;
    (*oreg)["Id_Archivo"] = archivo;
    return 1;
}

void frm_registo_factibilidad::grabado() {
    // The only place the result becomes true, so an opener can rely on it to know that a verdict
    // was registered.
    retorno = true;
    decir("RESULTADO DE LA FACTIBILIDAD " + texto_factibilidad(tipo_) + " REGISTRADO");
}
