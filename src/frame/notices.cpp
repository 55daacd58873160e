#include "frame/notices.h"

#include "frame/html_view.h"
#include "frame/texts.h"

namespace zirn {

AvisoHTML::AvisoHTML(QWidget* parent, const EstadoPrograma& estado, const Aviso& aviso)
    : Dialog(toQString(aviso.name), parent), m_buttons(row({spare}))
{
    constexpr int pageWidth = 600;
    constexpr int minPageHeight = 160;
    constexpr int maxPageHeight = 560;
    constexpr int roomForButtons = 70;

    auto* page = new HtmlView("WebBrowser1", estado.idioma);
    page->showFile(estado.generalFile(aviso.page(estado.idioma)));
    setLayout(column({{page, 1}, m_buttons}));

    page->document()->setTextWidth(pageWidth);
    const int pageHeight =
        std::clamp(static_cast<int>(page->document()->size().height()), minPageHeight, maxPageHeight);
    resize(pageWidth + 40, pageHeight + roomForButtons);
}

void AvisoHTML::addButton(QPushButton* button)
{
    m_buttons->addWidget(button);
    if (!focusWidget())
        button->setFocus();
}

void showNotice(QWidget* parent, const EstadoPrograma& estado, const Aviso& aviso)
{
    AvisoHTML notice(parent, estado, aviso);
    notice.addButton(button("SSCommand1", words::ok(estado.idioma), [&] { notice.accept(); }));
    notice.exec();
}

} // namespace zirn
