// Qt's own texts in Spanish once the catalogue is loaded: the standard
// buttons of a dialog and the file chooser's captions.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include "ui/base/traducciones.h"

TEST(Traducciones, LosBotonesYDialogosDeQtHablanEspanol) {
    ASSERT_TRUE(traducciones::cargar_qt()) << "falta el catálogo qt_es (qt6-translations-l10n)";
    EXPECT_TRUE(traducciones::cargar_qt()) << "una segunda carga no instala otro";
    QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    EXPECT_EQ(botones.button(QDialogButtonBox::Yes)->text(), QString::fromUtf8("&Sí"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Ver en:");
}
