#include "selection/ui/selecao_sr.h"

#include "reports/ui/folhas_curvas.h"
#include "selection/ui/relatorio_sr.h"

#include "base/line_file.h"
#include "base/numbers.h"
#include "base/rounding.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/number_field.h"
#include "frame/opener.h"
#include "frame/texts.h"
#include "selection/arquivo.h"
#include "selection/correcoes.h"
#include "selection/hidraulica.h"
#include "selection/ui/aba_configuracao.h"
#include "selection/ui/abas_tubulacao.h"
#include "selection/ui/diametros_sugeridos.h"
#include "selection/ui/painel_trecho.h"
#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/passos.h"
#include "selection/ui/resultado_selecao.h"
#include "selection/ui/textos_janela.h"
#include "selection/ui/trava_bitolas.h"
#include "selection/ui/tubulacao.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace zirn::selecao {

namespace {

constexpr Texto sistemasConvencionais = words::txtSistemasConvencionais;

/// The fields whose value is the figure typed, in the unit shown: each shows the figure it holds. The
/// altitude, which a city gives in its own form ("501,99" ft for 153 m), shows in that form.
constexpr const char* camposComoDigitados[]{"V_MTADA",
                                            "Vazao",
                                            "AlturaS",
                                            "Vazao_Poco",
                                            "AlturaRecalque1",
                                            "AlturaRecalque2",
                                            "Pressao_Requerida",
                                            "Pressao_Requerida2",
                                            "V_DIP",
                                            "V_PP",
                                            "V_NE",
                                            "V_ND",
                                            "V_PB",
                                            "CompCanalizacao_S",
                                            "CompCanalizacao_R1",
                                            "CompCanalizacao_R2",
                                            "CompCanalizacao_R3"};

} // namespace

SelecaoSR::SelecaoSR(EstadoPrograma& estado, QWidget* parent)
    : ProjectWindow("SelecaoSR", estado, sistemasConvencionais, extensaoArquivo, parent),
      m_abas(new QTabWidget)
{
    // The window opens all the same, with the tables that could be read; a failure is said once.
    FirstError carregado;
    carregado.take(m_perdasConexoes, carregarPerdasConexoes(estado.database));

    m_tubulacao = new TubulacaoSelecao(
        idioma(), m_perdasConexoes,
        [this](std::string_view campo, const TubulacaoSelecao::Edicao& mudanca) { editar(campo, mudanca); },
        this);
    TravaBitolas* trava = m_tubulacao->trava();
    m_configuracao = new AbaConfiguracao(*this);
    carregado.take(m_configuracao->local().loaded());
    succeeded(this, idioma(), carregado.status());
    m_succao =
        new AbaSuccao(*this, panel(column({{m_tubulacao->succao(), 1},
                                           row({trava->botaoSuccao(), trava->avisoSuccao(), spare})})));
    m_recalque =
        new AbaRecalque(*this, {m_tubulacao->recalque(0), m_tubulacao->recalque(1), m_tubulacao->recalque(2)},
                        panel(row({trava->botaoRecalque(), trava->avisoRecalque(), spare})));
    m_resultado = new ResultadoSelecaoView(estado);
    m_abas->setObjectName("SSTab1");
    m_diametros = new DiametrosSugeridos(idioma());
    const QWidget* paginas[]{m_configuracao, m_succao, m_recalque,
                             panel(column({{m_resultado, 1}, m_diametros->nota()}))};
    for (std::size_t i = 0; i < std::size(paginas); ++i)
        m_abas->addTab(scrolling(const_cast<QWidget*>(paginas[i])), text(textos::abas[i]));

    QPushButton* selecionar = commandButton("cmdSelecionar", Icon::Pump, text(textos::selecao),
                                            text({"Selecionar Motobomba", "Seleccionar Motobomba"}),
                                            [this] { selecionarBombas(); });
    m_alterar = buildMenuAlterar();
    selecionar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(selecionar, &QWidget::customContextMenuRequested, this,
            [this, selecionar](const QPoint& posicao) {
                if (this->estado().modoServico())
                    m_alterar->popup(selecionar->mapToGlobal(posicao));
            });
    setLayout(column({m_tubulacao->paleta(),
                      {m_abas, 1},
                      commandRow(panel(row({selecionar, m_diametros})), textos::fecharModulo)}));
    buildMenus();
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int indice) { abaMudou(indice); });
    connect(m_recalque->abasTrechos(), &QTabWidget::currentChanged, this,
            [this](int trecho) { m_tubulacao->mostrarAba(Aba::Recalque, trecho); });
    connect(m_configuracao, &AbaConfiguracao::vazaoDigitada, this, [this] {
        if (m_abas->currentIndex() == static_cast<int>(Aba::Configuracao))
            conferirVazaoMaxima();
        m_tubulacao->vazaoAlterada();
    });
    // Every reset of the inputs brings the tuning's defaults back too.
    connect(m_configuracao, &AbaConfiguracao::sistemaEscolhido, this, [this] {
        m_parametros = Parametros{};
        m_tubulacao->sistemaAlterado(m_entradas.sistema);
    });
    connect(m_configuracao, &AbaConfiguracao::unidadeAlturaEscolhida, this, [this] {
        m_parametros = Parametros{};
        mostrarAba(Aba::Configuracao);
    });
    onEnterFocus(m_succao->campoAltura(), [this] { return findChild<QWidget*>("TipoMaterial_Tubos_S"); });
    for (QComboBox* lista : findChildren<QComboBox*>())
        lista->installEventFilter(this);
    mostrar();
    m_tubulacao->mostrarAba(Aba::Configuracao, 0);
    markSaved();
}

bool SelecaoSR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox*>(watched)) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // The space bar still opens the list.
        if (!enter && !tecla->text().isEmpty() && tecla->text().at(0).isPrint() && tecla->text() != " ")
            return true;
    }
    return ProjectWindow::eventFilter(watched, event);
}

void SelecaoSR::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_janelas && !childAt(event->position().toPoint()))
        m_janelas->popup(event->globalPosition().toPoint());
    ProjectWindow::mouseReleaseEvent(event);
}

SelecaoSR::~SelecaoSR() = default;

void SelecaoSR::editar(std::string_view campo, const std::function<void(Entradas&)>& mudanca)
{
    mudanca(m_entradas);
    const double vazao = m_entradas.vazao;
    const double total = m_entradas.alturaManometricaTotal;
    const double comprimentoSuccao = m_entradas.succao.comprimento;
    std::optional<Correcao> correcao;
    if (!campo.empty()) {
        // The decimals typed, which a figure that the rule puts in their place keeps.
        const auto* digitado =
            findChild<NumberField*>(QString::fromUtf8(campo.data(), static_cast<qsizetype>(campo.size())));
        const int casas = digitado ? casasDigitadas(digitado->text()) : 0;
        correcao = corrigirCampo(campo, m_entradas, idioma(), casas);
    }
    mostrar();
    if (campo == "Vazao_Poco" && m_entradas.vazao != vazao)
        m_configuracao->mostrarVazaoDoPoco();
    if (correcao && correcao->casas)
        if (auto* corrigido = findChild<NumberField*>(correcao->campo))
            corrigido->showDecimals(*correcao->casas);
    mostrarCopiados(m_entradas.alturaManometricaTotal != total,
                    m_entradas.succao.comprimento != comprimentoSuccao);
    if (!correcao)
        return;
    inform(this, text(correcao->titulo), text(correcao->mensagem) + correcao->complemento);
    if (correcao->aba)
        mostrarAba(*correcao->aba);
    // Queued: a message on leaving a field comes while the focus moves on, which would otherwise end there.
    if (auto* foco = correcao->foco.isEmpty() ? nullptr : findChild<NumberField*>(correcao->foco))
        QMetaObject::invokeMethod(
            foco, [foco] { foco->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

void SelecaoSR::mostrarCopiados(bool total, bool comprimentoSuccao)
{
    const auto campo = [this](const char* nome) { return findChild<NumberField*>(nome); };
    // The other system's discharge height and pressure show the system's own, whatever decimals those show.
    m_recalque->mostrarPar(m_entradas.sistema);
    // A total head that a rule raised to the suction head shows the suction head's text ("8,00").
    if (total && m_entradas.alturaManometricaTotal == m_entradas.alturaManometricaSuccao)
        if (NumberField* copia = campo("A_M_T"), *origem = campo("A_M_S"); copia && origem)
            copia->showAs(*origem);
    // A suction pipe that a rule lengthened to the suction height shows the decimals the height shows.
    if (comprimentoSuccao)
        if (NumberField* copia = campo("CompCanalizacao_S"), *origem = campo("AlturaS"); copia && origem)
            copia->showDecimals(casasDigitadas(origem->text()));
}

void SelecaoSR::mostrarAba(Aba aba)
{
    m_abas->setCurrentIndex(static_cast<int>(aba));
}

void SelecaoSR::mostrar()
{
    m_tubulacao->mostrar(m_entradas);
    m_configuracao->mostrar(m_entradas);
    m_succao->mostrar(m_entradas);
    m_recalque->mostrar(m_entradas);
    for (std::size_t i = 0; i < 2; ++i)
        m_modos[i]->setChecked(m_entradas.modo == modos[i].value);
    for (std::size_t i = 0; i < 3; ++i) {
        m_sistemas[i]->setChecked(m_entradas.sistema == sistemas[i].value);
        m_sistemas[i]->setEnabled(m_entradas.calculada() || sistemas[i].value != Sistema::Submersa);
        m_frequencias[i]->setChecked(m_entradas.frequencia == frequencias[i].value);
    }
    if (QAction* amt = m_alterar->findChild<QAction*>("mnuAMT"))
        amt->setEnabled(!m_entradas.calculada());
    for (const char* nome : {"mnuAcrescimo", "mnuTolerancia"})
        if (QAction* entrada = m_alterar->findChild<QAction*>(nome))
            entrada->setEnabled(m_entradas.sistema != Sistema::Submersivel);
    if (m_calculadas && *m_calculadas != m_entradas)
        m_calculadas.reset();
    if (!m_calculadas)
        m_resultado->limpar(m_entradas);
    m_diametros->mostrar(m_calculadas);
    mostrarStatus();
    // A figure that the program put in a field (a file's, a rule's) shows every decimal it holds, as it
    // does when the file is opened again.
    for (const char* nome : camposComoDigitados)
        if (auto* campo = findChild<NumberField*>(nome))
            campo->showOwnDecimals();
}

void SelecaoSR::mostrarStatus()
{
    const Entradas& e = m_entradas;
    setStatus(1, text(sistemasConvencionais));
    setStatus(2, text(textos::selecao) + ' ' + text(entryOf(modos, e.modo).name) + " / " +
                     text(entryOf(sistemas, e.sistema).name));
    setStatus(3, text(entryOf(frequencias, e.frequencia).name));
    setStatus(4, text(entryOf(unidadesTemperatura, e.unidades.temperatura).name));
    setStatus(5, text(e.unidades.deVazao().name));
    setStatus(6, text(e.unidades.deAltura().name));
    setStatus(7, {});
}

QStringList SelecaoSR::projectLines() const
{
    return linhasArquivo(m_entradas, estado().catalogo, idioma(), casasMostradas(*this));
}

Result<bool> SelecaoSR::loadProject(const QStringList& lines)
{
    std::vector<Correcao> correcoes;
    FigurasLidas casas;
    Result<Entradas> lidas = lerArquivo(lines, estado().catalogo, &correcoes, idioma(), &casas);
    if (!lidas)
        return lidas.error();
    if (!correcoes.empty())
        correctedOnOpening();
    m_entradas = std::move(*lidas);
    restaurarCampos();
    esquecerFormas(*this, casas);
    m_configuracao->reiniciar(true);
    m_succao->mostrarNota(true); // the file's height has been taken as if typed
    m_calculadas.reset();
    m_chorumeRecusado = false;
    m_ultimaAba = Aba::Configuracao;
    mostrar();
    // Each figure shows with the decimals its line was written with, a corrected one with its rule's.
    for (const Correcao& correcao : correcoes)
        casas.remove(correcao.campo);
    mostrarCasas(*this, casas);
    for (const Correcao& correcao : correcoes)
        if (auto* campo = findChild<NumberField*>(correcao.campo); campo && correcao.casas)
            campo->showDecimals(*correcao.casas);
    const auto corrigido = [&](std::initializer_list<QString> nomes) {
        return std::ranges::any_of(
            correcoes, [&](const Correcao& c) { return std::ranges::find(nomes, c.campo) != nomes.end(); });
    };
    const Entradas& e = m_entradas;
    mostrarCopiados(corrigido({"A_M_S", "A_M_T"}),
                    corrigido({"AlturaS", "CompCanalizacao_S"}) &&
                        std::abs(std::abs(e.alturaSuccao) - e.succao.comprimento) < 1e-9);
    // A figure that its field corrected is told as when it is typed.
    for (const Correcao& correcao : correcoes)
        inform(this, text(correcao.titulo), text(correcao.mensagem) + correcao.complemento);
    return true;
}

void SelecaoSR::projectOpened()
{
    m_tubulacao->arquivoAberto();
    if (m_abas->currentIndex() == static_cast<int>(Aba::Selecao))
        selecionarBombas();
    else
        mostrarAba(Aba::Selecao);
    // What the first selection corrects (a flow above the catalogue's, a flow moved into its family's range)
    // makes the opened selection unsaved, as a figure that a field's check corrected on reading does.
}

/// The typed bores show a new selection's "0" again, whatever form the design before gave them, so that a
/// save writes what the file held.
void SelecaoSR::restaurarCampos()
{
    for (const char* nome : {"Bitola_SMMD", "Bitola_RMMD1", "Bitola_RMMD2", "Bitola_RMMD3"})
        for (NumberField* campo : findChildren<NumberField*>(nome))
            campo->restart();
}

void SelecaoSR::resetProject()
{
    restaurarCampos();
    m_configuracao->reiniciar(false);
    m_tubulacao->sistemaAlterado(Sistema::Horizontal);
    m_entradas = Entradas{};
    m_succao->mostrarNota(false);
    m_parametros = Parametros{};
    m_calculadas.reset();
    m_chorumeRecusado = false;
    m_ultimaAba = Aba::Configuracao;
    mostrar();
    mostrarAba(Aba::Configuracao);
}

void SelecaoSR::abaMudou(int indice)
{
    const auto aba = static_cast<Aba>(indice);
    // The palette follows every turn, also those that a check makes.
    m_tubulacao->mostrarAba(aba, m_recalque->abasTrechos()->currentIndex());
    if (m_mudandoAba)
        return;
    const QScopedValueRollback guarda(m_mudandoAba, true);
    NumberField::commitAll(this);
    if (aba == Aba::Configuracao) {
        m_ultimaAba = aba;
        return;
    }
    // The discharge tab holds the flow to the well's yield again, as the flow may have grown since; a yield
    // not given yet lowers nothing (the selection asks for it).
    const bool acimaDoPoco = aba == Aba::Recalque && m_entradas.poco.vazao > 0 && conferirVazaoPoco();
    conferirVazaoMaxima();
    if (acimaDoPoco || vazaoRecusada()) {
        mostrarAba(Aba::Configuracao);
        m_configuracao->campoVazao()->setFocus();
        m_ultimaAba = Aba::Configuracao;
        return;
    }
    if (aba == Aba::Recalque)
        m_recalque->mostrarAltura();
    if (aba != Aba::Selecao) {
        m_ultimaAba = aba;
        return;
    }
    executarSelecao();
}

/// While a refused leachate flow is still out of its family's range, the other tabs stay closed.
bool SelecaoSR::vazaoRecusada()
{
    const FaixaSolidos* faixa = faixaSolidos(m_entradas);
    if (!m_chorumeRecusado || !faixa || !faixa->chorume || dentroDaFaixa(*faixa, m_entradas.vazao)) {
        m_chorumeRecusado = false;
        return false;
    }
    const Texto& recusa = m_entradas.vazao < faixa->minimo ? faixa->recusaMinimo : faixa->recusaMaximo;
    inform(this, text(faixa->titulo), text(recusa));
    return true;
}

/// Lowers a flow above the well's yield to it, with the well field's message; true when it did.
bool SelecaoSR::conferirVazaoPoco()
{
    const double antes = m_entradas.vazao;
    editar("Vazao_Poco", [](Entradas&) {});
    return m_entradas.vazao != antes;
}

void SelecaoSR::conferirVazaoMaxima()
{
    if (m_entradas.vazao <= vazaoMaxima)
        return;
    const std::optional<Aviso> aviso = avisoVazaoMaxima(m_entradas.unidades.vazao);
    if (!aviso)
        return;
    showNotice(this, estado(), *aviso);
    // The limit as the notice's unit counts it (whole gallons, thousandths of m³/s), and the flow is then
    // the number shown.
    const UnidadeVazao unidade = m_entradas.unidades.vazao;
    const int casas = unidade == UnidadeVazao::GaloesMinuto           ? 0
                      : unidade == UnidadeVazao::MetrosCubicosSegundo ? 3
                                                                      : 1;
    const double fator = m_entradas.unidades.deVazao().factor;
    m_entradas.vazao = roundTo(vazaoMaxima * fator, casas) / fator;
    mostrar();
    mostrarAba(Aba::Configuracao);
}

/// Asks whether the flow should move into the range of the solids family; true when it was out of it.
bool SelecaoSR::conferirSolidos()
{
    const FaixaSolidos* faixa = faixaSolidos(m_entradas);
    if (!faixa || dentroDaFaixa(*faixa, m_entradas.vazao))
        return false;
    const bool abaixo = m_entradas.vazao < faixa->minimo;
    if (askYesNo(this, text(faixa->titulo), text(abaixo ? faixa->perguntaMinimo : faixa->perguntaMaximo))) {
        m_entradas.vazao = abaixo ? faixa->minimo : faixa->maximo;
        m_chorumeRecusado = false;
        mostrar();
        return true;
    }
    if (!faixa->chorume || m_abas->currentIndex() == static_cast<int>(Aba::Configuracao))
        inform(this, text(faixa->titulo), text(abaixo ? faixa->recusaMinimo : faixa->recusaMaximo));
    if (faixa->chorume) {
        m_chorumeRecusado = true;
        mostrarAba(Aba::Configuracao);
    }
    return true;
}

void SelecaoSR::selecionarBombas()
{
    NumberField::commitAll(this);
    m_calculadas.reset();
    if (m_abas->currentIndex() == static_cast<int>(Aba::Selecao))
        executarSelecao();
    else
        mostrarAba(Aba::Selecao);
}

void SelecaoSR::printReport()
{
    // The report describes the inputs in force: a selection of other inputs is run again first.
    NumberField::commitAll(this);
    if (m_abas->currentIndex() != static_cast<int>(Aba::Selecao))
        mostrarAba(Aba::Selecao);
    else
        executarSelecao();
    if (!m_calculadas || *m_calculadas != m_entradas || m_resultado->listadas().empty())
        return;
    m_resultado->garantirMarcado();
    const auto marcadas = m_resultado->marcadas();
    RelatorioSelecao relatorio = montarRelatorio(m_entradas, m_alturaManometrica, marcadas, estado().catalogo,
                                                 idioma(), estado().modoServico());
    textosDosCampos(relatorio, m_entradas, *this);
    mostrarDialogoSelecao(this, estado(), relatorio, fotosMarcadas(marcadas));
}

void SelecaoSR::executarSelecao()
{
    // A result of the same inputs stands; a run that found nothing runs again, to say why once more.
    if (m_calculadas && *m_calculadas == m_entradas && !m_resultado->listadas().empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Hidraulica hidraulica = montarHidraulica(m_entradas, m_perdasConexoes);
    const Entradas calculadas = m_entradas;
    const ResultadoSelecao resultado =
        selecionarNaJanela(this, estado(), calculadas, m_parametros, hidraulica);
    QApplication::restoreOverrideCursor();

    m_calculadas = calculadas;
    m_alturaManometrica = resultado.sistema.alturaManometrica;
    m_resultado->mostrar(resultado, calculadas, hidraulica);
    m_diametros->mostrar(m_calculadas);
    bool vazaoMudou = false;
    executarPassos(*this, estado(), resultado.passos,
                   {.conferirSolidos =
                        [&](ConferenciaSolidos) {
                            const double antes = m_entradas.vazao;
                            const bool foraDaFaixa = conferirSolidos();
                            vazaoMudou = vazaoMudou || m_entradas.vazao != antes;
                            return foraDaFaixa;
                        },
                    .usarVazao =
                        [&](double vazao) {
                            m_entradas.vazao = vazao;
                            m_calculadas = m_entradas;
                            mostrar();
                            m_configuracao->mostrarVazaoDoPoco();
                        }});
    if (vazaoMudou)
        executarSelecao();
}

} // namespace zirn::selecao
