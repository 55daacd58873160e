#include "frame/picture.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "support/program.h"
#include "support/user.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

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

QColor fundo(const QWidget& janela, const QString& campo)
{
    return child<QWidget>(janela, campo)->palette().color(QPalette::Base);
}

void digitar(QWidget& campo, const QString& texto)
{
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, &campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

/// The field being typed stands out in light blue; a side being typed empties the area, and leaving it,
/// changed or not, shows the sides' product there.
void campoDigitadoSeDestaca(QWidget& janela)
{
    const QColor azul(192, 192, 255);
    turnTab(janela, "TabSecundario", 2);
    auto* area = child<QWidget>(janela, "V_AreaTotal");
    QTest::mouseClick(area, Qt::LeftButton);
    ASSERT_EQ(focusOf(janela), "V_AreaTotal");
    EXPECT_EQ(fundo(janela, "V_AreaTotal"), azul);
    digitar(*area, "700");
    QTest::keyClick(area, Qt::Key_Return);
    ASSERT_EQ(focusOf(janela), "V_Distancia_Bomba_Area");
    EXPECT_EQ(fundo(janela, "V_Distancia_Bomba_Area"), azul);
    EXPECT_NE(fundo(janela, "V_AreaTotal"), azul);
    EXPECT_EQ(textOf(janela, "V_AreaTotal"), "700");
    EXPECT_EQ(textOf(janela, "V_Largura"), "26,46"); // the side of 700 m², to two decimals

    auto* largura = child<QWidget>(janela, "V_Largura");
    QTest::mouseClick(largura, Qt::LeftButton);
    EXPECT_EQ(fundo(janela, "V_Largura"), azul);
    EXPECT_NE(fundo(janela, "V_Distancia_Bomba_Area"), azul);
    screenshot(janela, "area-lado-digitado-" + janela.objectName());
    EXPECT_EQ(textOf(janela, "V_AreaTotal"), "") << "a side being typed";
    QTest::keyClick(largura, Qt::Key_Return); // left unchanged, to the length
    ASSERT_EQ(focusOf(janela), "V_Comprimento");
    EXPECT_EQ(textOf(janela, "V_AreaTotal"), "") << "the length being typed";
    QTest::mouseClick(child<QWidget>(janela, "V_Cota_Max"), Qt::LeftButton);
    EXPECT_EQ(focusOf(janela), "V_Cota_Max");
    EXPECT_EQ(textOf(janela, "V_AreaTotal"), "700,1316"); // 26,46 × 26,46
    EXPECT_NE(fundo(janela, "V_Comprimento"), azul);

    QTest::mouseClick(largura, Qt::LeftButton);
    digitar(*largura, "30");
    QTest::keyClick(largura, Qt::Key_Return);
    QTest::mouseClick(child<QWidget>(janela, "V_Cota_Max"), Qt::LeftButton);
    EXPECT_EQ(textOf(janela, "V_AreaTotal"), "793,8"); // 30 × 26,46
}

TEST(EsquemaArea, TheFieldBeingTypedStandsOutAndASideEmptiesTheAreaInBothWindows)
{
    Program program;
    {
        SCOPED_TRACE("aspersão");
        Irrigacao janela(program.estado, Sistema::Aspersao);
        show(janela);
        campoDigitadoSeDestaca(janela);
    }
    {
        SCOPED_TRACE("gotejamento");
        Gotejo janela(program.estado);
        show(janela);
        campoDigitadoSeDestaca(janela);
    }
}

/// The field that has the focus, as the application tells it, is the one in light blue, with its sketch and
/// the help button beside it; every other field of the page has the window's colour.
void destaqueSegueOFoco(const QWidget& janela, const QString& esperado, const QString& esquema)
{
    QApplication::processEvents();
    const QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    ASSERT_EQ(foco->objectName(), esperado);
    for (const char* campo : {"V_AreaTotal", "V_Largura", "V_Comprimento", "V_Distancia_Bomba_Area",
                              "V_Cota_Max", "V_Distancia_Bomba_Captacao", "V_Cota_Min"})
        EXPECT_EQ(fundo(janela, campo) == QColor(192, 192, 255), campo == esperado) << campo;
    EXPECT_EQ(QFileInfo(child<Picture>(janela, "Image4")->file()).fileName(), esquema);
    const QWidget* quadro = foco->parentWidget();
    EXPECT_TRUE(quadro->isAncestorOf(child<QWidget>(janela, "Ajuda_Area")));
}

/// A message that leaving a field raises, closed by a key, leaves the focus where the window sends it next,
/// and the field stands out there: a height over its limit followed by Enter and, where the window is ready
/// to run but for the plot, a side that the run finds missing.
void destaqueAposMensagem(QWidget& janela, const QString& esquema, bool semLargura)
{
    turnTab(janela, "TabSecundario", 2);
    Dialogs dialogs;
    // As on a display, the window under the box is active again only once the system hands the activation
    // back, after the program has gone on and moved the focus.
    const auto fecharComEnter = [](QMessageBox& box) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && foco->window() == &box ? foco : &box, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::setActiveWindow(nullptr);
    };
    const auto ativacaoDevolvida = [&janela] { QApplication::setActiveWindow(&janela); };

    auto* recalque = child<QWidget>(janela, "V_Cota_Max");
    QTest::mouseClick(recalque, Qt::LeftButton);
    digitar(*recalque, "400");
    dialogs.expectMessage("O valor da Cota não poderá ser SUPERIOR a 200,000 metros.", fecharComEnter);
    QTest::keyClick(recalque, Qt::Key_Return);
    ASSERT_TRUE(dialogs.allSeen());
    ativacaoDevolvida();
    destaqueSegueOFoco(janela, "V_Distancia_Bomba_Captacao", esquema + "_5.jpg");
    // Typing goes on in the field that stands out, and the next Enter moves the light blue with it.
    digitar(*QApplication::focusWidget(), "6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    destaqueSegueOFoco(janela, "V_Cota_Min", esquema + "_6.jpg");

    if (!semLargura)
        return;
    // The width is missing: the run says so and sends the user there.
    dialogs.expectMessage("É preciso informar a Largura do Terreno.", fecharComEnter);
    QTest::mouseClick(child<QWidget>(janela, "CMDPROJETO"), Qt::LeftButton);
    ASSERT_TRUE(dialogs.allSeen());
    ativacaoDevolvida();
    destaqueSegueOFoco(janela, "V_Largura", esquema + "_1.jpg");
}

TEST(EsquemaArea, AfterAMessageTheFieldWithTheFocusStandsOutInBothWindows)
{
    Program program;
    {
        SCOPED_TRACE("aspersão");
        Irrigacao janela(program.estado, Sistema::Aspersao);
        show(janela);
        turnTab(janela, "TabSecundario", 1);
        choose(janela, "Cultura", "Milho");
        turnTab(janela, "TabSecundario3", 1);
        choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
        destaqueAposMensagem(janela, "F_IR_BRA", true);
    }
    {
        SCOPED_TRACE("gotejamento");
        Gotejo janela(program.estado);
        show(janela);
        destaqueAposMensagem(janela, "F_IR_GOT_BRA", false);
    }
}

} // namespace
} // namespace zirn::test
