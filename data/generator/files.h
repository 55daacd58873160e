#pragma once

#include "base/result.h"

#include <QDir>

namespace zirn::sample {

/// Writes into `target`, making the folders of `relative` unless they are there in another case.
Status writeFile(const QDir& target, const QString& relative, const QByteArray& bytes);

Status writePages(const QDir& sources, const QDir& target);
Status writePictures(const QDir& sources, const QDir& target);

} // namespace zirn::sample
