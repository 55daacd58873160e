#pragma once

#include "base/result.h"

#include <QDir>
#include <QMap>

#include <vector>

namespace zirn::sample {

using Parameters = QMap<QString, QString>;

/// One file of the data folder, in one language, with everything substituted.
struct Output {
    QString path;
    Parameters parameters;
    QString text;
};

/// Whom an output whose path names no language serves: the Portuguese program alone (a page of its own), or
/// both languages (a picture), in which case it may hold no text of one language.
enum class WrittenOnce { ForPortuguese, ForBothLanguages };

/// The outputs of all the source files in `folder`, whose notation README.md describes. Each text is put
/// as {{corpo}} into the definition named `wrapper`. Every output also sees `fixed`, the figures that the
/// generator computes, under their own names.
Result<std::vector<Output>> expandSources(const QDir& folder, const QString& wrapper,
                                          const Parameters& fixed = {},
                                          WrittenOnce once = WrittenOnce::ForPortuguese);

} // namespace zirn::sample
