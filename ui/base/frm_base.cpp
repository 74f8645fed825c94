/*
 * Governs how a window is shown and closed: it ignores a plain Escape, fixes the size at the first
 * show and runs a closing step before the dialog goes away. Closing passes through done, which
 * calls cierre and then emits cerrado with retorno. The default cierre may rebuild the menu and
 * then calls bitacora, which reads retorno, oreg, accion and id_tabla, so a window must have these
 * set before it closes.
 */
#include "ui/base/frm_base.h"

#include <QIcon>
#include <QKeyEvent>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "datos/security/datos_seguridad.h"
#include "ui/base/ventanas.h"

namespace controles_base {

frm_base::frm_base(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Formulario Base"));
    setWindowIcon(QIcon(ventanas::buscar_archivo(QStringLiteral("iconsistem.ico"))));
    setSizeGripEnabled(false);
}

bool frm_base::iniciar(const QVariantList&) { return true; }

namespace {
// A static inside the function is made at first use, so it can be set whatever the order in which
// globals are initialised.
std::function<void()>& reconstruccion_menu() {
    static std::function<void()> f;
    return f;
}
}  // namespace

void frm_base::poner_reconstruccion_menu(std::function<void()> reconstruir) {
    reconstruccion_menu() = std::move(reconstruir);
}

void frm_base::reconstruir_menu() {
    if (app().oMenu && reconstruccion_menu()) reconstruccion_menu()();
}

void frm_base::bitacora() {
    if (id_tabla.trimmed().isEmpty()) return;

    // A saved key (any text but the cancel mark) or the logical true; a
    // false, a cancel, a number or an object writes nothing.
    bool guardado = false;
    if (retorno.typeId() == QMetaType::QString)
        guardado = !retorno.toString().startsWith('X');
    else if (retorno.typeId() == QMetaType::Bool)
        guardado = retorno.toBool();
    if (!guardado) return;

    auto& c = app();
    if (!c.oUser || c.oUser->Bitacora().numero() != Decimal(1) || !c.oSistema) return;

    const Datos::IndiceTabla indice = Datos::Seguridad().obtener_indice_x_tabla(id_tabla.trimmed());
    if (!indice.Valido) return;
    if (!oreg || oreg->num_campos() == 0) return;
    QString tabla = indice.Tabla.trimmed(), columna = indice.Columna.trimmed();
    // One table code may key several tables while its registry row names one:
    // a record of another table, or one without that column, names its own
    // key, its first field.
    if (oreg->tabla().compare(tabla, Qt::CaseInsensitive) != 0 || !oreg->tiene(columna)) {
        tabla = oreg->tabla();
        columna = QString::fromLatin1(oreg->columna(0).nombre);
    }
    const QString clave = (*oreg)[columna].t();

    QString codigo, nota;
    const QString modo = accion.trimmed();
    // Other modes, such as the "V" of a catalogue in view, end here without an entry.
    if (modo == "N") {
        codigo = QStringLiteral("0001");
        nota = QStringLiteral("Se agrego registro en la tabla: ");
    } else if (modo == "E") {
        codigo = QStringLiteral("0002");
        nota = QStringLiteral("Se modifico registro en la tabla: ");
    } else {
        return;
    }
    // With tabla "T", columna "C" and clave "5", a new record gives "Se agrego registro en la
    // tabla: T - C: 5".
    nota += tabla + " - " + columna + ": " + clave;
    c.oSistema->bitacora(codigo, nota, id_tabla.trimmed(), clave);
}

void frm_base::cierre() {
    QWidget* p = ventanas::principal();
    // Repainting is resumed below just when this call suspended it, so a main window that was
    // already frozen stays frozen.
    const bool repintaba = p && p->updatesEnabled();
    if (repintaba) p->setUpdatesEnabled(false);
    if (isModal() && app().lProduccion) reconstruir_menu();
    bitacora();
    if (repintaba) p->setUpdatesEnabled(true);
}

void frm_base::cerrar() { done(QDialog::Accepted); }

void frm_base::done(int resultado) {
    // Whatever closed the window, the closing step runs once.
    if (!cerrada_) {
        // Set before cierre runs, so that a done called from within the closing step or from a
        // slot of cerrado does not start it again. It is not reset afterwards: the step runs once
        // in the life of the object.
        cerrada_ = true;
        cierre();
        emit cerrado(retorno);
    }
    QDialog::done(resultado);
}

void frm_base::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // By the first show the window has its laid-out size, which is then locked; later shows leave
    // it alone.
    if (!medida_) {
        medida_ = true;
        setFixedSize(size());
    }
}

void frm_base::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace controles_base
