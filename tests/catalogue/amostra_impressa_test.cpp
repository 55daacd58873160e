// What the sample data folder prints and draws can be read: no text over another, none past its box.

#include "sources.h"
#include "support/sample_data.h"

#include <QDirIterator>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zirn::test {
namespace {

/// Every PDF file that the build wrote into the sample folder.
QStringList generatedPdfs()
{
    QStringList files;
    QDirIterator found(builtSampleFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        if (const QString file = found.next(); file.endsWith(".pdf", Qt::CaseInsensitive))
            files << file;
    return files;
}

/// The boxes, in points from the page's top, of the text lines in [start, end) of a page's text.
std::vector<QRectF> boxes(QPdfDocument& document, int page, qsizetype start, qsizetype end)
{
    std::vector<QRectF> result;
    if (end <= start)
        return result;
    for (const QPolygonF& bound :
         document.getSelectionAtIndex(page, static_cast<int>(start), static_cast<int>(end - start)).bounds())
        if (const QRectF box = bound.boundingRect(); box.width() > 0 && box.height() > 0)
            result.push_back(box);
    return result;
}

/// A footer line as [start, end) of the page's text.
struct Faixa {
    qsizetype start;
    qsizetype end;
};

/// The footers of a page: from a sample notice to the end of its line (the notice may follow the remarks
/// on the line of a model's sheet), and a page number "2/3" alone on its line.
std::vector<Faixa> footers(const QString& text)
{
    static const QRegularExpression footer(R"(Bombas de exemplo.*$|Bombas de ejemplo.*$|^\d+/\d+$)",
                                           QRegularExpression::MultilineOption);
    std::vector<Faixa> found;
    for (QRegularExpressionMatchIterator i = footer.globalMatch(QString(text).replace('\r', '\n'));
         i.hasNext();) {
        const QRegularExpressionMatch match = i.next();
        found.push_back({match.capturedStart(), match.capturedEnd()});
    }
    return found;
}

/// A picture's text or rounded box, where the picture's own renderer draws it.
struct Elemento {
    QString fonte; ///< the element as written
    QRectF area;   ///< in the picture's view box
    double raio;   ///< of a box's corners
};

/// The texts and the rounded boxes of a picture, measured by drawing it as the generator does.
std::pair<std::vector<Elemento>, std::vector<Elemento>> textosECaixas(const QString& svg,
                                                                      QSvgRenderer& renderer)
{
    static const QRegularExpression elemento(R"(<(text|rect)\b([^>]*)>)");
    static const QRegularExpression raio(R"re(\brx="([0-9.]+)")re");
    QString marcado = svg;
    std::vector<std::pair<QString, QString>> ids; // id, element
    qsizetype from = 0;
    for (QRegularExpressionMatch found = elemento.match(marcado); found.hasMatch();
         found = elemento.match(marcado, from)) {
        const QString id = QString("medida%1").arg(ids.size());
        ids.emplace_back(id, found.captured(0));
        marcado.insert(found.capturedEnd(1), " id=\"" + id + "\"");
        from = found.capturedEnd(0) + id.size() + 6;
    }
    renderer.load(marcado.toUtf8());
    std::vector<Elemento> textos;
    std::vector<Elemento> caixas;
    for (const auto& [id, fonte] : ids) {
        const QRectF area = renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
        if (fonte.startsWith("<text"))
            textos.push_back({fonte, area, 0});
        else if (const QRegularExpressionMatch r = raio.match(fonte); r.hasMatch())
            caixas.push_back({fonte, area, r.captured(1).toDouble()});
    }
    return {textos, caixas};
}

} // namespace

// Each text of every generated picture, in both languages, stays inside the picture, and inside the
// rounded box it is written in, clear of the box's corners; measured as the generator's renderer draws it
// with the pictures' font.
TEST(AmostraImpressa, EveryTextOfEveryPictureFitsItsBox)
{
    const Result<std::vector<sample::Output>> figuras =
        sample::expandSources(QDir(sourceFolder() + "/data/figuras"), "figura");
    ASSERT_TRUE(figuras) << figuras.error().text(Idioma::Portugues);
    int textosMedidos = 0;
    for (const sample::Output& figura : *figuras) {
        if (!figura.text.contains("<text"))
            continue;
        QSvgRenderer renderer;
        const auto [textos, caixas] = textosECaixas(figura.text, renderer);
        ASSERT_TRUE(renderer.isValid()) << figura.path;
        const QRectF vista = renderer.viewBoxF();
        for (const Elemento& texto : textos) {
            if (texto.area.isEmpty()) // a name that this picture leaves blank
                continue;
            ++textosMedidos;
            EXPECT_TRUE(vista.adjusted(-0.5, -0.5, 0.5, 0.5).contains(texto.area))
                << figura.path << ": " << texto.fonte << " at " << texto.area.left() << "–"
                << texto.area.right() << " leaves the picture";
            for (const Elemento& caixa : caixas)
                if (caixa.area.contains(texto.area.center())) {
                    const QRectF dentro = caixa.area.adjusted(caixa.raio, 0, -caixa.raio, 0);
                    EXPECT_TRUE(dentro.contains(texto.area))
                        << figura.path << ": " << texto.fonte << " spans " << texto.area.left() << "–"
                        << texto.area.right() << ", its box " << dentro.left() << "–" << dentro.right();
                }
        }
    }
    EXPECT_GT(textosMedidos, 50);
}

// The footer of every printed sample page, the sample notice of the curve sheets in both languages or a
// data sheet's page number, stands below everything printed above it; a model table printed over the
// notice was the fault.
TEST(AmostraImpressa, TheFooterOfEveryPrintedSamplePageStandsBelowTheTable)
{
    const QStringList files = generatedPdfs();
    ASSERT_FALSE(files.isEmpty());
    int sheets = 0;
    int pagesChecked = 0;
    int numbered = 0;
    for (const QString& file : files) {
        QPdfDocument document;
        ASSERT_EQ(document.load(file), QPdfDocument::Error::None) << file;
        const bool curveSheet = file.contains("/Curvas/");
        sheets += curveSheet;
        for (int page = 0; page < document.pageCount(); ++page) {
            const QString text = document.getAllText(page).text();
            const std::vector<Faixa> notices = footers(text);
            if (curveSheet) {
                EXPECT_TRUE(text.contains("Bombas de exemplo") && text.contains("Bombas de ejemplo"))
                    << file << " page " << page + 1;
            }
            if (notices.empty())
                continue;
            ++pagesChecked;
            numbered += file.contains("/FICHA/");
            std::vector<QRectF> notice;
            std::vector<QRectF> rest;
            qsizetype from = 0;
            for (const Faixa& faixa : notices) {
                const std::vector<QRectF> before = boxes(document, page, from, faixa.start);
                const std::vector<QRectF> line = boxes(document, page, faixa.start, faixa.end);
                rest.insert(rest.end(), before.begin(), before.end());
                notice.insert(notice.end(), line.begin(), line.end());
                from = faixa.end;
            }
            const std::vector<QRectF> after = boxes(document, page, from, text.size());
            rest.insert(rest.end(), after.begin(), after.end());
            for (const QRectF& footer : notice)
                for (const QRectF& other : rest)
                    if (other.right() > footer.left() && other.left() < footer.right()) {
                        EXPECT_LE(other.bottom(), footer.top() + 0.5)
                            << file << " page " << page + 1 << ": text at " << other.top() << "–"
                            << other.bottom() << " pt reaches the sample notice at " << footer.top() << " pt";
                    }
        }
    }
    EXPECT_GT(sheets, 50);
    EXPECT_GT(pagesChecked, 200);
    EXPECT_GT(numbered, 20);
}

} // namespace zirn::test

namespace zirn::test {
namespace {

// A picture whose name gives no language is one file that the program shows in both: a caption of one
// language there fails the build, where a page of the Portuguese program alone may hold one.
TEST(AmostraImpressa, APictureThatBothLanguagesShowHoldsNoWordsOfOneAlone)
{
    QTemporaryDir pasta;
    QFile fonte(pasta.filePath("fonte.svg"));
    ASSERT_TRUE(fonte.open(QIODevice::WriteOnly));
    fonte.write("== define figura\n<svg>{{corpo}}</svg>\n"
                "== A.JPG | w=10 | h=10\n<text>[[Fixo||Fijo]]</text>\n"
                "== B_[[P||E]].JPG | w=10 | h=10\n<text>[[Fixo||Fijo]]</text>\n");
    fonte.close();
    const auto ambos =
        sample::expandSources(QDir(pasta.path()), "figura", {}, sample::WrittenOnce::ForBothLanguages);
    ASSERT_FALSE(ambos);
    EXPECT_TRUE(ambos.error().text(Idioma::Portugues).contains("A.JPG"));
    const auto portugues = sample::expandSources(QDir(pasta.path()), "figura");
    ASSERT_TRUE(portugues) << portugues.error().text(Idioma::Portugues);
    EXPECT_EQ(portugues->size(), 3U); // A.JPG once, B_P.JPG and B_E.JPG
}

} // namespace
} // namespace zirn::test
