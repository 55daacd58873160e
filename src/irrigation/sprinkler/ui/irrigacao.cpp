#include "irrigation/sprinkler/ui/irrigacao.h"

#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/opener.h"
#include "frame/picture.h"
#include "irrigation/sprinkler/sistema.h"
#include "irrigation/sprinkler/ui/abas_linhas.h"
#include "irrigation/sprinkler/ui/escolha_sistema.h"
#include "irrigation/sprinkler/ui/painel_emissor.h"
#include "irrigation/sprinkler/ui/texts.h"

#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// How the sprinkler window is put together: one builder a tab. What its controls do is in
// irrigacao_acoes.cpp.

namespace zirn::irrigation::aspersao {

namespace tj = texts_janela;

namespace {

NumberField* campo(const QString& name, int casas = 5)
{
    return new NumberField(name, {.maxDecimals = casas, .trimZeros = true});
}

NumberField* inteiro(const QString& name)
{
    return new NumberField(name, {.keys = NumberField::Keys::Integer});
}

/// A titled frame around one control and its unit or range.
QGroupBox* quadro(const QString& titulo, std::initializer_list<Item> itens, const QString& name = {})
{
    return group(titulo, row(itens), name);
}

QLabel* texto(const QString& text, const QString& name)
{
    QLabel* l = label(text, name);
    l->setWordWrap(true);
    return l;
}

/// The assembly buttons, in the order of the layout codes.
constexpr std::pair<const char*, Caracteristica> botoesMontagem[]{
    {"Montagem_ECT", Caracteristica::Fixo},
    {"Montagem_ECP", Caracteristica::SemiPortatil},
    {"Montagem_EST", Caracteristica::SemiFixo},
    {"Montagem_ESP", Caracteristica::Portatil},
};

/// The area fields in the order of their help pages; the sketches are numbered in the same order.
constexpr const char* paginasArea[][2]{
    {"AJAREAATOTP.htm", "AJAREAATOTE.htm"}, {"AJAREALARGP.htm", "AJAREALARGE.htm"},
    {"AJAREACOMPP.htm", "AJAREACOMPE.htm"}, {"AJAREAADUTP.htm", "AJAREAADUTE.htm"},
    {"AJAREAARECP.htm", "AJAREAARECE.htm"}, {"AJAREALSUCP.htm", "AJAREALSUCE.htm"},
    {"AJAREAASUCP.htm", "AJAREAASUCE.htm"}};

} // namespace

Irrigacao::Irrigacao(EstadoPrograma& estado, Sistema sistema, QWidget* parent)
    : ProjectWindow("Irrigacao", estado, tj::titulo, extensaoArquivo, parent), m_sistemaInicial(sistema),
      m_frequencia(new Choice<int>("FrequenciaI", frequencias, estado.idioma)),
      m_temperatura(new Choice<UnidadeTemperatura>("Temperatura", unidadesTemperatura, estado.idioma)),
      m_unidadeVazao(new Choice<UnidadeVazao>("cmbUnidades", unidadesVazao, estado.idioma)),
      m_unidadeAltura(new Choice<UnidadeAltura>("cmbUnidadeAltura", unidadesAltura, estado.idioma)),
      m_nll(inteiro("NLL")), m_altitude(campo("C_Altitude")), m_temperaturaAgua(campo("C_Temperatura")),
      m_ventos(new Choice<QString>("Ventos")),
      m_fonte(new Choice<TipoFonte>("TipoFonte", tiposFonte, estado.idioma)),
      m_agua(new Choice<Agua>("Agua")), m_cultura(new Choice<QString>("Cultura")), m_psr(campo("PSR")),
      m_unidadePsr(new Choice<UnidadeProfundidade>("CmdUN_PSR", unidadesProfundidade, estado.idioma)),
      m_faixaPsr(readout("FAIXA_PSR")), m_frc(campo("FRC")), m_faixaFrc1(readout("FAIXA_FRC1")),
      m_faixaFrc2(readout("FAIXA_FRC2")), m_diamCopa(campo("Diam_Copa")),
      m_distanciaLinhas(campo("DistanciaEntreLinhas")), m_solo(new Choice<QString>("Solo")),
      m_evapotranspiracao(campo("Evapotranspiracao")), m_fonteEvapo(new Choice<QString>("cmdEvapo")),
      m_vib(campo("VIB")), m_da(campo("DA")), m_cc(inteiro("CC")), m_pm(inteiro("PM")),
      m_faixaVib(readout("FAIXA_VIB")), m_faixaDa(readout("FAIXA_DA")), m_faixaCc(readout("FAIXA_CC")),
      m_faixaPm(readout("FAIXA_PM")), m_areaTotal(campo("V_AreaTotal")), m_largura(campo("V_Largura")),
      m_comprimento(campo("V_Comprimento")), m_adutora(campo("V_Distancia_Bomba_Area")),
      m_alturaRecalque(campo("V_Cota_Max")), m_succao(campo("V_Distancia_Bomba_Captacao")),
      m_alturaSuccao(campo("V_Cota_Min")), m_alturaAspersor(campo("Altura_Asper")),
      m_horas(campo("Aspersor_HorasDias")), m_vazaoTubo(readout("V_Vazao_TUB")),
      m_rotuloVazaoTubo(label({}, "P_Vazao_TUB"))
{
    // The last two kinds of water come only with a project file.
    for (const auto& entrada : tiposAgua)
        if (entrada.value != Agua::SalinidadeBaixa && entrada.value != Agua::SalinidadeMedia)
            m_agua->add(entrada.name(idioma()), entrada.value);

    m_painelEmissor = new PainelEmissor(estado);
    m_abasLinhas = new AbasLinhas(estado);
    m_abasLinhas->setTabelas(&m_conexoes);
    if (const Status carregado = carregarCatalogo(); !carregado) {
        // The window opens all the same, with the lists that could be read.
        showError(this, idioma(), carregado.error());
        setStatus(1, carregado.error().text(idioma()));
    }

    m_abas = new QTabWidget;
    m_abas->setObjectName("TabSecundario");
    m_abas->addTab(abaSistema(), text(tj::abaSistema));
    m_abas->addTab(abaCulturaSolo(), text(tj::abaCulturaSolo));
    m_abas->addTab(abaArea(), text(tj::abaArea));
    m_abas->addTab(abaEmissores(), text(tj::abaAspersores));
    m_abas->addTab(abaTubulacao(), text(tj::abaTubulacao));
    m_abaSelecao = new AbaSelecao(estado, irrigation::Projeto::Aspersao,
                                  idioma() == Idioma::Espanhol ? "ANUNCIOAE.jpg" : "ANUNCIOAP.jpg");
    m_abas->addTab(m_abaSelecao, text(tj::abaSelecao));

    QPushButton* calcula = commandButton("CMDPROJETO", Icon::Run, text(tj::calcular), text(tj::calcularDica),
                                         [this] { calcular(); });
    m_menuServico = std::make_unique<MenuServico>(
        this, estado, m_parametros, arquivoMemoria(irrigation::Projeto::Aspersao),
        [this] { return m_calculo && m_calculo->bombas; }, [this] { calcular(); });
    calcula->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(calcula, &QWidget::customContextMenuRequested, this,
            [this, calcula](const QPoint& posicao) { m_menuServico->abrir(calcula->mapToGlobal(posicao)); });
    setLayout(column({{m_abas, 1}, commandRow(calcula, tj::fecharDica)}));
    construirMenus();
    ligarCampos();

    resetProject();
    markSaved();
}

QWidget* Irrigacao::abaSistema()
{
    auto* abas = new QTabWidget;
    abas->setObjectName("TabSecundario2");

    m_escolha = new EscolhaSistema(idioma());
    m_escolha->seguirCom(m_nll, m_frequencia);
    auto* montagens = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const auto& [nome, caracteristica] = botoesMontagem[i];
        auto* botao = new QPushButton(entryOf(caracteristicas, caracteristica).name(idioma()));
        botao->setObjectName(nome);
        botao->setCheckable(true);
        botao->setAutoExclusive(true);
        botao->setIcon(QIcon(estado().generalFile(QString("BI%1.BMP").arg(i + 1))));
        botao->setIconSize({64, 48});
        connect(botao, &QPushButton::clicked, this,
                [this, caracteristica] { escolherCaracteristica(caracteristica); });
        m_montagens << botao;
        montagens->addWidget(botao, i / 2, i % 2);
    }
    m_figuraSistema = new Picture("Image1", {220, 160});
    auto* configuracao = panel(
        column({row({column({quadro(text(tj::frequencia), {m_frequencia, spare}, "P_FrequenciaI"),
                             quadro(text(tj::temperaturaUnidade), {m_temperatura, spare}),
                             group(text(tj::sistemaUnidades),
                                   row({label(text(tj::vazao), "SU_Vazao"), m_unidadeVazao,
                                        label(text(tj::distancia), "SU_Distancia"), m_unidadeAltura, spare})),
                             group(text(tj::sistemaIrrigacao), column({m_escolha}), "P_Sistema")}),
                     m_figuraSistema}),
                group(text(tj::montagem), column({montagens}), "P_Caracteristica"),
                quadro(text(tj::numeroLaterais), {m_nll, spare}, "P_NumeroLinhas"), spare}));
    abas->addTab(scrolling(configuracao), text(tj::abaConfiguracao));

    m_local = new SitePicker(
        this, estado(),
        {.stateListName = "V_EstadoIR", .cityListName = "V_MunicipioIR", .picksFirstCity = true});
    m_avisoAgua = new QPlainTextEdit;
    m_avisoAgua->setObjectName("AvisoCA");
    m_avisoAgua->setReadOnly(true);
    m_avisoAgua->setMaximumHeight(80);
    auto* npsh = panel(column(
        {group(text(tj::dadosNpsh),
               column({row({quadro(text(tj::estado), {m_local->stateList()}, "P_EstadoIR"),
                            quadro(text(tj::cidade), {m_local->cityList()}, "P_MunicipioIR")}),
                       quadro({}, {m_altitude}, "P_Altitude"),
                       quadro({}, {m_temperaturaAgua}, "P_Temperatura")}),
               "FRAME_NPSH"),
         quadro(text(tj::ventos), {m_ventos, spare}, "P_Ventos"),
         group(text(tj::fonte), column({m_fonte, texto(text(tj::infoFonte), "Info_Fonte")}), "P_Fonte"),
         group(text(tj::agua), column({m_agua, m_avisoAgua}), "P_Agua"),
         texto(text(tj::infoGeral), "Info_Geral"), spare}));
    abas->addTab(scrolling(npsh), text(tj::abaNpsh));
    // A double click on a page's tab puts the user in its first field.
    connect(abas, &QTabWidget::tabBarDoubleClicked, this, [this](int pagina) {
        if (pagina == 0)
            m_frequencia->setFocus();
        else if (pagina == 1)
            m_local->stateList()->setFocus();
    });
    return abas;
}

QWidget* Irrigacao::abaCulturaSolo()
{
    auto* abas = new QTabWidget;
    abas->setObjectName("TabSecundario3");
    const auto ajuda = [this](const char* nome, const Aviso& aviso) {
        return helpButton(nome, [this, aviso] { showNotice(this, estado(), aviso); });
    };
    const auto faixa = [this](QLabel* valor) { return group(text(tj::faixaPermitida), column({valor})); };
    auto* unidadeCopa = label({}, "U_DMLL");
    auto* unidadeLinhas = label({}, "U_DLT");
    m_rotulosUnidade << unidadeCopa << unidadeLinhas;
    m_painelMicro =
        panel(row({quadro(text(tj::distanciaMicro), {m_diamCopa, unidadeCopa}, "Diametro_Copa_Micro"),
                   quadro(text(tj::distanciaLinhas), {m_distanciaLinhas, unidadeLinhas},
                          "Distancia_Entre_Linhas_Micro")}));
    auto* cultura = panel(column(
        {quadro(text(tj::tipoCultura),
                {m_cultura, button("Cultura_Novo", text(tj::novo), [this] { novaCultura(); }), spare},
                "P_Cultura"),
         texto(text(tj::culturaGenericaNota), "LB_CULTURA"),
         group({},
               column({row({m_psr, m_unidadePsr, spare}),
                       row({label(text(tj::profundidadeRaizes), "P_PR"), m_faixaPsr, spare})}),
               "P_PSR"),
         group({},
               column({row({m_frc, label(text(tj::mmDia), "CmdUN_FRC"), spare}),
                       row({group(text(tj::kc1), column({m_faixaFrc1}), "Frame_KC1"),
                            group(text(tj::kc2), column({m_faixaFrc2}), "Frame_KC2")})}),
               "P_FRC"),
         m_painelMicro,
         row({ajuda("cmdAjudaPSR", avisos::csPsr), ajuda("cmdAjudaFRC", avisos::csFrc), spare}), spare}));
    abas->addTab(scrolling(cultura), text(tj::abaCultura));

    auto* solo = panel(column(
        {quadro(text(tj::tipoSolo), {m_solo, spare}, "P_Solo"), texto(text(tj::soloGenericoNota), "LB_Solo"),
         quadro(text(tj::evapotranspiracao),
                {m_evapotranspiracao, label(text(tj::mmDia), "CmdUN_EVAPO"), m_fonteEvapo,
                 ajuda("cmdAjudaEVA", avisos::csEva)},
                "P_EVAPO"),
         row({group(text(tj::vib),
                    row({m_vib, label("cm/h", "cmdUN_VIB"), faixa(m_faixaVib),
                         ajuda("cmdAjudaVIB", avisos::csVib)}),
                    "P_VBI"),
              group(text(tj::da),
                    row({m_da, label(" g/cm³", "CmdUN_DA"), faixa(m_faixaDa),
                         ajuda("cmdAjudaDA", avisos::csDa)}),
                    "P_DA")}),
         row({group(text(tj::cc) + " (%)", row({m_cc, faixa(m_faixaCc), ajuda("cmdAjudaCC", avisos::csCc)}),
                    "P_CC"),
              group(text(tj::pm) + " (%)", row({m_pm, faixa(m_faixaPm), ajuda("cmdAjudaPM", avisos::csPm)}),
                    "P_PM")}),
         spare}));
    abas->addTab(scrolling(solo), text(tj::abaSolo));
    return abas;
}

QWidget* Irrigacao::abaArea()
{
    m_esquemaArea = new Picture("Image4", {360, 260});
    auto* medidas = new QGridLayout;
    // In the order of the sketches and help pages.
    const std::pair<Texto, NumberField*> campos[]{
        {tj::areaTotal, m_areaTotal},           {tj::largura, m_largura},
        {tj::comprimento, m_comprimento},       {tj::linhaAdutora, m_adutora},
        {tj::alturaRecalque, m_alturaRecalque}, {tj::linhaSuccao, m_succao},
        {tj::alturaSuccao, m_alturaSuccao}};
    for (int i = 0; i < 7; ++i) {
        auto* unidadeCampo = label({});
        m_rotulosUnidade << unidadeCampo;
        medidas->addWidget(
            quadro(text(campos[i].first), {campos[i].second, unidadeCampo}, QString("Frame%1").arg(i)), i, 0);
        campos[i].second->installEventFilter(this);
    }
    QPushButton* ajudaArea = helpButton("Ajuda_Area", [this] {
        abrirPaginaWeb(this, estado(),
                       QString("0GERAL/") +
                           paginasArea[m_campoAreaAtivo][idioma() == Idioma::Espanhol ? 1 : 0]);
    });
    QPushButton* ajudaTubos =
        helpButton("SSCommand1", [this] { showNotice(this, estado(), avisos::tubIrrigacao); });
    auto* layout = row({{column({medidas, texto(text(tj::avisoArea), "L_AVISO_AREA"), spare}), 1},
                        column({label(text(tj::esquema), "Lab_Esquematico"), m_esquemaArea,
                                row({ajudaArea, ajudaTubos, spare}), spare})});
    return scrolling(panel(layout));
}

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

bool Irrigacao::eventFilter(QObject* watched, QEvent* event)
{
    // The sketch and its help follow the field of the area that is being typed.
    if (event->type() == QEvent::FocusIn) {
        const QList<QObject*> campos{m_areaTotal,      m_largura, m_comprimento, m_adutora,
                                     m_alturaRecalque, m_succao,  m_alturaSuccao};
        if (const int campo = static_cast<int>(campos.indexOf(watched)); campo >= 0) {
            m_campoAreaAtivo = campo;
            mostrarEsquema(campo);
        }
    }
    return ProjectWindow::eventFilter(watched, event);
}

void Irrigacao::mostrarEsquema(int campo)
{
    const QString base = idioma() == Idioma::Espanhol ? "F_IR_ESP" : "F_IR_BRA";
    m_esquemaArea->setFile(
        estado().generalFile(campo == 0 ? base + ".jpg" : QString("%1_%2.jpg").arg(base).arg(campo)));
}

void Irrigacao::construirMenus()
{
    // The menu's report is of the selection tab's results, calculated again when the inputs have changed.
    addFileMenu(tj::fecharCalculo, "Ctrl+N", [this] {
        m_abas->setCurrentIndex(static_cast<int>(Aba::Selecao));
        printReport();
    });

    QMenu* editar = addMenu("mnuEditar", text({"&Editar", "&Editar"}));
    m_escolha->adicionarEntradas(addSubmenu(editar, "mnuSistema", text(tj::sistemas)),
                                 addSubmenu(editar, "mnuCaracteristica", text(tj::caracteristica)),
                                 addSubmenu(editar, "mnuTipo", text(tj::tipoEquipamento)));

    addWindowMenu();
    QMenu* ajuda = addMenu("mnuAjuda", text({"Aj&uda", "Ay&uda"}));
    addCommand(ajuda, "mnuConteudo", text({"Conteúdo...", "Contenido..."}), [this] {
        abrirPaginaWeb(this, estado(),
                       idioma() == Idioma::Espanhol ? "WEBS/AJUDA/ESPANHOL/HTML/P_IRRIGACAO.HTM"
                                                    : "WEBS/AJUDA/BRASIL/HTML/P_IRRIGACAO.HTM");
    });
    ajuda->addSeparator();
    QMenu* filmes = addSubmenu(ajuda, "mnuDSI", "Demo " + text(tj::sistemas));
    addCommand(filmes, "mnuDemoAspersao", entryOf(sistemas, Sistema::Aspersao).name(idioma()),
               [this] { executarDemo(this, estado(), demos::aspersao); });
    addCommand(filmes, "mnuDemoMicro", entryOf(sistemas, Sistema::Microaspersao).name(idioma()),
               [this] { executarDemo(this, estado(), demos::micro); });
}

} // namespace zirn::irrigation::aspersao
