/*
 * Turns an existing attention request into a claim: the request's row is shown locked, and the
 * user fills in the fundament and two yes/no answers and may attach files. The constructor ties
 * controls to columns of the row, and preparar fills what needs a lookup, such as names, contacts
 * and problem texts. completar then writes the claim's own values into the held record and
 * escribir sends that record to the database, so completar has to come first. The record held by
 * the form is the state these steps share.
 */
#include "customer_service/frm_atc_reclamo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/reloj.h"
#include "core/sistema.h"
#include "customer_service/registro_interaccion.h"
#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"
#include "ui/listas/personas.h"

using namespace controles_base;
using namespace cntrs_especificos;
using customer_service::seccion;

namespace {

ventanas::Registro<frm_atc_reclamo> registro("frm_atc_reclamo", ventanas::Modo::Modal);

// The owner code of the claim's supporting files: the register's table code.
const QString kArchivos = QStringLiteral("ATC10");

// Gives an empty string both for a blank key, without querying, and for a key that has no row, so
// the result can go straight into a box.
QString descripcion_problema(const QString& clave) {
    if (clave.trimmed().isEmpty()) return {};
    const Cursor c = Datos::AtenClie().descprob_obtener_x_id(clave.trimmed());
    return c.vacio() ? QString() : c.texto(0, "Descripcion").trimmed();
}

}  // namespace

// No table code of its own: registering a claim writes no audit entry.
frm_atc_reclamo::frm_atc_reclamo() : frm_datos("atc_interaccion_registros", "ATC10", false) {
    titulos({}, QStringLiteral("Registro de Reclamo"));
    mensaje_grabado(QStringLiteral("Registro de Reclamo generado satisfactoriamente"));

    generales_ = seccion(this, "Datos Generales", "PnlGenerales");
    {
        formulario f(generales_);
        TxtIdSolicitud = campo(f, f.solo_lectura("TxtIdSolicitud"),
                               {.rotulo = "Id. Solicitud", .columna = "Id_Solicitud", .solo_mostrar = true});
        TxtIdSolicitud->setFixedWidth(130);
        CmbSucursal = campo(f, new cmbsucursales(generales_),
                            {.rotulo = "Sucursal Atención", .columna = "Id_SucAtencion", .solo_mostrar = true,
                             .nombre = "CmbSucursal"});
        // Date and time are tied to no column. preparar shows the moment of opening, and completar
        // replaces it with the moment it writes to the row.
        TxtFecha = f.solo_lectura("TxtFecha");
        TxtFecha->setFixedWidth(100);
        TxtHora = f.control<txthora>("TxtHora");
        TxtHora->setFixedWidth(60);
        auto* momento = new QHBoxLayout;
        momento->setSpacing(kEspacioEnFila);
        momento->addWidget(TxtFecha);
        momento->addWidget(TxtHora);
        momento->addStretch(1);
        f.fila("Fecha y Hora Registro", momento);
        CntModalidad = cnttcomun::crear(generales_, "CntModalidad", "ATC06");
        campo(f, CntModalidad, {.rotulo = "Modalidad de Presentación", .columna = "Id_Modalidad", .solo_mostrar = true});
        CntPrioridad = cnttcomun::crear(generales_, "CntPrioridad", "ATC07");
        campo(f, CntPrioridad, {.rotulo = "Prioridad de Atención", .columna = "Id_Proridad", .solo_mostrar = true});
        // Stays empty until escribir receives the claim's correlative from the save.
        TxtIdReclamo = f.fila("Id. Reclamo", f.solo_lectura("TxtIdReclamo"));
        TxtIdReclamo->setFixedWidth(130);
        f.ancho_controles(330);
    }

    registrador_ = seccion(this, "Registrado por:", "PnlRegistrador");
    {
        formulario f(registrador_);
        // Not tied to a column because the row holds only the person's key; preparar looks the
        // name up.
        TxtRegistrador = f.solo_lectura("TxtRegistrador");
        f.fila_entera(TxtRegistrador);
    }

    presentante_ = seccion(this, "Datos de la Persona que Presenta", "PnlPresentante");
    {
        formulario f(presentante_);
        CntVinculo = cnttcomun::crear(presentante_, "CntVinculo", "GEN14");
        campo(f, CntVinculo, {.rotulo = "Presentado por ", .columna = "Id_VincPrest", .solo_mostrar = true});
        // The three contact lists inside this panel are not tied to columns here: their entries
        // depend on the presenter, so preparar loads the person first and then chooses the
        // request's contacts.
        CntSolicitante = new customer_service::CntSolictante(presentante_);
        f.fila_entera(CntSolicitante);
        f.ancho_controles(330);
    }

    suministro_ = seccion(this, "Datos Predio | Suministro", "PnlSuministro");
    {
        formulario f(suministro_);
        CntSuministro = new cntpresum(suministro_);
        CntSuministro->setObjectName(QStringLiteral("CntSuministro"));
        f.fila_entera(CntSuministro);
        campo(CntSuministro, {.rotulo = "Id. Suministro", .columna = "Id_Suministro", .solo_mostrar = true});
    }

    problema_ = seccion(this, "Tipo de Reclamo - Problematica", "PnlProblema");
    {
        formulario f(problema_);
        // Both boxes are worked out from the one problem key of the row, so neither has a column
        // of its own.
        TxtGrupo = f.fila("Grupo", f.solo_lectura("TxtGrupo"));
        TxtProblema = f.fila("Problema", f.solo_lectura("TxtProblema"));
        f.ancho_controles(330);
    }

    descripcion_ = seccion(this, "Descripción de Problema", "PnlDescripcion");
    {
        formulario f(descripcion_);
        EdtDescripcion = f.nota("EdtDescripcion", 50, true);
        f.fila_entera(EdtDescripcion);
        campo(EdtDescripcion, {.columna = "BrevDescProb", .solo_mostrar = true});
    }

    // This group and the one for files are local variables, while the other six are members:
    // preparar has to reach those six to lock them, and these two stay open.
    QGroupBox* fundamento = seccion(this, "Fundamento del Reclamo", "PnlFundamento");
    {
        formulario f(fundamento);
        EdtFundamento = f.nota("EdtFundamento", 60);
        f.fila_entera(EdtFundamento);
        // The fundament and the two answers below are the only fields tied to a column without
        // solo_mostrar: they are the ones the claim adds to the row.
        campo(EdtFundamento, {.rotulo = "Fundamento del Reclamo", .columna = "FundReclamo",
                              .requerido = QStringLiteral("Ingrese fundamento del reclamo")});
        ChkCartilla = f.casilla("ChkCartilla", QStringLiteral("Se entrego cartilla informativa"));
        ChkPrueba = f.casilla("ChkPrueba", QStringLiteral("Requiere pruebas de medidor"));
        // These columns hold a letter rather than a truth value; the emergency report, which
        // shares the register, writes "N" to both.
        for (chk* c : {ChkCartilla, ChkPrueba}) c->guardar_si_no();
        auto* casillas = new QHBoxLayout;
        casillas->addWidget(ChkCartilla);
        casillas->addWidget(ChkPrueba);
        casillas->addStretch(1);
        f.fila_entera(casillas);
        campo(ChkCartilla, {.rotulo = "Se entrego cartilla informativa", .columna = "EntCartilla"});
        campo(ChkPrueba, {.rotulo = "Requiere pruebas de medidor", .columna = "Solicorueba"});
    }

    QGroupBox* archivos = seccion(this, "Archivos /  Documentos Adjuntos - Sustento", "PnlArchivos");
    {
        formulario f(archivos);
        CntArchivos = new cntarchivos(archivos);
        CntArchivos->setObjectName(QStringLiteral("CntArchivos"));
        CntArchivos->lstFiles->setFixedHeight(80);
        f.fila_entera(CntArchivos);
    }

    boton_unico(QStringLiteral("&Registrar"), "BtnRegistrar", 120);
    formulario f(this);
    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(kEspacioColumnas);
    auto* izquierda = new QVBoxLayout;
    for (QGroupBox* g : {generales_, registrador_, suministro_}) izquierda->addWidget(g);
    // The stretch at the foot of each column takes up the spare height, so the groups stay
    // together at the top when one column is shorter than the other.
    izquierda->addStretch(1);
    auto* derecha = new QVBoxLayout;
    for (QGroupBox* g : {presentante_, problema_, descripcion_, fundamento, archivos}) derecha->addWidget(g);
    derecha->addStretch(1);
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha, 1);
    f.fila_entera(columnas);
    f.pie({btngrabar});
}

// Fills by hand what the column bindings do not cover. The lookups start from keys in the
// request's row, so the row has to be loaded before this runs.
bool frm_atc_reclamo::preparar() {
    const auto& r = registro<Entidades::atc_interaccion_registros>();
    Datos::aa_clase_base_datos_aa datos;
    // The claim's date and time as the window opens; the save stamps its own.
    TxtFecha->setText(reloj::hoy().toString(QString::fromLatin1(kFormatoFecha)));
    TxtHora->setText(reloj::hora());
    TxtIdReclamo->clear();

    // Without a key, or when the key gives no valid employee, no name is put in the box and the
    // window still opens.
    const QString registra = r.Id_Persona_Registra().t();
    if (!registra.isEmpty()) {
        const auto p = datos.cargar<Entidades::rhs_personal>(registra);
        if (p.Valido) TxtRegistrador->setText(nombre_completo(p.Nombres().t(), p.ApePat().t(), p.ApeMat().t()));
    }

    // The presenter with the request's own contacts chosen; a contact since
    // deleted shows no choice, and the row keeps the key it stored.
    const QString presenta = r.Id_Per_Presenta().t();
    // The person has to be in place before cargar_datos_solicitante, which fills the panel from
    // oPersona. An empty key gives a blank person, which is not valid, and so an empty panel.
    CntSolicitante->oPersona =
        presenta.isEmpty() ? Entidades::gen_personas() : datos.cargar<Entidades::gen_personas>(presenta);
    CntSolicitante->cargar_datos_solicitante();
    // Choosing comes after the panel is filled, because a key can only be chosen among entries
    // already in its list. An empty key is skipped and leaves its list as the filling left it.
    const std::pair<cmb*, QString> elegidos[] = {{CntSolicitante->CmbCorreo, r.Correo().t()},
                                                  {CntSolicitante->CmbCelular, r.Celular().t()},
                                                  {CntSolicitante->CmbWhatsapp, r.Whatsapp().t()}};
    for (const auto& [lista, clave] : elegidos)
        if (!clave.isEmpty()) lista->poner_valor(clave);

    const QString problema = r.Id_DescProblema().t();
    // The first five characters of a problem key are the key of its group, and both are looked up
    // in the same catalogue. With the key "0010200015", "00102" gives the group text and the whole
    // key gives the problem text.
    TxtGrupo->setText(descripcion_problema(problema.left(5)));
    TxtProblema->setText(descripcion_problema(problema));

    CntArchivos->Id_TabOrigen = kArchivos;
    // Files belong to the pair of owner code and row key, so both have to be set before the list
    // is loaded.
    CntArchivos->Id_Vinculo = clave();
    CntArchivos->Cargar_lista();

    // The claim's own inputs are emptied here instead of being taken from the request.
    for (chk* c : {ChkCartilla, ChkPrueba}) c->setChecked(false);
    EdtFundamento->clear();
    // Disabling a group box disables every widget inside it, so a control added later to one of
    // these groups is locked as well. It also keeps the "Agregar" entry of the contact lists out
    // of reach.
    for (QWidget* w : std::initializer_list<QWidget*>{generales_, registrador_, presentante_, suministro_, problema_, descripcion_})
        w->setEnabled(false);
    EdtFundamento->setFocus();
    return true;
}

// Writes into the held record the values that no bound control supplies; escribir saves that same
// record.
void frm_atc_reclamo::completar() {
    auto& r = registro<Entidades::atc_interaccion_registros>();
    // One reading of the clock dates the claim and times it, so that a claim
    // saved past midnight is not dated the day before and its deadline is
    // counted from the day it was made; the window shows that moment.
    const QDateTime ahora = reloj::ahora();
    const QDate dia = ahora.date();
    const QString hora = ahora.time().toString(QStringLiteral("HH:mm"));
    // The time is stored as a number, made from the same "HH:mm" text the window shows, so the row
    // and the box agree.
    const int minuto = Proc_Sistema::Sistema::horas_a_numeros(hora);
    TxtFecha->setText(dia.toString(QString::fromLatin1(kFormatoFecha)));
    TxtHora->setText(hora);

    const QString personal = customer_service::personal_actual();
    r.Id_Interelacion() = QString::fromLatin1(customer_service::kReclamo);
    r.Id_Persona_Registra() = personal;
    r.Id_User_Reclamo() = personal;
    r.FecReclamo() = dia;
    r.HorReclamo() = minuto;
    r.HVReclamo() = minuto;
    // The option's claim days; an option no longer there gives a claim due
    // on its own day.
    int dias = 0;
    const QString opcion = r.Id_Opcion_Sunass().t();
    if (!opcion.isEmpty()) {
        const Cursor o = Datos::AtenClie().opcsunass_obtener_x_id(opcion);
        if (!o.vacio()) dias = int(o.valor(0, "DiaPlazo_Recla").entero());
    }
    // Calendar days are counted, weekends included, and the deadline keeps the claim's time of day
    // through HVReclamo. A claim made on 25 April at 10:30 with 15 days is due on 10 May at 10:30.
    r.FVReclamo() = dia.addDays(dias);
}

// Saves the record completed before. The row already exists and keeps its key, so only the
// correlative is taken back from the result.
int frm_atc_reclamo::escribir() {
    auto& r = registro<Entidades::atc_interaccion_registros>();
    const Datos::GrabacionInteraccion g =
        Datos::AtenClie().registrointeracc_grabar(r, QString::fromLatin1(customer_service::kReclamo), false);
    // A code of zero or less goes back to the caller before the correlative is used, so neither
    // the record nor the box shows a claim number.
    if (g.codigo <= 0) return g.codigo;
    // The record keeps the correlative exactly as returned; only the text shown is trimmed.
    r.Id_Reclamo() = g.Correlativo;
    TxtIdReclamo->setText(g.Correlativo.trimmed());
    return g.codigo;
}
