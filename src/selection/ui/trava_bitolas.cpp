/*
 * Keeps one lock state and shows it through two buttons and two notices, one pair per tab. A click
 * locks at once, but freeing asks first and then emits liberadaPeloUsuario, which sets off new
 * suggestions. bloquear() takes the path of a click, while liberar() goes straight to mostrar(),
 * with no question and no signal.
 */
#include "selection/ui/trava_bitolas.h"

#include "frame/icons.h"
#include "frame/look.h"
#include "frame/messages.h"
#include "frame/widgets.h"
#include "selection/ui/textos_tubos.h"

namespace zirn::selecao {

namespace {

constexpr int tamanhoCadeado = 24;

/// A padlock, shut or open, drawn like the program's other icons.
QIcon cadeado(bool fechado)
{
    // %1 is the outline colour, %2 the body's fill and %3 the start of the shackle's path. The
    // shut shackle comes down on both sides to y = 11, the top of the body; the open one ends at y
    // = 7 on the right.
    const QString svg =
        QString("<svg viewBox='0 0 24 24'><g stroke='%1' stroke-width='1.6' stroke-linecap='round'>"
                "<path fill='%2' d='M5 11h14v10H5z'/><path fill='none' d='%3M12 15v2.5'/></g></svg>")
            .arg(colors::brand.name(), fechado ? colors::alert.name() : QString("#9BD49B"),
                 fechado ? "M8 11V7a4 4 0 0 1 8 0v4" : "M8 11V7a4 4 0 0 1 8 0");
    return svgPicture(svg, 4 * tamanhoCadeado, 4 * tamanhoCadeado / 16.0);
}

} // namespace

TravaBitolas::TravaBitolas(Idioma idioma, QObject* parent) : QObject(parent), m_idioma(idioma)
{
    const char* botoes[]{"B_ONOFF", "B_ONOFFR"};
    const char* avisos[]{"Aviso_Bloqueio_S", "Aviso_Bloqueio_R"};
    for (int i = 0; i < 2; ++i) {
        m_botoes[i] = button(botoes[i], {}, [this, i] { clicar(m_botoes[i]); });
        m_botoes[i]->setIconSize({tamanhoCadeado, tamanhoCadeado});
        m_botoes[i]->setToolTip(textos::liberado(idioma));
        m_avisos[i] = label(textos::avisoBloqueio(idioma), avisos[i]);
        m_avisos[i]->setStyleSheet(QString("color: %1; font-weight: bold").arg(colors::alert.name()));
    }
    // Sets the first icons and hides both notices.
    mostrar(false);
}

void TravaBitolas::bloquear()
{
    // clicar() toggles, so without this test a call on a shut lock would ask the user to free it.
    if (!m_bloqueada)
        clicar(m_botoes[0]);
}

void TravaBitolas::liberar()
{
    mostrar(false);
}

void TravaBitolas::clicar(QPushButton* botao)
{
    if (!m_bloqueada) {
        botao->setToolTip(textos::bloqueado(m_idioma));
        mostrar(true);
        return;
    }
    if (!askOkCancel(botao->window(), textos::tituloDiametro(m_idioma),
                     textos::verificaraDiametros(m_idioma)))
        return;
    botao->setToolTip(textos::liberado(m_idioma));
    mostrar(false);
    // Emitted after the state has changed, so a receiver that asks bloqueada() gets false.
    emit liberadaPeloUsuario();
}

void TravaBitolas::mostrar(bool bloqueada)
{
    m_bloqueada = bloqueada;
    for (int i = 0; i < 2; ++i) {
        m_botoes[i]->setIcon(cadeado(bloqueada));
        m_avisos[i]->setVisible(bloqueada);
    }
}

} // namespace zirn::selecao
