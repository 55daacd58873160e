#include "base/numbers.h"
#include "base/rounding.h"
#include "frame/cut_text.h"
#include "irrigation/common/grades.h"
#include "irrigation/common/ui/linha_editada.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/drip/ui/texts.h"

#include <QLabel>

#include <algorithm>

// What the drip window's emitter lists offer: the catalogue's models, a model's pressures, and the rows of a
// model at a pressure.

namespace zirn::irrigation::gotejo {

namespace {

bool mesmaPressao(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

namespace tj = texts_janela;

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
    // The maker's label keeps the room of every maker the lists may name, so that no model moves the list.
    QStringList marcas;
    for (const TuboGotejador& listado : m_tubos)
        marcas << listado.marca;
    for (const Gotejador& listado : m_gotejadores)
        marcas << listado.marca;
    roomForNames(m_marca, marcas);
    return first.status();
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

} // namespace zirn::irrigation::gotejo
