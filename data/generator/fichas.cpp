#include "fichas.h"

#include "base/numbers.h"
#include "catalogue/familias.h"
#include "catalogue/modelos.h"
#include "files.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QTextDocument>

#include <map>

namespace zirn::sample {

namespace {

/// The whole head curve's flows and heads, whatever its form; a jet pump's over all its depths.
Limites limitesCurva(const ModeloBomba& bomba)
{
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
    if (bomba.equacao == Equacao::TresSegmentos)
        return {bomba.segmentos.front().limites.vazaoMin, bomba.segmentos.back().limites.vazaoMax,
                bomba.segmentos.back().limites.alturaMin, bomba.segmentos.front().limites.alturaMax};
    return bomba.limitesB1;
}

QString faixa(double minimo, double maximo)
{
    return formatFixed(minimo, 1) + " – " + formatFixed(maximo, 1);
}

QString frequencia(int hertz)
{
    return hertz == 0 ? QString("Motor a combustão / Motor a combustión") : QString("%1 Hz").arg(hertz);
}

QString tabela(const std::vector<const ModeloBomba*>& rows)
{
    QString html = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"1\">"
                   "<tr><th>Modelo</th><th>Código</th><th>Potência / Potencia (cv)</th>"
                   "<th>Mono</th><th>Tri</th><th>Sucção / Succión (pol)</th>"
                   "<th>Recalque / Descarga (pol)</th><th>Rotor (mm)</th>"
                   "<th>Vazão / Caudal (m³/h)</th><th>Altura (m)</th></tr>";
    for (const ModeloBomba* row : rows) {
        const Limites limites = limitesCurva(*row);
        html +=
            QString("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td><td align=\"center\">%4</td>"
                    "<td align=\"center\">%5</td><td align=\"center\">%6</td><td align=\"center\">%7</td>"
                    "<td align=\"right\">%8</td><td align=\"right\">%9</td><td align=\"right\">%10</td></tr>")
                .arg(row->modelo.toHtmlEscaped(), row->codigoProduto.toHtmlEscaped(),
                     row->textoPotencia.toHtmlEscaped(), row->monofasico, row->trifasico,
                     row->bitSuccao.toHtmlEscaped(), row->bitRecalque.toHtmlEscaped(),
                     row->textoDiametroRotor.toHtmlEscaped(), faixa(limites.vazaoMin, limites.vazaoMax),
                     faixa(limites.alturaMin, limites.alturaMax));
    }
    return html + "</table>";
}

QString pagina(const std::vector<const ModeloBomba*>& rows)
{
    const ModeloBomba& first = *rows.front();
    const Familia& familia = familiaDe(first.tipo);
    const Texto tipo = familia.tipo ? entryOf(tabelaTiposBomba, *familia.tipo).name : same("");
    QString html =
        QString("<h2 style=\"color:#14507d\">Ficha Técnica – %1</h2>"
                "<table><tr><td><img src=\"foto\" width=\"134\" height=\"151\"></td>"
                "<td style=\"padding-left:16px\"><p><b>%2 / %3</b></p><p>%4</p>"
                "%5</td></tr></table>")
            .arg(first.familia.toHtmlEscaped(), tipo(Idioma::Portugues), tipo(Idioma::Espanhol), first.tipo,
                 first.diametroSolido > 0
                     ? "<p>Sólidos até / hasta " + formatFixed(first.diametroSolido, 1) + " mm</p>"
                     : QString());
    std::map<int, std::vector<const ModeloBomba*>> porFrequencia;
    for (const ModeloBomba* row : rows)
        porFrequencia[row->frequenciaHz].push_back(row);
    for (auto found = porFrequencia.rbegin(); found != porFrequencia.rend(); ++found)
        html += "<h3 style=\"color:#14507d\">" + frequencia(found->first) + "</h3>" + tabela(found->second);
    return html +
           "<p><i>As bombas deste catálogo são exemplos, calculadas e não ensaiadas, e não servem para "
           "dimensionar uma instalação real. / Las bombas de este catálogo son ejemplos, calculadas y "
           "no ensayadas, y no sirven para dimensionar una instalación real.</i></p>";
}

QByteArray imprimir(const QString& html, const QImage& foto, const QString& titulo)
{
    constexpr int margin = 15; // mm
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&encoded);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
        writer.setTitle(titulo);
        writer.setCreator("Indústrias Varnholt S.A.");
        QTextDocument document;
        document.setDefaultStyleSheet("body { font-family: 'Liberation Sans'; font-size: 9pt; } "
                                      "th { background-color: #dfebf5; }");
        document.addResource(QTextDocument::ImageResource, QUrl("foto"), foto);
        document.setHtml(html);
        document.print(&writer);
    }
    return encoded.data();
}

} // namespace

Status writeDataSheets(const std::vector<ModeloBomba>& bombas, const QDir& target)
{
    std::map<QString, std::vector<const ModeloBomba*>> sheets;
    for (const ModeloBomba& bomba : bombas)
        if (const std::optional<QString> ficha = arquivoFichaTecnica(bomba.codigoModelo))
            sheets[*ficha].push_back(&bomba);
    for (const auto& [relative, rows] : sheets) {
        const std::optional<FotosModelo> fotos = arquivosFotoModelo(rows.front()->codigoModelo);
        const QImage foto(fotos ? target.filePath(fotos->relatorio) : QString());
        if (Status status = writeFile(target, relative, imprimir(pagina(rows), foto, rows.front()->familia));
            !status)
            return status;
    }
    return {};
}

} // namespace zirn::sample
