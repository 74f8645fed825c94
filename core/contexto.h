#pragma once
// The run context: the one services object, connection, parameters object,
// current user, branch, session and menu engine of a run, and the one way a
// start prepares it.
#include <QString>
#include <memory>

namespace Proc_Sistema { class Sistema; class Parametros; }
namespace CnxBd { class cnxmysql; }
namespace Pantalla { class Procesos; }
namespace Entidades { class seg_usuarios; class gen_sucursal; class seg_sesiones; }

struct Contexto {
    Contexto();
    ~Contexto();
    // Back to an empty context, as at the start of a run.
    void vaciar();

    // The current user, session and workstation; empty text while there is none.
    QString id_usuario() const;
    QString nombre_usuario() const;
    QString id_sesion() const;
    QString id_estacion() const;

    std::unique_ptr<Proc_Sistema::Sistema> oSistema;
    std::unique_ptr<CnxBd::cnxmysql> oConexion;
    std::unique_ptr<Proc_Sistema::Parametros> oSet;
    std::shared_ptr<Entidades::seg_usuarios> oUser;   // with oPerfil, oPersonal, oContrato, oArea, oCargo
    std::shared_ptr<Entidades::gen_sucursal> oSuc;
    std::shared_ptr<Entidades::seg_sesiones> oSes;
    Pantalla::Procesos* oMenu = nullptr;              // owned by the main screen
    QString pcModulo;
    bool lProduccion = false;
};

// The context in force. A program has one; a test may switch between two to
// play two workstations against one server.
Contexto& app();
void activar(Contexto* c);

// The data side of the context in force, in the only order that works: the
// services object (it holds the pass phrase), then the connection object (it
// deciphers the settings through the services), then the parameters (loaded
// through the connection). True when it is ready. Otherwise the user has been
// told why in one message (kind "M") that names the settings file, the
// parameters object is left empty, no data call has been made, and the start
// stops.
bool preparar_contexto();
// The services and the connection only, with the same check of the settings:
// for the tools that load no parameters.
bool preparar_conexion();

inline const char* kSinContrato = "EL usuario no tiene en este momento contrato vigente, no es posible iniciar el sistema";
// Loads the user into the context with his profile, staff record, active
// contract (the first row the server returns), area and position. Without an
// active contract the user is told and the result is false.
bool cargar_usuario_contexto(const QString& id_user);
// Periodo_Actual of the parameters: the calendar's long period name of the
// server's date, empty text when the calendar has no row for it.
void cargar_periodo_actual();
