// Every window, tab and dialog as a user sees it on the two screens the program is made for, in both
// languages: nothing cut off, covered or outside its window. With $ZIRN_SCREENSHOTS set, each view is
// also kept as a picture, to be looked at.

#include "app/telas.h"
#include "app/terreno.h"
#include "base/line_file.h"
#include "support/layout.h"

#include <QAbstractButton>
#include <QDir>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>

namespace zirn::test {

namespace {

class Aparencia : public ProgramaNaTela {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start(tela().width()));
        mostrarNaTela();
        dialogs.otherwise([this](QWidget& dialogo) { responder(dialogo); });
    }

    /// Looks at `janela` as it shows now.
    void olhar(QWidget& janela, const QString& vista)
    {
        const QString nome = nomeDaVista(vista);
        for (const QString& falta : layoutFaults(janela, tela()))
            if (!std::exchange(m_vistas[falta], true)) // told once, at its first view
                ADD_FAILURE() << nome.toStdString() << ": " << falta.toStdString();
        screenshot(janela, nome);
    }

    /// Looks at every page of every tab control in `janela`, and at the pages inside them.
    /// `pular` names the pages left out, as "SSTab13" for page 3 of SSTab1.
    void olharAbas(QWidget& janela, const QString& vista, const QStringList& pular = {},
                   QWidget* dentro = nullptr)
    {
        if (!dentro)
            dentro = &janela;
        QList<QTabWidget*> todas = dentro->findChildren<QTabWidget*>();
        if (auto* pagina = qobject_cast<QTabWidget*>(dentro); pagina && dentro != &janela)
            todas.prepend(pagina); // a page that is itself a tab control
        for (QTabWidget* abas : todas) {
            if (abas != dentro && abas->parentWidget() != dentro && nearestTabs(abas->parentWidget(), dentro))
                continue; // seen when its page is
            const int antes = abas->currentIndex();
            for (int i = 0; i < abas->count(); ++i) {
                if (!abas->isVisible() || !abas->isTabEnabled(i) || !abas->isTabVisible(i) ||
                    pular.contains(abas->objectName() + QString::number(i)))
                    continue;
                turnTab(janela, abas->objectName(), i);
                const QString aqui = QString("%1_%2%3").arg(vista, abas->objectName()).arg(i);
                olhar(janela, aqui);
                olharAbas(janela, aqui, pular, abas->widget(i));
            }
            if (abas->isVisible() && abas->isTabEnabled(antes))
                turnTab(janela, abas->objectName(), antes);
        }
    }

    /// Opens the dialog `nome` and looks at it; every other dialog that comes up on the way is looked at too.
    void olharDialogo(const QString& nome, const std::function<void()>& abrir)
    {
        abrir();
        EXPECT_TRUE(m_dialogos.contains(nome))
            << nome.toStdString() << " never came; came: " << m_dialogos.join(", ").toStdString();
    }

    /// How a dialog of that name is answered once looked at; one without an answer is cancelled, and a
    /// question is answered No where it has a No (or Yes, when `sim`), else Yes or OK.
    QHash<QString, std::function<void(QWidget&)>> respostas;
    bool sim = false; ///< questions are answered Yes

    QString emPortugues(const QString& pt, const QString& es) const
    {
        return GetParam().idioma == Idioma::Portugues ? pt : es;
    }

private:
    void responder(QWidget& dialogo)
    {
        auto* caixa = qobject_cast<QMessageBox*>(&dialogo);
        const QString nome = caixa ? QString("mensagem%1").arg(++m_mensagens) : dialogo.objectName();
        m_dialogos << (caixa ? nome + " \"" + caixa->text() + "\"" : nome);
        if (dialogo.isMaximized()) // the test's screen is not the size looked at
            dialogo.setGeometry({{0, 0}, tela()});
        olhar(dialogo, nome);
        olharAbas(dialogo, nome);
        if (const auto resposta = respostas.find(nome); resposta != respostas.end())
            (*resposta)(dialogo);
        else if (caixa)
            for (const auto botao :
                 {sim ? QMessageBox::Yes : QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok})
                if (QAbstractButton* b = caixa->button(botao)) {
                    b->click();
                    break;
                }
    }

    QHash<QString, bool> m_vistas;
    QStringList m_dialogos;
    int m_mensagens = 0;

    /// Whether a tab control lies between `widget` and `top`.
    static bool nearestTabs(QWidget* widget, QWidget* top)
    {
        for (; widget && widget != top; widget = widget->parentWidget())
            if (qobject_cast<QTabWidget*>(widget))
                return true;
        return false;
    }
};

} // namespace

TEST_P(Aparencia, MainWindowItsDialogsAndTools)
{
    olhar(principal(), "Principal");
    for (const auto& [nome, entrada] : std::initializer_list<std::pair<QString, QString>>{
             {"Usuario", "mnuUsuario"},
             {"SALOCAL", "mnuLocal"},
             {"BV_PAPEL", "mnuNovaCor"},
             {"CodigoSenha", "mnuCodigo"},
             {"Form4", "mnuSobre"},
             {"Aviso_RESPONSA", "mnuResponsabilidade"},
             {"BV_SUPORTE", "mnuSuporte"},
             {"BV_Irrigacao", "mnuIrrigacao"},
             {"BV_DIMENSIONAMENTO", "toolCalculo"},
         })
        olharDialogo(nome, [this, entrada] { trigger(principal(), entrada); });

    for (const auto& [nome, entrada] : std::initializer_list<std::pair<QString, QString>>{
             {"Calendario", "mnuCalendario"}, {"Conversor", "mnuConversao"}, {"Calc_Perdas", "mnuPerdas"}}) {
        trigger(principal(), entrada);
        QWidget& ferramenta = window(nome);
        olhar(ferramenta, nome);
        olharAbas(ferramenta, nome);
        ferramenta.close();
    }
    trigger(principal(), "mnuCalendario");
    trigger(window("Calendario"), "mnuZG");
    olhar(window("Calendario"), "Calendario_anual");

    // Without a browser the pages show inside the program; without a PDF reader it offers to install one.
    desktop.browser = false;
    olharDialogo("Visualizador", [this] { trigger(principal(), "mnuConteudo"); });
    desktop.pdfReader = false;
    QDir(folders.pastaDados()).mkpath("Aplicativos");
    ASSERT_TRUE(writeLines(folders.dataFile("Aplicativos/AdbeRdr812_pt_BR.exe"), {}));
    sim = true;
    olharDialogo("INSTALAR_ADOBE", [this] { ASSERT_TRUE(start(tela().width())); });
}

TEST_P(Aparencia, SelectionWindow)
{
    trigger(principal(), "mnuSelecao");
    QWidget& selecao = window("SelecaoSR");
    olhar(principal(), "SelecaoSR");
    olharAbas(selecao, "SelecaoSR", {"SSTab13"});

    choose(selecao, "Selecao", entriesOf(selecao, "Selecao").value(1)); // the direct mode
    type(selecao, "Vazao", "20");
    type(selecao, "A_M_T", "30");
    turnTab(selecao, "SSTab1", 3);
    olhar(selecao, "SelecaoSR_direta");
    olharAbas(selecao, "SelecaoSR_direta", {"SSTab10", "SSTab11", "SSTab12"});
    olharDialogo("Print_Selecao", [&] { click(selecao, "cmdRelatorio"); });
}

TEST_P(Aparencia, CurvesWindow)
{
    trigger(principal(), "mnuCurvas");
    QWidget& curvas = window("GraficosP");
    olhar(principal(), "GraficosP");
    olharAbas(curvas, "GraficosP", {"SSTab11"}); // the control page asks for a pump first

    // Each type on both sides, its longest series chosen: a closed list shows the longest name whole.
    for (const auto& [lado, sufixo] : {std::pair{0, "P"}, std::pair{1, "S"}}) {
        turnTab(curvas, "SSTab2", lado);
        const QString tipo = QString("cmbTipo") + sufixo, serie = QString("cmbSerie") + sufixo;
        const QStringList tipos = entriesOf(curvas, tipo);
        for (qsizetype i = 0; i < tipos.size(); ++i) {
            choose(curvas, tipo, tipos[i]);
            const QStringList series = entriesOf(curvas, serie);
            if (const auto longest = std::ranges::max_element(series, {}, &QString::size);
                longest != series.end())
                choose(curvas, serie, *longest);
            olhar(curvas, QString("GraficosP_%1_%2").arg(tipo).arg(i));
        }
    }

    // A self-priming pump on the simulation page, with one point asked for.
    turnTab(curvas, "SSTab2", 1);
    choose(curvas, "cmbTipoS", entriesOf(curvas, "cmbTipoS").filter("Auto").value(0));
    for (const QString lista : {"cmbSerieS", "cmbModeloS", "cmbPotenciaS"})
        if (textOf(curvas, lista).isEmpty())
            choose(curvas, lista, entriesOf(curvas, lista).value(0));
    auto* vazao = child<QTableWidget>(curvas, "Grade_Vazao");
    clickCell(curvas, "Grade_Vazao", 0);
    QTest::keyClicks(vazao, "3");
    QTest::keyClick(vazao, Qt::Key_Return);
    click(curvas, "Confirmar_Vazao");
    olharAbas(curvas, "GraficosP_bomba");
    turnTab(curvas, "SSTab2", 1);
    for (const auto& [nome, botao] :
         std::initializer_list<std::pair<QString, QString>>{{"Print_Grafico", "Registrar"},
                                                            {"Print_Grafico_DG", "B_Tabular"},
                                                            {"PRINT_PONTOS", "cmdImprimirPontos"},
                                                            {"frmShowCap", "cmdFotoA"}})
        olharDialogo(nome, [&] { click(curvas, botao); });
}

} // namespace zirn::test

namespace zirn::test {
/// A list whose entries follow another choice keeps one width whatever is chosen: the curves window's
/// cascades and the converter's units, over every quantity.
TEST_P(Aparencia, ListsKeepTheirWidthWhateverIsChosen)
{
    const auto larguras = [](QWidget& janela, const QStringList& listas) {
        QTest::qWait(20); // a list's new width is laid out after its choice
        QList<int> medidas;
        for (const QString& lista : listas)
            medidas << child<QWidget>(janela, lista)->width();
        return medidas;
    };
    trigger(principal(), "mnuCurvas");
    QWidget& curvas = window("GraficosP");
    for (const auto& [lado, sufixo] : {std::pair{0, "P"}, std::pair{1, "S"}}) {
        turnTab(curvas, "SSTab2", lado);
        const QString tipo = QString("cmbTipo") + sufixo, serie = QString("cmbSerie") + sufixo;
        const QList<int> abertas = larguras(curvas, {tipo, serie});
        for (const QString& t : entriesOf(curvas, tipo)) {
            choose(curvas, tipo, t);
            EXPECT_EQ(larguras(curvas, {tipo, serie}), abertas) << t.toStdString();
            for (const QString& s : entriesOf(curvas, serie)) {
                choose(curvas, serie, s);
                EXPECT_EQ(larguras(curvas, {tipo, serie}), abertas) << s.toStdString();
            }
        }
    }

    trigger(principal(), "mnuConversao");
    QWidget& conversor = window("Conversor");
    const QStringList unidades{"cmdUnidadeDE", "cmdUnidadePARA"};
    const QList<int> abertas = larguras(conversor, unidades);
    for (QAbstractButton* grandeza :
         conversor.findChildren<QAbstractButton*>(QRegularExpression("^cmd[A-Z]"))) {
        grandeza->click();
        EXPECT_EQ(larguras(conversor, unidades), abertas) << grandeza->objectName().toStdString();
        for (const QString& de : entriesOf(conversor, "cmdUnidadeDE")) {
            choose(conversor, "cmdUnidadeDE", de);
            choose(conversor, "cmdUnidadePARA", entriesOf(conversor, "cmdUnidadePARA").value(0));
            EXPECT_EQ(larguras(conversor, unidades), abertas) << de.toStdString();
        }
    }
}

TEST_P(Aparencia, SprinklerWindowsAndTheirEditors)
{
    for (const QString sistema : {"SSCommand2", "SSCommand4"}) {
        dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, sistema); });
        trigger(principal(), "mnuIrrigacao");
        QWidget& janela = window("Irrigacao");
        const bool micro = sistema == "SSCommand4";
        const QString vista = micro ? "Irrigacao_micro" : "Irrigacao";
        olhar(principal(), vista);
        // The pipes and the pumps wait for an emitter.
        olharAbas(janela, vista, {"TabSecundario4", "TabSecundario5"});

        click(janela, "Montagem_ESP");
        type(janela, "NLL", "2");
        turnTab(janela, "TabSecundario", 1);
        olharDialogo("Gravar_CULTURA", [&] { click(janela, "Cultura_Novo"); });
        choose(janela, "Cultura", emPortugues("Milho", "Maíz"));
        if (micro) {
            type(janela, "Diam_Copa", "3");
            type(janela, "DistanciaEntreLinhas", "4");
        }
        olhar(janela, vista + "_cultura"); // the read-outs with the crop's figures
        turnTab(janela, "TabSecundario3", 1);
        choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
        olhar(janela, vista + "_solo");
        turnTab(janela, "TabSecundario", 2);
        digitarTerreno(janela, terrenoDeLavoura);
        turnTab(janela, "TabSecundario", 3);
        olharDialogo(micro ? "Gravar_MIC" : "Gravar_ASP", [&] { click(janela, "Novo_ASP"); });
        type(janela, "Aspersor_HorasDias", "20");
        const QString lista = micro ? "MICROASPERSOR" : "ASPERSOR";
        choose(janela, lista, entriesOf(janela, lista).value(0));
        doubleClickCell(janela, "GradeAspersor", 0, 1);
        olharAbas(janela, vista + "_emissor", {"TabSecundario0", "TabSecundario1", "TabSecundario2"});
        olharDialogo("Print_Irrigacao", [&] { click(janela, "cmdRelatorio"); });

        // In feet, with every fitting on the adductor: the line grids scroll down, never sideways.
        turnTab(janela, "TabSecundario", 0);
        choose(janela, "cmbUnidadeAltura", entriesOf(janela, "cmbUnidadeAltura").value(1));
        turnTab(janela, "TabSecundario", 4);
        turnTab(janela, "Tab_SUC_REC", 1);
        turnTab(janela, "Tab_LAPL", 0);
        for (const QString& conexao : entriesOf(janela, "REL_CONEXOES_IR")) {
            choose(janela, "REL_CONEXOES_IR", conexao);
            click(janela, "cmdIncluir");
        }
        olharAbas(janela, vista + "_pes",
                  {"TabSecundario0", "TabSecundario1", "TabSecundario2", "TabSecundario3", "TabSecundario5"});
    }
}

TEST_P(Aparencia, DripWindowItsDialogsAndEditors)
{
    dialogs.expect("BV_Irrigacao", [&](QWidget& panel) { click(panel, "SSCommand3"); });
    trigger(principal(), "mnuIrrigacao");
    QWidget& janela = window("Gotejo");
    olhar(principal(), "Gotejo");
    olharAbas(janela, "Gotejo", {"TabSecundario4", "TabSecundario5"});

    turnTab(janela, "TabSecundario", 1);
    choose(janela, "Cultura", emPortugues("Abacate", "Aguacate"));
    type(janela, "DiamSombra", "4");
    olhar(janela, "Gotejo_cultura");
    turnTab(janela, "TabSecundario3", 1);
    choose(janela, "Solo", entriesOf(janela, "Solo").value(1));
    olhar(janela, "Gotejo_solo");
    turnTab(janela, "TabSecundario", 2);
    digitarTerreno(janela, terrenoDePomar);
    turnTab(janela, "TabSecundario", 3);
    olharDialogo("Gravar_Tubo_GOT", [&] { click(janela, "Novo_GOT"); });
    choose(janela, "ASPERSOR", "Linha 16/2");
    clickCell(janela, "GradeAspersor", 0);
    olharDialogo("Gravar_Tubo_GOT_Edit", [&] { click(janela, "Editar_Tubo_GOT"); });
    choose(janela, "TIPO_GOTEJADOR", "Externo");
    olhar(janela, "Gotejo_externo");
    olharDialogo("Gravar_GOT", [&] { click(janela, "Novo_GOT"); });
    choose(janela, "TIPO_GOTEJADOR", "Interno");
    choose(janela, "ASPERSOR", "Linha 16/2");
    doubleClickCell(janela, "GradeAspersor", 2);
    type(janela, "Intervalo", "1");
    type(janela, "Aspersor_HorasDias", "20");

    const auto ok = [](QWidget& dialogo) { click(dialogo, "SSCommand1"); };
    respostas["Mensagem_Gotejador"] = ok;
    respostas["SelecaoSetores"] = ok;
    olharDialogo("SelecaoSetores", [&] { click(janela, "CMDPROJETO"); });
    olharAbas(janela, "Gotejo_calculado", {"TabSecundario0", "TabSecundario1", "TabSecundario2"});
    olharDialogo("Print_Gotejo", [&] { click(janela, "cmdRelatorio"); });
    turnTab(janela, "TabSecundario", 4);
    olharDialogo("Diam_GOT", [&] { click(janela, "cmdAlterar_diam"); });
}

INSTANTIATE_TEST_SUITE_P(Telas, Aparencia, todasAsTelas, nomeDoCaso);

} // namespace zirn::test
