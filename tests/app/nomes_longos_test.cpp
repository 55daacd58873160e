// A catalogue that holds names of 250 letters (a crop, a soil, tubes, drippers, emitters, a fitting, cities
// and makers): every list and label that shows one cuts it where its window has no room for it, whole in
// its tool tip, and no window grows past the screen for it.

#include "app/telas.h"
#include "app/terreno.h"
#include "frame/cut_text.h"
#include "support/layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolTip>

namespace zirn::test {

namespace {

/// A name of 250 letters that starts with `inicio`.
QString longo(const QString& inicio)
{
    return (inicio + " Muito Longa de Teste Para Cortar ").leftJustified(250, u'x', true);
}

/// A city's name that a wide screen has room for.
const QString cidadeMedia = "Villa General San Martín de los Valle Grande";

/// Adds to the table a copy of its row `onde`, with the fields `novos` changed.
void copiarLinha(QSqlDatabase& banco, const QString& tabela, const QString& onde,
                 const QList<std::pair<QString, QVariant>>& novos)
{
    QSqlQuery ler(banco);
    ASSERT_TRUE(ler.exec(QString("SELECT * FROM [%1] WHERE %2 LIMIT 1").arg(tabela, onde)) && ler.next())
        << tabela.toStdString() << ": " << ler.lastError().text().toStdString();
    QSqlRecord linha = ler.record();
    for (const auto& [campo, valor] : novos)
        linha.setValue(campo, valor);
    QStringList campos, marcas;
    for (int i = 0; i < linha.count(); ++i) {
        campos << '[' + linha.fieldName(i) + ']';
        marcas << "?";
    }
    QSqlQuery gravar(banco);
    gravar.prepare(
        QString("INSERT INTO [%1] (%2) VALUES (%3)").arg(tabela, campos.join(','), marcas.join(',')));
    for (int i = 0; i < linha.count(); ++i)
        gravar.addBindValue(linha.value(i));
    ASSERT_TRUE(gravar.exec()) << tabela.toStdString() << ": " << gravar.lastError().text().toStdString();
}

/// Puts the long names in the working folder's database.
void acrescentarNomesLongos(const QString& caminho)
{
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase("QSQLITE", "nomes_longos");
        banco.setDatabaseName(caminho);
        ASSERT_TRUE(banco.open());
        const QString fabricante = longo("Fabricante");
        copiarLinha(banco, "Tabela15 COEFICIENTE DE CULTURA Kc", "Cultura = 'Abacate'",
                    {{"Cultura", longo("Cultura")}, {"CulturaESP", longo("Cultivo")}});
        copiarLinha(banco, "Tabela2 VIB - DA - CC - PM", "rowid = 2",
                    {{"Textura do Solo", longo("Solo")}, {"Textura do Solo ESP", longo("Suelo")}});
        copiarLinha(banco, "TABELA DE TUBOS GOTEJADORES", "ID = 1",
                    {{"ID", 9001}, {"Modelo", longo("Tubo")}, {"Fabricante", fabricante}});
        copiarLinha(banco, "TABELA DE TUBOS GOTEJADORES EXTERNO", "ID = 1",
                    {{"ID", 9001}, {"Modelo", longo("Lateral")}, {"Fabricante", fabricante}});
        copiarLinha(banco, "TABELA DE GOTEJADORES EXTERNO", "ID = 1",
                    {{"ID", 9001}, {"Modelo", longo("Gotejador")}, {"Fabricante", fabricante}});
        copiarLinha(banco, "Tabela ASPERSORES", "ID = 1",
                    {{"ID", 9001}, {"Modelo", longo("Aspersor")}, {"Marca", fabricante}});
        copiarLinha(banco, "Tabela MICRO-ASPERSORES", "ID = 1",
                    {{"ID", 9001}, {"Modelo", longo("Micro")}, {"Marca", fabricante}});
        copiarLinha(banco, "Tabela CONEXOES", "ABR = 'TSBLFP'",
                    {{"Conexao", longo("Conexao")},
                     {"ConexaoESPANHOL", longo("Conexion")},
                     {"Codigo", 1},
                     {"ABR", "LONGA"}});
        copiarLinha(banco, "TABELA MUNICIPIO MAIOR TEMPERATURA E ALTITUDE", "Estado = 'SP'",
                    {{"Municipio", longo("Cidade")}, {"Cod_ID", 9001}});
        copiarLinha(banco, "TABELA MUNICIPIO MAIOR TEMPERATURA E ALTITUDE", "Cod_PAIS = 1",
                    {{"Municipio", longo("Ciudad")}, {"Cod_ID", 9002}});
        copiarLinha(banco, "TABELA MUNICIPIO MAIOR TEMPERATURA E ALTITUDE", "Cod_PAIS = 1",
                    {{"Municipio", cidadeMedia}, {"Cod_ID", 9003}});
        copiarLinha(banco, "EVAPOTRANSPIRAÇAO", "rowid = 1", {{"Cidade", longo("Evapo")}});
    }
    QSqlDatabase::removeDatabase("nomes_longos");
}

class NomesLongos : public ProgramaNaTela {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start(tela().width()));
        acrescentarNomesLongos(folders.dataFile("COEF_ABC.sqlite"));
        ASSERT_TRUE(start(tela().width()));
        mostrarNaTela();
    }

    /// Every dialog that comes up is looked at, and then closed.
    void olharDialogos()
    {
        dialogs.otherwise([this](QWidget& dialogo) {
            olhar(dialogo, dialogo.objectName());
            if (auto* caixa = qobject_cast<QMessageBox*>(&dialogo))
                caixa->buttons().value(0)->click();
            else if (auto* janela = qobject_cast<QDialog*>(&dialogo))
                janela->reject();
        });
    }

    /// The list `nome` shows `entrada`, cut where it has no room, and whole in its tool tip.
    void escolherLongo(QWidget& janela, const QString& nome, const QString& entrada)
    {
        choose(janela, nome, entrada);
        QApplication::processEvents();
        auto* lista = child<QComboBox>(janela, nome);
        EXPECT_TRUE(cutsLongEntries(*lista)) << nome.toStdString();
        // Cut where it has no room for it, and then whole in its tool tip.
        const bool inteira =
            lista->width() >= listWidthFor(*lista, lista->fontMetrics().horizontalAdvance(entrada));
        if (tela().width() <= 1024) {
            EXPECT_FALSE(inteira) << nome.toStdString();
        }
        QHelpEvent dica(QEvent::ToolTip, lista->rect().center(), lista->mapToGlobal(lista->rect().center()));
        QApplication::sendEvent(lista, &dica);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text().remove('\n') : QString(),
                  inteira ? QString() : entrada)
            << nome.toStdString();
        QToolTip::hideText();
    }

    QString emPortugues(const QString& pt, const QString& es) const
    {
        return GetParam().idioma == Idioma::Portugues ? pt : es;
    }

    /// The window as it shows now has no fault, and each list and label that shows a long name in it
    /// shows it cut, whole in its tool tip.
    void olhar(QWidget& janela, const QString& vista)
    {
        const QString nome = nomeDaVista("longos_" + vista);
        for (const QString& falta : layoutFaults(janela, tela()))
            ADD_FAILURE() << nome.toStdString() << ": " << falta.toStdString();
        screenshot(janela, nome);
    }
};

} // namespace

TEST_P(NomesLongos, DripWindow)
{
    dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget& janela = window("Gotejo");
    turnTab(janela, "TabSecundario", 1);
    escolherLongo(janela, "Cultura", emPortugues(longo("Cultura"), longo("Cultivo")));
    olhar(janela, "Gotejo_cultura");
    turnTab(janela, "TabSecundario3", 1);
    escolherLongo(janela, "Solo", emPortugues(longo("Solo"), longo("Suelo")));
    escolherLongo(janela, "cmdEvapo", longo("Evapo"));
    olhar(janela, "Gotejo_solo");
    turnTab(janela, "TabSecundario", 3);
    escolherLongo(janela, "ASPERSOR", longo("Tubo"));
    olhar(janela, "Gotejo_tubo");
    // The maker's label shows the name cut, whole in its tool tip.
    auto* marca = child<QLabel>(janela, "Desc_Aspersor");
    EXPECT_EQ(marca->text(), longo("Fabricante"));
    EXPECT_NE(shownText(*marca), marca->text());
    olharDialogos();
    clickCell(janela, "GradeAspersor", 0);
    click(janela, "Editar_Tubo_GOT"); // the editor of the tube listed
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    escolherLongo(janela, "Gotejador", longo("Gotejador"));
    olhar(janela, "Gotejo_gotejador");
    click(janela, "Editar_GOT");
}

TEST_P(NomesLongos, SprinklerWindows)
{
    for (const QString sistema : {"SSCommand2", "SSCommand4"}) {
        dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, sistema); });
        trigger(principal(), "mnuIrrigacao");
        QWidget& janela = window("Irrigacao");
        const bool micro = sistema == "SSCommand4";
        const QString vista = micro ? "Irrigacao_micro" : "Irrigacao";
        olharDialogos();
        turnTabsTo(janela, "V_MunicipioIR");
        choose(janela, "V_EstadoIR", emPortugues("SP", "Argentina"));
        escolherLongo(janela, "V_MunicipioIR", emPortugues(longo("Cidade"), longo("Ciudad")));
        olhar(janela, vista + "_local");
        turnTabsTo(janela, "Montagem_ESP");
        click(janela, "Montagem_ESP");
        type(janela, "NLL", "2");
        turnTab(janela, "TabSecundario", 1);
        escolherLongo(janela, "Cultura", emPortugues(longo("Cultura"), longo("Cultivo")));
        if (micro) {
            type(janela, "Diam_Copa", "3");
            type(janela, "DistanciaEntreLinhas", "4");
        }
        olhar(janela, vista + "_cultura");
        turnTab(janela, "TabSecundario3", 1);
        escolherLongo(janela, "Solo", emPortugues(longo("Solo"), longo("Suelo")));
        olhar(janela, vista + "_solo");
        turnTab(janela, "TabSecundario", 2);
        digitarTerreno(janela, terrenoDeLavoura);
        turnTab(janela, "TabSecundario", 3);
        type(janela, "Aspersor_HorasDias", "20");
        const QString lista = micro ? "MICROASPERSOR" : "ASPERSOR";
        escolherLongo(janela, lista, longo(micro ? "Micro" : "Aspersor"));
        olhar(janela, vista + "_emissor");
        clickCell(janela, "GradeAspersor", 0);
        click(janela, "Editar_ASP_MICRO");
        doubleClickCell(janela, "GradeAspersor", 0, 1);
        olhar(janela, vista + "_marcado");
        turnTab(janela, "TabSecundario", 4);
        turnTab(janela, "Tab_SUC_REC", 1);
        escolherLongo(janela, "REL_CONEXOES_IR", emPortugues(longo("Conexao"), longo("Conexion")));
        click(janela, "cmdIncluir");
        olhar(janela, vista + "_linhas");
        dialogs.otherwise([](QWidget& dialogo) {
            if (auto* caixa = qobject_cast<QMessageBox*>(&dialogo))
                caixa->button(QMessageBox::No)->click();
        });
        janela.close();
    }
}

TEST_P(NomesLongos, SelectionWindowAndTheCityRegister)
{
    trigger(principal(), "mnuSelecao");
    QWidget& selecao = window("SelecaoSR");
    choose(selecao, "V_Estado", emPortugues("SP", "Argentina"));
    if (GetParam().idioma == Idioma::Espanhol) {
        // A name of some forty letters shows whole where the screen has room for it.
        choose(selecao, "V_Municipio", cidadeMedia);
        QApplication::processEvents();
        auto* lista = child<QComboBox>(selecao, "V_Municipio");
        const bool cabe =
            lista->width() >= listWidthFor(*lista, lista->fontMetrics().horizontalAdvance(cidadeMedia));
        EXPECT_EQ(cabe, tela().width() > 1024) << lista->width();
    }
    escolherLongo(selecao, "V_Municipio", emPortugues(longo("Cidade"), longo("Ciudad")));
    olhar(principal(), "SelecaoSR");
    olharDialogos();
    trigger(principal(), "mnuLocal");
}

TEST_P(NomesLongos, CropAndEmitterEditorsListTheLongNames)
{
    dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget& janela = window("Gotejo");
    olharDialogos();
    turnTab(janela, "TabSecundario", 1);
    click(janela, "Cultura_Novo");
    turnTab(janela, "TabSecundario", 3);
    click(janela, "Novo_GOT");
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    click(janela, "Novo_GOT");
}

/// A model of 250 wide letters beside a maker of 45, as the editors save them: the list asks for no more than
/// half its window, the assembly's picture keeps its size, and the maker never shows in less than the room
/// a cut name asks for.
TEST_P(NomesLongos, AWideModelLeavesItsNeighboursTheirRoom)
{
    const QString modelo(250, u'M'), fabricante(45, u'M');
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase("QSQLITE", "modelo_largo");
        banco.setDatabaseName(folders.dataFile("COEF_ABC.sqlite"));
        ASSERT_TRUE(banco.open());
        copiarLinha(banco, "Tabela ASPERSORES", "ID = 1",
                    {{"ID", 9002}, {"Modelo", modelo}, {"Marca", fabricante}});
        copiarLinha(banco, "TABELA DE TUBOS GOTEJADORES", "ID = 1",
                    {{"ID", 9002}, {"Modelo", modelo}, {"Fabricante", fabricante}});
    }
    QSqlDatabase::removeDatabase("modelo_largo");
    ASSERT_TRUE(start(tela().width()));
    mostrarNaTela();
    olharDialogos();
    const auto olharMarca = [&](QWidget& janela, const QString& vista) {
        QApplication::processEvents();
        olhar(janela, vista);
        auto* marca = child<QLabel>(janela, "Desc_Aspersor");
        ASSERT_EQ(marca->text(), fabricante);
        EXPECT_GE(marca->width(), listMostWidth(*marca)) << vista.toStdString();
    };

    dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, "SSCommand2"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget& aspersao = window("Irrigacao");
    turnTab(aspersao, "TabSecundario", 3);
    const int figura = child<QWidget>(aspersao, "Picture1")->width();
    // No model, a model of a short maker and one of a long maker ask the list and the maker one room each,
    // so that choosing one after the other moves neither where the row is short of room.
    const auto medidas = [&] {
        QList<int> feitas;
        for (const char* nome : {"ASPERSOR", "Desc_Aspersor"}) {
            const QWidget* controle = child<QWidget>(aspersao, nome);
            feitas << controle->sizeHint().width() << controle->minimumSizeHint().width();
            if (tela().width() == 1024)
                feitas << controle->width();
        }
        return feitas;
    };
    QApplication::processEvents();
    const QList<int> semModelo = medidas();
    choose(aspersao, "ASPERSOR", "AG-15");
    QApplication::processEvents();
    EXPECT_EQ(medidas(), semModelo);
    escolherLongo(aspersao, "ASPERSOR", modelo);
    olharMarca(aspersao, "Irrigacao_modelo_largo");
    EXPECT_EQ(medidas(), semModelo);
    EXPECT_EQ(child<QWidget>(aspersao, "Picture1")->width(), figura);
    EXPECT_EQ(figura, child<QWidget>(aspersao, "Picture1")->sizeHint().width());
    dialogs.otherwise([](QWidget& dialogo) {
        if (auto* caixa = qobject_cast<QMessageBox*>(&dialogo))
            caixa->button(QMessageBox::No)->click();
    });
    aspersao.close();
    olharDialogos();

    dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget& gotejo = window("Gotejo");
    turnTab(gotejo, "TabSecundario", 3);
    escolherLongo(gotejo, "ASPERSOR", modelo);
    olharMarca(gotejo, "Gotejo_modelo_largo");
}

INSTANTIATE_TEST_SUITE_P(Telas, NomesLongos, todasAsTelas, nomeDoCaso);

} // namespace zirn::test
