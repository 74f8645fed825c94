// The property dialog of the property list: its lot and sublot lists, the
// levels chosen one at a time, the type rule, the ten checks in order, the
// coordinates, and what an edited record sends back.
#include <gtest/gtest.h>

#include "core/contexto.h"
#include "core/decimal.h"
#include "core/mensajes.h"
#include "registry/frm_predios_datos.h"
#include "tests/comun/ayuda_ui.h"
#include "tests/comun/mundo_predios.h"
#include "tests/comun/ventana_prueba.h"
#include "tests/registry/conduccion_predios.h"

namespace {
using namespace prueba_predios;

// Exercises the property dialog directly, without the list that normally opens it. Opened with no
// arguments it registers a new property; opened with a key it edits that one. The tests put values
// into its public controls, call by hand the steps that follow a choice (elegir_lote after the
// lot, aplicar_tipo after the type) and then save. A refused save returns false and leaves its
// reason as the last message, while a good one leaves the key in retorno, with which the stored
// record is read back. The keys of lots, levels and owners come from a prepared world whose mark
// makes its names recognisable.
class DialogoPredio : public prueba_ui::VentanaConUsuario {};

// Joins key and text of each entry in the order shown, so one comparison covers content, order and
// the absence of extra entries.
QStringList valores(const controles_base::cmb* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemData(i).toString() + "=" + c->itemText(i);
    return r;
}

TEST_F(DialogoPredio, LotesActivosYSublotesDelLoteEnCualquierEstado) {
    const Mundo m = mundo();
    frm_predios_datos d;
    ASSERT_TRUE(d.iniciar({}));
    EXPECT_GE(d.CmbLote->findData(m.lote), 0);
    // findData answers -1 for a key that is not in the list, hence the comparison with zero.
    EXPECT_LT(d.CmbLote->findData(m.lote_inactivo), 0) << "an inactive lot is not offered";
    EXPECT_TRUE(d.CmbSubLote->isEnabled());
    d.CmbLote->poner_valor(m.lote);
    d.elegir_lote();
    // The inactive sublot is the one described as "SUBLOTE A", so ordering by description puts it
    // first, ahead of the active "SUBLOTE B".
    EXPECT_EQ(valores(d.CmbSubLote), (QStringList{m.sublote_inactivo + "=SUBLOTE A", m.sublote + "=SUBLOTE B"}))
        << "the lot's sublots, inactive ones too, by description";
    // Filling the list selects nothing; the user still has to choose a sublot, and saving checks
    // that.
    EXPECT_EQ(d.CmbSubLote->valor(), "");
}

// The header row (key, "Activo", "Registar") takes clicks like the rest.
TEST_F(DialogoPredio, CadaControlRecibeElClic) {
    frm_predios_datos d;
    ASSERT_TRUE(d.iniciar({}));
    // The names of covered controls are joined into one text so that a failure says which ones
    // cannot be reached.
    EXPECT_EQ(prueba_ui::tapados(&d).join(", ").toStdString(), "");
}

// The dialog empties a level as soon as its button is pressed, before knowing whether a choice
// will follow. Closing the chooser without choosing therefore still loses the level and those
// beneath it, while the levels above stay.
TEST_F(DialogoPredio, ElegirUnNivelVaciaEseNivelYLosDeAbajo) {
    const Mundo m = mundo();
    const auto p = predio(m);
    frm_predios_datos d;
    ASSERT_TRUE(d.iniciar({p.Id_Predio().t()}));
    EXPECT_EQ(d.TxtSector->text(), "SECTOR PREDIOS");
    EXPECT_EQ(d.TxtZona->text(), "URBANIZACION LOS OLIVOS");
    EXPECT_EQ(d.TxtManzana->text(), "MANZANA C");
    EXPECT_EQ(d.TxtCalle->text(), "JIRON LOS PINOS " + m.marca);

    en_el_nivel({});  // closed without a choice
    // The block button clears block and street; sector and zone, which lie above, must keep their
    // values.
    d.BtnManzana->click();
    EXPECT_EQ(d.Id_Sector, m.sector);
    EXPECT_EQ(d.TxtZona->text(), "URBANIZACION LOS OLIVOS");
    EXPECT_EQ(d.Id_Manzana, "");
    EXPECT_EQ(d.TxtManzana->text(), "");
    EXPECT_EQ(d.TxtCalle->text(), "");
    EXPECT_EQ(d.Id_Calle, "");

    en_el_nivel({});
    // Starting at the top level clears all four, both the keys and the texts shown for them.
    d.BtnSector->click();
    for (const QString* k : {&d.Id_Sector, &d.Id_Zona, &d.Id_Manzana, &d.Id_Calle}) EXPECT_EQ(*k, "");
    for (auto* t : {d.TxtSector, d.TxtZona, d.TxtManzana, d.TxtCalle}) EXPECT_EQ(t->text(), "");

    // Chosen again: each level's text as the dialog shows it.
    en_el_nivel(m.sector);
    d.BtnSector->click();
    en_el_nivel(m.zona);
    d.BtnZona->click();
    EXPECT_EQ(d.TxtSector->text(), "SECTOR PREDIOS");
    EXPECT_EQ(d.TxtZona->text(), "URBANIZACION LOS OLIVOS");
    // Another district empties the levels chosen under the one before.
    d.CntUbigeo->poner_valor(distrito_cubierto());
    EXPECT_EQ(d.Id_Sector, "");
    EXPECT_EQ(d.TxtZona->text(), "");
}

// The type decides whether the building controls can be used. "EC" enables them and keeps their
// values, "TR" locks and empties them, and "CT" enables them but leaves them empty.
TEST_F(DialogoPredio, LaReglaDelTipo) {
    const Mundo m = mundo();
    frm_predios_datos d;
    ASSERT_TRUE(d.iniciar({}));
    struct Caso {
        const char* tipo;
        bool habilitados;
    };
    // The values are set once, before the loop, and the cases build on each other: "EC" must keep
    // the 3 floors, "TR" takes them to 0, and "CT" then unlocks controls that are already empty.
    d.ChkHabitable->setChecked(true);
    d.ChkPozo->setChecked(true);
    d.CmbTConstruccion->poner_valor(m.construccion);
    d.SpnPisos->setValue(3);
    for (const Caso& c : {Caso{"EC", true}, Caso{"TR", false}, Caso{"CT", true}}) {
        SCOPED_TRACE(c.tipo);
        d.CmbTipo->poner_valor(c.tipo);
        d.aplicar_tipo();
        // The list type is written out because the controls have different classes, from which no
        // common element type could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{d.ChkHabitable, d.ChkPiscina, d.ChkPozo, d.CmbTConstruccion, d.SpnPisos})
            EXPECT_EQ(w->isEnabled(), c.habilitados) << w->objectName().toStdString();
        // The comparison goes through std::string because comparing two char pointers would
        // compare addresses rather than letters.
        if (std::string(c.tipo) == "EC") {
            EXPECT_TRUE(d.ChkHabitable->isChecked()) << "left as they are";
            EXPECT_EQ(d.SpnPisos->value(), 3);
        } else {
            EXPECT_FALSE(d.ChkHabitable->isChecked());
            EXPECT_FALSE(d.ChkPozo->isChecked());
            EXPECT_EQ(d.CmbTConstruccion->valor(), "");
            EXPECT_EQ(d.SpnPisos->value(), 0);
        }
    }
}

// A new record is filled one field at a time, with a save tried before each, so the order of the
// checks is proved as well as their messages. The coordinates follow once the ten required fields
// are complete, as they are checked after them.
TEST_F(DialogoPredio, LasDiezRevisionesEnOrdenYLasCoordenadas) {
    const Mundo m = mundo();
    frm_predios_datos d;
    ASSERT_TRUE(d.iniciar({}));
    EXPECT_EQ(d.windowTitle(), "Registro de nuevo predio");
    EXPECT_TRUE(d.ChkActivo->isChecked());
    EXPECT_FALSE(d.ChkActivo->isEnabled());
    // Each entry pairs the message expected while a field is missing with the action that fills
    // it, so the order of the entries is the order of the checks.
    const std::vector<std::pair<QString, std::function<void()>>> pasos = {
        {"Debe de seleccionar el Lote de predio", [&] { d.CmbLote->poner_valor(m.lote), d.elegir_lote(); }},
        {"Debe de seleccionar el sublote del predio", [&] { d.CmbSubLote->poner_valor(m.sublote); }},
        {"Debe de seleccionar UbiGeo del predio", [&] { d.CntUbigeo->poner_valor(m.distrito); }},
        {"Seleccione sector del predio", [&] { en_el_nivel(m.sector), d.BtnSector->click(); }},
        {"Seleccione zona del predio", [&] { en_el_nivel(m.zona), d.BtnZona->click(); }},
        {"Seleccione manzana del predio", [&] { en_el_nivel(m.manzana), d.BtnManzana->click(); }},
        {QString::fromUtf8("Seleccione vía del predio"), [&] { en_el_nivel(m.via), d.BtnCalle->click(); }},
        {"Seleccione Tipo de Predio", [&] { d.CmbTipo->poner_valor("CT"); }},
        {"Seleccione Propietario", [&] { en_la_persona(m.juridica, m.marca), d.BtnPropietario->click(); }},
        {"Seleccione documento de sustento del propiedad", [&] { d.CmbDocSustento->poner_valor(m.documento); }},
    };
    // With nothing filled the save asks for the lot; the lot is then set and the next round must
    // ask for the sublot, and so on. A check out of place would show another field's message.
    for (const auto& [mensaje, llenar] : pasos) {
        EXPECT_FALSE(d.grabar());
        EXPECT_EQ(ultimo(), mensaje);
        llenar();
    }
    EXPECT_EQ(d.TxtDocPropietario->text(), "DNI: " + m.marca.right(6) + "02");
    EXPECT_EQ(d.TxtNomPropietario->text(), "INVERSIONES " + m.marca + " SAC") << "a legal person's business name";

    // The coordinates: refused with what was typed kept, then saved as typed.
    d.TxtLongitud->setText("-77.0428");
    // The refused texts are letters, a number out of range, a comma as decimal mark and an
    // exponent. "1e1" would be 10, well inside the range, so it is its form that is refused.
    for (const char* malo : {"ABC", "95", "-12,0464", "1e1"}) {
        d.TxtLatitud->setText(malo);
        EXPECT_FALSE(d.grabar());
        EXPECT_EQ(ultimo(), QString::fromUtf8("Ingrese una latitud válida (-90 a 90)")) << malo;
        EXPECT_EQ(d.TxtLatitud->text(), malo);
    }
    d.TxtLatitud->setText("-12.0464");
    // Half a degree beyond the limit, with the latitude now valid, so the message must be the
    // longitude's.
    d.TxtLongitud->setText("-180.5");
    EXPECT_FALSE(d.grabar());
    EXPECT_EQ(ultimo(), QString::fromUtf8("Ingrese una longitud válida (-180 a 180)"));
    d.TxtLongitud->setText("-77.0428");
    d.TxtNumPrinc->setText("123456789");
    EXPECT_EQ(d.TxtNumPrinc->text(), "12345678") << "8 characters";
    // The first save to succeed, and a fatal check because everything below reads the record
    // through the key it returns.
    ASSERT_TRUE(d.grabar());
    EXPECT_EQ(ultimo(), "Registro de predio grabado / actualizado");
    const QString clave = d.retorno.toString();
    EXPECT_EQ(d.TxtIdPredio->text(), clave);
    const auto p = leer(clave);
    ASSERT_TRUE(p.Valido);
    EXPECT_EQ(p.Lote().t(), m.lote);
    EXPECT_EQ(p.Sublote().t(), m.sublote);
    EXPECT_EQ(p.Id_Ubigeo().t(), m.distrito);
    EXPECT_EQ(p.Id_Sector().t(), m.sector);
    EXPECT_EQ(p.Id_Zona().t(), m.zona);
    EXPECT_EQ(p.Id_Manzana().t(), m.manzana);
    EXPECT_EQ(p.Id_Calle().t(), m.via);
    EXPECT_EQ(p.Id_Propietario().t(), m.juridica);
    EXPECT_EQ(p.Id_DocPropiedad().t(), m.documento);
    EXPECT_EQ(p.Tipo_Predio().t(), "CT");
    EXPECT_EQ(p.Num_Princ().t(), "12345678");
    // Compared as numbers, so trailing zeros or another way of writing the stored value make no
    // difference.
    EXPECT_EQ(p.Latitud().numero(), Decimal::leer_inicio("-12.0464"));
    EXPECT_EQ(p.Longitud().numero(), Decimal::leer_inicio("-77.0428"));
    EXPECT_EQ(p.Estado().entero(), 1);
    // The dialog leaves the route and the note of a new record empty; for an edited one it must
    // give back what was stored.
    EXPECT_EQ(p.Id_Ruta().t(), "");
    EXPECT_EQ(p.Anota().t(), "");
}

TEST_F(DialogoPredio, LoGuardadoSeMuestraYLaRutaYLaNotaVuelvenIguales) {
    const Mundo m = mundo();
    // The record is stored as a vacant lot, so opening it must apply the type rule without anyone
    // touching the type.
    const auto p = predio(m, [](Entidades::gen_predios& e) { e.Tipo_Predio() = "TR", e.Estado_Habit() = 0, e.Pozo() = 0; });
    frm_predios_datos d;
    ASSERT_TRUE(d.iniciar({p.Id_Predio().t()}));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Edición de registro de predio"));
    EXPECT_EQ(d.CntUbigeo->valor(), m.distrito);
    EXPECT_EQ(d.CmbLote->valor(), m.lote);
    EXPECT_EQ(d.CmbSubLote->valor(), m.sublote);
    EXPECT_FALSE(d.SpnPisos->isEnabled()) << "a vacant lot opens with its building controls locked";
    // A new record is locked as active, whereas an existing one may be deactivated here.
    EXPECT_TRUE(d.ChkActivo->isEnabled());
    EXPECT_EQ(d.TxtNomPropietario->text(), "ANA ROJAS " + m.marca + " DIAZ");
    // Just two fields are changed; whatever else differs after the save would have been altered by
    // the dialog itself.
    d.TxtNumSec->setText("C");
    d.ChkActivo->setChecked(false);
    ASSERT_TRUE(d.grabar());
    EXPECT_EQ(d.retorno.toString(), p.Id_Predio().t());
    const auto q = leer(p.Id_Predio().t());
    EXPECT_EQ(q.Num_Sec().t(), "C");
    EXPECT_EQ(q.Estado().entero(), 0);
    // The route and the note were stored with the record, and the test never touches them in the
    // dialog, so a save that rebuilt the record from its controls alone would lose them.
    EXPECT_EQ(q.Id_Ruta().t(), "RUTA000001");
    EXPECT_EQ(q.Anota().t(), "NOTA GUARDADA");
    EXPECT_EQ(q.Id_TConstruccion().t(), "");
    EXPECT_EQ(q.Num_Pisos().entero(), 0);
}

TEST_F(DialogoPredio, LoteDeTextoLibreYDistritoSinCobertura) {
    const Mundo m = mundo();
    // The lot and sublot are plain texts here, not keys of the catalogue, so neither can be
    // matched to an entry of the lists.
    const auto libre = predio(m, [](Entidades::gen_predios& e) { e.Lote() = "12", e.Sublote() = "A"; });
    {
        frm_predios_datos d;
        ASSERT_TRUE(d.iniciar({libre.Id_Predio().t()}));
        EXPECT_EQ(d.CmbLote->valor(), "");
        // With no lot recognised there is nothing to list sublots for.
        EXPECT_EQ(d.CmbSubLote->count(), 0);
        EXPECT_FALSE(d.grabar());
        EXPECT_EQ(ultimo(), "Debe de seleccionar el Lote de predio");
        d.CmbLote->poner_valor(m.lote);
        d.elegir_lote();
        // Choosing the lot moves the refusal on to the sublot: the old text "A" is not carried
        // over as a choice.
        EXPECT_FALSE(d.grabar());
        EXPECT_EQ(ultimo(), "Debe de seleccionar el sublote del predio");
        d.CmbSubLote->poner_valor(m.sublote);
        ASSERT_TRUE(d.grabar());
        EXPECT_EQ(leer(libre.Id_Predio().t()).Lote().t(), m.lote) << "then the catalogue keys are stored";
    }
    const QString sin_servicio = distrito_cubierto(false);
    const auto lejos = predio(m, [&](Entidades::gen_predios& e) { e.Id_Ubigeo() = sin_servicio; });
    frm_predios_datos d;
    ASSERT_TRUE(d.iniciar({lejos.Id_Predio().t()}));
    // The message comes while the dialog opens, yet opening still succeeds, so the user can pick
    // another district.
    EXPECT_EQ(ultimo(), "El Distrito no esta cuberturado para el servicio");
    EXPECT_EQ(d.CntUbigeo->codigo->text(), "");
    // Lot and sublot are valid and pass their checks, so the emptied district is the first thing
    // missing.
    EXPECT_FALSE(d.grabar());
    EXPECT_EQ(ultimo(), "Debe de seleccionar UbiGeo del predio");
}

}  // namespace
