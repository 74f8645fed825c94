/*
 * Issues a month's receipts for one cycle and period in two steps. previsualizar runs the
 * pre-billing, sums its charges by concept and shows them with tax; generar then issues the
 * receipts and opens the summary. The steps are tied by previa_ and previa_filas_, the run last
 * previewed and its row count, which the issue button compares with the current choice. Changing
 * the cycle or period after a preview therefore calls for a new preview.
 */
#include "billing/frm_generar_facturacion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "core/parametros.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_listado.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_generar_facturacion> registro("frm_generar_facturacion", ventanas::Modo::Modal);

// The parameters that name a concept, and the pre-billing column summed for it.
const std::pair<const char*, const char*> kCargos[] = {
    {"FAC05", "Cargo_Fijo"}, {"FAC01", "Cargo_Agua"},   {"FAC02", "Cargo_Desag"}, {"FAC15", "Cargo_Vma"},
    {"FAC12", "Cargo_Reconx"}, {"FAC08", "Cargo_Deuda"}, {"FAC11", "Cargo_Fracc"},
};

// Gives an empty string when no parameters are loaded, so callers need no null check of their own.
QString parametro(const char* id) { return app().oSet ? app().oSet->valor(QString::fromLatin1(id)).t() : QString(); }

}  // namespace

QString con_mascara(const Decimal& monto, int decimales) {
    return numero_con_mascara(monto, decimales);
}

frm_generar_facturacion::frm_generar_facturacion() {
    setWindowTitle(QString::fromUtf8("Generación de Recibos Mensuales por Ciclo y Periodo"));
    retorno = QStringLiteral("X");
    formulario f(this);
    txtciclo = campo(f.solo_lectura("txtciclo"),
                     {.rotulo = "Seleccione Ciclo:", .requerido = QString::fromUtf8("Seleccione Ciclo de facturación")});
    btnbuscar = f.boton("btnbuscar", QStringLiteral("..."), 32, 24);
    auto* fila_ciclo = new QHBoxLayout;
    fila_ciclo->addWidget(txtciclo, 1);
    fila_ciclo->addWidget(btnbuscar);
    f.fila("Seleccione Ciclo:", fila_ciclo);
    cmbperiodo = campo(f, f.control<cmb>("cmbperiodo"), {.rotulo = "Seleccione Periodo:", .requerido = "Seleccione Periodo"});
    // Stays disabled until poner_ciclo has found a cycle, as the periods on offer depend on it.
    cmbperiodo->setEnabled(false);
    btnmostrar = f.boton("btnmostrar", QStringLiteral("&Mostrar Datos"), 130);
    btnemitir = f.boton("btnemitir", QString::fromUtf8("Emitir Facturación"), 130);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnmostrar);
    botones->addWidget(btnemitir);
    botones->addStretch(1);
    f.fila("", botones);
    grdprevia = grilla("grdprevia", {{"Desc_Larga", QString::fromUtf8("Descripción del Concepto"), 310},
                                     {"SubTotal", "SubTotal", 90, false, 2},
                                     {"IGV", "IGV", 80, false, 2},
                                     {"Total", "Total", 90, false, 2}});
    grdprevia->setMinimumSize(590, 260);
    f.fila_entera(grdprevia, true);
    f.fila_entera(new QLabel(QStringLiteral("***  Montos preliminares sujetos a redondeo en el proceso"), this));
    f.ancho_controles(360);
    connect(btnbuscar, &QPushButton::clicked, this, &frm_generar_facturacion::buscar_ciclo);
    accion(btnmostrar, {}, [this] { previsualizar(); });
    // Only a preview of the run chosen, with rows, is emitted.
    accion(btnemitir,
           {{[this] { return previa_filas_ > 0 && previa_ == corrida(); }, QStringLiteral("Debe de seleccionar ciclo y periodo")}},
           [this] { generar(); });
}

QString frm_generar_facturacion::periodo() const { return cmbperiodo->valor(); }

void frm_generar_facturacion::buscar_ciclo() {
    // The former choice is dropped before the dialog opens, so leaving that dialog without a
    // choice ends with no cycle selected and not with the old one.
    ciclo_.clear();
    txtciclo->clear();
    cmbperiodo->clear();
    cmbperiodo->setEnabled(false);
    const QVariant elegido = ventanas::abrir(QStringLiteral("frm_seleccione_ciclo"));
    const QString id = elegido.toString();
    // The type is tested because a QVariant holding, say, a bool would also turn into non-empty
    // text and pass for an id.
    if (elegido.typeId() != QMetaType::QString || id.isEmpty() || id == "X") return;
    poner_ciclo(id);
}

void frm_generar_facturacion::poner_ciclo(const QString& ciclo) {
    Datos::Facturacion f;
    ciclo_ = ciclo;
    const Cursor c = f.ciclos_obtener_x_id(ciclo);
    // An id without a row leaves the text empty, and that is what keeps the period list disabled
    // at the end of the method.
    txtciclo->setText(c.filas() > 0 ? c.texto(0, "Desc_Larga") : QString());
    cmbperiodo->clear();
    const Cursor periodos = f.periodos_disponibles_x_cicilo(ciclo);
    for (int i = 0; i < periodos.filas(); ++i)
        cmbperiodo->agregar(periodos.texto(i, "NomPeriodo"), periodos.texto(i, "Id_Periodo"));
    // A combo box selects its first item by itself when it is filled; clearing that makes the user
    // choose the period.
    cmbperiodo->setCurrentIndex(-1);
    cmbperiodo->setEnabled(!txtciclo->text().isEmpty());
}

Cursor frm_generar_facturacion::armar_vista_previa(const Cursor& conceptos, const QHash<QString, Decimal>& sumas,
                                                   const Decimal& tasa) {
    // Row numbers are filtered and sorted in place of the rows, so the caller's cursor stays as it
    // was. Concepts marked "N" in Vinc_RecServ are left out.
    std::vector<int> filas;
    for (int i = 0; i < conceptos.filas(); ++i)
        if (conceptos.texto(i, "Vinc_RecServ") != "N") filas.push_back(i);
    // Orden_Recibo is compared as text, "02" before "10", and the stable sort keeps concepts of
    // equal order in the sequence they came in.
    std::stable_sort(filas.begin(), filas.end(), [&](int a, int b) {
        return conceptos.texto(a, "Orden_Recibo") < conceptos.texto(b, "Orden_Recibo");
    });
    Cursor r(Cursor::nuevo_nombre());
    // Id_Concepto travels with the rows but is not among the columns set up for the grid.
    r.columnas() = {{QStringLiteral("Desc_Larga")}, {QStringLiteral("SubTotal")}, {QStringLiteral("IGV")},
                    {QStringLiteral("Total")}, {QStringLiteral("Id_Concepto")}};
    for (int i : filas) {
        const QString id = conceptos.texto(i, "Id_Concepto");
        // A concept that no charge was summed for still gets its row, with a subtotal of zero.
        const Decimal subtotal = sumas.value(id, Decimal(0)).redondeado(2);
        const bool afecto = conceptos.valor(i, "Afecto_Igv").entero() == 1;
        // The rate is a percentage and the tax is rounded per concept: a subtotal of 250.50 at 18
        // gives 4509.00 / 100 = 45.09, and a total of 295.59. A concept not subject to tax gets a
        // zero with two places.
        const Decimal igv = afecto ? (subtotal * tasa).dividido(Decimal(100), 2) : Decimal::desde_mantisa(0, 2);
        r.filas_mut().push_back({Valor(conceptos.texto(i, "Desc_Larga")), Valor(subtotal), Valor(igv),
                                 Valor((subtotal + igv).redondeado(2)), Valor(id)});
    }
    return r;
}

// Goes through the button, so a call from code meets the same conditions as the user's click, and
// does nothing while the button is disabled.
void frm_generar_facturacion::mostrar_datos() { btnmostrar->click(); }

void frm_generar_facturacion::previsualizar() {
    vaciar(grdprevia);
    avance(QString::fromUtf8("Obteniendo información base... Generando prefacturación"));

    // The concept each summed column goes to; the rows are summed as they
    // arrive and never kept.
    std::vector<std::pair<QString, QString>> destinos;
    QStringList columnas;
    // destinos, columnas and por_columna share one index, so position i must mean the same charge
    // in all three.
    for (const auto& [param, columna] : kCargos) {
        destinos.emplace_back(parametro(param), QString::fromLatin1(columna));
        columnas << QString::fromLatin1(columna);
    }
    // Summed per column while the rows arrive, then per concept.
    std::vector<Decimal> por_columna(destinos.size(), Decimal(0));
    qint64 filas = 0;
    // Read once and kept, so that the run recorded with the preview is the one these rows were
    // made for.
    const Datos::Corrida run = corrida();
    // The callback adds each row to the running sums; a null charge adds nothing, so 30.00, null
    // and 12.50 make 42.50. The row is counted in any case, and that count later decides whether
    // there is something to issue.
    const int r = Datos::Facturacion().generar_prefacturacion_por_filas(run, [&](const odbc::Fila& f) {
        ++filas;
        for (size_t i = 0; i < destinos.size(); ++i) {
            const Valor& v = f.valor(destinos[i].second);
            if (!v.es_nulo()) por_columna[i] = por_columna[i] + v.numero();
        }
        return true;
    }, columnas);
    QHash<QString, Decimal> sumas;
    // Adds and does not assign, because two parameters may name the same concept: charges of 40.00
    // and 10.00 then show as a single 50.00.
    for (size_t i = 0; i < destinos.size(); ++i)
        sumas[destinos[i].first] = sumas.value(destinos[i].first, Decimal(0)) + por_columna[i];
    // On failure the grid is already empty and the count becomes -1. That alone blocks issuing,
    // even though previa_ may still hold an earlier run equal to the current choice.
    if (r <= 0) {
        avance(QString());
        vista_previa_ = Cursor();
        previa_filas_ = -1;
        return;
    }
    avance(QStringLiteral("Calculando Valores Previos"));
    // Without loaded parameters the rate is 0 and the preview shows no tax.
    const Decimal tasa = app().oSet ? app().oSet->valor(QStringLiteral("CTB01")).numero() : Decimal(0);
    vista_previa_ = armar_vista_previa(Datos::Facturacion().concepto_listado(), sumas, tasa);
    // Set only after the run has succeeded; together these two values are what the issue button
    // checks. A run that succeeds with no rows stores 0 and cannot be issued either.
    previa_ = run;
    previa_filas_ = filas;

    // Amounts are numbers: the grid's mask groups them and sets them right.
    mostrar(grdprevia, vista_previa_);
    pasajero(QStringLiteral("Informacion mostrada"));
}

// Clicking the button, and not calling generar directly, keeps the check against the previewed run
// in force.
void frm_generar_facturacion::emitir() { btnemitir->click(); }

void frm_generar_facturacion::generar() {
    avance(QStringLiteral("Procesando facturacion espere por favor, tiempo estimado total: 5 minutos"));
    const QString usuario = app().oUser ? app().oUser->Id_User().t() : QString();
    // The button's condition has just found this run equal to the previewed one.
    const Datos::Corrida run = corrida();
    // A result of zero or less ends here with the progress text cleared and the window still open,
    // and no summary is shown.
    if (Datos::Facturacion().generar_recibos_mensuales_paso_02(run, usuario) <= 0) {
        avance(QString());
        return;
    }
    const QVariant r = resumen(QStringLiteral("frm_resumen_facturacion"), run.argumentos(),
                               QStringLiteral("Proceso terminado, generando resumen de proceso"));
    // The window closes only when the summary answers "S"; after another answer it stays open with
    // its preview.
    if (r.toString() == "S") cerrar();
}
