#pragma once
// The use of a property as class, type and use of the property-use tree,
// in three cascading lists. The tree is read once, when the panel is made,
// and every list is filled from those rows: entries added or deactivated
// later show only in a panel made afterwards. The panel shows no message.
#include <QString>

#include "core/cursor.h"
#include "ui/base/controles.h"
#include "ui/listas/lista_catalogo.h"

namespace cntrs_especificos {

// Keys of the tree: a class has three characters, a type its class's key and
// three more, a use its type's key and three more.
inline constexpr int kLargoClaseUso = 3, kLargoTipoUso = 6, kLargoUso = 9;

// The active classes of the tree by description, loaded from rows the host
// read (Cargar_datos with the rows of usopredio_listado).
class cmbclasesuso : public lista_catalogo {
    Q_OBJECT
public:
    explicit cmbclasesuso(QWidget* padre = nullptr);
};

// A host shows a stored use by setting CmbClase to its first three
// characters and running its choice action, then CmbTipo to its first six
// and running its choice action, then CmbUso to the use; it reads CmbUso.
class cntusosumin : public controles_base::cnt, public controles_base::enlazable {
    Q_OBJECT
public:
    explicit cntusosumin(QWidget* padre = nullptr);

    // Bound by the use: putting it sets the class and the type it begins with.
    Valor valor_campo() const override { return CmbUso->valor().trimmed(); }
    bool poner_campo(const Valor& v) override;

    cmbclasesuso* CmbClase;
    lista_catalogo* CmbTipo;
    lista_catalogo* CmbUso;

private:
    void elegir_clase(const QString& clase);
    void elegir_tipo(const QString& tipo);

    Cursor arbol_;  // every row of the tree, as read at creation
};

}  // namespace cntrs_especificos
