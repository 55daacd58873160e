#pragma once

#include "base/line_file.h"
#include "editors/descricoes.h"

#include <optional>
#include <vector>

// A design file's emitter, checked as the catalogue's editor checks the row it names, and the lines whose
// figure the catalogue's row, found or put back, holds otherwise.

namespace zirn::irrigation {

/// The refusal of a file whose emitter holds a figure that the editor would not write, before its cause.
inline constexpr Texto emissorRecusado{"O arquivo descreve um emissor que o editor do catálogo não grava:",
                                       "El archivo describe un emisor que el editor del catálogo no graba:"};

/// Checks the figures of a catalogue row of `R` that a file's emitter block gives as they are read, each as
/// the row's editor checks it (`editores::recusaDoEditor`), so that the catalogue is offered only a row that
/// its editor would write; the file is refused at the line of the first figure refused.
template <class R>
class FigurasDoEditor {
public:
    explicit FigurasDoEditor(LineReader& linhas) : m_linhas(linhas) {}

    /// `valor`, the figure of the line last read, which the row holds as `membro` (in its base unit).
    double operator()(double R::*membro, double valor)
    {
        if (const Texto* recusa = editores::recusaDoEditor(membro, valor); recusa && !m_recusa) {
            m_recusa = m_linhas.errorAtLine(emissorRecusado);
            m_recusa->cause = semBrancoInicial(*recusa);
        }
        return valor;
    }

    /// Refuses the file at the first figure refused, when the block names a row that the catalogue would be
    /// offered: a model listed with no row marked comes without figures, and asks the catalogue for nothing.
    void conferir(bool oferecido)
    {
        if (m_recusa && oferecido)
            m_linhas.reject(*m_recusa);
    }

private:
    static Texto semBrancoInicial(const Texto& texto)
    {
        const auto sem = [](std::string_view t) {
            return t.substr(std::min(t.find_first_not_of(' '), t.size()));
        };
        return {sem(texto.pt), sem(texto.es)};
    }

    LineReader& m_linhas;
    std::optional<Error> m_recusa;
};

/// What an opening tells of an emitter's line whose figure the catalogue's row holds to fewer decimals.
inline constexpr Texto figuraDoEmissor{
    "O catálogo guarda este valor do emissor com menos casas decimais que esta linha do arquivo: o projeto "
    "aberto usa o valor do catálogo.",
    "El catálogo guarda este valor del emisor con menos decimales que esta línea del archivo: el proyecto "
    "abierto usa el valor del catálogo."};

/// What an opening tells of the emitter's maker line when the catalogue has the emitter of those figures only
/// of other makers, the first of which the design takes.
inline constexpr Texto marcaTrocada{
    "O catálogo não tem este emissor do fabricante desta linha do arquivo, só de outro fabricante: o projeto "
    "aberto usa o emissor do catálogo, com o fabricante dele.",
    "El catálogo no tiene este emisor del fabricante de esta línea del archivo, solo de otro fabricante: el "
    "proyecto abierto usa el emisor del catálogo, con el fabricante de este."};

/// A figure of a file's emitter block as its line holds it, in the line's unit, and what is told of that
/// line.
struct FiguraEmissorLida {
    FileLine linha;
    double figura = 0;
};

/// Keeps `lida`, the figure of the line that `linhas` read last, in `lidas` with that line; gives it back.
double guardarFiguraLida(std::vector<FiguraEmissorLida>& lidas, const LineReader& linhas, double lida);

/// The lines of `lidas` whose figure the row of the design opened holds otherwise, as it is and as a save
/// writes it (`figuras` in the units of their lines and `escritas`, in the order of `lidas`): the catalogue's
/// row found or put back holds the figure to the decimals of its editor. A line that holds the row's figure
/// (as a line of an earlier version, which wrote it in full) or the figure as a save writes it is the row's
/// own. With no row, none is told.
std::vector<Error> figurasDoEmissorTrocadas(const std::vector<FiguraEmissorLida>& lidas,
                                            const std::vector<double>& figuras, const QStringList& escritas);

} // namespace zirn::irrigation
