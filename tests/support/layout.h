#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>

// A cheap look at a window as it is shown: what a user would see cut off or covered.

namespace zirn::test {

/// The faults of the visible part of `window`: a control that sticks out of the widget it lies in,
/// two controls side by side that cover each other, a text wider or taller than the control that shows
/// it, a tab that cannot be seen, a window larger than `screen`. Each fault names the controls.
QStringList layoutFaults(const QWidget& window, QSize screen);

/// The input controls of `window` in the order that Tab walks them, from `first`, by name.
QStringList tabOrder(QWidget& window, const QString& first, int count);

} // namespace zirn::test
