#include "security/frm_sel_periodo.h"

#include <QDate>
#include <QVBoxLayout>
#include <algorithm>

#include "registry/datos_generales.h"
#include "ui/base/ventanas.h"

namespace {

ventanas::Registro<frm_sel_periodo> registro("frm_sel_periodo", ventanas::Modo::Modal);

}  // namespace

QString periodo_actual() {
    const QDate hoy = QDate::currentDate();
    return QString::number(hoy.year() * 100 + hoy.month()).rightJustified(6, '0');
}

frm_sel_periodo::frm_sel_periodo() {
    setWindowTitle(QStringLiteral("Selección de Periodo"));
    lstPeriodo = new controles_base::lst(this);
    lstPeriodo->setObjectName(QStringLiteral("lstPeriodo"));
    lstPeriodo->setMinimumSize(260, 320);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(10, 10, 10, 10);
    capa->addWidget(lstPeriodo);
    connect(lstPeriodo, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        const QString elegido = lstPeriodo->valor();
        if (elegido.isEmpty()) return;
        retorno = elegido;
        cerrar();
    });
}

bool frm_sel_periodo::iniciar(const QVariantList& argumentos) {
    retorno = QStringLiteral("X");
    const QVariant bandera = argumentos.value(0);
    const bool posteriores = bandera.typeId() == QMetaType::Bool && bandera.toBool();
    llenar(Datos::Generales().listado_periodos(), periodo_actual(), posteriores);
    return true;
}

void frm_sel_periodo::llenar(const Cursor& periodos, const QString& actual, bool posteriores) {
    struct Periodo {
        QString id, texto;
    };
    std::vector<Periodo> lista;
    for (int i = 0; i < periodos.filas(); ++i) {
        const QString id = periodos.texto(i, "Id_Periodo");
        // Periods compare as text, which orders them in time.
        if (!posteriores && id > actual) continue;
        lista.push_back({id, periodos.texto(i, "Per_Largo")});
    }
    std::stable_sort(lista.begin(), lista.end(), [posteriores](const Periodo& a, const Periodo& b) {
        return posteriores ? a.id < b.id : a.id > b.id;
    });
    lstPeriodo->clear();
    for (const auto& p : lista) lstPeriodo->agregar(p.texto, p.id);
    if (!lstPeriodo->poner_valor(actual)) lstPeriodo->setCurrentRow(-1);
    if (QListWidgetItem* i = lstPeriodo->currentItem()) lstPeriodo->scrollToItem(i);
}
