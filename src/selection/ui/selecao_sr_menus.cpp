// The menus of the selection window, and the service mode's tuning of the selection.

#include "base/rounding.h"
#include "frame/demo_menus.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "frame/texts.h"
#include "selection/ui/aba_configuracao.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/selecao_sr.h"
#include "selection/ui/textos_janela.h"

namespace zirn::selecao {

namespace {

// The leading space belongs to the title in both languages.
constexpr Texto tituloParametro{" Seleção de Bombas", " Selección de Bombas"};
constexpr Texto ajudaSelecao{"WEBS/AJUDA/BRASIL/HTML/P_SELECAO.HTM",
                             "WEBS/AJUDA/ESPANHOL/HTML/P_SELECAO.HTM"};

/// The service mode's dialogs: which parameter, its prompt, and the least answer that it takes.
struct DialogoParametro {
    // The key of the row: alterarParametro compares it with the object name of the action
    // triggered, so the two must stay equal. An action whose name matches no row does nothing.
    const char* nome;
    Texto legenda;
    Texto pergunta;
    double Parametros::*valor; ///< null for the number of models
};

// buildMenuAlterar adds one entry per row, in this order. The answer goes to the member of
// Parametros named in the row; a null member stands for the number of models, so a second row with
// null would change that number too.
constexpr DialogoParametro dialogos[]{
    {"mnuSelecionada",
     same("Alterar o Número de Bombas Selecionadas"),
     {"Mudar o número de modelos selecionados ( padrão = 5 ) (motobombas em ordem decrescente do "
      "rendimento).",
      "Cambiar la cantidad de los modelos seleccionados.          ( padrón = 5 )                             "
      " "
      "                              (electrobombas en orden decrecente del rendimiento)."},
     nullptr},
    {"mnuAcrescimo",
     same("Alterar o Percentual de Acréscimo na Vazão"),
     {"Mudar o percentual de Vazão ( padrão = 30% ) (motobombas em ordem decrescente do rendimento).",
      "Cambiar el percentual de Caudal.          ( padrón = 30% )                                            "
      "                (electrobombas en orden decrecente del rendimiento)."},
     &Parametros::acrescimoVazao},
    {"mnuAMT",
     same("Alterar o Percentual de Acréscimo da AMT"),
     {"Mudar o percentual de AMT ( padrão = 10% )", "Cambiar el percentual de AMT ( padrón = 10% )"},
     &Parametros::acrescimoAMT},
    {"mnuTolerancia", same("Alterar o Percentual de Tolerância da Altura"),
     same("Mudar o Percentual de Tolerância: (Altura da Bomba - Altura do Sistema) <= TOLERANCIA_SB# ( "
          "padrão = 1% "
          "da Altura Manométrica Total )."),
     &Parametros::tolerancia},
};

} // namespace

void SelecaoSR::buildMenus()
{
    addFileMenu(textos::fecharSelecao);

    QMenu* editarMenu = addMenu("mnuEditar", text(words::menuEditar));
    QMenu* selecao = addSubmenu(editarMenu, "mnuSelecao1", text(textos::selecao));
    const char* nomesModos[]{"mnuCalculada", "mnuDireta"};
    const char* atalhosModos[]{"Ctrl+U", "Ctrl+D"};
    // Names, shortcuts and actions go by the same index as `modos`, so a mode moved there has to
    // move here as well.
    for (std::size_t i = 0; i < 2; ++i) {
        const Modo modo = modos[i].value;
        // The choice goes to the configuration tab, and m_entradas is not touched here. The lambda
        // keeps its own copy of the mode but reads m_configuracao when the entry is triggered.
        m_modos[i] = addCommand(selecao, nomesModos[i], text(modos[i].name),
                                [this, modo] { m_configuracao->escolherModo(modo); }, {atalhosModos[i]});
        m_modos[i]->setCheckable(true);
    }
    QMenu* sistema = addSubmenu(selecao, "mnuSistema", text(textos::sistemaBombeamento));
    const char* nomesSistemas[]{"mnuNormal", "mnuSubmersivel", "mnuSubmersa"};
    const char* atalhosSistemas[]{"Ctrl+H", "Ctrl+B", "Ctrl+M"};
    for (std::size_t i = 0; i < 3; ++i) {
        const Sistema valor = sistemas[i].value;
        m_sistemas[i] =
            addCommand(sistema, nomesSistemas[i], text(sistemas[i].name),
                       [this, valor] { m_configuracao->escolherSistema(valor); }, {atalhosSistemas[i]});
        // Qt flips the mark of a checkable action when it is triggered. No action group is made
        // here, so the marks of the other systems have to be set separately.
        m_sistemas[i]->setCheckable(true);
    }
    selecao->addSeparator();
    addCommand(selecao, "mnuSelBomba", text(textos::selecionarMotobombas), [this] { selecionarBombas(); });
    QMenu* frequencia = addSubmenu(editarMenu, "mnuFrequencia", text(textos::frequenciaRede));
    const char* nomesFrequencias[]{"mnu0Hz", "mnu50Hz", "mnu60Hz"};
    for (std::size_t i = 0; i < 3; ++i) {
        const int hz = frequencias[i].value;
        m_frequencias[i] = addCommand(frequencia, nomesFrequencias[i], text(frequencias[i].name),
                                      [this, hz] { m_configuracao->escolherFrequencia(hz); });
        m_frequencias[i]->setCheckable(true);
    }

    m_janelas = addWindowMenu();
    QMenu* ajuda = addMenu("mnuAjuda", text(words::menuAjuda));
    addCommand(ajuda, "mnuConteudo", text({"Conteúdo...", "Contenido..."}),
               [this] { abrirPaginaWeb(this, estado(), text(ajudaSelecao)); });
    ajuda->addSeparator();
    addDemosConvencionais(ajuda, this, estado());
}

QMenu* SelecaoSR::buildMenuAlterar()
{
    auto* menu = new QMenu(this);
    menu->setObjectName("mnuAlterar");
    for (const DialogoParametro& dialogo : dialogos) {
        // The handler needs the action itself, which exists only after addCommand returns. The
        // empty callback holds the place until then; disconnect drops whatever is tied to the
        // signal, and the new connection passes the action on.
        QAction* entrada = addCommand(menu, dialogo.nome, text(dialogo.legenda), {});
        disconnect(entrada, &QAction::triggered, nullptr, nullptr);
        connect(entrada, &QAction::triggered, this, [this, entrada] { alterarParametro(entrada); });
    }
    // This entry has no row in `dialogos` and keeps the callback given here, so it never goes
    // through alterarParametro.
    addCommand(menu, "mnuMemoria", same("Visualizar Memória de Cálculo")(idioma()),
               [this] { abrirArquivo(this, estado(), estado().folders.workingFile(arquivoMemoria)); });
    return menu;
}

void SelecaoSR::alterarParametro(QAction* entrada)
{
    const auto dialogo =
        std::ranges::find_if(dialogos, [&](const auto& d) { return entrada->objectName() == d.nome; });
    // A run that listed no pump counts as no result. Without a result, the number of models and
    // the flow percentage are not asked for, while the AMT percentage and the tolerance still are.
    const bool haResultado = m_calculadas && !m_resultado->listadas().empty();
    if (dialogo == std::end(dialogos) || (!dialogo->valor && !haResultado) ||
        (dialogo->valor == &Parametros::acrescimoVazao && !haResultado))
        return;
    const double atual = dialogo->valor ? m_parametros.*(dialogo->valor) : m_parametros.numeroModelos;
    const std::optional<double> resposta =
        askNumber(this, text(tituloParametro), text(dialogo->pergunta), atual);
    if (!resposta)
        return;
    if (dialogo->valor) {
        // Zero and negative answers are dropped without a message; the old parameter and the old
        // result stay.
        if (*resposta <= 0)
            return;
        m_parametros.*(dialogo->valor) = *resposta;
    } else {
        // The answer is made whole before the test, so the limits apply to the number stored.
        // Anything above maximoModelos is lowered to it, not refused.
        const int numero = toInteger(*resposta);
        if (numero < 1)
            return;
        m_parametros.numeroModelos = std::min(numero, maximoModelos);
    }
    // The parameters are kept apart from m_entradas, so comparing the inputs with those of the
    // last run would not show this change. Clearing m_calculadas first makes the old result stop
    // counting.
    m_calculadas.reset();
    selecionarBombas();
}

} // namespace zirn::selecao
