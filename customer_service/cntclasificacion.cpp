#include "customer_service/cntclasificacion.h"

#include "datos/customer_service/datos_atenclie.h"

namespace cntrs_especificos {

namespace {

constexpr int kLargoOpcion = 8;

QString primera_descripcion(const Cursor& filas) { return filas.filas() > 0 ? filas.texto(0, "Descripcion").trimmed() : QString(); }

}  // namespace

cntproblem::cntproblem(QWidget* padre) : cnt_selector(QStringLiteral("frm_busproblema"), padre) {
    setObjectName(QStringLiteral("cntproblem"));
    nivel("Grupo", "txtGrupo", "Btnimg1", Id_Grupo, 5, txtGrupo, Btnimg1);
    nivel("Problematica ", "TxtProblema", "Btnimg2", Id_Problema, 10, TxtProblema, Btnimg2);
}

QString cntproblem::describir(const QString& clave) {
    return primera_descripcion(Datos::AtenClie().descprob_obtener_x_id(clave));
}

cntopcsunass::cntopcsunass(QWidget* padre, int solo_un_formato) : cnt_selector(QStringLiteral("frm_selopcsunass"), padre) {
    setObjectName(QStringLiteral("cntopcsunass"));
    nivel("Formato", "txtFormato", "Btnimg1", Id_Formato, 2, txtFormato, Btnimg1);
    nivel("Titulo", "txtTitulo", "Btnimg2", Id_Titulo, 4, txtTitulo, Btnimg2);
    nivel("Sub Titulo", "TxtSubTitulo", "Btnimg3", Id_Subtitulo, 6, TxtSubTitulo, Btnimg3);
    nivel("Opción", "TxtOpciones", "Btnimg4", Id_Opcion, kLargoOpcion, TxtOpciones, Btnimg4);
    if (solo_un_formato > 0) {
        Solo_un_formato = QStringLiteral("%1").arg(solo_un_formato, 2, 10, QLatin1Char('0'));
        fijar_primer_nivel(Solo_un_formato);
    }
}

QString cntopcsunass::describir(const QString& clave) {
    const Cursor fila = Datos::AtenClie().opcsunass_obtener_x_id(clave);
    if (fila.filas() == 0) return {};
    if (clave.trimmed().size() == kLargoOpcion) Dias = int(fila.valor(0, "DiaPlazo_Solic").entero());
    return primera_descripcion(fila);
}

}  // namespace cntrs_especificos
