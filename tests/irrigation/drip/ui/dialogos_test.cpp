/*
 * Drives the drip design's list of sectors and its notices as a user would. A test queues a
 * handler under the object name of the dialog it expects, then calls the function that opens that
 * dialog; the handler runs inside the call, reads the labels and must click a button or close the
 * dialog, or the call would not return. So expectations come before the call, and checks on the
 * answer and on allSeen come after it. The notices about depth and interval are fed hand-filled
 * Agronomia figures, so the wording is tested apart from the calculation.
 */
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
    // Count, length and width in metres. The order matters: the list shows the candidates in this
    // order and the answer is an index into it.
    const std::vector<Setores> candidatos{{4, 60, 40}, {2, 85, 57}, {1, 120, 80}};
    Dialogs dialogs;
    dialogs.expect("SelecaoSetores", [](QWidget& d) {
        // The count of one takes the singular "setor", so the text is not one pattern with the
        // number put in.
        EXPECT_EQ(entriesOf(d, "NumSetores"),
                  (QStringList{"4 setores de dimensões ( C x L ) = ( 60 m x 40 m ) cada setor",
                               "2 setores de dimensões ( C x L ) = ( 85 m x 57 m ) cada setor",
                               "1 setor de dimensões ( C x L ) = ( 120 m x 80 m ) cada setor"}));
        EXPECT_EQ(textOf(d, "NumSetores"), "4 setores de dimensões ( C x L ) = ( 60 m x 40 m ) cada setor");
        screenshot(d, "SelecaoSetores");
        choose(d, "NumSetores", "2 setores de dimensões ( C x L ) = ( 85 m x 57 m ) cada setor");
        click(d, "SSCommand1");
    });
    // The last argument is the index selected at the opening, here the line of 4 sectors. The
    // answer is an index as well, not a count: choosing the line of 2 sectors gives 1.
    EXPECT_EQ(escolherSetores(nullptr, Idioma::Portugues, {}, candidatos, 0), 1u);
    EXPECT_TRUE(dialogs.allSeen());

    // Closed by its box, the line shown is the answer.
    dialogs.expect("SelecaoSetores", [](QWidget& d) { d.close(); });
    // Opened on index 2 and closed untouched, it gives 2 back, so closing cannot be told from
    // confirming the line shown.
    EXPECT_EQ(escolherSetores(nullptr, Idioma::Espanhol, {}, candidatos, 2), 2u);
    EXPECT_EQ(textoNumeroSetores(candidatos[1]), " 2");
    // Whole feet: 37 m x 3.281 = 121.4, shown as 121, and 25 m x 3.281 = 82.03, shown as 82. The
    // two blanks before the x and the one blank before " 2" above are part of the text.
    EXPECT_EQ(textoDimensoesSetores({2, 37, 25}, {.altura = UnidadeAltura::Pes}), "121  x 82");
}

TEST(DialogosGotejo, WettedAreaNoticeShowsTheFiguresAndTellsTheAnswer)
{
    const AvisoMolhamento aviso{texts::molhamentoMenorMenor, texts::opcaoUmaLinha, 27.5, 50};
    // The first two spacings are text already in the unit shown and appear as given; the third is
    // a number in metres, which the notice converts itself.
    const EspacamentosMostrados espacamentos{"4", "2,0", 0.5};
    // A null button stands for closing the notice by its box, which has an answer of its own,
    // apart from those of the two buttons.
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
            // 0.5 m x 3.281 = 1.6405 ft. Dividing by 0.3048 would give 1,6404, so this figure pins
            // the conversion factor too.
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
    // The two depths lie close together but still differ at two decimals: 16.632 shows as 16,63
    // and 16.0875 rounds up to 16,09.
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
    // The design's own interval, 9 days, goes in through the inputs and shows in V_IIF; the
    // maximum of 7 comes from the calculated figures and shows in V_IIM.
    avisarLaminaOuIntervalo(nullptr, Idioma::Espanhol, Parada::Motivo::Lamina, a, {.intervalo = 9});
    dialogs.expect("MENSAGEM_INTERVALO_SUPERIOR", [](QWidget& d) { click(d, "SSCommand1"); });
    avisarLaminaOuIntervalo(nullptr, Idioma::Portugues, Parada::Motivo::Intervalo, a, {.intervalo = 8});
    EXPECT_TRUE(dialogs.allSeen());
}

/// A maximum interval under one day (a maximum time under 2 days gives floor(Tmax - 1) <= 0) is no count of
/// days, and the sentence in its place is true of the maximum time: under 1 day the crop needs water more
/// than once a day; from 1 day to under 2 (the orchard's 1,97 mm against 1,795 mm a day, 1,1 days) it goes a
/// day without water but not two. The advice is a larger maximum depth, through controls the drip window
/// has, as no interval of whole days keeps such a maximum.
TEST(DialogosGotejo, AMaximumIntervalUnderADayIsToldAsTheMaximumTimeGivesIt)
{
    // Portuguese first and Spanish second, here and in the two arrays below; the index i in the
    // loop relies on it.
    const char* const menosDeUmDia[]{"A cultura precisa de água mais de uma vez por dia: o intervalo de "
                                     "irrigação máximo é menor que 1 dia.",
                                     "El cultivo necesita agua más de una vez al día: el intervalo de "
                                     "irrigación máximo es menor que 1 día."};
    const char* const menosDeDoisDias[]{
        "A cultura não pode ficar 2 dias sem água: o intervalo de irrigação máximo, 1 dia a menos que o "
        "tempo máximo de irrigação, é menor que 1 dia.",
        "El cultivo no puede quedar 2 días sin agua: el intervalo de irrigación máximo, 1 día menos que el "
        "tiempo máximo de irrigación, es menor que 1 día."};
    const char* const conselhos[]{
        "Para irrigar a cada dia ou mais, aumente a lâmina de irrigação máxima: confira os dados do solo e a "
        "Profundidade do Sistema Radicular, ou use 2 no Número de Linhas.",
        "Para irrigar cada día o más, aumente la lámina de irrigación máxima: revise los datos del suelo y "
        "la "
        "Profundidad del Sistema Radicular, o use 2 en el Número de Líneas."};
    // The rows sit on both sides of one day: 0.999 gives floor(-0.001) = -1 and the first
    // sentence, while 1.0 gives floor(0) = 0 and the second. Rounded instead of cut, 0.999 would
    // read 1,00 and 1.999 would read 2,00, against the sentence beside them.
    const struct {
        double tempoMaximo;
        long long frequenciaMaxima; // floor(Tmax - 1)
        const char* const* frases;
        const char* tempo; ///< cut to two decimals, so that it stays under the day the sentence names
    } tempos[]{{0.8, -1, menosDeUmDia, "0,80"},   {0.999, -1, menosDeUmDia, "0,99"},
               {1.0, 0, menosDeDoisDias, "1,00"}, {1.1, 0, menosDeDoisDias, "1,10"},
               {1.5, 0, menosDeDoisDias, "1,50"}, {1.999, 0, menosDeDoisDias, "1,99"}};
    // Six times, two languages and two reasons make 24 notices: both dialogs must give the same
    // sentence and the same advice for the same maximum time.
    for (const auto& tempo : tempos)
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            for (const auto motivo : {Parada::Motivo::Lamina, Parada::Motivo::Intervalo}) {
                SCOPED_TRACE(tempo.tempoMaximo);
                const int i = idioma == Idioma::Portugues ? 0 : 1;
                // The shade's cover is not set here, nor the count of laterals in the inputs
                // below; with those defaults the advice still offers 2 laterals.
                Agronomia a;
                a.tempoMaximo = tempo.tempoMaximo;
                a.frequenciaMaxima = tempo.frequenciaMaxima;
                // The depths are the same for every row, so the change of sentence can come only
                // from the maximum time and interval.
                a.laminaMaxima = 3.62;
                a.laminaLiquida = 4.53;
                Dialogs dialogs;
                dialogs.expect(motivo == Parada::Motivo::Lamina ? "MENSAGEM_LAMINA"
                                                                : "MENSAGEM_INTERVALO_SUPERIOR",
                               [&](QWidget& d) {
                                   EXPECT_EQ(textOf(d, "L_IIM"), QString::fromUtf8(tempo.frases[i]));
                                   EXPECT_EQ(textOf(d, "Frase_2"), QString::fromUtf8(conselhos[i]));
                                   // The field for the maximum interval must not exist at all, as
                                   // it would show 0 or -1 days.
                                   EXPECT_EQ(d.findChild<QWidget*>("V_IIM"), nullptr);
                                   EXPECT_EQ(textOf(d, "L_TMAX"), i == 0 ? "Tempo máximo de irrigação ="
                                                                         : "Tiempo máximo de irrigación =");
                                   EXPECT_EQ(textOf(d, "V_TMAX"), tempo.tempo);
                                   EXPECT_EQ(textOf(d, "V_IIF"), "1");
                                   // One picture for each sentence, language and reason. The exact
                                   // comparison holds because the values are the same literals as
                                   // in the table.
                                   if (tempo.tempoMaximo == 0.8 || tempo.tempoMaximo == 1.5)
                                       screenshot(d, QString("agua_%1_%2_%3")
                                                         .arg(tempo.tempoMaximo < 1 ? "dia" : "dois_dias")
                                                         .arg(int(motivo))
                                                         .arg(i == 0 ? "pt" : "es"));
                                   click(d, "SSCommand1");
                               });
                avisarLaminaOuIntervalo(nullptr, idioma, motivo, a, {.intervalo = 1});
                EXPECT_TRUE(dialogs.allSeen());
            }
}

/// The cause of a maximum under a day, named with its figures. Lettuce at 0,3 × 0,4 m under a shade of 1 m:
/// 3,1416 × 0,5² = 0,7854 m² over 0,12 m², Cs = 6,545 and Kr = 6,545 / 0,85 = 7,70. Without such a shade,
/// a design of two laterals is not told to use 2.
TEST(DialogosGotejo, AMaximumUnderADayNamesItsCause)
{
    // The second case has both a wide shade and 2 laterals: the shade's cause is told first,
    // whatever the count of laterals. The last two have a cover of 0.5, under the plant's area,
    // and 2 laterals, so the general advice loses its ending about using 2.
    const struct {
        double cobertura;
        int linhas;
        Idioma idioma;
        const char* conselho;
    } casos[]{
        {6.545, 1, Idioma::Portugues,
         "A sombra da copa cobre 6,5 vezes a área de cada planta (Espaçamento entre Plantas × entre Ruas), e "
         "o "
         "fator de redução Kr = 7,70 multiplica a evapotranspiração da cultura: confira o Diâmetro da Sombra "
         "da Copa da Planta, cuja sombra não passa da área da planta."},
        {6.545, 2, Idioma::Espanhol,
         "La sombra de la copa cubre 6,5 veces el área de cada planta (Espaciamiento entre Plantas × entre "
         "Calles), y el factor de reducción Kr = 7,70 multiplica la evapotranspiración del cultivo: revise "
         "el "
         "Diámetro de la Sombra de la Copa de la Planta, cuya sombra no pasa del área de la planta."},
        {0.5, 2, Idioma::Portugues,
         "Para irrigar a cada dia ou mais, aumente a lâmina de irrigação máxima: confira os dados do solo e "
         "a "
         "Profundidade do Sistema Radicular."},
        {0.5, 2, Idioma::Espanhol,
         "Para irrigar cada día o más, aumente la lámina de irrigación máxima: revise los datos del suelo y "
         "la "
         "Profundidad del Sistema Radicular."}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.conselho);
        Agronomia a;
        // floor(0.29 - 1) = -1, so the notice takes its form for a maximum under a day, the one
        // that has V_TMAX and the advice in Frase_2.
        a.tempoMaximo = 0.29;
        a.frequenciaMaxima = -1;
        a.laminaMaxima = 3.62;
        a.laminaLiquida = 12.4;
        a.coberturaSombra = caso.cobertura;
        // The notice prints this factor with two decimals and the cover with one: 6.545 / 0.85 =
        // 7.7 reads 7,70, and 6.545 reads 6,5.
        a.fatorReducao = caso.cobertura / 0.85;
        Dialogs dialogs;
        dialogs.expect("MENSAGEM_LAMINA", [&](QWidget& d) {
            EXPECT_EQ(textOf(d, "Frase_2"), QString::fromUtf8(caso.conselho));
            EXPECT_EQ(textOf(d, "V_TMAX"), "0,29");
            if (caso.cobertura > 1)
                screenshot(d, QString("sombra_%1").arg(caso.idioma == Idioma::Portugues ? "pt" : "es"));
            click(d, "SSCommand1");
        });
        avisarLaminaOuIntervalo(nullptr, caso.idioma, Parada::Motivo::Lamina, a,
                                {.linhasPorFileira = caso.linhas, .intervalo = 1});
        EXPECT_TRUE(dialogs.allSeen());
    }
}

} // namespace zirn::irrigation::gotejo
