/*
 * Chooses one supply for a cut order by narrowing the branch's candidates through four nested
 * levels and then searching the result by holder. The candidates are read once on opening, and
 * every later step works on that copy. claves_ holds one key per level, with "X" for a level that
 * does not narrow; the same row test uses those keys to build a level's choices and to filter the
 * final search. The choices travel as one text of "key-text|" entries to the small list chooser,
 * which answers with a key.
 */
#include "operations/frm_predio_corte.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/contexto.h"
#include "core/entidades/entidades.h"
#include "core/texto.h"
#include "datos/operations/datos_operaciones.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_selecciona_predio_orden_corte> registro_predio("frm_selecciona_predio_orden_corte");
ventanas::Registro<frm_seleccion_criterios> registro_criterios("frm_seleccion_criterios", ventanas::Modo::Modal,
                                                               {QStringLiteral("UBG"), QStringLiteral("080101-CUSCO|")});

// Per level: its code for the chooser, the candidates' key and text columns,
// its label and the text of all its values.
struct DatosNivel {
    const char* codigo;
    const char* clave;
    const char* texto;
    const char* rotulo;
    const char* todos;
};
// The order of the rows is the nesting itself, from the widest level to the narrowest. The index
// serves as level number, as position in claves_ and as depth in dentro, so moving a row changes
// what filters what.
constexpr DatosNivel kNivel[frm_selecciona_predio_orden_corte::kNiveles] = {
    {"UBG", "Id_Ubigeo", "Distrito", "Seleccione Distrito", "TODOS LOS DISTRITOS"},
    {"SEC", "Id_Sector", "Sector", "Seleccione Sector", "TODOS LOS SECTORES"},
    {"ZON", "Id_Zona", "Zona", "Seleccione Zona", "TODAS LAS ZONAS"},
    {"VIA", "Id_Via", "Via", "Seleccione Vía", "TODAS LAS VÍAS"},
};

// Marks a level without a chosen key in claves_; buscar stops narrowing at the first one it meets.
const QString kNinguno = QStringLiteral("X");

QString sucursal_de_ingreso() { return app().oSuc ? app().oSuc->Id_Sucursal().t().trimmed() : QString(); }

}  // namespace

// ---------------------------------------------------------------- the candidate chooser

frm_selecciona_predio_orden_corte::frm_selecciona_predio_orden_corte() : frm_seleccion(Vista::Rejilla) {
    claves_.fill(kNinguno);
    // The source is an empty placeholder because the rows are put in by buscar through llenar; the
    // call still fixes the columns and makes Id_Suministro the key.
    poner_fuente([](const QString&) { return Cursor(); }, QStringLiteral("Id_Suministro"),
                 QList<columna_grilla>{{"Titular", QStringLiteral("Titular"), 320},
                                       {"Numeracion", QString::fromUtf8("Numeración"), 90},
                                       {"Id_Suministro", QStringLiteral("Id. Suministro"), 100}});
    // A miss goes back to the first row; an emptied box moves nothing.
    poner_localizador(QStringLiteral("Titular"),
                      {.al_fallar = Localizar::Fallo::Primera, .al_vaciar = Localizar::Vacio::Queda});
    // There is nothing to locate until buscar has filled the grid, which then enables it.
    localizador->setEnabled(false);

    // Above the rows: the four levels, "Buscar", then the holder search.
    capa()->removeWidget(localizador);
    auto* titular = new QHBoxLayout;
    titular->setSpacing(kEspacioEnFila);
    titular->addWidget(new etiqueta(this, QStringLiteral("Buscar por Titular")));
    titular->addWidget(localizador, 1);
    // Both layouts are inserted at position 0, so the one inserted later, with the levels, ends up
    // above this one.
    capa()->insertLayout(0, titular);
    auto* niveles = new QGridLayout;
    niveles->setHorizontalSpacing(kEspacioEnFila);
    niveles->setVerticalSpacing(4);
    for (int n = 0; n < kNiveles; ++n) {
        niveles->addWidget(new etiqueta(this, QString::fromUtf8(kNivel[n].rotulo)), n, 0);
        TxtNivel[size_t(n)] = caja_solo_lectura(this, QString("TxtNivel%1").arg(n).toLatin1().constData());
        niveles->addWidget(TxtNivel[size_t(n)], n, 1);
        BtnNivel[size_t(n)] = boton_buscar(this, QString("BtnNivel%1").arg(n).toLatin1().constData());
        niveles->addWidget(BtnNivel[size_t(n)], n, 2);
        ChkTodos[size_t(n)] = new chk(this, QStringLiteral("Cargar Todos"));
        ChkTodos[size_t(n)]->setObjectName(QString("ChkTodos%1").arg(n));
        niveles->addWidget(ChkTodos[size_t(n)], n, 3);
        connect(BtnNivel[size_t(n)], &QPushButton::clicked, this, [this, n] { elegir_nivel(n); });
        // Uses clicked, which Qt emits for the user's action but not for setChecked; cargar_todos
        // can therefore mark the lower boxes without starting itself again through the signal.
        connect(ChkTodos[size_t(n)], &QCheckBox::clicked, this, [this, n](bool marcado) { cargar_todos(n, marcado); });
    }
    niveles->setColumnStretch(1, 1);
    BtnBuscar = new btn(this, QStringLiteral("&Buscar"));
    BtnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    BtnBuscar->setFixedSize(100, 32);
    niveles->addWidget(BtnBuscar, kNiveles, 3);
    capa()->insertLayout(0, niveles);
    grilla->setMinimumSize(560, 280);
    connect(BtnBuscar, &QPushButton::clicked, this, &frm_selecciona_predio_orden_corte::buscar);
    habilitar();
}

bool frm_selecciona_predio_orden_corte::iniciar(const QVariantList& argumentos) {
    setWindowTitle(QString::fromUtf8("Selección de Suministro atendido por la sucursal: ") +
                   (app().oSuc ? app().oSuc->Desc_Larga().t().trimmed() : QString()));
    // Loaded before the base starts, and not read again while levels are chosen or searches run.
    candidatos_ = Datos::Operaciones().datos_padron_corte(sucursal_de_ingreso());
    return frm_seleccion::iniciar(argumentos);
}

// Nothing is listed before the first search.
Cursor frm_selecciona_predio_orden_corte::leer(const QVariantList&) { return Cursor(); }

bool frm_selecciona_predio_orden_corte::dentro(int fila, int nivel) const {
    // Compares only the levels above the given one: depth 0 accepts every row, and depth 2
    // compares Id_Ubigeo and Id_Sector. An "X" is compared like any other key, so callers must
    // stop short of levels that are not set, or get no matching rows.
    for (int n = 0; n < nivel; ++n)
        if (candidatos_.texto(fila, QString::fromLatin1(kNivel[n].clave)).trimmed() != claves_[size_t(n)]) return false;
    return true;
}

QString frm_selecciona_predio_orden_corte::criterios(int nivel) const {
    std::vector<std::pair<QString, QString>> valores;
    const QString clave = QString::fromLatin1(kNivel[nivel].clave), texto = QString::fromLatin1(kNivel[nivel].texto);
    for (int i = 0; i < candidatos_.filas(); ++i) {
        if (!dentro(i, nivel)) continue;
        const QString k = candidatos_.texto(i, clave).trimmed();
        // Duplicates are judged by key, not by text: two sectors with the same name and different
        // keys both stay, and the first row seen supplies the text.
        if (std::none_of(valores.begin(), valores.end(), [&](const auto& v) { return v.first == k; }))
            valores.emplace_back(k, candidatos_.texto(i, texto).trimmed());
    }
    std::stable_sort(valores.begin(), valores.end(),
                     [](const auto& a, const auto& b) { return texto::comparar_local(a.second, b.second) < 0; });
    QString r;
    // Keys "01" and "02" with texts "CENTRO" and "NORTE" become "01-CENTRO|02-NORTE|"; with no
    // matching rows the result is empty and the chooser declines to open.
    // frm_seleccion_criterios::entradas reads this format back, so the separators must change in
    // both places.
    for (const auto& [k, t] : valores) r += k + '-' + t + '|';
    return r;
}

void frm_selecciona_predio_orden_corte::vaciar_desde(int desde) {
    // The listed rows were found with the old keys, so they go as soon as a level changes.
    llenar(Cursor());
    for (int n = desde; n < kNiveles; ++n) {
        TxtNivel[size_t(n)]->clear();
        claves_[size_t(n)] = kNinguno;
    }
    habilitar();
}

void frm_selecciona_predio_orden_corte::elegir_nivel(int nivel) {
    if (ChkTodos[size_t(nivel)]->isChecked()) return;
    // Sector alone has its own message for a missing upper level; for the two below it, an unset
    // level above gives an empty list of choices and the chooser reports that.
    if (nivel == Sector && TxtNivel[Distrito]->text().trimmed().isEmpty()) {
        decir(QStringLiteral("Seleccione Tipo de Sector"));
        return;
    }
    // Cleared before the chooser opens, so leaving it without an answer keeps this level and those
    // below empty. The choices are not affected, because criterios looks only at the levels above.
    vaciar_desde(nivel);
    const auto elegido =
        ventanas::abrir_clave(QStringLiteral("frm_seleccion_criterios"), {QString::fromLatin1(kNivel[nivel].codigo), criterios(nivel)});
    if (!elegido) return;
    Datos::Operaciones datos;
    QString clave = *elegido, texto;
    // District and sector are looked up again in their own tables, which supply both the stored
    // key and the shown text; a key not found there leaves the level empty.
    if (nivel == Distrito) {
        const auto u = datos.cargar<Entidades::gen_ubigeo>(clave);
        if (!u.Valido) return;
        clave = u.Id_Ubigeo().t().trimmed();
        texto = u.Descripcion().t().trimmed();
    } else if (nivel == Sector) {
        const auto s = datos.cargar<Entidades::cat_sectores>(clave);
        if (!s.Valido) return;
        clave = s.Id_Sector().t().trimmed();
        texto = s.Desc_Larga().t().trimmed();
    } else {
        // Zone and street take their text from the candidates, at the first row with that key and
        // a text that is not empty.
        const QString columna = QString::fromLatin1(kNivel[nivel].clave);
        for (int i = 0; i < candidatos_.filas() && texto.isEmpty(); ++i)
            if (candidatos_.texto(i, columna).trimmed() == clave)
                texto = candidatos_.texto(i, QString::fromLatin1(kNivel[nivel].texto)).trimmed();
    }
    claves_[size_t(nivel)] = clave;
    TxtNivel[size_t(nivel)]->setText(texto);
    habilitar();
}

void frm_selecciona_predio_orden_corte::cargar_todos(int nivel, bool marcado) {
    if (marcado) {
        // The text matters beyond display: habilitar takes a level with text as filled in.
        TxtNivel[size_t(nivel)]->setText(QString::fromUtf8(kNivel[nivel].todos));
        for (int n = nivel; n < kNiveles; ++n) claves_[size_t(n)] = kNinguno;
    } else {
        // The keys need no reset here, since marking the box had already set this level and those
        // below to "X".
        TxtNivel[size_t(nivel)]->clear();
    }
    // The levels below follow, each running its own action in turn.
    for (int n = nivel + 1; n < kNiveles; ++n) ChkTodos[size_t(n)]->setChecked(marcado);
    habilitar();
    for (int n = nivel + 1; n < kNiveles; ++n) cargar_todos(n, marcado);
    // Each marking works its way down to the last level, so marking any box ends in a search.
    // Marking the zone while district and sector are chosen lists the properties of that sector.
    if (marcado && nivel == Via) buscar();
}

void frm_selecciona_predio_orden_corte::habilitar() {
    bool arriba_marcado = false;
    for (int n = 0; n < kNiveles; ++n) {
        const bool libre = n == 0 || !TxtNivel[size_t(n - 1)]->text().trimmed().isEmpty();
        // A level is free when the one above has text and no higher box is marked. The flag is
        // updated only after this level has used it, so a marked box does not lock itself and can
        // be unmarked.
        ChkTodos[size_t(n)]->setEnabled(!arriba_marcado && libre);
        BtnNivel[size_t(n)]->setEnabled(!ChkTodos[size_t(n)]->isChecked());
        arriba_marcado = arriba_marcado || ChkTodos[size_t(n)]->isChecked();
    }
}

void frm_selecciona_predio_orden_corte::buscar() {
    Cursor r(candidatos_.nombre());
    r.columnas() = candidatos_.columnas();
    // A level narrows only below levels that narrow too.
    int aplicados = 0;
    while (aplicados < kNiveles && claves_[size_t(aplicados)] != kNinguno) ++aplicados;
    // Keys "080101", "X", "X", "X" give a depth of 1 and keep that district's rows; "X" in the
    // first place gives 0 and keeps them all. Rows are copied, so candidatos_ stays whole for the
    // next search.
    for (int i = 0; i < candidatos_.filas(); ++i)
        if (dentro(i, aplicados)) r.filas_mut().push_back(candidatos_.filas_mut()[size_t(i)]);
    ordenar_filas(r, QStringLiteral("Titular"));
    llenar(std::move(r));
    localizador->setEnabled(true);
}

// ---------------------------------------------------------------- the one-column chooser

frm_seleccion_criterios::frm_seleccion_criterios() : frm_seleccion(Vista::Lista) {
    lista->setMinimumSize(320, 260);
    poner_fuente([](const QString&) { return Cursor(); }, QStringLiteral("Clave"), QStringLiteral("Texto"));
}

Cursor frm_seleccion_criterios::entradas(const QString& criterios) {
    Cursor r;
    r.columnas() = {{QStringLiteral("Clave")}, {QStringLiteral("Texto")}};
    // The text ends in '|', so the split leaves an empty last piece, which is skipped and does not
    // become a blank row.
    for (const QString& entrada : criterios.split('|')) {
        if (entrada.isEmpty()) continue;
        // The key is what stands before the first '-', so "01-CENTRO" gives "01" and "CENTRO"; a
        // key must not contain a dash itself.
        r.filas_mut().push_back({Valor(entrada.section('-', 0, 0)), Valor(entrada.section('-', 1, 1))});
    }
    return r;
}

bool frm_seleccion_criterios::iniciar(const QVariantList& argumentos) {
    const QString codigo = texto_argumento(argumentos.value(0));
    if (codigo.isEmpty()) return false;
    // The entries are parsed once just to count them, so that an empty set gives a message and no
    // window.
    if (entradas(texto_argumento(argumentos.value(1))).filas() == 0) {
        decir(QString::fromUtf8("No se han registrado criterios para esta selección"));
        return false;
    }
    const char* titulo = codigo == "UBG"   ? "Seleccione Ubigeo"
                         : codigo == "SEC" ? "Seleccione Secto"
                         : codigo == "ZON" ? "Seleccione Zona"
                         : codigo == "VIA" ? "Seleccione Vía"
                                           : nullptr;
    // A code outside the four leaves the caption as it was, and the window still opens.
    if (titulo) setWindowTitle(QString::fromUtf8(titulo));
    return frm_seleccion::iniciar(argumentos);
}

// Uses the same parser and argument as the check in iniciar, so the rows shown are the ones
// counted there.
Cursor frm_seleccion_criterios::leer(const QVariantList& argumentos) { return entradas(texto_argumento(argumentos.value(1))); }
