/*
 * Builds two modal dialogs: a notice that shows an HTML page over a row of buttons, and a fixed
 * message listing the inputs to change when no sector could be determined. The notice is sized
 * from its laid-out page when it is constructed, and its buttons are added afterwards, before it
 * runs. Both live on the stack of the function that shows them, which returns once the dialog has
 * closed.
 */
#include "frame/notices.h"

#include "frame/html_view.h"
#include "frame/icons.h"
#include "frame/texts.h"

namespace zirn {

namespace {

constexpr Texto informacaoImportante{"Informação Importante!", "Información Importante!"};
// The order matters: the first entry is the introduction, and those after it are shown indented as
// its list.
constexpr Texto frasesNaoSetores[]{
    {"O cálculo do Número de Setores é função de alguns parâmetros informados, os quais não permitiram "
     "determinar nenhum setor. Experimente alterar:",
     "El cálculo del Número de Sectores es función de algunos parámetros informados, los quais no permitiram "
     "determinar ningún sector. Experimente alterar:"},
    {"Intervalo de Irrigação;", "Intervalo de Irrigación;"},
    {"Número de horas trabalhadas por dia;", "Número de horas trabajadas por dia;"},
    {"Número de Linhas;", "Número de Líneas;"},
    {"Gotejador;", "Gotero;"},
    {"Espaçamento entre plantas;", "Espaciamiento entre plantas;"},
    {"Espaçamento entre ruas.", "Espaciamiento entre ruas."},
};

} // namespace

AvisoHTML::AvisoHTML(QWidget* parent, const EstadoPrograma& estado, const Aviso& aviso,
                     const CamposPagina& campos)
    : Dialog(toQString(aviso.name), parent), m_buttons(row({spare}))
{
    constexpr int pageWidth = 600;
    constexpr int minPageHeight = 160;
    constexpr int maxPageHeight = 560;
    constexpr int roomForButtons = 70;

    auto* page = new HtmlView("WebBrowser1", estado.idioma);
    page->setCampos(campos);
    page->showFile(estado.generalFile(aviso.page(estado.idioma)));
    setLayout(column({{page, 1}, m_buttons}));

    // The height depends on where lines wrap, so the loaded page gets its width before it is
    // measured. A page 300 high gives a dialog of 640 by 370; one 900 high is held to 560, giving
    // 630.
    page->document()->setTextWidth(pageWidth);
    const int pageHeight =
        std::clamp(static_cast<int>(page->document()->size().height()), minPageHeight, maxPageHeight);
    resize(pageWidth + 40, pageHeight + roomForButtons);
}

void AvisoHTML::addButton(QPushButton* button)
{
    // Added to the layout first, which puts the button in this dialog, so that the focus asked for
    // next is the dialog's own. Later buttons leave the focus with the first.
    m_buttons->addWidget(button);
    if (!focusWidget())
        button->setFocus();
}

void showNotice(QWidget* parent, const EstadoPrograma& estado, const Aviso& aviso, const CamposPagina& campos)
{
    AvisoHTML notice(parent, estado, aviso, campos);
    notice.addButton(button("SSCommand1", words::ok(estado.idioma), [&] { notice.accept(); }));
    notice.exec();
}

void showMensagemNaoSetores(QWidget* parent, Idioma idioma)
{
    Dialog dialog("Mensagem_Nao_Setores", parent);
    dialog.setWindowTitle(words::tituloPrograma(idioma));
    QVBoxLayout* frases = column({heading(informacaoImportante(idioma), "Informacao")});
    for (std::size_t i = 0; i < std::size(frasesNaoSetores); ++i) {
        // Names count from 1: "Frase_1" is the introduction.
        QLabel* frase = label(frasesNaoSetores[i](idioma), QString("Frase_%1").arg(i + 1));
        frase->setWordWrap(true);
        frase->setIndent(i == 0 ? 0 : 16);
        frases->addWidget(frase);
    }
    QPushButton* ok = button("SSCommand1", words::ok(idioma), [&] { dialog.accept(); });
    dialog.setLayout(column({row({iconLabel(Icon::Help, 48, "Image1"), {frases, 1}}), row({spare, ok})}));
    dialog.setMinimumWidth(480);
    ok->setFocus();
    dialog.exec();
}

} // namespace zirn
