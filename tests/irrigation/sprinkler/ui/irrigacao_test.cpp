#include "base/line_file.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "support/program.h"
#include "support/user.h"

#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace zirn::irrigation::aspersao {

using namespace test;

namespace {

/// A portable sprinkler design of the sample catalogue, saved as a file in feet at 50 Hz.
EntradasAspersao milho(Program& program)
{
    const auto agronomia = must(carregarTabelasAgronomicas(program.estado.database));
    const auto aspersores = must(TabelaCatalogo<Aspersor>::carregar(program.estado.database));
    EntradasAspersao e;
    e.unidades.altura = UnidadeAltura::Pes;
    e.local.frequencia = 50;
    e.caracteristica = Caracteristica::Portatil;
    e.lateraisDigitadas = 2;
    e.cultura.selecionarCultura(agronomia.findCultura("Milho"));
    e.solo.selecionarSolo(&agronomia.solos.at(1));
    e.area = {.largura = 60,
              .comprimento = 100,
              .comprimentoAdutora = 50,
              .alturaRecalque = 10,
              .comprimentoSuccao = 6,
              .alturaSuccao = 2};
    e.horasPorDia = 20;
    e.aspersor = aspersores.at(0);
    e.aspersor->id = 0;
    return e;
}

QString gravar(Program& program, const EntradasAspersao& e, const QString& nome)
{
    const auto agronomia = must(carregarTabelasAgronomicas(program.estado.database));
    const auto conexoes = must(carregarTabelasConexoes(program.estado.database));
    const QString arquivo = program.path(nome);
    EXPECT_TRUE(writeLines(arquivo, linhasArquivo(e, {agronomia, conexoes}, Idioma::Portugues)));
    return arquivo;
}

} // namespace

TEST(JanelaIrrigacao, ShowsEveryTab)
{
    for (Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        for (QSize tamanho : {QSize{1024, 740}, QSize{1920, 1050}}) {
            Program program(idioma);
            Irrigacao janela(program.estado, Sistema::Aspersao);
            show(janela, tamanho);
            const QString nome = QString("irrigacao_%1_%2_")
                                     .arg(idioma == Idioma::Portugues ? "pt" : "es")
                                     .arg(tamanho.width());
            Dialogs dialogs;
            for (int aba : {0, 1, 2, 3, 4}) {
                if (aba == 4) // without an emitter
                    dialogs.expectMessage("");
                turnTab(janela, "TabSecundario", aba);
                screenshot(janela, nome + QString::number(aba));
            }
            EXPECT_TRUE(dialogs.allSeen());
            turnTab(janela, "TabSecundario", 0);
            turnTab(janela, "TabSecundario2", 1);
            screenshot(janela, nome + "0b");
            turnTab(janela, "TabSecundario", 1);
            turnTab(janela, "TabSecundario3", 1);
            screenshot(janela, nome + "1b");
        }
    }
}

TEST(JanelaIrrigacao, StartsAsItsSystemAsks)
{
    Program program(Idioma::Espanhol);
    Irrigacao micro(program.estado, Sistema::Microaspersao);
    EXPECT_EQ(micro.windowTitle(), "Irrigación (Aspersión o Microaspersión) (Archivo_Nuevo.ie5)");
    EXPECT_EQ(textOf(micro, "cmbUnidades"), "litros/hora");
    EXPECT_EQ(textOf(micro, "SistemaIR"), "Microaspersión");
    EXPECT_EQ(textOf(micro, "Cultura"), "GENÉRICA");
    EXPECT_EQ(textOf(micro, "CaracteristicaIR"), "Semi Portátil");
    EXPECT_EQ(textOf(micro, "NLL"), "1");
    Irrigacao aspersao(program.estado, Sistema::Aspersao);
    EXPECT_EQ(textOf(aspersao, "cmbUnidades"), "metros³/hora");
}

TEST(JanelaIrrigacao, TheAssemblyButtonsChooseTheCharacteristic)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    click(janela, "Montagem_EST");
    EXPECT_EQ(janela.entradas().caracteristica, Caracteristica::SemiFixo);
    EXPECT_EQ(textOf(janela, "CaracteristicaIR"), "Semi-Fixo");
    EXPECT_FALSE(child<QWidget>(janela, "NLL")->isEnabled());
    click(janela, "Montagem_ESP");
    EXPECT_TRUE(child<QWidget>(janela, "NLL")->isEnabled());
    type(janela, "NLL", "0");
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 1);
    type(janela, "NLL", "3");
    EXPECT_EQ(janela.entradas().lateraisDigitadas, 3);
    choose(janela, "CaracteristicaIR", "Fixo");
    EXPECT_TRUE(child<QAbstractButton>(janela, "Montagem_ECT")->isChecked());
}

TEST(JanelaIrrigacao, KeepsTheValuesShownThroughAChangeOfUnits)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    choose(janela, "FrequenciaI", "50 Hz");
    turnTab(janela, "TabSecundario", 3);
    type(janela, "Aspersor_HorasDias", "20");
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Largura", "60");
    turnTab(janela, "TabSecundario", 0);
    choose(janela, "cmbUnidadeAltura", "pés");
    // A new unit starts the design again, in that unit, and nothing is used that is not shown.
    EXPECT_EQ(janela.entradas().local.frequencia, 50);
    EXPECT_EQ(textOf(janela, "FrequenciaI"), "50 Hz");
    EXPECT_EQ(janela.entradas().horasPorDia, 10);
    EXPECT_EQ(textOf(janela, "Aspersor_HorasDias"), "10");
    EXPECT_EQ(janela.entradas().area.largura, 0);
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Comprimento", "328.1");
    EXPECT_NEAR(janela.entradas().area.comprimento, 100, 1e-9);
    turnTab(janela, "TabSecundario", 3);
    type(janela, "Altura_Asper", "3.281");
    EXPECT_NEAR(janela.entradas().alturaAspersor, 1, 1e-9);

    turnTab(janela, "TabSecundario", 0);
    choose(janela, "Temperatura", "°Farenhait");
    turnTab(janela, "TabSecundario2", 1);
    EXPECT_EQ(textOf(janela, "C_Temperatura"), "77");
    type(janela, "C_Temperatura", "86");
    EXPECT_NEAR(janela.entradas().local.temperatura, 30, 1e-9);

    dialogs.expectMessage("É preciso informar o Aspersor ou Micro-Aspersor.");
    turnTab(janela, "TabSecundario", 4);
    EXPECT_TRUE(dialogs.allSeen());
    turnTab(janela, "Tab_SUC_REC", 1);
    type(janela, "Pressao_DISP", "2");
    choose(janela, "UnidadePressao", "kgf/cm²");
    EXPECT_NEAR(janela.entradas().pressaoDisponivel, 20, 1e-9);
    EXPECT_EQ(textOf(janela, "Pressao_DISP"), "2");

    turnTab(janela, "TabSecundario", 2);
    dialogs.expectMessage("SUPERIOR a 26,248 pés.");
    type(janela, "V_Cota_Min", "30");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_NEAR(janela.entradas().area.alturaSuccao, 8, 1e-9);
}

TEST(JanelaIrrigacao, AsksForTheEmitterBeforeTheSelection)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    dialogs.expectMessage("É preciso informar o Aspersor ou Micro-Aspersor.");
    turnTab(janela, "TabSecundario", 5);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 3);
    EXPECT_FALSE(janela.calculo());
}

TEST(JanelaIrrigacao, ReopensADesignAndCalculatesItToPumps)
{
    Program program;
    const EntradasAspersao salva = milho(program);
    const QString arquivo = gravar(program, salva, "milho.ip5");
    Dialogs dialogs;
    Irrigacao janela(program.estado, Sistema::Microaspersao);
    show(janela);
    dialogs.expectFile(arquivo);
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(janela.windowTitle().contains("milho.ip5"));
    EXPECT_EQ(janela.entradas().sistema, Sistema::Aspersao);
    EXPECT_EQ(textOf(janela, "cmbUnidadeAltura"), "pés");
    EXPECT_EQ(textOf(janela, "FrequenciaI"), "50 Hz");
    ASSERT_TRUE(janela.entradas().aspersor);
    Aspersor lido = *janela.entradas().aspersor;
    lido.obs = salva.aspersor->obs;
    lido.codigo = salva.aspersor->codigo;
    EXPECT_EQ(lido, salva.aspersor);
    EXPECT_NEAR(janela.entradas().area.comprimento, 100, 1e-9);

    // The selection tab calculated the design that was read.
    ASSERT_TRUE(janela.calculo());
    ASSERT_TRUE(janela.calculo()->bombas) << "no pump";
    EXPECT_EQ(child<QTabWidget>(janela, "TabSecundario")->currentIndex(), 5);
    EXPECT_FALSE(cellsOf(janela, "Grade_Selecao").isEmpty());
    screenshot(janela, "irrigacao_selecao");

    // Nothing changed since the file: closing asks nothing.
    EXPECT_TRUE(janela.close());
    EXPECT_TRUE(dialogs.allSeen());
}

TEST(JanelaIrrigacao, AsksToSaveAChangedDesignAndAcceptsCancel)
{
    Program program;
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    Dialogs dialogs;
    EXPECT_TRUE(janela.close()); // untouched
    Irrigacao outra(program.estado, Sistema::Aspersao);
    show(outra);
    turnTab(outra, "TabSecundario", 2);
    type(outra, "V_Largura", "60");
    dialogs.expectMessage("Deseja salvar o cálculo corrente (Arquivo_Novo.ip5) ?", QMessageBox::Cancel);
    click(outra, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(outra.isVisible());
    EXPECT_EQ(outra.entradas().area.largura, 60);
}

TEST(JanelaIrrigacao, ADamagedFileLeavesTheDesign)
{
    Program program;
    QStringList linhas = must(readLines(gravar(program, milho(program), "inteiro.ip5")));
    const QString arquivo = program.path("cortado.ip5");
    ASSERT_TRUE(writeLines(arquivo, linhas.mid(0, 50)));
    Irrigacao janela(program.estado, Sistema::Aspersao);
    show(janela);
    turnTab(janela, "TabSecundario", 2);
    type(janela, "V_Largura", "60");
    const EntradasAspersao antes = janela.entradas();
    Dialogs dialogs;
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("");
    click(janela, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(janela.entradas(), antes);
}

} // namespace zirn::irrigation::aspersao
