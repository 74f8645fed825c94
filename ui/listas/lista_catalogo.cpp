/*
 * Turns a Definicion and the current Propiedades into the items of a drop-down list. Both forms of
 * Cargar_datos end in cargar, which leaves nothing selected unless the one-row rule picks the
 * single row. The choice action those rules may ask for runs at once, or from the event queue when
 * the load belongs to the constructor; accion_pendiente_ keeps it from running twice.
 */
#include "ui/listas/lista_catalogo.h"

#include <QMetaObject>
#include <algorithm>
#include <vector>

#include "core/texto.h"

namespace cntrs_especificos {

// Only a reference to the definition is kept, so the definition must outlive the list.
lista_catalogo::lista_catalogo(const Definicion& definicion, QWidget* padre, Propiedades propiedades)
    : cmb(padre), props_(std::move(propiedades)), def_(definicion) {
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) { ejecutar_eleccion(); });
    if (!def_.al_crear) return;
    // During this load the derived part does not exist yet, so a call to al_elegir would reach the
    // empty version of this class; the flag makes aplicar_reglas postpone the action.
    creando_ = true;
    Cargar_datos();
    creando_ = false;
    // A choice action the load asked for runs once the host has placed the
    // list and added its steps, unless the host ran it first.
    if (accion_pendiente_)
        QMetaObject::invokeMethod(
            this, [this] { if (accion_pendiente_) ejecutar_eleccion(); }, Qt::QueuedConnection);
}

bool lista_catalogo::Cargar_datos() { return cargar(nullptr); }

bool lista_catalogo::Cargar_datos(const Cursor& filas) { return cargar(&filas); }

bool lista_catalogo::cargar(const Cursor* guardadas) {
    auto vaciar = [this] {
        clear();
        setCurrentIndex(-1);
    };
    // This comes before the filter check, so the old items go even when the load then returns
    // false.
    if (def_.vaciar_sin_filtro) {
        setEnabled(true);
        vaciar();
    }
    for (QString Propiedades::*filtro : def_.requiere)
        if (filtro && (props_.*filtro).trimmed().isEmpty()) return false;
    if (def_.habilitar) setEnabled(true);
    vaciar();

    if (!guardadas && !def_.operacion) {
        llenar(QString::fromUtf8(def_.fijos));
        setCurrentIndex(-1);
        return true;
    }

    struct Item {
        QString texto, clave, orden;
    };
    std::vector<Item> items;
    auto tomar = [&](const Cursor& filas) {
        for (int i = 0; i < filas.filas(); ++i) {
            if (def_.activas && filas.valor(i, "Estado").numero() != Decimal(1)) continue;
            if (def_.conservar && !def_.conservar(filas, i, props_)) continue;
            items.push_back({def_.texto ? def_.texto(filas, i, props_).trimmed() : filas.texto(i, def_.columna_texto),
                             filas.texto(i, def_.columna_clave), def_.orden ? filas.texto(i, def_.orden) : QString()});
        }
    };
    if (guardadas)
        tomar(*guardadas);
    else
        tomar(def_.operacion(props_));  // the result set is released here
    // Rows with equal order text keep the order in which they were returned.
    if (def_.orden && (!def_.ordenar || def_.ordenar(props_)))
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return texto::comparar_local(a.orden, b.orden) < 0; });
    for (const Item& it : items) agregar(it.texto, it.clave);
    if (def_.centinela_texto && (!def_.con_centinela || def_.con_centinela(props_)))
        agregar(QString::fromUtf8(def_.centinela_texto), QString::fromUtf8(def_.centinela_clave));
    setCurrentIndex(-1);
    // The sentinel is not counted: with no rows and a sentinel the box holds one item, but the
    // rules see 0.
    aplicar_reglas(int(items.size()));
    return true;
}

void lista_catalogo::aplicar_reglas(int filas) {
    using D = Definicion;
    bool accion = false;
    if (filas == 0) {
        if (def_.sin_filas != D::SinFilas::Nada) setEnabled(false);
        accion = def_.sin_filas == D::SinFilas::DeshabilitarYAccion;
    } else if (filas == 1 && def_.una_fila != D::UnaFila::Nada) {
        // Index 0 is the catalogue row because a sentinel is added last. Selecting from code does
        // not emit activated, so the action has to be run explicitly.
        setCurrentIndex(0);
        if (def_.una_fila != D::UnaFila::Elegir) setEnabled(false);
        accion = def_.una_fila == D::UnaFila::ElegirDeshabilitarYAccion;
    }
    if (!accion) return;
    if (creando_)
        accion_pendiente_ = true;
    else
        ejecutar_eleccion();
}

QString lista_catalogo::texto_elegido() const { return currentIndex() < 0 ? QString() : currentText(); }

void lista_catalogo::ejecutar_eleccion() {
    accion_pendiente_ = false;
    al_elegir();
    emit eleccion(valor());
}

}  // namespace cntrs_especificos
