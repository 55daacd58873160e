#include "selection/arquivo.h"
#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"
#include "support/layout.h"
#include "support/program.h"
#include "support/user.h"

#include "base/line_file.h"
#include "base/numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace zirn::test {

using selecao::SelecaoSR;

TEST(SelecaoSR, OpensAsANewCalculation)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    EXPECT_EQ(window.windowTitle(), "Sistemas Convencionais (Arquivo_Novo.sp5)");
    EXPECT_EQ(textOf(window, "Selecao"), "Calculada");
    EXPECT_EQ(textOf(window, "Sistema"), "Bomba Horizontal");
    EXPECT_EQ(textOf(window, "cmbUnidades"), "metros³/hora");
    EXPECT_EQ(textOf(window, "cmbUnidadeAltura"), "metros");
    EXPECT_EQ(textOf(window, "V_Estado"), "GENÉRICO");
    EXPECT_EQ(textOf(window, "V_Municipio"), "GENÉRICA");
    EXPECT_EQ(window.statusPanels()[1].text, "Seleção Calculada / Bomba Horizontal");
    screenshot(window, "selecao_configuracao");
    for (int aba = 1; aba < 3; ++aba) {
        turnTab(window, "SSTab1", aba);
        screenshot(window, QString("selecao_aba%1").arg(aba));
    }
}

TEST(SelecaoSR, TheNotesLeadTheUserFromTheSuctionToTheResult)
{
    const auto notaSuccao = [](const QWidget& window) {
        for (const QLabel* rotulo : child<QWidget>(window, "Tab_Succao")->findChildren<QLabel*>())
            if (rotulo->text().endsWith("POSSÍVEL") || rotulo->text().startsWith("CLIQUE"))
                return rotulo->text();
        return QString();
    };
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    EXPECT_EQ(notaSuccao(window), "SUCÇÃO POSSÍVEL");
    turnTab(window, "SSTab1", 1);
    type(window, "AlturaS", "2");
    EXPECT_EQ(notaSuccao(window), QString("CLIQUE NO BOTÃO SELEÇÃO."));
    Dialogs dialogs;
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    click(window, "cmdNovo");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(notaSuccao(window), "SUCÇÃO POSSÍVEL");

    // On the results tab: how to reach a model's sheets, and the advice on the pump's mouths.
    EXPECT_EQ(textOf(window, "Aviso_Modelo"), "Selecione o modelo e clique com o botão direito do mouse para "
                                              "visualizar o Catálogo Técnico ou a Curva Característica.");
    EXPECT_EQ(textOf(window, "M_Diam_Sistema"),
              "a)Se a bomba escolhida possuir um diâmetro de Sucção e/ou Recalque maior que o do Sistema, "
              "recalcule com os parâmetros da bomba;\nb)Se for menor use luvas de redução e mantenha os "
              "diâmetros do Sistema.");
}

// The room that the main window leaves to its work area on a screen of 1024 x 768.
constexpr QSize telaPequena{1024, 680};

/// The tabs whose page does not fit in the window and scrolls.
QStringList abasQueRolam(SelecaoSR& window, const QString& caso)
{
    QStringList rolam;
    auto* abas = child<QTabWidget>(window, "SSTab1");
    const int ultima = abas->currentIndex() == 3 ? 3 : 2; // the result tab needs a result first
    for (int aba = 0; aba <= ultima; ++aba) {
        turnTab(window, "SSTab1", aba);
        screenshot(window, QString("pequena_%1_%2").arg(caso).arg(aba));
        const auto* area = qobject_cast<const QScrollArea*>(abas->currentWidget());
        if (!area || area->verticalScrollBar()->isVisible())
            rolam << QString("%1 tab %2").arg(caso).arg(aba);
    }
    return rolam;
}

TEST(SelecaoSR, EveryTabFitsASmallScreenInEitherLanguage)
{
    const std::pair<Idioma, QStringList> casos[]{
        {Idioma::Portugues, {"Bomba Horizontal", "Bomba Submersível", "Motobomba Submersa"}},
        {Idioma::Espanhol, {"Bomba Horizontal", "Bomba Sumergible", "Motobomba Submergible"}}};
    for (const auto& [idioma, sistemas] : casos) {
        for (const QString& sistema : sistemas) {
            Program program(idioma);
            SelecaoSR window(program.estado);
            show(window, telaPequena);
            Dialogs dialogs;
            if (sistema.startsWith("Bomba S"))
                dialogs.expectNotice("Aviso_BS");
            choose(window, "Sistema", sistema);
            EXPECT_TRUE(dialogs.allSeen());
            EXPECT_EQ(abasQueRolam(window, sistema), QStringList{});
        }
        Program program(idioma);
        SelecaoSR window(program.estado);
        show(window, telaPequena);
        choose(window, "Selecao", idioma == Idioma::Espanhol ? "Directa" : "Direta");
        type(window, "Vazao", "20");
        type(window, "A_M_T", "30");
        turnTab(window, "SSTab1", 3);
        ASSERT_EQ(child<selecao::ResultadoSelecaoView>(window, {})->listadas().size(), 5);
        EXPECT_EQ(abasQueRolam(window, "direta"), QStringList{});
    }
}

/// A long city, of the table's length or of a file's, shows cut in its list, whole in its tool tip, and the
/// tabs keep the size of a small screen.
TEST(SelecaoSR, ALongCityShowsCutAndLeavesTheTabsTheirSize)
{
    QTemporaryDir pasta;
    for (const int letras : {45, 227}) {
        SCOPED_TRACE(letras);
        const QString cidade = QString("VILA NOVA DO SUL ").repeated(14).left(letras);
        Program program;
        selecao::Entradas entradas;
        entradas.local.municipio = cidade;
        entradas.vazao = 12;
        const QString arquivo = pasta.filePath(QString("cidade%1.sp5").arg(letras));
        ASSERT_TRUE(writeLines(arquivo,
                               selecao::linhasArquivo(entradas, program.estado.catalogo, Idioma::Portugues)));
        SelecaoSR window(program.estado);
        show(window, telaPequena);
        Dialogs dialogs;
        dialogs.otherwise([](QWidget&) {}); // what the selection of the opened file says
        dialogs.expectFile(arquivo);
        click(window, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        turnTab(window, "SSTab1", 0);
        auto* lista = child<QComboBox>(window, "V_Municipio");
        ASSERT_TRUE(lista->currentText().startsWith(cidade));
        EXPECT_EQ(abasQueRolam(window, QString("cidade%1").arg(letras)), QStringList{});
        turnTab(window, "SSTab1", 0);
        EXPECT_LE(lista->width(), listMostWidth(*lista) + 60);
        EXPECT_FALSE(child<QScrollArea>(window, {})->horizontalScrollBar()->isVisible());
        EXPECT_EQ(layoutFaults(window, telaPequena), QStringList());
        EXPECT_TRUE(child<QWidget>(window, "V_ARAM")->isVisible());
        QHelpEvent dica(QEvent::ToolTip, lista->rect().center(), lista->mapToGlobal(lista->rect().center()));
        QApplication::sendEvent(lista, &dica);
        EXPECT_EQ(QToolTip::text().remove('\n'), lista->currentText());
        QToolTip::hideText();
        screenshot(window, QString("selecao_cidade%1").arg(letras));
    }
}

TEST(SelecaoSR, DirectModeListsPumps)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Selecao", "Direta");
    EXPECT_EQ(entriesOf(window, "Sistema").size(), 2);
    type(window, "Vazao", "20");
    type(window, "A_M_T", "30");
    turnTab(window, "SSTab1", 3);
    EXPECT_EQ(child<selecao::ResultadoSelecaoView>(window, {})->listadas().size(), 5);
    screenshot(window, "selecao_resultado");

    // The duty's own button turns to the results, which stand, marks and all, while nothing changed.
    doubleClickCell(window, "Grade_Selecao", 1, 1);
    turnTab(window, "SSTab1", 0);
    click(window, "cmdSelecaoDireta");
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 3);
    EXPECT_EQ(cellsOf(window, "Grade_Selecao")[1][0], "  X");

    turnTab(window, "SSTab1", 0);
    type(window, "A_M_T", "300");
    Dialogs dialogs;
    dialogs.expectNotice("AvisoVAZMAIOR"); // no pump of the catalogue reaches 300 m
    turnTab(window, "SSTab1", 3);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());
}

TEST(SelecaoSR, TheDirectModeTakesTheSiteOfTheHorizontalPump)
{
    Program program(Idioma::Espanhol);
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Selecao", "Directa");
    for (const char* nome : {"V_Estado", "V_Municipio", "V_ARAM", "V_MTADA", "Temperatura"}) {
        EXPECT_TRUE(child<QWidget>(window, nome)->isVisible()) << nome;
        EXPECT_TRUE(child<QWidget>(window, nome)->isEnabled()) << nome;
    }
    const auto daCidade = window.entradas().local;
    const QString altitudeDaCidade = textOf(window, "V_ARAM");
    type(window, "V_ARAM", "2000");
    type(window, "Vazao", "30");
    type(window, "A_M_S", "4");
    type(window, "A_M_T", "40");
    EXPECT_EQ(window.entradas().local.altitude, 2000);
    EXPECT_EQ(window.entradas().local.temperatura, 25);
    screenshot(window, "selecao_direta");

    // The city chosen again puts the register's altitude and temperature back over typed ones.
    type(window, "V_MTADA", "40");
    choose(window, "V_Municipio", textOf(window, "V_Municipio"));
    EXPECT_EQ(window.entradas().local.altitude, daCidade.altitude);
    EXPECT_EQ(window.entradas().local.temperatura, daCidade.temperatura);
    EXPECT_EQ(textOf(window, "V_ARAM"), altitudeDaCidade);
    EXPECT_EQ(textOf(window, "V_MTADA"), "25");

    // The submersible pump takes no site, in this mode as in the other.
    Dialogs dialogs;
    dialogs.otherwise([](QWidget&) {}); // its notice
    choose(window, "Sistema", "Bomba Sumergible");
    for (const char* nome : {"V_Estado", "V_Municipio", "V_ARAM", "V_MTADA", "Temperatura"})
        EXPECT_FALSE(child<QWidget>(window, nome)->isEnabled()) << nome;
    EXPECT_EQ(textOf(window, "V_ARAM"), "");
}

} // namespace zirn::test

namespace zirn::test {

TEST(SelecaoSR, AWellSelectionComesBackInFeetFahrenheitAndPsi)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("poco.se5");
    Program program(Idioma::Espanhol);
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Sistema", "Motobomba Submergible");
    choose(window, "cmbUnidadeAltura", "pies");
    screenshot(window, "selecao_es_configuracao");
    choose(window, "Temperatura", "°Farenhait");
    type(window, "V_MTADA", "86");
    type(window, "Vazao_Poco", "9");
    type(window, "Vazao", "8");
    turnTab(window, "SSTab1", 2);
    type(window, "AlturaRecalque1", "150");
    type(window, "CompCanalizacao_R1", "160");
    Dialogs dialogs;
    dialogs.expect("Preenche_CON", [](QWidget& dialogo) {
        type(dialogo, "V_Quantidade", "1");
        click(dialogo, "B_OK");
    });
    emit child<selecao::PaletaConexoes>(window, {})->escolhida({Conexao::VRV, TipoMaterial::Metal});
    turnTab(window, "SSTab2", 1);
    type(window, "CompCanalizacao_R2", "30");
    turnTab(window, "P_Altura_R", 1);
    type(window, "Pressao_Requerida", "20");
    choose(window, "UnidadePressao1", "lb/pulg²(PSI)");
    type(window, "V_PP", "200");
    type(window, "V_PB", "150");
    type(window, "V_NE", "60");
    type(window, "V_ND", "90");
    type(window, "V_DIP", "152,4");
    turnTab(window, "SSTab1", 3);
    const auto modelos = [&] {
        QStringList nomes;
        for (const selecao::PontoOperacao& ponto :
             child<selecao::ResultadoSelecaoView>(window, {})->listadas())
            nomes << ponto.bomba->modelo;
        return nomes;
    };
    const QStringList listados = modelos();
    EXPECT_FALSE(listados.isEmpty());
    screenshot(window, "selecao_poco");
    const selecao::Entradas escritas = window.entradas();
    EXPECT_NEAR(escritas.local.temperatura, 30, 1e-9);
    EXPECT_NEAR(escritas.pressaoRequerida, 20 / 1.422, 1e-9);
    EXPECT_NEAR(escritas.alturaRecalque, 150 / 3.281, 1e-9);
    EXPECT_EQ(escritas.recalque[0].material, TipoMaterial::Metal);
    EXPECT_EQ(escritas.recalque[0].conexoes.size(), 1u);

    dialogs.expectFile(arquivo);
    click(window, "cmdSalvar");
    EXPECT_EQ(window.windowTitle(), "Sistemas Convencionales (" + arquivo + ")");
    click(window, "cmdNovo");
    EXPECT_EQ(window.entradas(), selecao::Entradas{});
    dialogs.expectFile(arquivo);
    click(window, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(window.entradas().sistema, selecao::Sistema::Submersa);
    EXPECT_EQ(selecao::linhasArquivo(window.entradas(), program.estado.catalogo, Idioma::Espanhol),
              selecao::linhasArquivo(escritas, program.estado.catalogo, Idioma::Espanhol));
    EXPECT_EQ(textOf(window, "V_MTADA"), "86");
    EXPECT_EQ(textOf(window, "UnidadePressao1"), "lb/pulg²(PSI)");
    EXPECT_EQ(window.calculadas(), window.entradas()) << "an opened file is selected again";
    EXPECT_EQ(modelos(), listados);
}

TEST(SelecaoSR, ADamagedFileLeavesTheInputs)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("cortado.sp5");
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    type(window, "Vazao", "12");
    selecao::Entradas outras;
    outras.vazao = 30;
    QStringList linhas = selecao::linhasArquivo(outras, program.estado.catalogo, Idioma::Portugues);
    linhas.removeLast();
    ASSERT_TRUE(writeLines(arquivo, linhas));

    Dialogs dialogs;
    dialogs.expectMessage("Deseja salvar", QMessageBox::No);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("incompleto");
    click(window, "cmdAbrir");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(window.entradas().vazao, 12);
    EXPECT_EQ(window.windowTitle(), "Sistemas Convencionais (Arquivo_Novo.sp5)");
}

/// A suction length that an earlier version wrote with its millimetre's residue (20,7 ft as 20.699829) shows
/// as that version showed it, and is saved as shown.
TEST(SelecaoSR, ASuctionLengthOfAnEarlierVersionShowsAsItDidThere)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("anterior.sp5");
    Program program;
    selecao::Entradas anterior;
    anterior.unidades.altura = selecao::UnidadeAltura::Pes;
    anterior.vazao = 12;
    anterior.succao.comprimento = 6.309;
    anterior.alturaSuccao = 1;
    anterior.recalque[0].comprimento = 20;
    anterior.alturaRecalque = 10;
    QStringList linhas = selecao::linhasArquivo(anterior, program.estado.catalogo, Idioma::Portugues);
    // This version marks a figure of that form with a zero more ("20.6998290"); the earlier one did not.
    ASSERT_EQ(linhas[18], "20.6998290");
    linhas[18] = "20.699829";
    ASSERT_TRUE(writeLines(arquivo, linhas));
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    dialogs.otherwise([](QWidget&) {}); // what the selection of the opened file says
    dialogs.expectFile(arquivo);
    click(window, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(window, "CompCanalizacao_S"), "20,7");
    const QString outro = pasta.filePath("outro.sp5");
    dialogs.expectFile(outro);
    click(window, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    const Result<QStringList> escritas = readLines(outro);
    ASSERT_TRUE(escritas);
    EXPECT_EQ(escritas->value(18), "20.7");
}

TEST(SelecaoSR, AFailedSaveIsToldAndLeavesTheWorkUnsaved)
{
    QTemporaryDir pasta;
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    type(window, "Vazao", "12");
    Dialogs dialogs;
    dialogs.expectMessage("Deseja salvar o cálculo corrente", QMessageBox::Yes);
    dialogs.expectFile(pasta.filePath("falta/selecao.sp5"));
    dialogs.expectMessage("Não foi possível gravar o arquivo.");
    click(window, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(window.isVisible()) << "the window stays open with its work";
    EXPECT_EQ(window.windowTitle(), "Sistemas Convencionais (Arquivo_Novo.sp5)");
    EXPECT_EQ(window.entradas().vazao, 12);
}

TEST(SelecaoSR, CancelOnCloseKeepsTheWindowAndItsInputs)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    type(window, "Vazao", "12");
    Dialogs dialogs;
    dialogs.expectMessage("Deseja salvar o cálculo corrente (Arquivo_Novo.sp5) ?", QMessageBox::Cancel);
    click(window, "cmdFechar");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.entradas().vazao, 12);
}

} // namespace zirn::test

namespace zirn::test {

TEST(SelecaoSR, UnitsChangeWhatTheNumbersMean)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    type(window, "Vazao", "10");
    choose(window, "cmbUnidades", "galões/minuto");
    EXPECT_EQ(textOf(window, "Vazao"), "10") << "the number shown stays";
    EXPECT_DOUBLE_EQ(window.entradas().vazao, 10 / 4.403);

    choose(window, "cmbUnidadeAltura", "pés");
    EXPECT_EQ(window.entradas().vazao, 0) << "a height unit starts the inputs anew";
    EXPECT_EQ(textOf(window, "UnidadePressao1"), "pés");
    EXPECT_EQ(textOf(window, "L_AlturaS"), "pés");
    EXPECT_EQ(textOf(window, "L_PP"), "Profundidade do Poço (pés)");
}

TEST(SelecaoSR, AFlowAboveTheCatalogueIsHeldAtItsLimit)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    dialogs.expectNotice("AvisoVAZMAIOR", "UNIDM3HP.HTM");
    type(window, "Vazao", "200");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(window.entradas().vazao, 174);
    EXPECT_EQ(textOf(window, "Vazao"), "174");

    // The limit is put into the field as the notice's unit counts it, and the flow is what the field shows.
    const struct {
        const char* unidade;
        const char* pagina;
        const char* digitada;
        const char* mostrada;
        double vazao; // m³/h
    } casos[]{{"galões/minuto", "UNIDGMP.HTM", "800", "766", 766 / 4.403},
              {"metros³/segundo", "UNIDM3SP.HTM", "0.06", "0,048", 0.048 / 0.0002778}};
    for (const auto& caso : casos) {
        choose(window, "cmbUnidades", caso.unidade);
        dialogs.expectNotice("AvisoVAZMAIOR", caso.pagina);
        type(window, "Vazao", caso.digitada);
        EXPECT_TRUE(dialogs.allSeen()) << caso.unidade;
        EXPECT_EQ(textOf(window, "Vazao"), caso.mostrada);
        EXPECT_NEAR(window.entradas().vazao, caso.vazao, 1e-9) << caso.unidade;
    }

    choose(window, "cmbUnidades", "litros/segundo");
    type(window, "Vazao", "60");
    EXPECT_DOUBLE_EQ(window.entradas().vazao, 60 / 0.2778) << "the litre units have no notice, and pass";
}

TEST(SelecaoSR, AFlowOutsideTheSolidsFamilysRangeIsOfferedItsLimit)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Selecao", "Direta");
    Dialogs dialogs;
    dialogs.expectNotice("Aviso_BH");
    choose(window, "Tipo_Agua", "Água com partículas sólidas");
    choose(window, "V_DS", "até 5");
    type(window, "Vazao", "5");
    type(window, "A_M_T", "10");
    dialogs.expectMessage("admite uma vazão mínima de 10,5 m3/h", QMessageBox::No);
    dialogs.expectMessage("apresenta valores superiores a 10,5 m3/h");
    turnTab(window, "SSTab1", 3);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(window.entradas().vazao, 5) << "a refusal keeps the flow, and the family's notice is not due";

    dialogs.expectMessage("admite uma vazão mínima de 10,5 m3/h", QMessageBox::Yes);
    dialogs.expectNotice("Aviso_BNS"); // the sample catalogue has no such pump for 10 m
    click(window, "cmdSelecionar");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(window.entradas().vazao, 10.5) << "the exact limit, whatever the unit shows";
    EXPECT_EQ(window.calculadas(), window.entradas()) << "and the selection runs again with it";
}

} // namespace zirn::test

namespace zirn::test {

TEST(SelecaoSR, ServiceModeTunesTheSelectionAndCancelKeepsEachValue)
{
    Program program(Idioma::Espanhol);
    program.enterServiceMode();
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Selecao", "Directa");
    type(window, "Vazao", "20");
    type(window, "A_M_T", "30");
    turnTab(window, "SSTab1", 3);
    ASSERT_FALSE(child<selecao::ResultadoSelecaoView>(window, {})->listadas().empty());

    Dialogs dialogs;
    const struct {
        const char* entrada;
        QString resposta;
        std::function<double(const selecao::Parametros&)> valor;
        double esperado;
    } casos[]{
        {"mnuAcrescimo", "", [](const auto& p) { return p.acrescimoVazao; }, 30},
        {"mnuAcrescimo", "0", [](const auto& p) { return p.acrescimoVazao; }, 30},
        {"mnuAMT", "15", [](const auto& p) { return p.acrescimoAMT; }, 15},
        {"mnuTolerancia", "-1", [](const auto& p) { return p.tolerancia; }, 1},
        {"mnuSelecionada", "3,5", [](const auto& p) { return p.numeroModelos; }, 4},
        {"mnuSelecionada", "0,4", [](const auto& p) { return p.numeroModelos; }, 4},
        {"mnuSelecionada", "99999", [](const auto& p) { return p.numeroModelos; }, selecao::maximoModelos},
        {"mnuAcrescimo", "2,5", [](const auto& p) { return p.acrescimoVazao; }, 2.5},
    };
    for (const auto& caso : casos) {
        dialogs.expectInput(caso.resposta);
        if (caso.esperado == 2.5)
            dialogs.expectNotice("Aviso_VAZSUP"); // none of the pumps is within so small a margin
        trigger(window, caso.entrada);
        EXPECT_TRUE(dialogs.allSeen()) << caso.entrada;
        EXPECT_EQ(caso.valor(window.parametros()), caso.esperado)
            << caso.entrada << " " << caso.resposta.toStdString();
    }
    EXPECT_EQ(window.calculadas(), window.entradas());

    turnTab(window, "SSTab1", 0);
    choose(window, "Selecao", "Calculada");
    EXPECT_EQ(window.parametros(), selecao::Parametros{}) << "a reset brings the defaults back";
    EXPECT_FALSE(child<QAction>(window, "mnuAMT")->isEnabled());
}

TEST(SelecaoSR, TypingALetterLeavesAListAsItIs)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    QWidget* lista = child<QWidget>(window, "Selecao");
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_D);
    EXPECT_EQ(textOf(window, "Selecao"), "Calculada");
    EXPECT_EQ(window.entradas().modo, selecao::Modo::Calculada);
}

} // namespace zirn::test

namespace zirn::test {

TEST(SelecaoSR, ARefusedLeachateFlowKeepsTheOtherTabsClosedUntilItIsInRange)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    dialogs.expectNotice("Aviso_BS", "CHORUMEP.htm");
    choose(window, "Tipo_Agua", "Chorume");
    EXPECT_EQ(textOf(window, "V_DS"), "até 5");
    type(window, "Vazao", "150");
    turnTab(window, "SSTab1", 1);
    type(window, "CompCanalizacao_S", "5");
    type(window, "AlturaS", "-2");
    turnTab(window, "SSTab1", 2);
    type(window, "CompCanalizacao_R1", "20");
    type(window, "AlturaRecalque1", "15");
    dialogs.expectMessage("admite uma vazão máxima de 100 m3/h", QMessageBox::No);
    dialogs.expectMessage("apresenta valores inferiores a 100 m3/h"); // told on the first tab, shown by then
    turnTab(window, "SSTab1", 3);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 0);

    for (int aba : {1, 3}) {
        dialogs.expectMessage("apresenta valores inferiores a 100 m3/h");
        turnTab(window, "SSTab1", aba);
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 0);
    }

    type(window, "Vazao", "60");
    turnTab(window, "SSTab1", 2);
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 2)
        << "a flow in range opens the tabs again";
}

} // namespace zirn::test

namespace zirn::test {

TEST(SelecaoSR, TheCalculatedModeSelectsForTheSurfaceAndTheSubmersiblePump)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    const auto listadas = [&] { return child<selecao::ResultadoSelecaoView>(window, {})->listadas().size(); };
    type(window, "Vazao", "10");
    turnTab(window, "SSTab1", 1);
    type(window, "CompCanalizacao_S", "6");
    type(window, "AlturaS", "3");
    turnTab(window, "SSTab1", 2);
    type(window, "CompCanalizacao_R1", "40");
    type(window, "AlturaRecalque1", "30");
    turnTab(window, "SSTab1", 3);
    EXPECT_GT(listadas(), 0u);
    EXPECT_FALSE(child<QWidget>(window, "Conexao_C90")->isEnabled()) << "no stretch takes fittings here";
    screenshot(window, "selecao_horizontal");

    turnTab(window, "SSTab1", 0);
    Dialogs dialogs;
    dialogs.expectNotice("Aviso_BS", "BSBACPS.htm");
    choose(window, "Sistema", "Bomba Submersível");
    EXPECT_EQ(textOf(window, "V_DS"), "até 5");
    type(window, "Vazao", "20");
    turnTab(window, "SSTab1", 2);
    type(window, "CompCanalizacao_R1", "15");
    type(window, "AlturaRecalque2", "8");
    turnTab(window, "SSTab1", 3);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_GT(listadas(), 0u);
}

} // namespace zirn::test

namespace zirn::test {

TEST(SelecaoSR, ACityFillsTheSiteInTheUnitsShown)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    const QStringList estados = entriesOf(window, "V_Estado");
    const QString estado = estados.value(estados.indexOf("GENÉRICO") == 0 ? 1 : 0);
    choose(window, "V_Estado", estado);
    EXPECT_EQ(window.entradas().local, (selecao::Local{.estado = estado, .municipio = {}}));
    const QString municipio = entriesOf(window, "V_Municipio").value(0);
    choose(window, "V_Municipio", municipio);
    const selecao::Local local = window.entradas().local;
    EXPECT_EQ(local.municipio, municipio);

    choose(window, "Temperatura", "°Farenhait");
    EXPECT_EQ(window.entradas().local, local) << "a unit only changes what is shown";
    EXPECT_EQ(textOf(window, "V_MTADA"), formatFixed(local.temperatura * 1.8 + 32, 1));
    choose(window, "cmbUnidadeAltura", "pés");
    EXPECT_EQ(window.entradas().local, local) << "the site outlives the reset of a height unit";
    EXPECT_EQ(textOf(window, "V_ARAM"), formatTrimmed(local.altitude * 3.281, 2));
}

} // namespace zirn::test

namespace zirn::test {

TEST(SelecaoSR, AFahrenheitTemperatureShowsAsTheCityTableOrTheFieldWritesIt)
{
    struct Caso {
        Idioma idioma;
        QString sistema, pes;
    };
    for (const Caso& caso : {Caso{Idioma::Portugues, "Motobomba Submersa", "pés"},
                             Caso{Idioma::Espanhol, "Motobomba Submergible", "pies"}}) {
        Program program(caso.idioma);
        SelecaoSR window(program.estado);
        show(window);
        // The generic city's 25 °C, converted by the city table with one decimal.
        choose(window, "Temperatura", "°Farenhait");
        EXPECT_EQ(textOf(window, "V_MTADA"), "77,0");
        choose(window, "cmbUnidadeAltura", caso.pes);
        EXPECT_EQ(textOf(window, "V_MTADA"), "77,0");
        type(window, "V_MTADA", "86");
        EXPECT_EQ(textOf(window, "V_MTADA"), "86") << "a typed temperature loses its zero decimals";
        choose(window, "Temperatura", "°Celsius");
        EXPECT_EQ(textOf(window, "V_MTADA"), "30");

        // A well has no city: a change of unit converts its temperature and shows it with one decimal.
        choose(window, "Sistema", caso.sistema);
        EXPECT_EQ(textOf(window, "V_MTADA"), "25");
        choose(window, "cmbUnidadeAltura", caso.pes);
        choose(window, "Temperatura", "°Farenhait");
        EXPECT_EQ(textOf(window, "V_MTADA"), "77,0");
        EXPECT_DOUBLE_EQ(window.entradas().local.temperatura, 25);
        type(window, "V_MTADA", "80,6");
        EXPECT_EQ(textOf(window, "V_MTADA"), "80,6");
        choose(window, "Temperatura", "°Celsius");
        EXPECT_EQ(textOf(window, "V_MTADA"), "27,0");
        type(window, "V_MTADA", "30");
        EXPECT_EQ(textOf(window, "V_MTADA"), "30") << "a typed temperature keeps the form it was typed in";
        choose(window, "Temperatura", "°Farenhait");
        EXPECT_EQ(textOf(window, "V_MTADA"), "86,0");
        choose(window, "Temperatura", "°Celsius");
        EXPECT_EQ(textOf(window, "V_MTADA"), "30,0");
    }
}

TEST(SelecaoSR, AFahrenheitTemperatureTypedAsTheCitysFigureKeepsTheTypedForm)
{
    QTemporaryDir pasta;
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    const auto reabrir = [&](const QString& arquivo) {
        dialogs.expectFile(arquivo);
        click(window, "cmdSalvar");
        click(window, "cmdNovo");
        dialogs.expectFile(arquivo);
        dialogs.expectMessage("comprimento da tubulação de Sucção"); // the opening selects again
        click(window, "cmdAbrir");
        EXPECT_TRUE(dialogs.allSeen());
        turnTab(window, "SSTab1", 0);
    };
    choose(window, "Temperatura", "°Farenhait");
    choose(window, "V_Municipio", "GENÉRICA");
    EXPECT_EQ(textOf(window, "V_MTADA"), "77,0") << "the city table's figure";
    type(window, "V_MTADA", "77");
    EXPECT_EQ(textOf(window, "V_MTADA"), "77") << "typed, though it is the city's own figure";
    type(window, "Vazao", "12");
    EXPECT_EQ(textOf(window, "V_MTADA"), "77");
    reabrir(pasta.filePath("digitada.sp5"));
    EXPECT_EQ(textOf(window, "V_MTADA"), "77");
    EXPECT_DOUBLE_EQ(window.entradas().local.temperatura, 25);

    // The city chosen again, from another state, shows its figure as the table writes it, and the file gives
    // it back so.
    const QStringList estados = entriesOf(window, "V_Estado");
    choose(window, "V_Estado", estados.value(estados.value(0) == "GENÉRICO" ? 1 : 0));
    choose(window, "V_Estado", "GENÉRICO");
    choose(window, "V_Municipio", "GENÉRICA");
    EXPECT_EQ(textOf(window, "V_MTADA"), "77,0");
    type(window, "Vazao", "14");
    EXPECT_EQ(textOf(window, "V_MTADA"), "77,0");
    reabrir(pasta.filePath("cidade.sp5"));
    EXPECT_EQ(textOf(window, "V_MTADA"), "77,0");
}

TEST(SelecaoSR, TurningToTheDischargeHoldsTheFlowToTheWellsYield)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    choose(window, "Sistema", "Motobomba Submersa");
    type(window, "Vazao", "12");
    turnTab(window, "SSTab1", 2);
    EXPECT_EQ(window.entradas().vazao, 12) << "a yield not given yet takes nothing from the flow";
    turnTab(window, "SSTab1", 0);
    type(window, "Vazao", "8");
    type(window, "Vazao_Poco", "9");
    type(window, "Vazao", "12"); // the flow's own check leaves the well alone
    EXPECT_EQ(window.entradas().vazao, 12);

    dialogs.expectMessage("A vazão requerida não pode ser maior que a vazão do poço.");
    turnTab(window, "SSTab1", 2);
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_EQ(window.entradas().vazao, 9);
    EXPECT_EQ(textOf(window, "Vazao"), "9") << "the lowered flow shows as the field holds it";
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 0);

    turnTab(window, "SSTab1", 2); // now within the yield: no message, and the tab opens
    EXPECT_EQ(child<QTabWidget>(window, "SSTab1")->currentIndex(), 2);
}

} // namespace zirn::test

namespace zirn::test {

TEST(SelecaoSR, ATypedSuctionHeadKeepsItsDecimalsAndIsTakenAtATenthOfAMetre)
{
    QTemporaryDir pasta;
    Program program;
    Dialogs dialogs;
    dialogs.otherwise([](QWidget&) {}); // what the selection of an opened file says
    const struct {
        QString unidade, digitada;
        double metros;
    } casos[]{{"metros", "2.345", 2.3}, {"pés", "9.843", 3.0}};
    for (const auto& caso : casos) {
        const QString arquivo = pasta.filePath(caso.unidade + ".sp5");
        {
            SelecaoSR window(program.estado);
            show(window);
            choose(window, "cmbUnidadeAltura", caso.unidade);
            choose(window, "Selecao", "Direta");
            type(window, "Vazao", "20");
            type(window, "A_M_S", caso.digitada);
            const QString mostrada = QString(caso.digitada).replace('.', ',');
            EXPECT_EQ(textOf(window, "A_M_S"), mostrada);
            EXPECT_NEAR(window.entradas().succaoManometrica(), caso.metros, 1e-12);
            type(window, "A_M_T", "30");
            EXPECT_EQ(textOf(window, "A_M_S"), mostrada) << "another field's edit keeps the text";
            dialogs.expectFile(arquivo);
            click(window, "cmdSalvar");
            ASSERT_TRUE(dialogs.allSeen());
        }
        SelecaoSR window(program.estado);
        show(window);
        dialogs.expectFile(arquivo);
        click(window, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(window, "A_M_S"), QString(caso.digitada).replace('.', ','));
        EXPECT_NEAR(window.entradas().succaoManometrica(), caso.metros, 1e-12);
    }
}

/// The flow lowered to the well's yield shows it as the field holds it, as an opening of the file shows it.
TEST(SelecaoSR, AFlowLoweredToTheWellsYieldShowsTheYield)
{
    const struct {
        QString unidade, vazao, poco, mostrada;
    } casos[]{{"metros³/hora", "10", "8", "8"}, {"galões/minuto", "40", "35,24", "35,24"}};
    for (const auto& caso : casos) {
        Program program;
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "Sistema", "Motobomba Submersa");
        choose(window, "cmbUnidades", caso.unidade);
        type(window, "Vazao", caso.vazao);
        Dialogs dialogs;
        dialogs.expectMessage("A vazão requerida não pode ser maior que a vazão do poço.");
        type(window, "Vazao_Poco", caso.poco);
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(window, "Vazao"), caso.mostrada);
        EXPECT_DOUBLE_EQ(window.entradas().vazao, window.entradas().poco.vazao) << "the yield itself";

        // A selection that finds no pump for a flow above the yield lowers it in the same form.
        turnTab(window, "SSTab1", 2);
        type(window, "AlturaRecalque1", "200");
        type(window, "CompCanalizacao_R1", "200");
        turnTab(window, "SSTab2", 1);
        type(window, "CompCanalizacao_R2", "10");
        for (const auto& [campo, valor] :
             {std::pair{"V_PP", "60"}, {"V_PB", "50"}, {"V_ND", "30"}, {"V_DIP", "150"}})
            type(window, campo, valor);
        turnTab(window, "SSTab1", 0);
        type(window, "Vazao", caso.vazao);
        dialogs.expectNotice("Aviso_BNS"); // no pump reaches the head
        dialogs.expectMessage("A vazão requerida não pode ser maior que a vazão do poço.");
        turnTab(window, "SSTab1", 3);
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(window, "Vazao"), caso.mostrada);
        EXPECT_DOUBLE_EQ(window.entradas().vazao, window.entradas().poco.vazao);
    }
}

TEST(SelecaoSR, TheWellKeepsTheSiteAndItsTemperatureTakesTheAltitudesPlace)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    const QStringList estados = entriesOf(window, "V_Estado");
    choose(window, "V_Estado", estados.value(estados.indexOf("GENÉRICO") == 0 ? 1 : 0));
    choose(window, "V_Municipio", entriesOf(window, "V_Municipio").value(0));
    const QString estado = textOf(window, "V_Estado");
    const QString municipio = textOf(window, "V_Municipio");
    const QString altitude = textOf(window, "V_ARAM");
    const auto lugar = [&](const char* nome) {
        QApplication::sendPostedEvents(); // the layouts settle
        const QWidget* painel = child<QWidget>(window, nome);
        return QRect(painel->mapTo(&window, QPoint(0, 0)), painel->size());
    };
    screenshot(window, "selecao_local");
    const QRect lugarAltitude = lugar("P_ARM_D");
    const QRect lugarTemperatura = lugar("P_MTAA_D");

    choose(window, "Sistema", "Motobomba Submersa");
    screenshot(window, "selecao_poco_local");
    for (const char* campo : {"V_Estado", "V_Municipio", "V_ARAM", "V_MTADA"})
        EXPECT_TRUE(child<QWidget>(window, campo)->isEnabled()) << campo;
    EXPECT_EQ(textOf(window, "V_Estado"), estado);
    EXPECT_EQ(textOf(window, "V_Municipio"), municipio);
    EXPECT_EQ(textOf(window, "V_ARAM"), altitude);
    EXPECT_FALSE(child<QWidget>(window, "P_ARM_D")->isVisible());
    const QRect temperatura = lugar("P_MTAA_D");
    EXPECT_LT(temperatura.left(), lugarAltitude.center().x());
    EXPECT_EQ(temperatura.right(), lugarTemperatura.right());
    EXPECT_EQ(temperatura.top(), lugarTemperatura.top());

    // From the submersible pump, which takes no site, the well keeps it empty.
    Dialogs dialogs;
    dialogs.expectNotice("Aviso_BS");
    choose(window, "Sistema", "Bomba Submersível");
    choose(window, "Sistema", "Motobomba Submersa");
    EXPECT_TRUE(dialogs.allSeen());
    EXPECT_FALSE(child<QWidget>(window, "V_Estado")->isEnabled());
    EXPECT_EQ(textOf(window, "V_ARAM"), "");
    EXPECT_TRUE(child<QWidget>(window, "V_MTADA")->isEnabled());
}

} // namespace zirn::test

namespace zirn::test {

namespace {

/// Saves `window` as `arquivo`, and opens that file in a new window of the same program.
std::unique_ptr<SelecaoSR> salvarEAbrir(SelecaoSR& window, Program& program, Dialogs& dialogs,
                                        const QString& arquivo)
{
    dialogs.expectFile(arquivo);
    click(window, "cmdSalvar");
    auto aberta = std::make_unique<SelecaoSR>(program.estado);
    show(*aberta);
    dialogs.expectFile(arquivo);
    click(*aberta, "cmdAbrir");
    return aberta;
}

} // namespace

/// A figure above its limit becomes the figure the limit's rule writes, with the decimals it names; a file
/// keeps them, so that the figure shows so again once opened.
TEST(SelecaoSR, AFigureReplacedByItsLimitShowsTheDecimalsOfTheLimitsForm)
{
    const struct {
        const char *campo, *unidade, *agua, *digitado, *mostrado;
    } casos[]{
        {"AlturaS", "metros", nullptr, "8", "7,900"}, // 7.9 m, "0.000"
        {"AlturaS", "pés", nullptr, "26,2479", "25,920"},
        {"AlturaS", "metros", "Chorume", "3,5", "3,00"}, // 3 m, "0.00"
        {"AlturaS", "pés", "Chorume", "11", "9,84"},
        {"AlturaS", "PSI", "Chorume", "11", "4,27"},
        {"A_M_S", "metros", nullptr, "9", "8,00"},
        {"A_M_S", "pés", nullptr, "30", "26,25"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " " + caso.digitado);
        Program program;
        Dialogs dialogs;
        dialogs.otherwise([](QWidget&) {}); // the notices of the choices and the limit's message
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "cmbUnidadeAltura", caso.unidade);
        if (caso.agua)
            choose(window, "Tipo_Agua", caso.agua);
        if (QString(caso.campo) == "A_M_S")
            choose(window, "Selecao", "Direta");
        turnTabsTo(window, caso.campo);
        type(window, caso.campo, caso.digitado);
        EXPECT_EQ(textOf(window, caso.campo), caso.mostrado);
        const selecao::Entradas& e = window.entradas();
        const double valor = QString(caso.campo) == "AlturaS" ? e.alturaSuccao : e.alturaManometricaSuccao;
        const double fator = QString(caso.unidade) == "pés"   ? 3.281
                             : QString(caso.unidade) == "PSI" ? 1.42248
                                                              : 1;
        EXPECT_NEAR(valor * fator, parseNumber(caso.mostrado), 1e-9) << "the figure shown is the one taken";

        QTemporaryDir pasta;
        const auto aberta = salvarEAbrir(window, program, dialogs, pasta.filePath("limite.sp5"));
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(*aberta, caso.campo), caso.mostrado) << "an opening shows it as the rule did";
    }
}

/// A figure that a rule copies from another field shows as that field shows it: the total head raised to the
/// suction head (M1 and M4), and the suction pipe lengthened to the suction height (M5 among them).
TEST(SelecaoSR, AFigureARuleCopiesShowsAsTheFieldItCameFrom)
{
    const struct {
        const char* unidade;
        std::vector<std::pair<const char*, const char*>> digitados; ///< in order
        const char *copia, *mostrado;
    } casos[]{
        {"metros", {{"A_M_T", "5"}, {"A_M_S", "9"}}, "A_M_T", "8,00"},    // M1: 8 m, "0.00"
        {"pés", {{"A_M_T", "5"}, {"A_M_S", "30"}}, "A_M_T", "26,25"},     // M1: 8 m in feet
        {"metros", {{"A_M_S", "9"}, {"A_M_T", "5"}}, "A_M_T", "8,00"},    // M1, then M4
        {"metros", {{"A_M_S", "6,50"}, {"A_M_T", "5"}}, "A_M_T", "6,50"}, // M4
        {"metros", {{"A_M_T", "5"}, {"A_M_S", "6,50"}}, "A_M_T", "6,50"}, // the suction head above the total
        {"metros", {{"AlturaS", "8"}}, "CompCanalizacao_S", "7,900"},     // M5: 7,9 m, "0.000"
        {"pés", {{"AlturaS", "26,2479"}}, "CompCanalizacao_S", "25,920"}, // M5: 7,9 m in feet
        {"metros", {{"AlturaS", "-5,50"}}, "CompCanalizacao_S", "5,50"},  // no message: the mask of "-5,50"
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.copia) + " " + caso.mostrado);
        Program program;
        Dialogs dialogs;
        dialogs.otherwise([](QWidget&) {}); // the notices of the choices and the rules' messages
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "cmbUnidadeAltura", caso.unidade);
        if (QString(caso.copia) == "A_M_T")
            choose(window, "Selecao", "Direta");
        for (const auto& [campo, digitado] : caso.digitados) {
            turnTabsTo(window, campo);
            type(window, campo, digitado);
            QApplication::processEvents(); // the focus that a message sends on
        }
        EXPECT_EQ(textOf(window, caso.copia), caso.mostrado);
        if (QString(caso.copia) == "A_M_T") {
            EXPECT_EQ(textOf(window, "A_M_T"), textOf(window, "A_M_S"));
        }
    }
}

/// A file whose figures a rule corrects as it is opened shows the copies as typing does: its total head below
/// a suction head past the limit, and a suction height past the limit above its pipe's length.
TEST(SelecaoSR, AFigureARuleCopiesAsAFileOpensShowsAsTheFieldItCameFrom)
{
    const struct {
        bool direta;
        std::vector<std::pair<const char*, const char*>> digitados; ///< saved, then edited in the file
        std::vector<std::pair<QString, QString>> editados;
        const char *copia, *mostrado;
    } casos[]{
        {true, {{"A_M_S", "5,25"}, {"A_M_T", "6,75"}}, {{"5.25", "9"}, {"6.75", "5"}}, "A_M_T", "8,00"},
        {false,
         {{"CompCanalizacao_S", "3,5"}, {"AlturaS", "3,125"}},
         {{" 3.125", " 8"}},
         "CompCanalizacao_S",
         "7,900"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.copia);
        Program program;
        Dialogs dialogs;
        dialogs.otherwise([](QWidget&) {}); // the notices of the choices and the rules' messages
        SelecaoSR window(program.estado);
        show(window);
        if (caso.direta)
            choose(window, "Selecao", "Direta");
        for (const auto& [campo, digitado] : caso.digitados) {
            turnTabsTo(window, campo);
            type(window, campo, digitado);
        }
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("corrigida.sp5");
        dialogs.expectFile(arquivo);
        click(window, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        Result<QStringList> linhas = readLines(arquivo);
        ASSERT_TRUE(linhas);
        for (const auto& [antes, depois] : caso.editados) {
            ASSERT_EQ(linhas->count(antes), 1) << antes.toStdString();
            (*linhas)[linhas->indexOf(antes)] = depois;
        }
        ASSERT_TRUE(writeLines(arquivo, *linhas));
        SelecaoSR aberta(program.estado);
        show(aberta);
        dialogs.expectFile(arquivo);
        click(aberta, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(aberta, caso.copia), caso.mostrado);
    }
}

/// The discharge height and the pressure that the other system's pair shows are the system's own, as typed
/// or as a file gives them back, zeros kept: a well's file, which holds them once, reopened in the window
/// they were typed in, on the selection tab, whose run of a design that lacks its flow shows nothing anew.
TEST(SelecaoSR, TheOtherSystemsHeightAndPressureShowAsTheSystemsOwnAsAFileOpens)
{
    const struct {
        const char *origem, *copia, *digitado;
    } casos[]{
        {"AlturaRecalque1", "AlturaRecalque2", "233,1550"},
        {"Pressao_Requerida", "Pressao_Requerida2", "12,50"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.copia);
        Program program;
        Dialogs dialogs;
        dialogs.otherwise([](QWidget&) {}); // what the run says the design lacks
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "Sistema", "Motobomba Submersa");
        turnTabsTo(window, caso.origem);
        type(window, caso.origem, caso.digitado);
        EXPECT_EQ(textOf(window, caso.copia), caso.digitado) << "typed";
        turnTab(window, "SSTab1", 3);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("par.sp5");
        dialogs.expectFile(arquivo);
        click(window, "cmdSalvar");
        dialogs.expectFile(arquivo);
        click(window, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(window, caso.origem), caso.digitado);
        EXPECT_EQ(textOf(window, caso.copia), caso.digitado) << "read";
    }
}

/// A figure that a unit change converts shows what the field holds of it, to the decimals it takes, as the
/// file gives it back; a height beyond any pipe lengthens the first pipe to the longest its field takes.
TEST(SelecaoSR, AConvertedFigureShowsWhatTheFieldHoldsAndReopensSo)
{
    Program program;
    Dialogs dialogs;
    dialogs.otherwise([](QWidget&) {});
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Temperatura", "°Farenhait");
    type(window, "V_MTADA", "100");
    choose(window, "Temperatura", "°Celsius");
    EXPECT_EQ(textOf(window, "V_MTADA"), "37,7777777778"); // (100 - 32) / 1,8
    type(window, "Vazao", "12");
    turnTabsTo(window, "AlturaRecalque1");
    type(window, "AlturaRecalque1", "260277393,3");
    type(window, "CompCanalizacao_R1", "1");
    EXPECT_EQ(textOf(window, "CompCanalizacao_R1"), "99999,0");
    QTemporaryDir pasta;
    const auto aberta = salvarEAbrir(window, program, dialogs, pasta.filePath("convertida.sp5"));
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(textOf(*aberta, "V_MTADA"), "37,7777777778");
    EXPECT_EQ(textOf(*aberta, "CompCanalizacao_R1"), "99999,0");
}

/// A figure typed with zeros after its decimals shows them, and a file gives them back.
TEST(SelecaoSR, AFigureTypedWithTrailingZerosReopensWithThem)
{
    Program program;
    Dialogs dialogs;
    dialogs.otherwise([](QWidget&) {});
    SelecaoSR window(program.estado);
    show(window);
    type(window, "Vazao", "12");
    turnTabsTo(window, "CompCanalizacao_R1");
    type(window, "CompCanalizacao_R1", "12,50");
    type(window, "AlturaRecalque1", "7,000");
    EXPECT_EQ(textOf(window, "CompCanalizacao_R1"), "12,50");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("zeros.sp5");
    const auto aberta = salvarEAbrir(window, program, dialogs, arquivo);
    ASSERT_TRUE(dialogs.allSeen());
    const Result<QStringList> linhas = readLines(arquivo);
    ASSERT_TRUE(linhas);
    EXPECT_EQ(linhas->value(22), "7.000");
    EXPECT_EQ(linhas->value(37), "12.50");
    EXPECT_EQ(textOf(*aberta, "CompCanalizacao_R1"), "12,50");
    EXPECT_EQ(textOf(*aberta, "AlturaRecalque1"), "7,000");
}

} // namespace zirn::test

namespace zirn::test {

/// A suction height above the pipe's length lengthens it to the height as typed, not as the selection takes
/// it at 0,001 m: 3 ft (0,914 m, 2,998834 ft) give 3 ft, shown with the one decimal of a whole figure.
TEST(SelecaoSR, ASuctionHeightLengthensItsPipeToTheHeightAsTyped)
{
    // The height typed first, then a pipe too short for it, which its check lengthens to the height.
    const struct {
        const char *unidade, *altura, *curto, *comprimento;
    } casos[]{{"pés", "3", nullptr, "3,0"},
              {"metros", "-2,5", nullptr, "2,5"},
              {"pés", "3", "1", "3,0"},
              {"PSI", "3", "1", "3,0"}};
    for (const auto& [unidade, altura, curto, comprimento] : casos) {
        SCOPED_TRACE(std::string(unidade) + (curto ? " and a short pipe" : ""));
        Program program;
        Dialogs dialogs;
        dialogs.otherwise([](QWidget&) {});
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "cmbUnidadeAltura", unidade);
        turnTabsTo(window, "AlturaS");
        type(window, "AlturaS", altura);
        if (curto)
            type(window, "CompCanalizacao_S", curto);
        EXPECT_EQ(textOf(window, "CompCanalizacao_S"), comprimento);
    }
}

/// The question whether the suction head is zero comes as the user enters the total head, once; a save, an
/// opening or a command that hands the total head the focus does not ask it.
TEST(SelecaoSR, TheZeroSuctionQuestionComesOnlyAsTheUserEntersTheTotalHead)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("meia.se5");
    Program program(Idioma::Espanhol);
    Dialogs dialogs;
    {
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "cmbUnidadeAltura", "pies");
        choose(window, "Selecao", "Directa");
        type(window, "Vazao", "20");
        dialogs.expectFile(arquivo);
        click(window, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
    }
    SelecaoSR window(program.estado);
    show(window);
    dialogs.expectFile(arquivo);
    dialogs.expectMessage("Es preciso informar la Altura Dinámica Total.");
    click(window, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(focusOf(window), "A_M_T") << "the refusal points at the total head";
    dialogs.expectFile(pasta.filePath("b.se5"));
    click(window, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());

    // The opening handed the total head the focus; the user's first click into it asks, whether the window
    // came back active from the save dialog or not.
    dialogs.expectMessage("¿La Altura Dinámica de Succión es realmente CERO?", QMessageBox::Yes);
    QTest::mouseClick(child<QWidget>(window, "A_M_T"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(dialogs.allSeen());
    QTest::mouseClick(child<QWidget>(window, "A_M_T"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.allSeen()) << "asked once";
}

namespace {

/// The window as a click leaves it: active, as the window system makes a window that is clicked.
void ativar(QWidget& window)
{
    if (!window.isActiveWindow()) {
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window, 1000);
    }
}

/// Types `key` into the control that has the focus in `window`, as the keyboard does also where no window
/// manager gave the window back its activation after a dialog; says which control took it and what it shows.
QString digitar(QWidget& window, char key)
{
    QApplication::processEvents();
    QWidget* focado = window.focusWidget();
    if (!focado)
        return "(no focus)";
    QTest::keyClick(focado, key);
    return focado->objectName() + ": " + textOf(window, focado->objectName());
}

/// Clicks a field in its middle, as the mouse does, and lets the questions it asks be answered.
void clicar(QWidget& window, const QString& name)
{
    ativar(window);
    QTest::mouseClick(child<QWidget>(window, name), Qt::LeftButton);
    QApplication::processEvents();
}

/// Saves a direct selection of `vazao` m³/h against 30 m whose suction head stays 0, as `arquivo`.
void salvarDiretaSemSuccao(Program& program, Dialogs& dialogs, const QString& arquivo,
                           const QString& vazao = "20")
{
    SelecaoSR window(program.estado);
    show(window);
    choose(window, "Selecao", "Direta");
    type(window, "Vazao", vazao); // Enter leads to the suction head, which asks nothing after it
    type(window, "A_M_T", "30");
    dialogs.expectFile(arquivo);
    click(window, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
}

/// Opens `arquivo` in `window`, on its first page; the opening says `mensagem`, when there is one.
void abrirNaConfiguracao(SelecaoSR& window, Dialogs& dialogs, const QString& arquivo,
                         const QString& mensagem = {})
{
    show(window);
    dialogs.expectFile(arquivo);
    if (!mensagem.isEmpty())
        dialogs.expectMessage(mensagem);
    click(window, "cmdAbrir");
    ASSERT_TRUE(dialogs.allSeen());
    turnTab(window, "SSTab1", 0);
}

} // namespace

/// Wherever a question or a message comes as a field is entered or left, the field that the focus then lands
/// in has its whole text selected, so that the first digit typed replaces it: after either answer to the
/// zero-suction question, after a limit's message, in a design saved and reopened and later in the run.
TEST(SelecaoSR, TheFirstDigitTypedAfterAQuestionReplacesTheFieldsText)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("zero.sp5");
    Program program;
    Dialogs dialogs;
    salvarDiretaSemSuccao(program, dialogs, arquivo);
    for (const QMessageBox::StandardButton resposta : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(resposta == QMessageBox::Yes ? "Sim" : "Não");
        SelecaoSR window(program.estado);
        abrirNaConfiguracao(window, dialogs, arquivo);
        dialogs.expectMessage("Sucção é ZERO?", resposta);
        clicar(window, "A_M_T");
        ASSERT_TRUE(dialogs.allSeen());
        if (resposta == QMessageBox::Yes) {
            EXPECT_EQ(digitar(window, '4'), "A_M_T: 4");
            QTest::keyClick(window.focusWidget(), Qt::Key_Return);
            continue;
        }
        EXPECT_EQ(digitar(window, '7'), "A_M_S: 7");
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(digitar(window, '8'), "A_M_T: 8") << "Enter leads to the total head";
        // Later in the run, with nothing more to ask, a click and a digit replace the text as well.
        clicar(window, "A_M_S");
        EXPECT_EQ(digitar(window, '5'), "A_M_S: 5");
        clicar(window, "A_M_T");
        EXPECT_EQ(digitar(window, '5'), "A_M_T: 5");
        // A limit's message as the suction head is left hands the focus to the total head.
        clicar(window, "A_M_S");
        EXPECT_EQ(digitar(window, '9'), "A_M_S: 9");
        dialogs.expectMessage("não seja maior que 8 metros");
        clicar(window, "A_M_T");
        ASSERT_TRUE(dialogs.allSeen());
        EXPECT_EQ(digitar(window, '9'), "A_M_T: 9");
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    }
}

/// An opening that says what its design lacks, once its file dialog and its message have closed, leaves the
/// window taking the keys: the zero-suction question comes at the first click into the total head, and the
/// digit typed after Sim replaces its text.
TEST(SelecaoSR, AfterAnOpeningsMessageTheFirstClickAsksAndTheDigitReplacesTheText)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("sem_vazao.sp5");
    Program program;
    Dialogs dialogs;
    salvarDiretaSemSuccao(program, dialogs, arquivo, "0");
    SelecaoSR window(program.estado);
    abrirNaConfiguracao(window, dialogs, arquivo, "Informar a Vazão Desejada");
    // The window is not activated here: the mouse does not, where no window manager is.
    EXPECT_TRUE(window.isActiveWindow());
    dialogs.expectMessage("Sucção é ZERO?", QMessageBox::Yes);
    QTest::mouseClick(child<QWidget>(window, "A_M_T"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(dialogs.allSeen()) << "the click asks";
    EXPECT_EQ(digitar(window, '4'), "A_M_T: 4");
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
}

/// Where the program last put the focus in the total head, the zero-suction question comes at the first key;
/// after Sim that key is the first digit typed, after Não the user goes to the suction head.
TEST(SelecaoSR, TheKeyThatBringsTheZeroSuctionQuestionIsTypedAfterSim)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("zero.sp5");
    Program program;
    Dialogs dialogs;
    salvarDiretaSemSuccao(program, dialogs, arquivo);
    for (const QMessageBox::StandardButton resposta : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(resposta == QMessageBox::Yes ? "Sim" : "Não");
        SelecaoSR window(program.estado);
        abrirNaConfiguracao(window, dialogs, arquivo);
        ativar(window);
        child<QWidget>(window, "A_M_T")->setFocus(Qt::OtherFocusReason);
        dialogs.expectMessage("Sucção é ZERO?", resposta);
        EXPECT_EQ(digitar(window, '4'), resposta == QMessageBox::Yes ? "A_M_T: 4" : "A_M_T: 30,0");
        ASSERT_TRUE(dialogs.allSeen());
        if (resposta == QMessageBox::No) {
            EXPECT_EQ(digitar(window, '7'), "A_M_S: 7");
        }
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    }
}

/// A height's limit message takes the user on: the total head after the suction head's, the suction height
/// again after its own, and after the leachate's the suction page's pipe length; the first digit typed
/// there replaces the field's text.
TEST(SelecaoSR, AHeightsLimitMessageTakesTheFocusOn)
{
    const struct {
        const char *campo, *agua, *digitado, *mensagem, *foco;
    } casos[]{
        {"A_M_S", nullptr, "9", "não seja maior que 8 metros", "A_M_T"},
        {"AlturaS", nullptr, "8", "maior ou igual 8 metros", "AlturaS"},
        {"AlturaS", "Chorume", "3,5", "não pode ser MAIOR que", "CompCanalizacao_S"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " " + caso.digitado);
        Program program;
        Dialogs dialogs;
        SelecaoSR window(program.estado);
        show(window);
        dialogs.otherwise([](QWidget&) {}); // the notices of the choices
        if (caso.agua)
            choose(window, "Tipo_Agua", caso.agua);
        if (QString(caso.campo) == "A_M_S")
            choose(window, "Selecao", "Direta");
        turnTabsTo(window, caso.campo);
        dialogs.expectMessage(caso.mensagem);
        type(window, caso.campo, caso.digitado);
        ASSERT_TRUE(dialogs.allSeen());
        const QString esperado = QString(caso.foco) + ": 5";
        EXPECT_EQ(digitar(window, '5'), esperado);
        dialogs.otherwise([](QWidget&) {});
        QTest::keyClick(window.focusWidget(), Qt::Key_Return); // the edit ends before the window
    }
}

} // namespace zirn::test

namespace zirn::test {

/// An opening and Novo show the typed bores as a new selection does, whatever the file before gave them, so
/// that a save writes what the file held.
TEST(SelecaoSR, AnOpeningAndNovoShowTheTypedBoresOfANewSelection)
{
    QTemporaryDir pasta;
    const QString comum = pasta.filePath("comum.sp5"), zeros = pasta.filePath("zeros.sp5");
    Program program;
    Dialogs dialogs;
    dialogs.otherwise([](QWidget&) {});
    SelecaoSR window(program.estado);
    show(window);
    type(window, "Vazao", "10");
    dialogs.expectFile(comum);
    click(window, "cmdSalvar");
    ASSERT_TRUE(dialogs.allSeen());
    Result<QStringList> linhas = readLines(comum);
    ASSERT_TRUE(linhas);
    const QStringList originais = *linhas;
    ASSERT_EQ(originais[17], "0");
    ASSERT_EQ(originais[29], "0");
    QStringList comZeros = originais;
    comZeros[16] = comZeros[28] = "";
    comZeros[17] = comZeros[29] = "0.0000000";
    ASSERT_TRUE(writeLines(zeros, comZeros));

    const auto salvoApos = [&](const std::function<void()>& passo) {
        dialogs.expectFile(zeros);
        click(window, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        // The bore's field keeps five decimals: "0.0000000" shows as typing it shows.
        EXPECT_EQ(textOf(window, "Bitola_SMMD"), "0,00000");
        passo();
        const QString salvo = pasta.filePath("salvo.sp5");
        QFile::remove(salvo);
        dialogs.expectFile(salvo);
        click(window, "cmdSalvar");
        ASSERT_TRUE(dialogs.allSeen());
        const Result<QStringList> escritas = readLines(salvo);
        ASSERT_TRUE(escritas);
        EXPECT_EQ((*escritas)[17], "0");
        EXPECT_EQ((*escritas)[29], "0");
    };
    // The opening says that the stretches without a gauge or a bore take a new selection's gauge, so the
    // design it opened is not the file's and leaving it asks.
    salvoApos([&] {
        dialogs.expectMessage("Deseja salvar", QMessageBox::No);
        dialogs.expectFile(comum);
        click(window, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
    });
    salvoApos([&] {
        dialogs.expectMessage("Deseja salvar", QMessageBox::No);
        click(window, "cmdNovo");
        ASSERT_TRUE(dialogs.allSeen());
        type(window, "Vazao", "10");
    });
}

} // namespace zirn::test

namespace zirn::test {

/// A press on Novo that takes the focus from a figure past its limit raises the limit's message, and the user
/// lets go of the mouse while it is up: Novo is not left drawn pressed, and the next click is one. The
/// suction head's message sends the focus on to the total head, which lets go of the button too; the
/// temperature's leaves the focus on Novo.
TEST(SelecaoSR, NovoIsNotLeftPressedByTheLimitMessageItsPressRaised)
{
    const struct {
        const char *campo, *digitado, *mensagem, *mostrado;
    } casos[]{{"A_M_S", "9", "maior que 8 metros", "8,00"},
              {"V_MTADA", "20", "ponto de congelamento", "32"}}; // °F
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        Program program;
        Dialogs dialogs;
        dialogs.otherwise([](QWidget&) {}); // the notices of the choices
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "Selecao", "Direta");
        choose(window, "Temperatura", "°Farenhait");
        turnTabsTo(window, caso.campo);
        auto* campo = child<QWidget>(window, caso.campo);
        QTest::mouseClick(campo, Qt::LeftButton);
        ASSERT_EQ(focusOf(window), caso.campo);
        for (const QChar c : QString(caso.digitado))
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);

        auto* novo = child<QAbstractButton>(window, "cmdNovo");
        QString mensagem;
        dialogs.otherwise([&](QWidget& box) {
            if (auto* caixa = qobject_cast<QMessageBox*>(&box))
                mensagem = caixa->text();
            QTest::mouseRelease(&box, Qt::LeftButton, {}, box.rect().center());
        });
        QTest::mousePress(novo, Qt::LeftButton, {}, novo->rect().center());
        QTest::qWait(20);
        EXPECT_TRUE(mensagem.contains(caso.mensagem)) << mensagem.toStdString();
        EXPECT_EQ(textOf(window, caso.campo), caso.mostrado);
        EXPECT_FALSE(novo->isDown());

        dialogs.otherwise({});
        dialogs.expectMessage("Deseja salvar", QMessageBox::No);
        QTest::mouseClick(novo, Qt::LeftButton, {}, novo->rect().center());
        EXPECT_TRUE(dialogs.allSeen()) << "the next click starts a new selection";
        EXPECT_FALSE(novo->isDown());
    }
}

} // namespace zirn::test

namespace zirn::test {

/// A calculated selection with a foot valve and two 90° bends in its 3" PVC suction (26,8 m and 2 × 1,5 m of
/// the catalogue's table), typed once in metres and once in feet, lists the same pumps at the same points:
/// every fitting of the suction counts in both.
TEST(SelecaoSR, ASuctionWithFittingsSelectsAlikeInMetresAndInFeetAboveTheSea)
{
    struct Ponto {
        QString modelo;
        double vazao, altura, perdaSuccao, npshDisponivel;
    };
    struct Corrida {
        QString equivalente;
        std::vector<Ponto> listadas;
    };
    const auto selecionar = [](bool pes) {
        Program program;
        SelecaoSR window(program.estado);
        show(window);
        if (pes)
            choose(window, "cmbUnidadeAltura", "pés");
        const auto altura = [pes](const char* metros, const char* emPes) { return pes ? emPes : metros; };
        // A site above the sea, where the feet and the metres of its altitude differ: 731 × 3,281 ft.
        type(window, "V_ARAM", altura("731", "2398,411"));
        type(window, "Vazao", "20");
        turnTab(window, "SSTab1", 1);
        type(window, "AlturaS", altura("2", "6,562"));
        type(window, "CompCanalizacao_S", altura("6", "19,686"));
        Dialogs dialogs;
        for (const auto& [botao, quantidade] : {std::pair{"Conexao_VPC", "1"}, {"Conexao_C90", "2"}}) {
            dialogs.expectMenu("mnuPVC");
            dialogs.expect("Preenche_CON", [quantidade](QWidget& dialogo) {
                type(dialogo, "V_Quantidade", quantidade);
                click(dialogo, "B_OK");
            });
            click(window, botao);
            EXPECT_TRUE(dialogs.allSeen()) << botao;
        }
        EXPECT_EQ(textOf(window, "Diam_Succao"), "3");
        turnTab(window, "SSTab1", 2);
        type(window, "AlturaRecalque1", altura("20", "65,62"));
        type(window, "CompCanalizacao_R1", altura("50", "164,05"));
        click(window, "cmdSelecionar");
        EXPECT_TRUE(dialogs.allSeen());
        Corrida corrida{textOf(window, "CEC_SUC"), {}};
        for (const selecao::PontoOperacao& p : child<selecao::ResultadoSelecaoView>(window, {})->listadas())
            corrida.listadas.push_back({p.bomba->modelo, p.vazao, p.altura, p.perdaSuccao, p.npshDisponivel});
        return corrida;
    };
    const Corrida metros = selecionar(false);
    const Corrida pes = selecionar(true);
    EXPECT_TRUE(metros.equivalente.contains(" 29,8 ")) << metros.equivalente; // 26,8 + 2 × 1,5 m
    EXPECT_TRUE(pes.equivalente.contains(" 97,77 ")) << pes.equivalente;      // 29,8 × 3,281 ft
    ASSERT_FALSE(metros.listadas.empty());
    ASSERT_EQ(pes.listadas.size(), metros.listadas.size());
    for (std::size_t i = 0; i < metros.listadas.size(); ++i) {
        const Ponto& m = metros.listadas[i];
        const Ponto& p = pes.listadas[i];
        EXPECT_EQ(p.modelo, m.modelo) << i;
        EXPECT_NEAR(p.perdaSuccao, m.perdaSuccao, 1e-9) << m.modelo;
        EXPECT_NEAR(p.vazao, m.vazao, 1e-9) << m.modelo;
        EXPECT_NEAR(p.altura, m.altura, 1e-9) << m.modelo;
        EXPECT_NEAR(p.npshDisponivel, m.npshDisponivel, 1e-9) << m.modelo;
    }
}

} // namespace zirn::test

namespace zirn::test {

/// An altitude above every inhabited place, 6000 m, is held to it; the message names the limit in the unit
/// the field shows it in: 19686 ft is 6000 x 3,281, and 8534,88 PSI 6000 x 1,42248.
TEST(SelecaoSR, AnAltitudeAboveEveryPlaceIsHeldToTheLimitItsMessageNamesInTheUnitShown)
{
    const struct {
        const char *unidade, *mostrado, *limite;
    } casos[]{{"metros", "6000", "6000 metros"},
              {"pés", "19686", "(19686 pés)"},
              {"PSI", "8534,88", "8534,88 PSI"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.unidade);
        Program program;
        Dialogs dialogs;
        SelecaoSR window(program.estado);
        show(window);
        choose(window, "cmbUnidadeAltura", caso.unidade);
        turnTabsTo(window, "V_ARAM");
        dialogs.expectMessage(QString("O valor máximo admitido é de ") +
                              (caso.unidade == std::string_view("pés") ? "6000 metros " : "") + caso.limite);
        type(window, "V_ARAM", "95784,314256");
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(window, "V_ARAM"), caso.mostrado);
        EXPECT_NEAR(window.entradas().local.altitude, 6000, 1e-9);
    }
}

/// An altitude typed in one height unit is kept as the figure that the field shows in the next, which its
/// file then writes: 999 typed in PSI shows and is saved in feet as the field shows it, with no conversion's
/// tail.
TEST(SelecaoSR, AnAltitudeKeptOverAHeightUnitChangeIsTheFigureItsFieldShows)
{
    Program program;
    SelecaoSR window(program.estado);
    show(window);
    Dialogs dialogs;
    dialogs.otherwise({});
    choose(window, "cmbUnidadeAltura", "PSI");
    type(window, "V_ARAM", "999");
    choose(window, "cmbUnidadeAltura", "pés");
    // 999 / 1,42248 x 3,281 = 2304,22853045...
    EXPECT_EQ(textOf(window, "V_ARAM"), "2304,229");
    const QString arquivo = program.path("altitude.sp5");
    dialogs.expectFile(arquivo);
    click(window, "cmdSalvar");
    EXPECT_EQ(must(readLines(arquivo)).value(10), "2304.229");

    // A city's altitude in whole metres goes through every unit unchanged: 350 m.
    choose(window, "cmbUnidadeAltura", "metros");
    type(window, "V_ARAM", "350");
    for (const char* unidade : {"PSI", "pés", "metros"})
        choose(window, "cmbUnidadeAltura", unidade);
    EXPECT_EQ(textOf(window, "V_ARAM"), "350");
}

} // namespace zirn::test

namespace zirn::test {

namespace {

void typeIn(QWidget& window, const QString& campo, const QString& texto)
{
    turnTabsTo(window, campo);
    type(window, campo, texto);
}

/// A fitting from the palette into the stretch whose length field is `comprimento`.
void addFitting(QWidget& window, Dialogs& dialogs, const QString& comprimento, Conexao tipo)
{
    turnTabsTo(window, comprimento);
    dialogs.expect("Preenche_CON", [](QWidget& dialogo) {
        type(dialogo, "V_Quantidade", "2");
        click(dialogo, "B_OK");
    });
    emit child<selecao::PaletaConexoes>(window, {})->escolhida({tipo, TipoMaterial::PVC});
}

} // namespace

/// Every line of a selection file has a control, and any of them changed after an opening makes the close
/// ask to save, and the save write it: the surface pump in the calculated and in the direct mode, and the
/// well.
TEST(SelecaoSR, EveryLineOfTheFileChangedAfterAnOpeningMakesTheCloseAsk)
{
    using Mudar = std::function<void(QWidget&, Dialogs&)>;
    const auto digitar = [](const char* campo, const char* texto) {
        return Mudar([=](QWidget& w, Dialogs&) { typeIn(w, campo, texto); });
    };
    const auto outra = [](const char* lista) {
        return Mudar([=](QWidget& w, Dialogs&) { chooseAnother(w, lista); });
    };
    const auto conexao = [](const char* comprimento) {
        return Mudar([=](QWidget& w, Dialogs& d) { addFitting(w, d, comprimento, Conexao::C45); });
    };
    struct Mudanca {
        int linha; ///< of the file, from 1, that the change writes otherwise
        Mudar mudar;
    };
    struct Arquivo {
        QStringList linhas;
        std::vector<Mudanca> mudancas;
    };
    Program program;
    const auto linhas = [&](const selecao::Entradas& entradas) {
        return selecao::linhasArquivo(entradas, program.estado.catalogo, Idioma::Portugues);
    };
    // A surface pump with a fitting on the suction and the first stretch, three stretches in use.
    selecao::Entradas horizontal;
    horizontal.local.aplicarCidade({"AC", "Rio Branco", 31, 153});
    horizontal.vazao = 10;
    horizontal.succao = {.comprimento = 6, .conexoes = {{{Conexao::VPC, TipoMaterial::Metal}, 1}}};
    horizontal.alturaSuccao = 3;
    horizontal.recalque = {zirn::Trecho{.material = TipoMaterial::Metal,
                                        .bitola = Bitola::Mm50,
                                        .comprimento = 40,
                                        .conexoes = {{{Conexao::C90, TipoMaterial::PVC}, 2}}},
                           zirn::Trecho{.bitola = Bitola::Mm50, .comprimento = 20},
                           zirn::Trecho{.bitola = Bitola::Mm50, .comprimento = 10}};
    horizontal.alturaRecalque = 30;
    const Arquivo superficie{linhas(horizontal),
                             {{1, outra("Frequencia")},
                              {2, outra("cmbUnidades")},
                              {3, outra("cmbUnidadeAltura")},
                              {4, outra("Selecao")},
                              {5, outra("Sistema")},
                              {6, outra("Tipo_Agua")},
                              {7, outra("V_Estado")},
                              {8, outra("V_Municipio")},
                              {9, digitar("V_MTADA", "31,5")},
                              {10, outra("Temperatura")},
                              {11, digitar("V_ARAM", "812,5")},
                              {13, digitar("Vazao", "13,6")},
                              {17, outra("Bitola_S")},
                              {18, digitar("Bitola_SMMD", "77,5")},
                              {19, digitar("CompCanalizacao_S", "7,3")},
                              {20, outra("TipoMaterial_Tubos_S")},
                              {21, digitar("AlturaS", "2,35")},
                              {22, conexao("CompCanalizacao_S")},
                              {25, digitar("AlturaRecalque1", "31,7")},
                              {27, digitar("Pressao_Requerida", "4,6")},
                              {29, outra("UnidadePressao1")},
                              {31, outra("Bitola_R1")},
                              {32, digitar("Bitola_RMMD1", "52,5")},
                              {33, outra("Bitola_R2")},
                              {34, digitar("Bitola_RMMD2", "44,2")},
                              {35, outra("Bitola_R3")},
                              {36, digitar("Bitola_RMMD3", "38,1")},
                              {37, outra("TipoMaterial_Tubos_R1")},
                              {38, outra("TipoMaterial_Tubos_R2")},
                              {39, outra("TipoMaterial_Tubos_R3")},
                              {40, digitar("CompCanalizacao_R1", "41,2")},
                              {41, digitar("CompCanalizacao_R2", "21,3")},
                              {42, digitar("CompCanalizacao_R3", "11,4")},
                              {43, conexao("CompCanalizacao_R1")},
                              {46, conexao("CompCanalizacao_R2")},
                              {47, conexao("CompCanalizacao_R3")}}};
    selecao::Entradas diretaHorizontal =
        selecao::escolherSistema({}, selecao::Modo::Direta, selecao::Sistema::Horizontal);
    selecao::escolherAgua(diretaHorizontal, selecao::aguaParticulas);
    diretaHorizontal.vazao = 20;
    diretaHorizontal.alturaManometricaSuccao = 2;
    diretaHorizontal.alturaManometricaTotal = 30;
    const Arquivo direta{
        linhas(diretaHorizontal),
        {{14, digitar("A_M_S", "2,35")}, {15, digitar("A_M_T", "31,2")}, {16, outra("V_DS")}}};
    selecao::Entradas submersa =
        selecao::escolherSistema({}, selecao::Modo::Calculada, selecao::Sistema::Submersa);
    submersa.vazao = 8;
    submersa.poco = {.vazao = 9,
                     .diametro = 152.4,
                     .profundidade = 60,
                     .nivelEstatico = 20,
                     .nivelDinamico = 30,
                     .profundidadeBomba = 50};
    submersa.alturaRecalque = 45;
    submersa.recalque[0].comprimento = 50;
    submersa.recalque[0].conexoes = {{{Conexao::VRV, TipoMaterial::Metal}, 1}};
    submersa.recalque[1].comprimento = 12;
    const Arquivo poco{linhas(submersa),
                       {{9, digitar("Vazao_Poco", "9,7")},
                        {10, digitar("Vazao", "7,35")},
                        {12, digitar("AlturaRecalque1", "46,5")},
                        {13, digitar("Pressao_Requerida", "8,3")},
                        {32, digitar("V_DIP", "150")},
                        {33, digitar("V_PP", "61,5")},
                        {34, digitar("V_NE", "21,5")},
                        {35, digitar("V_ND", "31,5")},
                        {36, digitar("V_PB", "51,5")}}};

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("aberto.sp5");
    const QString mudado = pasta.filePath("mudado.sp5");
    const auto abrir = [&](SelecaoSR& window, Dialogs& dialogs) {
        show(window);
        dialogs.otherwise([](QWidget&) {}); // the notices that the opening's run and the changes raise
        dialogs.expectFile(caminho);
        click(window, "cmdAbrir");
        ASSERT_TRUE(dialogs.allSeen());
        ASSERT_EQ(window.windowTitle(), "Sistemas Convencionais (" + caminho + ")");
    };
    for (const Arquivo* arquivo : {&superficie, &direta, &poco}) {
        SCOPED_TRACE(arquivo->linhas[4].toStdString() + ", " + arquivo->linhas[3].toStdString());
        ASSERT_TRUE(writeLines(caminho, arquivo->linhas));
        {
            SelecaoSR window(program.estado);
            Dialogs dialogs;
            abrir(window, dialogs);
            click(window, "cmdFechar");
            EXPECT_FALSE(window.isVisible()) << "nothing changed, nothing asked";
        }
        for (const Mudanca& mudanca : arquivo->mudancas) {
            SCOPED_TRACE("line " + std::to_string(mudanca.linha));
            SelecaoSR window(program.estado);
            Dialogs dialogs;
            abrir(window, dialogs);
            mudanca.mudar(window, dialogs);
            // Saved at the question, the file holds the change at its line.
            QFile::remove(mudado);
            dialogs.expectMessage("Deseja salvar", QMessageBox::Yes);
            dialogs.expectFile(mudado);
            click(window, "cmdFechar");
            EXPECT_TRUE(dialogs.allSeen());
            EXPECT_FALSE(window.isVisible());
            const QStringList salvas = must(readLines(mudado));
            const auto linha = static_cast<qsizetype>(mudanca.linha - 1);
            EXPECT_NE(salvas.value(linha), arquivo->linhas.value(linha));
        }
    }
}

} // namespace zirn::test
