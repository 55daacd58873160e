/*
 * Prints the curve sheets as PDF files. writeCurveSheets() groups the models by file name and
 * draws a family page with all head curves and a model table, followed by one page for each model
 * built by folhaDoModelo(). The family page is measured in the writer's pixels, the model pages in
 * twips, so the painter is moved and scaled for the latter and restored afterwards.
 */
#include "folhas.h"

#include "catalogue/modelos.h"
#include "curves/folha.h"
#include "reports/painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <span>

namespace zirn::sample {
namespace {

// Horner's scheme with the highest power first, the order in which the catalogue stores its
// coefficients. {2, 3, 4} at q = 2 goes 2, 7, 18.
double evaluate(std::span<const double> coefficients, double q)
{
    double sum = 0;
    for (const double c : coefficients)
        sum = sum * q + c;
    return sum;
}

/// The head curve of a row as (flow, head) points, whatever its form.
QPolygonF headCurve(const ModeloBomba& bomba)
{
    QPolygonF points;
    // 41 points from the lowest to the highest flow, both included. Segments are appended one
    // after another, and their shared joints simply occur twice.
    const auto sample = [&](const Limites& limites, std::span<const double> coefficients) {
        for (int i = 0; i <= 40; ++i) {
            const double q = limites.vazaoMin + (limites.vazaoMax - limites.vazaoMin) * i / 40;
            points << QPointF(q, evaluate(coefficients, q));
        }
    };
    switch (bomba.equacao) {
    case Equacao::Quadratica:
        sample(bomba.limitesB1, bomba.quadratica);
        break;
    case Equacao::Cubica:
        sample(bomba.limitesB1, bomba.cubica);
        break;
    case Equacao::Quartica:
        sample(bomba.limitesB1, bomba.quartica);
        break;
    case Equacao::TresSegmentos:
        for (const TrechoCurva<2>& segmento : bomba.segmentos)
            sample(segmento.limites, segmento.coeficientes);
        break;
    // A row without a known form is shown by its injector curve at the first depth.
    case Equacao::Desconhecida:
        if (!bomba.injetor.empty())
            sample(bomba.injetor[0].limites, bomba.injetor[0].coeficientes);
        break;
    }
    return points;
}

// Portuguese first, then Spanish; the family page and the model pages both print the two.
const QString amostra[]{"Bombas de exemplo, calculadas: não servem para dimensionar uma instalação real.",
                        "Bombas de ejemplo, calculadas: no sirven para dimensionar una instalación real."};

// The rows must not be empty. Title, frequency and speed are taken from the first, so the rows of
// one sheet should agree in them.
void drawSheet(QPainter& painter, const QRectF& page, const std::vector<const ModeloBomba*>& rows)
{
    const ModeloBomba& first = *rows.front();
    QFont font("Arial", 16, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), page.height() * 0.06), Qt::AlignCenter,
                     first.familia + " - " + first.codigoFamilia);
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(
        QRectF(page.left(), page.top() + page.height() * 0.06, page.width(), page.height() * 0.03),
        Qt::AlignCenter,
        (first.frequenciaHz > 0 ? QString("%1 Hz - ").arg(first.frequenciaHz) : QString()) + first.rotacao +
            " rpm");

    // The footer keeps the foot of the page, and the model table stands above it: a long family takes
    // its room from the plot, and only past a smallest plot are the table's rows drawn closer.
    QFont footer = font;
    footer.setPointSize(7);
    // Room for the two lines of the notice, measured in the footer's own font.
    const double footerTop = page.bottom() - 2 * QFontMetricsF(footer, painter.device()).lineSpacing();
    // The table is placed by baselines, so the last row needs this much more below it.
    const double descent = QFontMetricsF(font, painter.device()).descent();
    const double gap = page.height() * 0.01;
    const double plotTop = page.top() + page.height() * 0.12;
    const double tableGap = page.height() * 0.06; // from the plot's foot to the first row's baseline
    // Distances between rows, not rows; at least 1, so that a single row does not divide by zero
    // below.
    const double steps = std::max(1.0, static_cast<double>(rows.size() - 1));
    double line = page.height() * 0.022;
    const double room = footerTop - gap - descent - tableGap - plotTop; // for the plot and the table
    const double smallestPlot = page.height() * 0.3;
    // With a page 1000 high and a room of 785, 10 rows leave the plot its full 550 and 20 rows
    // leave 367. For 30 rows just 147 would remain, so the plot is held at 300 and the row
    // distance shrinks from 22 to 485 / 29 = 16.7.
    double plotHeight = std::min(page.height() * 0.55, room - steps * line);
    if (plotHeight < smallestPlot) {
        plotHeight = smallestPlot;
        line = (room - smallestPlot) / steps;
    }
    QRectF plot(page.left() + page.width() * 0.1, plotTop, page.width() * 0.85, plotHeight);
    // All curves are sampled before anything is drawn, because they share one scale.
    double qMax = 0;
    double hMax = 0;
    std::vector<QPolygonF> curves;
    for (const ModeloBomba* row : rows) {
        curves.push_back(headCurve(*row));
        for (const QPointF& p : curves.back()) {
            qMax = std::max(qMax, p.x());
            hMax = std::max(hMax, p.y());
        }
    }
    // A tenth of headroom above the largest value. The 1 keeps the divisions below valid when no
    // curve has a positive point.
    qMax = qMax > 0 ? qMax * 1.1 : 1;
    hMax = hMax > 0 ? hMax * 1.1 : 1;
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRect(plot);
    painter.setPen(QPen(QColor(192, 192, 192), 2));
    // Nine inner lines each way; the frame already draws the outer ones.
    for (int i = 1; i < 10; ++i) {
        painter.drawLine(QPointF(plot.left() + plot.width() * i / 10, plot.top()),
                         QPointF(plot.left() + plot.width() * i / 10, plot.bottom()));
        painter.drawLine(QPointF(plot.left(), plot.top() + plot.height() * i / 10),
                         QPointF(plot.right(), plot.top() + plot.height() * i / 10));
    }
    painter.setPen(Qt::black);
    // Every second grid line is labelled, from 0 to the full scale. The offsets here are pixels at
    // 600 dpi, where 120 is about 5 mm, so they have to change with the resolution.
    for (int i = 0; i <= 10; i += 2) {
        painter.drawText(QPointF(plot.left() + plot.width() * i / 10 - 40, plot.bottom() + 120),
                         QString::number(qMax * i / 10, 'f', 1));
        painter.drawText(QPointF(plot.left() - 420, plot.bottom() - plot.height() * i / 10 + 30),
                         QString::number(hMax * i / 10, 'f', 0));
    }
    painter.drawText(QPointF(plot.right() - 300, plot.bottom() + 260), "Q (m³/h)");
    painter.drawText(QPointF(plot.left() - 420, plot.top() - 80), "H (m)");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        QPolygonF shown;
        // Points at or below zero head are left out, which keeps the curves above the axis. Heads
        // are subtracted from the bottom because the painter's y grows downwards.
        for (const QPointF& p : curves[i])
            if (p.y() > 0)
                shown << QPointF(plot.left() + p.x() / qMax * plot.width(),
                                 plot.bottom() - p.y() / hMax * plot.height());
        // Steps the hue by 47 degrees, so neighbouring curves differ clearly and no hue returns
        // within 360 curves.
        painter.setPen(QPen(QColor::fromHsv(static_cast<int>(i * 47 % 360), 200, 160), 8));
        painter.drawPolyline(shown);
    }

    painter.setPen(Qt::black);
    // The first baseline lies at the tableGap that the room above was computed with; changing one
    // without the other would push the table into the footer.
    double y = plot.bottom() + tableGap;
    for (const ModeloBomba* row : rows) {
        painter.drawText(QPointF(plot.left(), y), row->modelo);
        painter.drawText(QPointF(plot.left() + page.width() * 0.35, y), row->textoPotencia + " cv");
        painter.drawText(QPointF(plot.left() + page.width() * 0.55, y), row->codigoProduto);
        y += line;
    }
    painter.setFont(footer);
    painter.drawText(QRectF(page.left(), footerTop, page.width(), page.bottom() - footerTop), Qt::AlignCenter,
                     amostra[0] + '\n' + amostra[1]);
}

/// The printed curve sheet of one row, at the catalogue's speed and impeller.
Page folhaDoModelo(const ModeloBomba& bomba)
{
    // Has to stay alive to the end of the function, as curvas refers into it.
    const SessaoCurvas sessao(bomba);
    const CurvasBomba& curvas = sessao.curvas();
    DadosFolhaCurvas dados = dadosDaFolha(sessao);
    dados.projeto = "Catálogo";
    dados.rotor = sessao.textoRotor();
    // The arrangement depends on whether the pump has a power curve.
    const QuadrosFolha quadros =
        disporQuadrosFolha(graficosDaFolha(curvas), bomba.tipo, curvas.temPotencia());
    Page folha = folhaCurvas(dados, paginasDaFolha(sessao, quadros));
    // Beside the remarks at the foot of the sheet.
    folha.rightAligned(a4::right, 16110, amostra[0], Font{6});
    folha.rightAligned(a4::right, 16310, amostra[1], Font{6});
    return folha;
}

} // namespace

Status writeCurveSheets(const std::vector<ModeloBomba>& bombas, const QDir& target)
{
    // Holds pointers into bombas. The map also fixes the order of writing, by file name.
    std::map<QString, std::vector<const ModeloBomba*>> sheets;
    for (const ModeloBomba& bomba : bombas)
        sheets[arquivoFolhaCurva(bomba)].push_back(&bomba);
    for (const auto& [relative, rows] : sheets) {
        const QString path = target.filePath(relative);
        if (!QDir().mkpath(QFileInfo(path).path()))
            return Error{{"Pasta não criada", "Carpeta no creada"}, path};
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Set before the painter starts, since the family page takes its dimensions from the
        // writer.
        writer.setResolution(600);
        writer.setTitle(rows.front()->familia);
        QPainter painter(&writer);
        // The painter does not become active when the writer cannot open its file, so this is
        // where an unwritable path shows.
        if (!painter.isActive())
            return Error{{"Arquivo não gravado", "Archivo no grabado"}, path};
        // Uses the page that the writer opens with. newPage() comes before each model's sheet,
        // which makes one page more than there are rows.
        drawSheet(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())), rows);
        // Then each model's sheet, as the curves window prints it.
        const double pixelsPerTwip = writer.resolution() / 1440.0;
        // The writer's origin is the corner of the printable area, while the sheets count from the
        // edge of the paper.
        const QPointF margin = writer.pageLayout().paintRectPixels(writer.resolution()).topLeft();
        for (const ModeloBomba* row : rows) {
            writer.newPage();
            // Without save and restore the shifts and scales would add up from sheet to sheet.
            painter.save();
            // Moves before scaling because the margin is in pixels; after the scale of 600 / 1440
            // it would shrink to 0.42 of its length.
            painter.translate(-margin);
            painter.scale(pixelsPerTwip, pixelsPerTwip);
            paintPage(painter, folhaDoModelo(*row));
            painter.restore();
        }
    }
    return {};
}

} // namespace zirn::sample
