#pragma once
// The utility's adjustable values, loaded once at start from prg_parametros
// and read by id (app().oSet->valor("CTB01")).
#include <QHash>
#include <QString>

#include "valor.h"

namespace Proc_Sistema {

class Parametros {
public:
    Valor valor(const QString& id) const { return valores_.value(id); }
    bool tiene(const QString& id) const { return valores_.contains(id); }
    void poner(const QString& id, const Valor& v) { valores_.insert(id, v); }
    QString Periodo_Actual;

private:
    QHash<QString, Valor> valores_;
};

}  // namespace Proc_Sistema
