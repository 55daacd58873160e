#include "frame/cut_text.h"

#include "base/cut_figure.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>
#include <optional>
#include <vector>

namespace zirn {

namespace {

/// The room in which a label draws its text: inside its frame and margins.
QRect labelRoom(const QLabel& label)
{
    const int margin = label.margin();
    return label.contentsRect().adjusted(margin, margin, -margin, -margin);
}

/// The room in which a line edit draws its text: what the style gives, less its text margins and the
/// small margins that the line keeps inside them.
QRect textRoom(const QLineEdit& line, const QStyleOptionFrame& frame)
{
    constexpr int horizontal = 2; // as the line edit itself keeps
    constexpr int vertical = 1;
    return line.style()
        ->subElementRect(QStyle::SE_LineEditContents, &frame, &line)
        .marginsRemoved(line.textMargins())
        .adjusted(horizontal, vertical, -horizontal, -vertical);
}

/// The frame of `line` as far as the room for its text goes.
QStyleOptionFrame frameOf(const QLineEdit& line)
{
    QStyleOptionFrame frame;
    frame.initFrom(&line);
    frame.rect = line.contentsRect();
    frame.lineWidth =
        line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &line) : 0;
    return frame;
}

/// Shows `text`, which its control shows cut, whole in a tool tip: on lines no wider than half its screen, so
/// that a long name can be read to its end.
void showWholeText(QWidget& control, QEvent* event, const QString& text)
{
    const QScreen* screen = control.screen();
    const int room = screen ? screen->availableGeometry().width() / 2 : 512;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       linesWithin(QToolTip::font(), text, room), &control);
}

} // namespace

QString linesWithin(const QFont& font, const QString& text, int width)
{
    // Each line keeps the blank it ends at, so that the lines put together are the text.
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    const QStringList words = text.split(' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = i + 1 < words.size() ? words[i] + ' ' : words[i];
        if (metrics.horizontalAdvance((line + word).trimmed()) <= width) {
            line += word;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        // A word longer than the line is cut where the line ends.
        line.clear();
        for (const QChar letter : word) {
            if (!line.trimmed().isEmpty() && metrics.horizontalAdvance((line + letter).trimmed()) > width) {
                lines << line;
                line.clear();
            }
            line += letter;
        }
    }
    lines << line;
    return lines.join('\n');
}

QString cutText(const QFontMetrics& metrics, const QString& text, int room)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    const auto width = [&](const QString& shown) { return double(metrics.horizontalAdvance(shown)); };
    if (const std::optional<QString> figure = cutFigure(text, room, width))
        return *figure;
    return metrics.elidedText(text, Qt::ElideMiddle, room);
}

namespace {

/// The font in which a widget measures its texts: its own, at the resolution of its screen.
struct MeasuringFont {
    QFont font;
    int dpi = 0;

    friend bool operator==(const MeasuringFont&, const MeasuringFont&) = default;
};

size_t qHash(const MeasuringFont& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.dpi);
}

MeasuringFont measuringFont(const QWidget& widget)
{
    return {widget.font(), widget.logicalDpiY()};
}

} // namespace

struct MeasuredTexts::Known {
    QHash<QString, TextWidths> widths;
    /// Each letter's advance alone, by its code below `firstJoiningLetter`; below zero where not yet weighed.
    std::vector<qreal> letters;
    QHash<std::pair<QString, int>, int> laidOut; ///< by text and flags

    /// A bound to what the run keeps, far above the names that one font shows in a run.
    void keepBounded()
    {
        constexpr qsizetype most = 50000;
        if (widths.size() + laidOut.size() < most)
            return;
        widths.clear();
        laidOut.clear();
    }
};

namespace {

/// The widths of the texts measured so far, for each font. It lives with the application, and forgets them
/// when the fonts installed change, which may change the letters a font resolves to.
class KnownWidths : public QObject {
public:
    static KnownWidths& instance()
    {
        static QPointer<KnownWidths> known;
        if (!known)
            known = new KnownWidths;
        return *known;
    }

    std::shared_ptr<MeasuredTexts::Known> of(const MeasuringFont& font)
    {
        std::shared_ptr<MeasuredTexts::Known>& known = m_fonts[font];
        if (!known)
            known = std::make_shared<MeasuredTexts::Known>();
        return known;
    }

private:
    KnownWidths() : QObject(QCoreApplication::instance())
    {
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { m_fonts.clear(); });
    }

    QHash<MeasuringFont, std::shared_ptr<MeasuredTexts::Known>> m_fonts;
};

/// Weighs a list's entries again only once they or its font have changed.
class WeighedEntries : public QObject {
public:
    explicit WeighedEntries(QComboBox* list) : QObject(list), m_list(list) {}

    EntriesWidth widest()
    {
        if (m_model != m_list->model())
            follow(m_list->model());
        if (MeasuringFont font = measuringFont(*m_list); !m_widest || font != m_font) {
            m_widest = weigh(*m_list);
            m_font = std::move(font);
        }
        return *m_widest;
    }

    static EntriesWidth weigh(const QComboBox& list)
    {
        MeasuredTexts measure(list);
        EntriesWidth widest;
        for (int i = 0; i < list.count(); ++i) {
            const TextWidths entry = measure(list.itemText(i));
            widest.advance = std::max(widest.advance, entry.advance);
            widest.box = std::max(widest.box, entry.box);
            widest.pictures = widest.pictures || !list.itemIcon(i).isNull();
        }
        return widest;
    }

private:
    void follow(QAbstractItemModel* model)
    {
        if (m_model)
            m_model->disconnect(this);
        m_model = model;
        m_widest.reset();
        if (!model)
            return;
        const auto forget = [this] { m_widest.reset(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, forget);
        connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
        connect(model, &QAbstractItemModel::rowsMoved, this, forget);
        connect(model, &QAbstractItemModel::modelReset, this, forget);
        connect(model, &QAbstractItemModel::layoutChanged, this, forget);
        connect(model, &QAbstractItemModel::dataChanged, this, forget);
    }

    QComboBox* m_list;
    QPointer<QAbstractItemModel> m_model;
    std::optional<EntriesWidth> m_widest;
    MeasuringFont m_font; ///< the font of `m_widest`
};

} // namespace

MeasuredTexts::MeasuredTexts(const QWidget& widget)
    : m_metrics(widget.fontMetrics()), m_metricsF(widget.font()),
      m_known(KnownWidths::instance().of(measuringFont(widget)))
{
}

TextWidths MeasuredTexts::operator()(const QString& text)
{
    if (const auto known = m_known->widths.constFind(text); known != m_known->widths.cend())
        return *known;
    m_known->keepBounded();
    const int advance = m_metrics.horizontalAdvance(text);
    return *m_known->widths.insert(text, {advance, std::max(advance, m_metrics.boundingRect(text).width())});
}

int MeasuredTexts::widestBox(const QStringList& texts)
{
    // Each text's letters weighed one by one, from the widths of the font's letters: a text shows no wider
    // than that and a letter more, which covers the pairs that the font sets apart and the overhang of its
    // ends past its advance. The widest by that weight go first, and the texts that cannot pass the widest
    // measured so far are not measured.
    const qreal letra = m_metrics.maxWidth();
    std::vector<std::pair<qreal, const QString*>> pesados;
    pesados.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        pesados.emplace_back(letterWeight(text), &text);
    std::ranges::stable_sort(pesados, std::ranges::greater(), &std::pair<qreal, const QString*>::first);
    int widest = 0;
    for (const auto& [peso, text] : pesados) {
        if (peso + letra <= widest)
            break;
        widest = std::max(widest, (*this)(*text).box);
    }
    return widest;
}

qreal MeasuredTexts::letterWeight(const QString& text)
{
    qreal weight = 0;
    for (const QChar letter : text) {
        // A letter that may join its neighbours into another shape, or half of one, weighs as the widest.
        if (letter.unicode() >= firstJoiningLetter) {
            weight += m_metrics.maxWidth();
            continue;
        }
        std::vector<qreal>& letters = m_known->letters;
        if (letters.empty())
            letters.assign(firstJoiningLetter, -1);
        qreal& known = letters[letter.unicode()];
        if (known < 0)
            known = m_metricsF.horizontalAdvance(letter);
        weight += known;
    }
    return weight;
}

int MeasuredTexts::laidOut(const QString& text, int flags)
{
    const std::pair<QString, int> key{text, flags};
    if (const auto known = m_known->laidOut.constFind(key); known != m_known->laidOut.cend())
        return *known;
    m_known->keepBounded();
    return *m_known->laidOut.insert(key,
                                    m_metrics.boundingRect(QRect(0, 0, 2000, 2000), flags, text).width());
}

namespace {

WeighedEntries* weighedEntries(const QComboBox& list)
{
    // Without a meta-object of its own, it is found by its type.
    for (QObject* child : list.children())
        if (auto* weighed = dynamic_cast<WeighedEntries*>(child))
            return weighed;
    return nullptr;
}

} // namespace

void weighEntriesOnce(QComboBox* list)
{
    if (!weighedEntries(*list))
        new WeighedEntries(list);
}

EntriesWidth widestEntries(const QComboBox& list)
{
    if (WeighedEntries* weighed = weighedEntries(list))
        return weighed->widest();
    return WeighedEntries::weigh(list);
}

namespace {

/// The share of its window's width that a list of long names asks for at most: a row short of room takes
/// from all its items alike, so a list that asked for a long name's whole width would leave its neighbours
/// none.
constexpr int shareOfWindow = 2;

/// Weighs the list again whenever its window changes its width, which bounds what it asks for.
class FollowsWindow : public QObject {
public:
    explicit FollowsWindow(QComboBox* list) : QObject(list), m_list(list) { list->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && event->type() == QEvent::Show && m_window != m_list->window()) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = m_list->window();
            m_window->installEventFilter(this);
        } else if (watched == m_window && event->type() == QEvent::Resize &&
                   static_cast<QResizeEvent*>(event)->size().width() !=
                       static_cast<QResizeEvent*>(event)->oldSize().width()) {
            m_list->updateGeometry();
        }
        return false;
    }

private:
    QComboBox* m_list;
    QPointer<QWidget> m_window;
};

} // namespace

void cutLongEntries(QComboBox* list)
{
    // A list that adjusts to its contents resizes itself to them as it is filled, past its room; this one
    // is as wide as its layout lets it be.
    if (list->sizeAdjustPolicy() == QComboBox::AdjustToContents)
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (!cutsLongEntries(*list))
        new FollowsWindow(list);
    weighEntriesOnce(list);
    list->setProperty("cutsLongEntries", true);
    list->updateGeometry();
}

bool cutsLongEntries(const QComboBox& list)
{
    return list.property("cutsLongEntries").toBool();
}

int listMostWidth(const QWidget& list)
{
    constexpr int leastLetters = 22;
    const auto* combo = qobject_cast<const QComboBox*>(&list);
    const int letters = std::max(leastLetters, combo ? combo->minimumContentsLength() : 0);
    return list.fontMetrics().averageCharWidth() * letters;
}

namespace {

QStyleOptionComboBox listOption(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    option.currentText = list.currentText();
    option.currentIcon = list.itemIcon(list.currentIndex());
    option.iconSize = list.iconSize();
    return option;
}

/// The room in which a closed list draws its entry.
int listTextRoom(const QComboBox& list)
{
    const QStyleOptionComboBox option = listOption(list);
    int room = list.style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
                   .width() -
               2;
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    return room;
}

/// What a closed list shows of its entry.
QString shownEntry(const QComboBox& list)
{
    return cutText(list.fontMetrics(), list.currentText(), listTextRoom(list));
}

/// A label that asks for the room of its text where there is room, and where there is not no more than
/// `listMostWidth`, so that a neighbour that takes the spare room leaves it that much: it paints its text cut
/// to the room it gets.
/// It keeps from the start the room of the names that it may show (`roomForNames`), so that choosing another
/// moves nothing beside it.
class NameLabel : public CutLabel {
public:
    using CutLabel::CutLabel;

    QSize sizeHint() const override
    {
        const QSize own = QLabel::sizeHint();
        return {std::max(own.width(), widestName() + frame()), own.height()};
    }

    QSize minimumSizeHint() const override
    {
        const QSize whole = QLabel::minimumSizeHint();
        const int room = std::max(whole.width(), widestName() + frame());
        return {std::min(room, listMostWidth(*this) + frame()), whole.height()};
    }

    void keepRoomFor(const QStringList& names)
    {
        m_names = names;
        m_widest.reset();
        updateGeometry();
    }

private:
    /// The room around the text: what the label asks for beside it, also while it shows none.
    int frame() const
    {
        if (!text().isEmpty())
            return QLabel::minimumSizeHint().width() - textWidth(text());
        const QMargins around = contentsMargins();
        const int indented = indent() >= 0      ? indent()
                             : frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2
                                                : 0;
        return around.left() + around.right() + 2 * margin() + indented;
    }

    /// The width of `name` as the label measures its own text.
    int textWidth(const QString& name) const
    {
        keepMeasuresTrue();
        if (!m_shown || m_shown->first != name)
            m_shown = {name, measure(name)};
        return m_shown->second;
    }

    int widestName() const
    {
        keepMeasuresTrue();
        if (!m_widest) {
            MeasuredTexts measure(*this);
            m_widest = 0;
            for (const QString& name : m_names)
                m_widest = std::max(*m_widest, measure.laidOut(name, int(alignment())));
        }
        return *m_widest;
    }

    int measure(const QString& name) const { return MeasuredTexts(*this).laidOut(name, int(alignment())); }

    /// Forgets the widths measured once the font or the alignment that they were measured in change.
    void keepMeasuresTrue() const
    {
        MeasuredIn now{font(), logicalDpiY(), alignment()};
        if (now == m_measuredIn)
            return;
        m_measuredIn = std::move(now);
        m_widest.reset();
        m_shown.reset();
    }

    struct MeasuredIn {
        QFont font;
        int dpi = 0;
        Qt::Alignment alignment;

        friend bool operator==(const MeasuredIn&, const MeasuredIn&) = default;
    };

    QStringList m_names;
    // The widths measured: a layout asks for the label's size far more often than its names change.
    mutable MeasuredIn m_measuredIn;
    mutable std::optional<int> m_widest;                    ///< of `m_names`
    mutable std::optional<std::pair<QString, int>> m_shown; ///< the text shown last, and its width
};

} // namespace

int listWidthFor(const QComboBox& list, int textWidth)
{
    const QStyleOptionComboBox option = listOption(list);
    return list.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(textWidth, list.fontMetrics().height()), &list)
        .width();
}

QSize boundedList(const QComboBox& list, QSize size)
{
    if (!cutsLongEntries(list))
        return size;
    const int most = listWidthFor(list, listMostWidth(list));
    return {std::min(size.width(), std::max(most, list.minimumWidth())), size.height()};
}

QSize wholeList(const QComboBox& list, QSize size)
{
    if (!cutsLongEntries(list))
        return size;
    int widest = widestEntries(list).advance;
    // A longer name asks for no more than its share of the window, so that it leaves its neighbours theirs.
    widest = std::min(widest, std::max(listMostWidth(list), list.window()->width() / shareOfWindow));
    return {std::max(size.width(), listWidthFor(list, widest)), size.height()};
}

bool paintCutList(QComboBox& list)
{
    const QString shown = shownEntry(list);
    if (shown == list.currentText())
        return false;
    QStylePainter painter(&list);
    QStyleOptionComboBox option = listOption(list);
    option.subControls = QStyle::SC_All;
    if (list.hasFocus())
        option.state |= QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shown;
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    return true;
}

bool showCutList(QComboBox& list, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !list.toolTip().isEmpty() ||
        shownEntry(list) == list.currentText())
        return false;
    showWholeText(list, event, list.currentText());
    return true;
}

QLabel* nameLabel(const QString& name)
{
    auto* made = new NameLabel;
    made->setObjectName(name);
    made->setTextFormat(Qt::PlainText);
    return made;
}

void roomForNames(QLabel* label, const QStringList& names)
{
    if (auto* made = dynamic_cast<NameLabel*>(label))
        made->keepRoomFor(names);
}

bool cutsLongName(const QLabel& label)
{
    return dynamic_cast<const NameLabel*>(&label) != nullptr;
}

QString shownText(const QLabel& label)
{
    return cutText(label.fontMetrics(), label.text(), labelRoom(label).width());
}

QString shownText(const QLineEdit& line)
{
    const int room = textRoom(line, frameOf(line)).width();
    if (line.hasFocus() && !line.isReadOnly())
        return line.text();
    return cutText(line.fontMetrics(), line.text(), room);
}

bool paintCutText(QLineEdit& line, const QStyleOptionFrame& frame)
{
    const QString shown = shownText(line);
    if (shown == line.text())
        return false;
    QPainter painter(&line);
    line.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, &line);
    line.style()->drawItemText(
        &painter, textRoom(line, frameOf(line)),
        static_cast<int>(QStyle::visualAlignment(
            line.layoutDirection(), (line.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter)),
        line.palette(), line.isEnabled(), shown, QPalette::Text);
    return true;
}

bool showCutText(QLineEdit& line, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !line.toolTip().isEmpty() || shownText(line) == line.text())
        return false;
    showWholeText(line, event, line.text());
    return true;
}

bool CutLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && cut()) {
        showWholeText(*this, event, text());
        return true;
    }
    return QLabel::event(event);
}

void CutLabel::paintEvent(QPaintEvent* event)
{
    if (!cut())
        return QLabel::paintEvent(event);
    // The frame alone: the label's own painting would draw the whole text over it.
    QFrame::paintEvent(event); // NOLINT(bugprone-parent-virtual-call)
    QPainter painter(this);
    style()->drawItemText(&painter, labelRoom(*this), static_cast<int>(alignment()), palette(), isEnabled(),
                          shownText(*this), foregroundRole());
}

bool CutLabel::cut() const
{
    return shownText(*this) != text();
}

} // namespace zirn
