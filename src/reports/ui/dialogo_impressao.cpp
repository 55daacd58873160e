/*
 * Builds the print dialog and carries a save from its boxes and fields to a PDF file. The
 * constructor creates the PDF browser and the option widgets, and pedido() reads those widgets
 * into a request. salvar() passes the request to the report's generator, has the document written,
 * and points the browser at the folder it went to. Closing the dialog hands the browser's folder
 * back to the program state, where the next remembering dialog finds it.
 */
#include "reports/ui/dialogo_impressao.h"

#include "frame/messages.h"
#include "frame/picture.h"
#include "frame/text_field.h"
#include "frame/texts.h"
#include "reports/ui/navegador_pdf.h"
#include "reports/ui/salvar_pdf.h"
#include "reports/ui/texts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>

namespace zirn {

namespace {

constexpr int limiteNomeCurto = 12;
constexpr int limiteNomeLongo = 20;
constexpr int limiteCliente = 30;
constexpr int limiteTelefone = 14;

QLineEdit* campo(const QString& nome, const QString& texto, int limite, Idioma idioma)
{
    auto* edit = new QLineEdit(texto);
    soLetrasDoArquivo(edit, idioma, GuardaTexto::Arquivo, limite);
    edit->setObjectName(nome);
    // Room for the longest text it takes, as far as letters of a common width go.
    constexpr int margens = 12; // pixels
    // A limit of 12 gives the width of twelve "x" plus 12 pixels.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(limite, 'x')) + margens);
    return edit;
}

// Ticked and enabled are set apart: a greyed box still counts in pedido() if it is ticked, so a
// choice that is not on offer must be passed as false for both.
QCheckBox* caixa(const QString& nome, const QString& texto, bool marcada, bool ativa = true)
{
    auto* check = new QCheckBox(texto);
    check->setObjectName(nome);
    check->setChecked(marcada);
    check->setEnabled(ativa);
    return check;
}

} // namespace

DialogoImpressao::DialogoImpressao(EstadoPrograma& estado, ConfiguracaoDialogo configuracao,
                                   GeradorRelatorio gerador, QWidget* parent)
    : Dialog(configuracao.nome, parent), m_estado(estado), m_configuracao(std::move(configuracao)),
      m_gerador(std::move(gerador))
{
    const bool curvas = m_configuracao.tipo == TipoDialogo::Curvas;
    // A dialog that does not remember opens at the program's own folder.
    const QString pasta =
        m_configuracao.lembraPasta ? estado.pastaRelatorios : estado.folders.pastaTrabalho();
    m_navegador = new NavegadorPdf(estado, pasta, curvas ? texts::abrirCurvas : texts::abrirRelatorio);
    // Both bounds matter: a third file would have no slot, and with a single file the second slot
    // stays a null image.
    for (std::size_t i = 0; i < m_fotos.size() && i < std::size_t(m_configuracao.fotos.size()); ++i)
        m_fotos[i] = loadPicture(m_configuracao.fotos[int(i)]).toImage();
    // The browser must exist by now, as the row takes it; the layout then makes this dialog the
    // owner of both halves.
    setLayout(row({opcoes(), {m_navegador, 1}}));
}

DialogoImpressao::~DialogoImpressao() = default;

// Creates the widgets that pedido() reads, so it has to run before any request is made; the
// constructor calls it once.
QWidget* DialogoImpressao::opcoes()
{
    const Idioma idioma = m_estado.idioma;
    const auto& graficos = m_configuracao.graficos;
    QVBoxLayout* checks = column({});
    switch (m_configuracao.tipo) {
    case TipoDialogo::Curvas:
        // The first box ignores graficos[0] and starts ticked. The others take their flag twice,
        // as tick and as enabled state: {true, true, false, true} leaves only Check3 unticked and
        // greyed.
        m_checks = {caixa("Check1", texts::checkQH(idioma), true),
                    caixa("Check2", texts::checkQNpsh(idioma), graficos[1], graficos[1]),
                    caixa("Check3", texts::checkQPotencia(idioma), graficos[2], graficos[2]),
                    caixa("Check4", texts::checkQEficiencia(idioma), graficos[3], graficos[3])};
        break;
    case TipoDialogo::Tabela:
        // The position in the array is the meaning the generators rely on: 0 is the cover, 1 the
        // body. The two entries left over become null pointers, which later loops must skip.
        m_checks = {caixa("Check1", texts::capaApresentacao(idioma), false),
                    caixa("Check2", texts::tabulacaoCurvas(idioma), true)};
        break;
    case TipoDialogo::Relatorio:
        m_checks = {caixa("Check1", texts::capaApresentacao(idioma), false),
                    caixa("Check2", texts::relatorio(idioma), true)};
        break;
    }
    for (QCheckBox* check : m_checks)
        if (check)
            checks->addWidget(check);

    const bool curvas = m_configuracao.tipo == TipoDialogo::Curvas;
    const int limite = m_configuracao.tipo == TipoDialogo::Relatorio ? limiteNomeLongo : limiteNomeCurto;
    m_projeto = campo("N_Projeto", m_configuracao.projetoInicial(idioma), limite, idioma);
    auto* campos = new QFormLayout;
    campos->addRow(texts::nomeProjeto(idioma).trimmed(), m_projeto);
    // The curve sheet has no client or phone, so both pointers stay null and pedido() gives empty
    // texts for them.
    if (!curvas) {
        m_cliente = campo("N_CLIENTE", texts::clienteInicial(idioma), limiteCliente, idioma);
        m_telefone = campo("N_TELEFONE", texts::telefoneInicial(idioma), limiteTelefone, idioma);
        campos->addRow(texts::cliente(idioma), m_cliente);
        campos->addRow(texts::telefone(idioma), m_telefone);
    }
    QPushButton* salvarBotao = button("SSCommand1", words::salvar(idioma), [this] { salvar(); });
    auto* botoes =
        row({salvarBotao, button("SSCommand2", words::cancelar(idioma), [this] { reject(); }), spare});
    if (!curvas) {
        // A report saves its cover, its body or both: with neither box checked there is nothing to save.
        const auto seguirCaixas = [this, salvarBotao] {
            salvarBotao->setEnabled(m_checks[0]->isChecked() || m_checks[1]->isChecked());
        };
        for (QCheckBox* check : {m_checks[0], m_checks[1]})
            connect(check, &QCheckBox::toggled, salvarBotao, seguirCaixas);
        // The signal comes only when a box changes, so the button's first state is set by hand.
        seguirCaixas();
    }
    return group(curvas ? texts::quadroCurvas(idioma) : texts::quadroRelatorio(idioma),
                 column({checks, campos, spare, botoes}), "QMC");
}

// A null box counts as not chosen, so options 2 and 3 are false for tables and reports.
PedidoImpressao DialogoImpressao::pedido() const
{
    PedidoImpressao pedido;
    for (std::size_t i = 0; i < m_checks.size(); ++i)
        pedido.opcoes[i] = m_checks[i] && m_checks[i]->isChecked();
    pedido.projeto = {m_projeto->text(), m_cliente ? m_cliente->text() : QString(),
                      m_telefone ? m_telefone->text() : QString()};
    pedido.fotos = m_fotos;
    return pedido;
}

// Each early return leaves the dialog open with its fields as they were, so the user can correct
// something and save again.
void DialogoImpressao::salvar()
{
    // The printer comes first, before any report is generated. The answer is also false right
    // after the user accepts the offer to install it, so that save ends here and has to be started
    // again.
    if (!prepararImpressoraPdf(this, m_estado))
        return;
    const PedidoImpressao escolha = pedido();
    // This method is public and can be called without the button, so the rule that greys the
    // button is checked here as well. The curve sheet is exempt and may be saved with no chart
    // ticked.
    if (m_configuracao.tipo != TipoDialogo::Curvas && !escolha.opcoes[0] && !escolha.opcoes[1])
        return;
    const auto document = m_gerador(escolha);
    if (!succeeded(this, m_estado.idioma, document))
        return;
    // An empty path means that the user cancelled or that writing failed, which imprimirPdf() has
    // already reported. The last file and the browser's folder then stay as they were.
    if (const QString path =
            imprimirPdf(this, m_estado, *document, m_navegador->pasta(), escolha.projeto.projeto);
        !path.isEmpty()) {
        m_ultimo = path;
        // The list of PDF files shows the folder the report went to, the report among them.
        m_navegador->mudarPasta(QFileInfo(path).absolutePath());
    }
}

// Accepting and rejecting both end here, so the folder is remembered even when the user cancels.
void DialogoImpressao::done(int result)
{
    if (m_configuracao.lembraPasta)
        m_estado.pastaRelatorios = m_navegador->pasta();
    Dialog::done(result);
}

} // namespace zirn
