#pragma once

#include "frame/estado_programa.h"
#include "frame/widgets.h"
#include "reports/folha_curvas.h"
#include "reports/folha_pontos.h"
#include "reports/relatorio_selecao.h"
#include "reports/tabela_curvas.h"

#include <functional>

// The curves window's printed sheets: the curve sheet through the print dialog, the point sheet, the
// capture's preview, and the PDF reader.

namespace zirn {

/// Shows a part of a page on screen at the size it prints.
class VistaPagina : public QWidget {
public:
    VistaPagina(Page page, const QRectF& area, QWidget* parent = nullptr);

    const Page& page() const { return m_page; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Page m_page;
    QRectF m_area;
};

/// Draws the charts of a curve sheet into the frames given.
using DesenharGraficos = std::function<std::vector<Page>(const QuadrosFolha&)>;

/// The print dialog of the curve sheet (`Print_Grafico`) for the pump that `dados` describes; the boxes
/// of the charts that the pump lacks are off. Modal.
void mostrarDialogoFolhaCurvas(QWidget* parent, EstadoPrograma& estado, DadosFolhaCurvas dados,
                               std::array<bool, 4> graficosDisponiveis, bool temCurvaPotencia,
                               DesenharGraficos desenhar);

/// The print dialog of the curve tables (`Print_Grafico_DG`) for the pump that `dados` describes. Modal.
void mostrarDialogoTabelaCurvas(QWidget* parent, EstadoPrograma& estado, DadosTabelaCurvas dados);

/// The print dialog of the selection report (`Print_Selecao`): `fotos` are the picture files of the marked
/// pumps; a picture that cannot be read prints "-". Modal.
void mostrarDialogoSelecao(QWidget* parent, EstadoPrograma& estado, RelatorioSelecao relatorio,
                           const QStringList& fotos);

/// The point sheet, `PRINT_PONTOS`: shows the sheet, and closes once it has been printed.
class FolhaPontosJanela : public Dialog {
public:
    FolhaPontosJanela(EstadoPrograma& estado, const DadosPontos& dados, QWidget* parent);
    void imprimir();

private:
    EstadoPrograma& m_estado;
    Page m_page;
    QString m_nome;
};

/// The preview of the captured curves window, `frmShowCap`: the capture is drawn, never read off screen.
class PreviaCaptura : public Dialog {
public:
    PreviaCaptura(EstadoPrograma& estado, const DadosCaptura& dados, QWidget* parent);
    void imprimir();

private:
    EstadoPrograma& m_estado;
    Document m_document;
    QString m_nome;
};

} // namespace zirn
