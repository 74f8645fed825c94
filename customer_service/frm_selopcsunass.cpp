/*
 * Two choosers that show one level of a catalogue at a time, picked by a single argument: empty
 * gives the top level, an id gives the rows below it. In both, iniciar sets the title from that
 * argument before handing over to the base class, and leer reads the whole catalogue and filters
 * it in memory through elegidas.
 */
#include "customer_service/frm_selopcsunass.h"

#include "datos/customer_service/datos_atenclie.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_selopcsunass> registro_opciones("frm_selopcsunass", ventanas::Modo::Modal, {QStringLiteral("01")});
ventanas::Registro<frm_busproblema> registro_problemas("frm_busproblema", ventanas::Modo::Modal);

// The rows of a catalogue that `queda` keeps, by description.
Cursor elegidas(Cursor filas, const std::function<bool(int)>& queda) {
    Cursor r(filas.nombre());
    r.columnas() = filas.columnas();
    // queda receives the row's index in the unsorted catalogue. Callers look that index up in
    // their own cursor, so sorting must wait until the filtering is done.
    for (int i = 0; i < filas.filas(); ++i)
        if (queda(i)) r.filas_mut().push_back(filas.filas_mut()[size_t(i)]);
    ordenar_filas(r, QStringLiteral("Descripcion"));
    return r;
}

// A call without arguments gives an empty text, which both windows take as the top level.
QString primer_argumento(const QVariantList& a) { return texto_argumento(a.value(0)).trimmed(); }

}  // namespace

// ---------------------------------------------------------------- regulator's tree

frm_selopcsunass::frm_selopcsunass() : frm_seleccion(Vista::Lista) {
    lista->setMinimumSize(420, 300);
    poner_fuente([](const QString&) { return Cursor(); }, "Id_Opcion", "Descripcion");
}

bool frm_selopcsunass::iniciar(const QVariantList& argumentos) {
    // The argument is the id of the level above, and its length tells which level is wanted. These
    // lengths must match those that leer tests.
    switch (primer_argumento(argumentos).size()) {
        case 0: setWindowTitle(QStringLiteral("Busqueda de Formato Sunass")); break;
        case 2: setWindowTitle(QStringLiteral("Busqueda de Titulo")); break;
        case 4: setWindowTitle(QStringLiteral("Busqueda de SubTitulo")); break;
        case 6: setWindowTitle(QString::fromUtf8("Busqueda de Opción Sunass")); break;
        default: break;
    }
    return frm_seleccion::iniciar(argumentos);
}

Cursor frm_selopcsunass::leer(const QVariantList& argumentos) {
    const QString id = primer_argumento(argumentos);
    // The level below the id: a format's titles, a title's subtitles, a
    // subtitle's options; the tree has no state, so nothing else filters.
    const char* tipo = id.isEmpty() ? "F" : id.size() == 2 ? "T" : id.size() == 4 ? "S" : id.size() == 6 ? "O" : "";
    // An id of another length leaves the type empty, which matches none of F, T, S or O.
    const Cursor arbol = Datos::AtenClie().opcsunass_listado();
    return elegidas(arbol, [&](int i) {
        // With id "0102" the type is S, so "010203" is kept and "010301" is not, as its beginning
        // differs.
        const QString opcion = arbol.texto(i, "Id_Opcion").trimmed();
        if (arbol.texto(i, "Tipo_Opcion").trimmed() != QLatin1String(tipo)) return false;
        // The row of no format is never offered.
        return id.isEmpty() ? opcion != "00" : opcion.startsWith(id);
    });
}

// ---------------------------------------------------------------- problems

frm_busproblema::frm_busproblema() : frm_seleccion(Vista::Lista) {
    lista->setMinimumSize(420, 300);
    poner_fuente([](const QString&) { return Cursor(); }, "Id_Registro", "Descripcion");
}

bool frm_busproblema::iniciar(const QVariantList& argumentos) {
    setWindowTitle(primer_argumento(argumentos).isEmpty() ? QStringLiteral("Busqueda de Grupo de Problematica")
                                                          : QStringLiteral("Busqueda de Problematica"));
    return frm_seleccion::iniciar(argumentos);
}

Cursor frm_busproblema::leer(const QVariantList& argumentos) {
    const QString grupo = primer_argumento(argumentos);
    const Cursor catalogo = Datos::AtenClie().descprob_listado();
    // Active or not: a problem made inactive still names the old interactions.
    return elegidas(catalogo, [&](int i) {
        // Groups are type G rows and problems type D; a problem belongs to the group whose id its
        // own id begins with. For group "01", a D row "0103" is kept and "0201" is not.
        const QString tipo = catalogo.texto(i, "Tipo").trimmed();
        if (grupo.isEmpty()) return tipo == "G";
        return tipo == "D" && catalogo.texto(i, "Id_Registro").trimmed().startsWith(grupo);
    });
}
