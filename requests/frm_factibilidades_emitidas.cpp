/*
 * Filters a set of verdicts held in memory and shows the selected one on a card. iniciar reads
 * emitidas_ once and builds the filter lists from it; after that, each change of filter runs
 * elegidas over the held rows without going back to the database, and mostrar_estudio passes the
 * current row's key to the card. Verdicts registered meanwhile appear when iniciar runs again.
 */
#include "requests/frm_factibilidades_emitidas.h"

#include <QItemSelectionModel>
#include <set>

#include "datos/requests/datos_solpsp.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_factibilidades_emitidas> registro("frm_factibilidades_emitidas", ventanas::Modo::NoModal);

constexpr const char* kTodos = "TODOS";

// Each value of the column once, in the order of the rows.
Cursor distintas(const Cursor& filas, const char* columna) {
    // insert reports in second whether the text was new, so a row passes only the first time its
    // value is met: A, B, A keeps the first two rows.
    std::set<QString> vistas;
    return filas_que(filas, [&](int i) { return vistas.insert(filas.texto(i, columna)).second; });
}

cmb* lista(QWidget* padre, const char* nombre) {
    auto* c = new cmb(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMinimumWidth(220);
    return c;
}

}  // namespace

frm_factibilidades_emitidas::frm_factibilidades_emitidas()
    : frm_listado([this] { return elegidas(); },
                  {{"Id_Solicitud", QStringLiteral("Id. Solicitud"), 100},
                   {"Fec_Presenta", QString::fromUtf8("Fecha de Presentación"), 100},
                   {"Solicitante", QStringLiteral("Solicitante"), 260},
                   {"Tipo_Solicitud", QStringLiteral("Tipo de Solicitud"), 260}},
                  QStringLiteral("Id_Registro"), QString()) {
    setWindowTitle(QString::fromUtf8("Revisión de Factibilidades por Solicitud"));
    CmbTipo = lista(this, "CmbTipo");
    CmbDocumento = lista(this, "CmbDocumento");
    CmbResultado = lista(this, "CmbResultado");
    cabecera("Tipo de Factibilidad", CmbTipo);
    cabecera("Documento Emitido", CmbDocumento);
    cabecera("Resultado", CmbResultado);
    btnnuevo->hide();
    btneditar->hide();
    grilla->setMinimumSize(560, 220);
    CntFactibilidad = new cntrs_especificos::cntfactibilidad(this);
    CntFactibilidad->setObjectName(QStringLiteral("CntFactibilidad"));
    poner_debajo(CntFactibilidad);
    // The card is refreshed right after the reload, because the row it showed may no longer be in
    // the list.
    for (cmb* c : {CmbTipo, CmbDocumento, CmbResultado})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            cargar();
            mostrar_estudio();
        });
    connect(grilla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { mostrar_estudio(); });
}

bool frm_factibilidades_emitidas::iniciar(const QVariantList&) {
    emitidas_ = Datos::SolPsp().factibilidades_emitidas();
    // Filling the lists changes their index, which would reload the grid each time. The signals
    // stay blocked until the function returns, hence the explicit cargar and mostrar_estudio at
    // the end.
    const QSignalBlocker a(CmbTipo), b(CmbDocumento), c(CmbResultado);
    CmbTipo->llenar(distintas(emitidas_, "Id_Factibilidad"), "Factibilidad", "Id_Factibilidad");
    CmbDocumento->llenar(distintas(emitidas_, "Id_Documento"), "Documento", "Id_Documento");
    CmbDocumento->agregar(QString::fromLatin1(kTodos), QString::fromLatin1(kTodosLosDocumentos));
    for (const char* r : {"FACTIBLE", "NO FACTIBLE", kTodos}) CmbResultado->agregar(r, r);
    // No filter starts with a choice, so the first load finds them incomplete and lists nothing.
    for (cmb* l : {CmbTipo, CmbDocumento, CmbResultado}) l->setCurrentIndex(-1);
    cargar();
    mostrar_estudio();
    return true;
}

Cursor frm_factibilidades_emitidas::elegidas() const {
    const QString tipo = CmbTipo->valor(), documento = CmbDocumento->valor(), resultado = CmbResultado->valor();
    const bool completos = !tipo.isEmpty() && !documento.isEmpty() && !resultado.isEmpty();
    Cursor r = filas_que(emitidas_, [&](int i) {
        const auto es = [&](const char* columna, const QString& valor) { return emitidas_.texto(i, columna) == valor; };
        // The study kind must match in every case; only document and result have a value that lets
        // all through. With NO FACTIBLE and all documents, a row passes if its kind and its Estado
        // match.
        return completos && es("Id_Factibilidad", tipo) && (resultado == QLatin1String(kTodos) || es("Estado", resultado)) &&
               (documento == QLatin1String(kTodosLosDocumentos) || es("Id_Documento", documento));
    });
    ordenar_por_fecha_reciente(r, QStringLiteral("Fec_Presenta"));
    return r;
}

void frm_factibilidades_emitidas::mostrar_estudio() {
    const int fila = grilla->fila_actual();
    if (fila < 0) {
        CntFactibilidad->limpiar_datos();
        return;
    }
    CntFactibilidad->Id_Factibilidad = grilla->cursor().texto(fila, "Id_Registro");
    CntFactibilidad->cargar_datos();
}
