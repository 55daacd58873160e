#pragma once

class QFileDialog;

namespace zirn {

/// Makes `dialog` the program's own whatever the desktop offers: its texts follow the program's language
/// and its file list writes dates and sizes in the program's locale, where the toolkit's list would write
/// them in the system's.
void localizeFileDialog(QFileDialog& dialog);

} // namespace zirn
