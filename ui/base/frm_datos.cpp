/*
 * Carries one record from opening to closing. iniciar turns the arguments into a key, and the key
 * decides whether oreg becomes a blank record or a loaded one; either way accion is set and the
 * controls are filled. grabar then hands the window's hooks to edicion_ as steps, and accion
 * chooses between insert and modify when the write runs. retorno holds "X" from a successful
 * opening until a save puts the key there. insercion_guardada may change accion in the middle of a
 * save, and guardado_ then carries the stored record past the failure that follows.
 */
#include "ui/base/frm_datos.h"

#include <QLineEdit>

#include "core/comprobacion.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"

namespace controles_base {

using Entidades::TipoCol;

// A bool has to be caught before toString, which would turn false into the text "false" and so
// into a key to look up. A true argument gives an empty text as well.
QString texto_argumento(const QVariant& a) {
    if (!a.isValid() || a.typeId() == QMetaType::Bool) return QString();
    return a.toString().trimmed();
}

// ---------------------------------------------------------------- frm_datos

frm_datos::frm_datos(const char* tabla, const char* codigo_tabla, bool auditar, QWidget* padre)
    : frm_base(padre),
      tabla_(QString::fromLatin1(tabla)),
      codigo_tabla_(QString::fromLatin1(codigo_tabla)),
      edicion_(tabla_) {
    if (auditar) id_tabla = codigo_tabla_;
    btngrabar = new btn(this, QStringLiteral("&Grabar"));
    btngrabar->setObjectName(QStringLiteral("btngrabar"));
    btngrabar->setFixedSize(100, 32);
    btncancelar = new btn(this, QStringLiteral("&Cancelar"));
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setFixedSize(100, 32);
    connect(btngrabar, &QPushButton::clicked, this, &frm_datos::grabar);
    connect(btncancelar, &QPushButton::clicked, this, &frm_datos::cancelar);
}

// The button keeps its connection to grabar. btncancelar is hidden and not deleted, so the public
// pointer stays valid.
void frm_datos::boton_unico(const QString& texto, const char* nombre, int ancho) {
    btngrabar->setText(texto);
    btngrabar->setObjectName(QString::fromLatin1(nombre));
    btngrabar->setFixedSize(ancho, 32);
    btncancelar->hide();
}

void frm_datos::enlazar(QWidget* control, const char* columna) { edicion_.agregar(nullptr, control, {.columna = columna}); }

void frm_datos::mostrar(QWidget* control, const char* columna) {
    edicion_.agregar(nullptr, control, {.columna = columna, .solo_mostrar = true});
}

void frm_datos::requerir(QWidget* control, const QString& mensaje) {
    edicion_.agregar(nullptr, control, {.requerido = mensaje});
}

void frm_datos::requerir(QWidget* control, const QString& mensaje, std::function<bool()> falta) {
    edicion_.agregar(nullptr, control, {.requerido = mensaje, .falta = std::move(falta)});
}

void frm_datos::titulos(const QString& nuevo, const QString& edicion) {
    titulo_nuevo_ = nuevo;
    titulo_edicion_ = edicion;
}

void frm_datos::mensaje_grabado(const QString& nuevo, const QString& edicion) {
    grabado_nuevo_ = nuevo;
    grabado_edicion_ = edicion.isEmpty() ? nuevo : edicion;
}

void frm_datos::poner_titulo() {
    const QString& t = accion == "N" ? titulo_nuevo_ : titulo_edicion_;
    if (!t.isEmpty()) setWindowTitle(t);
}

// value(0) gives an invalid QVariant for an empty list, so a window opened without arguments
// starts a new record.
bool frm_datos::leer_argumentos(const QVariantList& a, QString& clave) {
    clave = texto_argumento(a.value(0));
    return true;
}

bool frm_datos::iniciar(const QVariantList& argumentos) {
    QString clave_pedida;
    if (!leer_argumentos(argumentos, clave_pedida)) return false;
    if (clave_pedida.isEmpty())
        nuevo_registro();
    else if (!cargar_registro(clave_pedida)) {
        sin_registro(clave_pedida);
        return false;
    }
    // Runs once accion and oreg are set and the controls filled, so an override can rely on all
    // three.
    if (!preparar()) return false;
    retorno = QStringLiteral("X");
    return true;
}

void frm_datos::nuevo_registro() {
    accion = QStringLiteral("N");
    oreg = std::shared_ptr<Entidades::aabasent>(edicion_.copia());
    edicion_.a_controles(*oreg);
    poner_titulo();
}

// A missing or invalid record returns before accion and oreg are touched, so a failed load leaves
// the dialog on what it had.
bool frm_datos::cargar_registro(const QString& clave_pedida) {
    std::shared_ptr<Entidades::aabasent> r = Datos::aa_clase_base_datos_aa().registro_a_objeto(tabla_, clave_pedida);
    if (!r || !r->Valido) return false;
    accion = QStringLiteral("E");
    oreg = std::move(r);
    edicion_.a_controles(*oreg);
    poner_titulo();
    return true;
}

QString frm_datos::clave() const {
    const QString& k = edicion_.columna_clave();
    return oreg && !k.isEmpty() && oreg->tiene(k) ? (*oreg)[k].t() : QString();
}

bool frm_datos::grabar() {
    if (!oreg) return false;
    // Taken before the write, because insercion_guardada can turn accion to "E" while
    // edicion_.grabar runs; the notice below still has to be the one for a new record.
    const bool nuevo = accion == "N";
    const QString& columna_clave = edicion_.columna_clave();
    edicion_registro::Pasos pasos;
    pasos.validar = [this] { return validar(); };
    if (!columna_clave.isEmpty() && !clave_al_escribir_) {
        pasos.clave = [&](Entidades::aabasent& r) {
            // If the first attempt draws 15 and the write fails, conservar_clave_ makes the next
            // attempt reuse 15; otherwise nueva_clave is asked again.
            if (!conservar_clave_ || clave_tomada_.isEmpty()) clave_tomada_ = nueva_clave();
            r[columna_clave] = clave_tomada_;
            // "X" is no key: the next attempt asks again, and nothing is written under it.
            if (clave_tomada_ == "X") {
                clave_tomada_.clear();
                decir(QString::fromUtf8(Datos::kSinClave));
                return false;
            }
            return true;
        };
    }
    pasos.completar = [this](Entidades::aabasent&) { completar(); };
    pasos.escribir = [this](Entidades::aabasent&) { return escribir(); };
    if (!edicion_.grabar(*oreg, nuevo, pasos)) {
        // The save failed after its insert was stored: the record stays the
        // stored one (the refusal put back the blank record).
        if (guardado_) {
            // The values are copied field by field into the same object, so references handed out
            // by registro() stay valid.
            for (int i = 0; i < oreg->num_campos(); ++i) oreg->campo(i) = guardado_->campo(i);
            guardado_.reset();
        }
        return false;
    }
    guardado_.reset();
    // Read from the record, so a key that the write itself drew is the one handed back.
    retorno = clave();
    const QString& aviso = nuevo ? grabado_nuevo_ : grabado_edicion_;
    if (!aviso.isEmpty()) decir(aviso);
    grabado();
    // A record this dialog inserted is audited as added, even when a failed
    // step after its insert made the dialog edit it.
    if (insertado_) accion = QStringLiteral("N");
    cerrar();
    return true;
}

// The record must already hold its stored key and values here, because this copy is what grabar
// puts back after the failed save. From then on accion is "E", so the next grabar skips the
// new-record notice and escribir modifies.
void frm_datos::insercion_guardada() {
    accion = QStringLiteral("E");
    insertado_ = true;
    clave_tomada_.clear();
    if (oreg) guardado_ = edicion_.copia(oreg.get());
    const QString& k = edicion_.columna_clave();
    if (oreg && !k.isEmpty()) edicion_.mostrar_columna(*oreg, k);
    poner_titulo();
}

QString frm_datos::nueva_clave() {
    return app().oSistema ? app().oSistema->generar_indice(codigo_tabla_) : QStringLiteral("X");
}

// accion is read at the moment of writing, so a retry after insercion_guardada takes the modify
// branch. oreg is used unchecked, since grabar returns early without one.
int frm_datos::escribir() {
    if (escritura_) return escritura_(*oreg, accion == "N");
    Datos::aa_clase_base_datos_aa datos;
    return accion == "N" ? datos.insertar(*oreg) : datos.modificar(*oreg);
}

void frm_datos::cancelar() {
    retorno = QStringLiteral("X");
    cerrar();
}

}  // namespace controles_base
