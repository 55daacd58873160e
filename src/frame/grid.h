#pragma once

#include <QTableWidget>

namespace zirn {

/// A read-only table of texts. It only shows: a window keeps the values behind the rows and never reads
/// a cell back.
class Grid : public QTableWidget {
public:
    explicit Grid(const QString& name, QWidget* parent = nullptr);

    /// A heading may hold line breaks. Without headings there is no heading row.
    void setHeadings(const QStringList& headings);

    /// Replaces the rows. Columns take the width of their texts; `textColumn` is set left and gets the
    /// spare room, the others are centred. With -1 all are centred and share the room.
    void setRows(const QList<QStringList>& rows, int textColumn = 0);

    /// An invalid colour leaves that side as it is.
    void colorRow(int row, const QColor& ink, const QColor& ground = {});

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    int m_textColumn = 0;
};

} // namespace zirn
