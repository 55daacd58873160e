/*
 * Draws a bilingual PDF data sheet for each sheet file that the models name. writeDataSheets()
 * groups the models by that file, loads the picture and passes both to folha(), which lays out the
 * cover and then a table for each frequency, carrying y down the page from one step to the next.
 * Positions are in twips. The pictures are read from the target folder, so they must have been
 * written there before.
 */
#include "fichas.h"

#include "base/numbers.h"
#include "catalogue/familias.h"
#include "catalogue/modelos.h"
#include "files.h"

#include "reports/painting.h"

#include <QImage>

#include <map>

namespace zirn::sample {

namespace {

/// The whole head curve's flows and heads, whatever its form; a jet pump's over all its depths.
Limites limitesCurva(const ModeloBomba& bomba)
{
    // Starts from the first depth and widens from there; starting from zeros would pull the
    // minimums down to 0.
    if (familiaDe(bomba.tipo).jato) {
        Limites all = bomba.injetor.front().limites;
        for (const auto& profundidade : bomba.injetor) {
            all.vazaoMin = std::min(all.vazaoMin, profundidade.limites.vazaoMin);
            all.vazaoMax = std::max(all.vazaoMax, profundidade.limites.vazaoMax);
            all.alturaMin = std::min(all.alturaMin, profundidade.limites.alturaMin);
            all.alturaMax = std::max(all.alturaMax, profundidade.limites.alturaMax);
        }
        return all;
    }
    // The segments run in rising flow and falling head, so the lowest flow and highest head come
    // from the first and the opposite pair from the last.
    if (bomba.equacao == Equacao::TresSegmentos)
        return {bomba.segmentos.front().limites.vazaoMin, bomba.segmentos.back().limites.vazaoMax,
                bomba.segmentos.back().limites.alturaMin, bomba.segmentos.front().limites.alturaMax};
    return bomba.limitesB1;
}

QString faixa(double minimo, double maximo)
{
    return formatFixed(minimo, 1) + " – " + formatFixed(maximo, 1);
}

// A frequency of 0 stands for pumps driven by an engine.
QString frequencia(int hertz)
{
    return hertz == 0 ? QString("Motor a combustão / Motor a combustión") : QString("%1 Hz").arg(hertz);
}

constexpr double rowHeight = 250; // twips
// A row may end at this height but not below it; the page number stands further down, at 16200.
constexpr double pageBottom = 15800;
// Eleven edges bound ten columns. The titles in header() and the cells in linha() must keep the
// same number and order.
const std::vector<double> edges{a4::left, 2700, 3700, 4750, 5250, 5750, 6800, 7900, 8700, 10150, a4::right};

Font small()
{
    return {7};
}

void header(Page& page, double y)
{
    const QStringList titles{"Modelo",       "Código",         "Potência (cv)", "Mono",         "Tri",
                             "Sucção (pol)", "Recalque (pol)", "Rotor (mm)",    "Vazão (m³/h)", "Altura (m)"};
    std::vector<Content> cells;
    for (const QString& title : titles)
        cells.push_back(labelCell(title, bold(7)));
    page.row(y, rowHeight, edges, cells);
}

// The flow and head ranges come from limitesCurva(), so pumps with segments or injector depths
// fill the same two columns as the others.
void linha(Page& page, double y, const ModeloBomba& row)
{
    const Limites limites = limitesCurva(row);
    const auto right = [](const QString& text) { return Content{text, Align::Right, false, small()}; };
    const auto centre = [](const QString& text) { return Content{text, Align::Centre, false, small()}; };
    page.row(y, rowHeight, edges,
             {valueCell(row.modelo, small()), valueCell(row.codigoProduto, small()), right(row.textoPotencia),
              centre(row.monofasico), centre(row.trifasico), centre(row.bitSuccao), centre(row.bitRecalque),
              right(row.textoDiametroRotor), right(faixa(limites.vazaoMin, limites.vazaoMax)),
              right(faixa(limites.alturaMin, limites.alturaMax))});
}

/// The sheet's title band, picture and description; the y where the tables start.
double capa(Page& page, const ModeloBomba& first, const QImage& foto)
{
    // A family without a type of its own gets empty names, and the line below the title then shows
    // just the slash.
    const Familia& familia = familiaDe(first.tipo);
    const Texto tipo = familia.tipo ? entryOf(tabelaTiposBomba, *familia.tipo).name : same("");
    page.greyBox({a4::left, 800, a4::right - a4::left, 500});
    page.text(a4::left + 100, 880, "Ficha Técnica – " + first.familia, bold(14));
    page.picture({a4::left, 1500}, foto, {a4::left, 1500, 2100, 2370}, 2500);
    page.text(3400, 1600, tipo(Idioma::Portugues) + " / " + tipo(Idioma::Espanhol), bold(10));
    page.text(3400, 1900, first.tipo, {9});
    // A solids diameter of zero leaves the line out, and the notes below keep their fixed places.
    if (first.diametroSolido > 0)
        page.text(3400, 2150, "Sólidos até / hasta " + formatFixed(first.diametroSolido, 1) + " mm", {9});
    page.text(3400, 2500,
              "As bombas deste catálogo são exemplos, calculadas e não ensaiadas: não servem para", {8});
    page.text(3400, 2700, "dimensionar uma instalação real.", {8});
    page.text(3400, 2950,
              "Las bombas de este catálogo son ejemplos, calculadas y no ensayadas: no sirven para", {8});
    page.text(3400, 3150, "dimensionar una instalación real.", {8});
    // Fixed, whatever the cover shows, so the first table starts at the same height on every
    // sheet.
    return 4100;
}

// Expects at least one row, since the first one supplies the cover's family, type and solids
// diameter.
Document folha(const std::vector<const ModeloBomba*>& rows, const QImage& foto)
{
    // Sorted by frequency and read backwards below: 60 Hz, then 50 Hz, and the engines with their
    // 0 last. Within a frequency the rows keep the order of the catalogue.
    std::map<int, std::vector<const ModeloBomba*>> porFrequencia;
    for (const ModeloBomba* row : rows)
        porFrequencia[row->frequenciaHz].push_back(row);

    Document document(1);
    double y = capa(document.back(), *rows.front(), foto);
    for (auto found = porFrequencia.rbegin(); found != porFrequencia.rend(); ++found) {
        // Asks for 1150 twips, while the heading, the column titles and one row take 350 + 250 +
        // 250 = 850. A heading is therefore never left at the foot of a page without a row.
        if (y + 3 * rowHeight + 400 > pageBottom) {
            document.emplace_back();
            y = 1000;
        }
        document.back().text(a4::left, y, frequencia(found->first), bold(10));
        y += 350;
        header(document.back(), y);
        y += rowHeight;
        for (const ModeloBomba* row : found->second) {
            // A table that runs on repeats its column titles. Rows then start at 1250, which
            // leaves room for 58 of them on a continuation page.
            if (y + rowHeight > pageBottom) {
                document.emplace_back();
                y = 1000;
                header(document.back(), y);
                y += rowHeight;
            }
            // The page is asked for again at each row, because the break above may have added a
            // new last one.
            linha(document.back(), y, *row);
            y += rowHeight;
        }
        y += 400;
    }
    // Numbered at the end, when the total is known.
    for (std::size_t i = 0; i < document.size(); ++i)
        document[i].rightAligned(a4::right, 16200, QString("%1/%2").arg(i + 1).arg(document.size()), {8});
    return document;
}

} // namespace

Status writeDataSheets(const std::vector<ModeloBomba>& bombas, const QDir& target)
{
    // Holds pointers into bombas, which must stay unchanged until the sheets are written. Models
    // that share a file share a sheet, and those without a file get none.
    std::map<QString, std::vector<const ModeloBomba*>> sheets;
    for (const ModeloBomba& bomba : bombas)
        if (const std::optional<QString> ficha = arquivoFichaTecnica(bomba.codigoModelo))
            sheets[*ficha].push_back(&bomba);
    for (const auto& [relative, rows] : sheets) {
        const std::optional<FotosModelo> fotos = arquivosFotoModelo(rows.front()->codigoModelo);
        // Without a picture entry the path is empty and the image stays null.
        const QImage foto(fotos ? target.filePath(fotos->relatorio) : QString());
        const Result<QByteArray> pdf = pdfOf(folha(rows, foto), rows.front()->familia);
        // A failed PDF and a failed write both end the run with their error; sheets already
        // written remain.
        if (Status status = pdf ? writeFile(target, relative, *pdf) : Status(pdf.error()); !status)
            return status;
    }
    return {};
}

} // namespace zirn::sample
