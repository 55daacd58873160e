#include "base/line_file.h"
#include "base/numbers.h"
#include "base/rounding.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/picture.h"
#include "irrigation/common/grades.h"
#include "irrigation/common/ui/linha_editada.h"
#include "irrigation/drip/resumo.h"
#include "irrigation/drip/ui/avisos_gotejo.h"
#include "irrigation/drip/ui/diam_got.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/drip/ui/selecao_setores.h"
#include "irrigation/drip/ui/texts.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

// What the drip window's controls do: each edit changes the inputs and shows them again.

namespace zirn::irrigation::gotejo {

namespace tj = texts_janela;

namespace {

bool mesmaPressao(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

/// A number that the project file keeps in full, against the catalogue's.
bool mesmoValor(double salvo, double catalogo)
{
    return std::abs(salvo - catalogo) <= 1e-12 * std::max(1.0, std::abs(catalogo));
}

/// After the user agrees, writes a row that a project file names, and the catalogue lacks, into its table and
/// into the window's copy of it. Its model joins `modelos`, unless a changed row of a listed model.
template <class Linha>
bool devolverAoCatalogo(QWidget* janela, EstadoPrograma& estado, Linha& linha, std::vector<Linha>& lidas,
                        const Texto& titulo, const Texto& pergunta, Choice<QString>* modelos = nullptr)
{
    const Idioma idioma = estado.idioma;
    if (!askYesNo(janela, titulo(idioma), pergunta(idioma)))
        return false;
    auto id = TabelaCatalogo<Linha>::inserir(estado.database, linha);
    if (!succeeded(janela, idioma, id))
        return false;
    linha.id = *id;
    lidas.push_back(linha);
    if (modelos && modelos->findText(linha.modelo) < 0)
        modelos->add(linha.modelo, linha.modelo);
    return true;
}

} // namespace

QString Gotejo::unidadeAltura() const
{
    return unidades().deAltura().name(idioma());
}

Status Gotejo::carregarCatalogo()
{
    FirstError first;
    first.take(m_agronomia, carregarTabelasAgronomicas(estado().database));
    const Status modelos = listarModelos();
    return modelos ? first.status() : modelos;
}

Status Gotejo::listarModelos()
{
    FirstError first;
    first.take(m_tubos, TabelaCatalogo<TuboGotejador>::carregar(estado().database));
    first.take(m_gotejadores, TabelaCatalogo<Gotejador>::carregar(estado().database));
    first.take(m_laterais, TabelaCatalogo<TuboLateral>::carregar(estado().database));
    // A refilled list would show its prompt, or its first model, over the model the design still uses.
    const std::optional<QString> tubo = m_modeloTubo->value();
    const std::optional<QString> gotejador = m_modeloGotejador->value();
    m_modeloTubo->reset();
    for (const QString& modelo : distintos(m_tubos, &TuboGotejador::modelo))
        m_modeloTubo->add(modelo, modelo);
    m_modeloGotejador->reset();
    for (const QString& modelo : distintos(m_gotejadores, &Gotejador::modelo))
        m_modeloGotejador->add(modelo, modelo);
    if (tubo)
        m_modeloTubo->setValue(*tubo);
    if (gotejador)
        m_modeloGotejador->setValue(*gotejador);
    return first.status();
}

void Gotejo::ligarCampos()
{
    const auto ao = [this](NumberField* field, auto aplicar) {
        connect(field, &NumberField::committed, this, [this, aplicar](double valor) {
            aplicar(valor);
            mostrarTudo();
        });
    };
    m_frequencia->onChosen([this](int hz) { e().local.frequencia = hz; });
    m_temperatura->onChosen([this](UnidadeTemperatura unidade) {
        e().unidades.temperatura = unidade;
        m_painelLocal->recomecarTemperatura();
        mostrarTudo();
    });
    m_unidadeVazao->onChosen([this](UnidadeVazao unidade) {
        e().unidades.vazao = unidade;
        mostrarTudo();
    });
    m_unidadeAltura->onChosen([this](UnidadeAltura unidade) { escolherUnidadeAltura(unidade); });
    connect(m_painelLocal, &PainelLocal::alterado, this, [this] { mostrarTudo(); });

    connect(m_painelCultura, &PainelCultura::culturaEscolhida, this, [this] {
        e().cultura.aplicarEspacamentos();
        m_estadoCalculo.areaMolhadaAceita = false;
    });
    connect(m_painelCultura, &PainelCultura::alterado, this, [this] { mostrarTudo(); });
    const auto espacamento = [this](double& destino, double v) {
        destino = v > 0 ? v : 1;
        m_estadoCalculo.areaMolhadaAceita = false;
    };
    ao(m_espPlantas, [this, espacamento](double v) { espacamento(e().cultura.espacamentoPlantas, v); });
    ao(m_espRuas, [this, espacamento](double v) { espacamento(e().cultura.espacamentoRuas, v); });
    ao(m_diamSombra, [this](double v) { e().cultura.diametroSombra = v > 0 ? v : 1; });
    m_eficiencia->onChosen([this](int v) { e().cultura.eficiencia = v; });

    connect(m_painelSolo, &PainelSolo::alterado, this, [this] { mostrarTudo(); });
    connect(m_painelArea, &PainelArea::alterado, this, [this] { mostrarTudo(); });

    connect(m_direcoes[0], &QAbstractButton::clicked, this, [this] {
        e().orientacao = Orientacao::Horizontal;
        e().cabecal = PosicaoCabecal::C;
        mostrarLayout();
    });
    connect(m_direcoes[1], &QAbstractButton::clicked, this, [this] {
        e().orientacao = Orientacao::Vertical;
        e().cabecal = PosicaoCabecal::C;
        mostrarLayout();
    });
    constexpr PosicaoCabecal codigos[]{PosicaoCabecal::C, PosicaoCabecal::B, PosicaoCabecal::M,
                                       PosicaoCabecal::D, PosicaoCabecal::E};
    for (int i = 0; i < 5; ++i)
        connect(m_cabecais[i], &QAbstractButton::clicked, this, [this, codigo = codigos[i]] {
            e().cabecal = codigo;
            mostrarLayout();
        });
    for (int i = 0; i < 2; ++i)
        connect(m_blocos[i], &QAbstractButton::clicked, this, [this, i] {
            e().doisBlocos = i == 1;
            mostrarLayout();
        });

    m_tipoEmissor->onChosen([this](TipoEmissor tipo) { escolherTipoEmissor(tipo); });
    m_modeloTubo->onChosen([this](const QString& modelo) { escolherModeloTubo(modelo); });
    m_modeloGotejador->onChosen([this](const QString& modelo) { escolherModeloGotejador(modelo); });
    m_pressao->onChosen([this](double) { listarEmissores(); });
    ao(m_espacamentoGotejadores, [this](double v) { e().espacamentoGotejadores = v > 0 ? v : 1; });
    connect(m_gradeEmissores, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { escolherLinhaEmissor(linha); });
    m_linhasPorFileira->onChosen([this](int n) {
        e().linhasPorFileira = n;
        m_estadoCalculo.areaMolhadaAceita = false;
    });
    ao(m_intervalo, [this](double v) { e().intervalo = v < 0.5 ? 4 : static_cast<int>(std::lround(v)); });
    ao(m_horas, [this](double v) { e().horasPorDia = v; });

    connect(m_gradeTubulacao, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { editarTubulacao(static_cast<Linha>(std::clamp(linha, 0, 4))); });
    m_perdasConexoes->onChosen([this](int v) { e().percentualConexoes = v; });
    connect(m_abas, &QTabWidget::tabBarClicked, this, [this] {
        NumberField::commitAll(this);
        m_abaSelecao->mostrarBombas();
    });
    // Any change of page, the user's or a stop's, runs what the new page needs.
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int aba) { trocarAba(aba); });
}

void Gotejo::resetProject()
{
    m_projeto = DadosProjeto{};
    e().unidades.vazao = UnidadeVazao::LitrosHora;
    e().solo.aplicarTexturaPadrao(m_agronomia, idioma());
    m_estadoCalculo = {};
    m_resultado.reset();
    m_calculadas.reset();
    m_parou = false;
    m_painelArea->esquecerDigitada();
    listarEscolhido();
    m_abas->setCurrentIndex(0);
    mostrarTudo();
}

bool Gotejo::hasUnsavedChanges() const
{
    return linhasEntradas() != m_salvo;
}

void Gotejo::markSaved()
{
    m_salvo = linhasEntradas();
}

QStringList Gotejo::linhasEntradas() const
{
    // The sectors and the system flow are the calculation's: an opening reads the flow as nothing, and its
    // run may choose the sectors afresh, neither of which is the user's edit.
    return linhasArquivo(DadosProjeto{.entradas = entradas()}, idioma());
}

QStringList Gotejo::projectLines() const
{
    return linhasArquivo(m_projeto, idioma());
}

void Gotejo::escolherUnidadeAltura(UnidadeAltura unidade)
{
    // A new length unit starts the project again, in that unit.
    const Unidades mantidas{
        .vazao = unidades().vazao, .altura = unidade, .temperatura = unidades().temperatura};
    const int frequencia = e().local.frequencia;
    resetProject();
    e().unidades = mantidas;
    e().local.frequencia = frequencia;
    mostrarTudo();
}

void Gotejo::mostrarTudo()
{
    mostrarUnidades();
    m_painelCultura->mostrar();
    mostrarCultura();
    m_painelSolo->mostrar();
    m_painelArea->mostrar();
    mostrarLayout();
    mostrarEmissor();
    mostrarTubulacao();
    mostrarResultado();
    setStatus(1, text(tj::sistemaIrrigacao));
    setStatus(2, text(tj::gotejamento) + " / " + text(tj::gotejador));
    setStatus(3, m_frequencia->currentText());
    setStatus(4, m_temperatura->currentText());
    setStatus(5, m_unidadeVazao->currentText());
    setStatus(6, m_unidadeAltura->currentText());
    setStatus(7, text(tj::gotejador) + " " + m_tipoEmissor->currentText());
}

void Gotejo::mostrarUnidades()
{
    const Entradas& x = entradas();
    m_frequencia->setValue(x.local.frequencia);
    m_temperatura->setValue(x.unidades.temperatura);
    m_unidadeVazao->setValue(x.unidades.vazao);
    m_unidadeAltura->setValue(x.unidades.altura);
    m_painelLocal->mostrar();
}

void Gotejo::mostrarCultura()
{
    const DadosCultura& c = entradas().cultura;
    const double h = unidades().deAltura().factor;
    for (NumberField* field : {m_espPlantas, m_espRuas, m_diamSombra})
        field->setFactor(h);
    m_espPlantas->setValue(c.espacamentoPlantas);
    m_espRuas->setValue(c.espacamentoRuas);
    m_diamSombra->setValue(c.diametroSombra);
    m_eficiencia->setValue(c.eficiencia);
    for (QWidget* w : std::initializer_list<QWidget*>{m_espPlantas, m_espRuas})
        w->setEnabled(c.escolhida.has_value());
}

void Gotejo::mostrarLayout()
{
    const Entradas& x = entradas();
    const bool horizontal = x.orientacao == Orientacao::Horizontal;
    m_direcoes[horizontal ? 0 : 1]->setChecked(true);
    const int cabecal = static_cast<int>(x.cabecal);
    constexpr int botaoDoCodigo[]{0, 1, 2, 3, 4}; // C top, B bottom, M centre, D right, E left
    m_cabecais[botaoDoCodigo[cabecal]]->setChecked(true);
    m_blocos[x.doisBlocos ? 1 : 0]->setChecked(true);
    // The twenty pictures by direction, then head (by code C, B, M, D, E), then type; the first
    // horizontal ones are numbered out of turn.
    constexpr int figuras[2][5][2]{{{4, 1}, {2, 3}, {9, 10}, {7, 8}, {5, 6}},
                                   {{11, 12}, {13, 14}, {19, 20}, {17, 18}, {15, 16}}};
    const int figura = figuras[horizontal ? 0 : 1][cabecal][x.doisBlocos ? 1 : 0];
    m_esquemaMontagem->setFile(estado().generalFile(QString("E_SETOR_%1.jpg").arg(figura)));
    m_linhasPorFileira->setValue(x.linhasPorFileira);
    m_intervalo->setValue(x.intervalo);
    m_horas->setValue(x.horasPorDia);
    m_perdasConexoes->setValue(x.percentualConexoes);
}

void Gotejo::mostrarEmissor()
{
    const Entradas& x = entradas();
    const bool interno = x.tipoEmissor == TipoEmissor::Interno;
    const auto& altura = unidades().deAltura();
    const auto& vazao = unidades().deVazao();
    m_tipoEmissor->setValue(x.tipoEmissor);
    m_modeloTubo->setVisible(interno);
    m_modeloGotejador->setVisible(!interno);
    if (auto* novoTubo = findChild<QWidget*>("Novo_Tubo_GOT"))
        novoTubo->setVisible(!interno);
    m_painelEspacamento->setEnabled(!interno);
    m_espacamentoGotejadores->setFactor(altura.factor);
    // A drip tube brings its own spacing: the on-line drippers' field stands empty, and shows their spacing
    // again when they come back.
    if (interno)
        m_espacamentoGotejadores->clear();
    else
        m_espacamentoGotejadores->setValue(x.espacamentoGotejadores);
    if (auto* u = findChild<QLabel*>("U_Espacamento")) {
        u->setText(altura.simbolo(idioma()));
        u->setVisible(!interno);
    }
    // The service pressure is chosen once a model has listed its pressures.
    const bool pressoesListadas = m_pressao->count() > 0;
    if (auto* painel = findChild<QWidget*>("P_PRESSAO_DISP"))
        painel->setEnabled(pressoesListadas);
    if (auto* u = findChild<QLabel*>("U_Pressao_Serv")) {
        u->setText(altura.pressao(idioma()));
        u->setVisible(pressoesListadas);
    }

    const QString diametro = "(" + altura.diametro(idioma()) + ")";
    const QString fluxo = "(" + vazao.simbolo(idioma()) + ")";
    const QString pressao = "(" + altura.pressao(idioma()) + ")";
    const QString comprimento = "(" + altura.simbolo(idioma()) + ")";
    QList<QStringList> linhas;
    QStringList escolhido;
    std::optional<int> marcada;
    QString marca = m_marcaListada;
    if (interno) {
        m_gradeEmissores->setHeadings(
            {"", text({"Diâmetro\n(DN)", "Diámetro\n(DN)"}) + "\n" + diametro,
             text({"Diâmetro\nInterno", "Diámetro\nInterno"}) + "\n" + diametro,
             text({"Vazão", "Caudal"}) + "\n\n" + fluxo,
             text({"Espaçamento (Se)", "Espaciamiento (Se)"}) + "\n\n" + comprimento,
             text({"Pressão", "Presión"}) + "\n\n" + pressao,
             text({"Comprimento Máximo\nRecomendado", "Largo Máximo\nRecomendado"}) + "\n" + comprimento});
        for (const TuboGotejador& t : m_tubosListados) {
            const bool escolhida = x.tubo && x.tubo->id == t.id;
            if (escolhida)
                marcada = static_cast<int>(linhas.size());
            linhas << QStringList{escolhida ? " X" : " ",
                                  formatTrimmed(t.diametroNominal * altura.fatorDiametro, 2),
                                  formatTrimmed(t.diametroInterno * altura.fatorDiametro, 2),
                                  formatTrimmed(t.vazao * vazao.porLitroHora, 4),
                                  formatTrimmed(t.espacamento * altura.factor, 2),
                                  formatTrimmed(t.pressao * altura.factor, 1),
                                  formatTrimmed(t.comprimentoMaximo * altura.factor, 2)};
        }
        if (x.tubo) {
            const TuboGotejador& t = *x.tubo;
            escolhido = {" ",
                         formatTrimmed(t.diametroNominal * altura.fatorDiametro, 4),
                         formatTrimmed(t.diametroInterno * altura.fatorDiametro, 4),
                         formatTrimmed(t.vazao * vazao.porLitroHora, 4),
                         formatTrimmed(t.espacamento * altura.factor, 5),
                         formatTrimmed(t.pressao * altura.factor, 5),
                         formatTrimmed(t.comprimentoMaximo * altura.factor, 4)};
            marca = t.marca;
        }
    } else {
        m_gradeEmissores->setHeadings({"", "Fabricante", "Modelo",
                                       text({"Diâmetro\n(DN)", "Diámetro\n(DN)"}) + "\n" + diametro,
                                       text({"Diâmetro\nInterno", "Diámetro\nInterno"}) + "\n" + diametro,
                                       text({"Vazão", "Caudal"}) + "\n\n" + fluxo,
                                       text({"Pressão\n(PS)", "Presión\n(PS)"}) + "\n" + pressao,
                                       text({"Pressão\nMínima", "Presión\nMínima"}) + "\n" + pressao,
                                       text({"Pressão\nMáxima", "Presión\nMáxima"}) + "\n" + pressao});
        const auto linhaTubo = [&](const TuboLateral& t, const QString& marca) {
            return QStringList{marca,
                               t.marca,
                               t.modelo,
                               formatTrimmed(t.diametroNominal * altura.fatorDiametro, 1),
                               formatTrimmed(t.diametroInterno * altura.fatorDiametro, 1),
                               formatTrimmed(t.vazao * vazao.porLitroHora, 3),
                               formatTrimmed(t.pressao * altura.factor, 1),
                               formatTrimmed(t.pressaoMinima * altura.factor, 1),
                               formatTrimmed(t.pressaoMaxima * altura.factor, 1)};
        };
        for (const TuboLateral& t : m_lateraisListados) {
            const bool escolhida = x.externo && x.externo->tubo.id == t.id;
            if (escolhida)
                marcada = static_cast<int>(linhas.size());
            linhas << linhaTubo(t, escolhida ? " X" : " ");
        }
        if (x.externo) {
            escolhido = linhaTubo(x.externo->tubo, " ");
            marca = x.externo->gotejador.marca;
        }
    }
    m_marca->setText(marca);
    m_gradeEmissores->setRows(linhas, -1);
    m_linhaEditada->marcar(marcada);
    m_gradeEscolhido->setHeadings({});
    m_gradeEscolhido->setRows(escolhido.isEmpty() ? QList<QStringList>{} : QList<QStringList>{escolhido}, -1);
    if (interno)
        m_modeloTubo->setValue(x.tubo ? x.tubo->modelo : m_modeloListado);
    else
        m_modeloGotejador->setValue(x.externo ? x.externo->gotejador.modelo : m_modeloListado);
    // The hidden kind's list stands at its prompt, so that no button acts on a model the window does not
    // show.
    (interno ? m_modeloGotejador : m_modeloTubo)->setCurrentIndex(-1);
    m_quadro->setVisible(!m_quadro->text().isEmpty());
    habilitarEdicao();
}

void Gotejo::escolherTipoEmissor(TipoEmissor tipo)
{
    e().tipoEmissor = tipo;
    listarEscolhido();
    mostrarTudo();
}

void Gotejo::escolherModeloTubo(const QString& modelo)
{
    m_modeloListado = modelo;
    e().tubo.reset();
    listarPressoes();
    listarEmissores();
}

void Gotejo::escolherModeloGotejador(const QString& modelo)
{
    m_modeloListado = modelo;
    e().externo.reset();
    listarPressoes();
    listarEmissores();
}

double Gotejo::pressaoMostrada(double metros) const
{
    const double fator = unidades().deAltura().factor;
    return roundTo(metros * fator, 1) / fator;
}

void Gotejo::listarPressoes()
{
    // Each figure once: catalogue pressures that show alike are one entry.
    std::vector<double> pressoes;
    const auto juntar = [&](const QString& modelo, double pressao) {
        const double mostrada = pressaoMostrada(pressao);
        if (modelo == m_modeloListado &&
            std::ranges::none_of(pressoes, [&](double p) { return mesmaPressao(p, mostrada); }))
            pressoes.push_back(mostrada);
    };
    if (e().tipoEmissor == TipoEmissor::Interno)
        for (const TuboGotejador& t : m_tubos)
            juntar(t.modelo, t.pressao);
    else
        for (const Gotejador& g : m_gotejadores)
            juntar(g.modelo, g.pressao);
    std::ranges::sort(pressoes);
    m_pressao->reset();
    for (double p : pressoes)
        m_pressao->add(formatTrimmed(p * unidades().deAltura().factor, 1), p);
    m_pressao->setCurrentIndex(pressoes.empty() ? -1 : 0);

    // The maker of the model's last row that the first listing reads: a drip tube's at the first pressure
    // listed.
    m_marcaListada.clear();
    if (e().tipoEmissor == TipoEmissor::Interno) {
        for (const TuboGotejador& t : m_tubos)
            if (!pressoes.empty() && t.modelo == m_modeloListado &&
                mesmaPressao(pressaoMostrada(t.pressao), pressoes.front()))
                m_marcaListada = t.marca;
    } else {
        for (const Gotejador& g : m_gotejadores)
            if (g.modelo == m_modeloListado)
                m_marcaListada = g.marca;
    }
}

void Gotejo::listarEscolhido()
{
    const Entradas& x = entradas();
    std::optional<double> pressao;
    if (x.tipoEmissor == TipoEmissor::Interno && x.tubo) {
        m_modeloListado = x.tubo->modelo;
        pressao = x.tubo->pressao;
    } else if (x.tipoEmissor == TipoEmissor::Externo && x.externo) {
        m_modeloListado = x.externo->gotejador.modelo;
        pressao = x.externo->gotejador.pressao;
    } else {
        m_modeloListado.clear();
    }
    listarPressoes();
    if (pressao)
        m_pressao->setValue(pressaoMostrada(*pressao));
    listarLinhas();
}

void Gotejo::listarEmissores()
{
    if (e().tipoEmissor == TipoEmissor::Interno)
        e().tubo.reset();
    else
        e().externo.reset();
    listarLinhas();
    m_estadoCalculo.areaMolhadaAceita = false;
    mostrarTudo();
}

const Gotejador* Gotejo::gotejadorListado() const
{
    const std::optional<double> pressao = m_pressao->value();
    if (!pressao)
        return nullptr;
    const auto listado = [&](const Gotejador& g) {
        return g.modelo == m_modeloListado && mesmaPressao(pressaoMostrada(g.pressao), *pressao);
    };
    const std::optional<EscolhaExterna>& escolhido = entradas().externo;
    if (escolhido && listado(escolhido->gotejador))
        return &escolhido->gotejador;
    const Gotejador* ultimo = nullptr;
    for (const Gotejador& g : m_gotejadores)
        if (listado(g))
            ultimo = &g;
    return ultimo;
}

void Gotejo::listarLinhas()
{
    const std::optional<double> pressao = m_pressao->value();
    m_tubosListados.clear();
    m_lateraisListados.clear();
    if (e().tipoEmissor == TipoEmissor::Interno) {
        for (const TuboGotejador& t : m_tubos)
            if (pressao && t.modelo == m_modeloListado && mesmaPressao(pressaoMostrada(t.pressao), *pressao))
                m_tubosListados.push_back(t);
    } else if (const Gotejador* gotejador = gotejadorListado()) {
        // Pressures are judged as they show, to one decimal in the shown unit: a tube whose maximum is
        // 9.96 m c.a. takes a dripper shown at 10. Flows are judged in full, as a few l/h would all show
        // as 0 m³/h.
        const double p = *pressao; // already as shown
        for (const TuboLateral& t : m_laterais) {
            const double nominal = pressaoMostrada(t.pressao);
            const bool pressaoAtende =
                nominal > 0 ? p <= nominal
                            : pressaoMostrada(t.pressaoMinima) <= p && p <= pressaoMostrada(t.pressaoMaxima);
            if (pressaoAtende && gotejador->vazao <= t.vazao)
                m_lateraisListados.push_back(t);
        }
    }
    const bool algum = !m_tubosListados.empty() || !m_lateraisListados.empty();
    m_linhaEditada->listar(static_cast<int>(m_tubosListados.size() + m_lateraisListados.size()));
    m_quadro->setText(pressao ? text(algum ? tj::duploClique : tj::semOpcoes) : QString());
}

void Gotejo::habilitarEdicao()
{
    const std::optional<QString> gotejador = m_modeloGotejador->value();
    m_editarGotejadores->setEnabled(gotejador && std::ranges::any_of(m_gotejadores, [&](const Gotejador& g) {
                                        return g.modelo == *gotejador;
                                    }));
}

void Gotejo::escolherLinhaEmissor(int linha)
{
    if (linha < 0)
        return;
    const auto indice = static_cast<std::size_t>(linha);
    if (e().tipoEmissor == TipoEmissor::Interno) {
        if (indice >= m_tubosListados.size())
            return;
        e().tubo = m_tubosListados[indice];
    } else {
        if (indice >= m_lateraisListados.size())
            return;
        if (const Gotejador* gotejador = gotejadorListado())
            e().externo = EscolhaExterna{*gotejador, m_lateraisListados[indice]};
    }
    m_estadoCalculo.areaMolhadaAceita = false;
    mostrarTudo();
}

Tubulacao Gotejo::tubulacaoMostrada() const
{
    const Entradas& x = entradas();
    if (x.tubulacaoManual)
        return *x.tubulacaoManual;
    // Released pipes are those that the flows of the last run take, also when that run had them locked.
    const std::optional<EmissorGotejo> emissor = x.emissor();
    const double vazao = m_resultado ? de(m_resultado->linhas.vazao, Linha::Derivacao) : 0;
    const double lateral = emissor       ? emissor->diametroNominal
                           : m_resultado ? m_resultado->tubulacao.diametroLateral
                                         : 0;
    return tubulacaoPorVazao(vazao, lateral);
}

void Gotejo::mostrarTubulacao()
{
    const Entradas& x = entradas();
    const std::optional<EmissorGotejo> emissor = x.emissor();
    const Tubulacao tubulacao = tubulacaoMostrada();
    QList<QStringList> linhasGrade;
    for (std::size_t i = 0; i < 4; ++i) {
        const Tubo& tubo = tubulacao.tubos.at(i);
        linhasGrade << QStringList{linhas[i].name(idioma()),
                                   entryOf(materiaisTubo, tubo.material).name(idioma()),
                                   tubo.textoDiametro()};
    }
    const double lateral = emissor ? emissor->diametroNominal : tubulacao.diametroLateral;
    linhasGrade << QStringList{linhas[4].name(idioma()), materialLateral(idioma()),
                               lateral > 0 ? formatFixed(lateral, 0) : QString()};
    m_gradeTubulacao->setRows(linhasGrade, 0);

    const bool travada = x.tubulacaoManual.has_value();
    m_trava->setChecked(travada);
    m_trava->setIcon(QIcon(loadPicture(estado().generalFile(travada ? "OFF.GIF" : "ON.GIF"))));
    m_trava->setToolTip(text(travada ? tj::bloqueado : tj::liberado));
    m_painelTrava->setVisible(travada);
    const std::optional<Setores>& setores = m_projeto.setores;
    m_numSetores->setText(setores ? textoNumeroSetores(*setores) : QString());
    m_dimSetores->setText(setores ? textoDimensoesSetores(*setores, unidades()) : QString());
    if (auto* p = findChild<QGroupBox*>("P_DimSetor"))
        p->setTitle(text(tj::dimensaoSetores) + " ( " + unidadeAltura() + " )");
    const auto& vazao = unidades().deVazao();
    m_rotuloVazaoTubo->setText(text(tj::vazaoTotal) + "(" + vazao.simbolo(idioma()) + ")");
    m_vazaoTubo->setText(m_resultado ? formatTrimmed(m_projeto.vazaoTubo * vazao.factor, casasVazao())
                                     : QString());
}

int Gotejo::casasVazao() const
{
    return std::max(0, static_cast<int>(m_formatoVazao.size()) - 2);
}

void Gotejo::alterarCasasVazao(int passo)
{
    if (passo > 0)
        m_formatoVazao += m_formatoVazao.size() == 1 ? ".0" : "0";
    else if (m_formatoVazao.size() > 1)
        m_formatoVazao.chop(m_formatoVazao.size() == 3 ? 2 : 1);
    mostrarTubulacao();
}

void Gotejo::alterarTrava()
{
    if (!e().tubulacaoManual)
        e().tubulacaoManual = tubulacaoMostrada();
    else if (askOkCancel(this, text(tj::avisoDiametro), text(tj::verificacaoDiametros)))
        e().tubulacaoManual.reset();
    mostrarTubulacao();
}

void Gotejo::editarTubulacao(std::optional<Linha> linha)
{
    if (const auto editada = gotejo::editarTubulacao(this, idioma(), tubulacaoMostrada(), linha))
        e().tubulacaoManual = *editada;
    mostrarTubulacao();
}

void Gotejo::trocarAba(int aba)
{
    // Each page opens on its first inner page, the area on its whole sketch, the emitters on their kind; the
    // pipes and the pumps are worked out again.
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
        m_tipoEmissor->setFocus();
        return;
    case Aba::Tubulacao:
        calcular(Ate::Diametros);
        return;
    case Aba::Selecao:
        calcular(Ate::Bombas);
        return;
    }
}

void Gotejo::mostrarResultado()
{
    if (m_resultado && m_resultado->bombas)
        m_abaSelecao->resultado().mostrar(m_resultado->bombas->listadas, unidades());
    else
        m_abaSelecao->resultado().mostrar({}, unidades());
    const Resumo resumo = m_resultado && m_resultado->bombas
                              ? resumoProjeto(m_projeto, *m_resultado, idioma(), casasVazao())
                              : Resumo{};
    m_abaSelecao->resumo().mostrar(resumo, text({"Descrição", "Descripción"}), text({"Unidade", "Unidad"}),
                                   text(same("Resultado")));
}

bool Gotejo::bombasAtuais() const
{
    if (!m_resultado || !m_resultado->bombas || !m_calculadas)
        return false;
    // Units only show the design; the calculation does not read them.
    Entradas calculadas = *m_calculadas;
    calculadas.unidades = entradas().unidades;
    calculadas.cultura.unidadeProfundidade = entradas().cultura.unidadeProfundidade;
    return calculadas == entradas();
}

void Gotejo::calcular(Ate ate)
{
    NumberField::commitAll(this);
    const bool bombasValem = bombasAtuais();
    const Perguntas perguntas{
        [this](const AvisoMolhamento& aviso) {
            const EspacamentosMostrados espacamentos{m_espRuas->text(), m_espPlantas->text(),
                                                     e().emissor() ? e().emissor()->espacamento : 0};
            return perguntarAreaMolhada(this, idioma(), aviso, espacamentos, unidades());
        },
        [this](const std::vector<Setores>& candidatos, std::size_t preselecionada) {
            return escolherSetores(this, idioma(), unidades(), candidatos, preselecionada);
        }};
    const Catalogo& catalogo = estado().catalogo;
    std::optional<Memoria> memoria;
    if (estado().modoServico() && ate == Ate::Bombas)
        memoria.emplace(novaMemoria(irrigation::Projeto::Gotejo, unidades(), idioma()));
    Resultado resultado = gotejo::calcular(entradas(), {catalogo, m_agronomia}, perguntas, m_estadoCalculo,
                                           ate, memoria ? &*memoria : nullptr);
    if (memoria)
        gravarMemoria(this, estado(), irrigation::Projeto::Gotejo, *memoria);
    m_parou = resultado.parada.has_value();
    if (m_parou && resultado.parada->motivo != Parada::Motivo::SemBomba) {
        // A run that stops before its pipes undoes nothing: the sectors, flows, pipes and pumps of the last
        // run stay on show.
        mostrarTudo();
        apresentarParada(*resultado.parada, resultado.agronomia);
        return;
    }
    std::optional<Resultado> anterior = std::move(m_resultado);
    if (resultado.setores)
        m_projeto.setores = resultado.setores;
    m_projeto.vazaoTubo = resultado.linhas.vazaoTubo();
    if (ate == Ate::Diametros && !resultado.parada && bombasValem && anterior &&
        resultado.setores == anterior->setores) {
        // The same inputs and sectors give the same flows, head and pumps: those of the last run stand.
        resultado.hidraulica = anterior->hidraulica;
        resultado.bombas = std::move(anterior->bombas);
        resultado.avisoClasse = anterior->avisoClasse;
    }
    const std::optional<Parada> parada = resultado.parada;
    m_resultado = std::move(resultado);
    if (m_resultado->bombas)
        m_calculadas = entradas();
    else
        m_calculadas.reset();
    mostrarTudo();
    if (parada)
        apresentarParada(*parada, m_resultado->agronomia);
    else if (m_resultado->bombas && ate == Ate::Bombas) {
        {
            // The pumps are worked out: showing their page must not run them again.
            const QSignalBlocker semRecalculo(m_abas);
            m_abas->setCurrentIndex(static_cast<int>(Aba::Selecao));
        }
        apresentarSelecao(this, estado(), *m_abaSelecao, m_abas, irrigation::Projeto::Gotejo,
                          *m_resultado->bombas, m_resultado->avisoClasse, unidades());
    }
}

void Gotejo::apresentarParada(const Parada& parada, const Agronomia& agronomia)
{
    switch (parada.motivo) {
    case Parada::Motivo::Lamina:
    case Parada::Motivo::Intervalo:
        avisarLaminaOuIntervalo(this, idioma(), parada.motivo, agronomia, entradas().intervalo);
        break;
    case Parada::Motivo::SemSetores:
        showMensagemNaoSetores(this, idioma());
        break;
    case Parada::Motivo::Entrada:
    case Parada::Motivo::AreaMolhada:
    case Parada::Motivo::SemBomba:
        break;
    }
    apresentarRecusa(this, estado(), parada.recusa, m_abas);
}

Result<bool> Gotejo::loadProject(const QStringList& lines)
{
    auto lido = lerArquivo(lines, m_agronomia);
    if (!lido)
        return lido.error();
    // A sound file makes a new design of all it says before its emitter, which stays when the emitter's
    // check stops the opening.
    startOver();
    const Entradas& salvo = lido->entradas;
    Entradas& x = e();
    x.unidades = salvo.unidades;
    x.local = salvo.local;
    x.cultura = salvo.cultura;
    x.solo = salvo.solo;
    x.area = salvo.area;
    x.orientacao = salvo.orientacao;
    x.cabecal = salvo.cabecal;
    x.doisBlocos = salvo.doisBlocos;
    x.tipoEmissor = salvo.tipoEmissor;
    if (salvo.tipoEmissor == TipoEmissor::Externo)
        x.espacamentoGotejadores = salvo.espacamentoGotejadores;
    listarEscolhido();
    mostrarTudo();
    if (!restaurarEmissor(lido->entradas)) {
        listarModeloSalvo(lido->entradas);
        mostrarTudo();
        return false;
    }
    m_projeto = std::move(*lido);
    // The saved count is the one chosen last: the sector list offers it first whenever it still can.
    m_estadoCalculo = {.setoresAnteriores = m_projeto.setores};
    m_resultado.reset();
    m_calculadas.reset();
    m_parou = false;
    m_painelArea->esquecerDigitada();
    listarEscolhido();
    mostrarTudo();
    return true;
}

void Gotejo::projectOpened()
{
    // An opened design is taken to its pipes, which asks for the sector count again.
    const int tubulacao = static_cast<int>(Aba::Tubulacao);
    if (m_abas->currentIndex() == tubulacao)
        trocarAba(tubulacao);
    else
        m_abas->setCurrentIndex(tubulacao);
}

void Gotejo::listarModeloSalvo(const Entradas& salvo)
{
    const bool interno = salvo.tipoEmissor == TipoEmissor::Interno;
    if (interno ? !salvo.tubo : !salvo.externo)
        return;
    const QString modelo = interno ? salvo.tubo->modelo : salvo.externo->gotejador.modelo;
    if ((interno ? m_modeloTubo : m_modeloGotejador)->findText(modelo) < 0)
        return;
    m_modeloListado = modelo;
    listarPressoes();
    const int primeira = m_pressao->currentIndex();
    m_pressao->setValue(pressaoMostrada(interno ? salvo.tubo->pressao : salvo.externo->gotejador.pressao));
    if (m_pressao->currentIndex() < 0)
        m_pressao->setCurrentIndex(primeira);
    listarLinhas();
}

bool Gotejo::restaurarEmissor(Entradas& x)
{
    const auto& altura = x.unidades.deAltura();
    const auto& vazao = x.unidades.deVazao();
    if (x.tipoEmissor == TipoEmissor::Interno && x.tubo) {
        // Saved numbers match at the precision the grid shows them.
        const auto iguais = [&](const TuboGotejador& a, const TuboGotejador& b) {
            return a.modelo == b.modelo &&
                   formatTrimmed(a.diametroNominal * altura.fatorDiametro, 2) ==
                       formatTrimmed(b.diametroNominal * altura.fatorDiametro, 2) &&
                   formatTrimmed(a.diametroInterno * altura.fatorDiametro, 2) ==
                       formatTrimmed(b.diametroInterno * altura.fatorDiametro, 2) &&
                   formatTrimmed(a.vazao * vazao.porLitroHora, 4) ==
                       formatTrimmed(b.vazao * vazao.porLitroHora, 4) &&
                   formatTrimmed(a.pressao * altura.factor, 1) ==
                       formatTrimmed(b.pressao * altura.factor, 1) &&
                   formatTrimmed(a.espacamento * altura.factor, 2) ==
                       formatTrimmed(b.espacamento * altura.factor, 2) &&
                   formatTrimmed(a.comprimentoMaximo * altura.factor, 2) ==
                       formatTrimmed(b.comprimentoMaximo * altura.factor, 2);
        };
        const auto achado =
            std::ranges::find_if(m_tubos, [&](const TuboGotejador& t) { return iguais(t, *x.tubo); });
        if (achado != m_tubos.end()) {
            x.tubo = *achado;
            return true;
        }
        return devolverAoCatalogo(this, estado(), *x.tubo, m_tubos, tj::avisoTubo, tj::tuboNaoEncontrado,
                                  m_modeloTubo);
    }
    if (x.tipoEmissor == TipoEmissor::Externo && x.externo) {
        EscolhaExterna& escolha = *x.externo;
        // The dripper's row at the pressure that the file names as the pressure list shows it, with the
        // flow that the file keeps in full.
        const auto gotejador = std::ranges::find_if(m_gotejadores, [&](const Gotejador& g) {
            return g.modelo == escolha.gotejador.modelo &&
                   formatTrimmed(g.pressao * altura.factor, 1) ==
                       formatTrimmed(escolha.gotejador.pressao * altura.factor, 1) &&
                   mesmoValor(escolha.gotejador.vazao, g.vazao);
        });
        const TuboLateral& salvo = escolha.tubo;
        const auto tubo = std::ranges::find_if(m_laterais, [&](const TuboLateral& t) {
            return t.marca == salvo.marca && t.modelo == salvo.modelo &&
                   mesmoValor(salvo.diametroNominal, t.diametroNominal) &&
                   mesmoValor(salvo.diametroInterno, t.diametroInterno) && mesmoValor(salvo.vazao, t.vazao) &&
                   mesmoValor(salvo.pressao, t.pressao) && mesmoValor(salvo.pressaoMinima, t.pressaoMinima) &&
                   mesmoValor(salvo.pressaoMaxima, t.pressaoMaxima);
        });
        if (gotejador == m_gotejadores.end()) {
            if (!devolverAoCatalogo(this, estado(), escolha.gotejador, m_gotejadores, tj::avisoGotejador,
                                    tj::gotejadorNaoEncontrado, m_modeloGotejador))
                return false;
        } else {
            escolha.gotejador = *gotejador;
        }
        if (tubo == m_laterais.end()) {
            if (!devolverAoCatalogo(this, estado(), escolha.tubo, m_laterais, tj::avisoTubo,
                                    tj::tuboNaoEncontrado))
                return false;
        } else {
            escolha.tubo = *tubo;
        }
    }
    return true;
}

} // namespace zirn::irrigation::gotejo
