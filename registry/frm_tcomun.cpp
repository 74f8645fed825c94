#include "registry/frm_tcomun.h"

#include <QVBoxLayout>

#include "core/contexto.h"
#include "core/sistema.h"
#include "registry/datos_catastro.h"
#include "ui/base/formulario.h"
#include "ui/base/frm_datos.h"
#include "ui/base/ventanas.h"

using namespace controles_base;

namespace {

ventanas::Registro<frm_tcomun> registro("frm_tcomun", ventanas::Modo::NoModal, {QStringLiteral("CAT30")});

const char* kAgregar = "add.png";
const char* kEditar = "editar.png";
const char* kGrabar = "grabar.png";
const char* kCancelar = "cancelar.png";

}  // namespace

frm_tcomun::frm_tcomun() {
    lstRegistros = new lst(this);
    lstRegistros->setObjectName(QStringLiteral("lstRegistros"));
    lstRegistros->setMinimumSize(280, 300);
    formulario f(this, lstRegistros);
    txtCodigo = f.solo_lectura("txtCodigo");
    txtDescLarga = f.caja("txtDescLarga", 90);
    txtDescCorta = f.caja("txtDescCorta", 30);
    chkActivo = f.casilla("chkActivo");
    f.fila("Id. Servicio", txtCodigo);
    f.fila("Desc. Larga", txtDescLarga);
    f.fila("Desc. Corta", txtDescCorta);
    f.fila("", chkActivo);
    f.ancho_controles(300);
    f.rejilla()->setRowStretch(f.fila_actual(), 1);
    btnPrimero = f.control<btnimg>("btnPrimero");
    btnSegundo = f.control<btnimg>("btnSegundo");
    for (btnimg* b : {btnPrimero, btnSegundo}) b->setFixedSize(40, 36);
    f.pie({btnPrimero, btnSegundo});

    connect(lstRegistros, &QListWidget::currentRowChanged, this, [this] {
        if (accion == "V") mostrar(lstRegistros->valor());
    });
    connect(btnPrimero, &QPushButton::clicked, this, &frm_tcomun::primero);
    connect(btnSegundo, &QPushButton::clicked, this, &frm_tcomun::segundo);
}

bool frm_tcomun::iniciar(const QVariantList& argumentos) {
    id_lista_ = texto_argumento(argumentos.value(0)).trimmed();
    if (id_lista_.isEmpty()) return false;
    const auto tabla = Datos::Catastro().registro_a_objeto(QStringLiteral("prg_tablas"), id_lista_);
    if (!tabla || !tabla->Valido) {
        decir(sin_registro_lista(id_lista_));
        return false;
    }
    titulo_ = (*tabla)["Descripcion"].t().trimmed();
    setWindowTitle(titulo_);
    retorno = QStringLiteral("X");
    cargar_lista();
    poner_vista();
    mostrar(QString());
    return true;
}

void frm_tcomun::cargar_lista() {
    entradas_.clear();
    {
        const Cursor filas = Datos::Catastro().tcomun_listado_x_idtabla(id_lista_);
        // A failed read shows as an empty list.
        if (!filas.fallido()) {
            for (int i = 0; i < filas.filas(); ++i) {
                Entidades::cat_tcomun e;
                for (int c = 0; c < e.num_campos(); ++c) e.campo(c) = filas.valor(i, QLatin1String(e.columna(c).nombre));
                entradas_.push_back(std::move(e));
            }
        }
    }  // the result set is released here
    const QSignalBlocker quieto(lstRegistros);
    lstRegistros->clear();
    for (const auto& e : entradas_) lstRegistros->agregar(e.Desc_Larga().t().trimmed(), e.Id_Registro().t().trimmed());
}

const Entidades::cat_tcomun* frm_tcomun::entrada(const QString& id_registro) const {
    for (const auto& e : entradas_)
        if (e.Id_Registro().t().trimmed() == id_registro) return &e;
    return nullptr;
}

void frm_tcomun::mostrar(const QString& id_registro) {
    const Entidades::cat_tcomun* e = entrada(id_registro);
    if (!e && !entradas_.empty()) e = &entradas_.front();
    {
        const QSignalBlocker quieto(lstRegistros);
        if (e)
            lstRegistros->poner_valor(e->Id_Registro().t().trimmed());
        else
            lstRegistros->setCurrentRow(-1);
    }
    oreg = e ? std::make_shared<Entidades::cat_tcomun>(*e) : nullptr;
    txtCodigo->setText(e ? e->Codigo().t().trimmed() : QString());
    txtDescLarga->setText(e ? e->Desc_Larga().t().trimmed() : QString());
    txtDescCorta->setText(e ? e->Desc_Corta().t().trimmed() : QString());
    chkActivo->poner_valor(e ? int(e->Estado().entero()) : 0);
}

void frm_tcomun::poner_botones() {
    const bool vista = accion == "V";
    btnPrimero->poner_imagen(QString::fromLatin1(vista ? kAgregar : kGrabar));
    btnPrimero->setToolTip(vista ? QStringLiteral("Agregar Registro") : QStringLiteral("Grabar Registro"));
    btnSegundo->poner_imagen(QString::fromLatin1(vista ? kEditar : kCancelar));
    btnSegundo->setToolTip(vista ? QStringLiteral("Editar Registro") : QStringLiteral("Cancelar Registro"));
}

void frm_tcomun::poner_vista() {
    accion = QStringLiteral("V");
    setWindowTitle(titulo_);
    lstRegistros->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{txtDescLarga, txtDescCorta, chkActivo}) w->setEnabled(false);
    poner_botones();
}

void frm_tcomun::primero() {
    if (accion == "V")
        nuevo();
    else
        grabar();
}

void frm_tcomun::segundo() {
    if (accion == "V")
        editar();
    else
        cancelar();
}

void frm_tcomun::nuevo() {
    lstRegistros->setEnabled(false);
    txtCodigo->clear();
    txtDescLarga->clear();
    txtDescCorta->clear();
    txtDescLarga->setEnabled(true);
    txtDescCorta->setEnabled(true);
    chkActivo->poner_valor(1);
    chkActivo->setEnabled(false);
    accion = QStringLiteral("N");
    setWindowTitle(QStringLiteral("Agegar Registro"));
    txtDescLarga->setFocus();
    poner_botones();
}

void frm_tcomun::editar() {
    // Nothing to edit in a list without entries.
    if (!oreg) return;
    accion = QStringLiteral("E");
    setWindowTitle(QStringLiteral("Edición de registro"));
    txtDescLarga->setEnabled(true);
    txtDescCorta->setEnabled(true);
    chkActivo->setEnabled(true);
    lstRegistros->setEnabled(false);
    poner_botones();
}

void frm_tcomun::cancelar() {
    poner_vista();
    mostrar(QString());
}

void frm_tcomun::grabar() {
    if (txtDescLarga->text().trimmed().isEmpty()) {
        decir(QStringLiteral("Ingrese desecripción larga"));
        txtDescLarga->setFocus();
        return;
    }
    if (txtDescCorta->text().trimmed().isEmpty()) {
        decir(QStringLiteral("Ingrese descripción corta"));
        txtDescCorta->setFocus();
        return;
    }
    auto e = std::make_shared<Entidades::cat_tcomun>();
    if (accion == "N") {
        Proc_Sistema::Sistema* s = app().oSistema.get();
        const QString clave = s ? s->generar_indice(QStringLiteral("CAT00")) : QStringLiteral("X");
        const QString codigo = s && clave != "X" ? s->generar_indice(id_lista_) : QStringLiteral("X");
        // Without a key or a code the entry cannot be told apart: not saved.
        if (clave == "X" || codigo == "X") {
            decir(QString::fromUtf8(Datos::kSinClave));
            return;
        }
        txtCodigo->setText(codigo);
        e->Id_Registro() = clave;
    } else {
        if (!oreg) return;
        e->Id_Registro() = (*oreg)["Id_Registro"].t().trimmed();
    }
    e->Id_Tabla() = id_lista_;
    e->Codigo() = txtCodigo->text().trimmed();
    e->Desc_Larga() = txtDescLarga->text().trimmed();
    e->Desc_Corta() = txtDescCorta->text().trimmed();
    e->Estado() = chkActivo->valor();
    Datos::Catastro d;
    const int r = accion == "N" ? d.tcomun_insertar(*e) : d.tcomun_modificar(*e);
    if (r <= 0) return;  // the gateway has told why; the window keeps what was typed

    retorno = QStringLiteral("SI");
    oreg = e;
    id_tabla = id_lista_;
    bitacora();
    id_tabla.clear();
    const QString guardada = e->Id_Registro().t();
    cargar_lista();
    poner_vista();
    mostrar(guardada);
}

void frm_tcomun::cierre() {
    // Every save wrote its audit entry already.
    id_tabla.clear();
    frm_base::cierre();
}
