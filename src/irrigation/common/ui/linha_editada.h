#pragma once

#include <QList>
#include <QObject>

#include <optional>

class QAbstractButton;
class QTableWidget;

namespace zirn::irrigation {

/// The row that the edit buttons beside an emitter grid work on: the row the user has clicked (the grid's
/// selected row), else the row marked as the design's emitter. With neither the buttons are greyed, so
/// that an enabled one always opens an editor. Both design windows keep one for their emitter grid.
class LinhaEditada : public QObject {
public:
    LinhaEditada(QTableWidget* grade, QList<QAbstractButton*> botoes);

    /// The grid lists new rows, `linhas` of them, none marked: no row is selected.
    void listar(int linhas);
    /// The row that carries the mark, after a mark or a redraw of the same rows: a row that the user
    /// clicked and that a redraw let go is selected again.
    void marcar(std::optional<int> marcada);

    /// The row to edit, from 0.
    std::optional<int> linha() const;

private:
    std::optional<int> selecionada() const;
    void atualizar();

    QTableWidget* m_grade;
    QList<QAbstractButton*> m_botoes;
    int m_linhas = 0;
    std::optional<int> m_marcada;
    std::optional<int> m_clicada; ///< the row last selected since the rows were listed
};

} // namespace zirn::irrigation
