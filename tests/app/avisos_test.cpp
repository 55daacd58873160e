#include "catalogue/avisos.h"
#include "hydraulics/curva_bomba.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/sprinkler/ui/irrigacao.h"
#include "support/program.h"
#include "support/sample_data.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

// A notice that ends a design names, in bold, the controls and pages where the user follows its advice: each
// is one that the window sending it shows, in its language, whatever design that window holds.

namespace zirn::test {
namespace {

using irrigation::Sistema;
using irrigation::aspersao::Irrigacao;
using irrigation::gotejo::Gotejo;

/// Every caption of the window: its tabs, labels, buttons and frames.
QStringList legendas(const QWidget& janela)
{
    QStringList todas;
    for (const QTabWidget* abas : janela.findChildren<QTabWidget*>())
        for (int i = 0; i < abas->count(); ++i)
            todas << abas->tabText(i);
    for (const QLabel* rotulo : janela.findChildren<QLabel*>())
        todas << rotulo->text();
    for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>())
        todas << botao->text();
    for (const QGroupBox* quadro : janela.findChildren<QGroupBox*>())
        todas << quadro->title();
    return todas;
}

/// The names in bold on the page that the notice shows in `idioma`.
QStringList emNegrito(const EstadoPrograma& estado, const Aviso& aviso, Idioma idioma)
{
    QFile pagina(estado.generalFile(aviso.page(idioma)));
    if (!pagina.open(QIODevice::ReadOnly))
        throw std::runtime_error("no page " + aviso.page(idioma).toStdString());
    const QString html = QString::fromUtf8(pagina.readAll());
    QStringList nomes;
    static const QRegularExpression negrito("<b>(.*?)</b>");
    for (auto achado = negrito.globalMatch(html); achado.hasNext();)
        nomes << achado.next().captured(1);
    return nomes;
}

void nomeiaSoOQueAJanelaMostra(const EstadoPrograma& estado, const QWidget& janela,
                               std::initializer_list<Aviso> avisos, Idioma idioma)
{
    const QStringList mostradas = legendas(janela);
    for (const Aviso& aviso : avisos)
        for (const QString& nome : emNegrito(estado, aviso, idioma)) {
            const bool mostrada = std::ranges::any_of(mostradas, [&](const QString& legenda) {
                return legenda.contains(nome, Qt::CaseInsensitive);
            });
            EXPECT_TRUE(mostrada) << aviso.page(idioma).toStdString() << " names \"" << nome.toStdString()
                                  << "\", which " << janela.objectName().toStdString() << " lacks";
        }
}

TEST(Avisos, AnIrrigationNoticeNamesOnlyWhatItsWindowShows)
{
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Program program(idioma);
        for (const Sistema sistema : {Sistema::Aspersao, Sistema::Microaspersao}) {
            SCOPED_TRACE(sistema == Sistema::Aspersao ? "aspersão" : "microaspersão");
            Irrigacao janela(program.estado, sistema);
            nomeiaSoOQueAJanelaMostra(program.estado, janela,
                                      {avisos::bnsi, avisos::vazi, avisos::npshi, avisos::diam, avisos::rega},
                                      idioma);
        }
        Gotejo janela(program.estado);
        nomeiaSoOQueAJanelaMostra(program.estado, janela, {avisos::bnsg, avisos::vazg, avisos::npshg},
                                  idioma);
    }
}

/// The page's text, its tags left out and its blanks as one.
QString textoDaPagina(const EstadoPrograma& estado, const Texto& pagina, Idioma idioma)
{
    QFile arquivo(estado.generalFile(pagina(idioma)));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("no page " + pagina(idioma).toStdString());
    static const QRegularExpression marca("<[^>]*>");
    return QString::fromUtf8(arquivo.readAll()).remove(marca).replace("&nbsp;", " ").simplified();
}

/// A design ends with no pump as often below the catalogue as above it: a drip plot of 5 × 5 m, a head of
/// 2 m typed directly, a discharge height of 0 calculated. The notice of each such end gives a way up that
/// its window and mode offer, beside the way down; and a direct selection is told of the head it typed.
TEST(Avisos, ANoticeOfNoPumpTellsTheWayUpAndTheWayDownThatItsModeOffers)
{
    const struct {
        Texto pagina;
        Texto conselho;
    } casos[]{
        {avisos::bnsg.page,
         {"diminua o número de setores com o mesmo botão",
          "disminuya el número de sectores con el mismo botón"}},
        {avisos::bnsg.page,
         {"aumente o número de setores com o botão", "aumente el número de sectores con el botón"}},
        {avisos::bnsi.page, {"aumente o Número de Linhas Laterais", "aumente el Número de Líneas Laterales"}},
        {avisos::bnsi.page,
         {"diminua o Número de Linhas Laterais", "disminuya el Número de Líneas Laterales"}},
        {avisos::bns1.page,
         {"bitolas maiores a baixariam ainda mais", "diámetros mayores la bajarían todavía más"}},
        {avisos::bns2.page,
         {"a seleção Calculada as soma trecho a trecho", "la selección Calculada las suma tramo a tramo"}},
        {avisos::bns2.page,
         {"divida a vazão entre duas bombas em paralelo", "divida el caudal entre dos bombas en paralelo"}},
        {{"HEAMM26P.HTM", "HEAMM26E.HTM"},
         {"Na seleção Direta, confira a altura manométrica total informada",
          "En la selección Directa, revise la altura manométrica total informada"}},
        {{"HEAMP14P.HTM", "HEAMP14E.HTM"},
         {"Na seleção Direta, confira a altura manométrica total informada",
          "En la selección Directa, revise la altura manométrica total informada"}},
        {avisos::vazi.page, {"Com uma só, escolha", "Con una sola, elija"}},
    };
    Program program;
    for (const auto& caso : casos)
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            EXPECT_TRUE(textoDaPagina(program.estado, caso.pagina, idioma)
                            .contains(caso.conselho(idioma), Qt::CaseInsensitive))
                << caso.pagina(idioma).toStdString() << ": " << caso.conselho(idioma).toStdString();
}

/// A total head above every pump of a kind at one frequency: the page's limit is no lower than the sample
/// catalogue's highest head of that kind there, and the page states no figure of the other frequency of its
/// own: the highest heads are the catalogue's, filled in as the notice is shown.
TEST(Avisos, AnExcessiveHeadStatesTheOtherFrequencysReachFromTheCatalogue)
{
    enum class Tipo { Horizontal, Submersivel50, Submersivel5e20, Submersa };
    const auto maisAlta = [](Tipo tipo, int hz) {
        double altura = 0;
        for (const ModeloBomba& bomba : test::sampleCatalogue().bombas) {
            if (bomba.frequenciaHz != hz)
                continue;
            const bool poco = bomba.codigoSelecao == u"4" || bomba.codigoSelecao == u"5";
            const bool serve = tipo == Tipo::Horizontal ? bomba.codigoSelecao == u"1"
                               : tipo == Tipo::Submersa ? poco
                               : tipo == Tipo::Submersivel50
                                   ? poco && bomba.diametroSolido == 50
                                   : poco && (bomba.diametroSolido == 5 || bomba.diametroSolido == 20);
            if (serve)
                altura = std::max(altura, CurvaAltura(bomba).limites().alturaMax);
        }
        return altura;
    };
    const struct {
        Tipo tipo;
        int hz;
        double limite; ///< m
        Texto metrica, galoes;
    } casos[]{
        {Tipo::Horizontal, 60, 260, {"HEAMM26P.HTM", "HEAMM26E.HTM"}, {"HEAMP26P.HTM", "HEAMP26E.HTM"}},
        {Tipo::Submersa, 60, 260, {"HEAMM26P.HTM", "HEAMM26E.HTM"}, {"HEAMP26P.HTM", "HEAMP26E.HTM"}},
        {Tipo::Horizontal, 50, 165, {"HEAM165P.HTM", "HEAM165E.HTM"}, {"HEAP165P.HTM", "HEAP165E.HTM"}},
        {Tipo::Submersa, 50, 165, {"HEAM165P.HTM", "HEAM165E.HTM"}, {"HEAP165P.HTM", "HEAP165E.HTM"}},
        {Tipo::Submersivel50, 60, 12, {"HEAMM12P.HTM", "HEAMM12E.HTM"}, {"HEAMP12P.HTM", "HEAMP12E.HTM"}},
        {Tipo::Submersivel50, 50, 7, {"HEAMM07P.HTM", "HEAMM07E.HTM"}, {"HEAMP07P.HTM", "HEAMP07E.HTM"}},
        {Tipo::Submersivel5e20, 60, 24, {"HEAMM24P.HTM", "HEAMM24E.HTM"}, {"HEAMP24P.HTM", "HEAMP24E.HTM"}},
        {Tipo::Submersivel5e20, 50, 14, {"HEAMM14P.HTM", "HEAMM14E.HTM"}, {"HEAMP14P.HTM", "HEAMP14E.HTM"}},
    };
    Program program;
    static const QRegularExpression alturaFixa(R"((até|hasta) \d+ (m|pés|pies)\b)");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.metrica(Idioma::Portugues).toStdString());
        EXPECT_GE(caso.limite, maisAlta(caso.tipo, caso.hz)) << "the catalogue reaches past the page";
        const QString propria = QString("%ALCANCE_%1%").arg(caso.hz);
        const QString outra = QString("%ALCANCE_%1%").arg(caso.hz == 60 ? 50 : 60);
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            for (const Texto& pagina : {caso.metrica, caso.galoes}) {
                const QString texto = textoDaPagina(program.estado, pagina, idioma);
                EXPECT_FALSE(texto.contains("outra frequência") || texto.contains("otra frecuencia"))
                    << pagina(idioma).toStdString();
                EXPECT_TRUE(texto.contains(propria) && texto.contains(outra)) << pagina(idioma).toStdString();
                EXPECT_FALSE(texto.contains(alturaFixa)) << pagina(idioma).toStdString();
            }
    }
}

} // namespace
} // namespace zirn::test
