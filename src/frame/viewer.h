#pragma once

#include "base/texto.h"

class QWidget;

namespace zirn {

/// Shows a page, a PDF document or a text file in a window of the program's own, and waits.
void showInViewer(QWidget* parent, Idioma idioma, const QString& path);

bool isPdfFile(const QString& path);

} // namespace zirn
