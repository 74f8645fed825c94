/*
 * Keeps the list of a window's bound fields and moves values between their controls and a record.
 * Each field enters through agregar, which checks the control and, when a column is named, takes
 * its spelling, type and entry limit from the model record made in the constructor. Filling,
 * checking and collecting then walk that one list in the order declared. grabar joins the checks
 * and the collecting into one save and restores the record when a later step refuses.
 */
#include "ui/base/campos.h"

#include <QStringList>
#include <QWidget>

#include "core/comprobacion.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "ui/base/controles.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_base.h"

namespace controles_base {

using Entidades::TipoCol;

edicion_registro::edicion_registro(const QString& tabla) : tabla_(tabla), modelo_(Entidades::crear(tabla)) {
    // No table: the fields of a job's parameters, checks only.
    if (!modelo_ && tabla_.isEmpty()) {
        modelo_ = Entidades::aabasent::vacio();
        return;
    }
    if (!modelo_) {
        comprobacion::error_programa("Una ventana de datos de la tabla " + tabla_ + ", que el modelo no tiene");
        modelo_ = Entidades::aabasent::vacio();
    }
    // The key: the first column by which one row is read.
    for (int i = 0; i < modelo_->num_campos(); ++i) {
        if (modelo_->columna(i).clave) {
            columna_clave_ = QString::fromLatin1(modelo_->columna(i).nombre);
            break;
        }
    }
}

// Values are copied by position, so a source with another number of fields is not copied at all
// and the blank record is returned.
std::unique_ptr<Entidades::aabasent> edicion_registro::copia(const Entidades::aabasent* origen) const {
    auto e = Entidades::crear(tabla_);
    if (!e) return Entidades::aabasent::vacio();
    if (origen && origen->num_campos() == e->num_campos())
        for (int i = 0; i < e->num_campos(); ++i) e->campo(i) = origen->campo(i);
    return e;
}

QString edicion_registro::texto(const Valor& v, TipoCol tipo) {
    if (tipo == TipoCol::Fecha || v.es_fecha()) {
        const QDate f = v.fecha();
        return f.isValid() ? f.toString(QString::fromLatin1(kFormatoFecha)) : QString();
    }
    return v.t();
}

enlazable* edicion_registro::enlace_de(QWidget* control) {
    auto* e = dynamic_cast<enlazable*>(control);
    if (!e && control)
        comprobacion::error_programa("El control " + control->objectName() + " (" +
                                     QString::fromLatin1(control->metaObject()->className()) +
                                     ") no se puede enlazar a un campo");
    return e;
}

void edicion_registro::agregar(formulario* f, QWidget* control, const Campo& c) {
    enlazable* e = enlace_de(control);
    if (!e) return;
    if (c.nombre) control->setObjectName(QString::fromLatin1(c.nombre));
    if (f) f->fila(c.rotulo, control);
    // The values follow the member order of Enlazado; columna and tipo stay empty here, so a
    // statement without a column is kept as a check only.
    Enlazado n{control, e, QString::fromUtf8(c.rotulo), {}, TipoCol::Ninguno, c.requerido, c.falta, c.solo_mostrar,
               c.eleccion};
    if (c.columna) {
        const int i = modelo_->indice(QString::fromLatin1(c.columna));
        if (i < 0) {
            comprobacion::error_programa("Un control enlazado a la columna " + QString::fromLatin1(c.columna) + " que " +
                                         modelo_->tabla() + " no tiene");
            // The control is already named and placed at this point, but leaving before push_back
            // keeps it out of campos_, so it takes no part in loading, checks or saving.
            return;
        }
        const Entidades::Columna& col = modelo_->columna(i);
        if (col.max_entrada > 0) e->limitar_campo(col.max_entrada);
        n.columna = QString::fromLatin1(col.nombre);
        n.tipo = col.tipo;
    }
    campos_.push_back(std::move(n));
}

void edicion_registro::a_controles(const Entidades::aabasent& r) const {
    for (const Enlazado& c : campos_) {
        if (c.columna.isEmpty() || !r.tiene(c.columna)) continue;
        const Valor& v = r[c.columna];
        // A cascade level without a stored key keeps what its own rules chose
        // (a single entry chosen and locked).
        if (c.eleccion && v.t().isEmpty()) continue;
        // Boxes show dates as dd/mm/yyyy; every other value goes as it is.
        const bool fecha = c.tipo == TipoCol::Fecha || v.es_fecha();
        // The choice action below runs only when the control took the value, and before the next
        // field of the list is put, because that action may fill the list the next key is looked
        // for in.
        const bool puesto = c.enlace->poner_campo(fecha ? Valor(texto(v, c.tipo)) : v);
        if (c.eleccion && puesto) c.enlace->campo_elegido();
    }
}

// Unlike a_controles, this puts empty values too and runs no choice action, so levels declared
// below are not refilled.
void edicion_registro::mostrar_columna(const Entidades::aabasent& r, const QString& columna) const {
    if (!r.tiene(columna)) return;
    for (const Enlazado& c : campos_)
        if (c.columna == columna) c.enlace->poner_campo(Valor(texto(r[columna], c.tipo)));
}

bool edicion_registro::a_registro(Entidades::aabasent& r) const {
    // Converted values wait here until the whole list has been read. With three fields and the
    // second refused, the first is already converted but r has not changed.
    std::vector<std::pair<QString, Valor>> tomados;
    QStringList rechazos;
    QWidget* primero = nullptr;
    for (const Enlazado& c : campos_) {
        if (c.solo_mostrar || c.columna.isEmpty()) continue;
        QString esperado;
        const std::optional<Valor> convertido = Entidades::convertir(c.enlace->valor_campo(), c.tipo, &esperado);
        if (!convertido) {
            const QString nombre = c.rotulo.trimmed().isEmpty() ? c.columna : c.rotulo.trimmed();
            rechazos << QString::fromUtf8("El valor ingresado no es válido en %1: se espera %2").arg(nombre, esperado);
            if (!primero) primero = c.control;
            continue;
        }
        tomados.emplace_back(c.columna, *convertido);
    }
    if (!rechazos.isEmpty()) {
        decir(rechazos.join('\n'));
        primero->setFocus();
        return false;
    }
    // When two controls are bound to one column, the one declared later wins.
    for (auto& [columna, v] : tomados) r[columna] = std::move(v);
    return true;
}

bool edicion_registro::requeridos() const {
    for (const Enlazado& c : campos_) {
        // falta is consulted only for a field with a message; a field whose requerido is empty
        // cannot stop the save.
        if (c.requerido.isEmpty()) continue;
        if (c.falta ? c.falta() : c.enlace->campo_vacio()) {
            decir(c.requerido);
            c.control->setFocus();
            return false;
        }
    }
    return true;
}

std::vector<QWidget*> edicion_registro::editables() const {
    std::vector<QWidget*> r;
    for (const Enlazado& c : campos_)
        if (!c.solo_mostrar && !c.columna.isEmpty()) r.push_back(c.control);
    return r;
}

QString edicion_registro::rotulo(const QWidget* control) const {
    for (const Enlazado& c : campos_)
        if (c.control == control) return c.rotulo;
    return {};
}

bool edicion_registro::grabar(Entidades::aabasent& r, bool nuevo, const Pasos& p) const {
    if (!requeridos()) return false;
    if (p.validar && !p.validar()) return false;
    // A refused save leaves the record as it was.
    std::vector<Valor> antes;
    // Taken before a_registro so that the undo also covers what clave, completar and escribir
    // change in the record's fields, not just the copied controls.
    for (int i = 0; i < r.num_campos(); ++i) antes.push_back(r.campo(i));
    auto deshacer = [&] {
        for (int i = 0; i < r.num_campos(); ++i) r.campo(i) = antes[size_t(i)];
    };
    // No undo is needed here: a_registro writes to the record only after its conversions have all
    // succeeded.
    if (!a_registro(r)) return false;
    if (nuevo && p.clave && !p.clave(r)) {
        deshacer();
        return false;
    }
    if (p.completar) p.completar(r);
    // Without a write step the result is 0, which counts as a refusal: 1 keeps the new values, 0
    // or -1 puts the old ones back.
    const int resultado = p.escribir ? p.escribir(r) : 0;
    if (resultado <= 0) {
        deshacer();
        return false;
    }
    return true;
}

}  // namespace controles_base
