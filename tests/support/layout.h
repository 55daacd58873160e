#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>

// A cheap look at a window as it is shown: what a user would see cut off or covered.

namespace zirn::test {

/// The faults of the visible part of `window`: a control that sticks out of the widget it lies in,
/// two controls side by side that cover each other, a text wider or taller than the control that shows
/// it, a list or number field much wider than its content, a tab that cannot be seen, a grid whose columns
/// need a horizontal scroll bar, a window larger than `screen`. Each fault names the controls.
QStringList layoutFaults(const QWidget& window, QSize screen);

/// The names of the controls that `key` gives the focus to, one press after another, from `first` on;
/// `first` leads the list, which ends after `count` names.
QStringList focusWalk(QWidget& window, const QString& first, Qt::Key key, int count);

} // namespace zirn::test
