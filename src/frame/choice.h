#pragma once

#include "base/texto.h"
#include "frame/widgets.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <utility>
#include <vector>

namespace zirn {

/// A closed drop-down list whose entries carry values, so that no caption is ever compared. Only the
/// user's choice is reported, and only one that changes the entry shown: choosing again the entry in
/// force changes nothing. Filling the list, `setValue` and `setCurrentIndex` are silent.
template <class T>
class Choice : public QComboBox {
public:
    explicit Choice(const QString& name, QWidget* parent = nullptr) : QComboBox(parent)
    {
        setObjectName(name);
        setMaxVisibleItems(20);
        setSizeAdjustPolicy(AdjustToContents);
        setFocusPolicy(Qt::StrongFocus);
        fitToContent(this);
        // A user's choice moves the index before it is reported; choosing the entry shown does not.
        connect(this, &QComboBox::currentIndexChanged, this, [this] { m_moved = true; });
        connect(this, &QComboBox::activated, this, [this] { m_changed = std::exchange(m_moved, false); });
    }

    /// With the entries of a `Named` or `Unit` table.
    template <class Table>
    Choice(const QString& name, const Table& table, Idioma idioma, QWidget* parent = nullptr)
        : Choice(name, parent)
    {
        for (const auto& entry : table)
            add(entry.name(idioma), entry.value);
    }

    void add(const QString& text, T value)
    {
        m_values.push_back(std::move(value));
        addItem(text);
        setItemData(count() - 1, text, Qt::ToolTipRole); // whole in the open list, where it is cut
        m_moved = false;
    }

    /// An entry that the list shows when its value is set, but that the user cannot choose: the popup greys
    /// it and the keys pass over it.
    void addShown(const QString& text, T value)
    {
        add(text, std::move(value));
        if (auto* items = qobject_cast<QStandardItemModel*>(model()))
            items->item(count() - 1)->setFlags(Qt::NoItemFlags);
    }

    void reset()
    {
        clear();
        m_values.clear();
        m_moved = false;
    }

    std::optional<T> value() const
    {
        return currentIndex() < 0 ? std::nullopt
                                  : std::optional<T>(m_values[static_cast<std::size_t>(currentIndex())]);
    }

    /// Shows no entry when none has that value.
    void setValue(const T& value)
    {
        const auto found = std::find(m_values.begin(), m_values.end(), value);
        setCurrentIndex(found == m_values.end() ? -1 : static_cast<int>(found - m_values.begin()));
    }

    /// Shows an entry without reporting it.
    void setCurrentIndex(int index)
    {
        QComboBox::setCurrentIndex(index);
        m_moved = false;
    }

    /// Calls `chosen(T)` at each choice of the user's that changes the entry shown.
    template <class Slot>
    void onChosen(Slot chosen)
    {
        // The slot gets a copy: it may refill the list.
        connect(this, &QComboBox::activated, this, [this, chosen](int index) {
            if (m_changed && index >= 0 && index < count())
                chosen(T(m_values[static_cast<std::size_t>(index)]));
        });
    }

    /// Calls `chosen(T)` at each choice of the user's, also of the entry shown: for a list whose choice is
    /// a command, as a palette whose entry is taken again.
    template <class Slot>
    void onEachChoice(Slot chosen)
    {
        connect(this, &QComboBox::activated, this, [this, chosen](int index) {
            if (index >= 0 && index < count())
                chosen(T(m_values[static_cast<std::size_t>(index)]));
        });
    }

    /// Where it cuts long entries, as wide as its longest where there is room, and no narrower than
    /// `listMostWidth` where there is not: a longer entry then shows cut, whole in the tool tip.
    QSize sizeHint() const override { return wholeList(*this, QComboBox::sizeHint()); }
    QSize minimumSizeHint() const override { return boundedList(*this, QComboBox::minimumSizeHint()); }

protected:
    bool event(QEvent* event) override { return showCutList(*this, event) || QComboBox::event(event); }
    void paintEvent(QPaintEvent* event) override
    {
        if (!paintCutList(*this))
            QComboBox::paintEvent(event);
    }

private:
    std::vector<T> m_values;
    bool m_moved = false;   ///< the index moved since it was last set or chosen
    bool m_changed = false; ///< the choice being reported moved it
};

} // namespace zirn
