// virl-desarrollo: the development start. Prepares the run context with the
// fixed user, branch, module and placeholder session, then opens windows one
// by one:
//   virl-desarrollo                       a list of the registered windows
//   virl-desarrollo VENTANA [ARG ...]     opens that window with text arguments
// Run it from the program folder (the one holding Soporte/SetCnx.dll).
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

#include "ui/desarrollo.h"
#include "ui/frm_base.h"
#include "ui/mensajero_ventanas.h"
#include "ui/ventanas.h"

namespace {

QString describir(const QVariant& v) {
    if (v.typeId() == QMetaType::QVariantMap) {
        QStringList partes;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) partes << it.key() + "=" + it.value().toString();
        return "{" + partes.join(", ") + "}";
    }
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    return v.toString();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    controles_base::instalar_mensajero();

    QWidget principal;
    principal.resize(420, 560);
    ventanas::poner_principal(&principal);
    if (!setdesarollo(&principal)) return 1;

    QStringList argumentos = aplicacion.arguments().mid(1);
    if (!argumentos.isEmpty()) {
        const QString nombre = argumentos.takeFirst();
        if (!ventanas::existe_ventana(nombre)) {
            std::fprintf(stderr, "No hay una ventana registrada con el nombre %s\n", qPrintable(nombre));
            return 2;
        }
        QVariantList valores;
        for (const QString& a : argumentos) valores << a;
        if (ventanas::modo(nombre) == ventanas::Modo::Modal) {
            const QVariant r = ventanas::abrir(nombre, valores);
            std::printf("%s\n", qPrintable(describir(r)));
            return 0;
        }
        ventanas::abrir(nombre, valores);
        return aplicacion.exec();
    }

    auto* lista = new QListWidget(&principal);
    lista->addItems(ventanas::nombres_ventanas());
    auto* ayuda = new QLabel(QStringLiteral("Doble clic o Enter abre la ventana sin argumentos."), &principal);
    auto* capa = new QVBoxLayout(&principal);
    capa->addWidget(lista);
    capa->addWidget(ayuda);
    QObject::connect(lista, &QListWidget::itemActivated, &principal, [](QListWidgetItem* i) {
        const QVariant r = ventanas::abrir(i->text());
        if (ventanas::modo(i->text()) == ventanas::Modo::Modal)
            std::printf("%s: %s\n", qPrintable(i->text()), qPrintable(describir(r)));
    });
    principal.show();
    return aplicacion.exec();
}
