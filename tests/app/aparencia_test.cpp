// Every window, tab and dialog as a user sees it on the two screens the program is made for, in both
// languages: nothing cut off, covered or outside its window. With $ZIRN_SCREENSHOTS set, each view is
// also kept as a picture, to be looked at.

#include "app/running_program.h"
#include "support/layout.h"

#include <QTabWidget>
#include <QTableWidget>

namespace zirn::test {

namespace {

struct Tela {
    Idioma idioma;
    QSize tamanho;
};

std::string nomeDoCaso(const testing::TestParamInfo<Tela>& tela)
{
    return (tela.param.idioma == Idioma::Portugues ? "pt_" : "es_") +
           std::to_string(tela.param.tamanho.width());
}

class Aparencia : public RunningProgram, public testing::WithParamInterface<Tela> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start(tela().width()));
        if (GetParam().idioma == Idioma::Espanhol)
            trigger(principal(), "mnuEspanhol");
        // Where no window manager maximises it, the window still takes the whole screen.
        principal().setGeometry({{0, 0}, tela()});
        QApplication::processEvents();
    }

    QSize tela() const { return GetParam().tamanho; }

    /// Looks at `janela` as it shows now.
    void olhar(QWidget& janela, const QString& vista)
    {
        const QString nome = QString::fromStdString(nomeDoCaso({GetParam(), 0})) + '_' + vista;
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
        for (QTabWidget* abas : dentro->findChildren<QTabWidget*>()) {
            if (abas->parentWidget() != dentro && nearestTabs(abas->parentWidget(), dentro))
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

    /// The dialog `nome` that `abrir` opens.
    void olharDialogo(const QString& nome, const std::function<void()>& abrir)
    {
        dialogs.expect(nome, [this, nome](QWidget& dialogo) { olhar(dialogo, nome); });
        abrir();
        EXPECT_TRUE(dialogs.allSeen()) << nome.toStdString();
    }

private:
    QHash<QString, bool> m_vistas;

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

INSTANTIATE_TEST_SUITE_P(Telas, Aparencia,
                         testing::Values(Tela{Idioma::Portugues, {1024, 768}},
                                         Tela{Idioma::Espanhol, {1024, 768}},
                                         Tela{Idioma::Portugues, {1920, 1080}},
                                         Tela{Idioma::Espanhol, {1920, 1080}}),
                         nomeDoCaso);

} // namespace zirn::test
