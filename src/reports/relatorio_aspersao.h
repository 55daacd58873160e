#pragma once

#include "reports/moldura.h"
#include "reports/tabela_bombas.h"

#include <array>

// The sprinkler project report: an optional cover, and one page with the site, the area, the crop and soil,
// the system, the sprinkler or micro-sprinkler, the complementary results, the one or two proposed pumps
// and the two standing notes, each section at its fixed place. Values print as the design window shows
// them, in its units, without the zeros that end their decimals; the report changes none of them.

namespace zirn {

/// Which of the two emitter sections the page carries.
enum class EmissorRelatorio { Aspersor, Microaspersor };

/// One line of the pipework: its diameter as chosen (mm, or the nominal size of blue PVC).
struct LinhaRelatorio {
    QString diametro;
    bool pvcAzul = false; ///< its diameter then prints without "[mm]"
};

struct RelatorioAspersao {
    Moldura moldura{.layout = LayoutMoldura::Tabela};
    bool capa = false;
    bool relatorio = true;
    EmissorRelatorio emissor = EmissorRelatorio::Aspersor;

    // Site.
    QString cidade;
    QString altitude;
    QString unidadeComprimento; ///< the name of the window's length unit: "metros", "pés"
    QString temperatura;
    bool celsius = true;

    // Area, in the window's length unit.
    QString largura;
    QString comprimento;
    QString areaTotal; ///< as the field shows it, with either decimal separator
    QString comprimentoSuccao;
    QString alturaSuccao;
    QString comprimentoRecalque;
    QString alturaRecalque;

    // Crop and soil, with the units their fields show; the generic crop and soil print "-" for their values.
    QString cultura;
    QString psr;
    QString unidadePsr;
    QString frc;
    QString unidadeFrc;
    QString ventos;
    QString evapotranspiracao;
    QString unidadeEvapotranspiracao;
    QString solo;
    QString vib;
    QString unidadeVib;
    QString cc;
    QString da;
    QString unidadeDa;
    QString pm;

    // System, as its lists show it.
    QString textoSistema;
    QString caracteristica;
    QString tipo;

    // The window's unit texts.
    QString unidadeVazao;        ///< of the system: "metros³/hora"
    QString rotuloPressao;       ///< " m c.a.", " pés"
    QString rotuloArea;          ///< " metros²", " pés²"
    QString rotuloDistancia;     ///< of throw, spacing, heights and diameters: " metro(s)", " pé(s)"
    double fatorComprimento = 1; ///< from metres to the window's length unit
    bool vazaoEmGaloes = false;  ///< a gallon flow unit: a micro-sprinkler's flow prints in gallons per hour

    // The chosen emitter.
    QString modeloEmissor;
    QString horasPorDia;
    QString alturaEmissor; ///< above the ground, in the length unit
    // A sprinkler: the summary's texts, in the window's units, and the catalogue's spacings.
    QString pressaoAspersor;
    QString vazaoAspersor;
    QString areaIrrigada;
    QString alcance;
    QString precipitacao;
    QString bocais;          ///< "4,0 x 2,5"
    double espacamento1 = 0; ///< m
    double espacamento2 = 0;
    // A micro-sprinkler, from the catalogue.
    double vazaoMicro = 0;    ///< l/h
    double pressaoMicro = 0;  ///< m
    double diametroBocal = 0; ///< mm
    QString corBocal;
    double diametroMolhado = 0; ///< m

    // Complementary results: the summary's texts.
    QString posicoesPorDia;
    QString horasPorPosicao;
    QString minutosPorPosicao; ///< as the summary shows them beside the hours
    QString diasParaIrrigar;
    /// As the micro-sprinkler summary shows them beside the days; empty where the summary shows the days
    /// alone, and the hours are then those days' times 24.
    QString horasParaIrrigar;
    QString emissoresPorLateral;
    QString lateraisSimultaneas;
    QString vazaoRequerida;
    /// Suction, adductor, main and lateral.
    std::array<LinhaRelatorio, 4> linhas;

    std::array<BombaRelatorio, 2> bombas;
};

Document relatorioAspersao(const RelatorioAspersao& relatorio);

} // namespace zirn
