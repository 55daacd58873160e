#include "support/layout.h"

#include "frame/number_field.h"
#include "frame/widgets.h"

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
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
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

/// A framed label that shows a computed value, or a read-only line.
bool isReadout(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->frameShape() != QFrame::NoFrame && !label->wordWrap();
    // A number field read-only for a while keeps its own rule.
    const auto* line = qobject_cast<const QLineEdit*>(widget);
    return line && line->isReadOnly() && !qobject_cast<const NumberField*>(line) &&
           !qobject_cast<const QComboBox*>(line->parentWidget());
}

/// A list, a number field or a read-out: it needs the room of its entries or digits, and no more. Grids,
/// charts, text views, pictures and the boxes of typed sentences are left to grow.
bool fitsItsContent(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const NumberField*>(widget) || isReadout(widget);
}

/// The room that `widget` needs: its content's, or what the window asks for as its least width. A
/// read-only line needs its text's, whatever Qt would give a line to type in.
int neededWidth(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget); line && isReadout(line)) {
        constexpr int margins = 12; // frame and text margins
        return std::max({line->fontMetrics().horizontalAdvance(line->text()) + margins,
                         line->minimumSizeHint().width(), line->minimumWidth()});
    }
    int longest = 0; // a list shows each of its entries closed
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        if (cutsLongEntries(*list))
            longest = std::min(longest, listMostWidth(*list));
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        longest = list->style()
                      ->sizeFromContents(QStyle::CT_ComboBox, &option, {longest, list->height()}, list)
                      .width();
    }
    return std::max(
        {widget->sizeHint().width(), widget->minimumSizeHint().width(), widget->minimumWidth(), longest});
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
        m_top = &top;
        if (top.width() > m_screen.width() + slack || top.height() > m_screen.height() + slack)
            fault(QString("%1 is %2 x %3, larger than the screen")
                      .arg(nameOf(&top))
                      .arg(top.width())
                      .arg(top.height()));
        inside(top);
        for (const Caption& caption : m_captions)
            standsOver(caption);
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
            if (isControl(widget) || fitsItsContent(widget)) {
                m_shown.push_back({widget, onWindow(widget, widget->rect()), fitsItsContent(widget)});
                captions(widget);
            }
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
            // A name label cuts a long name on purpose, where it has less room than a list of names.
            const int needed = cutsLongName(*label)
                                   ? std::min(label->sizeHint().width(), listMostWidth(*label))
                                   : label->sizeHint().width();
            const bool cut =
                label->wordWrap()
                    ? label->heightForWidth(label->width()) > label->height() + slack
                    : needed > label->width() + slack || label->sizeHint().height() > label->height() + slack;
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
            // Closed, a list shows whichever of its entries is chosen: the longest must fit, unless it is a
            // name longer than a list of names takes, which shows cut on purpose.
            QString longest = list->currentText().trimmed();
            for (int i = 0; i < list->count(); ++i)
                if (const QString entry = list->itemText(i).trimmed();
                    metrics.horizontalAdvance(entry) > metrics.horizontalAdvance(longest))
                    longest = entry;
            constexpr int margins = 4;
            const int needed = cutsLongEntries(*list)
                                   ? std::min(metrics.horizontalAdvance(longest), listMostWidth(*list))
                                   : metrics.horizontalAdvance(longest);
            if (needed + margins > field.width())
                fault(where(list) + " cuts \"" + longest + '"');
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            if (qobject_cast<const QComboBox*>(field->parentWidget()))
                return;
            // A figure longer than the room that the line asks for shows cut in the middle, on purpose.
            constexpr int margins = 8;
            const bool inTheMiddle =
                shownText(*field) != field->text() && field->width() >= field->sizeHint().width();
            if (metrics.horizontalAdvance(field->text()) + margins > field->width() && !inTheMiddle)
                fault(where(field) + " cuts \"" + field->text() + '"');
        } else if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            // A grid shows all its columns: one reached only by scrolling sideways is as good as cut.
            if (table->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                table->horizontalScrollBar()->maximum() > slack)
                fault(where(table) + " hides " + QString::number(table->horizontalScrollBar()->maximum()) +
                      " px of its columns behind a scroll bar");
        } else if (const auto* area = qobject_cast<const QScrollArea*>(widget)) {
            // A page that scrolls sideways hides its right edge: the screens it is made for hold it whole.
            if (area->horizontalScrollBar()->isVisible() && area->horizontalScrollBar()->maximum() > slack)
                fault(where(area) + " hides " + QString::number(area->horizontalScrollBar()->maximum()) +
                      " px of its page behind a scroll bar");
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

    /// A control as it lies on the window, and whether it is a list or field that a caption may name.
    struct Shown {
        const QWidget* widget;
        QRect rect;
        bool field;
    };
    /// One caption of a label or of a frame's title, which may hold several apart by runs of blanks.
    struct Caption {
        const QWidget* owner;
        QString text;
        QRect rect;
    };

    QRect onWindow(const QWidget* widget, const QRect& rect) const
    {
        return rect.translated(widget->mapTo(m_top, QPoint()));
    }

    /// Keeps the captions of `widget` that stand on a line of their own: a frame's title, a label
    /// without a control beside it.
    void captions(const QWidget* widget)
    {
        QRect line;
        QString text;
        int start = 0;
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            if (box->title().isEmpty() || box->isCheckable())
                return;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
            line = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            text = box->title();
            start = line.left() + (line.width() - box->fontMetrics().horizontalAdvance(text)) / 2;
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A heading is a band over a whole panel, not the caption of one field.
            if (label->text().isEmpty() || label->wordWrap() || isReadout(label) ||
                label->autoFillBackground() || label->textFormat() == Qt::RichText)
                return;
            text = label->text();
            line = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
            const int width = label->fontMetrics().horizontalAdvance(text);
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            start = align & Qt::AlignRight     ? line.right() - width
                    : align & Qt::AlignHCenter ? line.left() + (line.width() - width) / 2
                                               : line.left();
        } else {
            return;
        }
        const QFontMetrics metrics = widget->fontMetrics();
        static const QRegularExpression piece("\\S+(?: {1,2}\\S+)*");
        for (auto match = piece.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QRect rect(start + metrics.horizontalAdvance(text.left(found.capturedStart())), line.top(),
                             metrics.horizontalAdvance(found.captured()), line.height());
            m_captions.push_back({widget, found.captured(), onWindow(widget, rect)});
        }
    }

    /// A caption that a list or field of its frame or panel lies right under stands over it: at its left
    /// edge, over its middle or at its right edge, as captions line up. Under a caption, the first control
    /// counts: a caption over a label that names a list from the side is that label's.
    void standsOver(const Caption& caption)
    {
        const auto within = [](const QWidget* inner, const QWidget* outer) {
            for (; inner; inner = inner->parentWidget())
                if (inner == outer)
                    return true;
            return false;
        };
        const bool title = qobject_cast<const QGroupBox*>(caption.owner);
        const QWidget* scope = title ? caption.owner : caption.owner->parentWidget();
        // A label beside a control captions it from the side, or is its unit.
        const int middle = caption.rect.center().y();
        if (!title && std::ranges::any_of(m_shown, [&](const Shown& other) {
                return within(other.widget, scope) && other.rect.top() <= middle &&
                       middle <= other.rect.bottom() && !qobject_cast<const QLabel*>(other.widget) &&
                       !within(caption.owner, other.widget);
            }))
            return;
        // A frame may stand its content in the middle of a taller row.
        const int gap = caption.owner->fontMetrics().height() * (title ? 2 : 1);
        std::vector<const Shown*> under;
        for (const Shown& other : m_shown)
            if (within(other.widget, scope) && !within(caption.owner, other.widget) &&
                other.rect.top() >= caption.rect.bottom() - slack &&
                other.rect.top() <= caption.rect.bottom() + gap)
                under.push_back(&other);
        const auto overlaps = [&](const Shown* s) {
            return s->rect.left() < caption.rect.right() && caption.rect.left() < s->rect.right();
        };
        std::vector<const Shown*> over;
        std::ranges::copy_if(under, std::back_inserter(over), overlaps);
        if (!over.empty()) {
            const int top =
                std::ranges::min(over, {}, [](const Shown* s) { return s->rect.top(); })->rect.top();
            std::erase_if(over, [&](const Shown* s) { return s->rect.top() > top + 4; });
            const Shown* below = std::ranges::min(over, {}, [](const Shown* s) { return s->rect.left(); });
            const QRect c = caption.rect, f = below->rect;
            constexpr int tolerance = 16;
            if (below->field && std::abs(c.left() - f.left()) > tolerance &&
                std::abs(c.center().x() - f.center().x()) > tolerance &&
                std::abs(c.right() - f.right()) > tolerance)
                fault(QString("caption \"%1\" of %2 stands %3 px off the left edge of %4")
                          .arg(caption.text, where(caption.owner))
                          .arg(c.left() - f.left())
                          .arg(where(below->widget)));
            return;
        }
        std::erase_if(under, [](const Shown* s) { return !s->field; });
        if (under.empty())
            return;
        const Shown* nearest = std::ranges::min(
            under, {}, [&](const Shown* s) { return std::abs(s->rect.left() - caption.rect.left()); });
        fault(QString("caption \"%1\" of %2 stands over nothing, %3 px from %4")
                  .arg(caption.text, where(caption.owner))
                  .arg(nearest->rect.left() - caption.rect.left())
                  .arg(where(nearest->widget)));
    }

    QSize m_screen;
    const QWidget* m_top = nullptr;
    std::vector<Shown> m_shown;
    std::vector<Caption> m_captions;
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
