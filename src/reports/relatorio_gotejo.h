#pragma once

#include "reports/moldura.h"
#include "reports/tabela_bombas.h"

#include <array>

// The drip project report: an optional cover, and one page with the site, the area, the crop and soil, the
// system, the dripper or drip tube, the complementary data, the one or two proposed pumps and the two
// standing notes, each section at its fixed place. Values print as the design window shows them, without the
// zeros that end their decimals.

namespace zirn {

struct RelatorioGotejo {
    Moldura moldura{.layout = LayoutMoldura::Gotejo};
    bool capa = false;
    bool relatorio = true;

    // Site.
    QString cidade;
    QString altitude;
    QString unidadeComprimento; ///< "metros", "pés"
    QString temperatura;
    bool celsius = true;

    // Area, in the length unit; the total is width times length, in that unit squared.
    QString largura;
    QString comprimento;
    double larguraNaUnidade = 0;
    double comprimentoNaUnidade = 0;
    QString comprimentoSuccao;
    QString alturaSuccao;
    QString comprimentoRecalque;
    QString alturaRecalque;

    // Crop and soil, with the units their fields show.
    QString cultura;
    QString profundidadeRaizes;
    QString unidadeProfundidade;
    QString frc;
    QString unidadeFrc;
    QString espacamentoPlantas;
    QString espacamentoRuas;
    QString diametroSombra;
    QString eficiencia;
    QString evapotranspiracao;
    QString unidadeEvapotranspiracao;
    QString solo;
    QString vib;
    QString unidadeVib;
    QString cc;
    QString da;
    QString unidadeDa;
    QString pm;
    QString textura;
    QString estratificacao;

    // System.
    QString sistema;
    QString tipoEquipamento;

    // The emitter: an in-line tube, or an on-line dripper on a lateral tube.
    bool tuboInterno = true;
    QString tipoGotejador;
    QString modelo;     ///< of the tube, or of the dripper
    QString fabricante; ///< of the tube, or of the dripper
    QString pressaoServico;
    QString unidadePressao;
    QString unidadeDiametro;    ///< "(mm)", "(pol)"
    QString unidadeVazao;       ///< of one emitter
    QString unidadeCurta;       ///< of lengths: "m", "pés"
    double diametroNominal = 0; ///< in the diameter unit
    double diametroInterno = 0;
    double vazao = 0;             ///< of an emitter, or of the lateral tube, in its unit
    double espacamento = 0;       ///< in the length unit
    double comprimentoMaximo = 0; ///< in the length unit
    QString modeloTubo;           ///< on-line: the lateral tube
    QString fabricanteTubo;
    double pressaoTubo = 0; ///< rated, in the pressure unit
    double pressaoMinima = 0;
    double pressaoMaxima = 0;

    // Complementary data.
    QString vazaoTotal;
    QString unidadeVazaoSistema;
    QString linhasPorFileira;
    QString intervalo;
    QString horasPorDia;
    double tempoMaximo = 0;         ///< days
    long long frequenciaMaxima = 0; ///< days
    double tempoIrrigacao = 0;      ///< hours
    QString perdasConexoes;
    QString numeroSetores;
    QString dimensoesSetores;
    /// Suction, supply, main, manifold and lateral: the diameter, then the material.
    std::array<std::pair<QString, QString>, 5> tubos;

    std::array<BombaRelatorio, 2> bombas;
};

Document relatorioGotejo(const RelatorioGotejo& relatorio);

} // namespace zirn
