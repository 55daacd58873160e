#include "base/numbers.h"
#include "base/rounding.h"
#include "editors/ui/editores.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/picture.h"
#include "irrigation/common/correcoes.h"
#include "irrigation/sprinkler/resumo.h"
#include "irrigation/sprinkler/sistema.h"
#include "irrigation/sprinkler/tubulacao.h"
#include "irrigation/sprinkler/ui/abas_linhas.h"
#include "irrigation/sprinkler/ui/escolha_sistema.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "irrigation/sprinkler/ui/painel_emissor.h"
#include "irrigation/sprinkler/ui/texts.h"
#include "irrigation/sprinkler/verificacao.h"

#include <QAbstractButton>
#include <QTabWidget>

// What the sprinkler window's controls do: each edit changes the inputs and shows them again.

namespace zirn::irrigation::aspersao {

namespace tj = texts_janela;

namespace {

constexpr int indiceEmissores = static_cast<int>(Aba::Emissores);
constexpr int indiceSelecao = static_cast<int>(Aba::Selecao);

/// The main line takes the tees or the couplings of the layout.
void aplicarKitPrincipal(EntradasAspersao& e)
{
    if (!e.micro())
        trocarKitPrincipal(e.linha(TipoLinha::Principal), kitPrincipal(e.caracteristica));
}

} // namespace

Status Irrigacao::carregarCatalogo()
{
    FirstError first;
    first.take(m_agronomia, carregarTabelasAgronomicas(estado().database));
    first.take(m_conexoes, carregarTabelasConexoes(estado().database));
    std::vector<Aspersor> aspersores;
    std::vector<MicroAspersor> micros;
    Result<std::vector<Aspersor>> aspersoresLidos = TabelaCatalogo<Aspersor>::carregar(estado().database);
    Result<std::vector<MicroAspersor>> microsLidos =
        TabelaCatalogo<MicroAspersor>::carregar(estado().database);
    const bool lidos = aspersoresLidos && microsLidos;
    first.take(aspersores, std::move(aspersoresLidos));
    first.take(micros, std::move(microsLidos));
    m_painelEmissor->setCatalogo(std::move(aspersores), std::move(micros), lidos);

    return first.status();
}

void Irrigacao::ligarCampos()
{
    const auto ao = [this](NumberField* field, auto aplicar) {
        connect(field, &NumberField::committed, this, [this, aplicar](double valor) {
            aplicar(valor);
            mostrarTudo();
        });
    };
    m_frequencia->onChosen([this](int hz) {
        e().local.frequencia = hz;
        mostrarTudo();
    });
    m_temperatura->onChosen([this](UnidadeTemperatura unidade) {
        e().unidades.temperatura = unidade;
        m_painelLocal->recomecarTemperatura();
        mostrarTudo();
    });
    m_unidadeVazao->onChosen([this](UnidadeVazao unidade) {
        Unidades novas = unidades();
        novas.vazao = unidade;
        escolherUnidades(novas);
    });
    m_unidadeAltura->onChosen([this](UnidadeAltura unidade) {
        Unidades novas = unidades();
        novas.altura = unidade;
        escolherUnidades(novas);
    });
    connect(m_escolha, &EscolhaSistema::sistemaEscolhido, this, [this](Sistema s) { escolherSistema(s); });
    connect(m_escolha, &EscolhaSistema::tipoEscolhido, this, [this](TipoEmissor t) { escolherTipo(t); });
    connect(m_escolha, &EscolhaSistema::caracteristicaEscolhida, this,
            [this](Caracteristica c) { escolherCaracteristica(c); });
    ao(m_nll, [this](double v) { e().lateraisDigitadas = lateraisAdmitidos(v); });

    connect(m_painelLocal, &PainelLocal::alterado, this, [this] { mostrarTudo(); });

    connect(m_painelCultura, &PainelCultura::alterado, this, [this] { mostrarTudo(); });
    ao(m_diamCopa, [this](double v) { e().distanciaMicroaspersores = v; });
    ao(m_distanciaLinhas, [this](double v) { e().distanciaEntreLinhas = v; });

    connect(m_painelSolo, &PainelSolo::alterado, this, [this] { mostrarTudo(); });
    connect(m_painelArea, &PainelArea::larguraAlterada, this, [this] {
        // A new lateral length drops the chosen emitter, whose reach was judged against the old one.
        e().aspersor.reset();
        e().microaspersor.reset();
    });
    connect(m_painelArea, &PainelArea::alterado, this, [this] { mostrarTudo(); });

    ao(m_alturaAspersor, [this](double v) { e().alturaAspersor = v; });
    ao(m_horas, [this](double v) { e().horasPorDia = v; });
    connect(m_painelEmissor, &PainelEmissor::oferecido, this, [this] { avaliarEmissor(); });
    connect(m_painelEmissor, &PainelEmissor::modeloEscolhido, this, [this] {
        e().aspersor.reset();
        e().microaspersor.reset();
        mostrarTudo();
    });
    // The laterals at once change the flows by which the lines are sized.
    connect(m_nll, &NumberField::committed, this, [this] {
        trocarDiametros();
        mostrarTudo();
    });
    m_painelEmissor->seguirPara(m_alturaAspersor);
    connect(m_abasLinhas, &AbasLinhas::alterado, this, [this] { mostrarTudo(); });
    connect(m_abasLinhas, &AbasLinhas::liberado, this, [this] {
        trocarDiametros();
        mostrarTudo();
    });

    // Enter walks each group of fields.
    refuseTyping({m_frequencia});
    chainEnter({m_frequencia, m_temperatura, m_unidadeVazao, m_unidadeAltura});
    onEnterFocus(m_nll, [this] { return m_frequencia; });
    onEnterFocus(m_painelCultura->lista(), [this]() -> QWidget* {
        return entradas().micro() ? m_diamCopa : static_cast<QWidget*>(m_painelCultura->profundidade());
    });
    chainEnter({m_diamCopa, m_distanciaLinhas});
    onEnterFocus(m_distanciaLinhas, [this] { return m_horas; });
    onEnterFocus(m_alturaAspersor, [this] { return m_diamCopa->isVisible() ? m_diamCopa : m_horas; });
    onEnterFocus(m_horas,
                 [this] { return findChild<QWidget*>(entradas().micro() ? "MICROASPERSOR" : "ASPERSOR"); });

    connect(m_abas, &QTabWidget::currentChanged, this, [this](int aba) { trocarAba(aba); });
    connect(m_abas, &QTabWidget::tabBarClicked, this, [this] {
        NumberField::commitAll(this);
        m_abaSelecao->mostrarBombas();
    });
}

void Irrigacao::resetProject()
{
    // A new design lists no model and no rows.
    m_painelEmissor->reiniciar();
    iniciarValoresPadrao();
}

void Irrigacao::iniciarValoresPadrao()
{
    m_entradas = EntradasAspersao{};
    m_painelArea->esquecerDigitada();
    selecionarSistema(e(), m_sistemaInicial);
    e().linhas = linhasDoSistema(e().sistema, e().caracteristica, m_conexoes);
    e().unidades.vazao = e().micro() ? UnidadeVazao::LitrosHora : UnidadeVazao::MetrosCubicosHora;
    e().cultura.selecionarCultura(m_agronomia.findCultura(toQString(culturaGenerica.pt)));
    e().solo.selecionarSolo(m_agronomia.findSolo(toQString(soloGenerico.pt)));
    m_parametros = {};
    descartarResultado();
    m_abasLinhas->reiniciar();
    m_abas->setCurrentIndex(0);
    mostrarTudo();
}

QStringList Irrigacao::projectLines() const
{
    return linhasArquivo(m_entradas, {m_agronomia, m_conexoes}, idioma(), casasMostradas(*this));
}

bool Irrigacao::temEmissor() const
{
    return m_entradas.micro() ? m_entradas.microaspersor.has_value() : m_entradas.aspersor.has_value();
}

void Irrigacao::descartarResultado()
{
    m_calculo.reset();
    m_calculadas.reset();
}

void Irrigacao::escolherSistema(Sistema sistema)
{
    selecionarSistema(e(), sistema);
    e().linhas = linhasDoSistema(sistema, e().caracteristica, m_conexoes);
    descartarResultado();
    mostrarTudo();
}

void Irrigacao::escolherCaracteristica(Caracteristica caracteristica)
{
    selecionarCaracteristica(e(), caracteristica);
    aplicarKitPrincipal(e());
    mostrarTudo();
    if (!caracteristicaFixa(caracteristica))
        m_nll->setFocus();
}

void Irrigacao::escolherTipo(TipoEmissor tipo)
{
    selecionarTipoEmissor(e(), tipo);
    mostrarTudo();
}

void Irrigacao::escolherUnidades(Unidades novas)
{
    // The values that the fields then show are the values that the design uses.
    const EntradasAspersao antes = entradas();
    const FigurasLidas mostradas = figurasMostradas(*this);
    iniciarValoresPadrao();
    // The model shown stays, listed again with the ring nozzle and the square layout.
    m_painelEmissor->opcoesPadrao();
    e().unidades = novas;
    // The default riser is 1.5 m as the field shows it in the new unit, to two decimals.
    e().alturaAspersor = inBaseUnit(roundTo(alturaAspersorPadrao * fatorAltura(), 2), fatorAltura());
    e().local = antes.local;
    // Only another height unit converts the altitude; a flow unit leaves it as it was typed.
    if (novas.altura != antes.unidades.altura)
        e().local.altitude = altitudeConvertida(antes.local.altitude, fatorAltura());
    e().local.vento = Local{}.vento;
    selecionarSistema(e(), antes.sistema);
    e().linhas = linhasDoSistema(e().sistema, e().caracteristica, m_conexoes);
    selecionarTipoEmissor(e(), antes.tipoEmissor);
    mostrarTudo();
    // A figure that the change left as it was keeps the zeros typed after it.
    mostrarCasas(*this, mostradas);
}

void Irrigacao::avaliarEmissor()
{
    EntradasAspersao candidata = entradas();
    if (candidata.micro())
        candidata.microaspersor = m_painelEmissor->microOferecido();
    else
        candidata.aspersor = m_painelEmissor->aspersorOferecido();
    auto agronomia = reavaliarEmissor(candidata, {estado().catalogo.sistemasAspersao, &m_agronomia});
    if (!agronomia) {
        m_painelEmissor->desfazer();
        e().aspersor.reset();
        e().microaspersor.reset();
        mostrarTudo();
        apresentarRecusa(this, estado(), agronomia.error(), m_abas);
        return;
    }
    m_entradas = std::move(candidata);
    limitarLaterais(e(), *agronomia);
    m_painelEmissor->confirmar();
    if (!m_abasLinhas->travado() && !m_abasLinhas->trocarDiametros(vazoesLinhas(*agronomia))) {
        // No diameter of a line's class carries its flow: the emitter cannot be used.
        m_painelEmissor->desfazer();
        e().aspersor.reset();
        e().microaspersor.reset();
    }
    mostrarTudo();
}

void Irrigacao::trocarDiametros()
{
    if (!temEmissor())
        return;
    if (auto agronomia = contarProjeto(entradas())) {
        limitarLaterais(e(), *agronomia);
        if (!m_abasLinhas->trocarDiametros(vazoesLinhas(*agronomia))) {
            m_painelEmissor->desfazer();
            e().aspersor.reset();
            e().microaspersor.reset();
        }
    }
}

void Irrigacao::mostrarTudo()
{
    mostrarSistema();
    m_painelLocal->mostrar();
    m_painelCultura->mostrar();
    mostrarCultura();
    m_painelSolo->mostrar();
    m_painelArea->mostrar();
    mostrarEmissor();
    mostrarTubulacao();
    mostrarResultado();
    setStatus(1, text(tj::sistemaIrrigacao));
    setStatus(2, textoStatusSistema(entradas(), idioma()));
    setStatus(3, m_frequencia->currentText());
    setStatus(4, m_temperatura->currentText());
    setStatus(5, m_unidadeVazao->currentText());
    setStatus(6, m_unidadeAltura->currentText());
    setStatus(7, {});
}

void Irrigacao::mostrarSistema()
{
    const EntradasAspersao& x = entradas();
    m_frequencia->setValue(x.local.frequencia);
    m_temperatura->setValue(x.unidades.temperatura);
    m_unidadeVazao->setValue(x.unidades.vazao);
    m_unidadeAltura->setValue(x.unidades.altura);
    m_escolha->mostrar(x);
    const int codigo = codigoCaracteristica(x.caracteristica);
    m_montagens[codigo - 1]->setChecked(true);
    const bool fixa = caracteristicaFixa(x.caracteristica);
    m_nll->setEnabled(!fixa);
    if (fixa)
        m_nll->clear();
    else
        m_nll->setValue(x.lateraisDigitadas);
    m_figuraSistema->setFile(estado().generalFile(aparenciaSistema(x.sistema).figuras[2]));
    if (auto* calcula = findChild<QPushButton*>("CMDPROJETO"))
        calcula->setIcon(QIcon(estado().generalFile(QString("BI%1.BMP").arg(codigo))));
}

void Irrigacao::mostrarCultura()
{
    m_painelMicro->setVisible(entradas().micro());
    m_diamCopa->setFactor(fatorAltura());
    m_diamCopa->setValue(entradas().distanciaMicroaspersores);
    m_distanciaLinhas->setFactor(fatorAltura());
    m_distanciaLinhas->setValue(entradas().distanciaEntreLinhas);
    for (QLabel* unidade : m_rotulosUnidade)
        unidade->setText(unidades().deAltura().name(idioma()));
}

void Irrigacao::mostrarEmissor()
{
    const EntradasAspersao& x = entradas();
    if (auto* p = findChild<QGroupBox*>("P_AAS"))
        p->setTitle(text(aparenciaSistema(x.sistema).alturaEmissor));
    m_painelEmissor->mostrar(x);
    // The model listed is the design's too, marked or not: its file keeps it.
    m_entradas.listado = m_painelEmissor->listado();
    m_alturaAspersor->setFactor(fatorAltura());
    m_alturaAspersor->setValue(x.alturaAspersor);
    m_horas->setValue(x.horasPorDia);
}

void Irrigacao::mostrarTubulacao()
{
    m_abasLinhas->mostrar(&m_entradas);
    const auto& vazao = unidades().deVazao();
    m_rotuloVazaoTubo->setText(text(tj::vazaoTotal) + "(" + vazao.simbolo(idioma()) + ")");
    // The flow of the design as it stands, once its emitter is chosen.
    double vazaoSistema = 0;
    if (temEmissor())
        if (auto agronomia = contarProjeto(entradas())) {
            vazaoSistema = agronomia->vazaoSistema;
            // The assembly rows count the emitters and laterals of the design as it stands.
            m_abasLinhas->ajustarMontagem(*agronomia);
        }
    m_vazaoTubo->setText(formatFixed(vazaoSistema * vazao.factor, m_casasVazao));
}

void Irrigacao::alterarCasasVazao(int passo)
{
    m_casasVazao = casasAposPasso(m_casasVazao, passo);
    mostrarTubulacao();
    mostrarResumo();
}

void Irrigacao::mostrarResultado()
{
    if (m_calculo && m_calculo->bombas)
        m_abaSelecao->resultado().mostrarDeNovo(m_calculo->bombas->listadas, unidades());
    else
        m_abaSelecao->resultado().mostrarDeNovo({}, unidades());
    mostrarResumo();
}

void Irrigacao::mostrarResumo()
{
    // The summary tells the design that was calculated: the inputs may have changed since, their emitter too.
    const Resumo resumo =
        m_calculo && m_calculo->bombas && m_calculadas
            ? resumoAspersao(*m_calculadas, *m_calculo, idioma(), m_casasVazao, m_textosCalculados)
            : resumoAspersaoVazio(idioma());
    m_abaSelecao->resumo().mostrar(resumo, text(tituloDescricao), text(tituloResultado));
}

void Irrigacao::trocarAba(int aba)
{
    // Each page opens on its first inner page, the area on its whole sketch, the emitters on their list.
    switch (static_cast<Aba>(aba)) {
    case Aba::Sistema:
        findChild<QTabWidget*>("TabSecundario2")->setCurrentIndex(0);
        return;
    case Aba::CulturaSolo:
        findChild<QTabWidget*>("TabSecundario3")->setCurrentIndex(0);
        return;
    case Aba::Area:
        m_painelArea->mostrarEsquema(0);
        return;
    case Aba::Emissores:
        findChild<QWidget*>(entradas().micro() ? "MICROASPERSOR" : "ASPERSOR")->setFocus();
        return;
    case Aba::Tubulacao:
        m_abasLinhas->mostrarLinha(TipoLinha::Succao);
        break;
    default:
        break;
    }
    NumberField::commitAll(this);
    if (!temEmissor()) {
        warn(this, same("Aviso")(idioma()),
             text(aba == indiceSelecao ? tj::precisaEmissorSelecao : tj::precisaEmissor));
        if (aba == indiceSelecao)
            m_abas->setCurrentIndex(indiceEmissores);
        return;
    }
    // The lines follow the flows of the design as it now stands, unless their diameters are locked.
    trocarDiametros();
    mostrarTudo();
    if (!temEmissor()) {
        if (aba == indiceSelecao)
            m_abas->setCurrentIndex(indiceEmissores);
        return;
    }
    // The selection is calculated again whenever the inputs differ from those of its results.
    if (aba == indiceSelecao && (!m_calculo || !m_calculo->bombas || m_calculadas != entradas()))
        calcular();
}

void Irrigacao::calcular()
{
    // Every calculation starts with no pump chosen, so that a report never shows those of an earlier one.
    m_abaSelecao->resultado().esquecerEscolha();
    NumberField::commitAll(this);
    trocarDiametros();
    std::optional<Memoria> memoria;
    if (estado().modoServico())
        memoria.emplace(novaMemoria(irrigation::Projeto::Aspersao, unidades(), idioma()));
    TabelasAspersao tabelas = tabelasAspersao(estado().catalogo, m_agronomia, m_conexoes);
    tabelas.ajustarConexoes = ajustarConexoes;
    auto calculo = calcularProjetoAspersao(entradas(), tabelas, m_parametros, memoria ? &*memoria : nullptr);
    if (memoria)
        gravarMemoria(this, estado(), irrigation::Projeto::Aspersao, *memoria);
    if (!calculo) {
        // A run that stops undoes nothing: the pumps and summary of the last whole run stay on show.
        mostrarTudo();
        apresentarRecusa(this, estado(), calculo.error(), m_abas);
        return;
    }
    m_calculadas = entradas();
    m_textosCalculados = textosMostrados(*this);
    m_calculo = std::move(*calculo);
    const bool faltouVazao = !m_calculo->bombas && m_calculo->bombas.error() == FalhaSelecao::Vazao;
    if (faltouVazao) {
        // A fixed layout becomes its movable twin; the user may raise the laterals at once.
        aplicarFalhaVazao(e(), m_calculo->projeto.agronomia);
        aplicarKitPrincipal(e());
        m_calculadas.reset();
    }
    mostrarTudo();
    if (m_calculo->bombas) {
        QSignalBlocker calado(m_abas);
        m_abas->setCurrentIndex(indiceSelecao);
    }
    apresentarSelecao(this, estado(), *m_abaSelecao, m_abas, irrigation::Projeto::Aspersao, m_calculo->bombas,
                      m_calculo->avisoClasse, unidades());
    if (faltouVazao)
        m_nll->setFocus();
}

Result<bool> Irrigacao::loadProject(const QStringList& lines)
{
    // The line grids are filled once the opening has come to its design, after its first run.
    m_abasLinhas->adiarGrades();
    Result<bool> aberto = lerProjeto(lines);
    if (!aberto || !*aberto)
        m_abasLinhas->mostrarGradesAdiadas();
    return aberto;
}

Result<bool> Irrigacao::lerProjeto(const QStringList& lines)
{
    FigurasLidas casas;
    AvisosLeitura avisos;
    auto lido = lerArquivo(lines, {m_agronomia, m_conexoes}, &casas, &avisos);
    if (!lido)
        return lido.error();
    // A figure that its field does not take is corrected, and told, as when it is typed; a line that the
    // design takes otherwise, though no field's message says so, is told by its line.
    const std::vector<Correcao> correcoes =
        conferirLidos(lido->local, lido->cultura, lido->solo, lido->area, lido->unidades, idioma());
    for (const Correcao& c : correcoes)
        warn(this, c.titulo, ditoNaAbertura(c, linhaDaCorrecao(c, casas)));
    if (!correcoes.empty())
        correctedOnOpening();
    correctedOnOpening(avisos.linhas);
    // A sound file makes a new design of all it says before its emitter, which stays when the emitter's
    // restore stops the opening; the emitter panel then keeps the model it listed.
    startOver();
    esquecerFormas(*this, casas);
    EntradasAspersao& x = e();
    x.unidades = lido->unidades;
    x.sistema = lido->sistema;
    x.caracteristica = lido->caracteristica;
    x.tipoEmissor = lido->tipoEmissor;
    x.lateraisDigitadas = lido->lateraisDigitadas;
    x.local = lido->local;
    x.cultura = lido->cultura;
    x.solo = lido->solo;
    x.area = lido->area;
    x.alturaAspersor = lido->alturaAspersor;
    x.horasPorDia = lido->horasPorDia;
    x.distanciaMicroaspersores = lido->distanciaMicroaspersores;
    x.distanciaEntreLinhas = lido->distanciaEntreLinhas;
    x.linhas = linhasDoSistema(x.sistema, x.caracteristica, m_conexoes);
    mostrarTudo();
    m_painelEmissor->mostrar(*lido);
    const auto restauro = m_painelEmissor->restaurarEmissor(*lido, estado().database);
    if (!restauro)
        return restauro.error();
    if (*restauro == PainelEmissor::Restauro::Recusado) {
        // The fields keep what was read, each with the decimals its line was written with.
        mostrarCasas(*this, casas);
        return false;
    }
    const auto marca = [](const EntradasAspersao& x) {
        return x.micro() ? (x.microaspersor ? x.microaspersor->marca : QString())
                         : (x.aspersor ? x.aspersor->marca : QString());
    };
    const QString marcaLida = marca(*lido);
    // The design takes the catalogue's row as a fresh choice would.
    if (lido->micro() && lido->microaspersor && m_painelEmissor->microOferecido())
        lido->microaspersor = m_painelEmissor->microOferecido();
    if (!lido->micro() && lido->aspersor && m_painelEmissor->aspersorOferecido())
        lido->aspersor = m_painelEmissor->aspersorOferecido();
    // The catalogue's row, found or put back, may be of another maker than the file's, where only another
    // gives its figures, and may hold a figure of the file to fewer decimals.
    if (avisos.marca && !mesmoNome(marcaLida, marca(*lido)))
        correctedOnOpening({{marcaTrocada, avisos.marca->named(marca(*lido))}});
    correctedOnOpening(figurasDoEmissorTrocadas(avisos, *lido));
    m_conexoesLidas = std::move(avisos.conexoes);
    // The diameters read are the user's.
    m_abasLinhas->travar();
    m_entradas = std::move(*lido);
    m_painelArea->esquecerDigitada();
    m_parametros = {};
    descartarResultado();
    mostrarTudo();
    // Each figure shows with the decimals its line was written with, the zeros typed past its own included.
    mostrarCasas(*this, casas);
    return true;
}

void Irrigacao::beforeSave()
{
    // An emitter just written in the catalogue editor of this system is confirmed before the design is kept.
    if (m_painelEmissor->genericoInformado() != e().sistema)
        return;
    m_painelEmissor->esquecerGenerico();
    if (!askOkCancel(this, text(irrigation::tituloEntrada),
                     text(e().micro() ? tj::confirmarMicroGenerico : tj::confirmarAspersorGenerico)))
        return;
    descartarResultado();
    trocarDiametros();
    mostrarTudo();
}

void Irrigacao::projectOpened()
{
    // The selection tab calculates the design that was read, also when it is already in front.
    if (m_abas->currentIndex() == indiceSelecao)
        trocarAba(indiceSelecao);
    else
        m_abas->setCurrentIndex(indiceSelecao);
    m_abasLinhas->mostrarGradesAdiadas();
    // A fittings row of the file that the lists now show otherwise: its pieces that the assembly counts, its
    // pipe's length that the area gives, its equivalent length that the table of losses gives.
    correctedOnOpening(conexoesTrocadas(std::exchange(m_conexoesLidas, {}), e(), m_conexoes.perdas));
}

} // namespace zirn::irrigation::aspersao
