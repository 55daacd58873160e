#pragma once

#include "frame/cut_text.h"
#include "frame/icons.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionFrame>

#include <functional>
#include <variant>

// Small pieces from which the windows are put together in code.

namespace zirn {

using Command = std::function<void()>;

/// A label of plain text.
QLabel* label(const QString& text, const QString& name = {});
/// A title band over a panel.
QLabel* heading(const QString& text, const QString& name = {});
/// A framed label for a computed value, as wide as the value, up to the room of the widest figure a field
/// keeps; a longer text shows cut (`cutText`).
QLabel* readout(const QString& name);
/// A read-out for a result of any size, a tool's: it keeps the room of the widest figure a field keeps,
/// whatever it shows, so that nothing beside it moves as its figure changes.
QLabel* figureReadout(const QString& name);
/// A read-only line of text, as wide as its text.
QLineEdit* readOnlyText(const QString& name, const QString& text = {});

/// Enter presses the button while it has the focus, as Space does.
void pressOnEnter(QAbstractButton* button);

/// Says `text` in a tip just under `field`, where it stands over the next control: a click there reaches that
/// control, not the tip, so that what the user types next goes where the user clicked. The tip stays inside
/// the field's window and off its buttons: just over the field where under it it would cover one.
void tipUnder(QWidget& field, const QString& text);

/// Before `command` runs, the number being typed in the button's window is committed. Enter presses it.
QPushButton* button(const QString& name, const QString& text, Command command);
/// A large button with a picture, for the row under a window's tabs.
QPushButton* commandButton(const QString& name, Icon picture, const QString& text, const QString& toolTip,
                           Command command);
/// A small "?" button.
QPushButton* helpButton(const QString& name, Command command);
QAction* addCommand(QMenu* menu, const QString& name, const QString& text, Command command,
                    const QKeySequence& shortcut = {});
QMenu* addSubmenu(QMenu* menu, const QString& name, const QString& text);

/// An item of a `row` or a `column`, with its share of the spare room.
struct Item {
    Item(QWidget* widget, int share = 0) : content(widget), stretch(share) {}
    Item(QLayout* layout, int share = 0) : content(layout), stretch(share) {}
    constexpr Item() = default;

    std::variant<std::monostate, QWidget*, QLayout*> content;
    int stretch = 1;
};
/// Empty room that grows.
inline constexpr Item spare;

QHBoxLayout* row(std::initializer_list<Item> items);
QVBoxLayout* column(std::initializer_list<Item> items);

/// A plain widget around `layout`, without margins.
QWidget* panel(QLayout* layout, const QString& name = {});
/// A plain widget around `layout` that asks for no more width than its content needs, so that a neighbour
/// with a share of the spare room takes the rest: it then keeps its place whatever that neighbour holds.
QWidget* narrowPanel(QLayout* layout, const QString& name = {});
/// A titled frame around `layout`.
QGroupBox* group(const QString& title, QLayout* layout, const QString& name = {});
/// A frame whose caption names the items of its row one by one, apart by runs of blanks: each name stands
/// over the left edge of its item, however wide the window. Items past the named ones follow unnamed.
QGroupBox* namedFields(const QString& names, std::initializer_list<Item> items, const QString& name = {});
/// `widget` keeps its room in its layout while it is hidden, so that nothing around it moves; returns it.
template <class W>
W* keepingRoomWhenHidden(W* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}
/// Lets `content` scroll where the screen is too small for it.
QWidget* scrolling(QWidget* content);

/// Enter in `from` commits it and moves the focus to `next()`, when that gives a widget.
void onEnterFocus(QWidget* from, std::function<QWidget*()> next);
/// Enter walks these widgets in order, passing over the hidden and the disabled. Repeat the first at
/// the end to make a ring.
void chainEnter(const QList<QWidget*>& widgets);

/// The list or field keeps the width its content needs, at the left of the room its layout gives it: a
/// wider window leaves that room empty instead of stretching the field across it. The room itself is
/// shared out as before, so the controls around the field keep their places. A list keeps the room of its
/// longest entry, however it was told to size itself. In a column of a grid the fields take the column's
/// width, to line up.
void fitToContent(QWidget* field);

/// Lists whose entries follow a choice made elsewhere keep from the start the room of the widest of
/// `entries`, all that they may come to hold, so that each keeps its width whatever is chosen. Before the
/// lists are first shown, and with `fitToContent`, which then keeps that room as the least.
void roomForEntries(std::initializer_list<QComboBox*> lists, const QStringList& entries);

/// A field of a fixed most width stands at the left of a room wider than that, where nothing beside it
/// takes the rest, so that its caption stays over it.
void keepLeft(QWidget* field);

/// Typing into these lists changes nothing: only a pick from them does, and Enter still moves on.
void refuseTyping(std::initializer_list<QWidget*> lists);

/// Turns every tab and stack that hides `widget`, and gives it the focus.
void reveal(QWidget* widget);

/// Escape closes `window`, a tool window that stands beside the main window, as it closes a dialog.
void closeOnEscape(QWidget* window);

/// A modal dialog under the program's title.
class Dialog : public QDialog {
public:
    Dialog(const QString& name, QWidget* parent);
};

} // namespace zirn
