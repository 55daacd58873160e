#pragma once

#include "selection/entradas.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string_view>

namespace zirn::selecao {

class PaletaConexoes;
class PainelTrecho;
class TravaBitolas;

/// The pipes of the selection window: the four stretch panels, the fittings palette and the gauge lock,
/// and the rules that bind them to the window's inputs. The window places the widgets on its tabs, edits
/// its inputs through `editar` and shows them again through `mostrar`.
class TubulacaoSelecao : public QObject {
    Q_OBJECT

public:
    using Edicao = std::function<void(Entradas&)>;
    /// Applies a change to the window's inputs, then shows them; `campo` names the stretch's panel.
    using Editar = std::function<void(std::string_view campo, const Edicao& mudanca)>;

    TubulacaoSelecao(Idioma idioma, std::span<const PerdaConexao> tabela, Editar editar,
                     QObject* parent = nullptr);
    /// Deletes the widgets that the window did not take.
    ~TubulacaoSelecao() override;

    PainelTrecho* succao() const { return m_paineis[0]; }
    /// `i` from 0 to 2.
    PainelTrecho* recalque(std::size_t i) const { return m_paineis[i + 1]; }
    PaletaConexoes* paleta() const { return m_paleta; }
    TravaBitolas* trava() const { return m_trava; }

    /// The gauges that the system admits, the unit of heights, the stretches, and which discharge
    /// stretches the water reaches.
    void mostrar(const Entradas& entradas);
    /// After a turn of the tabs: the palette offers the fittings of the stretch shown, and marks clear.
    void mostrarAba(Aba aba, int trechoRecalque);
    /// After the user changed the requested flow: unless they are locked, the gauges follow it.
    void vazaoAlterada();
    /// After a choice of pumping system: the surface and the submersible pump free the lock.
    void sistemaAlterado(Sistema sistema);
    /// A selection file keeps its own gauges.
    void arquivoAberto();

private:
    void sugerirBitolas();
    void verificarComprimentos();
    void habilitarPaleta();
    /// Enter in a length field leads to the height that the pipe climbs.
    void seguirComprimentos();

    Idioma m_idioma;
    Editar m_editar;
    Entradas m_entradas;
    std::array<QPointer<PainelTrecho>, 4> m_paineis{};
    QPointer<PaletaConexoes> m_paleta;
    TravaBitolas* m_trava;
    PainelTrecho* m_ativo = nullptr;
};

} // namespace zirn::selecao
