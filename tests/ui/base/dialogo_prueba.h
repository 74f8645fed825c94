#pragma once
// A record dialog over the vehicles table for the tests of the window shapes:
// one control of every kind the binder copies, two required fields, and the
// key registry rows its keys and its audit entries need.
#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/ventana_prueba.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

namespace prueba_ui {

inline constexpr const char* kCodigoVehiculoPrueba = "ZUI02";

class frm_vehiculo_prueba : public controles_base::frm_datos {
public:
    frm_vehiculo_prueba() : frm_datos("veh_vehiculos", kCodigoVehiculoPrueba) {
        using namespace controles_base;
        formulario f(this);
        id = campo(f, f.solo_lectura("txtid"), {.rotulo = "Id.", .columna = "Id_Vehiculo", .solo_mostrar = true});
        placa = campo(f, f.caja("txtplaca"), {.rotulo = "Placa", .columna = "Placa", .requerido = "Ingrese placa"});
        marca = campo(f, f.control<cmb>("cmbmarca"), {.rotulo = "Marca", .columna = "Id_Marca", .requerido = "Seleccione marca"});
        marca->llenar("TOYOTA,T01,NISSAN,N01");
        sin_placa = campo(f, f.control<chk>("chksinplaca"), {.rotulo = "Sin placa", .columna = "Sin_Placa"});
        descripcion = campo(f, f.nota("edtdescripcion", 60), {.rotulo = "Descripción", .columna = "Descripcion"});
        pasajeros = campo(f, f.control<spn>("spnpasajeros"), {.rotulo = "Pasajeros", .columna = "NumPasajero"});
        adquisicion = campo(f, f.caja("txtadquisicion"), {.rotulo = "Adquisición", .columna = "Fec_Adquision"});
        f.pie({btngrabar, btncancelar});
    }

    bool preparar() override {
        setWindowTitle(accion == "N" ? "Nuevo vehiculo" : "Edicion de vehiculo");
        ++preparado;
        return true;
    }
    void completar() override { registro<Entidades::veh_vehiculos>().Estado() = 1; }

    controles_base::txt* id;
    controles_base::txt* placa;
    controles_base::cmb* marca;
    controles_base::chk* sin_placa;
    controles_base::edt* descripcion;
    controles_base::spn* pasajeros;
    controles_base::txt* adquisicion;
    int preparado = 0;
};

// The key registry rows: the audit log's own keys and the test dialog's code.
inline void registrar_claves_vehiculo_prueba() {
    for (const auto& [codigo, tabla, prefijo] : {std::tuple{"SEG06", "seg_bitacora", ""},
                                                 std::tuple{kCodigoVehiculoPrueba, "veh_vehiculos", "W"}}) {
        Entidades::prg_tablas claves;
        claves.Id_Tabla() = codigo;
        claves.NomTabla() = tabla;
        claves.Ancho_Indice() = 10;
        claves.Pre_Indice() = prefijo;
        claves.Valor_Indice() = 0;
        claves.Genera_Indice() = 1;
        asegurar(claves);
    }
}

inline void usuario_con_bitacora() { usuario_de_prueba(true); }

inline ventanas::Registro<frm_vehiculo_prueba> registro_vehiculo_prueba("frm_vehiculo_prueba");

}  // namespace prueba_ui
