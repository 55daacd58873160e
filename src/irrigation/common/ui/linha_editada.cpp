/*
 * Decides which grid row the edit buttons act on and enables them to match. Selection changes
 * arrive through the grid's signal, marks and new row counts through `marcar` and `listar`; all
 * three end in `atualizar`.
 */
#include "irrigation/common/ui/linha_editada.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QTableWidget>

#include <algorithm>

namespace zirn::irrigation {

LinhaEditada::LinhaEditada(QTableWidget* grade, QList<QAbstractButton*> botoes)
    : QObject(grade), m_grade(grade), m_botoes(std::move(botoes))
{
    connect(m_grade, &QTableWidget::itemSelectionChanged, this, [this] {
        // A redraw that drops the selection does not forget the row; `marcar` selects it again.
        if (const auto linha = selecionada())
            m_clicada = linha;
        atualizar();
    });
    atualizar();
}

void LinhaEditada::listar(int linhas)
{
    // The count comes first because `selecionada` checks against it. Clearing the selection can
    // fire the handler above, which then finds no row and leaves `m_clicada` empty.
    m_linhas = linhas;
    m_marcada.reset();
    m_clicada.reset();
    m_grade->clearSelection();
    m_grade->setCurrentItem(nullptr);
    atualizar();
}

void LinhaEditada::marcar(std::optional<int> marcada)
{
    // With 5 rows, 4 is kept while 5 or -1 becomes no mark.
    m_marcada = marcada && *marcada >= 0 && *marcada < m_linhas ? marcada : std::nullopt;
    // With no current cell the column is -1, hence the floor at 0.
    if (m_clicada && *m_clicada < m_linhas && !selecionada())
        m_grade->setCurrentCell(*m_clicada, std::max(0, m_grade->currentColumn()));
    atualizar();
}

std::optional<int> LinhaEditada::selecionada() const
{
    // `selectedRows` reports only rows selected across all columns; grid rows from `m_linhas` on
    // count as no selection.
    const QModelIndexList linhas = m_grade->selectionModel()->selectedRows();
    if (linhas.isEmpty() || linhas.front().row() >= m_linhas)
        return std::nullopt;
    return linhas.front().row();
}

std::optional<int> LinhaEditada::linha() const
{
    if (const auto linha = selecionada())
        return linha;
    return m_marcada;
}

void LinhaEditada::atualizar()
{
    const bool alguma = linha().has_value();
    for (QAbstractButton* botao : m_botoes)
        botao->setEnabled(alguma);
}

} // namespace zirn::irrigation
