#include "irrigation/drip/texts.h"
#include "irrigation/drip/ui/avisos_gotejo.h"
#include "irrigation/drip/ui/selecao_setores.h"
#include "support/user.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace zirn::irrigation::gotejo {

using namespace test;

TEST(DialogosGotejo, SectorListOffersTheCandidatesAndKeepsTheChoice)
{
    const std::vector<Setores> candidatos{{4, 60, 40}, {2, 85, 57}, {1, 120, 80}};
    Dialogs dialogs;
    dialogs.expect("SelecaoSetores", [](QWidget& d) {
        EXPECT_EQ(entriesOf(d, "NumSetores"),
                  (QStringList{"4 setores de dimensões ( C x L ) = ( 60 m x 40 m ) cada setor",
                               "2 setores de dimensões ( C x L ) = ( 85 m x 57 m ) cada setor",
                               "1 setor de dimensões ( C x L ) = ( 120 m x 80 m ) cada setor"}));
        EXPECT_EQ(textOf(d, "NumSetores"), "4 setores de dimensões ( C x L ) = ( 60 m x 40 m ) cada setor");
        screenshot(d, "SelecaoSetores");
        choose(d, "NumSetores", "2 setores de dimensões ( C x L ) = ( 85 m x 57 m ) cada setor");
        click(d, "SSCommand1");
    });
    EXPECT_EQ(escolherSetores(nullptr, Idioma::Portugues, {}, candidatos, 0), 1u);
    EXPECT_TRUE(dialogs.allSeen());

    // Closed by its box, the line shown is the answer.
    dialogs.expect("SelecaoSetores", [](QWidget& d) { d.close(); });
    EXPECT_EQ(escolherSetores(nullptr, Idioma::Espanhol, {}, candidatos, 2), 2u);
    EXPECT_EQ(textoNumeroSetores(candidatos[1]), " 2");
    EXPECT_EQ(textoDimensoesSetores({2, 37, 25}, {.altura = UnidadeAltura::Pes}), "121  x 82");
}

TEST(DialogosGotejo, WettedAreaNoticeShowsTheFiguresAndTellsTheAnswer)
{
    const AvisoMolhamento aviso{texts::molhamentoMenorMenor, texts::opcaoUmaLinha, 27.5, 50};
    const EspacamentosMostrados espacamentos{"4", "2,0", 0.5};
    const struct {
        const char* botao;
        RespostaMolhamento resposta;
    } cases[]{{"SSCommand1", RespostaMolhamento::Manter},
              {"SSCommand2", RespostaMolhamento::Alterar},
              {nullptr, RespostaMolhamento::Fechar}};
    for (const auto& c : cases) {
        Dialogs dialogs;
        dialogs.expect("Mensagem_Gotejador", [&](QWidget& d) {
            EXPECT_EQ(textOf(d, "V_Linha_1"), "27,5000");
            EXPECT_EQ(textOf(d, "V_EP"), "2,0");
            EXPECT_EQ(textOf(d, "V_GOT"), "1,6405");
            EXPECT_EQ(textOf(d, "L_Espacamento"), "Espaçamento (pés)");
            screenshot(d, "Mensagem_Gotejador");
            if (c.botao)
                click(d, c.botao);
            else
                d.close();
        });
        EXPECT_EQ(perguntarAreaMolhada(nullptr, Idioma::Portugues, aviso, espacamentos,
                                       {.altura = UnidadeAltura::Pes}),
                  c.resposta);
    }
}

TEST(DialogosGotejo, DepthNoticeGivesBothDepthsAndBothIntervals)
{
    Agronomia a;
    a.laminaLiquida = 16.632;
    a.laminaMaxima = 16.0875;
    a.frequenciaMaxima = 7;
    Dialogs dialogs;
    dialogs.expect("MENSAGEM_LAMINA", [](QWidget& d) {
        EXPECT_EQ(textOf(d, "V_LIC"), "16,63");
        EXPECT_EQ(textOf(d, "V_LIM"), "16,09");
        EXPECT_EQ(textOf(d, "V_IIM"), "7");
        EXPECT_EQ(textOf(d, "V_IIF"), "9");
        EXPECT_EQ(textOf(d, "L_MAIORQUE"), "MAYOR QUE");
        screenshot(d, "MENSAGEM_LAMINA");
        click(d, "SSCommand1");
    });
    avisarLaminaOuIntervalo(nullptr, Idioma::Espanhol, Parada::Motivo::Lamina, a, 9);
    dialogs.expect("MENSAGEM_INTERVALO_SUPERIOR", [](QWidget& d) { click(d, "SSCommand1"); });
    avisarLaminaOuIntervalo(nullptr, Idioma::Portugues, Parada::Motivo::Intervalo, a, 8);
    EXPECT_TRUE(dialogs.allSeen());
}

/// A maximum interval under one day (a maximum time of 0,8 day gives floor(0,8 - 1) = -1; of 1,5 days,
/// floor(0,5) = 0) is told as a crop that needs water more than once a day, in both notices and languages,
/// and no count of days stands for it. The sentence says no more than holds in both: at 1,5 days a day's
/// depth (1 x ETg) still fits the maximum depth (1,5 x ETg), so it does not say that it cannot.
TEST(DialogosGotejo, AMaximumIntervalUnderADayIsToldAsWaterMoreThanOnceADay)
{
    const struct {
        double tempoMaximo;
        long long frequenciaMaxima;
    } tempos[]{{0.8, -1}, {1.5, 0}};
    // No interval of whole days can keep such a maximum, so the advice is a larger maximum depth, through
    // controls the drip window has, not a shorter interval.
    const struct {
        Idioma idioma;
        const char* frase;
        const char* conselho;
    } idiomas[]{
        {Idioma::Portugues,
         "A cultura precisa de água mais de uma vez por dia: o intervalo de irrigação máximo é menor "
         "que 1 dia.",
         "Para irrigar a cada dia ou mais, aumente a lâmina de irrigação máxima: confira os dados do solo "
         "e a Profundidade do Sistema Radicular, ou use 2 no Número de Linhas."},
        {Idioma::Espanhol,
         "El cultivo necesita agua más de una vez al día: el intervalo de irrigación "
         "máximo es menor que 1 día.",
         "Para irrigar cada día o más, aumente la lámina de irrigación máxima: revise los datos del suelo y "
         "la Profundidad del Sistema Radicular, o use 2 en el Número de Líneas."}};
    for (const auto& tempo : tempos)
        for (const auto& [idioma, frase, conselho] : idiomas)
            for (const auto motivo : {Parada::Motivo::Lamina, Parada::Motivo::Intervalo}) {
                Agronomia a;
                a.tempoMaximo = tempo.tempoMaximo;
                a.frequenciaMaxima = tempo.frequenciaMaxima;
                a.laminaMaxima = 3.62;
                a.laminaLiquida = 4.53;
                Dialogs dialogs;
                dialogs.expect(motivo == Parada::Motivo::Lamina ? "MENSAGEM_LAMINA"
                                                                : "MENSAGEM_INTERVALO_SUPERIOR",
                               [&](QWidget& d) {
                                   EXPECT_EQ(textOf(d, "L_IIM"), QString::fromUtf8(frase));
                                   EXPECT_EQ(textOf(d, "Frase_2"), QString::fromUtf8(conselho));
                                   EXPECT_EQ(d.findChild<QWidget*>("V_IIM"), nullptr);
                                   EXPECT_EQ(textOf(d, "V_IIF"), "1");
                                   screenshot(d, QString("agua_mais_de_uma_vez_%1_%2")
                                                     .arg(int(motivo))
                                                     .arg(idioma == Idioma::Portugues ? "pt" : "es"));
                                   click(d, "SSCommand1");
                               });
                avisarLaminaOuIntervalo(nullptr, idioma, motivo, a, 1);
                EXPECT_TRUE(dialogs.allSeen());
            }
}

} // namespace zirn::irrigation::gotejo
