#include "selection/ui/paleta_conexoes.h"

#include "frame/look.h"
#include "frame/widgets.h"
#include "selection/ui/textos_tubos.h"

#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace zirn::selecao {

namespace {

constexpr int tamanhoFigura = 32;

/// The program's picture of each kind.
constexpr std::pair<Conexao, Icon> figuras[]{
    {Conexao::C45, Icon::Curva45},
    {Conexao::C90, Icon::Curva90},
    {Conexao::J45, Icon::Joelho45},
    {Conexao::J90, Icon::Joelho90},
    {Conexao::LRS, Icon::LuvaReducao},
    {Conexao::RAA, Icon::RegistroAngulo},
    {Conexao::RGL, Icon::RegistroGaveta},
    {Conexao::RGA, Icon::RegistroGlobo},
    {Conexao::SC, Icon::SaidaCanalizacao},
    {Conexao::TPD, Icon::TPassagemDireta},
    {Conexao::TSB, Icon::TSaidaBilateral},
    {Conexao::TSL, Icon::TSaidaLateral},
    {Conexao::ULF, Icon::Uniao},
    {Conexao::VPC, Icon::ValvulaPe},
    {Conexao::VRH, Icon::RetencaoHorizontal},
    {Conexao::VRV, Icon::RetencaoVertical},
};

} // namespace

QPixmap figuraConexao(Conexao tipo, bool pressionada)
{
    const auto* figura = std::ranges::find(figuras, tipo, &std::pair<Conexao, Icon>::first);
    const QPixmap desenho = icon(figura->second).pixmap(tamanhoFigura);
    if (!pressionada)
        return desenho;
    // The pressed face: the same drawing, sunk into a framed ground.
    QPixmap face(desenho.size());
    face.fill(colors::heading);
    QPainter painter(&face);
    painter.setPen(colors::brand);
    painter.drawRect(face.rect().adjusted(0, 0, -1, -1));
    painter.drawPixmap(0, 0, desenho);
    return face;
}

PaletaConexoes::PaletaConexoes(Idioma idioma, QWidget* parent)
    : QWidget(parent), m_idioma(idioma), m_nome(new QLineEdit), m_menu(new QMenu(this))
{
    setObjectName("Toolbar1");
    m_nome->setObjectName("Nome_Conex");
    m_nome->setReadOnly(true);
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
        m_botoes.push_back(botao);
    }
    botoes->addStretch();
    setLayout(column({botoes, row({label(textos::conexoes(idioma)), {m_nome, 0}, spare})}));
    layout()->setContentsMargins(0, 0, 0, 0);
    repousar();
    habilitar(std::nullopt);
}

void PaletaConexoes::habilitar(std::optional<LadoTrecho> lado)
{
    for (std::size_t i = 0; i < m_botoes.size(); ++i)
        m_botoes[i]->setEnabled(lado && admiteConexao(*lado, tiposConexao[i].value));
}

void PaletaConexoes::clicar(Conexao tipo)
{
    const DescricaoConexao& descricao = entryOf(tiposConexao, tipo);
    QToolButton* botao = m_botoes[static_cast<std::size_t>(&descricao - std::begin(tiposConexao))];
    repousar();
    botao->setIcon(figuraConexao(tipo, true));
    m_nome->setText(descricao.name(m_idioma));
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
