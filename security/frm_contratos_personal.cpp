/*
 * Lists the employment contracts of one member and adds new ones through a second dialog. The main
 * window keeps the member's id, and whenever its lines change it works out which contract is
 * active; agregar opens the dialog only when there is none. The dialog receives the same id, tests
 * its fields against a table of rules, fills a contract and inserts it, giving back the new key.
 * The two classes hold no pointer to each other: they are linked by the registered dialog name,
 * the id passed as argument and the Estado value 1 that marks an active contract.
 */
#include "security/frm_contratos_personal.h"

#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/security/datos_rechum.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"
#include "ui/listas/personas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_contratos_personal> registro("frm_contratos_personal", ventanas::Modo::Modal,
                                                 {QStringLiteral("0000000001")});
// agregar opens the dialog by this text, so the two must stay the same.
ventanas::Registro<frm_agregar_contrato> registro_agregar("frm_agregar_contrato", ventanas::Modo::Modal,
                                                      {QStringLiteral("0000000001")});

// A date typed dd/mm/yyyy; invalid when empty or not a date.
QDate fecha(const txt* t) { return QDate::fromString(t->text().trimmed(), QString::fromLatin1(kFormatoFecha)); }

}  // namespace

// ---------------------------------------------------------------- the contracts window

frm_contratos_personal::frm_contratos_personal() {
    // The end date of an open-ended contract (1900-01-01) shows empty, as every empty date.
    contratos_ = agregar_lineas("GrdContratos",
                                {{"Area", "Area", 210}, {"Cargo", "Cargo", 210}, {"Fec_Inicio", "Desde", 85},
                                 {"Fec_Fin", "Hasta", 85}, {"Estado", "Activo", 50, true}},
                                "rhs_contratos", "Id_Contrato", [this] { return Datos::RecHum().contratos_x_personal(personal_); },
                                QSize(660, 220));
    GrdContratos = contratos_->grilla();
    BtnAgregar = new btnimg(this, QStringLiteral("contratos.ico"), QStringLiteral("Agregar Contrato"));
    BtnAgregar->setObjectName(QStringLiteral("BtnAgregar"));
    BtnAgregar->setFixedSize(40, 36);
    forma().pie({BtnAgregar});
    // The last active contract listed counts.
    connect(contratos_, &lineas_documento::cambiadas, this, [this] {
        // The placeholder is restored first, so a list without an active contract does not keep
        // the key found in an earlier load. With Estado 1, 0, 1 in three lines, the third line's
        // key remains.
        activo_ = QString::fromLatin1(kSinContrato);
        for (int i = 0; i < contratos_->filas(); ++i)
            if (contratos_->valor(i, "Estado").entero() == 1) activo_ = contratos_->clave(i);
    });
    connect(BtnAgregar, &QPushButton::clicked, this, &frm_contratos_personal::agregar);
}

bool frm_contratos_personal::iniciar(const QVariantList& argumentos) {
    // The id must be stored before cargar, because the query given to the lines in the constructor
    // reads it each time it runs.
    personal_ = texto_argumento(argumentos.value(0)).trimmed();
    if (personal_.isEmpty()) return false;
    // The member is read here only to put his name in the title.
    const auto p = Datos::aa_clase_base_datos_aa().cargar<Entidades::rhs_personal>(personal_);
    setWindowTitle("CONTRATOS DE: " + cntrs_especificos::nombre_completo(p.Nombres().t(), p.ApePat().t(), p.ApeMat().t()));
    cargar();
    retorno = QStringLiteral("S");
    return true;
}

void frm_contratos_personal::agregar() {
    // The placeholder doubles as the permission to add. While a listed contract is active the
    // button does nothing, and no message is shown.
    if (activo_ == kSinContrato) abrir_linea(contratos_, QStringLiteral("frm_agregar_contrato"), {personal_});
}

// ---------------------------------------------------------------- the add dialog

frm_agregar_contrato::frm_agregar_contrato() {
    setWindowTitle(QStringLiteral("Agregar Contrato"));
    formulario f(this);
    using namespace cntrs_especificos;
    CmbTContrato = f.fila("Tipo de Contrato", new cmbtcontrato(this));
    CmbRegLaboral = f.fila("Regimen Laboral", new cmbreglaboral(this));
    CmbVincLaboral = f.fila("Vinculo Laboral", new cmbvinclaboral(this));
    CmbTTrabajador = f.fila("Tipo de Trabajador", new cmbttrabajador(this));
    CmbAreas = f.fila("Area Designada", new cmbareas(this));
    CmbCargos = f.fila("Cargo Asignado", new cmbcargos(this));
    auto* periodo = new QHBoxLayout;
    TxtDesde = f.caja("TxtDesde");
    TxtHasta = f.caja("TxtHasta");
    ChkIndefinido = f.control<chk>("ChkIndefinido");
    ChkIndefinido->setText(QStringLiteral("Indefinido"));
    for (txt* t : {TxtDesde, TxtHasta}) t->setFixedWidth(100);
    periodo->addWidget(new etiqueta(this, QStringLiteral("Desde")));
    periodo->addWidget(TxtDesde);
    periodo->addWidget(new etiqueta(this, QStringLiteral("Hasta")));
    periodo->addWidget(TxtHasta);
    periodo->addWidget(ChkIndefinido);
    periodo->addStretch(1);
    f.fila("Periodo", periodo);
    EdtAnotacion01 = f.fila("Anotación 01", f.nota("EdtAnotacion01", 50));
    EdtAnotacion02 = f.fila("Anotación 02", f.nota("EdtAnotacion02", 50));
    CmbSucursales = f.fila("Suc. Asignada", new cmbsucursales(this));
    BtnRegistrar = f.boton("BtnRegistrar", QStringLiteral("&Registrar Contrato"), 150);
    f.pie({BtnRegistrar});
    f.ancho_controles(380);
    const std::pair<QWidget*, const char*> nombres[] = {
        {CmbTContrato, "CmbTContrato"},     {CmbRegLaboral, "CmbRegLaboral"}, {CmbVincLaboral, "CmbVincLaboral"},
        {CmbTTrabajador, "CmbTTrabajador"}, {CmbAreas, "CmbAreas"},           {CmbCargos, "CmbCargos"},
        {CmbSucursales, "CmbSucursales"}};
    for (const auto& [w, n] : nombres) w->setObjectName(QString::fromLatin1(n));

    // The posts depend on the area: the new area is set before the reload, and the selection is
    // dropped afterwards so that the post has to be chosen again for that area.
    connect(CmbAreas, &lista_catalogo::eleccion, this, [this](const QString& area) {
        CmbCargos->Id_Area = area;
        CmbCargos->Cargar_datos();
        CmbCargos->setCurrentIndex(-1);
    });
    // An open-ended contract has no end date, so the box is emptied and locked. Unticking unlocks
    // it but does not bring the old date back, which must be typed again.
    connect(ChkIndefinido, &QCheckBox::toggled, this, [this](bool si) {
        if (si) TxtHasta->clear();
        TxtHasta->setEnabled(!si);
    });
    connect(BtnRegistrar, &QPushButton::clicked, this, &frm_agregar_contrato::registrar);
}

bool frm_agregar_contrato::iniciar(const QVariantList& argumentos) {
    personal_ = texto_argumento(argumentos.value(0)).trimmed();
    if (personal_.isEmpty()) return false;
    // The result stays "X" unless registrar saves a contract.
    retorno = QStringLiteral("X");
    return true;
}

bool frm_agregar_contrato::registrar() {
    // The conditions are all worked out while the table is built; the loop below then reports the
    // first that fails. The order therefore matters: the comparison of the two dates comes after
    // the rules that each is a valid date. From 01/03/2024 to 28/02/2024 fails the last rule,
    // while the same day in both boxes passes. With "Indefinido" ticked the last two rules do not
    // apply.
    const struct {
        bool falta;
        QWidget* control;
        const char* mensaje;
    } reglas[] = {
        {CmbTContrato->valor().isEmpty(), CmbTContrato, "Seleccione tipo de Contrato"},
        {CmbRegLaboral->valor().isEmpty(), CmbRegLaboral, "Seleccione Regimen Laboral"},
        {CmbVincLaboral->valor().isEmpty(), CmbVincLaboral, "Seleccione Vinculo Laboral"},
        {CmbTTrabajador->valor().isEmpty(), CmbTTrabajador, "Seleccione Tipo de Trabajador"},
        {CmbAreas->valor().isEmpty(), CmbAreas, "Seleccione Area"},
        {CmbCargos->valor().isEmpty(), CmbCargos, "Seleccione Cargo"},
        {!fecha(TxtDesde).isValid(), TxtDesde, "Ingerse Fecha de Inicio"},
        {!ChkIndefinido->isChecked() && !fecha(TxtHasta).isValid(), TxtHasta, "Ingrese fecha de fin"},
        {!ChkIndefinido->isChecked() && fecha(TxtDesde) > fecha(TxtHasta), TxtDesde,
         "La fecha de inicio del periodo es posterior a la fecha de fin"},
    };
    // One message at a time, with the focus put on the control to correct; nothing has been
    // created or saved at this point.
    for (const auto& r : reglas) {
        if (!r.falta) continue;
        decir(QString::fromUtf8(r.mensaje));
        r.control->setFocus();
        return false;
    }
    Entidades::rhs_contratos c;
    // The key is requested only after the rules have passed, so a form stopped by a rule does not
    // ask for one.
    c.Id_Contrato() = app().oSistema ? app().oSistema->generar_indice("RHS12") : QStringLiteral("X");
    c.Id_Personal() = personal_;
    // The branch has no rule in the table, so it does not hold up the registration.
    c.Id_SucAsigna() = CmbSucursales->valor();
    c.Id_TipContrato() = CmbTContrato->valor();
    c.Id_RegLaboral() = CmbRegLaboral->valor();
    c.Id_VincLaboral() = CmbVincLaboral->valor();
    c.Id_TipoTrab() = CmbTTrabajador->valor();
    c.Id_Area() = CmbAreas->valor();
    c.Id_Cargo() = CmbCargos->valor();
    c.Fec_Inicio() = fecha(TxtDesde);
    // The empty date stands for "no end", and the list of contracts shows it as a blank.
    c.Fec_Fin() = ChkIndefinido->isChecked() ? kFechaVacia : fecha(TxtHasta);
    c.Id_Contrato_Renueva() = QString();
    // Notes are stored without outer blanks and in capitals: " turno noche " becomes "TURNO
    // NOCHE".
    c.Anotacion01() = EdtAnotacion01->valor().trimmed().toUpper();
    c.Anotacion02() = EdtAnotacion02->valor().trimmed().toUpper();
    c.Fec_Termino_Adela() = kFechaVacia;
    c.Id_MotvBaja() = QString();
    // The contracts window looks for this value. Once the new line is listed, its key becomes the
    // active contract and agregar opens no further dialog.
    c.Estado() = 1;
    // When nothing was inserted the dialog stays open with its entries, and the result is still
    // "X".
    if (Datos::RecHum().contrato_insertar(c) <= 0) return false;
    const QString clave = c.Id_Contrato().t();
    const auto& ctx = app();
    // The audit entry depends on the current user's Bitacora being 1. Without it, or without a
    // user, the contract is still saved and only the entry is left out.
    if (ctx.oSistema && ctx.oUser && ctx.oUser->Bitacora().numero() == Decimal(1)) ctx.oSistema->bitacora("0001", "Agrego el Contrato: " + clave);
    // Set before cerrar, so that the dialog ends with the new key in place of "X".
    retorno = clave;
    decir(QStringLiteral("Contrato grabado"));
    cerrar();
    return true;
}
