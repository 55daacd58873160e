#pragma once

#include "catalogue/avisos.h"
#include "frame/estado_programa.h"
#include "frame/html_view.h"
#include "frame/widgets.h"

namespace zirn {

/// A page of "0GERAL" over a row of buttons.
class AvisoHTML : public Dialog {
public:
    /// Has no button yet.
    AvisoHTML(QWidget* parent, const EstadoPrograma& estado, const Aviso& aviso,
              const CamposPagina& campos = {});

    void addButton(QPushButton* button);

private:
    QHBoxLayout* m_buttons;
};

/// Shows the notice with its OK button, and waits.
void showNotice(QWidget* parent, const EstadoPrograma& estado, const Aviso& aviso,
                const CamposPagina& campos = {});

/// Tells that no number of sectors fits the drip design, and which inputs decide it.
void showMensagemNaoSetores(QWidget* parent, Idioma idioma);

} // namespace zirn
