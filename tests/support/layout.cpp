#include "support/layout.h"

#include "frame/number_field.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

namespace zirn::test {

namespace {

constexpr int slack = 1; // pixels that rounding may give or take

QString nameOf(const QWidget* widget)
{
    QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
        name += " \"" + label->text().left(40) + '"';
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty())
        name += " \"" + button->text() + '"';
    if (const auto* box = qobject_cast<const QGroupBox*>(widget); box && !box->title().isEmpty())
        name += " \"" + box->title() + '"';
    return name;
}

QString where(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            path.prepend(w->objectName());
    return path.join('/') + " (" + nameOf(widget) + ')';
}

QString withoutMnemonic(QString text)
{
    return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

/// Qt's composite controls draw their insides themselves: they are looked at whole.
bool isComposite(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTabBar*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QMenuBar*>(widget) ||
           qobject_cast<const QToolBar*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

/// Controls that must not cover one another.
bool isControl(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           isComposite(widget);
}

/// A list or a number field: it needs the room of its entries or digits, and no more. Grids, charts, text
/// views, pictures and the boxes of typed or shown sentences are left to grow.
bool fitsItsContent(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const NumberField*>(widget);
}

/// The room that `widget` needs: its content's, or what the window asks for as its least width.
int neededWidth(const QWidget* widget)
{
    return std::max({widget->sizeHint().width(), widget->minimumSizeHint().width(), widget->minimumWidth()});
}

/// The grid, if any, that holds `widget` in `layout` or in a layout inside it, and the widget's index there.
std::pair<const QGridLayout*, int> gridOf(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return {qobject_cast<const QGridLayout*>(layout), i};
        if (const auto inner =
                item->layout() ? gridOf(item->layout(), widget) : std::pair<const QGridLayout*, int>{};
            inner.first)
            return inner;
    }
    return {nullptr, 0};
}

/// What `widget` needs to line up with the lists and fields above and below it in a grid: the most that
/// any of them needs.
int columnWidth(const QWidget* widget)
{
    const QLayout* top = widget->parentWidget() ? widget->parentWidget()->layout() : nullptr;
    const auto [grid, index] = top ? gridOf(top, widget) : std::pair<const QGridLayout*, int>{};
    if (!grid)
        return 0;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    int widest = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int c = 0;
        grid->getItemPosition(i, &row, &c, &rows, &columns);
        const QWidget* other = grid->itemAt(i)->widget();
        if (c == column && other && other->isVisible() && fitsItsContent(other))
            widest = std::max(widest, neededWidth(other));
    }
    return widest;
}

/// A scroll area's content may be larger than what shows of it.
bool scrolls(const QWidget* parent)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area && area->viewport() == parent;
}

class Inspection {
public:
    explicit Inspection(QSize screen) : m_screen(screen) {}

    void window(const QWidget& top)
    {
        if (top.width() > m_screen.width() + slack || top.height() > m_screen.height() + slack)
            fault(QString("%1 is %2 x %3, larger than the screen")
                      .arg(nameOf(&top))
                      .arg(top.width())
                      .arg(top.height()));
        inside(top);
    }

    QStringList faults;

private:
    void fault(const QString& text) { faults << text; }

    void inside(const QWidget& parent)
    {
        QList<const QWidget*> controls;
        for (const QObject* object : parent.children()) {
            const auto* widget = qobject_cast<const QWidget*>(object);
            if (!widget || widget->isWindow() || !widget->isVisible())
                continue;
            const QRect room = parent.rect().adjusted(-slack, -slack, slack, slack);
            if (!scrolls(&parent) && !qobject_cast<const QMdiSubWindow*>(widget) &&
                !room.contains(widget->geometry()))
                fault(where(widget) + " sticks out of " + nameOf(&parent));
            text(widget);
            width(widget);
            if (isControl(widget))
                controls << widget;
            if (!isComposite(widget))
                inside(*widget);
        }
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRect common = controls[i]->geometry() & controls[j]->geometry();
                if (common.width() > slack && common.height() > slack)
                    fault(where(controls[i]) + " and " + nameOf(controls[j]) + " cover each other");
            }
    }

    void text(const QWidget* widget)
    {
        const QFontMetrics metrics = widget->fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                return;
            const bool cut = label->wordWrap()
                                 ? label->heightForWidth(label->width()) > label->height() + slack
                                 : label->sizeHint().width() > label->width() + slack ||
                                       label->sizeHint().height() > label->height() + slack;
            if (cut)
                fault(where(label) + " cuts its text");
        } else if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
            if (widget->sizeHint().width() > widget->width() + slack)
                fault(where(widget) + " cuts its text");
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            const QString caption = withoutMnemonic(button->text());
            if (caption.isEmpty())
                return;
            const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            constexpr int frame = 8; // the style's margins and frame
            if (metrics.horizontalAdvance(caption) + picture + frame > button->width() ||
                metrics.height() > button->height())
                fault(where(button) + " cuts its caption");
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            constexpr int titleMargins = 12;
            if (metrics.horizontalAdvance(box->title()) + titleMargins > box->width())
                fault(where(box) + " cuts its title");
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            option.frame = list->hasFrame();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            constexpr int margins = 4;
            if (metrics.horizontalAdvance(list->currentText().trimmed()) + margins > field.width())
                fault(where(list) + " cuts \"" + list->currentText() + '"');
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            if (field->parentWidget() && qobject_cast<const QComboBox*>(field->parentWidget()))
                return;
            constexpr int margins = 8;
            if (metrics.horizontalAdvance(field->text()) + margins > field->width())
                fault(where(field) + " cuts \"" + field->text() + '"');
        } else if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            // A grid shows all its columns: one reached only by scrolling sideways is as good as cut.
            if (table->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                table->horizontalScrollBar()->maximum() > slack)
                fault(where(table) + " hides " + QString::number(table->horizontalScrollBar()->maximum()) +
                      " px of its columns behind a scroll bar");
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                const QRect tab = bar->tabRect(i);
                constexpr int tabMargins = 8;
                if (tab.right() > bar->width() + slack || tab.left() < -slack)
                    fault(where(bar) + " hides its tab \"" + bar->tabText(i) + '"');
                else if (metrics.horizontalAdvance(withoutMnemonic(bar->tabText(i))) + tabMargins >
                         tab.width())
                    fault(where(bar) + " cuts its tab \"" + bar->tabText(i) + '"');
            }
        }
    }

    /// A field may be a little wider than it needs, to line up with its neighbours, but a wide screen
    /// must not stretch it.
    void width(const QWidget* widget)
    {
        if (!fitsItsContent(widget))
            return;
        const int needed = std::max(neededWidth(widget), columnWidth(widget));
        constexpr int allowance = 24;
        if (widget->width() > needed + allowance)
            fault(QString("%1 is %2 px wide for a content of %3 px")
                      .arg(where(widget))
                      .arg(widget->width())
                      .arg(needed));
    }

    QSize m_screen;
};

} // namespace

QStringList layoutFaults(const QWidget& window, QSize screen)
{
    QApplication::processEvents();
    Inspection inspection(screen);
    inspection.window(window);
    return inspection.faults;
}

QStringList focusWalk(QWidget& window, const QString& first, Qt::Key key, int count)
{
    QWidget* start = window.findChild<QWidget*>(first);
    if (!start)
        throw std::runtime_error("no control named " + first.toStdString());
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 1000);
    start->setFocus(Qt::TabFocusReason);
    QStringList walked;
    // The window's own focus: a tool window beside the main one may not be the active one.
    while (QWidget* focus = window.window()->focusWidget()) {
        // A list that can be typed in gives its focus to the field inside it.
        const QWidget* named =
            focus->objectName().isEmpty() && focus->parentWidget() ? focus->parentWidget() : focus;
        walked << named->objectName();
        if (walked.size() == count)
            break;
        QTest::keyClick(focus, key);
    }
    return walked;
}

} // namespace zirn::test
