#pragma once

#include <QMap>
#include <QStringList>
#include <QWidget>

// What a window shows, control by control, to tell whether an action left it as it was.

namespace zirn::test {

/// Every named control of `window`, shown or not, by its name: a field's or label's text, a list's choice, a
/// check's state, a frame's title and each cell of a grid ("name[row,column]"). A name met again is
/// numbered ("name#2").
using Snapshot = QMap<QString, QString>;
/// Whether a snapshot also tells which controls are greyed (" (off)" after their value).
enum class Enabling { Ignored, Recorded };
Snapshot snapshotOf(const QWidget& window, Enabling enabling = Enabling::Ignored);

/// The entries of `snapshot` that belong to the controls `names`, grid cells included.
Snapshot only(const Snapshot& snapshot, const QStringList& names);

/// The entries in which `after` differs from `before`, one line each: "name: before -> after".
QStringList differences(const Snapshot& before, const Snapshot& after);

} // namespace zirn::test
