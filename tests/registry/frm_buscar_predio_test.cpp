// The property search: the compact store and its walk, and the window over
// one district's properties (mode, three characters, matches in the order
// read, the line shown, the key handed back).
#include <gtest/gtest.h>

#include <QApplication>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "registry/frm_buscar_predio.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/mundo_predios.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_predios;

// Every match of the store's walk, taken `bloque` rows at a time.
std::vector<int> todas(const almacen_predios& a, almacen_predios::Columna c, const QString& texto, int bloque) {
    std::vector<int> r;
    int desde = 0;
    while (desde < a.filas()) desde = a.buscar(c, texto.toUtf8(), desde, bloque, r);
    return r;
}

TEST(AlmacenPredios, UnaFilaPorCoincidenciaEnElOrdenLeido) {
    almacen_predios a;
    a.agregar({"0000000001", "JR. ÑAÑA", "12", "URB. SOL", "PEREZ PEREZ ANA", "ÑAÑA"});
    a.agregar({"0000000002", "AV. PERU", "", "", "QUISPE ROSA", "PERU"});
    a.agregar({"  0000000003 ", "CA. LIMA", "3 - B", "AA.HH. LUZ", "PEREZ LUIS", "LIMA"});
    a.agregar({"0000000004", "", "", "", "", ""});
    ASSERT_EQ(a.filas(), 4);
    EXPECT_EQ(a.texto(2, almacen_predios::Id_Predio), "0000000003") << "kept trimmed";
    EXPECT_EQ(a.direccion(0), QString::fromUtf8("JR. ÑAÑA 12 URB. SOL"));
    EXPECT_EQ(a.direccion(1), "AV. PERU") << "empty parts add no blanks";

    struct Caso {
        almacen_predios::Columna columna;
        QString texto;
        std::vector<int> filas;
    };
    for (const Caso& c : {Caso{almacen_predios::Propietario, "PEREZ", {0, 2}},  // twice in row 0, once listed
                          Caso{almacen_predios::Propietario, "ANAQUI", {}},     // never across two rows
                          Caso{almacen_predios::Propietario, "ANA", {0}},
                          Caso{almacen_predios::Id_Predio, "0000003", {2}},     // inside a key
                          Caso{almacen_predios::Id_Predio, "00000000", {0, 1, 2, 3}},
                          Caso{almacen_predios::NomCalle, QString::fromUtf8("AÑA"), {0}},
                          Caso{almacen_predios::NomCalle, "lima", {}},          // exact in case
                          Caso{almacen_predios::Calle, "", {}}}) {
        SCOPED_TRACE(c.texto.toStdString());
        for (int bloque : {1, 2, 100}) EXPECT_EQ(todas(a, c.columna, c.texto, bloque), c.filas) << "bloque " << bloque;
    }
}

class BusquedaPredio : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIERE_SERVIDOR();
        ASSERT_TRUE(preparar_contexto());
    }
    mensajes::GuionActivo g_;
};

QStringList lineas(const frm_buscar_predio& b) {
    QStringList r;
    for (int i = 0; i < b.modelo()->rowCount(); ++i)
        r << b.modelo()->data(b.modelo()->index(i, 0)).toString() + " | " + b.modelo()->data(b.modelo()->index(i, 1)).toString() +
                 " | " + b.modelo()->clave(i);
    return r;
}

TEST_F(BusquedaPredio, CadaControlRecibeElClic) {
    const Mundo m = mundo();
    frm_buscar_predio w;
    ASSERT_TRUE(w.iniciar({m.distrito}));
    EXPECT_EQ(prueba_ui::tapados(&w).join(", ").toStdString(), "");
}

TEST_F(BusquedaPredio, DesdeElTercerCaracterEnElModoElegido) {
    const Mundo m = mundo();
    const Mundo otro = mundo();
    const auto a = predio(m);
    const auto b = predio(m, [&](Entidades::gen_predios& e) {
        e.Id_Calle() = m.via_2, e.Num_Princ() = "", e.Num_Sec() = "", e.Id_Propietario() = m.juridica;
    });
    predio(otro);  // another district: never offered

    frm_buscar_predio w;
    ASSERT_TRUE(w.iniciar({m.distrito}));
    EXPECT_EQ(w.retorno.toString(), "X");
    EXPECT_EQ(w.almacen().filas(), 2);
    EXPECT_EQ(w.CmbModo->valor(), "P");
    EXPECT_EQ(w.TxtBuscar->maxLength(), 10);

    // One and two characters show nothing; the third shows the matches, inside the key.
    const QString cola = a.Id_Predio().t().right(3);  // the two keys differ there
    w.TxtBuscar->setText(cola.left(1));
    EXPECT_EQ(w.modelo()->rowCount(), 0);
    w.TxtBuscar->setText(cola.left(2));
    EXPECT_EQ(w.modelo()->rowCount(), 0);
    w.TxtBuscar->setText(cola);
    ASSERT_EQ(lineas(w), QStringList{"JR. LOS PINOS " + m.marca + " 120 - B URB. LOS OLIVOS | ROJAS " + m.marca + " DIAZ ANA | " +
                                     a.Id_Predio().t()});

    // A change of mode clears the text and the lines, and sets the box's width.
    w.CmbModo->poner_valor("T");
    EXPECT_EQ(w.TxtBuscar->text(), "");
    EXPECT_EQ(w.modelo()->rowCount(), 0);
    EXPECT_EQ(w.TxtBuscar->maxLength(), 120);
    w.TxtBuscar->setText(m.marca);
    EXPECT_EQ(lineas(w), (QStringList{"JR. LAS MORAS URB. LOS OLIVOS | INVERSIONES " + m.marca + " SAC | " + b.Id_Predio().t(),
                                      "JR. LOS PINOS " + m.marca + " 120 - B URB. LOS OLIVOS | ROJAS " + m.marca + " DIAZ ANA | " +
                                          a.Id_Predio().t()}))
        << "in the order read: by street name";

    w.CmbModo->poner_valor("C");
    w.TxtBuscar->setText("MORAS");
    ASSERT_EQ(w.modelo()->rowCount(), 1);
    EXPECT_EQ(w.modelo()->clave(0), b.Id_Predio().t());
    w.TxtBuscar->setText("  MO ");
    EXPECT_EQ(w.modelo()->rowCount(), 0) << "trimmed, two characters";

    // The box turns red while three characters or more match nothing, and
    // white again with a match, with fewer characters or a new mode.
    const auto fondo = [&] { return w.TxtBuscar->palette().color(QPalette::Base); };
    const QColor rojo(178, 10, 10), blanco(Qt::white);
    const struct {
        const char* texto;
        QColor color;
    } casos[] = {{"MORAX", rojo}, {"MORA", blanco}, {"ZQX", rojo}, {"ZQ", blanco}, {"ZQX", rojo}};
    for (const auto& c : casos) {
        w.TxtBuscar->setText(QString::fromLatin1(c.texto));
        EXPECT_EQ(fondo(), c.color) << c.texto;
    }
    w.CmbModo->poner_valor("T");
    EXPECT_EQ(fondo(), blanco) << "a new mode empties the box";
}

TEST_F(BusquedaPredio, ElDobleClicDevuelveLaClaveYCerrarDevuelveX) {
    const Mundo m = mundo();
    const auto a = predio(m);
    prueba_ui::cuando_abra([&](QWidget* v) {
        auto* w = qobject_cast<frm_buscar_predio*>(v);
        ASSERT_TRUE(w);
        w->TxtBuscar->setText(a.Id_Predio().t());
        ASSERT_EQ(w->modelo()->rowCount(), 1);
        emit w->GrdPredios->doubleClicked(w->modelo()->index(0, 0));
    });
    EXPECT_EQ(ventanas::abrir("frm_buscar_predio", {m.distrito}).toString(), a.Id_Predio().t());
    prueba_ui::cuando_abra([](QWidget* v) { static_cast<controles_base::frm_base*>(v)->cerrar(); });
    EXPECT_EQ(ventanas::abrir("frm_buscar_predio").toString(), "X");
}

}  // namespace
