/*
 * Lists the billing concepts and edits one at a time. The list window opens the data dialog by key
 * and, for fixed-amount concepts only, the price window. The dialog's constructor ties each
 * control to a column and names the required ones; preparar then fills the receipt positions, sets
 * up a new or an existing record and raises abierto_. From that point a change of receipt presence
 * controls the position combo, and completar tidies the texts held in the record.
 */
#include "billing/frm_conceptos.h"

#include <algorithm>
#include <set>

#include "datos/billing/datos_facturacion.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_conceptos_listado> registro_listado("frm_conceptos_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_conceptos_datos> registro_datos("frm_conceptos_datos", ventanas::Modo::Modal);

// Every concept, ordered by its long description.
Cursor conceptos_por_descripcion() {
    Cursor c = Datos::Facturacion().concepto_listado();
    const int col = c.indice(QStringLiteral("Desc_Larga"));
    // Without the column the rows keep the order in which they were read. The comparison ignores
    // padding but goes by character code, so lower case sorts after upper case; equal descriptions
    // keep their order.
    if (col >= 0)
        std::stable_sort(c.filas_mut().begin(), c.filas_mut().end(),
                         [col](const auto& a, const auto& b) { return a[size_t(col)].t().trimmed() < b[size_t(col)].t().trimmed(); });
    return c;
}

}  // namespace

frm_conceptos_listado::frm_conceptos_listado()
    : frm_listado(conceptos_por_descripcion,
                  {{"Id_Concepto", "Id. Concepto", 100},
                   {"Desc_Larga", QString::fromUtf8("Descripción"), 360},
                   {"Estado", "Activo", 60, true}},
                  "Id_Concepto", "frm_conceptos_datos") {
    setWindowTitle(QStringLiteral("Lisatdo de Conceptos"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btnconfiguracion = new btn(this, QString::fromUtf8("Configuración"));
    btnconfiguracion->setObjectName(QStringLiteral("btnconfiguracion"));
    btnconfiguracion->setFixedSize(110, 32);
    // Beside "Editar" in the footer.
    for (QLayout* l : findChildren<QLayout*>()) {
        // indexOf gives -1 for a layout that does not hold the button directly, so the loop goes
        // on until it meets the footer row itself.
        const int i = l->indexOf(btneditar);
        if (i >= 0) {
            // Only a box layout can insert at a position; in another kind of layout the button
            // would stay unplaced.
            if (auto* caja = qobject_cast<QBoxLayout*>(l)) caja->insertWidget(i + 1, btnconfiguracion);
            break;
        }
    }
    // On an empty list "Editar" starts a new concept.
    disconnect(btneditar, nullptr, this, nullptr);
    // The disconnect above drops all connections from this button to this window, so one click
    // runs just this choice and not the earlier handler as well.
    connect(btneditar, &QPushButton::clicked, this, [this] { clave_actual().isEmpty() ? nuevo() : editar(); });
    connect(btnconfiguracion, &QPushButton::clicked, this, &frm_conceptos_listado::configuracion);
}

void frm_conceptos_listado::configuracion() {
    const int fila = grilla->fila_actual();
    // The row test comes first, so the cursor is never read at a negative row. No selection and an
    // amount type other than F get the same message.
    if (fila < 0 || grilla->cursor().texto(fila, QStringLiteral("Tipo_Monto")).trimmed() != "F") {
        decir(QString::fromUtf8(kNoEsMontoFijo));
        return;
    }
    ventanas::abrir(QStringLiteral("frm_set_precios_conceptos"), {clave_actual()});
}

frm_conceptos_datos::frm_conceptos_datos() : frm_datos("fac_conceptos", "FAC03") {
    formulario f(this);
    txtidconcepto = f.solo_lectura("txtidconcepto");
    txtidconcepto->setFixedWidth(100);
    txtdesclarga = f.caja("txtdesclarga", 90);
    txtdesccorta = f.caja("txtdesccorta", 30);
    // The annotation is not in this loop; completar is where it is put in capitals.
    for (txt* t : {txtdesclarga, txtdesccorta}) t->poner_mayusculas(true);
    edtanotacion = f.nota("edtanotacion", 60);
    cmbvincrecserv = f.control<cmb>("cmbvincrecserv");
    // The text alternates caption and stored code. cambio_presencia compares with the code I, and
    // configuracion in the list window with the code F of the amount types below, so a changed
    // code must be changed there too.
    cmbvincrecserv->llenar(QStringLiteral("Presente en el Recibo,I,Presente en determinadas Situaciones,V,"
                                          "Nunca estará presente en el Recibo,N"));
    // Stays empty here, because the positions offered depend on the record; preparar has them
    // filled.
    cmbordenrecibo = f.control<cmb>("cmbordenrecibo");
    cmbtipomonto = f.control<cmb>("cmbtipomonto");
    cmbtipomonto->llenar(QStringLiteral("Monto Fijo Asignado,F,Calculo por Medida,C,Ingreso Manual en el Proceso,M,"
                                        "Item de Material,P,Item de Trabajo,T"));
    cmbtipo = f.control<cmb>("cmbtipo");
    cmbtipo->llenar(QStringLiteral("Ingreso (+),I,Egreso (-),E"));
    cmbundmedida = new cntrs_especificos::cmbundmedida(this);
    cmbundmedida->setObjectName(QStringLiteral("cmbundmedida"));
    chkpermitecero = f.control<chk>("chkpermitecero");
    chkpermitecero->setText(QStringLiteral("Permite Valor 0.00"));
    chkafectoigv = f.control<chk>("chkafectoigv");
    chkafectoigv->setText(QStringLiteral("Esta Afecto a I.G.V."));
    chkactivo = f.casilla("chkactivo");
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    btncancelar->hide();

    campo(f, txtidconcepto, {.rotulo = "Id. Concepto", .columna = "Id_Concepto", .solo_mostrar = true});
    campo(f, txtdesclarga, {.rotulo = "Desc. Larga", .columna = "Desc_Larga"});
    campo(f, txtdesccorta, {.rotulo = "Desc. Corta", .columna = "Desc_Corta"});
    campo(f, edtanotacion, {.rotulo = "Anotación", .columna = "Anotacion"});
    campo(f, cmbvincrecserv, {.rotulo = "Recibo Servicio", .columna = "Vinc_RecServ"});
    campo(f, cmbordenrecibo, {.rotulo = "Posición en el Recibo", .columna = "Orden_Recibo"});
    campo(f, cmbtipomonto, {.rotulo = "Calculo Monto", .columna = "Tipo_Monto"});
    campo(f, cmbtipo, {.rotulo = "Tipo Monto", .columna = "Tipo"});
    campo(f, cmbundmedida, {.rotulo = "Und. Medida", .columna = "Id_UndMedida"});
    campo(f, chkpermitecero, {.rotulo = "", .columna = "Permite_Cero"});
    campo(f, chkafectoigv, {.rotulo = "", .columna = "Afecto_Igv"});
    campo(f, chkactivo, {.rotulo = "", .columna = "Estado"});
    f.pie({btngrabar});
    f.ancho_controles(380);

    requerir(txtdesclarga, QString::fromUtf8("Ingrese descripción larga"));
    requerir(txtdesccorta, QString::fromUtf8("Ingrese descripción corta"));
    requerir(cmbvincrecserv, QStringLiteral("Seleccione vinculo con la generación del recibo de servicio"));
    requerir(cmbordenrecibo, QString::fromUtf8("Seleccione posición de orden en el recibo"));
    requerir(cmbtipomonto, QStringLiteral("Selecione tipo de calculo de monto"));
    requerir(cmbundmedida, QStringLiteral("Seleccione la Unidad de Medida"));
    requerir(cmbtipo, QStringLiteral("Seleccione monto"));

    // currentIndexChanged also fires when code sets the index, as preparar does for a new concept.
    // That is why cambio_presencia needs the abierto_ test.
    connect(cmbvincrecserv, &QComboBox::currentIndexChanged, this, &frm_conceptos_datos::cambio_presencia);
}

void frm_conceptos_datos::llenar_posiciones(const QString& propia) {
    std::set<QString> usadas;
    {
        // The used positions include the one this concept holds, if it has one; the loop below
        // lets it back in through propia.
        const Cursor c = Datos::Facturacion().lista_orden_usados();
        for (int i = 0; i < c.filas(); ++i) usadas.insert(c.texto(i, QStringLiteral("Orden_Recibo")).trimmed());
    }
    // Emptying and refilling the combo changes its index several times; the blocker keeps those
    // changes from reaching listeners.
    const QSignalBlocker quieto(cmbordenrecibo);
    cmbordenrecibo->clear();
    cmbordenrecibo->agregar(QStringLiteral("XX"), QStringLiteral("XX"));
    for (int n = 1; n <= 50; ++n) {
        // Positions are compared as two-character text: 7 becomes "07". With "01" and "03" used
        // and "03" as its own, the combo offers XX, 02, 03, 04 and so on up to 50.
        const QString p = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!usadas.count(p) || p == propia) cmbordenrecibo->agregar(p, p);
    }
    // A new concept starts with nothing chosen, and so does one whose stored position is not among
    // the entries.
    if (propia.isEmpty() || !cmbordenrecibo->poner_valor(propia)) cmbordenrecibo->setCurrentIndex(-1);
}

void frm_conceptos_datos::cambio_presencia() {
    // The rule applies from the first choice, not to the record shown at opening.
    if (!abierto_) return;
    if (cmbvincrecserv->valor() == "I") {
        // A concept present in the receipt needs a real position, so any earlier one, XX included,
        // is dropped and the user has to choose.
        cmbordenrecibo->setCurrentIndex(-1);
        cmbordenrecibo->setEnabled(true);
    } else if (!cmbvincrecserv->valor().isEmpty()) {
        // With V or N the concept has no fixed place: XX is set and locked. An empty choice takes
        // neither branch and leaves the position as it was.
        cmbordenrecibo->poner_valor(QStringLiteral("XX"));
        cmbordenrecibo->setEnabled(false);
    }
}

bool frm_conceptos_datos::preparar() {
    const bool nuevo = accion == "N";
    // The record's own position has to be passed in, or it would count as taken and vanish from
    // the choices.
    llenar_posiciones(nuevo ? QString() : registro<Entidades::fac_conceptos>().Orden_Recibo().t().trimmed());
    if (nuevo) {
        setWindowTitle(QStringLiteral("Registro de nuevo concepto"));
        for (cmb* c : {cmbvincrecserv, cmbtipomonto, cmbtipo}) c->setCurrentIndex(-1);
        cmbundmedida->setCurrentIndex(-1);
        chkactivo->setChecked(true);
        // A new concept is active from the start; the box is locked so that it cannot be
        // registered as inactive.
        chkactivo->setEnabled(false);
        txtdesclarga->setFocus();
    } else {
        setWindowTitle(QString::fromUtf8("Edición de registro de concepto"));
    }
    // Comes last, so that the settings made above count as opening the record and not as choices
    // of the user.
    abierto_ = true;
    return true;
}

void frm_conceptos_datos::completar() {
    // A reference, so the assignments below change the dialog's record itself and not a copy.
    auto& c = registro<Entidades::fac_conceptos>();
    c.Desc_Larga() = c.Desc_Larga().t().trimmed().toUpper();
    c.Desc_Corta() = c.Desc_Corta().t().trimmed().toUpper();
    c.Anotacion() = c.Anotacion().t().trimmed().toUpper();
    // The key field is for display only, so the key of a new concept has to be put on screen by
    // hand.
    if (accion == "N") txtidconcepto->setText(c.Id_Concepto().t().trimmed());
}


void frm_conceptos_datos::grabado() {
    decir(QStringLiteral("Registro de concepto grabado / actualizado"));
}
