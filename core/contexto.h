#pragma once
// The run context: the one services object, connection, parameters object,
// current user, branch, session and menu engine of a run.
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
