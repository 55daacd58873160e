#pragma once

#include <QPointer>
#include <QTableWidget>

#include <map>

namespace zirn {

/// A read-only table of texts. It only shows: a window keeps the values behind the rows and never reads
/// a cell back.
class Grid : public QTableWidget {
public:
    explicit Grid(const QString& name, QWidget* parent = nullptr);

    /// A heading may hold line breaks. Without headings there is no heading row.
    void setHeadings(const QStringList& headings);

    /// Replaces the rows. Columns take the width of their texts, up to the room of a long name where the
    /// grid has no more, a longer text then cut in the middle and whole in its tool tip; `textColumn` is set
    /// left and gets the spare room, the others are centred. With -1 all are centred and share the room.
    void setRows(const QList<QStringList>& rows, int textColumn = 0);

    /// An invalid colour leaves that side as it is.
    void colorRow(int row, const QColor& ink, const QColor& ground = {});

    /// The column keeps from the start the room of `widest`, the longest text it may come to hold (a choice
    /// mark), so that it does not widen as that text appears.
    void keepColumnRoom(int column, const QString& widest);

    /// The columns take the widths of `other`'s whatever either holds, as they change: a one-row grid under
    /// a list shows its values under the list's headings.
    void followColumnsOf(Grid& other);

    /// The grid asks its layout for the width of all its columns, with room for a vertical scroll bar,
    /// so that none of them hides behind a horizontal one. Off by default: a wide table may scroll.
    void setShowsAllColumns(bool shows);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();
    int columnMostWidth() const;
    /// The width of a column whose widest cell holds `text`.
    int sizeHintForText(const QString& text) const;
    /// Gives `column` the `width` of the followed grid's column.
    void followColumn(int column, int width);
    /// A cell whose text `column`, narrower than `whole`, cuts shows it whole in its tool tip.
    void showCutCells(int column, int whole);

    int m_textColumn = 0;
    std::map<int, QString> m_columnRooms; ///< by column, the widest text it keeps room for
    QPointer<Grid> m_followed;
    QList<int> m_wholeWidths; ///< a follower's columns at the width of their texts
    bool m_showsAllColumns = false;
    int m_columnsWidth = 0; ///< of the columns at the width of their texts
};

} // namespace zirn
