#include "frame/picture.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "support/program.h"
#include "support/user.h"

#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

// The area page of either design window opens on the sketch of the whole plot, with its help button beside
// the total area, whichever field had the focus when the page was last left.

namespace zirn::test {
namespace {

using irrigation::Sistema;
using irrigation::aspersao::Irrigacao;
using irrigation::gotejo::Gotejo;

void abreNoEsquemaInteiro(QWidget& janela, const QString& esquema)
{
    turnTab(janela, "TabSecundario", 2);
    child<QWidget>(janela, "V_Cota_Min")->setFocus();
    QApplication::processEvents();
    const auto* imagem = child<Picture>(janela, "Image4");
    ASSERT_EQ(QFileInfo(imagem->file()).fileName(), esquema + "_6.jpg");
    turnTab(janela, "TabSecundario", 1);
    turnTab(janela, "TabSecundario", 2);
    QApplication::processEvents();
    EXPECT_EQ(QFileInfo(imagem->file()).fileName(), esquema + ".jpg");
    const auto* ajuda = child<QWidget>(janela, "Ajuda_Area");
    EXPECT_EQ(ajuda->parentWidget()->parentWidget()->objectName(), "Frame0") << "beside the total area";
}

TEST(EsquemaArea, TheAreaPageOpensOnTheWholePlotInBothWindows)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        const bool pt = idioma == Idioma::Portugues;
        Program program(idioma);
        {
            SCOPED_TRACE("aspersão");
            Irrigacao janela(program.estado, Sistema::Aspersao);
            show(janela);
            abreNoEsquemaInteiro(janela, pt ? "F_IR_BRA" : "F_IR_ESP");
        }
        {
            SCOPED_TRACE("gotejamento");
            Gotejo janela(program.estado);
            show(janela);
            abreNoEsquemaInteiro(janela, pt ? "F_IR_GOT_BRA" : "F_IR_GOT_ESP");
        }
    }
}

} // namespace
} // namespace zirn::test
