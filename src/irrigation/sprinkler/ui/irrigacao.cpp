/*
 * Builds the sprinkler window: the constructor makes the shared controls, each builder lays out
 * one tab and returns its page, and then come the menus, the connections and a blank project. The
 * builders also create panels that later steps reach through members, so their order matters:
 * abaSistema has to run before the load status is read and before construirMenus. The panels for
 * place, crop, soil and area are each given their part of the inputs from e(), and the first three
 * also get m_agronomia.
 */
#include "irrigation/sprinkler/ui/irrigacao.h"

#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/opener.h"
#include "frame/picture.h"
#include "irrigation/common/ui/campos.h"
#include "irrigation/sprinkler/sistema.h"
#include "irrigation/sprinkler/ui/abas_linhas.h"
#include "irrigation/sprinkler/ui/escolha_sistema.h"
#include "irrigation/sprinkler/ui/painel_emissor.h"
#include "irrigation/sprinkler/ui/texts.h"

#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

// How the sprinkler window is put together: one builder a tab. What its controls do is in
// irrigacao_acoes.cpp.

namespace zirn::irrigation::aspersao {

namespace tj = texts_janela;

namespace {

/// The assembly buttons, in the order of the layout codes.
constexpr std::pair<const char*, Caracteristica> botoesMontagem[]{
    {"Montagem_ECT", Caracteristica::Fixo},
    {"Montagem_ECP", Caracteristica::SemiPortatil},
    {"Montagem_EST", Caracteristica::SemiFixo},
    {"Montagem_ESP", Caracteristica::Portatil},
};

} // namespace

// The controls made in this list have no parent yet; they get one when a builder places them in a
// page's layout. The system received is only stored at this point, and the lists are not set from
// it here.
Irrigacao::Irrigacao(EstadoPrograma& estado, Sistema sistema, QWidget* parent)
    : ProjectWindow("Irrigacao", estado, tj::titulo, extensaoArquivo, parent, Caption::NameFirstWhenNew),
      m_sistemaInicial(sistema), m_frequencia(new Choice<int>("FrequenciaI", frequencias, estado.idioma)),
      m_temperatura(new Choice<UnidadeTemperatura>("Temperatura", unidadesTemperatura, estado.idioma)),
      m_unidadeVazao(new Choice<UnidadeVazao>("cmbUnidades", unidadesVazao, estado.idioma)),
      m_unidadeAltura(new Choice<UnidadeAltura>("cmbUnidadeAltura", unidadesAltura, estado.idioma)),
      m_nll(inteiro("NLL")), m_diamCopa(campo("Diam_Copa", Forma::Mascara)),
      m_distanciaLinhas(campo("DistanciaEntreLinhas", Forma::Mascara)),
      m_alturaAspersor(campo("Altura_Asper", Forma::Aparada)), m_horas(campoHoras("Aspersor_HorasDias")),
      m_vazaoTubo(readout("V_Vazao_TUB")), m_rotuloVazaoTubo(label({}, "P_Vazao_TUB"))
{
    // Both panels are made ahead of the tabs because abaEmissores and abaTubulacao place them in
    // their layouts.
    m_painelEmissor = new PainelEmissor(estado);
    m_abasLinhas = new AbasLinhas(estado);
    // The panel keeps only the address, so what m_conexoes holds may change later without another
    // call.
    m_abasLinhas->setTabelas(&m_conexoes);
    // Gathers the outcome of two loads, the catalogue and the site's lists. It is reported only
    // after the tabs are built, since the second belongs to m_painelLocal, which abaSistema
    // creates.
    FirstError carregado;
    carregado.take(carregarCatalogo());

    m_abas = new QTabWidget;
    m_abas->setObjectName("TabSecundario");
    // QTabWidget numbers its pages from 0 in the order they are added, which makes the selection
    // tab number 5. construirMenus uses Aba::Selecao as such an index, so a tab added, removed or
    // moved here needs the same change in that enum.
    m_abas->addTab(abaSistema(), text(tj::abaSistema));
    m_abas->addTab(abaCulturaSolo(), text(tj::abaCulturaSolo));
    m_abas->addTab(abaArea(), text(tj::abaArea));
    m_abas->addTab(abaEmissores(), text(tj::abaAspersores));
    m_abas->addTab(abaTubulacao(), text(tj::abaTubulacao));
    m_abaSelecao = new AbaSelecao(estado, irrigation::Projeto::Aspersao,
                                  idioma() == Idioma::Espanhol ? "ANUNCIOAE.jpg" : "ANUNCIOAP.jpg");
    m_abas->addTab(m_abaSelecao, text(tj::abaSelecao));
    carregado.take(m_painelLocal->sitio().loaded());
    if (const Status status = carregado.status(); !status) {
        // The window opens all the same, with the lists that could be read; a failure is said once.
        showError(this, idioma(), status.error());
        setStatus(1, status.error().text(idioma()));
    }

    // Made before the layout, which takes the calculate button from it. The first function tests
    // m_calculo before reading `bombas`, so it answers false while there is no calculation; the
    // second runs the calculation for the menu.
    m_menuServico = std::make_unique<MenuServico>(
        this, estado, m_parametros, arquivoMemoria(irrigation::Projeto::Aspersao),
        [this] { return m_calculo && m_calculo->bombas; }, [this] { calcular(); });
    setLayout(column({{m_abas, 1}, commandRow(m_menuServico->botaoCalcular(), tj::fecharDica)}));
    // Needs the m_escolha that abaSistema created, as the entries of the edit menu come from it.
    construirMenus();
    ligarCampos();

    // The reset comes first and its result is then marked as saved, so that a window just opened
    // does not count as having changes to save.
    resetProject();
    markSaved();
}

// Two inner pages, configuration and NPSH. Besides laying them out, it creates m_escolha, the
// assembly buttons, the system picture and m_painelLocal, which other methods use afterwards.
QWidget* Irrigacao::abaSistema()
{
    auto* abas = new QTabWidget;
    abas->setObjectName("TabSecundario2");

    m_escolha = new EscolhaSistema(idioma());
    m_escolha->seguirCom(m_nll, m_frequencia);
    auto* montagens = new QGridLayout;
    // The position in botoesMontagem decides both the picture and the cell of the two-column grid:
    // i = 2 takes BI3.BMP and goes to row 1, column 0. The limit of 4 has to match the length of
    // that table.
    for (int i = 0; i < 4; ++i) {
        const auto& [nome, caracteristica] = botoesMontagem[i];
        auto* botao = new QPushButton(entryOf(caracteristicas, caracteristica).name(idioma()));
        botao->setObjectName(nome);
        botao->setCheckable(true);
        // Qt makes auto-exclusive buttons of the same parent release each other, so one assembly
        // at a time stays pressed.
        botao->setAutoExclusive(true);
        botao->setIcon(QIcon(estado().generalFile(QString("BI%1.BMP").arg(i + 1))));
        botao->setIconSize({64, 48});
        pressOnEnter(botao);
        // Unlike toggled, clicked is not emitted by setChecked, so code can press the button of
        // the current assembly without choosing it again.
        connect(botao, &QPushButton::clicked, this,
                [this, caracteristica] { escolherCaracteristica(caracteristica); });
        // The buttons are kept in the order of botoesMontagem, so an index into m_montagens stands
        // for the characteristic at the same place in that table.
        m_montagens << botao;
        montagens->addWidget(botao, i / 2, i % 2);
    }
    m_figuraSistema = new Picture("Image1", {220, 160});
    // Side by side, so that the page holds the laterals' field at 1024 × 768 without a scroll bar.
    QLayout* frequenciaETemperatura =
        row({quadro(text(tj::frequencia), {m_frequencia, spare}, "P_FrequenciaI"),
             quadro(text(tj::temperaturaUnidade), {m_temperatura, spare})});
    auto* configuracao = panel(
        column({row({column({frequenciaETemperatura,
                             group(text(tj::sistemaUnidades),
                                   row({label(text(tj::vazao), "SU_Vazao"), m_unidadeVazao,
                                        label(text(tj::distancia), "SU_Distancia"), m_unidadeAltura, spare})),
                             group(text(tj::sistemaIrrigacao), column({m_escolha}), "P_Sistema")}),
                     m_figuraSistema}),
                group(text(tj::montagem), column({montagens}), "P_Caracteristica"),
                quadro(text(tj::numeroLaterais), {m_nll, spare}, "P_NumeroLinhas"), spare}));
    abas->addTab(scrolling(configuracao), text(tj::abaConfiguracao));

    // The captions come from a function of the units, so the panel can ask for them again when the
    // units change. With feet and a temperature unit other than Fahrenheit, for instance, it
    // returns altitudePes and temperaturaAgua.
    m_painelLocal =
        new PainelLocal(estado(), e().local, e().unidades, m_agronomia, [this](const Unidades& u) {
            return PainelLocal::Legendas{
                text(u.altura == UnidadeAltura::Pes ? tj::altitudePes : tj::altitude),
                text(u.temperatura == UnidadeTemperatura::Fahrenheit ? tj::temperaturaAguaF
                                                                     : tj::temperaturaAgua)};
        });
    abas->addTab(scrolling(m_painelLocal), text(tj::abaNpsh));
    // A double click on a page's tab puts the user in its first field.
    connect(abas, &QTabWidget::tabBarDoubleClicked, this, [this](int pagina) {
        // The numbers follow the order of the addTab calls above. Qt sends -1 for a double click
        // on the bar outside the tabs, and neither branch takes it.
        if (pagina == 0)
            m_frequencia->setFocus();
        else if (pagina == 1)
            m_painelLocal->sitio().stateList()->setFocus();
    });
    return abas;
}

QWidget* Irrigacao::abaCulturaSolo()
{
    auto* abas = new QTabWidget;
    abas->setObjectName("TabSecundario3");
    // The unit labels start empty. They are local to the builder, so m_rotulosUnidade is what lets
    // the window reach them later to write the unit; abaEmissores adds its own label to the same
    // list.
    auto* unidadeCopa = label({}, "U_DMLL");
    auto* unidadeLinhas = label({}, "U_DLT");
    m_rotulosUnidade << unidadeCopa << unidadeLinhas;
    // Built first because the crop panel receives it in its constructor, as the fields that belong
    // to this window alone. The member keeps it within reach afterwards.
    m_painelMicro =
        panel(row({quadro(text(tj::distanciaMicro), {m_diamCopa, unidadeCopa}, "Diametro_Copa_Micro"),
                   quadro(text(tj::distanciaLinhas), {m_distanciaLinhas, unidadeLinhas},
                          "Distancia_Entre_Linhas_Micro")}));
    m_painelCultura = new PainelCultura(estado(), e().cultura, m_agronomia,
                                        {.nota = tj::culturaGenericaNota, .proprios = m_painelMicro});
    abas->addTab(scrolling(m_painelCultura), text(tj::abaCultura));

    m_painelSolo = new PainelSolo(estado(), e().solo, m_agronomia, {.nota = tj::soloGenericoNota});
    abas->addTab(scrolling(m_painelSolo), text(tj::abaSolo));
    return abas;
}

QWidget* Irrigacao::abaArea()
{
    m_painelArea = new PainelArea(estado(), e().area, e().unidades,
                                  {.colunas = 1, .esquema = {"F_IR_BRA", "F_IR_ESP"}, .ajuda = "AJ"});
    return scrolling(panel(column({m_painelArea, spare})));
}

// Puts the emitter panel made by the constructor above the fields for sprinkler height and daily
// working hours, which belong to the window and not to that panel.
QWidget* Irrigacao::abaEmissores()
{
    auto* unidadeAltura = label({}, "Lab_metros");
    m_rotulosUnidade << unidadeAltura;
    auto* layout =
        column({{m_painelEmissor, 1},
                row({quadro({}, {m_alturaAspersor, unidadeAltura}, "P_AAS"),
                     quadro(text(tj::trabalhoDiario), {m_horas, label(text(tj::horasDia), "Lab_HD")}, "P_TD"),
                     spare})});
    return panel(layout);
}

QWidget* Irrigacao::abaTubulacao()
{
    // Both buttons go through alterarCasasVazao and differ only in the sign of the step, one place
    // fewer or one more in the flow shown beside them.
    QPushButton* menos = button("cmdDiminuir", "-", [this] { alterarCasasVazao(-1); });
    QPushButton* mais = button("cmdAumentar", "+", [this] { alterarCasasVazao(+1); });
    for (QPushButton* casas : {menos, mais})
        casas->setMaximumWidth(32);
    m_vazaoTubo->setMinimumWidth(110);
    auto* layout = column({{m_abasLinhas, 1},
                           row({m_rotuloVazaoTubo, m_vazaoTubo, menos, mais, spare}),
                           texto(text(tj::diametrosSistema), "M_Diam_Sistema")});
    return panel(layout);
}

// Runs once, after the tabs exist. The texts are taken in the language of that moment.
void Irrigacao::construirMenus()
{
    // The menu's report is of the selection tab's results, calculated again when the inputs have changed.
    addFileMenu(tj::fecharCalculo, "Ctrl+N", [this] {
        m_abas->setCurrentIndex(static_cast<int>(Aba::Selecao));
        printReport();
    });

    QMenu* editar = addMenu("mnuEditar", text({"&Editar", "&Editar"}));
    // The submenus are passed in the order that adicionarEntradas expects: system, characteristic,
    // type.
    m_escolha->adicionarEntradas(addSubmenu(editar, "mnuSistema", text(tj::sistemas)),
                                 addSubmenu(editar, "mnuCaracteristica", text(tj::caracteristica)),
                                 addSubmenu(editar, "mnuTipo", text(tj::tipoEquipamento)));

    addWindowMenu();
    QMenu* ajuda = addMenu("mnuAjuda", text({"Aj&uda", "Ay&uda"}));
    addCommand(ajuda, "mnuConteudo", text({"Conteúdo...", "Contenido..."}), [this] {
        // Spanish has its own help page; any other language opens the Brazilian one.
        abrirPaginaWeb(this, estado(),
                       idioma() == Idioma::Espanhol ? "WEBS/AJUDA/ESPANHOL/HTML/P_IRRIGACAO.HTM"
                                                    : "WEBS/AJUDA/BRASIL/HTML/P_IRRIGACAO.HTM");
    });
    ajuda->addSeparator();
    QMenu* filmes = addSubmenu(ajuda, "mnuDSI", "Demo " + text(tj::sistemas));
    // The demo entries take their names from the same table as the system list, so both show a
    // system under the same name.
    addCommand(filmes, "mnuDemoAspersao", entryOf(sistemas, Sistema::Aspersao).name(idioma()),
               [this] { executarDemo(this, estado(), demos::aspersao); });
    addCommand(filmes, "mnuDemoMicro", entryOf(sistemas, Sistema::Microaspersao).name(idioma()),
               [this] { executarDemo(this, estado(), demos::micro); });
}

} // namespace zirn::irrigation::aspersao
