#pragma once
// The drop-down list of the utility's branches: the active branches by their
// long description, each holding its id as its value, and on request an
// item for all branches at the end.
#include "ui/base/controles.h"

namespace cntrs_especificos {

// The key of the item that stands for every branch.
inline constexpr const char* kTodasLasSucursales = "XXX";
inline constexpr const char* kTextoTodasLasSucursales = "TODAS LAS SUCURSALES";

class cmbsucursales : public controles_base::cmb {
    Q_OBJECT
public:
    // The list loads itself here; `Mostrar_todos` adds the all-branches item.
    explicit cmbsucursales(QWidget* padre = nullptr, bool Mostrar_todos = false);

    const bool Mostrar_todos;

private:
    void cargar();
};

}  // namespace cntrs_especificos
