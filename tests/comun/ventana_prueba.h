#pragma once
// What the window tests start from: the test server, the context, a current
// user of a fresh key and a scripted messenger that keeps what was shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTreeWidgetItemIterator>
#include <initializer_list>
#include <map>
#include <memory>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/mensajes.h"
#include "tests/comun/entorno.h"
#include "ui/base/controles.h"
#include "ui/base/ventanas.h"

namespace prueba_ui {

// A current user of a fresh key; with `bitacora`, its actions are logged.
inline void usuario_de_prueba(bool bitacora = false) {
    auto u = std::make_shared<Entidades::seg_usuarios>();
    u->Id_User() = prueba::clave_unica("T", 5);
    u->Bitacora() = bitacora ? 1 : 0;
    app().oUser = u;
}

// The registered window `ventana` as its class, built and opened; nullptr
// when it refuses to open.
template <typename T>
std::unique_ptr<T> crear(const char* ventana, const QVariantList& argumentos = {}) {
    auto w = ventanas::crear(QString::fromLatin1(ventana), argumentos);
    return std::unique_ptr<T>(dynamic_cast<T*>(w.release()));
}

// Every node of a tree by its tag: the parent's tag ("" for a root).
inline std::map<QString, QString> nodos(const controles_base::treew* t) {
    std::map<QString, QString> r;
    for (QTreeWidgetItemIterator it(const_cast<controles_base::treew*>(t)); *it; ++it)
        r[controles_base::treew::etiqueta(*it)] =
            (*it)->parent() ? controles_base::treew::etiqueta((*it)->parent()) : QString();
    return r;
}

// A tree node (failing without one) with its text and the picture `imagen`,
// which the tree's picture list holds at `posicion`, at 16 by 16.
inline void comprobar_nodo(QTreeWidgetItem* n, const char* texto, const controles_base::imgtw* imagenes,
                           const char* imagen, int posicion) {
    ASSERT_TRUE(n);
    EXPECT_EQ(n->text(0), texto);
    EXPECT_FALSE(n->icon(0).isNull());
    EXPECT_EQ(n->icon(0).cacheKey(), imagenes->icono(imagen).cacheKey());
    EXPECT_EQ(imagenes->icono(posicion).cacheKey(), imagenes->icono(imagen).cacheKey());
    EXPECT_EQ(n->icon(0).pixmap(16, 16).size(), QSize(16, 16));
}

// Every node with children shows expanded.
inline void comprobar_expandidos(const controles_base::treew* t) {
    for (QTreeWidgetItemIterator it(const_cast<controles_base::treew*>(t)); *it; ++it)
        EXPECT_TRUE((*it)->childCount() == 0 || (*it)->isExpanded())
            << controles_base::treew::etiqueta(*it).toStdString();
}

// The tree's pictures, as an installation carries them, in the test's program folder.
inline void instalar_iconos(std::initializer_list<const char*> iconos) {
    QDir().mkpath(prueba::carpeta() + "/Graficos/Iconos");
    for (const char* icono : iconos)
        QFile::copy(QString(VIRL_FUENTES) + "/recursos/Graficos/Iconos/" + icono,
                    prueba::carpeta() + "/Graficos/Iconos/" + icono);
}

class VentanaConUsuario : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
        usuario_de_prueba();
    }
    // The last message shown; empty when none was.
    QString ultimo() const { return g_.guion.mostrados.empty() ? QString() : g_.guion.mostrados.back().texto; }
    mensajes::GuionActivo g_;
};

}  // namespace prueba_ui
