#pragma once

#include "base/texto.h"
#include "reports/page.h"

#include <array>
#include <utility>
#include <vector>

// The duty point as the curves window shows it, in six small tables: the point sheet, and the capture
// of the curves window that adds the head chart. Both print what the window shows, as text, unchanged.

namespace zirn {

/// One of the curves window's value grids: its title and unit header, then a value and its unit a row.
struct TabelaPonto {
    QString titulo;
    QString unidade;
    std::vector<std::pair<QString, QString>> linhas;
};

/// Speed, flow, head, NPSH, power and efficiency.
using TabelasPonto = std::array<TabelaPonto, 6>;

struct DadosPontos {
    QString modelo;
    QString potencia;     ///< cv, as the list shows it
    QString tituloPontos; ///< "Pontos da Curva"
    TabelasPonto tabelas;
};

/// The point sheet, laid out as its window is, from the paper's corner.
Page folhaPontos(const DadosPontos& dados);
/// The size of the point sheet's window, in twips.
inline constexpr QSizeF tamanhoFolhaPontos{6705, 9720};

struct DadosCaptura {
    Idioma idioma = Idioma::Portugues;
    QString rotuloSerie; ///< the captions of the curves window's panels
    QString rotuloModelo;
    QString rotuloPotencia;
    QString serie;
    QString modelo;
    QString potencia;
    QString rotor; ///< mm
    TabelasPonto tabelas;
    /// The head chart, drawn into `quadroCaptura` from the page's corner.
    Page grafico;
};

/// Where the head chart of the capture goes, before the capture is placed on the paper.
inline const QRectF quadroCaptura{2280, 1800, 9015, 7935};
/// The capture's size, and where it is printed.
inline constexpr QSizeF tamanhoCaptura{11295, 9735};
inline constexpr QPointF origemCaptura{200, 1000};

/// The capture sheet with its top left corner at `origem`.
Page folhaCaptura(const DadosCaptura& dados, QPointF origem = origemCaptura);

} // namespace zirn
