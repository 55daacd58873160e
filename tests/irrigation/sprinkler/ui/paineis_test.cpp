/*
 * Drives two irrigation design panels, PainelEmissor for choosing an emitter and AbasLinhas for
 * pipes and fittings, as a user would: it finds widgets by object name, clicks, types and reads
 * back the cell texts. Each test takes its catalogues from the database of its own Program, hands
 * them to the panel, calls mostrar with the design's entries and then shows the widget, in that
 * order. Results are checked both on screen and behind it, in the entries, the signals and the
 * catalogue loaded again from the database. Windows that a click or a restore opens are answered
 * by a Dialogs object, which has to be told what to expect before the action that opens them.
 */
#include "irrigation/sprinkler/ui/abas_linhas.h"
#include "irrigation/sprinkler/ui/painel_emissor.h"
#include "support/layout.h"
#include "support/program.h"
#include "support/user.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace zirn::irrigation {
namespace {

using namespace test;
using enum TipoLinha;

// GoogleTest builds a new fixture for each test, so records inserted by one test are not in the
// catalogues that the next one loads here. The order of the members matters: program comes first
// because the initialisers below it read its database. The vectors are copies in memory, and a
// test that inserts a record must load them again before a panel can list it.
struct Paineis : ::testing::Test {
    Program program;
    std::vector<Aspersor> aspersores = *TabelaCatalogo<Aspersor>::carregar(program.estado.database);
    std::vector<MicroAspersor> micros = *TabelaCatalogo<MicroAspersor>::carregar(program.estado.database);
    TabelasConexoes tabelas = *carregarTabelasConexoes(program.estado.database);
    // Starts with no emitter chosen. Tests change the units, system and emitter type here before
    // mostrar, so that the panel opens on them.
    EntradasAspersao entradas;
};

// Follows one emitter through its states: offered by a double click, marked by confirmar, unmarked
// by desfazer, found again by restaurar and dropped by reiniciar. The first column of
// GradeAspersor tells them apart, " " for a plain row and " X" for the confirmed one.
TEST_F(Paineis, ADoubleClickedRowIsOfferedAndMarkedOnceConfirmed)
{
    PainelEmissor painel(program.estado);
    painel.setCatalogo(aspersores, micros);
    painel.mostrar(entradas);
    show(painel);
    const QStringList modelos = entriesOf(painel, "ASPERSOR");
    ASSERT_FALSE(modelos.isEmpty());
    EXPECT_EQ(modelos, modelosAspersor(aspersores, TipoAspersor::Aspersor));
    // Nothing to edit before a model lists its rows.
    EXPECT_FALSE(child<QWidget>(painel, "Editar_ASP_MICRO")->isEnabled());

    choose(painel, "ASPERSOR", modelos.front());
    // Ring nozzle and square layout are what the panel starts with, so the expected rows are
    // worked out with these two although the test has not clicked either option.
    const auto variantes = variantesAspersor(aspersores, modelos.front(), Bocal::Anel, Montagem::Quadrado);
    ASSERT_FALSE(variantes.empty());
    const QList<QStringList> linhas = cellsOf(painel, "GradeAspersor");
    ASSERT_EQ(linhas.size(), static_cast<qsizetype>(variantes.size()));
    // Column 0 holds the mark, so mid(1) leaves the cells that celulasAspersor produces.
    EXPECT_EQ(linhas[0].mid(1), celulasAspersor(variantes[0], entradas.unidades));
    // The maker shown is that of the model's last row, not of the first; the two could differ if a
    // model's rows named different makers.
    EXPECT_EQ(textOf(painel, "Desc_Aspersor"), variantes.back().marca);

    QSignalSpy oferecido(&painel, &PainelEmissor::oferecido);
    // A double click emits oferecido and fills aspersorOferecido, but the row stays unmarked. The
    // mark waits for confirmar, which leaves the code that receives the signal free to decide in
    // between.
    doubleClickCell(painel, "GradeAspersor", 0, 1);
    ASSERT_EQ(oferecido.count(), 1);
    ASSERT_TRUE(painel.aspersorOferecido());
    EXPECT_EQ(painel.aspersorOferecido()->id, variantes[0].id);
    EXPECT_EQ(cellsOf(painel, "GradeAspersor")[0][0], " ");
    painel.confirmar();
    EXPECT_EQ(cellsOf(painel, "GradeAspersor")[0][0], " X");
    EXPECT_EQ(cellsOf(painel, "GradeAspersor_Escolhido")[0].mid(1),
              celulasAspersor(*painel.aspersorOferecido(), entradas.unidades, true));
    screenshot(painel, "painel_emissor_aspersor");

    // A project's emitter is found again among its model's rows.
    painel.desfazer();
    // desfazer takes the mark off the row, so the " X" found after restaurar must come from the
    // restore and not from the earlier confirmation.
    EXPECT_EQ(cellsOf(painel, "GradeAspersor")[0][0], " ");
    // The emitter is passed in display units together with those units, the form in which a
    // project holds it. The last row is used because the first one was marked before, so a
    // leftover mark could not pass for a match.
    EXPECT_TRUE(painel.restaurar(aspersorExibido(variantes.back(), entradas.unidades), entradas.unidades));
    EXPECT_EQ(cellsOf(painel, "GradeAspersor").back()[0], " X");

    // A new design starts again from the ring nozzle and the square layout, with no model.
    const auto triangulo = std::find_if(modelos.begin(), modelos.end(), [&](const QString& modelo) {
        // Not every model needs to have a triangular layout, so the test looks for one that does.
        // The assertion that follows guards the dereference of the iterator.
        return opcoesModelo(aspersores, modelo)->triangulo;
    });
    ASSERT_NE(triangulo, modelos.end());
    choose(painel, "ASPERSOR", *triangulo);
    click(painel, "Op_Triangulo");
    EXPECT_FALSE(child<QRadioButton>(painel, "Op_Quadrado")->isChecked());
    // Op_Triangulo was chosen just before, so finding Op_Quadrado checked afterwards shows that
    // reiniciar really resets the layout.
    painel.reiniciar();
    EXPECT_TRUE(child<QRadioButton>(painel, "Op_Quadrado")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(painel, "Op_Anel")->isChecked());
    EXPECT_EQ(textOf(painel, "ASPERSOR"), "");
    EXPECT_TRUE(cellsOf(painel, "GradeAspersor").isEmpty());
    EXPECT_EQ(painel.listaModelos()->objectName(), "ASPERSOR");
}

// Restores the same emitter four times and tells the outcomes apart: Encontrado while its figures
// match a row, Recusado after No, Incluido after Yes, and Encontrado again once the record is in
// the catalogue.
TEST_F(Paineis, AProjectsEmitterThatTheCatalogueLacksIsPutBackOnYesOnly)
{
    PainelEmissor painel(program.estado);
    painel.setCatalogo(aspersores, micros);
    // Feet are set before both mostrar and aspersorExibido, so the project's figures and the panel
    // use the same units. The match has to survive the conversion from the catalogue's own units.
    entradas.unidades.altura = UnidadeAltura::Pes;
    painel.mostrar(entradas);
    show(painel);
    // A project keeps the figures as displayed, not as stored, and aspersorExibido makes that form
    // from a catalogue row.
    Aspersor guardado = aspersorExibido(aspersores.front(), entradas.unidades);
    entradas.aspersor = guardado;
    EXPECT_EQ(*painel.restaurarEmissor(entradas, program.estado.database),
              PainelEmissor::Restauro::Encontrado);

    // Edited since: its throw no longer matches.
    entradas.aspersor->alcance += 1;
    {
        // Each answer has a Dialogs of its own in a block, so allSeen speaks for that one question
        // and no expectation is carried over to the next restore.
        Dialogs dialogs;
        dialogs.expectMessage("não foi encontrado no catálogo", QMessageBox::No);
        EXPECT_EQ(*painel.restaurarEmissor(entradas, program.estado.database),
                  PainelEmissor::Restauro::Recusado);
        EXPECT_TRUE(dialogs.allSeen());
    }
    {
        Dialogs dialogs;
        dialogs.expectMessage("Deseja incluí-lo no banco de dados?", QMessageBox::Yes);
        EXPECT_EQ(*painel.restaurarEmissor(entradas, program.estado.database),
                  PainelEmissor::Restauro::Incluido);
        EXPECT_TRUE(dialogs.allSeen());
    }
    // Loaded from the database rather than taken from the panel, so the check covers what was
    // written. One record more after a No and a Yes means that the No wrote nothing.
    const auto depois = *TabelaCatalogo<Aspersor>::carregar(program.estado.database);
    ASSERT_EQ(depois.size(), aspersores.size() + 1);
    EXPECT_EQ(depois.back().obs, "X");
    EXPECT_EQ(depois.back().codigo, 4);
    EXPECT_EQ(cellsOf(painel, "GradeAspersor").back()[0], " X");
    ASSERT_TRUE(painel.aspersorOferecido());
    // The panel offers the stored record with the id the database gave it, not the copy from the
    // project, which could not be used later to edit the row by its key.
    EXPECT_EQ(painel.aspersorOferecido()->id, depois.back().id);
    // Opened again, it is found: exactly one record was added.
    EXPECT_EQ(*painel.restaurarEmissor(entradas, program.estado.database),
              PainelEmissor::Restauro::Encontrado);
    EXPECT_EQ(TabelaCatalogo<Aspersor>::carregar(program.estado.database)->size(), depois.size());
}

// Matching has to ignore blanks at either end of a name, while the list goes on showing the name
// as stored. Without that, the emitter would count as missing and the panel would ask to add a
// second copy of it.
TEST_F(Paineis, ARowStoredWithBlanksAroundItsNamesIsFoundByTheNamesAFileGivesBack)
{
    // Rows that an earlier version stored as typed; the file reads each line without the blanks around it.
    Aspersor aspersor = aspersores.front();
    aspersor.id = 0;
    aspersor.modelo = " A-1 (Usuário)";
    aspersor.bocalXBico = "3x2 ";
    // The sprinkler has a blank before its model and one after its nozzle, so both ends and both
    // name fields are covered.
    must(TabelaCatalogo<Aspersor>::inserir(program.estado.database, aspersor));
    MicroAspersor micro = micros.front();
    micro.id = 0;
    micro.modelo = " M-1 (Usuário)";
    must(TabelaCatalogo<MicroAspersor>::inserir(program.estado.database, micro));
    // Loaded again after the inserts, so the panels below know the two new rows and the sizes
    // compared at the end already include them.
    aspersores = *TabelaCatalogo<Aspersor>::carregar(program.estado.database);
    micros = *TabelaCatalogo<MicroAspersor>::carregar(program.estado.database);

    // Sprinklers and micro-sprinklers are held in separate tables and optional entries, so the
    // same restore is run once for each kind.
    for (const bool eMicro : {false, true}) {
        PainelEmissor painel(program.estado);
        painel.setCatalogo(aspersores, micros);
        EntradasAspersao lidas = entradas;
        if (eMicro) {
            lidas.sistema = Sistema::Microaspersao;
            lidas.tipoEmissor = TipoEmissor::Microaspersor;
            // Only the names differ from the stored row. The figures go through microExibido and
            // therefore still match, which leaves the blanks as the one thing that could prevent
            // the match.
            MicroAspersor lido = microExibido(micro, lidas.unidades);
            lido.modelo = "M-1 (Usuário)";
            lidas.microaspersor = lido;
        } else {
            Aspersor lido = aspersorExibido(aspersor, lidas.unidades);
            lido.modelo = "A-1 (Usuário)";
            lido.bocalXBico = "3x2";
            lidas.aspersor = lido;
        }
        painel.mostrar(lidas);
        show(painel);
        Dialogs dialogs; // nothing is asked
        EXPECT_EQ(*painel.restaurarEmissor(lidas, program.estado.database),
                  PainelEmissor::Restauro::Encontrado)
            << eMicro;
        EXPECT_EQ(textOf(painel, eMicro ? "MICROASPERSOR" : "ASPERSOR"),
                  eMicro ? " M-1 (Usuário)" : " A-1 (Usuário)");
    }
    // The sizes equal those loaded after the inserts, so neither restore added a record.
    EXPECT_EQ(TabelaCatalogo<Aspersor>::carregar(program.estado.database)->size(), aspersores.size());
    EXPECT_EQ(TabelaCatalogo<MicroAspersor>::carregar(program.estado.database)->size(), micros.size());
}

// Covers a project that has a model listed but no emitter chosen. There is then no record to put
// back, so the user gets a message and not a question, and the result is Encontrado although the
// model is not in the catalogue.
TEST_F(Paineis, AModelListedThatTheCatalogueLacksIsToldAndStaysShownToBeWrittenAgain)
{
    for (const bool micro : {false, true}) {
        SCOPED_TRACE(micro ? "micro" : "aspersor");
        PainelEmissor painel(program.estado);
        painel.setCatalogo(aspersores, micros);
        EntradasAspersao e = entradas;
        if (micro) {
            e.sistema = Sistema::Microaspersao;
            e.tipoEmissor = TipoEmissor::Microaspersor;
        }
        painel.mostrar(e);
        show(painel);
        const char* lista = micro ? "MICROASPERSOR" : "ASPERSOR";
        // Read before the restore, so it holds the catalogue's models alone. The last check of the
        // loop compares against it to show that the foreign model has left the list.
        const QStringList modelos = entriesOf(painel, lista);
        // Nozzle and layout are deliberately not the ones the panel starts with, Anel and
        // Quadrado, so a value that comes back through listado must have been taken from here.
        e.listado = {"XP-99", "Vertente", Bocal::Conico, Montagem::Triangulo};
        Dialogs dialogs;
        dialogs.expectMessage("deste projeto não foi encontrado no catálogo (XP-99, Vertente).");
        EXPECT_EQ(*painel.restaurarEmissor(e, program.estado.database), PainelEmissor::Restauro::Encontrado);
        EXPECT_TRUE(dialogs.allSeen());
        EXPECT_EQ(textOf(painel, lista), "XP-99");
        EXPECT_EQ(textOf(painel, "Desc_Aspersor"), "Vertente");
        EXPECT_TRUE(cellsOf(painel, "GradeAspersor").isEmpty());
        // listado gives back what the project brought, so saving the project again does not lose a
        // model that the catalogue cannot supply. The nozzle is compared for sprinklers alone.
        const EmissorListado listado = painel.listado();
        EXPECT_EQ(listado.modelo, "XP-99");
        EXPECT_EQ(listado.marca, "Vertente");
        if (!micro) {
            EXPECT_EQ(listado.bocal, Bocal::Conico);
        }
        // It is shown, not offered: the catalogue's models are what the user can choose.
        auto* combo = child<QComboBox>(painel, lista);
        const int indice = combo->findText("XP-99");
        ASSERT_GE(indice, 0);
        // The name is an item of the combo box, which lets it be shown as the current text, but
        // the item is disabled so that it cannot be picked.
        EXPECT_FALSE(combo->model()->index(indice, 0).flags().testFlag(Qt::ItemIsEnabled));
        // Another model, and then a new design, let it go.
        choose(painel, lista, modelos.front());
        painel.reiniciar();
        EXPECT_EQ(entriesOf(painel, lista), modelos);
    }
}

/// The chosen emitter's one-row grid shows each value under the heading of its column in the list above,
/// at either size of the window and in either language; the list's mark column keeps its room as the mark
/// appears.
TEST_F(Paineis, TheChosenEmitterStandsUnderTheColumnsOfTheList)
{
    struct Caso {
        Idioma idioma;
        QSize tamanho;
        Sistema sistema;
    };
    // Takes the left edge and the width of each column. Two grids with equal lists have their
    // columns one under the other, which comparing widths alone would not show as directly.
    const auto colunas = [](const QTableWidget* grade) {
        QList<std::pair<int, int>> result;
        for (int c = 0; c < grade->columnCount(); ++c)
            result << std::pair{grade->columnViewportPosition(c), grade->columnWidth(c)};
        return result;
    };
    // Four of the eight combinations are enough to meet each pair of settings once: both languages
    // at both sizes, both systems at both sizes, and both languages with both systems.
    for (const Caso& caso : {Caso{Idioma::Portugues, {1020, 620}, Sistema::Aspersao},
                             Caso{Idioma::Espanhol, {1916, 1000}, Sistema::Aspersao},
                             Caso{Idioma::Espanhol, {1020, 620}, Sistema::Microaspersao},
                             Caso{Idioma::Portugues, {1916, 1000}, Sistema::Microaspersao}}) {
        const std::string onde =
            std::to_string(caso.tamanho.width()) + " " + std::to_string(int(caso.sistema));
        // Set before the panel is built, so texts written during construction are already in the
        // language of the case.
        program.estado.idioma = caso.idioma;
        PainelEmissor painel(program.estado);
        painel.setCatalogo(aspersores, micros);
        entradas.sistema = caso.sistema;
        entradas.tipoEmissor =
            caso.sistema == Sistema::Aspersao ? TipoEmissor::Aspersor : TipoEmissor::Microaspersor;
        painel.mostrar(entradas);
        show(painel, caso.tamanho);
        const QString lista = caso.sistema == Sistema::Aspersao ? "ASPERSOR" : "MICROASPERSOR";
        choose(painel, lista, entriesOf(painel, lista).front());
        const auto* grade = child<QTableWidget>(painel, "GradeAspersor");
        // Row 1 is double clicked below, so at least two rows are needed.
        ASSERT_GT(grade->rowCount(), 1) << onde;
        // Measured before the mark exists, to be compared with the widths once " X" stands in
        // column 0.
        const auto antes = colunas(grade);
        doubleClickCell(painel, "GradeAspersor", 1, 1);
        painel.confirmar();
        // Lets pending layout and resize events run, so the columns are measured in their final
        // places.
        QCoreApplication::processEvents();
        ASSERT_EQ(cellsOf(painel, "GradeAspersor")[1][0], " X") << onde;
        EXPECT_EQ(colunas(grade), antes) << onde;
        EXPECT_EQ(colunas(child<QTableWidget>(painel, "GradeAspersor_Escolhido")), colunas(grade)) << onde;
        // As the interface texts write it: "ítem", "íten".
        EXPECT_TRUE(child<QLabel>(painel, "Quadro1")
                        ->text()
                        .startsWith(caso.idioma == Idioma::Portugues
                                        ? QString("Duplo-Clique no ítem da tabela")
                                        : QString("Doble clique en el íten de la tabla")))
            << onde;
    }
}

// Row and variant are compared by position: row n of the grid stands for variantes[n], which is
// why the double click on row 1 has to offer the id of variantes[1]. The model therefore needs at
// least two variants.
TEST_F(Paineis, MicroSprinklersListTheirVariantsInSpanish)
{
    program.estado.idioma = Idioma::Espanhol;
    PainelEmissor painel(program.estado);
    painel.setCatalogo(aspersores, micros);
    entradas.sistema = Sistema::Microaspersao;
    entradas.tipoEmissor = TipoEmissor::Microaspersor;
    entradas.unidades.vazao = UnidadeVazao::LitrosHora;
    painel.mostrar(entradas);
    show(painel);
    const QStringList modelos = entriesOf(painel, "MICROASPERSOR");
    ASSERT_FALSE(modelos.isEmpty());
    choose(painel, "MICROASPERSOR", modelos.front());
    const auto variantes = variantesMicro(micros, modelos.front());
    ASSERT_EQ(cellsOf(painel, "GradeAspersor").size(), static_cast<qsizetype>(variantes.size()));
    // Column 4 is the nozzle colour, taken from the Spanish half of the bilingual name.
    EXPECT_EQ(cellsOf(painel, "GradeAspersor")[0][4], variantes[0].corBocal.es);
    EXPECT_EQ(textOf(painel, "Quadro1"),
              "Doble clique en el íten de la tabla para marcar el Microaspersor deseado. "
              "Para alterar o excluir, marcar y clicar el botón Editar.");
    EXPECT_EQ(child<QTabWidget>(painel, "Tab_ASP")->tabText(0), "Tabla de Microaspersores");
    doubleClickCell(painel, "GradeAspersor", 1, 1);
    ASSERT_TRUE(painel.microOferecido());
    EXPECT_EQ(painel.microOferecido()->id, variantes[1].id);
    screenshot(painel, "painel_emissor_micro");
}

TEST_F(Paineis, AMicroSprinklerPutBackFromAProjectNamesItsNozzleColourInBothLanguages)
{
    // A project file keeps the colour in its own language only, and reads it back into both names.
    struct Caso {
        Idioma idioma;
        const char* salva;
        Bilingue esperada;
    };
    // The first two cases start from opposite languages and must reach the same pair: "Preto" read
    // in Portuguese gains "Negro", and "Negro" read in Spanish gains "Preto". "Azul" is the same
    // word in both, so equal names are the right answer there.
    const Caso casos[]{{Idioma::Portugues, "Preto", {"Preto", "Negro"}},
                       {Idioma::Espanhol, "Negro", {"Preto", "Negro"}},
                       {Idioma::Portugues, "Azul", {"Azul", "Azul"}}};
    entradas.sistema = Sistema::Microaspersao;
    entradas.tipoEmissor = TipoEmissor::Microaspersor;
    entradas.unidades.vazao = UnidadeVazao::LitrosHora;
    // Records that a fault of an earlier version put back with one name in both fields, which the
    // catalogue's own pairs outweigh.
    for (const char* cor : {"Preto", "Negro"}) {
        MicroAspersor ruim = micros.front();
        // With these rows in the table, the Portuguese name "Preto" belongs to both Preto/Negro
        // and Preto/Preto. The lookup of the second name has to settle on the first of these, so
        // taking any row that matches is not enough.
        ruim.corBocal = {cor, cor};
        ASSERT_TRUE(TabelaCatalogo<MicroAspersor>::inserir(program.estado.database, ruim));
    }
    for (const Caso& caso : casos) {
        program.estado.idioma = caso.idioma;
        // Loaded inside the loop because each case adds a record. The expected size is then this
        // catalogue plus one, whatever the earlier cases have added.
        const auto catalogo = *TabelaCatalogo<MicroAspersor>::carregar(program.estado.database);
        PainelEmissor painel(program.estado);
        painel.setCatalogo(aspersores, catalogo);
        painel.mostrar(entradas);
        show(painel);
        const auto daCor = std::ranges::find_if(
            catalogo, [&](const MicroAspersor& m) { return m.corBocal(caso.idioma) == caso.salva; });
        ASSERT_NE(daCor, catalogo.end());
        MicroAspersor salvo = microExibido(*daCor, entradas.unidades);
        // Overwrites the catalogue's pair with the single saved name in both fields, as a project
        // file gives it back.
        salvo.corBocal = {caso.salva, caso.salva};
        // The index of the case comes from its address, which works because the loop binds a
        // reference to the array element and not a copy. The diameter grows by 1, 2 and 3, so a
        // case does not match the record added by an earlier one; the first two, both black, could
        // otherwise start from the same row.
        salvo.diametroMolhado +=
            static_cast<double>(1 + (&caso - casos)); // since edited, each case its own way
        entradas.microaspersor = salvo;
        Dialogs dialogs;
        dialogs.expectMessage(caso.idioma == Idioma::Portugues ? "Deseja incluí-lo" : "Desea incluirlo",
                              QMessageBox::Yes);
        EXPECT_EQ(*painel.restaurarEmissor(entradas, program.estado.database),
                  PainelEmissor::Restauro::Incluido)
            << caso.salva;
        EXPECT_TRUE(dialogs.allSeen());
        const auto depois = *TabelaCatalogo<MicroAspersor>::carregar(program.estado.database);
        ASSERT_EQ(depois.size(), catalogo.size() + 1);
        EXPECT_EQ(depois.back().corBocal, caso.esperada) << caso.salva;
        ASSERT_TRUE(painel.microOferecido());
        // The offered record is checked as well as the stored one, since the panel must not go on
        // with the one-language copy from the project.
        EXPECT_EQ(painel.microOferecido()->corBocal, caso.esperada) << caso.salva;
    }
}

// Counts catalogoAlterado along the way: one after the save, still one after an edit window closed
// without saving, and two after the factory rows are recovered. Code that listens to the signal
// can therefore take it as a real change of the table.
TEST_F(Paineis, TheEditorsAddAndEditARecordByItsKey)
{
    PainelEmissor painel(program.estado);
    painel.setCatalogo(aspersores, micros);
    entradas.sistema = Sistema::Microaspersao;
    entradas.tipoEmissor = TipoEmissor::Microaspersor;
    painel.mostrar(entradas);
    show(painel);
    QSignalSpy alterado(&painel, &PainelEmissor::catalogoAlterado);
    Dialogs dialogs;
    // The handler is registered before the click because the window runs inside that click, and
    // the handler is what fills it in and closes it.
    dialogs.expect("Gravar_MIC", [](QWidget& d) {
        // The editor adds " (Usuário)" to the typed model, so "Nova" is listed as "Nova (Usuário)"
        // and stays distinct from the factory models.
        type(d, "V_Modelo_Gen", "Nova");
        type(d, "Vazao_Asper", "0.035");
        type(d, "Pressao_Asper", "15");
        click(d, "cmdGravar");
    });
    click(painel, "Novo_ASP");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(alterado.count(), 1);
    EXPECT_EQ(textOf(painel, "MICROASPERSOR"), "Nova (Usuário)");
    // 0.035 m³/h is 35 l/h, shown in m³/h.
    ASSERT_EQ(cellsOf(painel, "GradeAspersor").size(), 1);
    EXPECT_EQ(cellsOf(painel, "GradeAspersor")[0][1], "0,035");

    // The edit form opens on the row's record; closed without saving, nothing changes.
    clickCell(painel, "GradeAspersor", 0, 1);
    dialogs.expect("Gravar_MIC_Edit",
                   [](QWidget& d) { EXPECT_EQ(textOf(d, "V_Modelo_Gen"), "Nova (Usuário)"); });
    click(painel, "Editar_ASP_MICRO");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(alterado.count(), 1);
    EXPECT_TRUE(child<QWidget>(painel, "Editar_ASP_MICRO")->isEnabled());
    screenshot(painel, "painel_emissor_editado");

    // The factory rows come back without the new model: the list falls back on its first.
    dialogs.expect("Gravar_MIC", [](QWidget& d) { click(d, "Recuperar"); });
    // Recuperar opens this confirmation from inside the Gravar_MIC window, so both handlers must
    // be in place before the one click that starts the chain.
    dialogs.expect("Aviso_Recuperar_MICRO", [](QWidget& d) { click(d, "cmdOK"); });
    click(painel, "Novo_ASP");
    ASSERT_TRUE(dialogs.allSeen());
    EXPECT_EQ(alterado.count(), 2);
    EXPECT_EQ(textOf(painel, "MICROASPERSOR"), entriesOf(painel, "MICROASPERSOR").front());
    EXPECT_FALSE(entriesOf(painel, "MICROASPERSOR").contains("Nova (Usuário)"));
}

// Guards against loss by rounding. An edit window shows rounded figures, and converting them back
// on save would change fields nobody touched: 21.1 m shows as 69,2 ft, and 69.2 / 3.281 is 21.09.
// Only the field that was typed in may be converted and stored.
TEST_F(Paineis, AnEditWindowShowsTheFiguresAsTheGridRoundsThemAndKeepsTheUntouchedOnesStored)
{
    // 21.1 m is 69.2291 ft, 2.271 m³/h is 9.99853 gal/min and 9 m² is 96.84 ft²: the grid shows them to 1, 3
    // and 0 decimals, 0.753 m³/h of the micro-sprinkler is 753 l/h, 3.3153 gal/min to three decimals.
    Aspersor aspersor{.marca = "Marca",
                      .modelo = "Arredondado",
                      .pressao = 21.1,
                      .alcance = 10.123,
                      .vazao = 2.271,
                      .precipitacao = 5.5,
                      .espacamentoA = 12,
                      .espacamentoL = 18,
                      .areaIrrigada = 9};
    // The id returned by the insert is kept to find this very record after the edit, without
    // relying on its position in the table.
    aspersor.id = must(TabelaCatalogo<Aspersor>::inserir(program.estado.database, aspersor));
    MicroAspersor micro{.marca = "Marca",
                        .modelo = "Arredondada",
                        .pressao = 10.04,
                        .vazao = 753,
                        .diametroBocal = 0.8,
                        .diametroMolhado = 3.456};
    micro.id = must(TabelaCatalogo<MicroAspersor>::inserir(program.estado.database, micro));
    aspersores = *TabelaCatalogo<Aspersor>::carregar(program.estado.database);
    micros = *TabelaCatalogo<MicroAspersor>::carregar(program.estado.database);
    // Feet and gallons per minute make the displayed figures differ from the stored ones, which
    // are metric. With metric units the rounding would hardly show.
    entradas.unidades.altura = UnidadeAltura::Pes;
    entradas.unidades.vazao = UnidadeVazao::GaloesMinuto;

    PainelEmissor painel(program.estado);
    painel.setCatalogo(aspersores, micros);
    painel.mostrar(entradas);
    show(painel);
    Dialogs dialogs;
    choose(painel, "ASPERSOR", "Arredondado");
    ASSERT_EQ(cellsOf(painel, "GradeAspersor").size(), 1);
    clickCell(painel, "GradeAspersor", 0, 1);
    dialogs.expect("Gravar_ASP_Edit", [](QWidget& d) {
        EXPECT_EQ(textOf(d, "Pressao_Asper"), "69,2");
        EXPECT_EQ(textOf(d, "Alcance_Asper"), "33,21"); // 33.213563 ft
        EXPECT_EQ(textOf(d, "Vazao_Asper"), "9,999");
        EXPECT_EQ(textOf(d, "Espaca_Asper"), "39");   // 39.372 ft
        EXPECT_EQ(textOf(d, "Espaca_Asper_L"), "59"); // 59.058 ft
        EXPECT_EQ(textOf(d, "Area_Asper"), "97");
        // The one field edited here. It showed 33,21, so 33 is a real change and has to be
        // converted to metres.
        type(d, "Alcance_Asper", "33");
        click(d, "cmdGravar");
    });
    click(painel, "Editar_ASP_MICRO");
    ASSERT_TRUE(dialogs.allSeen());
    const auto lidos = *TabelaCatalogo<Aspersor>::carregar(program.estado.database);
    const auto salvo =
        std::find_if(lidos.begin(), lidos.end(), [&](const Aspersor& a) { return a.id == aspersor.id; });
    ASSERT_NE(salvo, lidos.end());
    // Untouched fields must keep their stored values. Taken from the screen, the flow would come
    // back as 9.999 / 4.4027 = 2.2711 and the area as 97 / 10.76 = 9.01.
    EXPECT_DOUBLE_EQ(salvo->pressao, 21.1);
    EXPECT_DOUBLE_EQ(salvo->vazao, 2.271);
    EXPECT_DOUBLE_EQ(salvo->areaIrrigada, 9);
    EXPECT_DOUBLE_EQ(salvo->alcance, 10.06); // 33 / 3.281 = 10.058, to two decimals

    entradas.sistema = Sistema::Microaspersao;
    entradas.tipoEmissor = TipoEmissor::Microaspersor;
    // The same panel is switched to micro-sprinklers by a second call to mostrar, so it must swap
    // its model list and its rows without being built again.
    painel.mostrar(entradas);
    choose(painel, "MICROASPERSOR", "Arredondada");
    ASSERT_EQ(cellsOf(painel, "GradeAspersor").size(), 1);
    clickCell(painel, "GradeAspersor", 0, 1);
    dialogs.expect("Gravar_MIC_Edit", [](QWidget& d) {
        EXPECT_EQ(textOf(d, "Vazao_Asper"), "3,315");        // 753 x 0.0044027 = 3.3152331
        EXPECT_EQ(textOf(d, "Pressao_Asper"), "32,9");       // 32.94124 ft
        // 0.8 / 25.4 = 0.031496 in, shown to three decimals.
        EXPECT_EQ(textOf(d, "Diametro_Asper"), "0,031");     // 0.8 mm
        EXPECT_EQ(textOf(d, "Diametro_Mol_Asper"), "11,34"); // 11.339136 ft
        click(d, "SSCommand2");
    });
    click(painel, "Editar_ASP_MICRO");
    EXPECT_TRUE(dialogs.allSeen());
}

// Both the window for a new record and the one for an edit must list the models of the emitter
// type in the design. With mini-guns chosen, no ordinary sprinkler model may appear in either.
TEST_F(Paineis, TheSprinklerEditorsOfferTheModelsOfTheDesignsType)
{
    PainelEmissor painel(program.estado);
    painel.setCatalogo(aspersores, micros);
    entradas.tipoEmissor = TipoEmissor::MiniCanhao;
    painel.mostrar(entradas);
    show(painel);
    Dialogs dialogs;
    // The sample catalogue's mini-guns.
    const QStringList miniCanhoes{"MC-100", "MC-120", "MC-140"};
    dialogs.expect("Gravar_ASP", [&](QWidget& d) {
        EXPECT_EQ(entriesOf(d, "V_Modelo_Gen"), miniCanhoes);
        click(d, "SSCommand2");
    });
    click(painel, "Novo_ASP");
    // The edit window needs a record, so a model is chosen and its row selected first; the window
    // for a new record above opens without either.
    choose(painel, "ASPERSOR", "MC-120");
    clickCell(painel, "GradeAspersor", 0, 1);
    dialogs.expect("Gravar_ASP_Edit", [&](QWidget& d) {
        EXPECT_EQ(entriesOf(d, "V_Modelo_Gen"), miniCanhoes);
        click(d, "SSCommand2");
    });
    click(painel, "Editar_ASP_MICRO");
    EXPECT_TRUE(dialogs.allSeen());
}

// One long session on a single AbasLinhas, in which later steps rely on the state left by earlier
// ones: the suction fittings, then the adductor's pipe, then the lock on the diameters, and last
// the quantities of the lateral and the reset. Moving a block changes what the blocks after it
// find.
TEST_F(Paineis, LineTabsEditFittingsAndPipes)
{
    entradas.linhas = linhasDoSistema(Sistema::Aspersao, entradas.caracteristica, tabelas);
    entradas.area.comprimentoSuccao = 6;
    AbasLinhas abas(program.estado);
    abas.setTabelas(&tabelas);
    // The panel gets pointers and edits the design in place, so the test reads results straight
    // from entradas. Both entradas and tabelas must outlive the panel, which holds here because
    // they belong to the fixture.
    abas.mostrar(&entradas);
    show(abas);
    QSignalSpy alterado(&abas, &AbasLinhas::alterado);
    // A lambda, since the tip is read afresh at each stage: free for new suggestions at first,
    // blocked once a diameter is applied, and free for automatic exchange after the user unlocks
    // it.
    const auto dicaTrava = [&] { return child<QWidget>(abas, "B_ONOFF")->toolTip(); };
    EXPECT_EQ(dicaTrava(), QString("O diâmetro está liberado para novas sugestões."));

    // The suction kit: its pipe row shows the line's length and cannot go.
    const auto succao = cellsOf(abas, "Grade_SUC");
    ASSERT_EQ(succao.size(), static_cast<qsizetype>(entradas.linha(Succao).conexoes.size()));
    EXPECT_EQ(succao[0][1], "Tubo (PVC)");
    // A pipe row has no count, so its quantity shows "-" and its length stands in the next column,
    // here the 6 m set above.
    EXPECT_EQ(succao[0][3], "-");
    EXPECT_EQ(succao[0][4], "6,00");
    clickCell(abas, "Grade_SUC", 0, 1);
    EXPECT_EQ(cellsOf(abas, "Grade_SUC")[0][0], " P");
    {
        Dialogs dialogs;
        dialogs.expectMessage("Este ÍTEM não poderá ser excluído.");
        click(abas, "cmdExcluir");
        EXPECT_TRUE(dialogs.allSeen());
    }
    // The row count is compared in the design itself, because a refused delete must leave the data
    // alone and not just the grid.
    EXPECT_EQ(entradas.linha(Succao).conexoes.size(), static_cast<std::size_t>(succao.size()));

    // Two curves, then one more onto the same row; a partial delete of one leaves two.
    choose(abas, "REL_CONEXOES_IR", "Curva de 45 Graus (PVC)");
    // The arrows beside the quantity count one piece at a time, never below one.
    click(abas, "UpDown1Acima");
    // Two steps up take the quantity from 1 to 3. The three steps down that follow give 2, 1 and 1
    // again, the last one stopping at the limit.
    click(abas, "UpDown1Acima");
    EXPECT_EQ(textOf(abas, "V_Multi"), "3");
    for (int i = 0; i < 3; ++i)
        click(abas, "UpDown1Abaixo");
    EXPECT_EQ(textOf(abas, "V_Multi"), "1");
    type(abas, "V_Multi", "2");
    click(abas, "cmdIncluir");
    type(abas, "V_Multi", "1");
    click(abas, "cmdIncluir");
    // A reference to the design's own list, so the checks further down see each later change
    // without fetching it again.
    const auto& lista = entradas.linha(Succao).conexoes;
    ASSERT_EQ(lista.size(), static_cast<std::size_t>(succao.size()) + 1);
    EXPECT_EQ(lista.back(), (Conexao{"C45P", "60", 3}));
    // Grid rows follow the order of the list, so the last index of the list is also the row to
    // click.
    const int nova = static_cast<int>(lista.size()) - 1;
    clickCell(abas, "Grade_SUC", nova, 1);
    // The quantity field still says 1, so one of the three pieces goes and the row stays with two.
    // The row would have to reach zero to disappear.
    click(abas, "cmdExcluir");
    EXPECT_EQ(lista.back().quantidade, 2);
    EXPECT_GE(alterado.count(), 3);

    // Grouping is offered only while two rows hold one fitting: the curve chosen anew makes a second row.
    const auto agrupar = [&] { return child<QWidget>(abas, "cmdAgrupar")->isEnabled(); };
    EXPECT_FALSE(agrupar());
    choose(abas, "REL_CONEXOES_IR", "Curva de 45 Graus (PVC)");
    click(abas, "cmdIncluir");
    ASSERT_EQ(lista.size(), static_cast<std::size_t>(succao.size()) + 2);
    EXPECT_TRUE(agrupar());
    click(abas, "cmdAgrupar");
    ASSERT_EQ(lista.size(), static_cast<std::size_t>(succao.size()) + 1);
    // Grouping adds the quantities, 2 + 1 = 3, and leaves a single row, after which there is
    // nothing left to group.
    EXPECT_EQ(lista.back(), (Conexao{"C45P", "60", 3}));
    EXPECT_FALSE(agrupar());

    // A white 85 mm adductor: every row takes its gauge, and the diameters lock.
    turnTab(abas, "Tab_SUC_REC", 1);
    EXPECT_EQ(abas.linhaMostrada(), Adutora);
    EXPECT_TRUE(child<QWidget>(abas, "P_PRESSAO_DISP")->isEnabled());
    choose(abas, "cmbMaterial", "PVC Branco");
    choose(abas, "C_Bitola_MM", "85");
    // The two size lists are tied together: choosing 85 in millimetres brings up the matching
    // entry, 3, in C_Bitola.
    EXPECT_EQ(textOf(abas, "C_Bitola"), "3");
    click(abas, "Alterar_Bitola");
    EXPECT_EQ(entradas.linha(Adutora).tubo, (Tubo{MaterialTubo::PVCBranco, Bitola::Mm85}));
    // Fittings have to fit the pipe, so applying a new diameter rewrites the gauge of every
    // fitting on the line and not just the pipe itself.
    for (const Conexao& conexao : entradas.linha(Adutora).conexoes)
        EXPECT_EQ(conexao.bitola, "85");
    EXPECT_TRUE(abas.travado());
    EXPECT_EQ(dicaTrava(), QString("O diâmetro está bloqueado para troca automática."));

    // Blue PVC is sized by class and DN: PN 125 makes DN 100 only.
    choose(abas, "cmbMaterial", "PVC Azul");
    EXPECT_TRUE(child<QWidget>(abas, "cmbPN")->isEnabled());
    EXPECT_FALSE(child<QWidget>(abas, "C_Bitola_MM")->isEnabled());
    EXPECT_TRUE(entriesOf(abas, "C_Bitola").isEmpty());
    choose(abas, "cmbPN", "PN 125");
    EXPECT_EQ(entriesOf(abas, "C_Bitola"), QStringList{"DN 100"});
    EXPECT_FALSE(child<QWidget>(abas, "Alterar_Bitola")->isEnabled());
    choose(abas, "cmbPN", "PN 80");
    choose(abas, "C_Bitola", "DN 75");
    click(abas, "Alterar_Bitola");
    const Tubo azul = entradas.linha(Adutora).tubo;
    // For blue PVC the class and the DN carry the size. The bitola field holds Mm60 here while
    // diametro() gives 0.085 m, so code that needs the real diameter must call diametro() and not
    // read bitola.
    EXPECT_EQ(azul, (Tubo{MaterialTubo::PVCAzul, Bitola::Mm60, ClassePressao::PN80, DN::DN75}));
    EXPECT_DOUBLE_EQ(azul.diametro(), 0.085);
    EXPECT_EQ(entradas.linha(Adutora).conexoes.front().bitola, "PN 80/DN 75");
    // While the diameters are locked the call reports success and changes nothing, so a pipe
    // chosen by hand survives a new calculation. Once unlocked, the call with 90 and 90 further
    // down returns false.
    EXPECT_TRUE(abas.trocarDiametros({100, 100}));
    EXPECT_EQ(entradas.linha(Adutora).tubo, azul);
    // Going back from class and DN to a plain gauge must work as well, as the two kinds of pipe
    // are sized through different lists.
    choose(abas, "cmbMaterial", "PVC Branco");
    choose(abas, "C_Bitola_MM", "85");
    click(abas, "Alterar_Bitola");
    EXPECT_EQ(entradas.linha(Adutora).tubo.bitola, Bitola::Mm85);
    screenshot(abas, "abas_linhas_adutora");

    // Freeing asks first; then a flow too large for the lateral's class brings the diameter notice.
    {
        Dialogs dialogs;
        dialogs.expectMessage("O programa verificará se os diâmetros de sucção e recalque estão adequados.");
        click(abas, "B_ONOFF");
        EXPECT_TRUE(dialogs.allSeen());
    }
    EXPECT_FALSE(abas.travado());
    EXPECT_EQ(dicaTrava(), QString("O diâmetro está liberado para troca automática."));
    // Unlocking also brings the view back to the suction line, where the available pressure field
    // is disabled; on the adductor it was enabled.
    EXPECT_EQ(abas.linhaMostrada(), Succao);
    EXPECT_FALSE(child<QWidget>(abas, "P_PRESSAO_DISP")->isEnabled());
    {
        Dialogs dialogs;
        dialogs.expectNotice("Aviso_DIAM", "HELDNAP.htm");
        // The notice is expected together with its help page, and the false result tells the
        // caller that the diameters could not be settled.
        EXPECT_FALSE(abas.trocarDiametros({90, 90}));
        EXPECT_TRUE(dialogs.allSeen());
    }
    screenshot(abas, "abas_linhas_succao");

    // The lateral's riser rows follow the emitters on a lateral, its valves the laterals at once.
    abas.ajustarMontagem(Agronomia{.emissoresPorLateral = 12, .lateraisSimultaneas = 3});
    const auto& lateral = entradas.linha(Lateral).conexoes;
    // The row is found by its fitting code because its place in the list depends on the tables.
    // Its quantity must become 12, the number of emitters on a lateral.
    const auto subida =
        std::find_if(lateral.begin(), lateral.end(), [](const Conexao& c) { return c.codigo == "TSLFP"; });
    ASSERT_NE(subida, lateral.end());
    EXPECT_EQ(subida->quantidade, 12);

    // A row is selected first, so the reset has a mark to clear and an enabled delete button to
    // disable.
    clickCell(abas, "Grade_SUC", 0, 1);
    abas.reiniciar();
    EXPECT_EQ(cellsOf(abas, "Grade_SUC")[0][0], " ");
    EXPECT_FALSE(child<QWidget>(abas, "cmdExcluir")->isEnabled());
    EXPECT_FALSE(child<QWidget>(abas, "cmdIncluir")->isEnabled());
}

// Checks a line built from the tables and shown untouched, in another language and another unit
// than the design is stored in: the length stays 100 m in entradas and is converted for the grid
// alone.
TEST_F(Paineis, MicroLinesInSpanishShowTheirPipeRowInFeet)
{
    program.estado.idioma = Idioma::Espanhol;
    entradas.sistema = Sistema::Microaspersao;
    entradas.unidades.altura = UnidadeAltura::Pes;
    entradas.area.comprimento = 100;
    entradas.linhas = linhasDoSistema(Sistema::Microaspersao, entradas.caracteristica, tabelas);
    AbasLinhas abas(program.estado);
    abas.setTabelas(&tabelas);
    abas.mostrar(&entradas);
    show(abas, {1900, 1000});
    turnTab(abas, "Tab_SUC_REC", 1);
    // The tab sets are nested, so the outer one is turned to the discharge side before a line can
    // be chosen in the inner one.
    turnTab(abas, "Tab_LAPL", 1);
    const auto* linhas = child<QTabWidget>(abas, "Tab_LAPL");
    EXPECT_EQ(linhas->tabText(1), "Ramal");
    EXPECT_EQ(linhas->tabText(2), "L. Distribuidora");
    EXPECT_EQ(child<QGroupBox>(abas, "P_Conexao")->title(), "Conexiones: Ramal");
    // 100 m of pipe are 328.1 ft; the material list has no galvanised steel in Spanish.
    EXPECT_EQ(cellsOf(abas, "Grade_LP"),
              (QList<QStringList>{{" ", "Tubería", "PN 80/DN 50", "-", "328,10"}}));
    EXPECT_EQ(entriesOf(abas, "cmbMaterial").size(), 5);
    // The lists must open on the pipe the line already has, so class and DN agree with the "PN
    // 80/DN 50" in the row above.
    EXPECT_EQ(textOf(abas, "cmbPN"), "PN 80");
    EXPECT_EQ(textOf(abas, "C_Bitola"), "DN 50");
    screenshot(abas, "abas_linhas_micro_es");
}

/// A long model and maker show cut where the panel has no room for them, whole in their tool tips: the
/// model's list keeps its arrow in sight and the panel its size on a small screen, and a large one shows
/// them whole.
TEST_F(Paineis, ALongModelAndMakerShowCutWhereThePanelHasNoRoomForThem)
{
    const QString modelo = modelosAspersor(aspersores, TipoAspersor::Aspersor).front();
    const QString longo = "Modelo \"X\" de bocal duplo com regulador de pressão e haste de 3/4 polegada";
    const QString marca = "Marca \"Q\" Sistemas de Irrigação do Brasil Indústria e Comércio Ltda";
    // Every row of the model is renamed, since a row left with the old name would form a model of
    // its own. The change touches the copies in memory that are handed to the panel, not the
    // database.
    for (Aspersor& aspersor : aspersores)
        if (aspersor.modelo == modelo) {
            aspersor.modelo = longo;
            aspersor.marca = marca;
        }
    for (const QSize tela : {QSize{1020, 620}, QSize{1916, 1000}}) {
        PainelEmissor painel(program.estado);
        painel.setCatalogo(aspersores, micros);
        painel.mostrar(entradas);
        show(painel, tela);
        choose(painel, "ASPERSOR", longo);
        QApplication::processEvents();
        auto* lista = child<QComboBox>(painel, "ASPERSOR");
        EXPECT_EQ(lista->currentText(), longo);
        // The width the list would need for the whole text, measured with the list's own font so
        // that the comparison holds on any platform.
        const int inteira = listWidthFor(*lista, lista->fontMetrics().horizontalAdvance(longo));
        EXPECT_LE(lista->width(), inteira);
        // 1024 merely separates the two sizes tested. At 1020 the list may be narrower than its
        // text, while at 1916 it must be exactly as wide as the text needs, neither cut nor
        // stretched.
        if (tela.width() > 1024) {
            EXPECT_EQ(lista->width(), inteira);
        }
        EXPECT_EQ(layoutFaults(painel, tela), QStringList()) << tela.width();
        const auto* rotulo = child<QLabel>(painel, "Desc_Aspersor");
        // The label's text stays complete at both sizes, so the cutting concerns the drawing alone
        // and code that reads the label still gets the full maker.
        EXPECT_EQ(rotulo->text(), marca);
        EXPECT_TRUE(rotulo->rect().width() > 0 && painel.rect().contains(rotulo->geometry().topLeft()));
        screenshot(painel, QString("painel_emissor_longo_%1").arg(tela.width()));
    }
}

} // namespace
} // namespace zirn::irrigation
