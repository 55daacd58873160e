#pragma once

#include "base/result.h"
#include "sources.h"

#include <QDir>

namespace zirn::sample {

/// Writes into `target`, making the folders of `relative` unless they are there in another case.
Status writeFile(const QDir& target, const QString& relative, const QByteArray& bytes);

/// The pages see `figures`, which the generator computes from the pump table, as parameters.
Status writePages(const QDir& sources, const QDir& target, const Parameters& figures);
Status writePictures(const QDir& sources, const QDir& target);

} // namespace zirn::sample
