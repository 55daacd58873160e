/*
 * Shows rows of texts in a table whose columns are sized by their contents. New headings, new
 * rows, a kept room and a resize all end in `fitColumns`, which measures the texts, caps long
 * columns, gives back what room the viewport has and marks the cut cells with tool tips. A grid
 * that follows another skips the sharing and copies the other's widths, at each fit and through
 * the other header's signals.
 */
#include "frame/grid.h"

#include "frame/cut_text.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>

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
    setTextElideMode(Qt::ElideMiddle); // as every cut text of the program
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

// Columns are added when a row is longer than the table is wide, and never taken away here. A
// shorter row is filled up with empty cells. The new cells carry no colours, so `colorRow` has to
// come after this call.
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

void Grid::keepColumnRoom(int column, const QString& widest)
{
    // The room outlasts `setRows` and may be named before its column exists, as each fit applies
    // it only to the columns then present.
    m_columnRooms[column] = widest;
    fitColumns();
}

void Grid::followColumnsOf(Grid& other)
{
    m_followed = &other;
    // A column that the other grid resizes takes this grid's column with it, the cells of this grid's own
    // rows weighed once, as they were set; a change of the other's columns in number, all of them.
    connect(other.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { followColumn(column, width); });
    connect(other.horizontalHeader(), &QHeaderView::sectionCountChanged, this, [this] { fitColumns(); });
    fitColumns();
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

// Take a viewport 500 px wide, a cap of 200 and columns whose texts need 150, 260 and 80. Capped,
// they fill 430, which leaves 70; the second column gets back its 60 and stands whole, and the
// last 10 go to the text column.
void Grid::fitColumns()
{
    resizeColumnsToContents();
    for (const auto& [column, widest] : m_columnRooms)
        if (column < columnCount())
            setColumnWidth(column, std::max(columnWidth(column), sizeHintForText(widest)));
    if (m_followed) {
        m_wholeWidths.resize(columnCount());
        for (int column = 0; column < columnCount(); ++column) {
            // Noted before the followed width replaces it, since the width of the text decides
            // later which cells are cut.
            m_wholeWidths[column] = columnWidth(column);
            if (column < m_followed->columnCount())
                setColumnWidth(column, m_followed->columnWidth(column));
            showCutCells(column, m_wholeWidths[column]);
        }
        return;
    }
    // A column asks for no more than the room of a long name: a longer text is cut where the grid has no
    // room for it, and whole where it has.
    const int most = columnMostWidth();
    QList<int> whole(columnCount());
    for (int column = 0; column < columnCount(); ++column) {
        whole[column] = columnWidth(column);
        if (!isColumnHidden(column) && whole[column] > most)
            setColumnWidth(column, most);
    }
    // Taken after the cap and before any room is shared, so the width asked of the layout does not
    // grow with the grid itself. Asking only on a change keeps a resize, which fits again, from
    // asking without end.
    if (const int natural = horizontalHeader()->length(); natural != m_columnsWidth) {
        m_columnsWidth = natural;
        if (m_showsAllColumns)
            updateGeometry();
    }
    int room = viewport()->width() - horizontalHeader()->length();
    for (int column = 0; column < columnCount() && room > 0; ++column)
        if (const int cut = whole[column] - columnWidth(column); !isColumnHidden(column) && cut > 0) {
            setColumnWidth(column, columnWidth(column) + std::min(cut, room));
            room -= std::min(cut, room);
        }
    // Room is left over only when no column is cut any more, so the spare room shared out below
    // cannot change these tool tips.
    for (int column = 0; column < columnCount(); ++column)
        showCutCells(column, whole[column]);
    const int shown = columnCount() - horizontalHeader()->hiddenSectionCount();
    if (room <= 0 || shown == 0)
        return;
    for (int column = 0; column < columnCount(); ++column) {
        // Whole pixels only: 100 px over 3 shown columns gives each 33 and leaves 1 empty.
        const int extra = m_textColumn < 0 ? room / shown : column == m_textColumn ? room : 0;
        if (!isColumnHidden(column))
            setColumnWidth(column, columnWidth(column) + extra);
    }
}

int Grid::sizeHintForText(const QString& text) const
{
    // As the grid's delegate and its fitting of a column measure a cell of that text.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int grid = showGrid() ? 1 : 0;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() + grid;
}

int Grid::columnMostWidth() const
{
    constexpr int margins = 12;
    return listMostWidth(*this) + margins;
}

void Grid::followColumn(int column, int width)
{
    // The followed header may report a column that this grid lacks, or one added since the last
    // fit, whose text width is not noted yet.
    if (column >= columnCount() || column >= m_wholeWidths.size())
        return;
    setColumnWidth(column, width);
    showCutCells(column, m_wholeWidths[column]);
}

void Grid::showCutCells(int column, int whole)
{
    const bool cut = columnWidth(column) < whole;
    // In a column of 100 px that is narrower than `whole`, a text of 95 px still gets a tool tip,
    // as 95 + 8 exceeds 100. The empty string clears a tip left from a narrower width.
    for (int row = 0; row < rowCount(); ++row)
        if (QTableWidgetItem* cell = item(row, column))
            cell->setToolTip(cut && fontMetrics().horizontalAdvance(cell->text()) + 8 > columnWidth(column)
                                 ? cell->text()
                                 : QString());
}

} // namespace zirn
