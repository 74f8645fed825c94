/*
 * Offers periods for selection from one of two sources, fixed by uso_ at construction. In calendar
 * use, leer keeps the caller's flag, then llenar filters and sorts the rows before the base class
 * shows them. In the other use the rows pass straight through.
 */
#include "security/frm_sel_periodo.h"

#include <QDate>
#include <algorithm>

#include "datos/registry/datos_generales.h"
#include "ui/base/ventanas.h"

namespace {

// Registration takes a type and no constructor arguments, so this use needs a type of its own.
struct Activos : frm_sel_periodo {
    Activos() : frm_sel_periodo(Uso::Activos) {}
};

ventanas::Registro<frm_sel_periodo> registro("frm_sel_periodo", ventanas::Modo::Modal);
ventanas::Registro<Activos> registro_activos("frm_seleccionar_periodo_activo", ventanas::Modo::Modal);

}  // namespace

QString periodo_actual() {
    const QDate hoy = QDate::currentDate();
    // March 2024 gives 2024 * 100 + 3, that is "202403".
    return QString::number(hoy.year() * 100 + hoy.month()).rightJustified(6, '0');
}

frm_sel_periodo::frm_sel_periodo(Uso uso) : frm_seleccion(Vista::Lista), uso_(uso) {
    if (uso == Uso::Calendario) {
        setWindowTitle(QString::fromUtf8("Selección de Periodo"));
        lista->setMinimumSize(260, 320);
        poner_fuente([](const QString&) { return Datos::Generales().listado_periodos(); }, "Id_Periodo", "Per_Largo");
    } else {
        setWindowTitle(QStringLiteral("Seleccione Periodo"));
        poner_fuente([](const QString&) { return Datos::Generales().periodos_activos(); }, "Id_Periodo", "NomPeriodo");
    }
}

Cursor frm_sel_periodo::leer(const QVariantList& argumentos) {
    const QVariant bandera = argumentos.value(0);
    // Only a real bool counts: a missing argument, the number 1 or the text "true" all leave the
    // flag false.
    posteriores_ = bandera.typeId() == QMetaType::Bool && bandera.toBool();
    return frm_seleccion::leer(argumentos);
}

void frm_sel_periodo::llenar(Cursor filas) {
    // The active periods come in the database's order, nothing chosen.
    if (uso_ == Uso::Activos) return frm_seleccion::llenar(std::move(filas));
    llenar(filas, periodo_actual(), posteriores_);
}

void frm_sel_periodo::llenar(const Cursor& periodos, const QString& actual, bool posteriores) {
    Cursor elegidos(periodos.nombre());
    elegidos.columnas() = {{QStringLiteral("Id_Periodo")}, {QStringLiteral("Per_Largo")}};
    for (int i = 0; i < periodos.filas(); ++i) {
        // With "202403" as current, "202404" is skipped while "202403" and "202312" stay. This
        // relies on ids of equal width.
        const QString id = periodos.texto(i, "Id_Periodo");
        // Periods compare as text, which orders them in time.
        if (!posteriores && id > actual) continue;
        elegidos.filas_mut().push_back({Valor(id), Valor(periodos.texto(i, "Per_Largo"))});
    }
    auto& filas = elegidos.filas_mut();
    std::stable_sort(filas.begin(), filas.end(), [posteriores](const auto& a, const auto& b) {
        return posteriores ? a[0].t() < b[0].t() : a[0].t() > b[0].t();
    });
    // The qualified call is essential: a plain llenar would reach the override above, which calls
    // this function again without end.
    frm_seleccion::llenar(std::move(elegidos));
    // When the current period is not in the list, nothing stays chosen and there is no row to
    // scroll to.
    if (!lista->poner_valor(actual)) lista->setCurrentRow(-1);
    if (QListWidgetItem* i = lista->currentItem()) lista->scrollToItem(i);
}
