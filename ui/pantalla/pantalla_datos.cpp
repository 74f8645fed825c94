/*
 * Builds the clock and user panel from labels and pictures at fixed positions, and fills it in
 * separate steps. The constructor creates the widgets and starts the timer that rewrites the date
 * and time; cargar_datos copies the logged user's data from the shared context and grows the
 * panel; cargar_modulo swaps the picture and name of the module. The steps share no state but
 * these widgets, so each can be repeated on its own. Two plain picture widgets that take their
 * image's size follow at the end.
 */
#include <QDate>
#include <QFont>
#include <QTime>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/sistema.h"
#include "ui/base/estilo.h"
#include "ui/pantalla/pantalla_objetos.h"
#include "ui/pantalla/procesos.h"

namespace pantalla {
namespace {

// Gives empty text for a null record or an absent column, so callers can fill a label without
// checking whether the user has that record attached.
QString de(const std::shared_ptr<Entidades::aabasent>& registro, const char* columna) {
    return registro && registro->tiene(QString::fromLatin1(columna)) ? (*registro)[QString::fromLatin1(columna)].t()
                                                                     : QString();
}

controles_base::etiqueta* rotulo(QWidget* padre, const char* nombre, const QRect& lugar, bool negrita = false,
                                 double escala = 1.0) {
    auto* l = new controles_base::etiqueta(padre, QString());
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(lugar);
    // The texts come from stored data: the plain format shows a name containing "<b>" as it stands
    // instead of reading it as markup.
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(negrita);
    if (escala != 1.0) f.setPointSizeF(f.pointSizeF() * escala);
    l->setFont(f);
    estilo::poner_rol(l, estilo::kTitulo);
    return l;
}

controles_base::imagen* icono(QWidget* padre, const char* nombre, const char* archivo, int y) {
    auto* i = new controles_base::imagen(padre, QString::fromLatin1(archivo), true);
    i->setObjectName(QString::fromLatin1(nombre));
    i->setGeometry(12, y, 24, 24);
    return i;
}

}  // namespace

cntdatos::cntdatos(QWidget* padre) : cnt(padre) {
    setFrameShape(QFrame::NoFrame);
    // At 74 pixels high, the rows placed from y = 80 down are clipped. They exist from the start
    // but show only once cargar_datos makes the panel 255 high.
    resize(kAncho, kAltoReloj);

    const int ancho = kAncho - 16;
    fecha_ = rotulo(this, "lblfecha", QRect(8, 6, ancho, 20), true);
    fecha_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hora_ = rotulo(this, "lblhora", QRect(8, 26, ancho, 40), true, 2.0);
    hora_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The user's data, each picture beside the lines it stands for.
    const int x = 44, w = kAncho - x - 8;
    icono(this, "imguser", "user.ico", 84);
    usuario_ = rotulo(this, "lbluser", QRect(x, 80, w, 18), true);
    perfil_ = rotulo(this, "lblperfil", QRect(x, 98, w, 18));
    icono(this, "imgrechum", "modrechum.ico", 128);
    persona_ = rotulo(this, "lblpersona", QRect(x, 124, w, 18), true);
    area_ = rotulo(this, "lblarea", QRect(x, 142, w, 18));
    icono(this, "imgsucursal", "sucursales.ico", 170);
    sucursal_ = rotulo(this, "lblsucursal", QRect(x, 172, w, 18), true);

    imagen_modulo_ = new controles_base::imagen(this, QString(), true);
    imagen_modulo_->setObjectName(QStringLiteral("imgmodulo"));
    imagen_modulo_->setGeometry(8, 208, 32, 32);
    modulo_ = rotulo(this, "lblmodulo", QRect(x, 208, w, 32), true, 1.15);
    modulo_->setWordWrap(true);

    crono_ = new controles_base::crono(this, 50);
    crono_->setObjectName(QStringLiteral("Crono1"));
    connect(crono_, &QTimer::timeout, this, &cntdatos::refrescar_reloj);
    // Fills both labels at once, so the panel is not blank until the first tick.
    refrescar_reloj();
    crono_->start();
}

// The date is rewritten with the time at each tick, so midnight needs no handling of its own.
void cntdatos::refrescar_reloj() {
    fecha_->setText(Proc_Sistema::Sistema::obtener_fecha_larga(QDate::currentDate()));
    hora_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void cntdatos::cargar_datos() {
    const auto& c = app();
    if (c.oUser) {
        usuario_->setText(c.oUser->Nombre_User().t());
        perfil_->setText(de(c.oUser->anexo("oPerfil"), "Desc_Larga"));
        const auto personal = c.oUser->anexo("oPersonal");
        QStringList nombre;
        for (const char* parte : {"Nombres", "ApePat", "ApeMat"}) {
            const QString t = de(personal, parte);
            // Blank parts are left out before joining: "Ana", "" and "Ruiz" give "Ana Ruiz" with a
            // single space.
            if (!t.isEmpty()) nombre << t;
        }
        persona_->setText(nombre.join(' '));
        area_->setText(de(c.oUser->anexo("oArea"), "desc_larga"));
    }
    sucursal_->setText(c.oSuc ? c.oSuc->Desc_Larga().t() : QString());
    // The resize goes before the move because the move reads width(): in a parent 1280 wide the
    // panel lands at x = 1280 - 5 - 340 = 935.
    resize(kAncho, kAltoDatos);
    // Keeps its right edge where it was.
    if (parentWidget()) move(parentWidget()->width() - 5 - width(), y());
}

void cntdatos::cargar_modulo(const QString& modulo) {
    // Cleared before the search, so a module id that matches no row leaves the line blank and not
    // with the previous module's picture and name.
    imagen_modulo_->clear();
    imagen_modulo_->hide();
    modulo_->clear();
    const Cursor modulos = Pantalla::Procesos().obtener_modulos_sistema();
    for (int i = 0; i < modulos.filas(); ++i) {
        if (modulos.texto(i, "Id_Modulo") != modulo.trimmed()) continue;
        imagen_modulo_->poner_imagen(modulos.texto(i, "Icono"));
        imagen_modulo_->show();
        modulo_->setText(QStringLiteral("Modulo de ") + modulos.texto(i, "Descripcion"));
        break;
    }
}

imgcentro::imgcentro(QWidget* padre) : imagen(padre, QStringLiteral("logo_eps.jpg")) { adjustSize(); }

flagsistema::flagsistema(QWidget* padre) : imagen(padre, QStringLiteral("virl_360_150.jpg")) { adjustSize(); }

}  // namespace pantalla
