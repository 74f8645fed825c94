/*
 * Creates budgets and edits those still in state R. iniciar opens an empty form or loads a saved
 * header and locks what must stay as it was; a linked request brings its person and property.
 * agregar_plantilla turns a template into priced lines and raises personas_ and minutos_, the
 * running estimates that texto_grabacion writes with the header. For saving, validar asks for at
 * least one line, escribir sends header and lines as one text, and grabado returns the key to the
 * caller. A second window chooses the request, by state and branch.
 */
#include "requests/frm_presupuesto.h"

#include <QDate>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include "core/contexto.h"
#include "core/parametros.h"
#include "core/sistema.h"
#include "datos/operations/datos_operaciones.h"
#include "datos/requests/datos_solpsp.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;
using namespace cntrs_especificos;
using presupuesto::Linea;
using presupuesto::Montos;

namespace {

ventanas::Registro<frm_presupuesto> registro_presupuesto("frm_presupuesto", ventanas::Modo::Modal);
ventanas::Registro<frm_seleccionar_solicitud> registro_solicitudes("frm_seleccionar_solicitud", ventanas::Modo::Modal,
                                                                   {QStringLiteral("06"), QStringLiteral("S01")});

// The state of a request that waits for its budget, and of a budget that can
// still change.
constexpr const char* kRequierePresupuesto = "06";
constexpr const char* kRegistrado = "R";
// The key under which the lines are read while the document has none of its own.
constexpr const char* kSinPresupuesto = "XXXXXXXXXX";
constexpr int kLargoSolicitud = 10;

void aviso(const QString& texto) { app().oSistema->mensaje(texto, QStringLiteral("M")); }

// Gives an empty text when no parameters are loaded, so callers need no test of their own.
QString parametro(const char* id) {
    return app().oSet ? app().oSet->valor(QString::fromLatin1(id)).t().trimmed() : QString();
}

QString sucursal_actual() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

QString fecha_texto(const QDate& d) { return d.isValid() ? d.toString(QString::fromLatin1(kFormatoFecha)) : QString(); }

// The days of validity come from parameter PSP02: with 15, a budget issued on 1 March expires on
// 16 March. An invalid date stays invalid, and fecha_texto then shows it as an empty text.
QDate vencimiento(const QDate& emision) {
    return emision.isValid() ? emision.addDays(Decimal::leer_inicio(parametro("PSP02")).parte_entera()) : QDate();
}

// A read-only amount box, right-aligned.
txt* monto(formulario& f, const char* nombre) {
    txt* c = f.solo_lectura(nombre);
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(95);
    return c;
}

// Labelled boxes three to a row, their columns aligned from row to row.
QGridLayout* en_columnas(std::initializer_list<std::pair<const char*, QWidget*>> cajas) {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(kEspacioColumnas);
    int i = 0;
    for (const auto& [rotulo, caja] : cajas) {
        // Each pair takes two grid columns, the label and then its box. The fifth pair has i = 4,
        // so it lands in row 1, with its label in column 2 and its box in column 3.
        g->addWidget(new etiqueta(caja->parentWidget(), QString::fromUtf8(rotulo)), i / 3, (i % 3) * 2);
        g->addWidget(caja, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    // Only the label columns stretch; they share the spare width.
    for (int c = 0; c < 3; ++c) g->setColumnStretch(c * 2, 1);
    return g;
}

// Montos is filled by position, so this order must follow its fields: a swap would still compile
// and put an amount under the wrong heading.
Montos montos_de(const Entidades::fac_conceptos_montos& c) {
    return {c.Afecto().numero(), c.Inafecto().numero(), c.Exonerado().numero(),
            c.Gratuito().numero(), c.IGV().numero(),    c.Total().numero()};
}

// The same six amounts in the same order as in montos_de, taken from the sale side of a material's
// price.
Montos venta_de(const Entidades::log_precios& p) {
    return {p.Venta_Afecto().numero(),   p.Venta_Inafecto().numero(), p.Venta_Exonerado().numero(),
            p.Venta_Gratuito().numero(), p.Venta_Igv().numero(),     p.Venta_Total().numero()};
}

}  // namespace

// Each control is made before it is declared as a field or connected, because campo, total and
// connect take the pointers that are set here.
frm_presupuesto::frm_presupuesto() {
    setWindowTitle(QStringLiteral("Presupuesto"));
    id_tabla = QStringLiteral("PSP06");
    cabecera("psp_presupuesto_cab");
    formulario& f = forma();

    // The controls, placed in the window's order.
    TxtIdPresupuesto = f.solo_lectura("TxtIdPresupuesto");
    TxtIdPresupuesto->setFixedWidth(110);
    CmbPrioridad = f.control<cmb>("CmbPrioridad");
    CmbPrioridad->llenar(QStringLiteral("ALTA,A,MEDIA,M,BAJA,B"));
    // Starts without a choice, so the user has to pick a priority; until then the request box of a
    // new budget stays disabled.
    CmbPrioridad->setCurrentIndex(-1);
    CmbPrioridad->setFixedWidth(110);
    f.fila("Id. Presupuesto", TxtIdPresupuesto, {{"Prioridad", CmbPrioridad}});
    CmbTarifario = f.fila("Tarifario", f.control<cmbtarifariotrab>("CmbTarifario"));
    TxtFecEmision = f.fecha("TxtFecEmision");
    TxtFecEmision->setFixedWidth(110);
    TxtFecVcmto = f.solo_lectura("TxtFecVcmto");
    TxtFecVcmto->setFixedWidth(110);
    f.fila("Fec. Emisión", TxtFecEmision, {{"Fec. Vcmto", TxtFecVcmto}});

    ChkSolicitud = f.casilla("ChkSolicitud", QStringLiteral("Solicitud:"));
    TxtIdSolicitud = f.caja("TxtIdSolicitud", kLargoSolicitud);
    TxtIdSolicitud->setFixedWidth(110);
    BtnBuscarSolicitud = boton_buscar(this, "BtnBuscarSolicitud");
    TxtTipoSolicitud = f.solo_lectura("TxtTipoSolicitud");
    auto* fila_solicitud = new QHBoxLayout;
    fila_solicitud->addWidget(ChkSolicitud);
    fila_solicitud->addWidget(TxtIdSolicitud);
    fila_solicitud->addWidget(BtnBuscarSolicitud);
    fila_solicitud->addWidget(TxtTipoSolicitud, 1);
    f.fila_entera(fila_solicitud);
    ChkPredio = f.casilla("ChkPredio", QStringLiteral("Predio Vinculado"));
    f.fila_entera(ChkPredio);
    CntPredio = f.control<cntpredio>("CntPredio");
    f.fila_entera(CntPredio);
    CntPersona = f.control<cntperemp>("CntPersona");
    f.fila_entera(CntPersona);
    TxtMetros = f.decimal("TxtMetros", 7, 2);
    TxtMetros->setFixedWidth(95);
    TxtPersonal = f.solo_lectura("TxtPersonal");
    TxtPersonal->setFixedWidth(60);
    TxtHoras = f.solo_lectura("TxtHoras");
    TxtHoras->setFixedWidth(60);
    f.fila("Calc. Mts", TxtMetros, {{"Estimado de Personal", TxtPersonal}, {"Hrs. de Trabajo Estimado", TxtHoras}});

    btnagregar = new btnimg(this, QStringLiteral("add.png"), QStringLiteral("Agregar plantilla"));
    btnagregar->setObjectName(QStringLiteral("btnagregar"));
    btnagregar->setFixedSize(40, 36);
    btneliminar = new btnimg(this, QStringLiteral("cancelar.png"), QString::fromUtf8("Quitar línea"));
    btneliminar->setObjectName(QStringLiteral("btneliminar"));
    btneliminar->setFixedSize(40, 36);
    lineas = agregar_lineas("GrdLineas",
                            {{"Descripcion", QString::fromUtf8("Descripción"), 430},
                             {"Total_Linea", QStringLiteral("Total Linea"), 90, false, 2}},
                            QStringLiteral("psp_presupuesto_det"), QStringLiteral("Id_Registro"),
                            [this] {
                                // The key is asked for at each load and not once here, since a new
                                // budget has none while the window is being built.
                                const QString k = clave_documento().trimmed();
                                return Datos::SolPsp().detalle_presupuesto(k.isEmpty() ? QString::fromLatin1(kSinPresupuesto) : k);
                            },
                            QSize(560, 170), {btnagregar, btneliminar}, QString::fromLatin1(presupuesto::kLineaNueva));
    lineas->poner_eliminacion([](const QString& clave) { return Datos::SolPsp().eliminar_linea_presupuesto(clave); });

    f.fila_entera(new QLabel(QStringLiteral("Detalle de Linea "), this));
    TxtCantidad = monto(f, "TxtCantidad");
    TxtUndMed = f.solo_lectura("TxtUndMed");
    TxtUndMed->setFixedWidth(95);
    TxtPrecioUnit = monto(f, "TxtPrecioUnit");
    TxtLinAfecto = monto(f, "TxtLinAfecto");
    TxtLinInafecto = monto(f, "TxtLinInafecto");
    TxtLinExonerado = monto(f, "TxtLinExonerado");
    TxtLinGratuito = monto(f, "TxtLinGratuito");
    TxtLinImpuesto = monto(f, "TxtLinImpuesto");
    f.fila_entera(en_columnas({{"Cantidad", TxtCantidad}, {"Und. Med.", TxtUndMed}, {"Precio Unitario", TxtPrecioUnit},
                               {"Afecto", TxtLinAfecto}, {"Inafecto", TxtLinInafecto}, {"Exonerado", TxtLinExonerado},
                               {"Gratuito", TxtLinGratuito}, {"Impuesto", TxtLinImpuesto}}));
    f.fila_entera(new QLabel(QStringLiteral("Totales"), this));
    TxtAfecto = monto(f, "TxtAfecto");
    TxtInafecto = monto(f, "TxtInafecto");
    TxtExonerado = monto(f, "TxtExonerado");
    TxtGratuito = monto(f, "TxtGratuito");
    TxtImpuesto = monto(f, "TxtImpuesto");
    TxtTotal = monto(f, "TxtTotal");
    f.fila_entera(en_columnas({{"Afecto", TxtAfecto}, {"Inafecto", TxtInafecto}, {"Exonerado", TxtExonerado},
                               {"Gratuito", TxtGratuito}, {"Impuesto", TxtImpuesto}, {"Total", TxtTotal}}));
    // These boxes are for reading only: what is saved does not come from them, as texto_grabacion
    // adds up the lines again.
    for (const auto& [caja, columna] : {std::pair{TxtAfecto, "Afecto"}, {TxtInafecto, "Inafecto"}, {TxtExonerado, "Exonerado"},
                                        {TxtGratuito, "Gratuito"}, {TxtImpuesto, "Impuesto"}, {TxtTotal, "Total_Linea"}})
        total(caja, lineas, QString::fromLatin1(columna), 2);
    btngrabar = f.boton("btngrabar", QStringLiteral("&Grabar"));
    f.pie({btngrabar});
    f.ancho_controles(560);

    // The fields, declared in the order "Grabar" checks them.
    campo(TxtIdPresupuesto, {.rotulo = "Id. Presupuesto", .columna = "Id_Presupuesto", .solo_mostrar = true});
    campo(CmbPrioridad, {.rotulo = "Prioridad", .columna = "Prioridad", .requerido = "Seleccione prioridad"});
    campo(CmbTarifario, {.rotulo = "Tarifario", .columna = "Id_Tarifario", .requerido = "Seleccion tarifario"});
    campo(CntPersona, {.rotulo = "Persona", .columna = "Id_Persona", .requerido = "Seleccione persona"});
    campo(TxtFecEmision, {.rotulo = "Fec. Emisión", .columna = "fecCreacion"});
    campo(TxtFecVcmto, {.rotulo = "Fec. Vcmto", .columna = "Fec_Vigencia", .solo_mostrar = true});
    campo(TxtMetros, {.rotulo = "Calc. Mts", .columna = "Estimado_mtdistancia"});
    campo(ChkSolicitud, {.rotulo = "Solicitud:", .columna = "Vinc_con_Solicitud"});
    // The odd spelling of this column is also that of the entity's member read in iniciar, so it
    // cannot be corrected here alone.
    campo(TxtIdSolicitud, {.rotulo = "Solicitud:", .columna = "Id_Solictud"});
    campo(ChkPredio, {.rotulo = "Predio Vinculado", .columna = "RegPredio"});
    campo(CntPredio, {.rotulo = "Predio Vinculado", .columna = "Id_Predio"});

    // clicked is sent for the user's own clicks and not for setChecked. The handlers and iniciar
    // can therefore set these boxes without emptying the form again.
    connect(ChkSolicitud, &QCheckBox::clicked, this, [this] { marcar_solicitud(); });
    connect(ChkPredio, &QCheckBox::clicked, this, [this] { marcar_predio(); });
    // A request can be linked only to a new budget and only once it has a priority;
    // marcar_solicitud applies the same rule.
    connect(CmbPrioridad, &QComboBox::currentIndexChanged, this,
            [this] { ChkSolicitud->setEnabled(nuevo_ && !CmbPrioridad->valor().isEmpty()); });
    // Leaving the box also ends the editing when nothing was typed. isModified is true just after
    // typing, and setText resets it, so a request already loaded is not loaded again.
    connect(TxtIdSolicitud, &QLineEdit::editingFinished, this, [this] {
        if (TxtIdSolicitud->isModified()) solicitud_ingresada();
    });
    connect(BtnBuscarSolicitud, &QPushButton::clicked, this, &frm_presupuesto::buscar_solicitud);
    connect(TxtFecEmision, &QLineEdit::editingFinished, this, &frm_presupuesto::fecha_emitida);
    connect(btnagregar, &QPushButton::clicked, this, &frm_presupuesto::agregar_plantilla);
    connect(btneliminar, &QPushButton::clicked, this, &frm_presupuesto::eliminar_linea);
    connect(btngrabar, &QPushButton::clicked, this, &frm_presupuesto::registrar);
    connect(lineas, &lineas_documento::elegida, this, &frm_presupuesto::mostrar_linea);
}

// An empty key or "X" starts a new budget, any other opens a saved one. The window returns "X"
// unless grabado puts the saved key in its place.
bool frm_presupuesto::iniciar(const QVariantList& argumentos) {
    retorno = QStringLiteral("X");
    const QString clave = texto_argumento(argumentos.value(0)).trimmed();
    nuevo_ = clave.isEmpty() || clave == "X";
    if (nuevo_) {
        accion = QStringLiteral("N");
        setWindowTitle(QString::fromUtf8("Generación de Nuevo Presupuesto"));
        // A new budget starts with the request side off and person and property open to the user;
        // the property card waits until its box is ticked.
        vaciar_solicitud();
        ChkSolicitud->setChecked(false);
        ChkSolicitud->setEnabled(false);
        CntPersona->Limpiar();
        CntPersona->setEnabled(true);
        ChkPredio->setChecked(false);
        ChkPredio->setEnabled(true);
        CntPredio->limpiar();
        CntPredio->setEnabled(false);
        const QDate hoy = QDate::currentDate();
        TxtFecEmision->setText(fecha_texto(hoy));
        TxtFecVcmto->setText(fecha_texto(vencimiento(hoy)));
        TxtMetros->poner_valor(Decimal(0).con_escala(2));
        lineas->cargar();
        mostrar_estimados();
        return true;
    }

    const auto cab = Datos::SolPsp().cargar<Entidades::psp_presupuesto_cab>(clave);
    // A key without a record ends here, before any control has been filled.
    if (!cab.Valido) return false;
    accion = QStringLiteral("E");
    mostrar_cabecera(cab);
    const bool registrado = cab.Estado().t() == kRegistrado;
    setWindowTitle(registrado ? QStringLiteral("Presupuesto") : QStringLiteral("Presupuesto *** Visualización ***"));
    // In any state but R, saving and removing lines are switched off and the title marks the
    // window as a view.
    btngrabar->setEnabled(registrado);
    btneliminar->setEnabled(registrado);
    TxtIdPresupuesto->setText(clave);

    // Customer, request, property, tariff, emission date and metres stay as saved.
    const bool con_solicitud = cab.Vinc_con_Solicitud().entero() == 1;
    ChkSolicitud->setChecked(con_solicitud);
    TxtIdSolicitud->setText(cab.Id_Solictud().t());
    // nuevo_ is false here, so the request is taken whatever its state. It also fills in its own
    // person and property, which the lines below replace with those saved in the budget; loaded
    // after them, it would overwrite the saved ones.
    if (con_solicitud) cargar_solicitud(cab.Id_Solictud().t());
    const bool con_predio = cab.RegPredio().entero() == 1;
    ChkPredio->setChecked(con_predio);
    if (con_predio)
        CntPredio->poner_campo(cab.Id_Predio().t());
    else
        CntPredio->limpiar();
    CntPersona->poner_campo(cab.Id_Persona());
    for (QWidget* w : std::initializer_list<QWidget*>{ChkSolicitud, TxtIdSolicitud, BtnBuscarSolicitud, ChkPredio, CntPredio,
                                                      CntPersona, CmbTarifario, TxtFecEmision, TxtMetros})
        w->setEnabled(false);
    // Templates added later count on top of the saved estimates, so these must be in place before
    // agregar_plantilla runs.
    personas_ = cab.Estimado_personal().entero();
    minutos_ = cab.Estimado_Tiempo().entero();
    mostrar_estimados();
    lineas->cargar();
    return true;
}

// The held solicitud_ is dropped along with the boxes; otherwise its service type could be saved
// with a budget linked to another request.
void frm_presupuesto::vaciar_solicitud() {
    TxtIdSolicitud->clear();
    TxtIdSolicitud->setEnabled(false);
    BtnBuscarSolicitud->setEnabled(false);
    TxtTipoSolicitud->clear();
    solicitud_ = Entidades::psp_solicitudes();
}

// Person and property come either from a request or from the user, so each change of the box
// empties both before opening one way and closing the other.
void frm_presupuesto::marcar_solicitud() {
    if (!nuevo_) return;
    // Without a priority the click is undone and the rest of the form stays as it is.
    if (CmbPrioridad->valor().isEmpty()) {
        ChkSolicitud->setChecked(false);
        return;
    }
    vaciar_solicitud();
    CntPersona->Limpiar();
    CntPredio->limpiar();
    ChkPredio->setChecked(false);
    const bool con = ChkSolicitud->isChecked();
    if (con) {
        TxtIdSolicitud->setEnabled(true);
        BtnBuscarSolicitud->setEnabled(true);
        TxtIdSolicitud->setFocus();
    }
    // With a request linked, the person and the property are those of the request and cannot be
    // edited. Without one, the property card still stays closed until marcar_predio opens it.
    CntPersona->setEnabled(!con);
    ChkPredio->setEnabled(!con);
    CntPredio->setEnabled(false);
}

void frm_presupuesto::marcar_predio() {
    // The property belongs to the linked request, so a click must not empty it.
    if (ChkSolicitud->isChecked()) return;
    CntPredio->limpiar();
    CntPredio->setEnabled(ChkPredio->isChecked());
}

void frm_presupuesto::solicitud_ingresada() {
    const QString t = TxtIdSolicitud->text().trimmed();
    if (t.isEmpty()) return;
    // Keys have a fixed length, so a typed 123 is completed to 0000000123 before it is looked up.
    // The user can leave out the leading zeros.
    TxtIdSolicitud->setText(t.rightJustified(kLargoSolicitud, '0'));
    cargar_solicitud(TxtIdSolicitud->text());
}

// The former request is cleared before the chooser opens, so closing it without a choice leaves
// the budget with none, and with person and property empty.
void frm_presupuesto::buscar_solicitud() {
    TxtIdSolicitud->clear();
    TxtTipoSolicitud->clear();
    CntPersona->Limpiar();
    CntPredio->limpiar();
    solicitud_ = Entidades::psp_solicitudes();
    const QString clave = ventanas::clave_elegida(ventanas::abrir(
        QStringLiteral("frm_seleccionar_solicitud"), {QString::fromLatin1(kRequierePresupuesto), sucursal_actual()}));
    if (clave.isEmpty()) return;
    TxtIdSolicitud->setText(clave);
    cargar_solicitud(clave);
}

// Returns true only when the request was taken over. The refusals with a message apply to a new
// budget; for a saved one a missing request just returns false.
bool frm_presupuesto::cargar_solicitud(const QString& clave) {
    Datos::SolPsp bd;
    const auto s = bd.cargar<Entidades::psp_solicitudes>(clave.trimmed());
    if (nuevo_) {
        const char* rechazo = nullptr;
        if (!s.Valido)
            rechazo = "Solicitud no registrada";
        else if (s.Estado().t() != kRequierePresupuesto)
            rechazo = "Esta solicitud no tiene el estado para generera presupeusto";
        if (rechazo) {
            aviso(QString::fromUtf8(rechazo));
            // Cleared so that a refused number does not stay in the box and get saved as the
            // budget's request.
            TxtIdSolicitud->clear();
            return false;
        }
    }
    if (!s.Valido) return false;
    solicitud_ = s;
    TxtTipoSolicitud->setText(bd.cargar<Entidades::psp_tiposolicitud>(s.Id_TipoSol().t()).Desc_Larga().t());
    CntPersona->poner_campo(s.Id_Per_Solicita());
    CntPersona->CmbCorreo->poner_valor(s.Id_Correo().t());
    CntPersona->CmbCelular->poner_valor(s.Id_Celular().t());
    // The flag is negative: Sin_Predio at 0 means that the request has a property, so the box is
    // ticked and the card filled.
    const bool con_predio = s.Sin_Predio().entero() == 0;
    ChkPredio->setChecked(con_predio);
    if (con_predio)
        CntPredio->poner_campo(s.Id_Predio().t());
    else
        CntPredio->limpiar();
    TxtMetros->setFocus();
    return true;
}

void frm_presupuesto::fecha_emitida() {
    // The expiry is not entered but follows the emission date, and an invalid date empties it.
    TxtFecVcmto->setText(fecha_texto(vencimiento(fecha_de(TxtFecEmision))));
}

// Shows the two running estimates; call it after every change of personas_ or minutos_, as nothing
// else refreshes these boxes.
void frm_presupuesto::mostrar_estimados() {
    TxtPersonal->setText(QString::number(personas_));
    TxtHoras->setText(Proc_Sistema::Sistema::numeros_a_hora(Decimal(minutos_)));
}

void frm_presupuesto::mostrar_linea(int fila) {
    // A row outside the list, such as -1 when none is selected, empties all the boxes and no cell
    // is read.
    const bool hay = fila >= 0 && fila < lineas->filas();
    auto poner = [&](txt* caja, const char* columna, int decimales) {
        caja->setText(hay ? numero_con_mascara(lineas->valor(fila, QString::fromLatin1(columna)).numero(), decimales) : QString());
    };
    poner(TxtCantidad, "Cantidad", 2);
    TxtUndMed->setText(hay ? lineas->valor(fila, "UndMed").t() : QString());
    poner(TxtPrecioUnit, "Precio_Unit", 2);
    poner(TxtLinAfecto, "Afecto", 2);
    poner(TxtLinInafecto, "Inafecto", 2);
    poner(TxtLinExonerado, "Exonerado", 2);
    poner(TxtLinGratuito, "Gratuito", 2);
    poner(TxtLinImpuesto, "Impuesto", 2);
}

// Adds a template's jobs and materials as lines and returns whether the list grew. Lines gather in
// nuevas and the estimates in p and m; list and members are touched only once the whole template
// is priced, so each early return leaves the budget as it was.
bool frm_presupuesto::agregar_plantilla() {
    const QString tarifario = CmbTarifario->valor().trimmed();
    if (tarifario.isEmpty()) {
        aviso(QStringLiteral("Debe de seleccionar un tarifario vigente"));
        return false;
    }
    const QString plantilla = ventanas::clave_elegida(ventanas::abrir(QStringLiteral("frm_selplantilla_psp"), {}));
    if (plantilla.isEmpty()) return false;

    Datos::SolPsp bd;
    const auto t = bd.cargar<Entidades::fac_tarifario_trabajos>(tarifario);
    // The tariff's two factors: fl goes into the labour lines and fm into those of materials.
    const Decimal fl = t.Fx_ManoObra().numero(), fm = t.Fx_Materiales().numero();
    const Decimal metros = TxtMetros->valor().redondeado(2);
    const QString presupuesto_actual = TxtIdPresupuesto->text().trimmed();
    // The hourly price is read at the first job and kept for the others. A template with materials
    // alone does not need it, so it is not refused when that price is missing.
    std::optional<Montos> hora;
    qint64 p = personas_, m = minutos_;
    // Holds the last job met, to which the template's own materials after it are tied. The order
    // of the template's rows therefore counts: materials before any job carry kSinTrabajo.
    QString trabajo = QString::fromLatin1(presupuesto::kSinTrabajo);
    QList<Linea> nuevas;
    // Every line is priced before any is added: a price missing adds nothing.
    auto con_claves = [&](Linea l, const QString& w) {
        l.id_presupuesto = presupuesto_actual;
        l.id_plantilla = plantilla;
        l.id_trabajo = w;
        nuevas << l;
    };
    auto sin_precio = [](const QString& material) {
        aviso(QStringLiteral("El material ") + material + QStringLiteral(" no tiene precio registrado"));
        return false;
    };
    const Cursor d = bd.detalle_plantilla(plantilla);
    for (int i = 0; i < d.filas(); ++i) {
        const QString item = d.texto(i, "Id_Item").trimmed();
        // Type T is a job, priced by time and people; every other type is treated as a material.
        if (d.texto(i, "Tipo_Item").trimmed() == "T") {
            if (!hora) {
                const auto c = bd.obtener_precio_concepto(parametro("PSP01"));
                if (!c.Valido) {
                    aviso(QStringLiteral("No existe precio vigente para la mano de obra"));
                    return false;
                }
                hora = montos_de(c);
            }
            const auto w = bd.cargar<Entidades::ope_trabajos>(item);
            trabajo = item;
            const int minutos = int(w.Num_Horas_Estimadas().entero()), gente = int(w.Num_Personas_Estimadas().entero());
            Linea l = presupuesto::linea_mano_obra(*hora, fl, minutos, gente, w.Calc_x_Metraje().entero() == 1, metros);
            l.descripcion = QString::fromLatin1(presupuesto::kPrefijoManoObra) + w.Desc_Larga().t();
            con_claves(l, trabajo);
            // The job's minutes and people are added as registered, whatever the metres. With 2
            // people and 90 minutes so far, a job of 3 people and 60 minutes leaves 5 and 150.
            m += minutos;
            p += gente;
            // A job without materials is complete with its labour line.
            if (w.Requiere_material().entero() != 1) continue;
            const Cursor s = Datos::Operaciones().detalle_x_trabajo(item);
            for (int j = 0; j < s.filas(); ++j) {
                const QString material = s.texto(j, "Id_Material").trimmed();
                // The price is loaded just to make sure that it exists; the amounts used come from
                // the job's own material rows.
                if (!bd.cargar<Entidades::log_precios>(material).Valido) return sin_precio(material);
                const Montos venta{s.valor(j, "Afecto").numero(),   s.valor(j, "Inafecto").numero(),
                                   s.valor(j, "Exonerado").numero(), s.valor(j, "Gratuito").numero(),
                                   s.valor(j, "Igv").numero(),       s.valor(j, "Total").numero()};
                Linea ml = presupuesto::linea_material(venta, s.valor(j, "Cantidad").numero(), fm);
                ml.descripcion = s.texto(j, "Desc_Larga").trimmed();
                ml.und_med = s.texto(j, "UndMed").trimmed();
                ml.id_material = material;
                ml.id_undmed = s.texto(j, "Id_UndMed").trimmed();
                con_claves(ml, trabajo);
            }
        } else {
            // A material listed directly in the template takes its sale amounts from its price,
            // and its quantity from the template's Cantd.
            const auto precio = bd.cargar<Entidades::log_precios>(item);
            if (!precio.Valido) return sin_precio(item);
            Linea ml = presupuesto::linea_material(venta_de(precio), d.valor(i, "Cantd").numero(), fm);
            ml.descripcion = d.texto(i, "Descripcion").trimmed();
            ml.und_med = d.texto(i, "UndMed").trimmed();
            ml.id_material = item;
            ml.id_undmed = d.texto(i, "Id_UndMed").trimmed();
            con_claves(ml, trabajo);
        }
    }
    // Counted before adding, so the comparison at the end tells whether anything came in; an empty
    // template gives false.
    const int primera = lineas->filas();
    for (const Linea& l : nuevas) lineas->agregar(presupuesto::campos(l));
    personas_ = p;
    minutos_ = m;
    mostrar_estimados();
    if (lineas->filas() > 0) {
        lineas->grilla()->selectRow(0);
        // Called besides selectRow, so the boxes are filled even if row 0 was already the selected
        // one.
        mostrar_linea(0);
    }
    return lineas->filas() > primera;
}

void frm_presupuesto::eliminar_linea() {
    const int fila = lineas->fila_actual();
    // The button's state is checked as well as the row, so a call from elsewhere cannot remove
    // lines from a budget opened for viewing.
    if (fila < 0 || !btneliminar->isEnabled()) return;
    lineas->quitar_actual(QStringLiteral("Seguro de Eliminar: ") + lineas->valor(fila, "Descripcion").t() + '?');
}

// Reads back every row of the grid, those saved before and those just added, so that both the
// totals and the text sent cover the whole budget.
QList<Linea> frm_presupuesto::lineas_de_la_lista() const {
    QList<Linea> r;
    for (int i = 0; i < lineas->filas(); ++i) r << presupuesto::desde_fila(lineas->grilla()->cursor(), i);
    return r;
}

// Gathers the header from the controls and the lines from the grid. It gives no text when
// presupuesto::texto_grabacion returns none, which escribir reports as values too large.
std::optional<QString> frm_presupuesto::texto_grabacion() const {
    const QList<Linea> l = lineas_de_la_lista();
    presupuesto::Cabecera c;
    c.id_presupuesto = clave_documento().trimmed();
    c.prioridad = CmbPrioridad->valor();
    c.id_tarifario = CmbTarifario->valor();
    c.emision = fecha_de(TxtFecEmision);
    c.con_solicitud = ChkSolicitud->isChecked();
    // The key counts only while its box is ticked, and the property below follows the same rule;
    // an unticked box sends an empty key whatever the control shows.
    c.id_solicitud = c.con_solicitud ? TxtIdSolicitud->text().trimmed() : QString();
    c.metros = TxtMetros->valor();
    c.id_persona = CntPersona->valor_campo().t();
    c.con_predio = ChkPredio->isChecked();
    c.id_predio = c.con_predio ? CntPredio->valor_campo().t() : QString();
    // Computed from the same lines that are sent, so header and detail agree.
    c.totales = presupuesto::totales(l);
    c.id_usuario = app().oUser ? app().oUser->Id_User().t() : QString();
    c.personas = personas_;
    c.minutos = minutos_;
    // The service type is known only through a loaded request; without one it is sent empty.
    c.tipo_servicio = c.con_solicitud && solicitud_.Valido ? solicitud_.Id_TServ().t() : QString();
    return presupuesto::texto_grabacion(c, l);
}

bool frm_presupuesto::validar() {
    if (lineas->filas() > 0) return true;
    aviso(QStringLiteral("Agregues items al presupuesto"));
    return false;
}

// Returns the budget's key, or an empty text when nothing was saved. The key is read from the
// database's answer, so a new budget gets its number here.
QString frm_presupuesto::escribir() {
    const std::optional<QString> texto = texto_grabacion();
    if (!texto) {
        aviso(QString::fromUtf8("El presupuesto tiene valores que exceden el tamaño permitido"));
        return {};
    }
    const Cursor r = Datos::SolPsp().insertar_modificar_presupuesto(*texto);
    // Success takes a row, an Ok column and the value 1 in it. The column is looked for before it
    // is read, so an answer of another shape counts as a failure.
    if (r.filas() == 0 || r.indice("Ok") < 0 || r.texto(0, "Ok").trimmed() != "1") return {};
    return r.texto(0, "Id_Presupuesto").trimmed();
}

// Runs once the document has its key: the key replaces the "X" in retorno, which tells the caller
// which budget was written.
void frm_presupuesto::grabado() {
    TxtIdPresupuesto->setText(clave_documento());
    aviso(QStringLiteral("Se registro el presupuesto: ") + clave_documento());
    retorno = clave_documento();
    cerrar();
}

// ---------------------------------------------------------------- request chooser

frm_seleccionar_solicitud::frm_seleccionar_solicitud() : frm_seleccion(Vista::Rejilla) {
    setWindowTitle(QString::fromUtf8("Selección de Solicitudes"));
    // This source gives no rows because the query needs a state and a branch; leer reads them from
    // the window's arguments.
    poner_fuente([](const QString&) { return Cursor(); }, QStringLiteral("Id_Solicitud"),
                 QList<columna_grilla>{{"Id_Solicitud", QStringLiteral("Id. Solicitud"), 95},
                                       {"Fec_Presenta", QStringLiteral("Fecha"), 85},
                                       {"Solicitante", QStringLiteral("Solicitante"), 260},
                                       {"Tipo_Solicitud", QStringLiteral("Tipo de Solicitud"), 260}});
    // Every column in sight: the key, the day, the applicant and the type.
    if (grilla) grilla->setMinimumWidth(740);
}

bool frm_seleccionar_solicitud::iniciar(const QVariantList& argumentos) {
    // Both the state and the branch are required: without either the window is not made.
    if (texto_argumento(argumentos.value(0)).trimmed().isEmpty() || texto_argumento(argumentos.value(1)).trimmed().isEmpty())
        return false;
    return frm_seleccion::iniciar(argumentos);
}

// The state comes first and the branch second, in the order buscar_solicitud passes them; iniciar
// has already turned away blank ones.
Cursor frm_seleccionar_solicitud::leer(const QVariantList& argumentos) {
    return Datos::SolPsp().solicitudes_x_estado_sucursal(texto_argumento(argumentos.value(0)).trimmed(),
                                                         texto_argumento(argumentos.value(1)).trimmed());
}
