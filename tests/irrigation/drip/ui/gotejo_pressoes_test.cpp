#include "base/line_file.h"
#include "irrigation/drip/ui/gotejo.h"
#include "support/program.h"
#include "support/user.h"

#include <gtest/gtest.h>

// The drip window's service pressures as they are shown: rows whose pressures show as one figure are
// listed together, and the lateral tubes are judged on the pressures as shown.

namespace zirn::irrigation::gotejo {
namespace {

using namespace test;

/// A drip tube, a dripper and lateral tubes whose pressures lie about 10 m c.a.: 9.98, 10.02 and 10.04 all
/// show as 10 in metres, while in feet 9.98 shows as 32.7 and the other two as 32.9.
void acrescentarPressoesVizinhas(Database& banco)
{
    const auto tubo = [&](const char* marca, double pressao, double comprimento) {
        ASSERT_TRUE(TabelaCatalogo<TuboGotejador>::inserir(banco, {.marca = marca,
                                                                   .modelo = "Fita Teste",
                                                                   .diametroNominal = 16,
                                                                   .diametroInterno = 14,
                                                                   .vazao = 1.6,
                                                                   .espacamento = 0.3,
                                                                   .pressao = pressao,
                                                                   .comprimentoMaximo = comprimento}));
    };
    tubo("Alfa", 9.98, 101);
    tubo("Beta", 10.02, 102);
    tubo("Delta", 15, 150);
    tubo("Gama", 10.04, 103);
    for (const auto& [pressao, vazao] : {std::pair{9.98, 1.9}, {10.02, 2.0}, {10.04, 2.1}})
        ASSERT_TRUE(TabelaCatalogo<Gotejador>::inserir(
            banco, {.marca = "Teste", .modelo = "Gota Teste", .vazao = vazao, .pressao = pressao}));
    const auto lateral = [&](const char* modelo, double vazao, double pressao, double minima, double maxima) {
        ASSERT_TRUE(TabelaCatalogo<TuboLateral>::inserir(banco, {.marca = "Teste",
                                                                 .modelo = modelo,
                                                                 .diametroNominal = 16,
                                                                 .diametroInterno = 14,
                                                                 .vazao = vazao,
                                                                 .pressao = pressao,
                                                                 .pressaoMinima = minima,
                                                                 .pressaoMaxima = maxima}));
    };
    lateral("PS 9,96", 500, 9.96, 0, 0);
    lateral("Faixa 10,04 a 15", 500, 0, 10.04, 15);
    lateral("Faixa 5 a 9,96", 500, 0, 5, 9.96);
    lateral("Vazão 2,05", 2.05, 20, 0, 0);
    lateral("Vazão 2,1", 2.1, 20, 0, 0);
}

QStringList coluna(const QWidget& janela, int coluna)
{
    QStringList textos;
    for (const QStringList& linha : cellsOf(janela, "GradeAspersor"))
        textos << linha.value(coluna);
    return textos;
}

/// The fixture's lateral tubes that the grid lists.
QStringList lateraisDeTeste(const QWidget& janela)
{
    QStringList modelos;
    for (const QStringList& linha : cellsOf(janela, "GradeAspersor"))
        if (linha.value(1) == "Teste")
            modelos << linha.value(2);
    return modelos;
}

/// Shows the window in metres and m³/h, or in feet and l/h, and chooses the fixture's drip tube or dripper.
void escolherModeloVizinho(Gotejo& janela, bool pes, bool interno)
{
    show(janela);
    if (pes)
        choose(janela, "cmbUnidadeAltura", "pés");
    choose(janela, "cmbUnidades", pes ? "litros/hora" : "metros³/hora");
    turnTab(janela, "TabSecundario", 3);
    choose(janela, "TIPO_GOTEJADOR", interno ? "Interno" : "Externo");
    choose(janela, interno ? "ASPERSOR" : "Gotejador", interno ? "Fita Teste" : "Gota Teste");
}

/// A window on the sample catalogue and the rows above, with the fixture's model chosen.
struct JanelaVizinha {
    JanelaVizinha(bool pes, bool interno) { escolherModeloVizinho(janela, pes, interno); }

    Program program;
    bool acrescentadas = (acrescentarPressoesVizinhas(program.estado.database), true);
    Gotejo janela{program.estado};
};

TEST(PressoesGotejo, AnEntryListsTheDripTubeRowsWhosePressureShowsAsIt)
{
    struct Listagem {
        const char* pressao;
        QStringList comprimentos; ///< of the rows listed, in stored order
        const char* fabricante;   ///< beside the model, when its first pressure is listed
    };
    struct Caso {
        bool pes;
        QStringList pressoes;
        std::vector<Listagem> listagens;
    };
    const Caso casos[]{
        {false, {"10", "15"}, {{"10", {"101", "102", "103"}, "Gama"}, {"15", {"150"}, nullptr}}},
        {true,
         {"32,7", "32,9", "49,2"},
         {{"32,7", {"331,38"}, "Alfa"},
          {"32,9", {"334,66", "337,94"}, nullptr},
          {"49,2", {"492,15"}, nullptr}}},
    };
    for (const Caso& caso : casos) {
        JanelaVizinha vizinha(caso.pes, true);
        Gotejo& janela = vizinha.janela;
        EXPECT_EQ(entriesOf(janela, "Pressao_SERV"), caso.pressoes) << caso.pes;
        for (const Listagem& l : caso.listagens) {
            if (l.fabricante) {
                EXPECT_EQ(textOf(janela, "Pressao_SERV"), l.pressao) << caso.pes;
                EXPECT_EQ(textOf(janela, "Desc_Aspersor"), l.fabricante) << caso.pes;
            } else {
                choose(janela, "Pressao_SERV", l.pressao);
            }
            EXPECT_EQ(coluna(janela, 6), l.comprimentos) << caso.pes << " " << l.pressao;
            EXPECT_EQ(coluna(janela, 5), QStringList(l.comprimentos.size(), l.pressao)) << caso.pes;
        }
        // A row of an entry is chosen with its own catalogue values.
        choose(janela, "Pressao_SERV", caso.pressoes.front());
        doubleClickCell(janela, "GradeAspersor", caso.pes ? 0 : 1);
        ASSERT_TRUE(janela.entradas().tubo) << caso.pes;
        EXPECT_EQ(janela.entradas().tubo->marca, caso.pes ? "Alfa" : "Beta");
        EXPECT_DOUBLE_EQ(janela.entradas().tubo->pressao, caso.pes ? 9.98 : 10.02);
    }
}

TEST(PressoesGotejo, LateralTubesSuitTheDripperOnThePressuresAsShownAndOnTheFlowsInFull)
{
    struct Listagem {
        const char* pressao;
        double vazao; ///< l/h of the dripper row taken: the last of those that show the entry
        QStringList laterais;
    };
    struct Caso {
        bool pes;
        QStringList pressoes;
        std::vector<Listagem> listagens;
    };
    // In m³/h every flow of the fixture shows as 0: a tube that carries 2.05 l/h still refuses 2.1.
    const Caso casos[]{
        {false, {"10"}, {{"10", 2.1, {"PS 9,96", "Faixa 10,04 a 15", "Faixa 5 a 9,96", "Vazão 2,1"}}}},
        {true,
         {"32,7", "32,9"},
         {{"32,7", 1.9, {"PS 9,96", "Faixa 5 a 9,96", "Vazão 2,05", "Vazão 2,1"}},
          {"32,9", 2.1, {"Faixa 10,04 a 15", "Vazão 2,1"}}}},
    };
    for (const Caso& caso : casos) {
        JanelaVizinha vizinha(caso.pes, false);
        Gotejo& janela = vizinha.janela;
        EXPECT_EQ(entriesOf(janela, "Pressao_SERV"), caso.pressoes) << caso.pes;
        for (const Listagem& l : caso.listagens) {
            choose(janela, "Pressao_SERV", l.pressao);
            EXPECT_EQ(lateraisDeTeste(janela), l.laterais) << caso.pes << " " << l.pressao;
            const int linha = static_cast<int>(coluna(janela, 2).indexOf(l.laterais.back()));
            doubleClickCell(janela, "GradeAspersor", linha);
            ASSERT_TRUE(janela.entradas().externo) << caso.pes << " " << l.pressao;
            EXPECT_EQ(janela.entradas().externo->gotejador.vazao, l.vazao) << caso.pes << " " << l.pressao;
            EXPECT_EQ(janela.entradas().externo->tubo.modelo, l.laterais.back());
        }
    }
}

TEST(PressoesGotejo, AReopenedDesignShowsItsEmitterUnderTheEntryOfItsPressure)
{
    struct Caso {
        bool interno;
        const char* linha; ///< the row chosen: a drip tube by its length, a lateral tube by its model
        int coluna;
    };
    // Rows that are not the last of their entry: a drip tube at 10.02 m c.a., a lateral tube whose minimum
    // of 10.04 m c.a. shows as the entry.
    const Caso casos[]{{true, "334,66", 6}, {false, "Faixa 10,04 a 15", 2}};
    for (const Caso& caso : casos) {
        Program program;
        acrescentarPressoesVizinhas(program.estado.database);
        const QString arquivo = program.path("vizinhas.gp5");
        Dialogs dialogs;
        Entradas salvas;
        QList<QStringList> linhas;
        {
            Gotejo janela(program.estado);
            escolherModeloVizinho(janela, true, caso.interno);
            choose(janela, "Pressao_SERV", "32,9");
            doubleClickCell(janela, "GradeAspersor",
                            static_cast<int>(coluna(janela, caso.coluna).indexOf(caso.linha)));
            salvas = janela.entradas();
            linhas = cellsOf(janela, "GradeAspersor");
            dialogs.expectFile(arquivo);
            click(janela, "cmdSalvar");
            ASSERT_TRUE(dialogs.allSeen()) << caso.interno;
        }
        Gotejo janela(program.estado);
        show(janela);
        dialogs.otherwise([](QWidget&) {}); // what the opening asks of an unfinished design
        dialogs.expectFile(arquivo);
        click(janela, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen()) << caso.interno;
        EXPECT_EQ(janela.entradas().tubo, salvas.tubo) << caso.interno;
        EXPECT_EQ(janela.entradas().externo, salvas.externo) << caso.interno;
        EXPECT_EQ(textOf(janela, "Pressao_SERV"), "32,9") << caso.interno;
        EXPECT_EQ(cellsOf(janela, "GradeAspersor"), linhas) << caso.interno;
        EXPECT_TRUE(coluna(janela, 0).contains(" X")) << caso.interno;
    }
}

TEST(PressoesGotejo, ADesignSavedOnAnEarlierRowOfItsEntryListsTheTubesForThatRow)
{
    Program program;
    acrescentarPressoesVizinhas(program.estado.database);
    const QString arquivo = program.path("vizinhas.gp5");
    Dialogs dialogs;
    QStringList linhas;
    {
        Gotejo janela(program.estado);
        escolherModeloVizinho(janela, false, false);
        doubleClickCell(janela, "GradeAspersor", static_cast<int>(coluna(janela, 2).indexOf("Vazão 2,1")));
        dialogs.expectFile(arquivo);
        click(janela, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        linhas = must(readLines(arquivo));
    }
    // A file that names the 9.98 m c.a. row, of 1.9 l/h, on a tube that carries 2.05 l/h: a choice that the
    // entry's last row, of 2.1 l/h, would not list.
    const auto gotejador = linhas.indexOf("Gota Teste");
    ASSERT_GT(gotejador, 0);
    linhas[gotejador + 2] = " 1.9";
    linhas[gotejador + 3] = "9.98";
    linhas[gotejador + 5] = "Vazão 2,05";
    linhas[gotejador + 9] = " 2.05";
    must(writeLines(arquivo, linhas));

    Gotejo janela(program.estado);
    show(janela);
    dialogs.otherwise([](QWidget&) {});
    dialogs.expectFile(arquivo);
    click(janela, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    ASSERT_TRUE(janela.entradas().externo);
    EXPECT_EQ(janela.entradas().externo->gotejador.vazao, 1.9);
    EXPECT_EQ(janela.entradas().externo->tubo.modelo, "Vazão 2,05");
    EXPECT_EQ(textOf(janela, "Pressao_SERV"), "10");
    const QList<QStringList> grade = cellsOf(janela, "GradeAspersor");
    const auto marcada = std::ranges::find_if(grade, [](const QStringList& l) { return l.value(0) == " X"; });
    ASSERT_NE(marcada, grade.end());
    EXPECT_EQ(marcada->value(2), "Vazão 2,05");
}

} // namespace
} // namespace zirn::irrigation::gotejo
