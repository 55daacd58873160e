#include "curves/escolha.h"

#include "base/numbers.h"
#include "base/rounding.h"

#include <QSet>

#include <algorithm>

namespace zirn::curves {
namespace {

void addOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list << text;
}

/// A power as its list shows it: the simulator writes "1,5"; the catalogue "1,50", and for an engine also its
/// speed.
QString textoPotencia(const ModeloBomba& bomba, double potencia, Lado lado)
{
    QString texto = formatFixed(potencia, 2);
    if (lado == Lado::Simulador)
        return removerZerosDecimais(texto);
    if (familiaDe(bomba.tipo).tipo == TipoBomba::MotoresEstacionarios)
        texto += "  -  " + bomba.rotacao;
    return texto;
}

double potenciaListada(const ModeloBomba& bomba)
{
    return roundTo(leadingNumber(bomba.textoPotencia), 2);
}

} // namespace

std::vector<TipoBomba> tiposNaFrequencia(const std::vector<ModeloBomba>& bombas, int frequencia)
{
    std::vector<TipoBomba> tipos;
    for (const ModeloBomba& bomba : bombas)
        if (bomba.frequenciaHz == frequencia)
            if (const std::optional<TipoBomba> tipo = familiaDe(bomba.tipo).tipo;
                tipo && std::ranges::find(tipos, *tipo) == tipos.end())
                tipos.push_back(*tipo);
    return tipos;
}

QStringList seriesDoTipo(const std::vector<ModeloBomba>& bombas, int frequencia, TipoBomba tipo)
{
    QStringList series;
    for (const ModeloBomba& bomba : bombas)
        if (bomba.frequenciaHz == frequencia && familiaDe(bomba.tipo).tipo == tipo)
            addOnce(series, bomba.familia);
    return series;
}

QStringList modelosDaSerie(const std::vector<ModeloBomba>& bombas, int frequencia, const QString& serie,
                           Lado lado)
{
    QStringList modelos;
    for (const ModeloBomba& bomba : bombas)
        if (bomba.frequenciaHz == frequencia && bomba.familia == serie &&
            (lado == Lado::Simulador || bomba.codigoSelecao != "6"))
            addOnce(modelos, bomba.modelo);
    return modelos;
}

std::vector<EntradaPotencia> potenciasDoModelo(const std::vector<ModeloBomba>& bombas, int frequencia,
                                               const QString& modelo, Lado lado)
{
    struct Linha {
        double potencia;
        std::size_t linha;
    };
    std::vector<Linha> linhas;
    for (std::size_t i = 0; i < bombas.size(); ++i)
        if (bombas[i].frequenciaHz == frequencia && bombas[i].modelo == modelo)
            linhas.push_back({potenciaListada(bombas[i]), i});
    // Equal powers keep their stored order, so that the first stored row stands for its text.
    std::ranges::stable_sort(linhas, {}, &Linha::potencia);

    std::vector<EntradaPotencia> entradas;
    for (const Linha& linha : linhas) {
        QString texto = textoPotencia(bombas[linha.linha], linha.potencia, lado);
        if (std::ranges::none_of(entradas, [&](const EntradaPotencia& e) { return e.texto == texto; }))
            entradas.push_back({texto, linha.linha});
    }
    return entradas;
}

TextosCascatas textosDasCascatas(const std::vector<ModeloBomba>& bombas, int frequencia)
{
    // The series of every type; the models of those series, the catalogue's among the simulator's; the powers
    // of those models, whatever their series. A power's text follows from its stored text and, for an engine
    // on the catalogue side, its speed: each is written once, however many rows share it.
    // The rows of a family stand together: each run of them looks its family up once.
    std::optional<QString> ultimoCodigo;
    std::optional<TipoBomba> ultimoTipo;
    const auto tipoDe = [&](const ModeloBomba& bomba) {
        if (ultimoCodigo != bomba.tipo) {
            ultimoCodigo = bomba.tipo;
            ultimoTipo = familiaDe(bomba.tipo).tipo;
        }
        return ultimoTipo;
    };
    QSet<QString> series;
    for (const ModeloBomba& bomba : bombas)
        if (bomba.frequenciaHz == frequencia && tipoDe(bomba))
            series.insert(bomba.familia);
    QSet<QString> modelosSimulador;
    QSet<QString> modelosCatalogo;
    for (const ModeloBomba& bomba : bombas)
        if (bomba.frequenciaHz == frequencia && series.contains(bomba.familia)) {
            modelosSimulador.insert(bomba.modelo);
            if (bomba.codigoSelecao != "6")
                modelosCatalogo.insert(bomba.modelo);
        }
    QSet<QString> simulador = series + modelosSimulador;
    QSet<QString> catalogo = series + modelosCatalogo;
    QSet<QString> potenciasSimulador;
    QSet<std::pair<QString, QString>>
        potenciasCatalogo; // stored text, and what the entry writes of the speed
    for (const ModeloBomba& bomba : bombas) {
        if (bomba.frequenciaHz != frequencia || !modelosSimulador.contains(bomba.modelo))
            continue;
        if (!potenciasSimulador.contains(bomba.textoPotencia)) {
            potenciasSimulador.insert(bomba.textoPotencia);
            simulador.insert(textoPotencia(bomba, potenciaListada(bomba), Lado::Simulador));
        }
        if (!modelosCatalogo.contains(bomba.modelo))
            continue;
        const bool comRotacao = tipoDe(bomba) == TipoBomba::MotoresEstacionarios;
        if (const std::pair chave{bomba.textoPotencia, comRotacao ? "  -  " + bomba.rotacao : QString()};
            !potenciasCatalogo.contains(chave)) {
            potenciasCatalogo.insert(chave);
            catalogo.insert(textoPotencia(bomba, potenciaListada(bomba), Lado::Catalogo));
        }
    }
    return {catalogo.values(), simulador.values()};
}

} // namespace zirn::curves
