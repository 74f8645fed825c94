// The property dialog of the service-connection list: the location chosen in
// one step (the chooser and its one-level picker), free-text lot and sublot,
// its seven checks, and the district the caller gives.
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/mensajes.h"
#include "registry/frm_predio_datos.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/mundo_predios.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/registry/conduccion_predios.h"
#include "ui/base/ventanas.h"

namespace {
using namespace prueba_predios;

class DialogoPredioUbicacion : public prueba_ui::VentanaConUsuario {};

TEST_F(DialogoPredioUbicacion, CadaControlRecibeElClic) {
    const Mundo m = mundo();
    frm_predio_datos d;
    // The first argument is the district and the second the property key; an empty key opens the
    // dialog for a new record.
    ASSERT_TRUE(d.iniciar({m.distrito, QString()}));
    EXPECT_EQ(prueba_ui::tapados(&d).join(", ").toStdString(), "");
}

TEST_F(DialogoPredioUbicacion, LaRespuestaDelSelectorDaLasCincoClavesYLasRevisiones) {
    const Mundo m = mundo();
    frm_predio_datos d;
    ASSERT_TRUE(d.iniciar({m.distrito, QString()}));
    EXPECT_EQ(d.windowTitle(), "Nuevo registro de predio");
    EXPECT_FALSE(d.ChkActivo->isEnabled());

    EXPECT_FALSE(d.grabar());
    EXPECT_EQ(ultimo(), "Seleccione Catastro");
    // The chooser's answer is prepared before the click, because the click is what opens the
    // chooser.
    en_el_selector(m.sector, m.zona, m.manzana, m.via);
    d.BtnUbicacion->click();
    // The five keys are compared as one list, so a failure shows them all and reveals a swapped
    // pair at once.
    EXPECT_EQ((QStringList{d.Id_Ubigeo, d.Id_Sector, d.Id_Zona, d.Id_Manzana, d.Id_Calle}),
              (QStringList{m.distrito, m.sector, m.zona, m.manzana, m.via}));
    EXPECT_EQ(d.TxtUbigeo->text(), Datos::Generales().obtener_ubigeo(m.distrito).texto(0, "Desc_Ubigeo"));
    EXPECT_TRUE(d.TxtUbigeo->text().endsWith(" - DIST PREDIOS"));
    EXPECT_EQ(d.TxtZona->text(), "URBANIZACION LOS OLIVOS");
    EXPECT_EQ(d.TxtCalle->text(), "JIRON LOS PINOS " + m.marca) << "with its type, as on opening";

    // The checks in order; "Lote " alone is numbering enough.
    const std::vector<std::pair<QString, std::function<void()>>> pasos = {
        {QString::fromUtf8("Debe de ingresar al menos una numeración"), [&] { d.TxtLote->setText("LOTE 7"); }},
        {"Seleccione tipo de predio", [&] { d.CmbTipo->poner_valor("EC"), d.aplicar_tipo(); }},
        {QString::fromUtf8("Seleccione tipo de construcción"), [&] { d.CmbTConstruccion->poner_valor(m.construccion); }},
        {"Debe de ingresar numero de pisos", [&] { d.SpnPisos->setValue(1); }},
        {"Debe de cargar el propietario del predio", [&] { en_la_persona(m.natural, m.marca), d.BtnPropietario->click(); }},
        {"Seleccione documento de sustento de propiedad", [&] { d.CmbDocSustento->poner_valor(m.documento); }},
    };
    // Each pair holds the expected message and the action that cures it, so the save comes first
    // and the filling after. When the loop ends every required value is present, and the next
    // refusal can only be about the latitude.
    for (const auto& [mensaje, llenar] : pasos) {
        EXPECT_FALSE(d.grabar());
        EXPECT_EQ(ultimo(), mensaje);
        llenar();
    }
    // One degree past the lower limit. Clearing the box then lets the save through, because the
    // latitude is optional and is stored as 0 when empty.
    d.TxtLatitud->setText("-91");
    EXPECT_FALSE(d.grabar());
    EXPECT_EQ(ultimo(), QString::fromUtf8("Ingrese una latitud válida (-90 a 90)"));
    d.TxtLatitud->clear();
    ASSERT_TRUE(d.grabar());
    EXPECT_EQ(ultimo(), "Datos del predio grabado / actualizado");
    const auto p = leer(d.retorno.toString());
    EXPECT_EQ(p.Lote().t(), "LOTE 7");
    // The main number stayed empty, which shows that the lot alone met the numbering check.
    EXPECT_EQ(p.Num_Princ().t(), "");
    EXPECT_EQ(p.Id_Calle().t(), m.via);
    EXPECT_EQ(p.Latitud().numero(), Decimal(0)) << "empty: not registered";

    // "TR" needs neither construction type nor floors.
    frm_predio_datos t;
    ASSERT_TRUE(t.iniciar({m.distrito, QString()}));
    en_el_selector(m.sector, m.zona, m.manzana, m.via_2);
    t.BtnUbicacion->click();
    // Here the secondary number is the only numbering given, the counterpart of the lot used
    // above.
    t.TxtNumSec->setText("S/N");
    t.CmbTipo->poner_valor("TR");
    t.aplicar_tipo();
    // The owner is a legal person this time; the first dialog took a natural one.
    en_la_persona(m.juridica, m.marca);
    t.BtnPropietario->click();
    t.CmbDocSustento->poner_valor(m.documento);
    EXPECT_TRUE(t.grabar()) << ultimo().toStdString();
}

TEST_F(DialogoPredioUbicacion, UnaManzanaSinViasYElSelectorCerrado) {
    const Mundo m = mundo();
    const auto p = predio(m);
    frm_predio_datos d;
    ASSERT_TRUE(d.iniciar({m.distrito, p.Id_Predio().t()}));
    EXPECT_EQ(d.TxtLote->text(), m.lote) << "the catalogue key shows as text";
    EXPECT_TRUE(d.SpnPisos->isEnabled());

    QStringList mensajes_selector;
    // The handler plays the user inside the chooser. Levels 0 to 3 are sector, zone, block and
    // street, taken in that order, and each picker's answer is prepared just before the call that
    // opens it.
    prueba_ui::cuando_abra([&](QWidget* w) {
        auto* s = qobject_cast<frm_selcatastro*>(w);
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->CntUbigeo->isEnabled()) << "the given district cannot be changed";
        EXPECT_FALSE(s->CntUbigeo->boton->isVisible());
        en_el_elemento(m.sector);
        s->buscar_nivel(0);
        en_el_elemento(m.zona);
        s->buscar_nivel(1);
        EXPECT_EQ(s->TxtZona->text(), "LOS OLIVOS") << "without its zone type";
        en_el_elemento(m.manzana_sin_vias);
        s->buscar_nivel(2);
        // Created only now, so the pickers opened for the upper levels are not counted.
        prueba_ui::Vigia vigia;
        s->buscar_nivel(3);
        EXPECT_TRUE(vigia.mostradas.empty()) << "a block without streets opens no picker";
        mensajes_selector << ultimo();
        // Without a street the selection is refused and the chooser stays open, so it must be
        // closed explicitly.
        s->seleccionar();
        mensajes_selector << ultimo();
        s->cerrar();
    });
    d.BtnUbicacion->click();
    // ultimo() gives just the latest message, so each one was copied inside the handler at the
    // moment it appeared.
    EXPECT_EQ(mensajes_selector, (QStringList{"No existen registros para visualizar", QString::fromUtf8("Debe de seleccionar una vía")}));
    // Leaving the chooser without a choice empties the location and the numbering even for a
    // stored property. Only the district key survives, so the save that follows is refused at the
    // first check.
    for (auto* t : {d.TxtUbigeo, d.TxtSector, d.TxtCalle, d.TxtNumPrinc, d.TxtNumSec, d.TxtLote, d.TxtSubLote}) EXPECT_EQ(t->text(), "");
    EXPECT_EQ(d.EdtReferencia->valor(), "");
    EXPECT_EQ(d.Id_Ubigeo, m.distrito) << "the district key stays";
    EXPECT_FALSE(d.grabar());
    EXPECT_EQ(ultimo(), "Seleccione Catastro");
}

TEST_F(DialogoPredioUbicacion, LoteYSubloteVuelvenSinCambioYElTipoSoloAlElegirlo) {
    const Mundo m = mundo();
    // The stored property is of type "TR" with no floors and no construction type, the case in
    // which the type rule would disable controls if it ran on opening.
    const auto p = predio(m, [](Entidades::gen_predios& e) { e.Tipo_Predio() = "TR", e.Num_Pisos() = 0, e.Id_TConstruccion() = ""; });
    frm_predio_datos d;
    ASSERT_TRUE(d.iniciar({m.distrito, p.Id_Predio().t()}));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Edición de registro de predio"));
    EXPECT_TRUE(d.SpnPisos->isEnabled()) << "the type rule does not run on opening";
    EXPECT_TRUE(d.CmbTConstruccion->isEnabled());
    d.CmbTipo->poner_valor("TR");
    // Setting the combo's value and applying its rule are separate steps here; the floors box is
    // expected disabled only after this call.
    d.aplicar_tipo();
    EXPECT_FALSE(d.SpnPisos->isEnabled());
    EXPECT_EQ(d.TxtLote->maxLength(), frm_predio_datos::kAnchoTextoLibre);
    EXPECT_EQ(d.TxtNumPrinc->maxLength(), frm_predio_datos::kAnchoTextoLibre);
    ASSERT_TRUE(d.grabar()) << ultimo().toStdString();
    const auto q = leer(p.Id_Predio().t());
    EXPECT_EQ(q.Lote().t(), m.lote);
    EXPECT_EQ(q.Sublote().t(), m.sublote);
    // The test touches neither the route nor the note, so finding them unchanged shows that saving
    // an edit keeps them.
    EXPECT_EQ(q.Id_Ruta().t(), "RUTA000001");
    EXPECT_EQ(q.Anota().t(), "NOTA GUARDADA");
}

TEST_F(DialogoPredioUbicacion, ElPickerDeUnNivel) {
    const Mundo m = mundo();
    // Without an argument, or with a parent without children, it does not open.
    {
        prueba_ui::Vigia vigia;
        // The three calls lack the parent, lack the level, and name a parent without children.
        // Each returns something that reads as false, and no window is shown.
        EXPECT_FALSE(ventanas::abrir("frm_elem_catastro", {QString("CAT04")}).toBool());
        EXPECT_FALSE(ventanas::abrir("frm_elem_catastro", {QString(), m.distrito}).toBool());
        EXPECT_FALSE(ventanas::abrir("frm_elem_catastro", {QString("CAT07"), m.manzana_sin_vias}).toBool());
        EXPECT_TRUE(vigia.mostradas.empty());
        EXPECT_EQ(ultimo(), "No existen registros para visualizar");
    }

    frm_elem_catastro e;
    ASSERT_TRUE(e.iniciar({QString("CAT07"), m.manzana}));
    EXPECT_EQ(e.windowTitle(), "Formulario Base");
    // The block has two streets, sorted by description: LAS MORAS first, with key m.via_2, and LOS
    // PINOS second, with key m.via. The searches below depend on that order.
    ASSERT_EQ(e.grilla->cursor().filas(), 2);
    EXPECT_EQ(e.grilla->cursor().texto(0, "Descripcion"), "LAS MORAS") << "by description";
    EXPECT_EQ(e.clave_actual(), m.via_2);
    // The text is matched against the start of the description, so "LOS" moves from the first row
    // to the second.
    e.localizador->setText("LOS");
    EXPECT_EQ(e.clave_actual(), m.via);
    e.localizador->setText("MORAS");  // inside, not at the start: no row
    EXPECT_EQ(e.clave_actual(), m.via) << "the current row stays";
    EXPECT_NE(e.localizador->palette().color(QPalette::Base), QColor(Qt::white));
    // Emptying the box returns to the first row and restores the white background.
    e.localizador->clear();
    EXPECT_EQ(e.clave_actual(), m.via_2);
    EXPECT_EQ(e.localizador->palette().color(QPalette::Base), QColor(Qt::white));
    e.elegir();
    EXPECT_EQ(e.retorno.toString(), m.via_2);

    // In the open district box, another district empties the levels chosen under the one before.
    {
        frm_selcatastro abierto;
        ASSERT_TRUE(abierto.iniciar({}));
        // The window is never shown, so isVisible would be false for any child. isVisibleTo tells
        // whether the button would appear once its window did.
        EXPECT_TRUE(abierto.CntUbigeo->boton->isVisibleTo(&abierto));
        abierto.CntUbigeo->poner_valor(m.distrito);
        en_el_elemento(m.sector);
        abierto.buscar_nivel(0);
        EXPECT_EQ(abierto.Id_Sector, m.sector);
        // The sector belonged to the previous district, so both its key and its text must go when
        // the district changes.
        abierto.CntUbigeo->poner_valor(distrito_cubierto());
        EXPECT_EQ(abierto.Id_Sector, "");
        EXPECT_EQ(abierto.TxtSector->text(), "");
    }

    // The chooser with a given district lists that district's sectors only.
    const Mundo otro = mundo();
    QStringList sectores;
    // No element is chosen here; the second argument collects the entries the picker offers. The
    // other set of data has added a sector of its own, so a list with m.sector alone shows the
    // filter at work.
    en_el_elemento({}, &sectores);
    frm_selcatastro s;
    ASSERT_TRUE(s.iniciar({m.distrito}));
    s.buscar_nivel(0);
    EXPECT_EQ(sectores, QStringList{m.sector});
    EXPECT_FALSE(sectores.contains(otro.sector));
}

}  // namespace
