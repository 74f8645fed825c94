/*
 * Takes a new emergency report and saves it as a row of the register that also holds requests and
 * claims. Bound controls supply part of the row and completar the rest, so completar has to run
 * before escribir. The location is a chain of district, sector, zone, block and street, where each
 * search needs the key above it; buscar_nivel, vaciar_niveles and refrescar keep its keys, texts
 * and buttons in step. For the four levels below the district, the required-field checks look at
 * the texts shown, while the row takes the keys.
 */
#include "customer_service/frm_atc_repemergencia.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <functional>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/reloj.h"
#include "core/sistema.h"
#include "customer_service/registro_interaccion.h"
#include "datos/customer_service/datos_atenclie.h"
#include "registry/frm_predios_datos.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using namespace cntrs_especificos;
using customer_service::seccion;

namespace {

ventanas::Registro<frm_atc_repemergencia> registro("frm_atc_repemergencia", ventanas::Modo::Modal);

// Spaces alone count as empty. The same test on the district's description decides both whether
// the sector button works and whether the district is reported as missing.
bool vacia(const QLineEdit* t) { return t->text().trimmed().isEmpty(); }

}  // namespace

frm_atc_repemergencia::frm_atc_repemergencia() : frm_datos("atc_interaccion_registros", "ATC10") {
    titulos(QStringLiteral("Registro de Reporte de Emegencia"), {});
    mensaje_grabado(QStringLiteral("Datos del Reporte de Emergencia gradado | actualizado"));
    // The key and the correlative are drawn inside the save's own transaction.
    clave_al_escribir();

    QGroupBox* generales = seccion(this, "Datos Generales", "PnlGenerales");
    {
        formulario f(generales);
        // Empty until escribir receives the report's correlative; the code does not exist while
        // the form is being filled in.
        TxtCodigo = f.fila("Código de Reporte", f.solo_lectura("TxtCodigo"));
        TxtCodigo->setFixedWidth(130);
        // An input box here, where the claim window has a read-only one, which is why validar
        // checks that it holds a date.
        TxtFecha = f.fecha("TxtFecha");
        TxtFecha->setFixedWidth(100);
        TxtHora = f.control<txthora>("TxtHora");
        TxtHora->setFixedWidth(60);
        auto* momento = new QHBoxLayout;
        momento->setSpacing(kEspacioEnFila);
        momento->addWidget(TxtFecha);
        momento->addWidget(TxtHora);
        momento->addStretch(1);
        f.fila("Fecha y Hora de Registro", momento);
        TxtSucursal = f.fila("Sucursal Atención", f.solo_lectura("TxtSucursal"));
        CntModalidad = f.fila("Modalidad de Presentación", cnttcomun::crear(generales, "CntModalidad", "ATC06"));
        CntPrioridad = f.fila("Prioridad de Atención", cnttcomun::crear(generales, "CntPrioridad", "ATC07"));
        CntTipo = f.fila("Tipo de Emergencia", cnttcomun::crear(generales, "CntTipo", "ATC11"));
        EdtDescripcion = f.fila("Breve descripción de la emergencia", f.nota("EdtDescripcion", 60));
        f.ancho_controles(330);
    }

    QGroupBox* presentante = seccion(this, "Datos de la Persona que presenta", "PnlPresentante");
    {
        formulario f(presentante);
        BtnPresentante = boton_buscar(presentante, "BtnPresentante");
        auto* busqueda = new QHBoxLayout;
        busqueda->addWidget(BtnPresentante);
        busqueda->addStretch(1);
        f.fila_entera(busqueda);
        CntSolicitante = new customer_service::CntSolictante(presentante);
        f.fila_entera(CntSolicitante);
        f.ancho_controles(330);
    }

    QGroupBox* ubicacion = seccion(this, "Ubigeo de la Ubicación de la Emergencia", "PnlUbicacion");
    {
        formulario f(ubicacion);
        CntUbigeo = f.fila("Seleccione Ubigeo", new cntubgcobertura(ubicacion));
        CntUbigeo->setObjectName(QStringLiteral("CntUbigeo"));
        // One entry per level: label, object names and the addresses of the two members to set.
        // Addresses are needed because the widgets do not exist yet; the loop creates them and
        // stores them through t and b.
        const std::tuple<const char*, const char*, const char*, txt**, btnimg**> niveles[] = {
            {"Sector ", "TxtSector", "BtnSector", &TxtSector, &BtnSector},
            {"Zona", "TxtZona", "BtnZona", &TxtZona, &BtnZona},
            {"Manzana", "TxtManzana", "BtnManzana", &TxtManzana, &BtnManzana},
            {"Calle | Vía", "TxtCalle", "BtnCalle", &TxtCalle, &BtnCalle},
        };
        for (const auto& [rotulo, caja, boton, t, b] : niveles) {
            *t = f.solo_lectura(caja);
            *b = boton_buscar(ubicacion, boton);
            f.fila(rotulo, con_boton(*t, *b));
        }
        EdtReferencia = f.fila("Referencia de Ubicación", f.nota("EdtReferencia", 50));
        f.ancho_controles(330);
    }

    // The checks of "Grabar", in their order, with the fields they fill.
    const auto en = [](const cmb* c) { return c->valor().isEmpty() || c->valor() == QLatin1String(customer_service::kAgregar); };
    // The type is stored under the problem column; completar copies it from there to Id_DescEmerg.
    campo(CntTipo, {.rotulo = "Tipo de Emergencia", .columna = "Id_DescProblema",
                    .requerido = QStringLiteral("Seleccione tipo de emergencia")});
    // Has no column, only the check: the name shows that a presenter was chosen, and completar
    // writes the person's key from oPersona.
    campo(CntSolicitante->TxtNombres, {.requerido = QStringLiteral("Seleccione persona que presenta")});
    // A contact list counts as unanswered when nothing is chosen and also when "Agregar" is: its
    // key "XX" only opens the dialog and names no stored contact. The test en covers both cases.
    const std::tuple<cmb*, const char*, const char*, const char*> contactos[] = {
        {CntSolicitante->CmbCelular, "Celular", "Celular", "Seleccione o agregue numero de celular"},
        {CntSolicitante->CmbWhatsapp, "Whatsapp", "Whatsapp", "Seleccione o agregue numero de whatsapp"},
        {CntSolicitante->CmbCorreo, "Correo Electrónico", "Correo", "Seleccione o agregue correo electrónico"},
    };
    for (const auto& [lista, rotulo, columna, mensaje] : contactos)
        campo(lista, {.rotulo = rotulo, .columna = columna, .requerido = QString::fromUtf8(mensaje),
                      .falta = [lista, en] { return en(lista); }});
    // The check reads the description shown, not the key, the same sign that refrescar uses to
    // enable the sector button.
    campo(CntUbigeo, {.rotulo = "Seleccione Ubigeo", .columna = "Id_Dist_Reporte",
                      .requerido = QString::fromUtf8("Seleccione ubigeo de ubicación"),
                      .falta = [this] { return vacia(CntUbigeo->txtDescripcion); }});
    // The four level boxes show names, so they have no column and completar stores the keys
    // instead. A search closed without a choice leaves the box empty but the key at "X"; checking
    // the text is what catches that case.
    campo(TxtSector, {.requerido = QString::fromUtf8("Seleccione sector de ubicación")});
    campo(TxtZona, {.requerido = QString::fromUtf8("Seleccione zona de ubciación")});
    campo(TxtManzana, {.requerido = QString::fromUtf8("Seleccione manzana de ubicación")});
    campo(TxtCalle, {.requerido = QString::fromUtf8("Seleccione Vía de ubicación")});
    campo(EdtReferencia, {.rotulo = "Referencia de Ubicación", .columna = "RefEmergencia",
                          .requerido = QString::fromUtf8("Seleccione referencia de ubicación")});
    campo(EdtDescripcion, {.rotulo = "Breve descripción de la emergencia", .columna = "BrevDescProb",
                           .requerido = QString::fromUtf8("Ingrese descripción de la emegencia")});
    campo(CntModalidad, {.rotulo = "Modalidad de Presentación", .columna = "Id_Modalidad",
                         .requerido = QString::fromUtf8("Seleccione modalidad de presentación")});
    campo(CntPrioridad, {.rotulo = "Prioridad de Atención", .columna = "Id_Proridad",
                         .requerido = QStringLiteral("Seleccione Prioridad")});
    // No required message here: validar covers an empty box together with a text that is not a
    // date.
    campo(TxtFecha, {.rotulo = "Fecha y Hora de Registro", .columna = "Fec_Registro"});

    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    formulario f(this);
    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(kEspacioColumnas);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(generales);
    izquierda->addWidget(presentante);
    izquierda->addStretch(1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(ubicacion);
    derecha->addStretch(1);
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha, 1);
    f.fila_entera(columnas);
    f.pie({btngrabar});

    connect(BtnPresentante, &QPushButton::clicked, this, &frm_atc_repemergencia::buscar_presentante);
    // Another district: the levels chosen under the one before go, as a new
    // sector empties the levels below it.
    connect(CntUbigeo, &cnt_selector::cambiado, this, [this] {
        vaciar_niveles(0);
        // Has to follow the emptying, because the zone button depends on Id_Sector. With a new
        // district shown, the sector button works and the zone button waits for a sector.
        refrescar();
    });
    // The letter picks the level inside buscar_nivel and is also passed on to the cadastre search,
    // so the two must agree on it.
    connect(BtnSector, &QPushButton::clicked, this, [this] { buscar_nivel(QLatin1Char('S')); });
    connect(BtnZona, &QPushButton::clicked, this, [this] { buscar_nivel(QLatin1Char('Z')); });
    connect(BtnManzana, &QPushButton::clicked, this, [this] { buscar_nivel(QLatin1Char('M')); });
    connect(BtnCalle, &QPushButton::clicked, this, [this] { buscar_nivel(QLatin1Char('C')); });
}

bool frm_atc_repemergencia::leer_argumentos(const QVariantList&, QString& clave) {
    // Opened without arguments: always a new report.
    clave.clear();
    return true;
}

bool frm_atc_repemergencia::preparar() {
    TxtFecha->setText(reloj::hoy().toString(QString::fromLatin1(kFormatoFecha)));
    TxtHora->setText(reloj::hora());
    // Without a current branch the box is empty, and completar stores an empty branch key in the
    // same case.
    TxtSucursal->setText(app().oSuc ? app().oSuc->Desc_Larga().t() : QString());
    TxtCodigo->clear();
    // Both resets are needed: limpiar empties only the boxes and lists, while completar takes the
    // presenter's key from oPersona.
    CntSolicitante->oPersona = Entidades::gen_personas();
    CntSolicitante->limpiar();
    vaciar_niveles(0);
    refrescar();
    CntModalidad->Btnimg1->setFocus();
    return true;
}

// Only the first two buttons are switched here. Block and street stay enabled, and buscar_nivel
// handles a missing key above them by not opening the search.
void frm_atc_repemergencia::refrescar() {
    BtnSector->setEnabled(!vacia(CntUbigeo->txtDescripcion));
    BtnZona->setEnabled(!Id_Sector.isEmpty());
}

void frm_atc_repemergencia::buscar_presentante() {
    const std::optional<QString> persona = ventanas::abrir_clave(QStringLiteral("frm_buscar_persona"));
    // The whole person is replaced by a fresh load, so no data of the earlier presenter is left in
    // oPersona. Without a choice there is no key to load and the held person stays.
    if (persona) CntSolicitante->oPersona = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(*persona);
    CntSolicitante->cargar_datos_solicitante();
}

// The two arrays run in parallel and in the same order as the steps of buscar_nivel, which passes
// its index here. With `desde` 2, block and street are emptied while sector and zone stay; a
// negative value counts as 0, and 4 or more empties nothing.
void frm_atc_repemergencia::vaciar_niveles(int desde) {
    QString* claves[] = {&Id_Sector, &Id_Zona, &Id_Manzana, &Id_Via};
    txt* cajas[] = {TxtSector, TxtZona, TxtManzana, TxtCalle};
    for (int i = std::max(desde, 0); i < 4; ++i) {
        claves[i]->clear();
        cajas[i]->clear();
    }
}

// The step whose letter matches says where the parent key comes from, which key and box to fill
// and how to get the text. Its position is also the level number for vaciar_niveles, so the steps
// must stay in order from sector to street. An unknown letter changes no key or text.
void frm_atc_repemergencia::buscar_nivel(QChar nivel) {
    struct Paso {
        QChar nivel;
        // A function rather than a stored text, so the parent key is read only for the step that
        // matches.
        std::function<QString()> padre;
        QString* clave;
        txt* caja;
        // A plain function pointer is enough, as the text lookups capture nothing; a lookup that
        // needs the form would require std::function, as in padre.
        QString (*texto)(const QString&);
    };
    const Paso pasos[] = {
        {QLatin1Char('S'), [this] { return CntUbigeo->codigo->text().trimmed(); }, &Id_Sector, TxtSector,
         [](const QString& k) { return textos_predio::sector(k); }},
        {QLatin1Char('Z'), [this] { return Id_Sector; }, &Id_Zona, TxtZona, [](const QString& k) { return textos_predio::zona(k); }},
        {QLatin1Char('M'), [this] { return Id_Zona; }, &Id_Manzana, TxtManzana,
         [](const QString& k) { return textos_predio::manzana(k); }},
        {QLatin1Char('C'), [this] { return Id_Manzana; }, &Id_Via, TxtCalle, [](const QString& k) { return textos_predio::calle(k); }},
    };
    for (int i = 0; i < 4; ++i) {
        const Paso& p = pasos[i];
        if (p.nivel != nivel) continue;
        const QString padre = p.padre();
        // Runs before the search opens, so no lower level survives under a parent that may change.
        // The parent lies one level up and is not touched: for the zone, i is 1, so zone, block
        // and street are emptied and Id_Sector stays.
        vaciar_niveles(i);
        // Without a key above, the search does not open: as if closed without a choice.
        const std::optional<QString> clave =
            padre.isEmpty() ? std::nullopt
                            : ventanas::abrir_clave(QStringLiteral("frm_buscar_elemento_catastro"), {QString(nivel), padre});
        *p.clave = clave ? *clave : QStringLiteral("X");
        if (clave) p.caja->setText(p.texto(*clave));
    }
    refrescar();
}

// completar reads the same box again for the due date and relies on this check having passed.
bool frm_atc_repemergencia::validar() {
    // The report is due on its registration date: it must be a date.
    if (!fecha_de(TxtFecha).isValid()) {
        decir(QStringLiteral("Ingrese la fecha de registro"));
        TxtFecha->setFocus();
        return false;
    }
    return true;
}

// Fills in what no control is bound to. The bound columns must already be in the record, because
// Id_DescEmerg and FundReclamo are copied from the type and the description entered by the user.
void frm_atc_repemergencia::completar() {
    auto& r = registro<Entidades::atc_interaccion_registros>();
    const int minuto = Proc_Sistema::Sistema::horas_a_numeros(reloj::hora());
    const QDate dia = fecha_de(TxtFecha);
    const QString x11 = QString::fromLatin1(customer_service::kSinCorrelativo);
    r.Id_Interelacion() = QString::fromLatin1(customer_service::kReporte);
    // A report has no request or claim number, so both columns take the mark for no correlative;
    // its own number goes to Id_Reporte in escribir.
    r.Id_Solicitud() = x11;
    r.Id_Reclamo() = x11;
    r.Id_Persona_Registra() = customer_service::personal_actual();
    r.Id_SucAtencion() = app().oSuc ? app().oSuc->Id_Sucursal().t() : QString();
    r.Hor_Registro() = minuto;
    // These keys and answers do not apply to a report and are set to empty text. The unset dates
    // further down take an empty Valor instead, and the unset times 0.
    for (Valor* v : {&r.Id_Suministro(), &r.Id_Per_Titular(), &r.Id_VincPrest(), &r.Id_Opcion_Sunass(), &r.PrbReclamo()})
        *v = QString();
    r.Id_Per_Presenta() = CntSolicitante->oPersona.Id_Persona().t();
    r.Id_User_Reclamo() = app().oUser ? app().oUser->Id_User().t() : QString();
    r.Id_DescEmerg() = r.Id_DescProblema();
    r.Estado() = 1;
    // The street is kept twice, as the name shown and, in Id_Via, as its key.
    r.NomCalleEme() = TxtCalle->text().trimmed();
    r.Id_Sector() = Id_Sector;
    r.Id_Zona() = Id_Zona;
    r.Id_Via() = Id_Via;
    r.Id_Manzana() = Id_Manzana;
    // The due date follows the box and not the clock: a report dated 2 March but saved on 3 March
    // is due on 2 March. The due time is the same number as the registration time.
    r.FecVcmto() = dia;
    r.HorVcmto() = minuto;
    r.FundReclamo() = r.BrevDescProb();
    r.EntCartilla() = QStringLiteral("N");
    r.Solicorueba() = QStringLiteral("N");
    // Unset dates travel as '' and are stored as the empty date.
    for (Valor* v : {&r.FecInspExt(), &r.fecCita(), &r.FecNotifResol(), &r.FecReclamo(), &r.FVReclamo()}) *v = Valor();
    for (Valor* v : {&r.HorInspExt(), &r.HorCita(), &r.HorReclamo(), &r.HVReclamo()}) *v = 0;
}

// Unlike the claim, this adds a row, so the save hands back the new row's key as well as the
// branch correlative, and both go into the record.
int frm_atc_repemergencia::escribir() {
    auto& r = registro<Entidades::atc_interaccion_registros>();
    const Datos::GrabacionInteraccion g =
        Datos::AtenClie().registrointeracc_grabar(r, QString::fromLatin1(customer_service::kReporte), true);
    // On a code of zero or less the record takes no key or number and the code box stays empty;
    // the caller gets the code unchanged.
    if (g.codigo <= 0) return g.codigo;
    r.Id_Registro() = g.Id_Registro;
    r.Id_Reporte() = g.Correlativo;
    TxtCodigo->setText(g.Correlativo.trimmed());
    return g.codigo;
}
