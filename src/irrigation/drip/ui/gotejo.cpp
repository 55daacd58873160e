/*
 * Creates the controls, tabs and menus of the drip design window and puts it in its starting
 * state. The constructor makes the input fields and fills the short lists, reads the catalogue and
 * then runs the tab builders, which place those fields and add grids, panels and buttons. Menus
 * and connections come after the builders because they use controls made there. A project reset
 * follows, and the window is marked as saved last. The shared panels for place, crop, soil and
 * area receive their parts of the project through `e()`.
 */
#include "irrigation/drip/ui/gotejo.h"

#include "base/numbers.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/opener.h"
#include "frame/picture.h"
#include "irrigation/common/ui/campos.h"
#include "irrigation/common/ui/linha_editada.h"
#include "irrigation/drip/ui/texts.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

// How the drip window is put together: one builder a tab. What its controls do is in the other gotejo_*.cpp,
// one topic a file.

namespace zirn::irrigation::gotejo {

namespace tj = texts_janela;

namespace {

// Qt makes auto-exclusive buttons exclude one another when they share a parent. Each set therefore
// needs a group box of its own: in one box, pressing "Tipo 1" would release the chosen head
// position.
QPushButton* alternavel(const QString& name, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    pressOnEnter(b);
    return b;
}

} // namespace

// The controls are made here without a parent; the layouts into which the tab builders put them
// give them one. Lists with a fixed table are filled at once, the others in the body.
Gotejo::Gotejo(EstadoPrograma& estado, QWidget* parent)
    : ProjectWindow("Gotejo", estado, tj::titulo, extensaoArquivo, parent),
      m_frequencia(new Choice<int>("FrequenciaI", frequencias, estado.idioma)),
      m_temperatura(new Choice<UnidadeTemperatura>("Temperatura", unidadesTemperatura, estado.idioma)),
      m_unidadeVazao(new Choice<UnidadeVazao>("cmbUnidades", unidadesVazao, estado.idioma)),
      m_unidadeAltura(new Choice<UnidadeAltura>("cmbUnidadeAltura", unidadesAltura, estado.idioma)),
      m_espPlantas(campo("Esp_Plantas", Forma::Aparada)), m_espRuas(campo("Esp_Ruas", Forma::Aparada)),
      m_diamSombra(campo("DiamSombra", Forma::Aparada)), m_eficiencia(new Choice<int>("Eficiencia")),
      m_tipoEmissor(new Choice<TipoEmissor>("TIPO_GOTEJADOR", tiposEmissor, estado.idioma)),
      m_modeloTubo(new Choice<QString>("ASPERSOR")), m_modeloGotejador(new Choice<QString>("Gotejador")),
      m_marca(nameLabel("Desc_Aspersor")), m_pressao(new Choice<double>("Pressao_SERV")),
      m_espacamentoGotejadores(campo("Espacamento_GOT", Forma::DuasCasas)), m_quadro(label({}, "Quadro1")),
      m_linhasPorFileira(new Choice<int>("Num_Linhas")), m_intervalo(inteiro("Intervalo")),
      m_horas(campoHoras("Aspersor_HorasDias")), m_painelTrava(label({}, "P_Diam_Bloq")),
      m_perdasConexoes(new Choice<int>("PerdasCONEX")), m_vazaoTubo(readout("V_Vazao_TUB")),
      m_rotuloVazaoTubo(label({}, "P_Vazao_TUB"))
{
    setSavedTitle(tj::tituloSalvo);
    // The models of the catalogue.
    cutLongEntries(m_modeloTubo);
    cutLongEntries(m_modeloGotejador);
    for (int valor : eficienciasAplicacao)
        m_eficiencia->add(QString::number(valor), valor);
    // These are the only two choices for lines per plant row, the same two that the wetted-area
    // notice compares.
    for (int valor : {1, 2})
        m_linhasPorFileira->add(QString::number(valor), valor);
    for (int valor : percentuaisConexoes)
        m_perdasConexoes->add(QString::number(valor), valor);

    // Collects the failures of two loads, the catalogue here and the place panel's data below, so
    // that the user gets one message instead of two.
    FirstError carregado;
    carregado.take(carregarCatalogo());

    // The position of a tab is also its number: the file menu turns an `Aba` value into an index.
    // A tab added or moved here has to be matched in that enumeration.
    m_abas = new QTabWidget;
    m_abas->setObjectName("TabSecundario");
    m_abas->addTab(abaSistema(), text(tj::abaSistema));
    m_abas->addTab(abaCulturaSolo(), text(tj::abaCulturaSolo));
    m_abas->addTab(abaArea(), text(tj::abaArea));
    m_abas->addTab(abaEmissores(), text(tj::abaGotejadores));
    m_abas->addTab(abaTubulacao(), text(tj::abaTubulacao));
    m_abas->addTab(abaSelecao(), text(tj::abaSelecao));
    // Can be asked only now, because `abaSistema` creates the place panel.
    carregado.take(m_painelLocal->sitio().loaded());
    if (const Status status = carregado.status(); !status) {
        // The window opens all the same, with the lists that could be read; a failure is said once.
        showError(this, idioma(), status.error());
        // The status bar repeats the error, which can still be read there once the message is
        // closed.
        setStatus(1, status.error().text(idioma()));
    }

    // The menu gets two callbacks: one tells whether the present result includes pumps, the other
    // runs the calculation as far as the pumps. It has to exist before the next layout, which
    // takes its calculate button.
    m_menuServico = std::make_unique<MenuServico>(
        this, estado, e().parametros, arquivoMemoria(irrigation::Projeto::Gotejo),
        [this] { return m_resultado && m_resultado->bombas; }, [this] { calcular(Ate::Bombas); });
    setLayout(column({{m_abas, 1}, commandRow(m_menuServico->botaoCalcular(), tj::fecharDica)}));
    // The menus point at the direction, head and block buttons, so this must come after `abaArea`
    // has filled those lists.
    construirMenus();
    ligarCampos();

    // The reset runs with all controls built and connected. Marking as saved comes after it, so
    // that the starting values do not count as changes by the user.
    resetProject();
    markSaved();
}

// Holds two inner tabs, the units and the place data. The irrigation system and equipment type are
// shown in read-only fields, as this window designs drip systems only.
QWidget* Gotejo::abaSistema()
{
    auto* abas = new QTabWidget;
    abas->setObjectName("TabSecundario2");

    auto* sistema = readOnlyText("SistemaIR");
    sistema->setText(text(tj::gotejamento));
    auto* tipo = readOnlyText("TipoIR");
    tipo->setText(text(tj::gotejador));
    auto* configuracao = panel(
        row({column({quadro(text(tj::frequencia), {m_frequencia, spare}, "P_FrequenciaI"),
                     quadro(text(tj::temperaturaUnidade), {m_temperatura, spare}),
                     group(text(tj::unidade), row({label(text(tj::vazao)), m_unidadeVazao,
                                                   label(text(tj::distancia)), m_unidadeAltura, spare})),
                     quadro(text(tj::sistemaIrrigacao), {sistema, spare}, "P_Sistema"),
                     quadro(text(tj::tipoEquipamento), {tipo, spare}, "P_Tipo"), spare}),
             spare}));
    abas->addTab(scrolling(configuracao), text(tj::abaConfiguracao));

    // The captions come from a function of the units, not as fixed text, so the panel can ask for
    // them again when a unit changes. A height unit named "m" gives an altitude caption that ends
    // in "(m)".
    m_painelLocal =
        new PainelLocal(estado(), e().local, e().unidades, m_agronomia, [this](const Unidades& u) {
            return PainelLocal::Legendas{text(tj::altitude) + " (" + u.deAltura().name(idioma()) + ")",
                                         text(tj::temperaturaAgua) + " (" +
                                             entryOf(unidadesTemperatura, u.temperatura).name(idioma()) +
                                             ")"};
        });
    abas->addTab(scrolling(m_painelLocal), text(tj::abaNpsh));
    return abas;
}

// Crop and soil use panels shared with other windows; what drip needs in addition goes in through
// their options.
QWidget* Gotejo::abaCulturaSolo()
{
    auto* abas = new QTabWidget;
    abas->setObjectName("TabSecundario3");
    // The spacings, shade diameter and efficiency are made in this window and handed to the crop
    // panel as `proprios`, which shows them among its own fields. They remain members here.
    auto* proprios =
        panel(column({group(text(tj::espacamento),
                            row({quadro(text(tj::entrePlantas), {m_espPlantas}, "P_Esp_Plantas"),
                                 quadro(text(tj::entreRuas), {m_espRuas}, "P_Esp_Ruas"),
                                 quadro(text(tj::diametroSombra), {m_diamSombra}, "P_Diam_Sombra")}),
                            "P_Espacamento"),
                      quadro(text(tj::eficiencia), {m_eficiencia, label("%"), spare}, "L_EFICIENCIA")}));
    m_painelCultura =
        new PainelCultura(estado(), e().cultura, m_agronomia,
                          {.pedido = selecioneCultura, .unidadesNosTitulos = true, .proprios = proprios});
    abas->addTab(scrolling(m_painelCultura), text(tj::abaCultura));

    // Drip needs the width of the wetted band from the soil, so that part of the shared panel is
    // turned on.
    m_painelSolo = new PainelSolo(
        estado(), e().solo, m_agronomia,
        {.pedido = selecioneSolo, .faixaMolhada = true, .unidadesNosTitulos = true, .nota = tj::notaSolo});
    abas->addTab(scrolling(m_painelSolo), text(tj::abaSolo));
    return abas;
}

// The order in which the buttons are appended matters: the layout below and `construirMenus` find
// them by index, not by name.
QWidget* Gotejo::abaArea()
{
    m_painelArea = new PainelArea(estado(), e().area, e().unidades,
                                  {.colunas = 2,
                                   .unidade = &LinhaUnidadeAltura::simbolo,
                                   .esquema = {"F_IR_GOT_BRA", "F_IR_GOT_ESP"},
                                   .ajuda = "GO"});
    m_esquemaMontagem = new Picture("Image1", {260, 200});
    // Has the window as its parent, so it outlives this function and keeps the two directions
    // exclusive.
    auto* direcoes = new QButtonGroup(this);
    // Index 0 is horizontal and 1 is vertical. Both words are the same in the two languages and so
    // need no `Texto`.
    for (const auto& [nome, texto] : {std::pair{"Opcao_H", "Horizontal"}, std::pair{"Opcao_V", "Vertical"}}) {
        auto* opcao = new QRadioButton(texto);
        opcao->setObjectName(nome);
        direcoes->addButton(opcao);
        m_direcoes << opcao;
    }
    // Indexes 0 to 4 are top, bottom, centre, right and left. The menu lists the centre last, so
    // it takes them as 0, 1, 3, 4, 2.
    const std::pair<const char*, Texto> cabecais[]{{"Controle_A", {"Superior", "Arriba"}},
                                                   {"Controle_B", {"Inferior", "Abajo"}},
                                                   {"Controle_C", same("Centro")},
                                                   {"Controle_D", {"Direita", "Derecha"}},
                                                   {"Controle_E", {"Esquerda", "Izquierda"}}};
    for (const auto& [nome, texto] : cabecais)
        m_cabecais << alternavel(nome, text(texto));
    m_blocos << alternavel("Setor_1", text({"Tipo 1", "Tipo 1"}))
             << alternavel("Setor_2", text({"Tipo 2", "Tipo 2"}));

    // The help page exists per language; anything but Spanish opens the Portuguese one.
    QPushButton* ajudaSentido = helpButton("SSCommand3", [this] {
        abrirPaginaWeb(this, estado(),
                       idioma() == Idioma::Espanhol ? "0GERAL/GOSENTIDOE.htm" : "0GERAL/GOSENTIDOP.htm");
    });
    auto* layout =
        column({m_painelArea,
                row({group(text(tj::sentido),
                           column({row({m_direcoes[0], m_direcoes[1], ajudaSentido}),
                                   label(text(tj::cMaior), "L_Cmaior"), label(text(tj::lMenor), "L_Lmenor")}),
                           "P_Sentido"),
                     group(text(tj::posicaoCabecal),
                           row({m_cabecais[0], m_cabecais[1], m_cabecais[2], m_cabecais[3], m_cabecais[4]}),
                           "L_Controle"),
                     group(text(tj::tipoMontagem), row({m_blocos[0], m_blocos[1]}), "P_Caracteristica"),
                     m_esquemaMontagem}),
                label(text(tj::opcaoMontagem), "L_Montagem"), spare});
    return scrolling(panel(layout));
}

// Puts the catalogue grid above a second grid for the chosen emitter, with the model, pressure and
// spacing controls over them and the working inputs below.
QWidget* Gotejo::abaEmissores()
{
    m_gradeEmissores = new Grid("GradeAspersor");
    auto* tabela = new QTabWidget;
    tabela->setObjectName("Tab_ASP");
    tabela->addTab(m_gradeEmissores, text(tj::tabelaGotejadores));
    // Takes its columns from the catalogue grid, so that the chosen row lines up under the table
    // it came from; the height leaves room for little more than that row.
    m_gradeEscolhido = new Grid("GradeAspersor_Escolhido");
    m_gradeEscolhido->setMaximumHeight(80);
    m_gradeEscolhido->followColumnsOf(*m_gradeEmissores);
    m_gradeEmissores->keepColumnRoom(0, " X");
    m_quadro->setWordWrap(true);
    // The unit label keeps its room while hidden, so the fields beside it do not shift when it
    // appears or goes.
    m_painelEspacamento = quadro(
        text(tj::espacamento), {m_espacamentoGotejadores, keepingRoomWhenHidden(label({}, "U_Espacamento"))},
        "P_Espacamento_Gotejo");
    // Starts disabled; the spacing cannot be typed until other code enables the panel.
    m_painelEspacamento->setEnabled(false);
    m_editarGotejadores = button("Editar_GOT", text(tj::editar), [this] { editarGotejadores(); });
    m_editarTubo = button("Editar_Tubo_GOT", text(tj::editar), [this] { editarTubo(); });
    // Made after `m_editarTubo`, which it receives together with the grid.
    m_linhaEditada = new LinhaEditada(m_gradeEmissores, {m_editarTubo});
    // An empty model list reads as a prompt to choose one.
    for (auto [lista, aviso] :
         {std::pair{m_modeloTubo, tj::selecioneTubo}, {m_modeloGotejador, tj::selecioneGotejador}}) {
        lista->setPlaceholderText(text(aviso));
        // The width is measured from the prompt in the current language, with 40 pixels for what
        // surrounds the text, so that the sentence is not cut.
        lista->setMinimumWidth(lista->fontMetrics().horizontalAdvance(text(aviso)) + 40);
    }
    auto* layout = column(
        {row({quadro(text(tj::tipoEquipamento), {m_tipoEmissor}, "P_MA"),
              group(text(tj::modeloTubo),
                    row({m_modeloTubo, m_modeloGotejador, m_marca,
                         button("Novo_GOT", text(tj::novo), [this] { novoEmissor(); }), m_editarGotejadores}),
                    "Painel_Aspersor"),
              quadro(text(tj::pressaoServico),
                     {m_pressao, keepingRoomWhenHidden(label({}, "U_Pressao_Serv"))}, "P_PRESSAO_DISP"),
              m_painelEspacamento}),
         {tabela, 1},
         row({button("Novo_Tubo_GOT", text(tj::novo), [this] { novoTubo(); }), m_editarTubo, spare}),
         m_quadro,
         label(text(tj::dadosTubo), "L_DADOS_ASPERSOR"),
         m_gradeEscolhido,
         row({quadro(text(tj::numeroLinhas), {m_linhasPorFileira}, "L_NumLinhas"),
              quadro(text(tj::intervalo), {m_intervalo, label(text(texts_ui::dias))}, "L_Intervalo"),
              quadro(text(tj::trabalhoDiario), {m_horas, label(text(tj::horasDia), "Lab_HD")}, "P_TD"),
              spare})});
    return panel(layout);
}

// Shows the pipes, the sectors and the tube's flow. The grid and the sector fields only display;
// changes go through the buttons beside them.
QWidget* Gotejo::abaTubulacao()
{
    m_gradeTubulacao = new Grid("Grade_MAT_DIA");
    m_gradeTubulacao->setShowsAllColumns(true);
    m_gradeTubulacao->setHeadings({text(tj::descricao), text(tj::tipoDeMaterial), text(tj::diametroEmMm)});
    // Checkable, so Qt has already switched its state when the click handler calls `alterarTrava`.
    m_trava = button("B_ONOFF", {}, [this] { alterarTrava(); });
    m_trava->setCheckable(true);
    m_trava->setIconSize({24, 24});
    m_painelTrava->setText(text(tj::diametroUsuario));
    // Number and dimensions of the sectors are read-only: the button beside them runs the
    // calculation as far as the diameters instead of letting the user type here.
    m_numSetores = readOnlyText("Num_Setores");
    m_dimSetores = readOnlyText("Dim_Setores");
    // The material button opens the pipe editor on the suction page. The "-" and "+" buttons take
    // away or add one decimal place in the flow shown; they do not change the flow itself.
    auto* layout = column(
        {group(text(tj::materialDiametro),
               column({{m_gradeTubulacao, 1},
                       row({button("cmdAlterar_diam", text(tj::alterarMaterial),
                                   [this] { editarTubulacao(Linha::Succao); }),
                            m_trava, m_painelTrava, spare})}),
               "L_MAT_DIAM"),
         row({quadro(text(tj::perdasConexoes), {m_perdasConexoes, label("%")}, "P_Perdas_Conexao"),
              {quadro(text(tj::numeroSetores), {m_numSetores}, "P_NS"), 1},
              {group({}, row({m_dimSetores}), "P_DimSetor"), 1},
              button("Alterar_NS", text(tj::alterarSetores), [this] { calcular(Ate::Diametros); })}),
         row({m_rotuloVazaoTubo, m_vazaoTubo, button("cmdDiminuir", "-", [this] { alterarCasasVazao(-1); }),
              button("cmdAumentar", "+", [this] { alterarCasasVazao(+1); }), spare}),
         texto(text(tj::diametrosSistema), "M_Diam_Sistema"), spare});
    return panel(layout);
}

// The tab is shared between kinds of project and is told here that it serves drip; its picture
// follows the language.
QWidget* Gotejo::abaSelecao()
{
    m_abaSelecao = new AbaSelecao(estado(), irrigation::Projeto::Gotejo,
                                  idioma() == Idioma::Espanhol ? "ANUNCIOE.jpg" : "ANUNCIOP.jpg");
    // The grid is inside the shared tab and is found by its object name. Without a match the
    // tooltip is skipped and the tab still works.
    if (auto* grade = m_abaSelecao->findChild<QWidget*>("Grade_Selecao"))
        grade->setToolTip(text(tj::dicaSelecao));
    return m_abaSelecao;
}

// Reads the texts and states of buttons that the tabs made, so that menus and buttons offer the
// same choices under the same words.
void Gotejo::construirMenus()
{
    // The menu's report is of the selection tab, whose turn calculates the design; a run that stopped has
    // said why.
    addFileMenu(tj::fecharCalculo, "Ctrl+N", [this] {
        // The tab change comes first because it runs the calculation; `m_parou` is read only
        // afterwards, so that it tells about this run and a stopped one prints nothing.
        m_abas->setCurrentIndex(static_cast<int>(Aba::Selecao));
        if (!m_parou)
            printReport();
    });

    QMenu* editar = addMenu("mnuEditar", text({"&Editar", "&Editar"}));
    QMenu* tipo = addSubmenu(editar, "mnuTipo", text(tj::tipoEquipamento));
    QAction* gotejador = addCommand(tipo, "mnuGotejador", text(tj::gotejador), [] {});
    gotejador->setCheckable(true);
    gotejador->setChecked(true);
    editar->addSeparator();
    // The layout entries press their buttons, so that the window shows and keeps one choice.
    const auto opcoes = [](QMenu* menu,
                           std::initializer_list<std::pair<const char*, QAbstractButton*>> itens) {
        // Keeps a single mark among the entries of one menu, as the buttons keep a single choice.
        auto* grupo = new QActionGroup(menu);
        for (const auto& [nome, botao] : itens) {
            QAction* acao = addCommand(menu, nome, botao->text(), [botao] { botao->click(); });
            acao->setCheckable(true);
            grupo->addAction(acao);
            // Connects button to entry, so the mark also follows a press on the button itself or a
            // change made by code. A menu pick goes the other way, by a click on the button.
            // `setChecked` does not trigger the action, so the two do not call each other in a
            // circle.
            connect(botao, &QAbstractButton::toggled, acao, &QAction::setChecked);
            // The connection carries only later changes, so the present state is copied once here.
            acao->setChecked(botao->isChecked());
        }
    };
    opcoes(addSubmenu(editar, "mnuSentido", text({"Sentido do plantio", "Sentido de la plantación"})),
           {{"mnuHorizontal", m_direcoes[0]}, {"mnuVertical", m_direcoes[1]}});
    // Indexes follow the order in which `abaArea` appended the head buttons, while the entries
    // follow the order of the menu.
    opcoes(addSubmenu(editar, "mnuPCC", text(tj::posicaoCabecal)), {{"mnuSuperior", m_cabecais[0]},
                                                                    {"mnuInferior", m_cabecais[1]},
                                                                    {"mnuDireita", m_cabecais[3]},
                                                                    {"mnuEsquerda", m_cabecais[4]},
                                                                    {"mnuCentro", m_cabecais[2]}});
    opcoes(addSubmenu(editar, "mnuMontagem", text(tj::tipoMontagem)),
           {{"mnu1", m_blocos[0]}, {"mnu2", m_blocos[1]}});

    addWindowMenu();
    QMenu* ajuda = addMenu("mnuAjuda", text({"Aj&uda", "Ay&uda"}));
    addCommand(ajuda, "mnuConteudo", text({"Conteúdo...", "Contenido..."}), [this] {
        abrirPaginaWeb(this, estado(),
                       idioma() == Idioma::Espanhol ? "WEBS/AJUDA/ESPANHOL/HTML/P_GOTEJAMENTO.HTM"
                                                    : "WEBS/AJUDA/BRASIL/HTML/P_GOTEJAMENTO.HTM");
    });
    ajuda->addSeparator();
    // "Demo" is the same in both languages; only the word after it is translated.
    addCommand(ajuda, "mnuDGOT", "Demo " + text(tj::gotejamento),
               [this] { executarDemo(this, estado(), demos::gotejamento); });
}

} // namespace zirn::irrigation::gotejo
