/*
 * Implements the lot list and dialog and the sublot list and dialog. From the lot list, sublotes
 * passes the current key to the sublot list, which keeps it in Id_Lote to filter its rows and to
 * open the sublot dialog for a new entry. Both sublot windows show their lot through
 * lote_mostrado.
 */
#include "registry/frm_lotes.h"

#include <algorithm>

#include "core/datos_base.h"
#include "datos/registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_lotes_listado> registro_lotes("frm_lotes_listado", ventanas::Modo::NoModal);
ventanas::Registro<frm_lotes_datos> registro_lote("frm_lotes_datos");
ventanas::Registro<frm_sublote_listado> registro_sublotes("frm_sublote_listado", ventanas::Modo::Modal,
                                                          {QStringLiteral("0000000001")});
ventanas::Registro<frm_sublote_datos> registro_sublote("frm_sublote_datos", ventanas::Modo::Modal,
                                                       {QStringLiteral("0000000001"), QStringLiteral("N")});

}  // namespace

QString lote_mostrado(const QString& id_lote) {
    // A lot that is found gives a text that holds at least " - ", as in "0000000001 - NORTE". An
    // empty result can therefore mean only that there is no valid lot, and mostrar_padre relies on
    // this.
    const auto lote = Datos::aa_clase_base_datos_aa().registro_a_objeto(QStringLiteral("cat_lotes"), id_lote.trimmed());
    if (!lote || !lote->Valido) return {};
    return (*lote)["Id_Lote"].t().trimmed() + " - " + (*lote)["Descripcion"].t().trimmed();
}

// ---------------------------------------------------------------- frm_lotes_listado

frm_lotes_listado::frm_lotes_listado()
    : frm_listado([] { return Datos::Catastro().lotes_listado(); },
                  {{"Id_Lote", QStringLiteral("Id. Lote"), 100},
                   {"Descripcion", QString::fromUtf8("Descripción"), 380},
                   {"Estado", QStringLiteral("Activo"), 50, true}},
                  QStringLiteral("Id_Lote"), QStringLiteral("frm_lotes_datos")) {
    setWindowTitle(QStringLiteral("Listado de Lotes"));
    btnnuevo->setText(QStringLiteral("&Agregar "));
    btnnuevo->setObjectName(QStringLiteral("btnagregar"));
    editar_sin_fila_es_nuevo = true;
    btnsublotes = agregar_boton("btnsublotes", QStringLiteral("Su&blotes"));
    connect(btnsublotes, &QPushButton::clicked, this, &frm_lotes_listado::sublotes);
}

void frm_lotes_listado::sublotes() {
    const QString lote = clave_actual();
    if (lote.isEmpty()) return;
    // The key arrives as argument 0 of frm_sublote_listado::iniciar, which refuses an empty one.
    ventanas::abrir(QStringLiteral("frm_sublote_listado"), {lote});
}

// ---------------------------------------------------------------- frm_lotes_datos

frm_lotes_datos::frm_lotes_datos() : frm_datos("cat_lotes", "CAT40") {
    formulario f(this);
    // Bound to its column for display only; completar puts the key in it.
    TxtIdLote = campo(f, f.solo_lectura("TxtIdLote"), {.rotulo = "Id. Lote", .columna = "Id_Lote", .solo_mostrar = true});
    TxtIdLote->setFixedWidth(110);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"), {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción de lote"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(380);
}

bool frm_lotes_datos::preparar() {
    const bool nuevo = accion == "N";
    setWindowTitle(nuevo ? QStringLiteral("Registro de Nuevo lote") : QString::fromUtf8("Edición de lotes"));
    // A new lot starts active and the box is locked, so it cannot be created inactive. Editing
    // unlocks the box, which is the way to retire a lot.
    if (nuevo) ChkActivo->setChecked(true);
    ChkActivo->setEnabled(!nuevo);
    TxtDescripcion->setFocus();
    return true;
}

void frm_lotes_datos::completar() { TxtIdLote->setText(clave()); }

void frm_lotes_datos::grabado() { decir(QStringLiteral("Registro de Lote grabado / actualizado")); }

// ---------------------------------------------------------------- frm_sublote_listado

frm_sublote_listado::frm_sublote_listado()
    : frm_listado(
          [this] {
              // Every sublot comes back; the list keeps those of its lot.
              Cursor todos = Datos::Catastro().sublote_listado();
              // Id_Lote is read when the rows are loaded, not when this function is made in the
              // constructor, so iniciar has to set it first. The index is tested before use
              // because a negative one cast to size_t would point far outside the row.
              const int col = todos.indice("Id_Lote");
              auto& filas = todos.filas_mut();
              if (col >= 0)
                  filas.erase(std::remove_if(filas.begin(), filas.end(),
                                             [&](const auto& f) { return f[size_t(col)].t().trimmed() != Id_Lote; }),
                              filas.end());
              return todos;
          },
          {{"Id_SubLote", QStringLiteral("Id."), 100},
           {"Descripcion", QString::fromUtf8("Descripción"), 380},
           {"Estado", QStringLiteral("Activo"), 50, true}},
          QStringLiteral("Id_SubLote"), QStringLiteral("frm_sublote_datos")) {
    setWindowTitle(QStringLiteral("Listado de Sublotes"));
    btnnuevo->setText(QStringLiteral("&Agregar"));
    btnnuevo->setObjectName(QStringLiteral("btnagregar"));
    recargar_en_primera_fila = true;
    TxtLote = caja_solo_lectura(this, "TxtLote");
    // Read-only text could still take the focus; a disabled box cannot.
    TxtLote->setEnabled(false);
    cabecera("Lote", TxtLote);
}

bool frm_sublote_listado::iniciar(const QVariantList& argumentos) {
    // Kept before the base start, since both the row filter and argumentos_nuevo depend on it.
    Id_Lote = texto_argumento(argumentos.value(0));
    if (Id_Lote.isEmpty()) return false;
    // An unknown lot leaves this box empty but does not stop the window from opening.
    TxtLote->setText(lote_mostrado(Id_Lote));
    return frm_listado::iniciar(argumentos);
}

// The first argument changes meaning with the second: a lot key goes with "N", a sublot key with
// "E". frm_sublote_datos::es_padre tells the two apart by that letter.
QVariantList frm_sublote_listado::argumentos_nuevo() const { return {Id_Lote, QStringLiteral("N")}; }

QVariantList frm_sublote_listado::argumentos_editar(const QString& clave) const { return {clave, QStringLiteral("E")}; }

// ---------------------------------------------------------------- frm_sublote_datos

frm_sublote_datos::frm_sublote_datos() : frm_dato_catastral("cat_sublote", "CAT41", true, "Id_Lote") {
    formulario f(this);
    TxtIdSubLote = campo(f, f.solo_lectura("TxtIdSubLote"), {.rotulo = "Id. SubLote", .columna = "Id_SubLote", .solo_mostrar = true});
    TxtIdSubLote->setFixedWidth(110);
    // Added with fila and not campo because it is tied to no column: its text belongs to the lot
    // and comes from mostrar_padre.
    TxtLote = f.fila("Lote", f.solo_lectura("TxtLote"));
    TxtLote->setEnabled(false);
    TxtDescripcion = campo(f, f.caja("TxtDescripcion"), {.rotulo = "Descripción", .columna = "Descripcion", .requerido = "Ingrese descripción del sublote"});
    ChkActivo = campo(f, f.casilla("ChkActivo"), {.rotulo = "", .columna = "Estado"});
    boton_unico(QStringLiteral("&Grabar"), "btngrabar");
    f.pie({btngrabar});
    f.ancho_controles(420);
    // The base class gets pointers to these two controls, so it can work with them without knowing
    // this dialog's own members.
    caja_clave = TxtIdSubLote;
    activo = ChkActivo;
}

bool frm_sublote_datos::leer_argumentos(const QVariantList& argumentos, QString& clave) {
    // modo_ has to be set before the base reads the arguments, because es_padre answers from it. A
    // mode other than "N" or "E" is refused before the base is called.
    modo_ = texto_argumento(argumentos.value(1));
    if (modo_ != "N" && modo_ != "E") return false;
    return frm_dato_catastral::leer_argumentos(argumentos, clave);
}

bool frm_sublote_datos::mostrar_padre() {
    // Id_Padre holds the lot key here. If that lot cannot be read, the user is told and false is
    // returned, with the lot box left as it was.
    const QString lote = lote_mostrado(Id_Padre);
    if (lote.isEmpty()) {
        avisar_sin_registro(Id_Padre);
        return false;
    }
    TxtLote->setText(lote);
    TxtDescripcion->setFocus();
    return true;
}
