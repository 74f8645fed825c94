#include "ui/base/mensajero_ventanas.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/base/impresion_ventanas.h"
#include "ui/base/ventanas.h"

namespace controles_base {
namespace {

QWidget* delante() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return ventanas::principal();
}

}  // namespace

QString MensajeroVentanas::mensaje(const QString& texto, const QString& tipo, const QString&) {
    const QVariant r = ventanas::abrir(QStringLiteral("frm_mensaje"), {texto, tipo});
    return r.typeId() == QMetaType::QString ? r.toString() : QString();
}

void MensajeroVentanas::aviso_simple(const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QString(), texto, QMessageBox::Ok, delante());
    caja.exec();
}

bool MensajeroVentanas::pregunta_simple(const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QString(), texto, QMessageBox::Yes | QMessageBox::No, delante());
    return caja.exec() == QMessageBox::Yes;
}

QString MensajeroVentanas::confirmar_atributo(const QString& id_atributo) {
    const QVariant r = ventanas::abrir(QStringLiteral("frm_confirma_atributo"), {id_atributo});
    return r.typeId() == QMetaType::QString && r.toString() == "S" ? QStringLiteral("S") : QStringLiteral("X");
}

void instalar_mensajero() {
    static MensajeroVentanas m;
    mensajes::instalar(&m);
    instalar_impresion();
}

}  // namespace controles_base
