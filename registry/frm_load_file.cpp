/*
 * Builds a modal dialog that gathers a file type, title, annotation and path and hands them back
 * as one string in retorno. The type comes first: buscar_tipo sets tipo_ and extension_, which
 * open the title box to the keyboard and give buscar_archivo its filter. cargar checks the four
 * values, fills retorno and closes. The file itself is not opened here.
 */
#include "registry/frm_load_file.h"

#include <QEvent>
#include <QHBoxLayout>

#include "core/contexto.h"
#include "core/sistema.h"
#include "datos/registry/datos_generales.h"
#include "reports/escritorio.h"
#include "ui/base/formulario.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_load_file> registro("frm_load_file", ventanas::Modo::Modal);

void aviso(const char* texto) { app().oSistema->mensaje(QString::fromUtf8(texto), QStringLiteral("M")); }

}  // namespace

frm_load_file::frm_load_file() {
    setWindowTitle(QStringLiteral("Cargar Archivo "));
    formulario f(this);
    txttipo = f.solo_lectura("txttipo");
    btnbuscartipo = f.boton("btnbuscartipo", QStringLiteral("..."), 32, 26);
    f.fila("Tipo de Archivo", con_boton(txttipo, btnbuscartipo));
    txttitulo = f.fila("Titulo", f.caja("txttitulo", 60));
    txttitulo->poner_mayusculas(true);
    // Typed only once a type is chosen.
    txttitulo->setFocusPolicy(Qt::NoFocus);
    edtanotacion = f.fila("Anotación", f.nota("edtanotacion", 80));
    edtanotacion->poner_maximo(240);
    // The title box is set to capitals directly; the annotation is trimmed and put in capitals by
    // eventFilter when it loses the focus.
    edtanotacion->installEventFilter(this);
    txtruta = f.solo_lectura("txtruta");
    btnbuscararchivo = f.boton("btnbuscararchivo", QStringLiteral("..."), 32, 26);
    f.fila("Tipo de Archivo", con_boton(txtruta, btnbuscararchivo));
    btncargar = f.boton("btncargar", QStringLiteral("Cargar Archivo"), 130);
    f.pie({btncargar});
    f.ancho_controles(360);
    connect(btnbuscartipo, &QPushButton::clicked, this, &frm_load_file::buscar_tipo);
    connect(btnbuscararchivo, &QPushButton::clicked, this, &frm_load_file::buscar_archivo);
    connect(btncargar, &QPushButton::clicked, this, &frm_load_file::cargar);
}

bool frm_load_file::eventFilter(QObject* o, QEvent* e) {
    if (o == edtanotacion && e->type() == QEvent::FocusOut)
        edtanotacion->setPlainText(edtanotacion->toPlainText().trimmed().toUpper());
    // The event still goes on to the base, so the box handles its own loss of focus as usual.
    return frm_base::eventFilter(o, e);
}

bool frm_load_file::iniciar(const QVariantList&) {
    // Set before the user can act, so leaving by a way other than cargar still returns "X".
    retorno = QStringLiteral("X");
    return true;
}

void frm_load_file::buscar_tipo() {
    // The earlier choice is dropped before the picker opens. A cancelled pick or a type that
    // cannot be loaded therefore leaves tipo_ empty, which blocks both the file picker and cargar.
    txttipo->clear();
    tipo_.clear();
    extension_.clear();
    txttitulo->setFocusPolicy(Qt::NoFocus);
    const QString elegido = ventanas::abrir(QStringLiteral("frm_seltipofile")).toString().trimmed();
    if (elegido.isEmpty() || elegido == "X") return;
    const auto t = Datos::Generales().cargar<Entidades::gen_extenc_archivos>(elegido);
    if (!t.Valido) return;
    tipo_ = elegido;
    extension_ = t.Extencion().t().toLower();
    txttipo->setText(t.Descripcion().t());
    txttitulo->setFocusPolicy(Qt::StrongFocus);
    txttitulo->setFocus();
}

void frm_load_file::buscar_archivo() {
    if (tipo_.isEmpty()) return;
    txtruta->clear();
    // Both cases are listed for file systems that tell them apart: a stored "PDF" gives "*.pdf
    // *.PDF".
    const QString patrones = "*." + extension_ + " *." + extension_.toUpper();
    const QString ruta = reportes::escritorio().elegir_archivo(QStringLiteral("Seleciione Archivo"),
                                                             QStringLiteral("Seleccionar"), patrones);
    if (!ruta.isEmpty()) txtruta->setText(ruta);
}

void frm_load_file::cargar() {
    // Trimmed before the checks, so a title of blanks counts as empty.
    const QString titulo = txttitulo->text().trimmed().toUpper();
    const QString anotacion = edtanotacion->toPlainText().trimmed().toUpper();
    const QString ruta = txtruta->text().trimmed();
    if (tipo_.isEmpty()) return aviso("Debe de seleccionar tipo de archivo");
    if (titulo.isEmpty()) return aviso("Debe de ingresar el titulo del archivo");
    if (anotacion.isEmpty()) return aviso("Debe de ingresar anotación referente al archivo");
    if (ruta.isEmpty()) return aviso("Debe de selecccionar el archivo a subir");
    // The answer's fields are split at "|": only the path, the last, may hold it.
    if (titulo.contains('|') || anotacion.contains('|'))
        return aviso("El título y la anotación no pueden contener el carácter |");
    // For example "03|PLANO|VISTA GENERAL|/tmp/a.pdf". retorno must be filled before cerrar, or
    // the caller would still get "X".
    retorno = QStringList({tipo_, titulo, anotacion, ruta}).join('|');
    cerrar();
}
