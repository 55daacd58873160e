/*
 * Ties the four pipe stretches, the fittings palette and the gauge lock to the window's inputs.
 * Changes leave through m_editar as functions applied to the window's Entradas, and come back
 * through mostrar(), which refreshes the copy in m_entradas and the panels. The length checks, the
 * palette and the suggestions read that copy, so it has to be current before they are used. One
 * stretch at most is active, and it receives the fittings chosen in the palette.
 */
#include "selection/ui/tubulacao.h"

#include "frame/widgets.h"
#include "selection/sugestao_bitolas.h"
#include "selection/ui/painel_trecho.h"
#include "selection/ui/paleta_conexoes.h"
#include "selection/ui/trava_bitolas.h"

namespace zirn::selecao {

namespace {

// Panel numbers run over both sides: 0 is the suction, and 1 to 3 are recalque[0] to recalque[2].
zirn::Trecho& trechoDe(Entradas& entradas, std::size_t i)
{
    return i == 0 ? entradas.succao : entradas.recalque[i - 1];
}

} // namespace

TubulacaoSelecao::TubulacaoSelecao(Idioma idioma, std::span<const PerdaConexao> tabela, Editar editar,
                                   QObject* parent)
    : QObject(parent), m_idioma(idioma), m_editar(std::move(editar)), m_paleta(new PaletaConexoes(idioma)),
      m_trava(new TravaBitolas(idioma, this))
{
    for (std::size_t i = 0; i < m_paineis.size(); ++i) {
        PainelTrecho* painel = new PainelTrecho(idioma, static_cast<int>(i), tabela);
        m_paineis[i] = painel;
        connect(painel, &PainelTrecho::alterado, this,
                [this, i, painel, nome = painel->objectName().toUtf8()] {
                    // The view points into the QByteArray that the lambda holds, so it is good
                    // during the call; a receiver that keeps the name has to copy it.
                    m_editar(std::string_view(nome.constData(), static_cast<std::size_t>(nome.size())),
                             [i, trecho = painel->trecho()](Entradas& entradas) {
                                 trechoDe(entradas, i) = trecho;
                                 // Runs after the stretch is replaced, since a change in one
                                 // discharge stretch can affect those chained to it.
                                 encadearRecalque(entradas.recalque);
                             });
                });
        connect(painel, &PainelTrecho::bitolaManual, m_trava, &TravaBitolas::bloquear);
    }
    // Both calls reach into the panels, so they come after the loop that creates them.
    verificarComprimentos();
    seguirComprimentos();
    connect(m_paleta, &PaletaConexoes::escolhida, this, [this](Peca peca) {
        if (m_ativo && m_ativo->livre())
            m_ativo->incluir(peca);
    });
    connect(m_trava, &TravaBitolas::liberadaPeloUsuario, this, &TubulacaoSelecao::sugerirBitolas);
}

// The panels and the palette are created without a parent. Those placed in a window since then
// belong to it and are left alone; the rest are deleted here. The lock is a child of this object,
// and Qt deletes it.
TubulacaoSelecao::~TubulacaoSelecao()
{
    for (QWidget* widget : {static_cast<QWidget*>(m_paleta), static_cast<QWidget*>(m_paineis[0]),
                            static_cast<QWidget*>(m_paineis[1]), static_cast<QWidget*>(m_paineis[2]),
                            static_cast<QWidget*>(m_paineis[3])})
        if (widget && !widget->parent())
            delete widget;
}

void TubulacaoSelecao::seguirComprimentos()
{
    // The heights are the window's fields: they are found by their names when Enter is pressed.
    const auto campo = [](QWidget* painel, std::initializer_list<const char*> nomes) -> QWidget* {
        // The first name whose field exists and is visible wins; a hidden one is passed over. With
        // none, the result is null.
        for (const char* nome : nomes)
            if (auto* achado = painel->window()->findChild<QWidget*>(nome); achado && achado->isVisible())
                return achado;
        return nullptr;
    };
    onEnterFocus(succao()->campoComprimento(), [this, campo] { return campo(succao(), {"AlturaS"}); });
    onEnterFocus(recalque(0)->campoComprimento(), [this, campo] {
        return m_entradas.sistema == Sistema::Horizontal
                   ? campo(recalque(0), {"AlturaRecalque1", "AlturaRecalque2"})
                   : campo(recalque(0), {"AlturaRecalque2", "AlturaRecalque1"});
    });
}

void TubulacaoSelecao::verificarComprimentos()
{
    succao()->verificarComprimento([this](double comprimento) {
        // The pipe reaches the height as typed, not as the selection takes it: 3 ft stay 3 ft.
        return corrigirComprimentoSuccao(comprimento, m_entradas.alturaSuccao);
    });
    for (std::size_t i = 0; i < 3; ++i)
        recalque(i)->verificarComprimento([this, i](double comprimento) {
            // The correction needs all three lengths: the one being typed and the other two from
            // the last inputs shown. With 10, 25 and 5 stored and 40 typed in the second stretch,
            // it gets 10, 40 and 5.
            std::array<double, 3> comprimentos;
            for (std::size_t j = 0; j < 3; ++j)
                comprimentos[j] = j == i ? comprimento : m_entradas.recalque[j].comprimento;
            return corrigirComprimentoRecalque(comprimentos, i, m_entradas.alturaRecalque,
                                               m_entradas.sistema == Sistema::Submersivel);
        });
}

void TubulacaoSelecao::mostrar(const Entradas& entradas)
{
    // Copied first, because the loop and habilitarPaleta() work from m_entradas.
    m_entradas = entradas;
    const LinhaUnidadeAltura& unidade = entradas.unidades.deAltura();
    for (std::size_t i = 0; i < m_paineis.size(); ++i) {
        m_paineis[i]->oferecerBitolas(bitolasAdmitidas(entradas.sistema, static_cast<int>(i)));
        m_paineis[i]->mostrarUnidade(unidade.factor, unidade.name(m_idioma), unidade.comprimento(m_idioma));
        m_paineis[i]->mostrar(trechoDe(m_entradas, i));
    }
    // With none in use, stretches 2 and 3 are both closed; with one, stretch 2 opens; with two,
    // stretch 3 opens as well.
    const std::size_t emUso = trechosEmUso(entradas.recalque);
    recalque(1)->liberar(emUso >= 1);
    recalque(2)->liberar(emUso >= 2);
    habilitarPaleta();
}

void TubulacaoSelecao::mostrarAba(Aba aba, int trechoRecalque)
{
    for (PainelTrecho* painel : m_paineis)
        painel->limparMarcas();
    // Cleared first, so a tab that takes no pipe data, or a stretch number outside 0 to 2, leaves
    // no stretch active.
    m_ativo = nullptr;
    if (aba == Aba::Succao && m_entradas.temSuccao())
        m_ativo = succao();
    else if (aba == Aba::Recalque && m_entradas.calculada() && trechoRecalque >= 0 && trechoRecalque < 3)
        m_ativo = recalque(static_cast<std::size_t>(trechoRecalque));
    // A turn of the discharge stretches' tabs says nothing of the tab in front.
    if (m_ativo && !m_ativo->isVisibleTo(m_ativo->window()))
        m_ativo = nullptr;
    habilitarPaleta();
}

void TubulacaoSelecao::habilitarPaleta()
{
    // A stretch that the water does not reach takes no fittings.
    const bool aberto = m_ativo && m_ativo->livre();
    // The side tells the palette which fittings to offer; an empty optional means that no stretch
    // can take one.
    m_paleta->habilitar(aberto
                            ? std::optional(m_ativo == succao() ? LadoTrecho::Succao : LadoTrecho::Recalque)
                            : std::nullopt);
}

void TubulacaoSelecao::vazaoAlterada()
{
    // The suggestion uses the flow in m_entradas, so mostrar() has to bring the new flow before
    // this is called.
    if (!m_trava->bloqueada())
        sugerirBitolas();
}

void TubulacaoSelecao::sistemaAlterado(Sistema sistema)
{
    // A change to Submersa leaves the lock as it was.
    if (sistema != Sistema::Submersa)
        m_trava->liberar();
}

void TubulacaoSelecao::arquivoAberto()
{
    m_trava->bloquear();
}

void TubulacaoSelecao::sugerirBitolas()
{
    if (!m_entradas.calculada())
        return;
    // The first discharge stretch admits the fewest gauges; the others take its suggestion.
    const BitolasSugeridas sugestao =
        zirn::sugerirBitolas(m_entradas.vazao, bitolasAdmitidas(m_entradas.sistema, 1).front());
    // The suggestion is tried on a copy, and the window is asked for an edit only if
    // aplicarBitolasSugeridas returns true.
    Entradas sugeridas = m_entradas;
    // The well has no suction pipe to suggest for.
    zirn::Trecho* succao = sugeridas.sistema == Sistema::Submersa ? nullptr : &sugeridas.succao;
    if (aplicarBitolasSugeridas(sugestao, succao, sugeridas.recalque))
        m_editar("Bitolas", [sugeridas](Entradas& entradas) {
            // Just the pipes are written back, so the other inputs keep the values they have in
            // the window. For Submersa the suction was passed as null, and what is written back is
            // the suction last shown.
            entradas.succao = sugeridas.succao;
            entradas.recalque = sugeridas.recalque;
        });
}

} // namespace zirn::selecao
