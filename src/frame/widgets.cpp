#include "frame/widgets.h"

#include "frame/look.h"
#include "frame/number_field.h"
#include "frame/texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace zirn {

namespace {

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

/// Runs a command in place of a widget's own answer to Enter.
class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* watched, Command command) : QObject(watched), m_command(std::move(command))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!isEnter(event))
            return false;
        m_command();
        return true;
    }

private:
    Command m_command;
};

/// Swallows the characters typed into the widget it watches.
class TypingFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || isEnter(event))
            return false;
        const QString typed = static_cast<const QKeyEvent*>(event)->text();
        return !typed.isEmpty() && typed.front().isPrint();
    }
};

/// Finds the layout that holds `widget`, `layout` or one inside it, and the index of its item there.
std::pair<QLayout*, int> holderOf(QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return {layout, i};
        if (const auto inner = item->layout() ? holderOf(item->layout(), widget) : std::pair<QLayout*, int>{};
            inner.first)
            return inner;
    }
    return {};
}

/// The room that `list` gives an entry whose letters take `box`: up to `listMostWidth` where it cuts long
/// entries.
int entryRoom(const QComboBox& list, int box)
{
    return cutsLongEntries(list) ? std::min(box, listMostWidth(list)) : box;
}

/// The room of a closed list whose widest entry takes `widest`.
int closedListWidth(const QComboBox& list, int widest)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const QSize content(widest, list.sizeHint().height());
    return list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, &list).width();
}

/// The room that a list needs to show its longest entry closed, whatever it was told to size itself by, up
/// to `listMostWidth` where it cuts long entries.
int listWidth(const QComboBox& list)
{
    // The toolkit weighs a list's entries by the box of their letters, which may pass their advance.
    const EntriesWidth entries = widestEntries(list);
    int widest = entryRoom(list, entries.box);
    if (entries.pictures)
        widest += list.iconSize().width() + 4;
    return closedListWidth(list, widest);
}

/// The room that a list or field needs for its content; a list that cuts long entries, the least it takes.
int contentWidth(const QWidget& field)
{
    const auto* list = qobject_cast<const QComboBox*>(&field);
    if (list && cutsLongEntries(*list))
        return listWidth(*list);
    const int hint = field.sizeHint().width();
    return list ? std::max(hint, listWidth(*list)) : hint;
}

/// The most room that a list or field in the grid's column `column` needs for its content.
int widestInColumn(const QGridLayout& grid, int column)
{
    int widest = 0;
    for (int i = 0; i < grid.count(); ++i) {
        int row = 0, c = 0, rows = 0, columns = 0;
        grid.getItemPosition(i, &row, &c, &rows, &columns);
        const QWidget* other = grid.itemAt(i)->widget();
        if (c == column && columns == 1 && other && !other->isHidden() &&
            (qobject_cast<const QComboBox*>(other) || qobject_cast<const QLineEdit*>(other)))
            widest = std::max(widest, contentWidth(*other));
    }
    return widest;
}

/// Places the field it watches at the left of its layout's room, once it is shown in one. An item
/// aligned in its row keeps the room a stretching one has, so nothing around it moves; only the field
/// stays at its own width. A list never narrows below its longest entry. The fields of one column of a
/// grid take the width of the widest content among them, so that they line up. Both are weighed again
/// whenever the layout is laid out anew and whenever a list's entries change.
///
/// A field that only keeps its place (`weighs` false) has a most width of its own: it is put at the left
/// only where nothing shares its row, since a row gives the room beyond that most to its neighbours.
class LeftInRoom : public QObject {
public:
    LeftInRoom(QWidget* watched, bool weighs) : QObject(watched), m_field(watched), m_weighs(weighs)
    {
        watched->installEventFilter(this);
        if (auto* list = qobject_cast<QComboBox*>(watched); list && weighs) {
            weighEntriesOnce(list);
            // A list told to size itself by a number of letters asks for no new layout when it is filled.
            QAbstractItemModel* entries = list->model();
            for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
                connect(entries, changed, this, &LeftInRoom::refill);
            connect(entries, &QAbstractItemModel::modelReset, this, &LeftInRoom::refill);
            connect(entries, &QAbstractItemModel::dataChanged, this, &LeftInRoom::refill);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_field && event->type() == QEvent::Show)
            place();
        else if (watched == m_room && event->type() == QEvent::LayoutRequest)
            fit();
        return false;
    }

private:
    void place()
    {
        QLayout* top = m_field->parentWidget() ? m_field->parentWidget()->layout() : nullptr;
        const auto [layout, index] = top ? holderOf(top, m_field) : std::pair<QLayout*, int>{};
        if (!layout)
            return;
        const auto* box = qobject_cast<QBoxLayout*>(layout);
        const bool shared = box ? box->direction() <= QBoxLayout::RightToLeft && box->count() > 1 : true;
        if (QLayoutItem* item = layout->itemAt(index);
            !(item->alignment() & Qt::AlignHorizontal_Mask) && (m_weighs || !shared)) {
            item->setAlignment(item->alignment() | Qt::AlignLeft);
            m_field->updateGeometry(); // the item keeps its sizes until the field says they changed
        }
        if (!m_weighs)
            return;
        if (!m_room) {
            m_least = m_field->minimumWidth();
            m_room = m_field->parentWidget();
            m_room->installEventFilter(this);
        }
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &m_column, &rows, &columns);
            m_grid = grid;
        }
        fit();
    }

    /// The lists and fields that line up with a refilled list weigh it before it is next laid out: once for
    /// a whole filling, however many entries it adds one by one.
    void refill()
    {
        if (!m_room || m_refillDue)
            return;
        m_refillDue = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_refillDue = false;
                if (!m_room)
                    return;
                fit();
                QEvent request(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(m_room, &request);
            },
            Qt::QueuedConnection);
    }

    void fit()
    {
        if (!m_room)
            return; // weighed when first shown
        int needed = m_least;
        if (const auto* list = qobject_cast<const QComboBox*>(m_field))
            needed = std::max(needed, listWidth(*list));
        if (m_grid && m_grid->indexOf(m_field) >= 0)
            needed = std::max(needed, widestInColumn(*m_grid, m_column));
        m_field->setMinimumWidth(std::min(needed, m_field->maximumWidth()));
    }

    QWidget* m_field;
    bool m_weighs;            ///< the field's least width follows its content and its grid column
    QPointer<QWidget> m_room; ///< the widget whose layout holds the field
    QPointer<QGridLayout> m_grid;
    int m_column = 0;
    int m_least = 0; ///< the least width that the window asks for
    bool m_refillDue = false;
};

/// The most room that a read-out asks for, in digits of its font: a figure of any length leaves its window
/// within the screen, beside the other figures of its row.
constexpr int readoutMostDigits = 30;

int readoutMostWidth(const QWidget& readout)
{
    return readout.fontMetrics().horizontalAdvance(QString(readoutMostDigits, u'0'));
}

/// The most room that a read-out of figures asks for, in digits of its font: the widest figure a field
/// keeps, nine whole digits, the comma and six decimals.
constexpr int readoutFigureDigits = 16;

/// A framed label as wide as its text, up to the room of `readoutFigureDigits`, so that a result shown
/// leaves its window the size it has; or, `keepsRoom`, always that wide. A longer text shows as `cutText`
/// cuts it, and whole in its tool tip.
class Readout : public CutLabel {
public:
    explicit Readout(bool keepsRoom) : m_keepsRoom(keepsRoom) {}

    QSize sizeHint() const override { return bounded(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return bounded(QLabel::minimumSizeHint()); }

private:
    QSize bounded(QSize size) const
    {
        const int frame = 2 * (frameWidth() + margin());
        const int most = fontMetrics().horizontalAdvance(QString(readoutFigureDigits, u'0')) + frame;
        return {m_keepsRoom ? most : std::min(size.width(), most), size.height()};
    }

    bool m_keepsRoom;
};

/// A read-only line as wide as its text, up to the room of a read-out; a longer text shows cut in the
/// middle, as in a read-out.
class ReadOnlyText : public QLineEdit {
public:
    ReadOnlyText(const QString& name, const QString& text) : QLineEdit(text)
    {
        setObjectName(name);
        setReadOnly(true);
        setMinimumWidth(56);
        connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
    }

    QSize sizeHint() const override
    {
        const QSize typing = QLineEdit::sizeHint();
        // A line to type in is made for 17 letters; this one needs the room of its own, and a little air.
        constexpr int air = 4;
        const int letters =
            fontMetrics().horizontalAdvance(text()) + air - fontMetrics().horizontalAdvance(u'x') * 17;
        const int most =
            readoutMostWidth(*this) + typing.width() - fontMetrics().horizontalAdvance(u'x') * 17;
        return {std::max(minimumWidth(), std::min(typing.width() + letters, most)), typing.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override { return showCutText(*this, event) || QLineEdit::event(event); }

    void paintEvent(QPaintEvent* event) override
    {
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        if (!paintCutText(*this, frame))
            QLineEdit::paintEvent(event);
    }
};

void commitFocusedField()
{
    if (auto* field = qobject_cast<NumberField*>(QApplication::focusWidget()))
        field->commit();
}

template <class Box>
Box* fill(Box* box, std::initializer_list<Item> items)
{
    for (const Item& item : items) {
        if (auto* const* widget = std::get_if<QWidget*>(&item.content))
            box->addWidget(*widget, item.stretch);
        else if (auto* const* layout = std::get_if<QLayout*>(&item.content))
            box->addLayout(*layout, item.stretch);
        else
            box->addStretch(item.stretch);
    }
    return box;
}

void paintGround(QLabel* label, const QColor& ground, const QColor& ink)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::Active, QPalette::WindowText, ink);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, ink);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

} // namespace

QLabel* label(const QString& text, const QString& name)
{
    auto* made = new QLabel;
    made->setObjectName(name);
    made->setTextFormat(Qt::PlainText);
    made->setText(text);
    return made;
}

QLabel* heading(const QString& text, const QString& name)
{
    QLabel* made = label(text, name);
    QFont font = made->font();
    font.setBold(true);
    made->setFont(font);
    made->setAlignment(Qt::AlignCenter);
    made->setMargin(4);
    made->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    paintGround(made, colors::heading, colors::brand);
    return made;
}

namespace {

QLabel* readout(const QString& name, bool keepsRoom)
{
    auto* made = new Readout(keepsRoom);
    made->setObjectName(name);
    made->setTextFormat(Qt::PlainText);
    made->setFrameShape(QFrame::StyledPanel);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    made->setMargin(2);
    made->setMinimumWidth(56);
    made->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fitToContent(made);
    paintGround(made, colors::heading, Qt::black);
    return made;
}

} // namespace

QLabel* readout(const QString& name)
{
    return readout(name, false);
}

QLabel* figureReadout(const QString& name)
{
    return readout(name, true);
}

QLineEdit* readOnlyText(const QString& name, const QString& text)
{
    auto* made = new ReadOnlyText(name, text);
    fitToContent(made);
    return made;
}

QPushButton* button(const QString& name, const QString& text, Command command)
{
    auto* made = new QPushButton(text);
    made->setObjectName(name);
    made->setAutoDefault(false);
    QObject::connect(made, &QPushButton::clicked, made, [command = std::move(command)] {
        commitFocusedField();
        command();
    });
    pressOnEnter(made);
    return made;
}

void pressOnEnter(QAbstractButton* button)
{
    new EnterFilter(button, [button] { button->click(); });
}

namespace {

/// Where a tip of `size` says its word on `field`: under it, else over it, inside the field's window and over
/// none of its buttons, which a click must still reach; under it where neither place is free.
QPoint tipPlace(const QWidget& field, QSize size)
{
    const QWidget* window = field.window();
    const QRect inside(window->mapToGlobal(QPoint()), window->size());
    const QPoint corner = field.mapToGlobal(QPoint());
    const int x = std::max(inside.left(), std::min(corner.x(), inside.right() + 1 - size.width()));
    const auto free = [&](QPoint place) {
        const QRect tip(place, size);
        return inside.contains(tip) &&
               std::ranges::none_of(window->findChildren<QAbstractButton*>(), [&](auto* b) {
                   return b->isVisible() && tip.intersects(QRect(b->mapToGlobal(QPoint()), b->size()));
               });
    };
    const QPoint under(x, corner.y() + field.height());
    const QPoint over(x, corner.y() - size.height());
    return free(under) || !free(over) ? under : over;
}

} // namespace

void tipUnder(QWidget& field, const QString& text)
{
    QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), text, &field);
    for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->inherits("QTipLabel") && tip->isVisible()) {
            // A window narrower than the tip has it on as many lines as it takes.
            if (auto* said = qobject_cast<QLabel*>(tip); said && tip->width() > field.window()->width()) {
                said->setWordWrap(true);
                said->setFixedWidth(field.window()->width());
                said->adjustSize();
            }
            tip->ensurePolished();
            tip->resize(tip->size().expandedTo(tip->sizeHint()));
            tip->move(tipPlace(field, tip->frameGeometry().size())); // where its frame, if any, goes
            if (tip->windowHandle())
                tip->windowHandle()->setFlag(Qt::WindowTransparentForInput);
        }
}

QPushButton* commandButton(const QString& name, Icon picture, const QString& text, const QString& toolTip,
                           Command command)
{
    QPushButton* made = button(name, text, std::move(command));
    made->setIcon(icon(picture));
    made->setIconSize({22, 22});
    made->setToolTip(toolTip);
    made->setMinimumSize(104, 32);
    return made;
}

QPushButton* helpButton(const QString& name, Command command)
{
    QPushButton* made = button(name, "?", std::move(command));
    made->setFixedWidth(24);
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}

QAction* addCommand(QMenu* menu, const QString& name, const QString& text, Command command,
                    const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu, [command = std::move(command)] {
        commitFocusedField();
        command();
    });
    return action;
}

QMenu* addSubmenu(QMenu* menu, const QString& name, const QString& text)
{
    QMenu* submenu = menu->addMenu(text);
    submenu->setObjectName(name);
    return submenu;
}

QHBoxLayout* row(std::initializer_list<Item> items)
{
    return fill(new QHBoxLayout, items);
}

QVBoxLayout* column(std::initializer_list<Item> items)
{
    return fill(new QVBoxLayout, items);
}

QWidget* panel(QLayout* layout, const QString& name)
{
    auto* made = new QWidget;
    made->setObjectName(name);
    layout->setContentsMargins({});
    made->setLayout(layout);
    return made;
}

namespace {

class NarrowPanel : public QWidget {
public:
    QSize sizeHint() const override { return {minimumSizeHint().width(), QWidget::sizeHint().height()}; }
};

} // namespace

QWidget* narrowPanel(QLayout* layout, const QString& name)
{
    auto* made = new NarrowPanel;
    made->setObjectName(name);
    layout->setContentsMargins({});
    made->setLayout(layout);
    return made;
}

QGroupBox* group(const QString& title, QLayout* layout, const QString& name)
{
    auto* made = new QGroupBox(title);
    made->setObjectName(name);
    layout->setContentsMargins(6, 6, 6, 6);
    made->setLayout(layout);
    return made;
}

QGroupBox* namedFields(const QString& names, std::initializer_list<Item> items, const QString& name)
{
    static const QRegularExpression apart("\\s{3,}");
    const QStringList captions = names.trimmed().split(apart);
    auto* grid = new QGridLayout;
    int column = 0;
    for (const Item& item : items) {
        if (column < captions.size())
            grid->addWidget(label(captions[column]), 0, column);
        if (auto* const* widget = std::get_if<QWidget*>(&item.content))
            grid->addWidget(*widget, 1, column);
        else if (auto* const* layout = std::get_if<QLayout*>(&item.content))
            grid->addLayout(*layout, 1, column);
        grid->setColumnStretch(column++, item.stretch);
    }
    return group({}, grid, name);
}

QWidget* scrolling(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

void onEnterFocus(QWidget* from, std::function<QWidget*()> next)
{
    new EnterFilter(from, [from, next = std::move(next)] {
        if (auto* field = qobject_cast<NumberField*>(from))
            field->commit();
        // A refused value may have sent the user elsewhere.
        if (QWidget* target = from->window()->focusWidget() == from ? next() : nullptr)
            target->setFocus(Qt::TabFocusReason);
    });
}

void fitToContent(QWidget* field)
{
    QSizePolicy policy = field->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Maximum);
    field->setSizePolicy(policy);
    new LeftInRoom(field, true);
}

void roomForEntries(std::initializer_list<QComboBox*> lists, const QStringList& entries)
{
    // Lists of one font share the measure of their entries: each is measured once.
    std::vector<std::pair<QFont, int>> widestByFont;
    for (QComboBox* list : lists) {
        auto known = std::ranges::find(widestByFont, list->font(), &std::pair<QFont, int>::first);
        if (known == widestByFont.end()) {
            known = widestByFont.insert(widestByFont.end(),
                                        {list->font(), MeasuredTexts(*list).widestBox(entries)});
        }
        list->setMinimumWidth(
            std::max(list->minimumWidth(), closedListWidth(*list, entryRoom(*list, known->second))));
    }
}

void keepLeft(QWidget* field)
{
    new LeftInRoom(field, false);
}

void refuseTyping(std::initializer_list<QWidget*> lists)
{
    for (QWidget* list : lists)
        list->installEventFilter(new TypingFilter(list));
}

void chainEnter(const QList<QWidget*>& widgets)
{
    const bool ring = widgets.size() > 1 && widgets.first() == widgets.last();
    for (qsizetype i = 0; i + 1 < widgets.size(); ++i) {
        const QList<QWidget*> after = ring ? widgets.mid(i + 1) + widgets.mid(1, i) : widgets.mid(i + 1);
        onEnterFocus(widgets[i], [after] {
            const auto usable = std::find_if(after.begin(), after.end(), [](const QWidget* widget) {
                return widget->isVisible() && widget->isEnabled();
            });
            return usable == after.end() ? nullptr : *usable;
        });
    }
}

void reveal(QWidget* widget)
{
    for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(page);
        else if (stack)
            stack->setCurrentWidget(page);
    }
    widget->setFocus(Qt::OtherFocusReason);
}

void closeOnEscape(QWidget* window)
{
    new QShortcut(QKeySequence(Qt::Key_Escape), window, window, &QWidget::close);
}

Dialog::Dialog(const QString& name, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(words::tituloPrograma(Idioma::Portugues));
    setModal(true);
}

} // namespace zirn
