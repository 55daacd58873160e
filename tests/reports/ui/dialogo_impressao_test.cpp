#include "base/line_file.h"
#include "reports/moldura.h"
#include "reports/ui/dialogo_impressao.h"
#include "reports/ui/navegador_pdf.h"
#include "reports/ui/texts.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/user.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zirn::test {

namespace {

struct Fixture {
    explicit Fixture(ConfiguracaoDialogo configuracao, Idioma idioma = Idioma::Portugues) : program(idioma)
    {
        program.estado.pastaRelatorios = program.path("");
        dialog = std::make_unique<DialogoImpressao>(
            program.estado, std::move(configuracao),
            [this](const PedidoImpressao& pedido) -> Result<Document> {
                pedidos.push_back(pedido);
                Moldura moldura{.idioma = program.estado.idioma, .projeto = pedido.projeto};
                return Document{capa(moldura, {"SELEÇÃO DE MOTOBOMBAS VARNHOLT"})};
            },
            nullptr);
        dialog->setWindowModality(Qt::NonModal);
        show(*dialog, {700, 300});
        screenshot(*dialog, dialog->objectName());
    }

    QListWidget& files() { return *child<QListWidget>(*dialog, "File1"); }
    QStringList listed()
    {
        QStringList names;
        for (int i = 0; i < files().count(); ++i)
            names << files().item(i)->text();
        return names;
    }
    void select(const QStringList& names)
    {
        for (int i = 0; i < files().count(); ++i)
            files().item(i)->setSelected(names.contains(files().item(i)->text()));
    }

    Program program;
    Dialogs dialogs;
    std::vector<PedidoImpressao> pedidos;
    std::unique_ptr<DialogoImpressao> dialog;
};

ConfiguracaoDialogo curvas(std::array<bool, 4> graficos)
{
    return {.nome = "Print_Grafico",
            .tipo = TipoDialogo::Curvas,
            .projetoInicial = texts::projetoCurvas,
            .graficos = graficos};
}

ConfiguracaoDialogo selecao()
{
    return {.nome = "Print_Selecao",
            .tipo = TipoDialogo::Relatorio,
            .projetoInicial = texts::projetoSelecao,
            .lembraPasta = false,
            .fotos = {"/no/such/picture.jpg"}};
}

} // namespace

TEST(DialogoImpressao, TheChartBoxesFollowThePump)
{
    Fixture f(curvas({true, false, false, true}));
    auto check = [&](const char* name) { return child<QCheckBox>(*f.dialog, name); };
    EXPECT_TRUE(check("Check1")->isChecked() && check("Check1")->isEnabled());
    EXPECT_FALSE(check("Check2")->isChecked() || check("Check2")->isEnabled());
    EXPECT_FALSE(check("Check3")->isChecked() || check("Check3")->isEnabled());
    EXPECT_TRUE(check("Check4")->isChecked() && check("Check4")->isEnabled());
    EXPECT_EQ(textOf(*f.dialog, "N_Projeto"), "Projeto 001");
    EXPECT_THROW(child(*f.dialog, "N_CLIENTE"), std::runtime_error);

    type(*f.dialog, "N_Projeto", "Um nome longo demais");
    EXPECT_EQ(textOf(*f.dialog, "N_Projeto"), "Um nome long");

    // With no box ticked the sheet is still made.
    check("Check1")->setChecked(false);
    check("Check4")->setChecked(false);
    const QString path = f.program.path("vazia.pdf");
    f.dialogs.expectFile(path);
    click(*f.dialog, "SSCommand1");
    ASSERT_EQ(f.pedidos.size(), 1u);
    EXPECT_EQ(f.pedidos[0].opcoes, (std::array<bool, 4>{}));
    EXPECT_TRUE(QFile::exists(path));
}

/// The report dialog of the selection and both designs: its project name takes 20 letters, the client 30 and
/// the phone 14, and not one more.
TEST(DialogoImpressao, EachTextTakesItsLimitOfLettersAndNoMore)
{
    Fixture f(selecao());
    for (const auto& [campo, limite] : {std::pair{"N_Projeto", 20}, {"N_CLIENTE", 30}, {"N_TELEFONE", 14}}) {
        const QString digitado = QString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij").left(limite + 1);
        type(*f.dialog, campo, digitado);
        EXPECT_EQ(textOf(*f.dialog, campo), digitado.left(limite)) << campo;
    }
}

TEST(DialogoImpressao, SavingWritesThePdfAndTheDialogStays)
{
    Fixture f(selecao(), Idioma::Espanhol);
    EXPECT_EQ(textOf(*f.dialog, "N_Projeto"), "PROYECTO 0001");
    EXPECT_EQ(textOf(*f.dialog, "N_CLIENTE"), "GENÉRICO");
    EXPECT_EQ(textOf(*f.dialog, "N_TELEFONE"), "(00) 0000-0000");
    // A paste loses the letters the file cannot hold before its 30 letters are counted.
    auto* cliente = child<QLineEdit>(*f.dialog, "N_CLIENTE");
    cliente->selectAll();
    QApplication::clipboard()->setText(u"Cliente Ωμέγα Москва 東京 \U0001F600 José Muñoz Peña"_qs);
    cliente->paste();
    EXPECT_EQ(cliente->text(), "Cliente     José Muñoz Peña");
    type(*f.dialog, "N_CLIENTE", "Fazenda Santa Rita");
    child<QCheckBox>(*f.dialog, "Check1")->setChecked(true);

    const QString path = f.program.path("informe.pdf");
    f.dialogs.expectFile(path);
    click(*f.dialog, "SSCommand1");
    ASSERT_EQ(f.pedidos.size(), 1u);
    EXPECT_EQ(f.pedidos[0].opcoes, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(f.pedidos[0].projeto, (DadosProjeto{"PROYECTO 0001", "Fazenda Santa Rita", "(00) 0000-0000"}));
    EXPECT_TRUE(f.pedidos[0].fotos[0].isNull()); // a missing picture does not stop the dialog
    EXPECT_TRUE(textOfPdf(path).contains("Fazenda Santa Rita"));
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(f.dialog->ultimoArquivo(), path);

    // Neither box: there is nothing to make, and the save button is greyed until a box is checked again.
    child<QCheckBox>(*f.dialog, "Check1")->setChecked(false);
    child<QCheckBox>(*f.dialog, "Check2")->setChecked(false);
    EXPECT_FALSE(child<QAbstractButton>(*f.dialog, "SSCommand1")->isEnabled());
    child<QCheckBox>(*f.dialog, "Check1")->setChecked(true);
    EXPECT_TRUE(child<QAbstractButton>(*f.dialog, "SSCommand1")->isEnabled());
    EXPECT_EQ(f.pedidos.size(), 1u);
    EXPECT_TRUE(f.dialogs.allSeen());
}

/// After a save the list of PDF files shows the folder the report went to, and a dialog that remembers its
/// folder leaves it for the next one.
TEST(DialogoImpressao, TheListFollowsTheReportToItsFolderAndTheNextDialogOpensThere)
{
    QTemporaryDir outra;
    Fixture f(curvas({true, false, false, false}));
    f.dialogs.expectFile(outra.filePath("curvas.pdf"));
    click(*f.dialog, "SSCommand1");
    EXPECT_TRUE(f.dialogs.allSeen());
    EXPECT_EQ(f.dialog->navegador().pasta(), outra.path());
    EXPECT_EQ(f.listed(), QStringList{"curvas.pdf"});
    f.dialog->reject();
    EXPECT_EQ(f.program.estado.pastaRelatorios, outra.path());
}

/// A name typed with a letter that a file system refuses is refused in the user's language, and the dialog
/// stays open with it; the name corrected is saved as typed, with the extension of a PDF.
TEST(DialogoImpressao, ATypedFileNameThatAFileSystemRefusesIsRefusedAndTheDialogStays)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        ConfiguracaoDialogo configuracao = selecao();
        configuracao.lembraPasta = true; // the folder proposed is the reports' folder
        Fixture f(std::move(configuracao), idioma);
        bool aberto = false;
        f.dialogs.expect("dlgSalvarPdf", [&](QWidget& dialogo) {
            f.dialogs.expectMessage(idioma == Idioma::Portugues
                                        ? "Um nome de arquivo não pode conter nenhum dos caracteres a seguir"
                                        : "Un nombre de archivo no puede contener ninguno de los caracteres");
            typeFileName(dialogo, "rel \"a\".pdf");
            aberto = dialogo.isVisible();
            typeFileName(dialogo, "rel a");
        });
        click(*f.dialog, "SSCommand1");
        EXPECT_TRUE(f.dialogs.allSeen());
        EXPECT_TRUE(aberto);
        EXPECT_EQ(QDir(f.program.path("")).entryList({"*.pdf"}), QStringList{"rel a.pdf"});
    }
}

/// The name proposed for the PDF is the project's, with what a file name cannot hold put aside, in the folder
/// proposed: a user who takes it gets the file.
TEST(DialogoImpressao, TheProposedFileNameIsOneTheFolderTakes)
{
    const struct {
        QString projeto, arquivo;
    } casos[]{{"Projeto \"Irrigação/F", "Projeto _Irrigação_F.pdf"},
              {"a\\b:c*d?e<f>g|h", "a_b_c_d_e_f_g_h.pdf"},
              {"..", "relatorio.pdf"},
              {"Obra 3. ", "Obra 3.pdf"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.projeto.toStdString());
        ConfiguracaoDialogo configuracao = selecao();
        configuracao.lembraPasta = true; // the folder proposed is the reports' folder
        Fixture f(std::move(configuracao));
        type(*f.dialog, "N_Projeto", caso.projeto);
        QString proposto;
        f.dialogs.expect("dlgSalvarPdf", [&](QWidget& dialogo) {
            proposto = child<QLineEdit>(dialogo, "fileNameEdit")->text();
            static_cast<QDialog&>(dialogo).accept();
        });
        click(*f.dialog, "SSCommand1");
        EXPECT_TRUE(f.dialogs.allSeen());
        EXPECT_EQ(proposto, caso.arquivo);
        EXPECT_TRUE(QFile::exists(f.program.path(caso.arquivo)));
        EXPECT_EQ(f.dialog->ultimoArquivo(), f.program.path(caso.arquivo));
    }
}

TEST(DialogoImpressao, TheCurveSheetSavesWithNoBoxChecked)
{
    Fixture f(curvas({true, false, false, false}));
    child<QCheckBox>(*f.dialog, "Check1")->setChecked(false);
    f.dialogs.expectFile(f.program.path("curvas.pdf"));
    click(*f.dialog, "SSCommand1");
    ASSERT_EQ(f.pedidos.size(), 1u);
    EXPECT_EQ(f.pedidos[0].opcoes, (std::array<bool, 4>{false, false, false, false}));
}

TEST(DialogoImpressao, AnUnwritableTargetIsReportedAndLeavesNoFile)
{
    Fixture f(selecao());
    const QString path = f.program.path("no/such/folder/r.pdf");
    f.dialogs.expectFile(path);
    f.dialogs.expectMessage("r.pdf");
    click(*f.dialog, "SSCommand1");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(f.dialog->ultimoArquivo().isEmpty());
    EXPECT_TRUE(f.dialog->isVisible());
}

TEST(DialogoImpressao, WithoutThePdfPrinterNothingIsPrinted)
{
    Fixture f(selecao());
    f.program.estado.printers = Printers(QStringList{"Laser"});
    f.dialogs.expectMessage("CutePDF Writer", QMessageBox::No);
    click(*f.dialog, "SSCommand1");
    EXPECT_TRUE(f.pedidos.empty());
    EXPECT_EQ(f.program.estado.printers.impressoraPadrao(), "Laser");

    // Yes offers the printer's installation; cancelling it starts nothing and prints nothing.
    f.dialogs.expectMessage("CutePDF Writer", QMessageBox::Yes);
    f.dialogs.expect("Instalar_PDF_1", [](QWidget& dialog) { click(dialog, "SSCommand2"); });
    click(*f.dialog, "SSCommand1");
    EXPECT_TRUE(f.dialogs.allSeen());
    EXPECT_TRUE(f.pedidos.empty());
    EXPECT_TRUE(f.program.desktop.opened.isEmpty());
}

TEST(NavegadorPdf, ListsOpensAndDeletesThePdfFilesOfAFolder)
{
    Fixture f(curvas({true, true, true, true}));
    for (const char* name : {"a.pdf", "B.PDF", "c.pdf", "notes.txt"})
        must(writeFile(f.program.path(name), "%PDF"));
    click(*f.dialog, "Command6");
    EXPECT_EQ(f.listed(), (QStringList{"a.pdf", "B.PDF", "c.pdf"}));
    // Opening and deleting wait for a file to be selected.
    for (const char* botao : {"Command1", "Command7"})
        EXPECT_FALSE(child<QAbstractButton>(*f.dialog, botao)->isEnabled()) << botao;

    f.select({"a.pdf", "c.pdf"});
    for (const char* botao : {"Command1", "Command7"})
        EXPECT_TRUE(child<QAbstractButton>(*f.dialog, botao)->isEnabled()) << botao;
    click(*f.dialog, "Command1");
    EXPECT_EQ(f.program.desktop.opened, (QStringList{f.program.path("a.pdf"), f.program.path("c.pdf")}));

    f.select({"a.pdf", "B.PDF", "c.pdf"});
    f.dialogs.expectMessage("Você tem certeza que quer excluir estes 3 itens ?", QMessageBox::No);
    click(*f.dialog, "Command7");
    EXPECT_EQ(f.files().count(), 3);

    f.select({"B.PDF"});
    f.dialogs.expectMessage("Você tem certeza que quer excluir " +
                                QDir::toNativeSeparators(f.program.path("B.PDF")) + " ?",
                            QMessageBox::Yes);
    click(*f.dialog, "Command7");
    EXPECT_EQ(f.listed(), (QStringList{"a.pdf", "c.pdf"}));
    EXPECT_FALSE(QFile::exists(f.program.path("B.PDF")));
    EXPECT_FALSE(child<QAbstractButton>(*f.dialog, "Command7")->isEnabled())
        << "the list read again selects none";

    // A file that went away meanwhile is told of, and the others still go.
    f.select({"a.pdf", "c.pdf"});
    QFile::remove(f.program.path("a.pdf"));
    f.dialogs.expectMessage("Arquivo não encontrado");
    f.program.desktop.opened.clear();
    click(*f.dialog, "Command1");
    EXPECT_EQ(f.program.desktop.opened, QStringList{f.program.path("c.pdf")});
}

TEST(NavegadorPdf, AFileThatCannotBeDeletedOrAFolderThatWentAwayIsToldOf)
{
    Fixture f(curvas({true, false, false, false}));
    QDir(f.program.path("")).mkpath("saida");
    f.dialog->navegador().mudarPasta(f.program.path("saida"));
    for (const char* name : {"a.pdf", "b.pdf"})
        must(writeFile(f.program.path("saida/") + name, "%PDF"));
    click(*f.dialog, "Command6");
    f.select({"a.pdf", "b.pdf"});
    // a.pdf goes away before the answer: it is told of by its path, and b.pdf is deleted all the same.
    QFile::remove(f.program.path("saida/a.pdf"));
    f.dialogs.expectMessage("Você tem certeza que quer excluir estes 2 itens ?", QMessageBox::Yes);
    f.dialogs.expectMessage("Não foi possível excluir o arquivo.\n\nO arquivo não existe. Confira o nome e a "
                            "pasta do arquivo.\n\n" +
                            f.program.path("saida/a.pdf"));
    click(*f.dialog, "Command7");
    EXPECT_TRUE(f.dialogs.allSeen());
    EXPECT_FALSE(QFile::exists(f.program.path("saida/b.pdf")));
    EXPECT_TRUE(f.listed().isEmpty());

    // The folder itself goes away: refreshing says so and shows the folder above it.
    must(writeFile(f.program.path("c.pdf"), "%PDF"));
    QDir(f.program.path("saida")).removeRecursively();
    f.dialogs.expectMessage("A pasta não existe mais.");
    click(*f.dialog, "Command6");
    EXPECT_TRUE(f.dialogs.allSeen());
    EXPECT_EQ(f.dialog->navegador().pasta(), QDir::cleanPath(f.program.path("")));
    EXPECT_TRUE(f.listed().contains("c.pdf"));
}

TEST(NavegadorPdf, TheFolderIsRememberedExceptBySelectionReport)
{
    {
        Fixture f(curvas({true, false, false, false}));
        QDir(f.program.path("")).mkpath("saida");
        f.dialog->navegador().mudarPasta(f.program.path("saida"));
        click(*f.dialog, "SSCommand2");
        EXPECT_EQ(f.program.estado.pastaRelatorios, QDir::cleanPath(f.program.path("saida")));
        // A remembered folder that has gone opens at the one above it.
        QDir(f.program.path("saida")).removeRecursively();
        EXPECT_EQ(pastaExistente(f.program.estado.pastaRelatorios), QDir::cleanPath(f.program.path("")));
    }
    Fixture f(selecao());
    const QString before = f.program.estado.pastaRelatorios;
    click(*f.dialog, "SSCommand2");
    EXPECT_EQ(f.program.estado.pastaRelatorios, before);
}

} // namespace zirn::test
