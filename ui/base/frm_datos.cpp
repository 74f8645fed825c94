#include "ui/base/frm_datos.h"

#include <QLineEdit>

#include "core/comprobacion.h"
#include "core/contexto.h"
#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"

namespace controles_base {

using Entidades::TipoCol;

QString texto_argumento(const QVariant& a) {
    if (!a.isValid() || a.typeId() == QMetaType::Bool) return QString();
    return a.toString().trimmed();
}

// ---------------------------------------------------------------- enlace

QString enlace::texto(const Valor& v, TipoCol tipo) {
    if (tipo == TipoCol::Fecha || v.es_fecha()) {
        const QDate f = v.fecha();
        return f.isValid() ? f.toString(QString::fromLatin1(kFormatoFecha)) : QString();
    }
    return v.t();
}

void enlace::agregar(QWidget* control, const Entidades::aabasent& modelo, const QString& columna, bool solo_mostrar) {
    const int i = modelo.indice(columna);
    if (i < 0) {
        comprobacion::error_programa("Un control enlazado a la columna " + columna + " que " + modelo.tabla() + " no tiene");
        return;
    }
    const Entidades::Columna& c = modelo.columna(i);
    if (const int maximo = c.max_entrada; maximo > 0) {
        if (auto* t = qobject_cast<QLineEdit*>(control)) t->setMaxLength(maximo);
        if (auto* e = qobject_cast<edt*>(control)) e->poner_maximo(maximo);
    }
    pares_.push_back({control, QString::fromLatin1(c.nombre), c.tipo, solo_mostrar});
}

void enlace::a_controles(const Entidades::aabasent& r) const {
    for (const Par& p : pares_) {
        const Valor& v = r[p.columna];
        if (auto* d = qobject_cast<txtdecimal*>(p.control)) {
            d->poner_valor(v.numero());
        } else if (auto* t = qobject_cast<QLineEdit*>(p.control)) {
            t->setText(texto(v, p.tipo));
        } else if (auto* e = qobject_cast<edt*>(p.control)) {
            e->poner_valor(texto(v, p.tipo));
        } else if (auto* c = qobject_cast<QCheckBox*>(p.control)) {
            c->setChecked(v.entero() != 0);
        } else if (auto* l = qobject_cast<cmb*>(p.control)) {
            l->poner_valor(v.t());
        } else if (auto* l = qobject_cast<lst*>(p.control)) {
            l->poner_valor(v.t());
        } else if (auto* s = qobject_cast<QSpinBox*>(p.control)) {
            s->setValue(int(v.entero()));
        }
    }
}

bool enlace::a_registro(Entidades::aabasent& r) const {
    for (const Par& p : pares_) {
        if (p.solo_mostrar) continue;
        Valor v;
        if (auto* d = qobject_cast<txtdecimal*>(p.control)) {
            v = d->valor();
        } else if (auto* t = qobject_cast<QLineEdit*>(p.control)) {
            v = t->text().trimmed();
        } else if (auto* e = qobject_cast<edt*>(p.control)) {
            v = e->valor().trimmed();
        } else if (auto* c = qobject_cast<QCheckBox*>(p.control)) {
            v = c->isChecked() ? 1 : 0;
        } else if (auto* l = qobject_cast<cmb*>(p.control)) {
            v = l->valor().trimmed();
        } else if (auto* l = qobject_cast<lst*>(p.control)) {
            v = l->valor().trimmed();
        } else if (auto* s = qobject_cast<QSpinBox*>(p.control)) {
            v = s->value();
        } else {
            continue;
        }
        QString esperado;
        const std::optional<Valor> convertido = Entidades::convertir(v, p.tipo, &esperado);
        if (!convertido) {
            decir(QString::fromUtf8("El valor ingresado no es válido: se espera ") + esperado);
            p.control->setFocus();
            return false;
        }
        r[p.columna] = *convertido;
    }
    return true;
}

// ---------------------------------------------------------------- frm_datos

frm_datos::frm_datos(const char* tabla, const char* codigo_tabla, bool auditar, QWidget* padre)
    : frm_base(padre),
      tabla_(QString::fromLatin1(tabla)),
      codigo_tabla_(QString::fromLatin1(codigo_tabla)),
      modelo_(Entidades::crear(tabla_)) {
    if (!modelo_) {
        comprobacion::error_programa("Una ventana de datos de la tabla " + tabla_ + ", que el modelo no tiene");
        modelo_ = Entidades::aabasent::vacio();
    }
    if (auditar) id_tabla = codigo_tabla_;
    // The key: the first column by which one row is read.
    for (int i = 0; i < modelo_->num_campos(); ++i) {
        if (modelo_->columna(i).clave) {
            columna_clave_ = QString::fromLatin1(modelo_->columna(i).nombre);
            break;
        }
    }
    btngrabar = new btn(this, QStringLiteral("&Grabar"));
    btngrabar->setObjectName(QStringLiteral("btngrabar"));
    btngrabar->setFixedSize(100, 32);
    btncancelar = new btn(this, QStringLiteral("&Cancelar"));
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setFixedSize(100, 32);
    connect(btngrabar, &QPushButton::clicked, this, &frm_datos::grabar);
    connect(btncancelar, &QPushButton::clicked, this, &frm_datos::cancelar);
}

void frm_datos::boton_unico(const QString& texto, const char* nombre, int ancho) {
    btngrabar->setText(texto);
    btngrabar->setObjectName(QString::fromLatin1(nombre));
    btngrabar->setFixedSize(ancho, 32);
    btncancelar->hide();
}

void frm_datos::enlazar(QWidget* control, const char* columna) {
    enlace_.agregar(control, *modelo_, QString::fromLatin1(columna));
}

void frm_datos::mostrar(QWidget* control, const char* columna) {
    enlace_.agregar(control, *modelo_, QString::fromLatin1(columna), true);
}

void frm_datos::requerir(QWidget* control, const QString& mensaje) { requeridos_.push_back({control, mensaje, {}}); }

void frm_datos::requerir(QWidget* control, const QString& mensaje, std::function<bool()> falta) {
    requeridos_.push_back({control, mensaje, std::move(falta)});
}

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
    if (!preparar()) return false;
    retorno = QStringLiteral("X");
    return true;
}

void frm_datos::nuevo_registro() {
    accion = QStringLiteral("N");
    oreg = std::shared_ptr<Entidades::aabasent>(Entidades::crear(tabla_));
    if (!oreg) oreg = Entidades::aabasent::vacio();
    enlace_.a_controles(*oreg);
}

bool frm_datos::cargar_registro(const QString& clave_pedida) {
    std::shared_ptr<Entidades::aabasent> r = Datos::aa_clase_base_datos_aa().registro_a_objeto(tabla_, clave_pedida);
    if (!r || !r->Valido) return false;
    accion = QStringLiteral("E");
    oreg = std::move(r);
    enlace_.a_controles(*oreg);
    return true;
}

QString frm_datos::clave() const {
    return oreg && !columna_clave_.isEmpty() && oreg->tiene(columna_clave_) ? (*oreg)[columna_clave_].t() : QString();
}

bool frm_datos::vacio(const QWidget* control) {
    if (auto* t = qobject_cast<const QLineEdit*>(control)) return t->text().trimmed().isEmpty();
    if (auto* e = qobject_cast<const edt*>(control)) return e->valor().trimmed().isEmpty();
    if (auto* l = qobject_cast<const cmb*>(control)) return l->valor().trimmed().isEmpty();
    if (auto* l = qobject_cast<const lst*>(control)) return l->valor().trimmed().isEmpty();
    return false;
}

bool frm_datos::grabar() {
    if (!oreg) return false;
    for (const Requerido& r : requeridos_) {
        if (r.falta ? r.falta() : vacio(r.control)) {
            decir(r.mensaje);
            r.control->setFocus();
            return false;
        }
    }
    if (!validar()) return false;
    // A refused save leaves the record as it was.
    std::vector<Valor> antes;
    for (int i = 0; i < oreg->num_campos(); ++i) antes.push_back(oreg->campo(i));
    auto deshacer = [&] {
        for (int i = 0; i < oreg->num_campos(); ++i) oreg->campo(i) = antes[size_t(i)];
    };
    if (!enlace_.a_registro(*oreg)) {
        deshacer();
        return false;
    }
    if (accion == "N" && !columna_clave_.isEmpty()) {
        if (!conservar_clave_ || clave_tomada_.isEmpty()) clave_tomada_ = nueva_clave();
        (*oreg)[columna_clave_] = clave_tomada_;
        // "X" is no key: the next attempt asks again.
        if (clave_tomada_ == "X") clave_tomada_.clear();
    }
    // A key service that issued no key: nothing is written under "X".
    if (accion == "N" && !columna_clave_.isEmpty() && clave() == "X") {
        deshacer();
        decir(QString::fromUtf8(Datos::kSinClave));
        return false;
    }
    completar();
    if (escribir() <= 0) {
        deshacer();
        return false;
    }
    retorno = clave();
    grabado();
    cerrar();
    return true;
}

QString frm_datos::nueva_clave() {
    return app().oSistema ? app().oSistema->generar_indice(codigo_tabla_) : QStringLiteral("X");
}

int frm_datos::escribir() {
    Datos::aa_clase_base_datos_aa datos;
    return accion == "N" ? datos.insertar(*oreg) : datos.modificar(*oreg);
}

void frm_datos::cancelar() {
    retorno = QStringLiteral("X");
    cerrar();
}

}  // namespace controles_base
