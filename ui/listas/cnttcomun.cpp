/*
 * Holds the key of one common-code entry and shows its description. A key comes from the chooser
 * in buscar or from the host in poner_campo, passes through poner_clave, which signals real
 * changes only, and is looked up by cargar_valor. An empty description marks a key that did not
 * resolve, and poner_campo and campo_vacio rely on that.
 */
#include "ui/listas/cnttcomun.h"

#include "core/datos_base.h"
#include "core/entidades/entidades.h"
#include "ui/base/foco.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace cntrs_especificos {

cnttcomun* cnttcomun::crear(QWidget* padre, const QString& nombre, const QString& id_tabla, const QString& tdesc) {
    if (id_tabla.trimmed().isEmpty()) {
        decir(QString::fromUtf8(kFaltaTablaControl) + nombre);
        return nullptr;
    }
    auto* p = new cnttcomun(padre, id_tabla.trimmed(), tdesc.trimmed().isEmpty() ? QStringLiteral("L") : tdesc.trimmed());
    p->setObjectName(nombre);
    return p;
}

cnttcomun::cnttcomun(QWidget* padre, const QString& id_tabla, const QString& tdesc)
    : cnt_selector(QStringLiteral("frm_select_tcomun"), padre), Id_Tabla(id_tabla), Tdesc(tdesc) {
    // The entry is only chosen, never typed: the code box of the base stays hidden.
    codigo->hide();
    txtDescripcion->setObjectName(QStringLiteral("txtDescripcion"));
    Btnimg1->setObjectName(QStringLiteral("Btnimg1"));
    txtDescripcion->setEnabled(false);
}

void cnttcomun::poner_clave(const QString& clave) {
    if (clave == Id_Registro) return;
    Id_Registro = clave;
    emit cambiado(Id_Registro);
}

void cnttcomun::cargar_valor() {
    txtDescripcion->clear();
    const QString clave = Id_Registro.trimmed();
    if (clave.isEmpty() || clave == QLatin1String("X")) return;
    const auto e = Datos::aa_clase_base_datos_aa().cargar<Entidades::cat_tcomun>(clave);
    if (!e.Valido) return;
    // The stored key replaces the one asked for; cambiado fires again only if the two differ.
    poner_clave(e.Id_Registro().t().trimmed());
    txtDescripcion->setText((Tdesc.trimmed().toUpper() == QLatin1String("C") ? e.Desc_Corta() : e.Desc_Larga()).t().trimmed());
}

void cnttcomun::buscar() {
    // The rule is asked again here because what it reads may have changed since the last
    // refrescar.
    if (regla_ && !regla_()) return;
    // Choosing the entry already shown therefore still emits cambiado twice, first with an empty
    // key and then with the entry's key.
    poner_clave({});
    txtDescripcion->clear();
    const std::optional<QString> r = ventanas::abrir_clave(QStringLiteral("frm_select_tcomun"), {Id_Tabla, Tdesc});
    poner_clave(r.value_or(QStringLiteral("X")));
    if (r) cargar_valor();
    emit buscado();
}

void cnttcomun::condicion_busqueda(std::function<bool()> regla) {
    regla_ = std::move(regla);
    entrar_si(Btnimg1, [this] { return !regla_ || regla_(); });
    refrescar();
}

void cnttcomun::refrescar() { Btnimg1->setEnabled(!regla_ || regla_()); }

bool cnttcomun::poner_campo(const Valor& v) {
    txtDescripcion->clear();
    poner_clave(v.t().trimmed());
    // Emptying the field counts as success, while "X" returns false because it leaves no
    // description.
    if (Id_Registro.isEmpty()) return true;
    cargar_valor();
    return !txtDescripcion->text().isEmpty();
}

bool cnttcomun::campo_vacio() const {
    const QString k = Id_Registro.trimmed();
    return k.isEmpty() || k == QLatin1String("X") || txtDescripcion->text().trimmed().isEmpty();
}

}  // namespace cntrs_especificos
