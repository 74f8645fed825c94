/*
 * Two selectors that filter lists in memory. The person selector reads every person once, in
 * iniciar, and then searches that copy, so a new text costs no query; the matches pass through
 * llenar, which holds back those of short texts. The document selector builds its rows in leer
 * from the kind it was opened with. Both leave their answer in `retorno`.
 */
#include "registry/frm_sel_persona.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/texto.h"
#include "datos/registry/datos_generales.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_sel_persona> registro("frm_sel_persona");
ventanas::Registro<frm_seldocident> registro_doc("frm_seldocident", ventanas::Modo::Modal, {QStringLiteral("N")});

// The rows of `todas` that `conservar` keeps, in their order.
template <typename F>
Cursor filtrado(const Cursor& todas, F conservar) {
    // Copying the whole cursor keeps its columns. Its rows are replaced only after the loop, so
    // index i means the same row in `todas` and in the copy throughout.
    Cursor r = todas;
    auto& filas = r.filas_mut();
    std::vector<std::vector<Valor>> quedan;
    for (int i = 0; i < todas.filas(); ++i)
        if (conservar(i)) quedan.push_back(filas[size_t(i)]);
    filas = std::move(quedan);
    return r;
}

}  // namespace

frm_sel_persona::frm_sel_persona() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QString::fromUtf8("Selección de Persona"));
    lista->setMinimumSize(420, 300);
    poner_fuente(
        [this](const QString& texto) {
            // personas_ is read when the search runs, not when this is set up, so it may still be
            // empty here. An empty text would match everyone; llenar stops that case.
            return filtrado(personas_, [&](int i) { return personas_.texto(i, "Nombres").contains(texto, Qt::CaseInsensitive); });
        },
        "Id_Persona", "Nombres");
    poner_filtro("Filtro de Contenido", kMinimo);
    BtnAgregar = new btnimg(this, QStringLiteral("add.png"), QStringLiteral("Agregar Persona"));
    BtnAgregar->setObjectName(QStringLiteral("BtnAgregar"));
    BtnAgregar->setFixedSize(28, 26);
    // Relies on the first item of the window's vertical layout being a horizontal one. The casts
    // do not check it, so a change to that layout must be matched here.
    static_cast<QHBoxLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout())->addWidget(BtnAgregar);
    connect(BtnAgregar, &QPushButton::clicked, this, &frm_sel_persona::agregar);
}

bool frm_sel_persona::iniciar(const QVariantList& argumentos) {
    // Loaded before the base class starts, so that the source has its rows if they are asked for
    // at once.
    personas_ = Datos::Generales().listado_personas();
    return frm_seleccion::iniciar(argumentos);
}

void frm_sel_persona::llenar(Cursor filas) {
    // Below three characters the list keeps the matches it shows.
    if (filtro && filtro->text().trimmed().size() < kMinimo) return;
    // Counted before the rows are moved away; the search box is then marked by whether anything
    // matched.
    const bool alguna = filas.filas() > 0;
    frm_seleccion::llenar(std::move(filas));
    if (filtro) filtro->marcar_busqueda(alguna);
}

void frm_sel_persona::agregar() {
    const QVariant r = ventanas::abrir(QStringLiteral("frm_personas_datos"));
    // Only a text other than empty or "X" counts as a registered person. It becomes this window's
    // own result and closes it, so the list need not be read again.
    if (r.typeId() != QMetaType::QString) return;
    const QString k = r.toString().trimmed();
    if (k.isEmpty() || k == "X") return;
    retorno = k;
    cerrar();
}

frm_seldocident::frm_seldocident() : frm_seleccion(Vista::Lista) {
    setWindowTitle(QStringLiteral("Sel. Documento"));
    lista->setMinimumSize(220, 200);
    // The source yields nothing because the rows come from leer; it is here to name the key and
    // the shown column.
    poner_fuente([](const QString&) { return Cursor(); }, "Id_DocIdent", "Desc_Corta");
}

bool frm_seldocident::iniciar(const QVariantList& argumentos) {
    const QString tipo = texto_argumento(argumentos.value(0)).trimmed();
    // Any other kind is refused before a read takes place, since leer would treat it as "J".
    if (tipo != "N" && tipo != "J") return false;
    frm_seleccion::iniciar(argumentos);
    // Set after the base class has run, so that this value stands whatever the base left there.
    retorno = false;
    return true;
}

Cursor frm_seldocident::leer(const QVariantList& argumentos) {
    const bool natural = texto_argumento(argumentos.value(0)).trimmed() == "N";
    Cursor tipos = Datos::Generales().docidentidad_listado();
    Cursor r = filtrado(tipos, [&](int i) {
        // A type flagged for both kinds appears under either one, provided it is active.
        return tipos.valor(i, "Estado").entero() == 1 && tipos.valor(i, natural ? "Pers_Natural" : "Pers_Juridica").entero() == 1;
    });
    auto& filas = r.filas_mut();
    const int col = r.indice("Desc_Corta");
    // Types with equal descriptions keep the order in which they were read.
    std::stable_sort(filas.begin(), filas.end(),
                     [col](const auto& a, const auto& b) { return texto::comparar_local(a[size_t(col)].t(), b[size_t(col)].t()) < 0; });
    return r;
}
