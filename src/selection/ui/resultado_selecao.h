#pragma once

#include "frame/estado_programa.h"
#include "selection/grades.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabWidget;

namespace zirn {
class Grid;
class Picture;
} // namespace zirn

namespace zirn::selecao {

/// The result of a selection as the window shows it: the status, the grid of listed pumps with their
/// marks for the report, the pictures of the first models and, beneath them, the four summaries, which
/// only the service mode uncovers. A right click on a row offers its data sheet and its curve sheet.
class ResultadoSelecaoView : public QWidget {
    Q_OBJECT

public:
    explicit ResultadoSelecaoView(const EstadoPrograma& estado, QWidget* parent = nullptr);

    /// Shows a run's result, with nothing marked.
    void mostrar(const ResultadoSelecao& resultado, const Entradas& entradas, const Hidraulica& hidraulica);
    /// Shows no result: the empty grid of the system, the standard pictures. For every change of the inputs.
    void limpar(const Entradas& entradas);
    /// After a change of language.
    void traduzir();

    /// The rows shown, best first.
    const std::vector<PontoOperacao>& listadas() const { return m_listadas; }
    /// With nothing marked, marks the best row, and the second when there is one.
    void garantirMarcado();
    /// The report's two slots.
    std::array<MotobombaMarcada, 2> marcadas() const;

signals:
    void marcacaoAlterada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void marcar(int linha);
    void mostrarGrade();
    void mostrarFotos();
    void abrirMenu(const QPoint& posicao);
    void abrirFichaTecnica();
    void abrirCurva();
    void abrirResumo();
    const PontoOperacao* pontoCorrente() const;

    const EstadoPrograma& m_estado;
    std::vector<PontoOperacao> m_listadas;
    Sistema m_sistema = Sistema::Horizontal;
    int m_frequencia = 60;
    BombasEscolhidas m_marcadas;

    QLabel* m_status;
    Grid* m_grade;
    QLabel* m_dica;       ///< how to reach a listed model's sheets
    QGroupBox* m_modelos; ///< holds the grid and the hint
    QStackedWidget* m_painel;
    std::array<Picture*, 4> m_fotos{};
    std::array<QLabel*, 4> m_legendas{};
    QTabWidget* m_resumo;
    std::array<Grid*, 4> m_grades{};
    QMenu* m_menu;
    QAction* m_ficha;
    QAction* m_curva;
};

} // namespace zirn::selecao
