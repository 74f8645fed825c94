#pragma once
// Another workstation that programs the same billing cycle at the same time:
// when the programming under test announces a period, the other one has just
// written that period's run. Records what is shown, as the scripted messenger.
#include "core/datos_base.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"
#include "tests/comun/sql_prueba.h"

namespace prueba {

class OtraEstacion : public mensajes::MensajeroGuion {
public:
    OtraEstacion(QString ciclo, QString periodo, QString nombre_periodo)
        : ciclo_(std::move(ciclo)), periodo_(std::move(periodo)), nombre_(std::move(nombre_periodo)) {
        mensajes::instalar(this);
    }
    ~OtraEstacion() override { mensajes::instalar(nullptr); }

    void aviso_progreso(const QString& texto) override {
        MensajeroGuion::aviso_progreso(texto);
        if (escrita_ || nombre_.isEmpty() || !texto.endsWith(nombre_)) return;
        escrita_ = true;
        prueba::Sql().ejecuta_sql(
            "Insert Into fac_ciclos_programacion (Id_Registro, Id_Ciclo, Id_Periodo, Estado) Values (?, ?, ?, 'P')",
            {Valor(clave_unica("Y", 10)), Valor(ciclo_), Valor(periodo_)});
    }

private:
    QString ciclo_, periodo_, nombre_;
    bool escrita_ = false;
};

}  // namespace prueba
