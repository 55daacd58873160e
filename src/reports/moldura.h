#pragma once

#include "base/texto.h"
#include "catalogue/tecnico.h"
#include "reports/page.h"

// The frame of report pages: catalogue title, project box, technician footer, page number and, on a
// cover, the report's title. One frame, laid out three ways.

namespace zirn {

/// How a report's frame is laid out.
enum class LayoutMoldura {
    Selecao, ///< narrow title band, project box from 1000
    Tabela,  ///< tall title band, project box from 1300; the curve tables and the sprinkler report
    Gotejo,  ///< low title band, a project box of one row
};

/// What the print dialog's fields say, as typed.
struct DadosProjeto {
    QString projeto;
    QString cliente;
    QString telefone;

    bool operator==(const DadosProjeto&) const = default;
};

/// All the frame prints.
struct Moldura {
    LayoutMoldura layout = LayoutMoldura::Selecao;
    Idioma idioma = Idioma::Portugues;
    DadosProjeto projeto;
    Tecnico tecnico;
    /// The label of the footer is followed by two blanks, or directly by the value.
    bool espacoRodape = true;
    /// The catalogue title prints bold: on the first page of the curve tables, before anything else has
    /// set the weight.
    bool tituloNegrito = false;
};

/// Title band, catalogue title, project band and box, and the footer: what every page of a report carries.
void desenharMoldura(Page& page, const Moldura& moldura);

/// A cover: the frame, the cover box and the report's title of one or two lines.
Page capa(const Moldura& moldura, const QStringList& titulo);

/// The lowest y of the frame's top part: the body starts below it.
double fimCabecalho(LayoutMoldura layout);

void imprimirTituloCatalogo(Page& page, LayoutMoldura layout, Idioma idioma, bool negrito = false);
void imprimirQuadroProjeto(Page& page, LayoutMoldura layout, Idioma idioma, const DadosProjeto& projeto);
void imprimirTituloRelatorio(Page& page, LayoutMoldura layout, const QStringList& titulo);
void imprimirRodapeTecnico(Page& page, Idioma idioma, const Tecnico& tecnico, bool espaco = true);
/// "- 12 -", from the middle line of the footer.
void imprimirNumeroPagina(Page& page, int numero);

/// The footer band with its middle rule.
void desenharFaixaRodape(Page& page);

} // namespace zirn
