/*
 * Writes the pages and pictures of the sample into the target folder. expandSources() turns the
 * sources into outputs made of a path, text and parameters, writeAll() passes these through
 * render() or encodePage() to get the bytes, and writeFile() stores them. The first error ends the
 * run and is returned, and files written before it remain.
 */
#include "files.h"

#include "platform/folders.h"
#include "sources.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextDocument>

namespace zirn::sample {

namespace {

constexpr Texto naoGravado{"Não foi possível gravar o arquivo.", "No fue posible guardar el archivo."};
constexpr Texto desenhoInvalido{"Desenho inválido.", "Dibujo inválido."};
constexpr int jpegQuality = 92;

/// Qt writes no GIF, and the program knows a picture by its content: the other names hold a PNG.
const char* formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix == "JPG" ? "JPG" : suffix == "BMP" ? "BMP" : "PNG";
}

Result<QByteArray> render(const Output& picture)
{
    QSvgRenderer drawing(picture.text.toUtf8());
    // A missing or unreadable w or h becomes 0, which makes the size empty and is reported like an
    // invalid drawing.
    const QSize size(picture.parameters["w"].toInt(), picture.parameters["h"].toInt());
    if (!drawing.isValid() || size.isEmpty())
        return Error{desenhoInvalido, picture.path};

    const std::string_view format = formatOf(picture.path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // JPG and BMP get a white ground, as transparent parts would not survive in them.
    image.fill(format == "PNG" ? Qt::transparent : Qt::white);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        drawing.render(&painter);
    }
    QBuffer encoded;
    image.save(&encoded, format.data(), format == "JPG" ? jpegQuality : -1);
    return encoded.data();
}

/// A page named .PDF is printed on A4.
Result<QByteArray> encodePage(const Output& page)
{
    if (!page.path.endsWith(".pdf", Qt::CaseInsensitive))
        return page.text.toUtf8();
    constexpr int margin = 20; // mm
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    {
        // The writer is destroyed before the buffer is read, so the PDF is complete by then.
        QPdfWriter writer(&encoded);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
        writer.setTitle(page.parameters["titulo"]);
        writer.setCreator("Indústrias Varnholt S.A.");
        QTextDocument document;
        document.setHtml(page.text);
        document.print(&writer);
    }
    return encoded.data();
}

// Outputs that could not be expanded pass their error straight on, and nothing is written.
Status writeAll(const Result<std::vector<Output>>& outputs, const QDir& target,
                Result<QByteArray> (*encode)(const Output&))
{
    if (!outputs)
        return outputs.error();
    for (const Output& output : *outputs) {
        const Result<QByteArray> bytes = encode(output);
        if (Status status = bytes ? writeFile(target, output.path, *bytes) : bytes.error(); !status)
            return status;
    }
    return {};
}

} // namespace

Status writeFile(const QDir& target, const QString& relative, const QByteArray& bytes)
{
    // The folder is made from the resolved path, so existing folders in another case are used
    // again.
    QFile file(resolvePath(target.absolutePath(), relative));
    target.mkpath(QFileInfo(file).path());
    // An existing file is replaced. The flush matters because write() may just fill a buffer, and
    // a full disk would otherwise go unnoticed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return Error{naoGravado, relative};
    return {};
}

Status writePages(const QDir& sources, const QDir& target, const Parameters& figures)
{
    return writeAll(expandSources(sources.filePath("paginas"), "pagina", figures), target, encodePage);
}

Status writePictures(const QDir& sources, const QDir& target)
{
    return writeAll(expandSources(sources.filePath("figuras"), "figura", {}, WrittenOnce::ForBothLanguages),
                    target, render);
}

} // namespace zirn::sample
