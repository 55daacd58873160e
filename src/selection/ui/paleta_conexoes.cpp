/*
 * Draws the fittings' pictures and runs the palette that picks a fitting and its material. A click
 * presses the button, opens the material menu and emits the piece once a material is chosen;
 * `repousar` then returns the palette to rest. `m_botoes` follows the order of `tiposConexao`, and
 * every method finds a button's kind, or a kind's button, by that shared position.
 */
#include "selection/ui/paleta_conexoes.h"

#include "frame/icons.h"
#include "frame/look.h"
#include "frame/widgets.h"
#include "selection/ui/textos_tubos.h"

#include <QLineEdit>
#include <QToolButton>

namespace zirn::selecao {

namespace {

constexpr int tamanhoFigura = 32;

/// SVG path data on a 24 x 24 grid: the pipe, drawn as a tube; the bodies, filled; thin details.
struct Desenho {
    // Key that `figuraConexao` looks the drawing up by, so each kind shown in the palette needs a
    // row in the table below. An empty path draws nothing.
    Conexao value;
    const char* tubo;
    const char* corpo;
    const char* detalhe;
};

// clang-format off
constexpr Desenho desenhos[]{
    {Conexao::C45, "M3 21L9 15C11 13 13 12 16 12H21", "", "M1.5 19.5l3 3M21 9.5v5"},
    {Conexao::C90, "M6 22V14A7 7 0 0 1 13 7H22", "", "M3.5 21h5M21 4.5v5"},
    {Conexao::J45, "M3 21L10 14H21", "M7.5 11h6v6h-6z", "M1.5 19.5l3 3M21 11.5v5"},
    {Conexao::J90, "M7 22V7H22", "M4 4h6v6H4z", "M4.5 21h5M21 4.5v5"},
    {Conexao::LRS, "", "M2 7h9l4 3h7v4h-7l-4 3H2z", "M11 7v10"},
    {Conexao::RAA, "M8 22V11H22", "M4.5 7.5h7v7h-7z", "M8 7.5V3M5 3h6"},
    {Conexao::RGL, "M2 14H22", "M6 10v8l6-4zM18 10v8l-6-4z", "M12 14V4M8 4h8"},
    {Conexao::RGA, "M2 14H22", "M7 14a5 5 0 1 0 10 0a5 5 0 1 0-10 0", "M12 9V3M9 3h6M9.5 16l5-4"},
    {Conexao::SC, "M2 12H14", "M14 8.5h3v7h-3z", "M19 8l2.5-1.5M19 12h3M19 16l2.5 1.5"},
    {Conexao::TPD, "M2 11H22M12 11V22", "", "M5 5h13M15 2.5l3 2.5-3 2.5"},
    {Conexao::TSB, "M2 11H22M12 11V22", "", "M3 5h6M15 5h6M6 2.5L3 5l3 2.5M18 2.5l3 2.5-3 2.5M16 15v5M14 17.5l2-2.5 2 2.5"},
    {Conexao::TSL, "M2 11H22M12 11V22", "", "M3 5h6M6.5 2.5L9 5l-2.5 2.5M17 14v6M15 18l2 2.5 2-2.5"},
    {Conexao::ULF, "M2 12H22", "M8 7h8l2 5-2 5H8l-2-5z", "M12 7v10"},
    {Conexao::VPC, "M12 2V11", "M6 11h12v10H6z", "M9 14h.1M12 14h.1M15 14h.1M9 18h.1M12 18h.1M15 18h.1"},
    {Conexao::VRH, "M2 13H22", "M6 8h12v10H6z", "M10 9.5l4 7M8 4h8M13.5 2l2.5 2-2.5 2"},
    {Conexao::VRV, "M12 2V22", "M7 6h10v12H7z", "M9.5 9l5 6M20.5 17V7M18.5 9.5l2-2.5 2 2.5"},
};
// clang-format on

} // namespace

// Builds an SVG and renders it. The tube path is stroked twice, 4.6 wide in the line colour and
// then 2.6 wide in the fill colour, which leaves an outline of (4.6 - 2.6) / 2 = 1 unit on each
// side. The body is painted over the tube and the details come last. The pressed face turns the
// line white on a brand-coloured ground.
QPixmap figuraConexao(Conexao tipo, bool pressionada)
{
    const Desenho& desenho = entryOf(desenhos, tipo);
    const QString tinta = pressionada ? "#FFFFFF" : colors::brand.name();
    const QString cheio = pressionada ? "#5B8FC9" : "#BBD8F2";
    const QString svg =
        QString("<svg viewBox='0 0 24 24'><g fill='none' stroke-linecap='round' stroke-linejoin='round'>"
                "<path stroke='%1' stroke-width='4.6' d='%3'/><path stroke='%2' stroke-width='2.6' d='%3'/>"
                "<path stroke='%1' stroke-width='1.3' fill='%2' d='%4'/>"
                "<path stroke='%1' stroke-width='1.3' d='%5'/></g></svg>")
            .arg(tinta, cheio, desenho.tubo, desenho.corpo, desenho.detalhe);
    return svgPicture(svg, tamanhoFigura, tamanhoFigura / 16.0,
                      pressionada ? colors::brand : QColor(Qt::transparent));
}

PaletaConexoes::PaletaConexoes(Idioma idioma, QWidget* parent)
    : QWidget(parent), m_idioma(idioma), m_nome(new QLineEdit), m_menu(new QMenu(this))
{
    setObjectName("Toolbar1");
    m_nome->setObjectName("Nome_Conex");
    m_nome->setReadOnly(true);
    // Neither the name box nor the buttons take the focus, so a click on the palette leaves it in
    // the field where the user was.
    m_nome->setFocusPolicy(Qt::NoFocus);
    m_nome->setMinimumWidth(240);

    m_menu->setObjectName("mnuMaterial");
    m_menu->setTitle("Material");
    // The entries read the same in both languages; the stored name takes the language's material word.
    m_metal = m_menu->addAction("METAL");
    m_metal->setObjectName("mnuMetal");
    m_pvc = m_menu->addAction("PVC");
    m_pvc->setObjectName("mnuPVC");

    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(1);
    for (const DescricaoConexao& descricao : tiposConexao) {
        auto* botao = new QToolButton;
        botao->setObjectName("Conexao_" + toQString(descricao.codigo));
        botao->setToolTip(descricao.name(idioma));
        botao->setIcon(figuraConexao(descricao.value, false));
        botao->setIconSize({tamanhoFigura, tamanhoFigura});
        botao->setAutoRaise(true);
        botao->setFocusPolicy(Qt::NoFocus);
        connect(botao, &QToolButton::clicked, this, [this, tipo = descricao.value] { clicar(tipo); });
        botoes->addWidget(botao);
        // Appended in the order of `tiposConexao`, which the other methods count on.
        m_botoes.push_back(botao);
    }
    botoes->addStretch();
    setLayout(column({botoes, row({label(textos::conexoes(idioma)), {m_nome, 0}, spare})}));
    layout()->setContentsMargins(0, 0, 0, 0);
    // Needs the buttons and the menu entries to exist. All buttons then start disabled until
    // `habilitar` is given a side.
    repousar();
    habilitar(std::nullopt);
}

// Without a side the `&&` stops before `*lado` is read, and every button is disabled.
void PaletaConexoes::habilitar(std::optional<LadoTrecho> lado)
{
    for (std::size_t i = 0; i < m_botoes.size(); ++i)
        m_botoes[i]->setEnabled(lado && admiteConexao(*lado, tiposConexao[i].value));
}

void PaletaConexoes::clicar(Conexao tipo)
{
    const DescricaoConexao& descricao = entryOf(tiposConexao, tipo);
    // The entry's distance from the start of the table is the button's index, so `descricao` has
    // to be a reference into `tiposConexao` and not a copy: the third entry gives 2, hence
    // `m_botoes[2]`.
    QToolButton* botao = m_botoes[static_cast<std::size_t>(&descricao - std::begin(tiposConexao))];
    repousar();
    botao->setIcon(figuraConexao(tipo, true));
    m_nome->setText(descricao.name(m_idioma));
    // Offers PVC only for the kinds that exist in it; `repousar` shows the entry again afterwards.
    m_pvc->setVisible(descricao.pvc);
    // The button stays pressed while the stretch asks for the quantity.
    if (const QAction* acao = m_menu->exec(QCursor::pos()))
        emit escolhida(Peca{tipo, acao == m_metal ? TipoMaterial::Metal : TipoMaterial::PVC});
    repousar();
}

void PaletaConexoes::repousar()
{
    for (std::size_t i = 0; i < m_botoes.size(); ++i)
        m_botoes[i]->setIcon(figuraConexao(tiposConexao[i].value, false));
    m_pvc->setVisible(true);
    m_nome->setText(textos::selecioneConexao(m_idioma));
}

} // namespace zirn::selecao
