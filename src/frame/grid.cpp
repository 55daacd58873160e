#include "frame/grid.h"

#include <QHeaderView>
#include <QStyle>

namespace zirn {

Grid::Grid(const QString& name, QWidget* parent) : QTableWidget(parent)
{
    setObjectName(name);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(fontMetrics().height());
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(20);
}

void Grid::setHeadings(const QStringList& headings)
{
    setColumnCount(static_cast<int>(headings.size()));
    setHorizontalHeaderLabels(headings);
    horizontalHeader()->setVisible(!headings.isEmpty());
    fitColumns();
}

void Grid::setRows(const QList<QStringList>& rows, int textColumn)
{
    m_textColumn = textColumn;
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        setColumnCount(std::max(columnCount(), static_cast<int>(rows[row].size())));
        for (int column = 0; column < columnCount(); ++column) {
            auto* cell = new QTableWidgetItem(rows[row].value(column));
            cell->setTextAlignment(Qt::AlignVCenter |
                                   (column == textColumn ? Qt::AlignLeft : Qt::AlignHCenter));
            setItem(row, column, cell);
        }
    }
    fitColumns();
}

void Grid::colorRow(int row, const QColor& ink, const QColor& ground)
{
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (cell && ink.isValid())
            cell->setForeground(ink);
        if (cell && ground.isValid())
            cell->setBackground(ground);
    }
}

void Grid::setShowsAllColumns(bool shows)
{
    m_showsAllColumns = shows;
    updateGeometry();
}

QSize Grid::minimumSizeHint() const
{
    QSize hint = QTableWidget::minimumSizeHint();
    if (m_showsAllColumns)
        hint.setWidth(
            std::max(hint.width(), m_columnsWidth + 2 * frameWidth() +
                                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)));
    return hint;
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    fitColumns();
}

void Grid::fitColumns()
{
    resizeColumnsToContents();
    if (const int natural = horizontalHeader()->length(); natural != m_columnsWidth) {
        m_columnsWidth = natural;
        if (m_showsAllColumns)
            updateGeometry();
    }
    const int room = viewport()->width() - horizontalHeader()->length();
    const int shown = columnCount() - horizontalHeader()->hiddenSectionCount();
    if (room <= 0 || shown == 0)
        return;
    for (int column = 0; column < columnCount(); ++column) {
        const int extra = m_textColumn < 0 ? room / shown : column == m_textColumn ? room : 0;
        if (!isColumnHidden(column))
            setColumnWidth(column, columnWidth(column) + extra);
    }
}

} // namespace zirn
