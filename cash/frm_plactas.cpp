/*
 * Shows the chart of accounts as a tree and edits one account in a dialog. An account's code is
 * its parent's code followed by a suffix; the dialog edits the two parts separately and joins them
 * for the duplicate checks and on saving. The description boxes of the parent and the cost centre
 * double as proof that the typed code was found, so the required-field checks look at them and not
 * at the codes. The check boxes form a chain, title to detail to cost-centre link, in which each
 * state enables or locks the controls after it. The plan version in force is read when the dialog
 * is prepared and written with the account.
 */
#include "cash/frm_plactas.h"

#include <algorithm>

#include "core/entidades/entidades.h"
#include "datos/cash/datos_contabilidad.h"
#include "ui/base/foco.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_plactas> registro_arbol("frm_plactas", ventanas::Modo::NoModal);
ventanas::Registro<frm_ctacontable> registro_cuenta("frm_ctacontable");

// Used in both directions: it limits the code typed for a title account, and preparar recognises a
// saved title by a code of exactly this length.
constexpr int kLargoTitulo = 2;
constexpr int kLargoCuenta = 20;

// Each call reads the database again. Valido on the result tells whether the account exists, which
// is how the duplicate and parent checks use it.
Entidades::ctb_plcta leer_cuenta(const QString& codigo) {
    return Datos::Contabilidad().cargar<Entidades::ctb_plcta>(codigo);
}

// The first plan version in force, as the versions come; empty when none is.
QString version_activa() {
    const Cursor v = Datos::Contabilidad().cabplcta_listado();
    for (int i = 0; i < v.filas(); ++i)
        if (v.valor(i, "Estado").entero() == 1) return v.texto(i, "Id_VerPlan").trimmed();
    return {};
}

}  // namespace

// ---------------------------------------------------------------- tree

frm_plactas::frm_plactas() : frm_arbol("TrvPlanCuentas", QStringLiteral("frm_ctacontable")) {
    setWindowTitle(QStringLiteral("Plan Contable "));
    arbol->setMinimumSize(520, 460);
}

void frm_plactas::construir() {
    Cursor filas = Datos::Contabilidad().plcta_listado();
    // Sorting by code as text puts a parent before the accounts that extend its code: 10, 101,
    // 1011, 11. The parent's node is therefore already in the tree when its children are added
    // under it.
    const int col = filas.indice("Id_Cuenta");
    if (col >= 0) {
        auto& v = filas.filas_mut();
        std::stable_sort(v.begin(), v.end(),
                         [col](const auto& a, const auto& b) { return a[size_t(col)].t().trimmed() < b[size_t(col)].t().trimmed(); });
    }
    TrvPlanCuentas->setEnabled(false);
    TrvPlanCuentas->limpiar();
    for (int i = 0; i < filas.filas(); ++i) {
        const QString codigo = filas.texto(i, "Id_Cuenta").trimmed();
        const QString padre = filas.texto(i, "Id_CtaPadre").trimmed();
        // Node keys are the code with an "L" in front, and the parent's key must be built the same
        // way to match: account 101 under 10 gets key "L101" and parent "L10". An account without
        // a parent passes an empty parent key, and the plain code travels separately.
        TrvPlanCuentas->agregar(padre.isEmpty() ? QString() : "L" + padre, "L" + codigo,
                                codigo + " - " + filas.texto(i, "Descripcion").trimmed(), codigo, {}, {}, true);
    }
    TrvPlanCuentas->setEnabled(true);
}

// ---------------------------------------------------------------- dialog

frm_ctacontable::frm_ctacontable() : frm_datos("ctb_plcta", "", false) {
    titulos(QStringLiteral("Agregar Cuenta Contable"), QString::fromUtf8("Edición de Cuenta Contable"));
    mensaje_grabado(QStringLiteral("Cuenta gragabado"));
    formulario f(this);
    ChkTitulo = f.fila("", f.casilla("ChkTitulo", QStringLiteral("Es Cuenta Titulo")));
    TxtPadre = f.caja("TxtPadre", kLargoCuenta);
    TxtPadre->setFixedWidth(150);
    TxtPadreDesc = f.solo_lectura("TxtPadreDesc");
    f.fila("Cuenta Padre", con_boton(TxtPadre, TxtPadreDesc));
    TxtIdCuenta = f.fila("Id. Cuenta", f.caja("TxtIdCuenta", kLargoCuenta));
    TxtIdCuenta->setFixedWidth(150);
    TxtDescripcion = f.fila("Descripción", f.caja("TxtDescripcion"));
    ChkDetalle = f.fila("", f.casilla("ChkDetalle", QStringLiteral("Cuenta Detalle o Movimiento")));
    ChkDocumento = f.fila("", f.casilla("ChkDocumento", QStringLiteral("Cuenta Detalle Vincula a un Documento ")));
    ChkVinculado = f.fila("", f.casilla("ChkVinculado", QStringLiteral("Vinculado a Centro de Costo")));
    TxtCCosto = f.caja("TxtCCosto", 8);
    TxtCCosto->setFixedWidth(100);
    BtnBuscarCCosto = boton_buscar(this, "BtnBuscarCCosto");
    TxtCCostoDesc = f.solo_lectura("TxtCCostoDesc");
    auto* fila_cc = con_boton(TxtCCosto, BtnBuscarCCosto);
    fila_cc->addWidget(TxtCCostoDesc, 1);
    f.fila("Centro de Costo", fila_cc);

    // Checked in this order: the parent, the code, the description, the cost centre.
    campo(TxtPadre, {.rotulo = "Cuenta Padre", .columna = "Id_CtaPadre", .requerido = "Debe de seleccionar una cuenta padre",
                     .falta = [this] { return !ChkTitulo->isChecked() && TxtPadreDesc->text().trimmed().isEmpty(); }});
    // This field has no column because it holds only the suffix of the code; completar writes the
    // whole code into the record.
    campo(TxtIdCuenta, {.rotulo = "Id. Cuenta", .requerido = "Debe de ingresar una cuenta"});
    campo(TxtDescripcion, {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción de cuenta"});
    campo(ChkDetalle, {.columna = "Detalle"});
    campo(ChkDocumento, {.columna = "Documento"});
    // The test is on the description, which is filled only after the centre has been found and
    // accepted. A code that was typed but rejected therefore counts as missing while the link is
    // ticked.
    campo(TxtCCosto, {.rotulo = "Centro de Costo", .columna = "Id_CCosto", .requerido = "Seleccione Centro de Costo",
                      .falta = [this] { return ChkVinculado->isChecked() && TxtCCostoDesc->text().trimmed().isEmpty(); }});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(420);

    // The clicked signal comes from the user and not from setChecked, so code that changes these
    // boxes must set the dependent controls itself, as preparar and revisar_cuenta do.
    connect(ChkTitulo, &QAbstractButton::clicked, this, &frm_ctacontable::aplicar_titulo);
    connect(ChkDetalle, &QAbstractButton::clicked, this, &frm_ctacontable::aplicar_detalle);
    connect(ChkVinculado, &QAbstractButton::clicked, this, &frm_ctacontable::aplicar_vinculo);
    connect(BtnBuscarCCosto, &QPushButton::clicked, this, &frm_ctacontable::buscar_ccosto);
    // The suffix needs something to hang from: either the account is a title, or its parent has
    // already been found.
    entrar_si(TxtIdCuenta,
              [this] { return ChkTitulo->isChecked() || !TxtPadreDesc->text().trimmed().isEmpty(); });
    al_salir(TxtPadre, [this] { revisar_padre(); });
    al_salir(TxtIdCuenta, [this] { revisar_cuenta(); });
    salir_si(TxtCCosto, [this] { return revisar_ccosto(); });
}

// Parent 10 with suffix 1 gives 101. For a title the parent is empty, so the result is the typed
// code alone.
QString frm_ctacontable::codigo_completo() const { return TxtPadre->text().trimmed() + TxtIdCuenta->text().trimmed(); }

bool frm_ctacontable::preparar() {
    version_ = version_activa();
    const bool nuevo = accion == "N";
    if (nuevo) {
        ChkTitulo->setChecked(false);
        TxtPadreDesc->clear();
        TxtIdCuenta->clear();
        TxtCCostoDesc->clear();
        ChkVinculado->setChecked(false);
    } else {
        const auto& e = registro<Entidades::ctb_plcta>();
        const QString codigo = e.Id_Cuenta().t().trimmed();
        const QString padre = e.Id_CtaPadre().t().trimmed();
        // The title state is not read from a field of its own but derived from the code: two
        // characters make a title.
        ChkTitulo->setChecked(codigo.size() == kLargoTitulo);
        TxtPadreDesc->setText(padre.isEmpty() ? QString() : leer_cuenta(padre).Descripcion().t().trimmed());
        // The limit is widened before the text is set, because QLineEdit cuts text to its current
        // maximum and revisar_padre or aplicar_titulo may have left a smaller one.
        TxtIdCuenta->setMaxLength(kLargoCuenta);
        // Code 1011 under parent 10 is shown as 11. A code that does not begin with its parent's
        // is shown whole, and so is one without a parent.
        TxtIdCuenta->setText(codigo.startsWith(padre) ? codigo.mid(padre.size()) : codigo);
        const QString cc = e.Id_CCosto().t().trimmed();
        ChkVinculado->setChecked(!cc.isEmpty());
        TxtCCosto->setText(cc);
        TxtCCostoDesc->setText(cc.isEmpty() ? QString()
                                            : Datos::Contabilidad().cargar<Entidades::ctb_ccosto>(cc).Descripcion().t().trimmed());
    }
    // The code, the title state and the parent of a saved account stay as they are.
    ChkTitulo->setEnabled(nuevo);
    TxtPadre->setEnabled(nuevo && !ChkTitulo->isChecked());
    TxtIdCuenta->setEnabled(nuevo);
    // setChecked above does not run the click handlers, so the whole chain of enabled states is
    // worked out here from the loaded values.
    ChkDetalle->setEnabled(!ChkTitulo->isChecked());
    ChkDocumento->setEnabled(ChkDetalle->isChecked());
    ChkVinculado->setEnabled(ChkDetalle->isChecked());
    TxtCCosto->setEnabled(ChkVinculado->isChecked());
    BtnBuscarCCosto->setEnabled(ChkVinculado->isChecked());
    (nuevo ? static_cast<QWidget*>(ChkTitulo) : TxtDescripcion)->setFocus();
    return true;
}

// A title has no parent, so the parent is cleared; otherwise codigo_completo would still put it in
// front of the code. Lowering the limit also cuts text already typed: 1011 becomes 10.
void frm_ctacontable::aplicar_titulo() {
    const bool titulo = ChkTitulo->isChecked();
    if (titulo) {
        TxtPadre->clear();
        TxtPadreDesc->clear();
    }
    TxtPadre->setEnabled(!titulo);
    TxtIdCuenta->setMaxLength(titulo ? kLargoTitulo : kLargoCuenta);
    ChkDetalle->setEnabled(!titulo);
    (titulo ? TxtIdCuenta : TxtPadre)->setFocus();
}

// The description is cleared first and filled only at the end, so it is empty whenever the parent
// is missing, unknown or a detail account. Detail accounts are refused because they cannot have
// accounts below them.
void frm_ctacontable::revisar_padre() {
    const QString codigo = TxtPadre->text().trimmed();
    TxtPadreDesc->clear();
    if (codigo.isEmpty()) return;
    const auto p = leer_cuenta(codigo);
    QString aviso;
    if (!p.Valido)
        aviso = QStringLiteral("La cuenta seleccionada no existe");
    else if (p.Detalle().entero() == 1)
        aviso = QStringLiteral("La cuenta seleccionada es una cuenta detalle, no puede ser cuenta padre");
    if (!aviso.isEmpty()) {
        TxtPadre->clear();
        decir(aviso);
        return;
    }
    // The suffix limit shrinks with the parent: a parent of 4 characters leaves 16 of the 20. Text
    // already typed beyond the new limit is cut.
    TxtPadreDesc->setText(p.Descripcion().t().trimmed());
    // The whole code takes at most the column's characters.
    TxtIdCuenta->setMaxLength(std::max(1, kLargoCuenta - int(codigo.size())));
}

void frm_ctacontable::revisar_cuenta() {
    if (TxtIdCuenta->text().trimmed().isEmpty()) {
        TxtDescripcion->clear();
        for (chk* c : {ChkDetalle, ChkDocumento, ChkVinculado}) c->setChecked(false);
        // Unticking the boxes by code sends no click, so the dependent controls are locked and the
        // cost centre emptied through this call.
        aplicar_detalle();
        return;
    }
    // Only a new account is checked, since a saved one would find itself. The lookup uses the
    // joined code, so the same suffix may exist under another parent.
    if (accion == "N" && leer_cuenta(codigo_completo()).Valido) {
        TxtIdCuenta->clear();
        decir(QStringLiteral("El Id. Cuenta ya esta registrada, no se puede usar"));
    }
}

// Only a detail account may carry a document or a cost centre, so losing that state unticks both.
// Ending in aplicar_vinculo passes the change on to the cost-centre fields.
void frm_ctacontable::aplicar_detalle() {
    const bool detalle = ChkDetalle->isChecked();
    if (!detalle) {
        ChkDocumento->setChecked(false);
        ChkVinculado->setChecked(false);
    }
    ChkDocumento->setEnabled(detalle);
    ChkVinculado->setEnabled(detalle);
    aplicar_vinculo();
}

void frm_ctacontable::aplicar_vinculo() {
    const bool vinculado = ChkVinculado->isChecked();
    if (!vinculado) {
        TxtCCosto->clear();
        TxtCCostoDesc->clear();
    }
    TxtCCosto->setEnabled(vinculado);
    BtnBuscarCCosto->setEnabled(vinculado);
    if (vinculado && isVisible()) TxtCCosto->setFocus();
}

// The result tells whether the focus may leave the field. An unknown centre is erased and lets the
// user go, while one that does not take movements keeps its code and holds the focus. In both
// cases the description stays empty.
bool frm_ctacontable::revisar_ccosto() {
    const QString codigo = TxtCCosto->text().trimmed();
    TxtCCostoDesc->clear();
    if (codigo.isEmpty()) return true;
    const auto c = Datos::Contabilidad().cargar<Entidades::ctb_ccosto>(codigo);
    if (!c.Valido) {
        TxtCCosto->clear();
        decir(QStringLiteral("Este Id_Centro de Costo no ha sido registrado"));
        return true;
    }
    if (c.Movimiento().entero() != 1) {
        decir(QString::fromUtf8("El código ingresado no es movimiento"));
        TxtCCosto->setFocus();
        return false;
    }
    TxtCCostoDesc->setText(c.Descripcion().t().trimmed());
    return true;
}

// The field is emptied before the search window opens, so an empty or "X" answer leaves no centre
// selected. A chosen key goes through the same check as a typed one, because setting the text does
// not make the user leave the field.
void frm_ctacontable::buscar_ccosto() {
    TxtCCosto->clear();
    TxtCCostoDesc->clear();
    const QString k = texto_argumento(ventanas::abrir(QStringLiteral("frm_ccosto"))).trimmed();
    if (k.isEmpty() || k == "X") return;
    TxtCCosto->setText(k);
    revisar_ccosto();
}

// The duplicate check is repeated on saving because the parent can change after the suffix was
// checked: suffix 1 accepted under 10 becomes 111 once the parent is 11.
bool frm_ctacontable::validar() {
    if (accion == "N" && leer_cuenta(codigo_completo()).Valido) {
        decir(QStringLiteral("El Id. de cuenta que ingreso ya esta registrado, no es posible utilizarlo"));
        TxtIdCuenta->setFocus();
        return false;
    }
    return true;
}

QString frm_ctacontable::nueva_clave() { return codigo_completo(); }

// The code is written only for a new account, so editing cannot change the key of a saved one. The
// plan version found by preparar is written in both cases, so an edited account takes the version
// now in force.
void frm_ctacontable::completar() {
    auto& e = registro<Entidades::ctb_plcta>();
    if (accion == "N") e.Id_Cuenta() = codigo_completo();
    e.Id_PlanCab() = version_;
}
