#pragma once

#include "catalogue/catalogo.h"
#include "irrigation/common/escolha_bombas.h"
#include "irrigation/drip/entradas.h"

#include <functional>

// The drip design: from soil, crop, plant layout, emitter and field to sectors, pipes, total head and pumps.
// Lengths m, line flows l/h, heads m.

namespace zirn::irrigation::gotejo {

/// The agronomic design, as far as a run got.
struct Agronomia {
    double aguaDisponivel = 0;     ///< mm per cm of soil
    double espacamentoOtimo = 0;   ///< Se´, m
    double larguraFaixa = 0;       ///< wetted strip w, m
    double areaMolhadaEmissor = 0; ///< m²
    long long emissoresPorPlanta = 0;
    long long emissoresPorPlanta1 = 0; ///< with one lateral per row
    long long emissoresPorPlanta2 = 0; ///< with two
    double porcentagemMolhada1 = 0;    ///< %
    double porcentagemMolhada2 = 0;
    double porcentagemMolhada = 0; ///< of the chosen laterals per row
    double evapotranspiracaoCultura = 0;
    double fatorDisponibilidade = 0; ///< fu
    double laminaMaxima = 0;         ///< mm
    double areaSombreada = 0;        ///< m²
    double areaPlanta = 0;           ///< m²
    double coberturaSombra = 0;
    double fatorReducao = 0;
    double evapotranspiracaoGotejo = 0; ///< mm/day
    double tempoMaximo = 0;             ///< days
    long long frequenciaMaxima = 0;     ///< whole days
    double laminaLiquida = 0;           ///< mm
    double laminaBruta = 0;             ///< mm
    double tempoIrrigacao = 0;          ///< of one sector, h
    long long setoresPropostos = 0;     ///< even, or 1
};

/// How the field is split: a count and the size of each sector, whole metres.
struct Setores {
    long long numero = 0;
    double comprimento = 0; ///< along the field's length
    double largura = 0;

    bool operator==(const Setores&) const = default;
};

/// Of the five lines, in `Linha` order.
template <class T>
using PorLinha = std::array<T, 5>;

template <class T>
const T& de(const PorLinha<T>& valores, Linha linha)
{
    return valores.at(static_cast<std::size_t>(linha));
}

struct Linhas {
    PorLinha<double> comprimento{}; ///< m
    PorLinha<double> vazao{};       ///< l/h
    long long emissoresLateral = 0;
    long long saidasDerivacao = 0; ///< laterals on the manifold

    /// Of the whole system, m³/h.
    double vazaoTubo() const { return de(vazao, Linha::Principal) / 1000; }
};

struct Hidraulica {
    double fatorLateral = 0; ///< of multiple outlets
    double fatorDerivacao = 0;
    PorLinha<double> diametro{};      ///< what the formulas take, m
    PorLinha<double> perdaUnitaria{}; ///< m per m
    PorLinha<double> perda{};         ///< m
    double variacaoPressao = 0;       ///< allowed for the emitter, m
    double variacaoVazao = 0;         ///< allowed for the emitter, l/h
    double perdaCabecal = 0;          ///< of the control head, m
    double perdaConexoes = 0;
    double alturaManometrica = 0;
    double npshDisponivel = 0;
};

/// The wetted-area question: the user keeps the value or goes back to change laterals or dripper.
struct AvisoMolhamento {
    Texto frase;       ///< which percentage is short
    Texto opcaoLinhas; ///< what the user chose
    double porcentagem1 = 0;
    double porcentagem2 = 0;
};

/// Why a run stopped; the window shows it and moves to `recusa.aba`, `recusa.campo`.
struct Parada {
    enum class Motivo {
        Entrada,     ///< a missing or unusable input: `recusa.texto`
        AreaMolhada, ///< the user wants to change laterals or dripper
        Lamina,      ///< the net depth exceeds the maximum: its notice, with the agronomy's figures
        Intervalo,   ///< the interval exceeds the maximum frequency: its notice
        SemSetores,  ///< no count of sectors is feasible
        SemBomba,    ///< `recusa.aviso` tells which criterion failed
    };
    Motivo motivo;
    Recusa recusa;
};

/// The answers to the wetted-area question.
enum class RespostaMolhamento {
    Manter,  ///< keep the calculated area, and ask no more
    Alterar, ///< stop, to change laterals or dripper
    Fechar,  ///< closed unanswered: go on, and ask again next time
};

/// What the run asks the user.
struct Perguntas {
    std::function<RespostaMolhamento(const AvisoMolhamento&)> manterAreaMolhada;
    /// The index of the chosen line; the preselected one when the dialog is closed.
    std::function<std::size_t(const std::vector<Setores>& candidatos, std::size_t preselecionada)>
        escolherSetores;
};

/// Window state that outlives a run.
struct Estado {
    bool areaMolhadaAceita = false;             ///< skip the wetted-area question
    std::optional<Setores> setoresAnteriores{}; ///< preselected again when still feasible
};

struct Resultado {
    Agronomia agronomia{};
    std::vector<Setores> candidatos{};
    std::optional<Setores> setores{}; ///< the user's choice
    Linhas linhas{};
    Tubulacao tubulacao{}; ///< sized by flow, or the user's; before the pipe step, those of no flow
    Hidraulica hidraulica{};
    std::optional<SelecaoBombas> bombas{};
    std::optional<Aviso> avisoClasse{}; ///< the supply's blue-PVC class is too weak for the first pump
    std::optional<Parada> parada{};     ///< none after a whole run
};

struct Tabelas {
    const Catalogo& catalogo;
    const TabelasAgronomicas& agronomia;
};

enum class Ate {
    Bombas,    ///< the whole design
    Diametros, ///< stops after the sector choice and the pipe sizes
};

/// Runs the design. `estado` is updated with the user's answers. The memory gets the trace of a whole run.
Resultado calcular(const Entradas& entradas, const Tabelas& tabelas, const Perguntas& perguntas,
                   Estado& estado, Ate ate = Ate::Bombas, Memoria* memoria = nullptr);

/// The canopy's shade covers more than each plant's share of the field (rows × plants): its reduction factor
/// then raises the crop's evapotranspiration, and the shade diameter is what to mend.
bool sombraAlemDaPlanta(const Agronomia& agronomia);

/// Where a maximum time under 2 days, which no interval of whole days keeps, is mended: the shade diameter
/// that covers more than the plant, or else what raises the maximum depth (a second lateral, or the soil).
Recusa campoSemDias(const Agronomia& agronomia, int linhasPorFileira);

/// The pipes chosen by flow for lines that carry these flows, l/h, and a lateral of this nominal size.
Tubulacao tubulacaoPorVazao(double vazaoDerivacao, double diametroLateral);

/// The text of a line of the sector list, in the window's length unit.
QString textoSetores(const Setores& setores, const Unidades& unidades, Idioma idioma);

} // namespace zirn::irrigation::gotejo
