/*
 * Keeps widget colours in one application style sheet, whose rules select on the dynamic property
 * "rol". aplicar() installs the text built by hoja(), poner_rol() writes the property and has the
 * widget styled again, and rol() reads it back. color() answers in code for things drawn without a
 * widget, so the colours it repeats must be changed together with the sheet.
 */
#include "ui/base/estilo.h"

#include <QApplication>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include "ui/base/frm_base.h"

namespace estilo {

QString hoja() {
    const QString azul = QStringLiteral("rgb(%1,%2,%3)")
                             .arg(controles_base::kAzulRojo)
                             .arg(controles_base::kAzulVerde)
                             .arg(controles_base::kAzulAzul);
    // arg() replaces both %1 marks, the title text and the bar background, with the same blue. The
    // password mask 42 is the character code of "*".
    return QStringLiteral(
               "QLineEdit[rol=\"clave\"] { lineedit-password-character: 42; }\n"
               "*[rol=\"activo\"] { color: blue; background: white; font-weight: bold; }\n"
               "*[rol=\"bloqueado\"] { color: white; background: red; font-weight: bold; }\n"
               "*[rol=\"resaltado\"] { color: blue; }\n"
               "*[rol=\"titulo\"] { color: %1; background: transparent; }\n"
               "*[rol=\"alerta\"] { color: rgb(178,10,10); }\n"
               "*[rol=\"tenue\"] { color: gray; }\n"
               "*[rol=\"fondo_blanco\"] { background: white; }\n"
               "*[rol=\"movimiento\"] { color: rgb(0,128,192); }\n"
               "*[rol=\"barra_avance\"] { background: %1; }\n"
               "*[rol=\"avance_bajo\"] { color: rgb(0,128,192); background: transparent; }\n"
               "*[rol=\"avance_medio\"] { color: rgb(255,0,0); background: transparent; }\n"
               "*[rol=\"avance_alto\"] { color: rgb(255,255,255); background: transparent; }\n")
        .arg(azul);
}

void aplicar() {
    if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) a->setStyleSheet(hoja());
}

void poner_rol(QWidget* w, const char* nombre) {
    if (!w) return;
    // A null or empty name stores an invalid QVariant, which removes the dynamic property, so no
    // role rule matches the widget any more.
    w->setProperty("rol", nombre && *nombre ? QVariant(QString::fromLatin1(nombre)) : QVariant());
    // A property the sheet selects on is only seen again after a new polish.
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

QString rol(const QWidget* w) { return w ? w->property("rol").toString() : QString(); }

QColor color(const char* nombre) {
    // A null name becomes an empty string, which equals no role and ends in the invalid colour.
    const QString r = QString::fromLatin1(nombre ? nombre : "");
    if (r == QLatin1String(kMovimiento) || r == QLatin1String(kAvanceBajo)) return QColor(0, 128, 192);
    if (r == QLatin1String(kAvanceMedio)) return QColor(255, 0, 0);
    if (r == QLatin1String(kAvanceAlto)) return QColor(255, 255, 255);
    if (r == QLatin1String(kResaltado)) return QColor(Qt::blue);
    return {};
}

}  // namespace estilo
