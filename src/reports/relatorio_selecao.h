#pragma once

#include "hydraulics/trecho.h"
#include "reports/moldura.h"
#include "reports/tabela_bombas.h"

#include <array>
#include <vector>

// The pump selection report: a cover and one page with the installation as the user described it, the
// fittings of every pipe and the one or two proposed pumps, for a surface pump or a pump in a well. The
// values print as they were typed, in the window's units, without the zeros that end their decimals.

namespace zirn {

enum class ModoRelatorio { Calculada, Direta };
enum class SistemaRelatorio { Horizontal, Submersivel, Submersa };

/// One pipe as the selection window shows it.
struct TuboRelatorio {
    QString material;    ///< "PVC", "METAL"
    QString diametro;    ///< mm, the gauge in force
    QString comprimento; ///< as typed, in the window's height unit
    std::vector<ItemConexao> conexoes;
};

struct RelatorioSelecao {
    Moldura moldura;
    bool capa = false;
    bool relatorio = true;
    bool modoServico = false;
    ModoRelatorio modo = ModoRelatorio::Calculada;
    QString textoModo; ///< the mode's caption
    SistemaRelatorio sistema = SistemaRelatorio::Horizontal;

    QString tipoAgua;
    QString solidos;
    QString cidade;
    QString altitude;
    QString unidadeAltitude;
    QString temperatura;
    bool celsius = true;

    QString vazao;
    QString unidadeVazao;
    QString vazaoPoco;
    QString frequencia;           ///< "60 Hz"
    double alturaManometrica = 0; ///< m, of the last run
    double fatorAltura = 1;       ///< from m to the height unit
    QString unidadeAltura;        ///< of heights and lengths: "metros"
    QString unidadeAlturaRecalque;
    QString unidadeNivel; ///< of the well levels

    QString alturaSuccao;
    QString alturaManometricaSuccao; ///< typed in the direct mode
    QString alturaRecalque1;         ///< horizontal pump, pump in a well
    QString alturaRecalque2;         ///< submersible pump
    QString pressao1;
    QString pressao2;
    QString unidadePressao1;
    QString unidadePressao2;

    QString diametroPoco;
    QString profundidadePoco;
    QString nivelEstatico;
    QString nivelDinamico;
    QString profundidadeBomba;

    /// Suction, then discharge stretches 1 to 3 (in a well: inside it, outside it 1 and 2).
    std::array<TuboRelatorio, 4> tubos;
    std::array<BombaRelatorio, 2> bombas;
};

Document relatorioSelecao(const RelatorioSelecao& relatorio);

/// The fittings of one pipe, PVC and metal apart, by kind: what the fittings tables show.
struct TotalConexao {
    double pvc = 0;
    double metal = 0;
};
std::array<TotalConexao, std::size(tiposConexao)> totaisConexoes(const std::vector<ItemConexao>& lista,
                                                                 LadoTrecho lado);

} // namespace zirn
