#include "reports/painting.h"

#include "base/cut_figure.h"
#include "reports/texts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <cmath>

namespace zirn {

namespace {

constexpr double twipsPerInch = 1440;
constexpr double twipsPerPoint = 20;
/// Widths in the forms are pixels of a 600 dpi printer.
constexpr double twipsPerPrinterPixel = twipsPerInch / 600;

QPen penOf(double width, const QColor& colour)
{
    QPen pen(colour, width * twipsPerPrinterPixel);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

/// The faces of a document, measured once each, and the widths of the texts set in them: a run of table
/// pages sets thousands of texts, many of them more than once, in two or three faces.
class Faces {
public:
    explicit Faces(QPaintDevice* device) : m_device(device) {}

    /// A text shaped once: its glyphs from the top left corner of its line, and its advance. Empty runs mean
    /// a text that does not keep to one line, which the painter sets as it stands.
    struct Set {
        QList<QGlyphRun> runs;
        double width = 0;
    };

    struct Face {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, Set> texts;
    };

    /// Measuring a text shapes it as drawing it does, so the two share one shaping: a run of table pages
    /// spent a sixth of its time shaping each text a second time.
    const Set& set(Face& face, const QString& text)
    {
        if (const auto found = face.texts.constFind(text); found != face.texts.cend())
            return *found;
        QTextLayout layout(text, face.font, m_device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        Set set;
        if (layout.lineCount() != 1 || line.textLength() != text.size()) {
            set.width = face.metrics.horizontalAdvance(text);
        } else {
            set.width = line.horizontalAdvance();
            set.runs = layout.glyphRuns();
        }
        return *face.texts.insert(text, set);
    }

    Face& of(Font font)
    {
        for (auto& [key, face] : m_faces)
            if (key == font)
                return face;
        const QFont face = reportFont(font);
        return m_faces.emplace_back(font, Face{face, QFontMetricsF(face, m_device), {}}).second;
    }

private:
    QPaintDevice* m_device;
    std::vector<std::pair<Font, Face>> m_faces;
};

void paintCell(QPainter& painter, const Cell& cell, Faces& faces)
{
    if (cell.fill)
        painter.fillRect(cell.box, *cell.fill);
    if (cell.outlined) {
        painter.setPen(penOf(1, Qt::black));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.box);
    }
    if (cell.text.isEmpty())
        return;
    Faces::Face& face = faces.of(cell.font);
    painter.setFont(face.font);
    painter.setPen(cell.colour);
    const Faces::Set& set = faces.set(face, cell.text);
    const double width = set.width;
    double x = cell.box.left() + cell.inset;
    if (cell.align == Align::Centre)
        x = cell.box.center().x() - width / 2;
    else if (cell.align == Align::Right)
        x = cell.box.right() - cell.inset - width;
    // A picture sets the text anew: its raster engine would put some glyphs of a shaped run a subpixel
    // away from where it puts them itself.
    if (set.runs.isEmpty() || painter.paintEngine()->type() != QPaintEngine::Pdf)
        painter.drawText(QPointF(x, cell.top + face.metrics.ascent()), cell.text);
    else
        for (const QGlyphRun& run : set.runs)
            painter.drawGlyphRun(QPointF(x, cell.top), run);
}

void paintPolyline(QPainter& painter, const Polyline& polyline)
{
    painter.setPen(penOf(polyline.width, polyline.colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(polyline.points.data(), static_cast<int>(polyline.points.size()));
}

void paintItems(QPainter& painter, const Page& page, Faces& faces)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem& item : page.items()) {
        if (const auto* cell = std::get_if<Cell>(&item))
            paintCell(painter, *cell, faces);
        else if (const auto* polyline = std::get_if<Polyline>(&item))
            paintPolyline(painter, *polyline);
        else if (const auto* picture = std::get_if<Figure>(&item))
            painter.drawImage(picture->box, picture->image);
    }
    painter.restore();
}

/// The height of a line of text in `font`, twips.
double lineHeight(Font font)
{
    return QFontMetricsF(reportFont(font)).height();
}

/// How two lines are set within their band: `passo` twips from the top of one to the top of the next,
/// moved down by `desvio` twips (up, below 0) to keep clear of the rules across.
struct DuasLinhas {
    double desvio = 0;
    double passo = 0;
};

/// `cell` set at `font` as line `k` of `linhas` about the middle of its own line, so that it stays level
/// with its neighbours, the lines `passo` twips apart (by default the font's line height), moved as
/// `desvio` says.
Cell linhaCentrada(const Cell& cell, const QString& texto, Font font, int linhas, int k,
                   std::optional<DuasLinhas> disposicao = std::nullopt)
{
    Cell linha = cell;
    linha.text = texto;
    linha.font = font;
    const double altura = lineHeight(font);
    const double passo = disposicao ? disposicao->passo : altura;
    const double meio = cell.top + lineHeight(cell.font) / 2;
    linha.top =
        meio - ((linhas - 1) * passo + altura) / 2 + k * passo + (disposicao ? disposicao->desvio : 0);
    if (k > 0) { // the first line's cell has drawn the box
        linha.fill.reset();
        linha.outlined = false;
    }
    return linha;
}

/// A figure: digits with a sign or a decimal comma, and nothing else.
bool ehNumero(const QString& texto)
{
    static const QRegularExpression numero(R"(^\s*-?[\d.,]*\d[\d.,]*\s*$)");
    return numero.match(texto).hasMatch();
}

/// Where a text too long for one line at the smallest size parts: at the blank that leaves the longer
/// line shortest. A figure parts only just after its decimal comma, so that its first line, ending in the
/// comma, cannot be read as a number of its own; a figure without one does not part (-1). A word without
/// a blank parts between the characters that leave the longer line shortest.
qsizetype pontoDeQuebra(const QString& texto, Font font)
{
    if (ehNumero(texto)) {
        const qsizetype virgula = texto.lastIndexOf(',');
        return virgula < 0 || virgula == texto.size() - 1 ? -1 : virgula + 1;
    }
    qsizetype melhor = -1;
    double menor = 1e18;
    const bool temBranco = texto.trimmed().contains(' ');
    for (qsizetype i = 1; i < texto.size(); ++i) {
        if (temBranco && texto[i] != ' ')
            continue;
        const double maior =
            std::max(textWidth(texto.left(i).trimmed(), font), textWidth(texto.mid(i).trimmed(), font));
        if (maior < menor) {
            menor = maior;
            melhor = i;
        }
    }
    return melhor;
}

/// How far two lines of `font`, `passo` twips apart, about the middle of `cell`'s own line move down (up,
/// below 0) to keep `folgaRegra` from the rules across above and below them, at `acima` and `abaixo`;
/// nothing where the band has no room for them. Their letters reach from the top of a capital of the first
/// line to the foot of a descender of the second; a figure's second line, digits alone, to its baseline.
std::optional<double> desvioDuasLinhas(const Cell& cell, Font font, double passo, bool figura, double acima,
                                       double abaixo)
{
    const QFontMetricsF medida(reportFont(font));
    const double primeira = cell.top + lineHeight(cell.font) / 2 - (passo + lineHeight(font)) / 2;
    const double topo = primeira + medida.ascent() - medida.capHeight();
    const double pe = primeira + passo + medida.ascent() + (figura ? 0 : medida.descent());
    const double livre = (abaixo - folgaRegra) - (acima + folgaRegra);
    if (pe - topo > livre)
        return std::nullopt;
    return std::max(0.0, acima + folgaRegra - topo) - std::max(0.0, pe - (abaixo - folgaRegra));
}

/// The least room between the letters of two lines set closer than their font's line height, twips: a
/// quarter of a point.
constexpr double folgaEntreLinhas = 5;

/// How two lines of `texto`, parted anywhere, sit in their band at `font`: a line height apart where the
/// band has room for that, else set solid (a font size apart, as a 300-twip row holds two lines at 6 pt)
/// where the descenders of the one keep clear of the tallest letters of the other. Nothing where neither
/// fits.
std::optional<DuasLinhas> duasLinhas(const Cell& cell, const QString& texto, Font font, bool figura,
                                     double acima, double abaixo)
{
    const double altura = lineHeight(font);
    const QRectF tinta = QFontMetricsF(reportFont(font)).tightBoundingRect(texto.trimmed());
    const double solido =
        std::max(font.points * twipsPerPoint, tinta.bottom() - tinta.top() + folgaEntreLinhas);
    for (const double passo : {altura, solido})
        if (passo <= altura)
            if (const std::optional<double> desvio =
                    desvioDuasLinhas(cell, font, passo, figura, acima, abaixo))
                return DuasLinhas{*desvio, passo};
    return std::nullopt;
}

/// A text too wide for `largura` twips is set smaller by tenths of a point, down to `menorLegivel`; one
/// still too wide there takes two lines within its band, the rules across it at `acima` and `abaixo`,
/// where they leave room for two. Where they do not, or two lines cannot hold a figure, it is cut on one
/// line at the smallest size, as the screen cuts it: a figure by `cutFigure`, a text in the middle.
std::vector<Cell> linhasQueCabem(const Cell& cell, const QString& medido, double largura, double acima,
                                 double abaixo)
{
    const Font menor{std::min(cell.font.points, menorLegivel), cell.font.bold};
    if (const Font font = fittedFont(medido, largura, cell.font); font.points >= menor.points)
        return {linhaCentrada(cell, cell.text, font, 1, 0)};
    const qsizetype quebra = pontoDeQuebra(medido, menor);
    const QString partes[]{medido.left(quebra).trimmed(), medido.mid(quebra).trimmed()};
    const std::optional<DuasLinhas> disposicao =
        duasLinhas(cell, medido, menor, ehNumero(medido), acima, abaixo);
    const bool duas = disposicao.has_value();
    if (!duas && !ehNumero(medido))
        return {linhaCentrada(
            cell, QFontMetricsF(reportFont(menor)).elidedText(medido.trimmed(), Qt::ElideMiddle, largura),
            menor, 1, 0)};
    // A figure that does not part, or whose parts do not fit, is cut at the smallest size as the program
    // cuts a figure anywhere.
    if (ehNumero(medido) && (!duas || quebra < 0 || textWidth(partes[0], menor) > largura ||
                             textWidth(partes[1], menor) > largura)) {
        const auto medir = [menor](const QString& texto) { return textWidth(texto, menor); };
        const QString cortado =
            cutFigure(medido, largura, medir)
                .value_or(
                    QFontMetricsF(reportFont(menor)).elidedText(medido.trimmed(), Qt::ElideRight, largura));
        return {linhaCentrada(cell, cortado, menor, 1, 0)};
    }
    // Two lines are the most that a band holds. A text longer than they hold at the smallest size (a long
    // name that a user typed) fills the first and is cut at the end of the second, whole nowhere smaller.
    if (textWidth(partes[0], menor) > largura || textWidth(partes[1], menor) > largura) {
        qsizetype cabe = 1; // the most of the text that the first line holds, parted at a blank where one is
        while (cabe < medido.size() && textWidth(medido.left(cabe + 1).trimmed(), menor) <= largura)
            ++cabe;
        if (const qsizetype branco = medido.left(cabe + 1).lastIndexOf(' '); branco > 0)
            cabe = branco;
        const QString primeira = medido.left(cabe).trimmed();
        const QString resto =
            QFontMetricsF(reportFont(menor)).elidedText(medido.mid(cabe).trimmed(), Qt::ElideRight, largura);
        return {linhaCentrada(cell, primeira, menor, 2, 0, disposicao),
                linhaCentrada(cell, resto, menor, 2, 1, disposicao)};
    }
    Font font = menor;
    for (const QString& parte : partes)
        font = fittedFont(parte, largura, font);
    return {linhaCentrada(cell, partes[0], font, 2, 0, disposicao),
            linhaCentrada(cell, partes[1], font, 2, 1, disposicao)};
}

} // namespace

QFont reportFont(Font font)
{
    QFont face("Liberation Sans");
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(qRound(font.points * twipsPerPoint));
    face.setBold(font.bold);
    face.setKerning(false);
    return face;
}

double textWidth(const QString& text, Font font)
{
    return QFontMetricsF(reportFont(font)).horizontalAdvance(text);
}

Font fittedFont(const QString& text, double width, Font font)
{
    while (font.points > 1 && textWidth(text, font) > width)
        font.points = std::round(font.points * 10 - 1) / 10;
    return font;
}

Page textosEntreRegras(const Page& page)
{
    struct Regra {
        double x, topo, base;
    };
    std::vector<Regra> regras;
    std::vector<Regra> deitadas; ///< the rules across: their height, where they start and where they end
    for (const PageItem& item : page.items()) {
        if (const auto* linha = std::get_if<Polyline>(&item)) {
            for (std::size_t i = 1; i < linha->points.size(); ++i) {
                const QPointF a = linha->points[i - 1], b = linha->points[i];
                if (a.x() == b.x())
                    regras.push_back({a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y())});
                else if (a.y() == b.y())
                    deitadas.push_back({a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x())});
            }
        } else if (const auto* caixa = std::get_if<Cell>(&item); caixa && caixa->outlined) {
            regras.push_back({caixa->box.left(), caixa->box.top(), caixa->box.bottom()});
            regras.push_back({caixa->box.right(), caixa->box.top(), caixa->box.bottom()});
            deitadas.push_back({caixa->box.top(), caixa->box.left(), caixa->box.right()});
            deitadas.push_back({caixa->box.bottom(), caixa->box.left(), caixa->box.right()});
        }
    }
    Page fitted;
    for (PageItem item : page.items()) {
        auto* texto = std::get_if<Cell>(&item);
        if (texto && !texto->text.trimmed().isEmpty()) {
            // Where the text is placed, and the nearest rules on either side that span its line.
            double ancora = texto->box.left() + texto->inset;
            if (texto->align == Align::Centre)
                ancora = texto->box.center().x();
            else if (texto->align == Align::Right)
                ancora = texto->box.right() - texto->inset;
            const double base = texto->top + texto->font.points * twipsPerPoint;
            double esquerda = -1e9, direita = 1e9;
            for (const Regra& regra : regras) {
                if (regra.topo > texto->top || regra.base < base)
                    continue;
                const bool aEsquerda = texto->align == Align::Left ? regra.x <= ancora : regra.x < ancora;
                if (aEsquerda)
                    esquerda = std::max(esquerda, regra.x);
                else if (regra.x > ancora || texto->align == Align::Right)
                    direita = std::min(direita, regra.x);
            }
            double largura = 1e9;
            QString medido = texto->text;
            if (texto->align == Align::Left) {
                medido.remove(QRegularExpression(" +$"));
                largura = direita - folgaRegra - ancora;
            } else if (texto->align == Align::Centre) {
                largura = 2 * (std::min(ancora - esquerda, direita - ancora) - folgaRegra);
            } else {
                largura = ancora - esquerda - folgaRegra;
            }
            if (largura < 1e8 && textWidth(medido, texto->font) > largura) {
                // The rules across the room the text takes, nearest above and below the middle of its line.
                double inicio = ancora, fim = ancora + largura;
                if (texto->align == Align::Centre)
                    inicio = ancora - largura / 2, fim = ancora + largura / 2;
                else if (texto->align == Align::Right)
                    inicio = ancora - largura, fim = ancora;
                const double meio = texto->top + lineHeight(texto->font) / 2;
                double acima = -1e9, abaixo = 1e9;
                for (const Regra& regra : deitadas)
                    if (regra.topo < fim && regra.base > inicio) {
                        if (regra.x <= meio)
                            acima = std::max(acima, regra.x);
                        else
                            abaixo = std::min(abaixo, regra.x);
                    }
                for (Cell& linha : linhasQueCabem(*texto, medido, largura, acima, abaixo))
                    fitted.add(std::move(linha));
                continue;
            }
        }
        fitted.add(std::move(item));
    }
    return fitted;
}

Document textosEntreRegras(Document document)
{
    for (Page& page : document)
        page = textosEntreRegras(page);
    return document;
}

void paintPage(QPainter& painter, const Page& page)
{
    Faces faces(painter.device());
    paintItems(painter, page, faces);
}

Result<QByteArray> pdfOf(const Document& document, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(static_cast<int>(twipsPerInch));
    writer.setTitle(title);

    QPainter painter;
    if (!painter.begin(&writer))
        return Error{naoFoiPossivelGerarPdf, {}};
    Faces faces(&writer);
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (i > 0 && !writer.newPage())
            return Error{naoFoiPossivelGerarPdf, {}};
        paintItems(painter, document[i], faces);
    }
    if (document.empty())
        painter.fillRect(QRectF(0, 0, 1, 1), Qt::white); // a page with nothing on it is still a page
    if (!painter.end())
        return Error{naoFoiPossivelGerarPdf, {}};
    return bytes;
}

QImage pictureOf(const Page& page, int dpi)
{
    const double scale = dpi / twipsPerInch;
    QImage image(qCeil(a4::width * scale), qCeil(a4::height * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPage(painter, page);
    return image;
}

} // namespace zirn
