// The curves window's two cascades of lists, from frequency to power: the catalogue's ends in a sheet, the
// simulator's in a pump to load.

#include "curves/ui/graficos_p.h"

#include "catalogue/modelos.h"
#include "curves/ui/grafico_tela.h"
#include "curves/ui/graficos_p_comum.h"
#include "curves/ui/impressao_curvas.h"
#include "curves/ui/textos.h"
#include "frame/messages.h"
#include "frame/opener.h"
#include "reports/ui/folhas_curvas.h"

#include <QCheckBox>
#include <QPdfDocument>
#include <QPdfView>
#include <QScrollBar>
#include <QTabWidget>

namespace zirn::curves {

namespace {

/// Fills a list box in the order the user reads, whatever the case; gives the number of entries.
qsizetype preencher(Choice<QString>* box, QStringList entries)
{
    // Entries that differ only in case compare equal, and this sort does not promise to keep their
    // order.
    std::ranges::sort(entries, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    box->reset();
    for (const QString& entry : entries)
        box->add(entry, entry);
    // The box shows nothing until an entry is chosen.
    box->setCurrentIndex(-1);
    // The count lets the callers spot a single entry, which most of them choose at once, or an
    // empty list, which the catalogue reports.
    return entries.size();
}

} // namespace

// The catalogue side ------------------------------------------------------------------------------

void GraficosP::preencherTipos(Cascata& c)
{
    // The lower boxes depend on the type, so they are emptied before the types of the new
    // frequency go in.
    c.tipo->reset();
    c.serie->reset();
    c.modelo->reset();
    c.potencia->reset();
    std::vector<TipoBomba> tipos = tiposNaFrequencia(bombas(), c.hz);
    // Types are sorted by their name in the window's language, not by their enum value, so the
    // order matches what the user reads.
    const auto nome = [this](TipoBomba tipo) { return entryOf(tabelaTiposBomba, tipo).name(idioma()); };
    std::ranges::sort(tipos, [&](TipoBomba a, TipoBomba b) {
        return QString::compare(nome(a), nome(b), Qt::CaseInsensitive) < 0;
    });
    for (const TipoBomba tipo : tipos)
        c.tipo->add(nome(tipo), tipo);
    // A single type shows, but runs nothing.
    c.tipo->setCurrentIndex(tipos.size() == 1 ? 0 : -1);
}

// Works in two passes: it gathers the texts of each side over every frequency, then reserves room
// for that side's five boxes. The boxes must already exist, with their frequencies filled in.
void GraficosP::reservarLarguras()
{
    // Each side's five lists keep the room of the widest entry that any of them may show at any frequency,
    // gathered for both sides together and measured once a side: the two sides write their powers otherwise.
    std::array<std::pair<Cascata*, QStringList>, 2> lados{std::pair{&m_catalogo, QStringList()},
                                                          std::pair{&m_simulador, QStringList()}};
    // The frequency texts come from the boxes themselves, because the two sides do not offer the
    // same ones: the catalogue has no 50 Hz entry.
    for (auto& [c, entradas] : lados)
        for (int i = 0; i < c->frequencia->count(); ++i)
            entradas << c->frequencia->itemText(i);
    for (const int hz : frequencias) {
        QStringList tipos;
        for (const TipoBomba tipo : tiposNaFrequencia(bombas(), hz))
            tipos << entryOf(tabelaTiposBomba, tipo).name(idioma());
        const TextosCascatas textos = textosDasCascatas(bombas(), hz);
        // The index follows the array above: 0 is the catalogue, 1 the simulator. Type names go to
        // both, the other texts to their own side.
        lados[0].second << tipos << textos.catalogo;
        lados[1].second << tipos << textos.simulador;
    }
    for (auto& [c, entradas] : lados) {
        // The same type or series may turn up at several frequencies; one copy of each text is
        // enough for measuring.
        entradas.removeDuplicates();
        roomForEntries({c->frequencia, c->tipo, c->serie, c->modelo, c->potencia}, entradas);
    }
}

// The new frequency is stored before the lists are refilled, because every query further down the
// cascade reads it from the structure and not from the box.
void GraficosP::escolherFrequenciaCatalogo(int hz)
{
    m_catalogo.hz = hz;
    // The catalogue's list has no 50 Hz entry, so the placeholder names the frequency when no
    // entry of the box is current.
    m_catalogo.frequencia->setPlaceholderText(textoHz(hz));
    m_catalogo.frequencia->setValue(hz);
    marcarFrequencia(hz);
    preencherTipos(m_catalogo);
    m_catalogo.serie->reset();
    // Called directly so that the rest of the side follows the new types: a lone type, already
    // selected by preencherTipos, goes on to fill the series, and with no type the lower boxes
    // stay empty and the sheet hidden.
    escolherTipoCatalogo();
    atualizarTitulo();
    atualizarStatus();
}

// Clears everything below the type and hides the sheet before looking at the choice, so a sheet of
// the former type cannot stay in view when no type is chosen.
void GraficosP::escolherTipoCatalogo()
{
    Cascata& c = m_catalogo;
    c.serie->reset();
    c.modelo->reset();
    c.potencia->reset();
    esconderFolha();
    if (const std::optional<TipoBomba> tipo = c.tipo->value()) {
        // A single series is chosen at once on this side.
        if (preencher(c.serie, seriesDoTipo(bombas(), c.hz, *tipo)) == 1) {
            c.serie->setCurrentIndex(0);
            escolherSerieCatalogo();
        }
    }
    atualizarStatus();
}

void GraficosP::escolherSerieCatalogo()
{
    Cascata& c = m_catalogo;
    c.modelo->reset();
    esconderFolha();
    if (const std::optional<QString> serie = c.serie->value()) {
        const qsizetype modelos = preencher(c.modelo, modelosDaSerie(bombas(), c.hz, *serie, Lado::Catalogo));
        // A series may have models and yet none with a sheet on this side. The status is refreshed
        // here because the return skips the refresh at the end.
        if (modelos == 0) {
            atualizarStatus();
            return warn(this, text(textos::curvasCaracteristicas), text(textos::serieSemFolhas));
        }
        // With a single model, the next step takes over and clears and fills the power box itself,
        // hence the return before the reset below.
        if (modelos == 1) {
            c.modelo->setCurrentIndex(0);
            return escolherModeloCatalogo();
        }
    }
    c.potencia->reset();
    atualizarStatus();
}

void GraficosP::escolherModeloCatalogo()
{
    Cascata& c = m_catalogo;
    c.potencia->reset();
    esconderFolha();
    if (const std::optional<QString> modelo = c.modelo->value()) {
        const std::vector<EntradaPotencia> potencias =
            potenciasDoModelo(bombas(), c.hz, *modelo, Lado::Catalogo);
        // Each entry carries the pump's row in bombas(), the index that mostrarFolha expects.
        for (const EntradaPotencia& entrada : potencias)
            c.potencia->add(entrada.texto, entrada.linha);
        // The lowest power shows its sheet; the box only tells which power that is.
        if (!potencias.empty()) {
            c.potencia->setCurrentIndex(0);
            mostrarFolha(potencias.front().linha);
        }
        // The list is filled for reading only: disabling the box keeps the user from picking
        // another power.
        c.potencia->setEnabled(false);
    }
    atualizarStatus();
}

// The view is hidden before its document closes, so the user does not see it go blank.
void GraficosP::esconderFolha()
{
    m_pdf->hide();
    m_documento->close();
    atualizarTitulo();
}

// The row must be a valid index into bombas(); at() throws otherwise. The family code and speed
// are stored before the file is tried, so they describe the chosen pump even when its sheet cannot
// be opened.
void GraficosP::mostrarFolha(std::size_t linha)
{
    const ModeloBomba& bomba = bombas().at(linha);
    m_codigoFolha = bomba.codigoFamilia;
    m_rotacaoFolha = bomba.rotacao;
    perguntarInstalarAcrobat(this, estado());
    const QString arquivo = estado().folders.dataFile(arquivoFolhaCurva(bomba));
    atualizarStatus();
    // Loading is tried only on a readable file. Either failure gives the same notice with the
    // path, and returns before the view is shown.
    if (!isReadableFile(arquivo) || m_documento->load(arquivo) != QPdfDocument::Error::None)
        return warn(this, text(textos::curvasCaracteristicas), text(textos::folhaAusente) + "\n" + arquivo);
    m_pdf->show();
    atualizarTitulo();
}

// The simulator side ------------------------------------------------------------------------------

void GraficosP::reiniciarSimulador()
{
    // The session goes first: the tab changes, repaints and scroll bar handlers that follow test
    // it, and must find no pump.
    m_sessao.reset();
    m_confirmarVazao->setEnabled(false);
    m_confirmarAltura->setEnabled(false);
    limparGrades();
    m_graficos->setCurrentIndex(0);
    m_avisoSimulacao->show();
    m_restaurar->setEnabled(false);
    m_painelB->hide();
    for (GraficoTela* tela : m_telas)
        tela->update();
    for (QCheckBox* caixa : m_profundidades)
        caixa->hide();
    m_rotacao->setText(" 0");
    m_rotacao->setStyleSheet({});
    m_rolagemRotacao->setEnabled(false);
    m_rotacaoPadrao->setEnabled(false);
    for (QLabel* limite : m_limitesRotacao)
        limite->clear();
    m_rotor->setText(" 0");
    m_rolagemRotor->setEnabled(false);
    m_rotorPadrao->setEnabled(false);
    m_grades.rotacao->limpar();
    // The control page needs a pump, so the selection page comes back to the front when the pump
    // goes.
    m_abasSimulador->setCurrentIndex(0);
    m_impressao->atualizar(nullptr);
    atualizarMenus();
    atualizarTitulo();
    atualizarStatus();
}

// Refilling the types drops the old choice, and the type step then unloads the pump and empties
// the lists below.
void GraficosP::escolherFrequenciaSimulador(int hz)
{
    m_simulador.hz = hz;
    m_simulador.frequencia->setValue(hz);
    marcarFrequencia(hz);
    preencherTipos(m_simulador);
    escolherTipoSimulador();
}

void GraficosP::escolherTipoSimulador()
{
    Cascata& c = m_simulador;
    reiniciarSimulador();
    const std::optional<TipoBomba> tipo = c.tipo->value();
    // The second chart, NPSH, is disabled for this type. With no type chosen the comparison with
    // the empty optional is true, so the chart stays enabled.
    m_telas[1]->setEnabled(tipo != TipoBomba::Injetoras);
    c.serie->reset();
    c.modelo->reset();
    c.potencia->reset();
    if (tipo) {
        // The count is ignored: unlike the catalogue, this side waits for the user to choose even
        // a single series.
        preencher(c.serie, seriesDoTipo(bombas(), c.hz, *tipo));
    }
    atualizarStatus();
}

void GraficosP::escolherSerieSimulador()
{
    Cascata& c = m_simulador;
    reiniciarSimulador();
    c.modelo->reset();
    c.potencia->reset();
    const std::optional<QString> serie = c.serie->value();
    if (!serie)
        return;
    // A single model is chosen and followed at once; with several, or none, the cascade stops here
    // with the power box empty.
    if (preencher(c.modelo, modelosDaSerie(bombas(), c.hz, *serie, Lado::Simulador)) == 1) {
        c.modelo->setCurrentIndex(0);
        escolherModeloSimulador();
    }
}

void GraficosP::escolherModeloSimulador()
{
    Cascata& c = m_simulador;
    reiniciarSimulador();
    c.potencia->reset();
    const std::optional<QString> modelo = c.modelo->value();
    if (!modelo)
        return;
    const std::vector<EntradaPotencia> potencias =
        potenciasDoModelo(bombas(), c.hz, *modelo, Lado::Simulador);
    for (const EntradaPotencia& entrada : potencias)
        c.potencia->add(entrada.texto, entrada.linha);
    // With several powers the box stays unchosen and no pump is loaded until the user picks one. A
    // single power loads straight away.
    c.potencia->setCurrentIndex(-1);
    if (potencias.size() == 1) {
        c.potencia->setCurrentIndex(0);
        escolherPotenciaSimulador();
    }
}

// Also runs from the restore, speed and impeller buttons: reading the same row of the catalogue
// again brings back the pump's standard values. With no power chosen it does nothing.
void GraficosP::escolherPotenciaSimulador()
{
    const std::optional<std::size_t> linha = m_simulador.potencia->value();
    if (!linha)
        return;
    // The window keeps its own copy: other windows never change the pump it shows.
    carregar(bombas().at(*linha));
}
} // namespace zirn::curves
