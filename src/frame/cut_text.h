#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>

#include <memory>

// How a control shows a text longer than its room: cut, and whole in its tool tip. Figures are cut as the
// reports cut them (`cutFigure`), other texts in the middle.

namespace zirn {

/// `text` as it shows in `room` pixels of `metrics`: whole where it fits. A longer text is cut in the middle,
/// so that its start and its end stay in sight. A longer number keeps its size readable: it loses decimals
/// first ("12345,67…"), then shows its whole part, and where that does not fit either its first digits and
/// how many it has ("2062110194… (44 dígitos)"). Read-outs, lines, lists and labels of the program cut so,
/// and show the whole in their tool tips.
QString cutText(const QFontMetrics& metrics, const QString& text, int room);

/// What `line` shows of its text unless it is being typed in: `cutText` in its room. A line of the program
/// paints that, and shows the whole in its tool tip.
QString shownText(const QLineEdit& line);
/// What a label or read-out shows of its text in its room: `cutText`.
QString shownText(const QLabel& label);
/// Paints `line` as `shownText` gives it, its frame from `frame`, when its text is cut; false when the line
/// should paint itself.
bool paintCutText(QLineEdit& line, const QStyleOptionFrame& frame);
/// `text` in lines no wider than `width` in `font`, broken between words, and within a word longer than a
/// line: a tool tip's whole text, which the toolkit would show on one line past the screen's edge.
QString linesWithin(const QFont& font, const QString& text, int width);
/// Shows the whole text of a cut `line` in a tool tip, for its `ToolTip` event; false for any other.
bool showCutText(QLineEdit& line, QEvent* event);

/// How wide a text shows in a font: its advance, and `box`, the larger of that and the box of its letters, by
/// which the toolkit weighs a list's entry.
struct TextWidths {
    int advance = 0;
    int box = 0;
};

/// Measures texts in a widget's font, each text once in each font for the whole run, however often a layout
/// asks for the room of the lists and labels that show it: a width depends on the text and the font alone.
/// Forgets what it measured when the fonts installed change. For the thread of the windows only.
class MeasuredTexts {
public:
    explicit MeasuredTexts(const QWidget& widget);
    TextWidths operator()(const QString& text);
    /// The width of `text` laid out with `flags`, as a label measures its own.
    int laidOut(const QString& text, int flags);
    /// The widest box of `texts`. Those whose letters, weighed one by one, leave them short of the widest
    /// measured so far by more than the font's widest letter are not measured: the heaviest go first.
    int widestBox(const QStringList& texts);

    struct Known; ///< what a font's texts measured so far

private:
    /// The sum of the advances of `text`'s letters, each alone.
    qreal letterWeight(const QString& text);

    /// The first letter past those of the languages that the program writes, which set each letter alone.
    static constexpr char16_t firstJoiningLetter = 0x0300;

    QFontMetrics m_metrics;
    QFontMetricsF m_metricsF;
    std::shared_ptr<Known> m_known;
};

/// The widest of a list's entries, as `MeasuredTexts` gives them, and whether any shows a picture.
struct EntriesWidth {
    int advance = 0;
    int box = 0;
    bool pictures = false;
};
/// Weighs a list's entries once each time they or its font change, not at every size hint (a
/// `cutLongEntries` list does so already).
void weighEntriesOnce(QComboBox* list);
/// The widest of `list`'s entries: as last weighed where the list weighs them once and neither they nor
/// its font have changed since, else weighed now.
EntriesWidth widestEntries(const QComboBox& list);

/// A list of names that the catalogue, a user or a file gives (crops, soils, tubes, drippers, emitters,
/// fittings, cities) asks for no more than `listMostWidth` for its entries: where its window has more room,
/// it takes it, up to its longest entry; where it has not, a longer entry shows as `cutText` cuts it, whole
/// in the open list and in the tool tip, so that a long name leaves the layout its size. Other lists show
/// their entries whole.
void cutLongEntries(QComboBox* list);
bool cutsLongEntries(const QComboBox& list);
int listMostWidth(const QWidget& list);
/// `size`, a list's own least, no wider than `cutLongEntries` lets it be.
QSize boundedList(const QComboBox& list, QSize size);
/// `size`, a list's own, as wide as its longest entry needs where it cuts long entries, up to half its
/// window's width: the room it takes where there is room.
QSize wholeList(const QComboBox& list, QSize size);
/// The room that a closed list needs to show an entry `textWidth` wide, frame and arrow included.
int listWidthFor(const QComboBox& list, int textWidth);
/// Paints a closed `list` with its entry cut to its room, when it is cut; false when the list should paint
/// itself.
bool paintCutList(QComboBox& list);
/// Shows the whole entry of a cut `list` in a tool tip, for its `ToolTip` event; false for any other.
bool showCutList(QComboBox& list, QEvent* event);

/// A label for a name that the program shows (a maker, a city): it takes the room its layout gives, up to
/// its whole name, and never less than `listMostWidth`; a longer name shows cut, whole in its tool tip, so
/// that the layout keeps its size.
QLabel* nameLabel(const QString& name);
/// Makes a `nameLabel` ask from now on for the room of the longest of `names` that it may come to show, as
/// far as its room goes, so that a name chosen after another moves nothing beside it.
void roomForNames(QLabel* label, const QStringList& names);
/// Whether `label` is a `nameLabel`, which cuts a name longer than its room on purpose.
bool cutsLongName(const QLabel& label);

/// A label that shows its text as `cutText` cuts it to its room, whole in its tool tip: the read-outs and
/// the name labels.
class CutLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Whether the text needs more than the room inside the frame, margins included.
    bool cut() const;
};

} // namespace zirn
