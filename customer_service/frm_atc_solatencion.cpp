/*
 * Builds the form for a new attention request and saves it as one row. The constructor ties
 * controls to columns through campo, which also carries the required-field messages, and sends the
 * pickers' signals to refrescar, which works out again what can be used. Modality and priority
 * open the connection search, the connection opens the choice of presenter, and a shown problem
 * opens the option's title. At the save, validar makes sure of the date that completar counts
 * from, completar fills the columns that controls do not supply, and escribir stores the record
 * and shows the correlative it gets back.
 */
#include "customer_service/frm_atc_solatencion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/parametros.h"
#include "core/reloj.h"
#include "core/sistema.h"
#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"
#include "ui/listas/personas.h"

using namespace controles_base;
using namespace cntrs_especificos;

namespace {

// Registered during static initialisation, so callers open the window by this string alone; the
// interaction list does so. Changing the text here means changing it there too.
ventanas::Registro<frm_atc_solatencion> registro("frm_atc_solatencion", ventanas::Modo::Modal);

// The interaction kind of an attention request, and what its claim and
// emergency correlatives hold.
const QString kSolicitud = QStringLiteral("001");
const QString kSinCorrelativo = QStringLiteral("XXXXXXXXXXX");

// Without loaded settings the result is an empty string, so callers compare against it without a
// null test.
QString parametro(const char* id) {
    return app().oSet ? app().oSet->valor(QString::fromLatin1(id)).t().trimmed() : QString();
}

// A picker counts as chosen by its visible description, not by its key; blanks alone count as
// nothing.
bool mostrado(const cnttcomun* c) { return !c->txtDescripcion->text().trimmed().isEmpty(); }

// The title goes through UTF-8 because titles carry accents, while the object name is plain ASCII.
// The window passed in becomes the Qt parent and so owns the group.
QGroupBox* seccion(QWidget* ventana, const char* titulo, const char* nombre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), ventana);
    g->setObjectName(QString::fromLatin1(nombre));
    return g;
}

}  // namespace

frm_atc_solatencion::frm_atc_solatencion() : frm_datos("atc_interaccion_registros", "ATC10") {
    titulos(QStringLiteral("Registro de Nueva Solicitud de Atencion"), {});
    // The key and the correlative are drawn inside the save's own transaction.
    clave_al_escribir();

    QGroupBox* generales = seccion(this, "Datos Generales", "PnlGenerales");
    {
        formulario f(generales);
        // Bound for display only: the correlative does not exist until escribir receives it from
        // the save.
        TxtIdSolicitud = campo(f, f.solo_lectura("TxtIdSolicitud"),
                               {.rotulo = "Id. Solicitud", .columna = "Id_Solicitud", .solo_mostrar = true});
        TxtIdSolicitud->setFixedWidth(130);
        CmbSucursal = campo(f, new cmbsucursales(generales),
                            {.rotulo = "Sucursal Atención", .columna = "Id_SucAtencion", .nombre = "CmbSucursal"});
        // The branch cannot be picked here; preparar sets it from the session's current branch.
        CmbSucursal->setEnabled(false);
        TxtFecha = f.fecha("TxtFecha");
        TxtFecha->setFixedWidth(100);
        TxtHora = f.control<txthora>("TxtHora");
        TxtHora->setFixedWidth(60);
        // The date is bound without a form row of its own, because it shares one line with the
        // hour and f.fila adds that line as a whole below.
        campo(TxtFecha, {.rotulo = "Fecha y Hora Registro", .columna = "Fec_Registro"});
        auto* momento = new QHBoxLayout;
        momento->setSpacing(kEspacioEnFila);
        momento->addWidget(TxtFecha);
        momento->addWidget(TxtHora);
        momento->addStretch(1);
        f.fila("Fecha y Hora Registro", momento);
        CntModalidad = cnttcomun::crear(generales, "CntModalidad", "ATC06");
        campo(f, CntModalidad,
              {.rotulo = "Modalidad de Presentación", .columna = "Id_Modalidad",
               .requerido = QString::fromUtf8("Seleccione modalidad de descripción")});
        CntPrioridad = cnttcomun::crear(generales, "CntPrioridad", "ATC07");
        campo(f, CntPrioridad,
              {.rotulo = "Prioridad de Atención", .columna = "Id_Proridad",
               .requerido = QString::fromUtf8("Seleccione Prioridad de Atención")});
        // This name is only placed in the form, not bound to a column; what is stored is the
        // person's key, which completar works out from the session user.
        TxtRegistrador = f.fila("Registrado por ", f.solo_lectura("TxtRegistrador"));
        f.ancho_controles(330);
    }

    QGroupBox* suministro = seccion(this, "Datos Predio | Suministro", "PnlSuministro");
    {
        formulario f(suministro);
        CntSuministro = new cntpresum(suministro);
        CntSuministro->setObjectName(QStringLiteral("CntSuministro"));
        f.fila_entera(CntSuministro);
        campo(CntSuministro, {.rotulo = "Id. Suministro", .columna = "Id_Suministro",
                              .requerido = QStringLiteral("Seleccione Suministro")});
    }

    QGroupBox* solicitante = seccion(this, "Solicitante", "PnlSolicitante");
    {
        formulario f(solicitante);
        CntVinculo = cnttcomun::crear(solicitante, "CntVinculo", "GEN14");
        campo(f, CntVinculo, {.rotulo = "Presentado por ", .columna = "Id_VincPrest"});
        CntSolicitante = new customer_service::CntSolictante(solicitante);
        f.fila_entera(CntSolicitante);
        f.ancho_controles(330);
        // What the presenter panel holds, checked in the order the save asks for it.
        const auto en = [](const cmb* c, const char* clave) { return c->valor() == QLatin1String(clave); };
        // No column is given, so this entry serves only as a check. It looks at oPersona.Valido
        // instead of the text, because the presenter's key is later taken from oPersona in
        // completar.
        campo(CntSolicitante->TxtNombres, {.requerido = QStringLiteral("Registre solicitante"),
                                           .falta = [this] { return !CntSolicitante->oPersona.Valido; }});
        cmb* celular = CntSolicitante->CmbCelular;
        // An entry valued kAgregar counts as missing just as an empty one does, otherwise that
        // marker would be stored as the telephone.
        campo(celular, {.rotulo = "Celular", .columna = "Celular",
                        .requerido = QStringLiteral("Seleccione celular o telefono del solicitante"),
                        .falta = [celular, en] { return celular->valor().isEmpty() || en(celular, customer_service::kAgregar); }});
        cmb* whatsapp = CntSolicitante->CmbWhatsapp;
        campo(whatsapp, {.rotulo = "Whatsapp", .columna = "Whatsapp",
                         .requerido = QStringLiteral("Seleccione whatsapp o solicitante")});
        // A second entry for the same combo, so that the kAgregar choice gets a message different
        // from the empty one. It names no column, as the entry above already binds Whatsapp.
        campo(whatsapp, {.requerido = QStringLiteral("Seleccione whatsappdel solicitante"),
                         .falta = [whatsapp, en] { return en(whatsapp, customer_service::kAgregar); }});
        cmb* correo = CntSolicitante->CmbCorreo;
        campo(correo, {.rotulo = "Correo Electrónico", .columna = "Correo",
                       .requerido = QStringLiteral("Seleccione correo del Solicitante"),
                       .falta = [correo, en] { return correo->valor().isEmpty() || en(correo, customer_service::kAgregar); }});
    }

    QGroupBox* problematica = seccion(this, "Problematica ", "PnlProblematica");
    {
        formulario f(problematica);
        CntProblema = new cntproblem(problematica);
        CntProblema->setObjectName(QStringLiteral("CntProblema"));
        f.fila_entera(CntProblema);
        // The brief description stands inside the picker, below its levels.
        EdtDescripcion = new edt(CntProblema);
        EdtDescripcion->setObjectName(QStringLiteral("EdtDescripcion"));
        EdtDescripcion->setFixedHeight(60);
        QGridLayout* niveles = CntProblema->rejilla_niveles();
        // Read before anything is added, so the label and the box share the first row after the
        // existing ones. With rows 0 to 2 in use, rowCount gives 3; the label takes column 0 and
        // the box columns 1 and 2.
        const int fila = niveles->rowCount();
        niveles->addWidget(new etiqueta(CntProblema, QString::fromUtf8("Breve Descripción del Problema")), fila, 0, Qt::AlignTop);
        niveles->addWidget(EdtDescripcion, fila, 1, 1, 2);
        // The group is registered before the problem so that its message comes first when both are
        // empty.
        campo(CntProblema->txtGrupo, {.requerido = QStringLiteral("Seleccione agrupador de problematica")});
        campo(CntProblema, {.rotulo = "Problematica ", .columna = "Id_DescProblema",
                            .requerido = QStringLiteral("Seleccione Problema")});
        campo(EdtDescripcion, {.rotulo = "Breve Descripción del Problema", .columna = "BrevDescProb",
                               .requerido = QString::fromUtf8("Ingrese breve descrocpión del Problema")});
    }

    QGroupBox* sunass = seccion(this, "Opción Sunass", "PnlSunass");
    {
        formulario f(sunass);
        // The option picked here also decides the due date: completar adds its Dias to the
        // registration date.
        CntOpcSunass = new cntopcsunass(sunass, 1);
        CntOpcSunass->setObjectName(QStringLiteral("CntOpcSunass"));
        f.fila_entera(CntOpcSunass);
        campo(CntOpcSunass, {.rotulo = "Opción", .columna = "Id_Opcion_Sunass",
                             .requerido = QString::fromUtf8("Seleccione opción de sunass correspondiente")});
    }

    boton_unico(QStringLiteral("&Registrar"), "BtnRegistrar", 120);
    formulario f(this);
    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(kEspacioColumnas);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(generales);
    izquierda->addWidget(suministro);
    izquierda->addStretch(1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(solicitante);
    derecha->addWidget(problematica);
    derecha->addWidget(sunass);
    derecha->addStretch(1);
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha, 1);
    f.fila_entera(columnas);
    f.pie({btngrabar});

    // The enabling rules of the window (see refrescar).
    entrar_si(CntSuministro->Btnimg1, [this] { return mostrado(CntModalidad) && mostrado(CntPrioridad); });
    // The presenter may be the owner or the holder of the connection, so the search stays shut
    // until a connection is there. Both an empty key and "X" mean there is none.
    CntVinculo->condicion_busqueda([this] {
        const QString k = CntSuministro->valor_campo().t();
        return !k.isEmpty() && k != QLatin1String("X");
    });
    entrar_si(EdtDescripcion, [this] { return problema_buscado_; });
    // The title can be chosen only once a problem is shown: the window's
    // rule in place of the picker's own for that button.
    disconnect(CntOpcSunass->Btnimg2, &QPushButton::clicked, CntOpcSunass, nullptr);
    // Reads the text at each call, so the copies held by the click handler and by entrar_si see
    // later changes of the problem.
    const auto hay_problema = [this] { return !CntProblema->TxtProblema->text().trimmed().isEmpty(); };
    connect(CntOpcSunass->Btnimg2, &QPushButton::clicked, this, [this, hay_problema] {
        if (hay_problema()) CntOpcSunass->buscar_titulo();
        refrescar();
    });
    entrar_si(CntOpcSunass->Btnimg2, hay_problema);

    for (cnttcomun* c : {CntModalidad, CntPrioridad}) connect(c, &cnttcomun::buscado, this, &frm_atc_solatencion::refrescar);
    connect(CntVinculo, &cnttcomun::buscado, this, &frm_atc_solatencion::elegir_presentante);
    // Qt runs slots in the order they were connected, so refrescar comes after any handler the
    // picker set up in its own constructor and sees the outcome of the search.
    connect(CntSuministro->Btnimg1, &QPushButton::clicked, this, &frm_atc_solatencion::refrescar);
    // Going back to the group withdraws the permission to write the description until the problem
    // search is used again.
    connect(CntProblema->Btnimg1, &QPushButton::clicked, this, [this] {
        problema_buscado_ = false;
        refrescar();
    });
    connect(CntProblema->Btnimg2, &QPushButton::clicked, this, [this] {
        // A click while level 1 is still closed does not count as a search, so the description
        // stays disabled.
        if (CntProblema->nivel_abierto(1)) problema_buscado_ = true;
        refrescar();
    });
    for (btnimg* b : {CntOpcSunass->Btnimg3, CntOpcSunass->Btnimg4})
        connect(b, &QPushButton::clicked, this, &frm_atc_solatencion::refrescar);
}

bool frm_atc_solatencion::leer_argumentos(const QVariantList&, QString& clave) {
    // Opened without arguments: always a new request.
    clave.clear();
    return true;
}

// Puts the form in its starting state. The session may lack a branch, a user or the user's
// personnel annex; each is tested, and the matching control is then left unset or blank.
bool frm_atc_solatencion::preparar() {
    if (app().oSuc) CmbSucursal->poner_valor(app().oSuc->Id_Sucursal().t().trimmed());
    TxtFecha->setText(reloj::hoy().toString(QString::fromLatin1(kFormatoFecha)));
    TxtHora->setText(reloj::hora());
    QString registrador;
    if (app().oUser)
        if (const auto p = app().oUser->anexo(QStringLiteral("oPersonal")))
            registrador = nombre_completo((*p)["Nombres"].t(), (*p)["ApePat"].t(), (*p)["ApeMat"].t());
    TxtRegistrador->setText(registrador);
    // The person object is replaced as well as the panel cleared, since the presenter check and
    // completar read oPersona and not the visible text.
    CntSolicitante->oPersona = Entidades::gen_personas();
    CntSolicitante->limpiar();
    problema_buscado_ = false;
    // Comes after the fields and the flag are reset, because the enabled states are derived from
    // them.
    refrescar();
    CntModalidad->Btnimg1->setFocus();
    return true;
}

// Sets each state from the current contents, on or off, and keeps no memory of the previous one,
// so it can be called after any change and as often as needed.
void frm_atc_solatencion::refrescar() {
    CntSuministro->Btnimg1->setEnabled(mostrado(CntModalidad) && mostrado(CntPrioridad));
    CntVinculo->refrescar();
    CntProblema->Btnimg2->setEnabled(CntProblema->nivel_abierto(1));
    EdtDescripcion->setEnabled(problema_buscado_);
    CntOpcSunass->Btnimg2->setEnabled(!CntProblema->TxtProblema->text().trimmed().isEmpty());
    // In these pickers button n+1 depends on level n, hence 3 with 2 and 4 with 3. Btnimg2 above
    // is the exception, since it depends on the problem shown.
    CntOpcSunass->Btnimg3->setEnabled(CntOpcSunass->nivel_abierto(2));
    CntOpcSunass->Btnimg4->setEnabled(CntOpcSunass->nivel_abierto(3));
}

// Runs after each search of the condition. Two configured conditions take the person straight from
// the connection; any other one opens the person search.
void frm_atc_solatencion::elegir_presentante() {
    const QString condicion = CntVinculo->Id_Registro.trimmed();
    // Cleared before the person is known, so a search that is cancelled does not leave the former
    // presenter on the panel.
    CntSolicitante->limpiar();
    QString persona;
    bool tomada = true;
    if (condicion == parametro("ATC01"))
        persona = CntSuministro->Id_Propietario;
    else if (condicion == parametro("ATC02"))
        persona = CntSuministro->Id_Titular;
    else {
        // An empty optional means no person was chosen, which is different from a chosen key;
        // tomada keeps that difference for the load below.
        const std::optional<QString> elegida = ventanas::abrir_clave(QStringLiteral("frm_buscar_persona"));
        tomada = elegida.has_value();
        if (elegida) persona = *elegida;
    }
    if (tomada) {
        // Owner and holder keys arrive here without a test of their own. The presenter check at
        // the save is what looks at whether the person is valid.
        CntSolicitante->oPersona = Datos::aa_clase_base_datos_aa().cargar<Entidades::gen_personas>(persona.trimmed());
        CntSolicitante->cargar_datos_solicitante();
    }
    refrescar();
}

bool frm_atc_solatencion::validar() {
    // The due date is counted from the registration date: it must be a date.
    if (!fecha_de(TxtFecha).isValid()) {
        decir(QStringLiteral("Ingrese la fecha de registro"));
        TxtFecha->setFocus();
        return false;
    }
    return true;
}

// Fills what the bound controls do not supply: kind, placeholders, persons, state and due moment.
// The row's key and correlative are left to escribir, which knows them only after the save.
void frm_atc_solatencion::completar() {
    auto& r = registro<Entidades::atc_interaccion_registros>();
    // The hour stored is the clock's at the save, not the text that preparar put in TxtHora.
    const int minuto = Proc_Sistema::Sistema::horas_a_numeros(reloj::hora());
    // From here on this local name hides the registro template of the base class, which is why r
    // has to be taken first.
    const QDate registro = fecha_de(TxtFecha);
    r.Id_Interelacion() = kSolicitud;
    r.Id_Reclamo() = kSinCorrelativo;
    r.Id_Reporte() = kSinCorrelativo;
    QString personal = app().oUser ? app().oUser->Id_Personal().t().trimmed() : QString();
    // The personnel record attached to the user takes precedence over the user's own Id_Personal,
    // but only when it is valid.
    if (app().oUser)
        if (const auto p = app().oUser->anexo(QStringLiteral("oPersonal")); p && p->Valido)
            personal = (*p)["Id_Personal"].t().trimmed();
    r.Id_Persona_Registra() = personal;
    r.Fec_Registro() = registro;
    r.Hor_Registro() = minuto;
    r.Id_Per_Titular() = CntSuministro->Id_Titular;
    r.Id_Per_Presenta() = CntSolicitante->oPersona.Id_Persona().t().trimmed();
    // The interaction list allows a claim only on rows with state 1, so a request stored with
    // another value could never become one.
    r.Estado() = 1;
    // Calendar days, with weekends counted: a request of 10 March with Dias at 3 falls due on 13
    // March. The minute is the registration's own, so one made at 14:30 is due at minute 870 of
    // that day.
    r.FecVcmto() = registro.addDays(CntOpcSunass->Dias);
    r.HorVcmto() = minuto;
    for (Valor* v : {&r.HorInspExt(), &r.HorCita(), &r.HorReclamo(), &r.HVReclamo()}) *v = 0;
}

// A code of 0 or less is handed back before the key, the box or the message is touched, so a
// failed save shows no correlative. On success the record gets the key and correlative drawn, and
// the saved message is composed here because it quotes the correlative.
int frm_atc_solatencion::escribir() {
    auto& r = registro<Entidades::atc_interaccion_registros>();
    const Datos::GrabacionInteraccion g = Datos::AtenClie().registrointeracc_grabar(r, kSolicitud, true);
    if (g.codigo <= 0) return g.codigo;
    r.Id_Registro() = g.Id_Registro;
    r.Id_Solicitud() = g.Correlativo;
    TxtIdSolicitud->setText(g.Correlativo.trimmed());
    mensaje_grabado("Registro de Solicitud de Atencion: " + g.Correlativo.trimmed() +
                    " Grabada | actualizada satisfactoriamente");
    return g.codigo;
}
