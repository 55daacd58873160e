#include "frame/text_field.h"

#include "base/line_file.h"

#include <QLineEdit>
#include <QToolTip>

namespace zirn {

void soLetrasDoArquivo(QLineEdit* line, Idioma idioma)
{
    // Only an edit is looked at: a text that the program puts there stays as it came.
    QObject::connect(line, &QLineEdit::textEdited, line, [line, idioma](const QString& text) {
        const QString fora = foraDoArquivo(text);
        if (fora.isEmpty())
            return;
        QString kept;
        int cursor = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (fora.contains(text[i]))
                continue;
            kept += text[i];
            if (i < line->cursorPosition())
                ++cursor;
        }
        line->setText(kept);
        line->setCursorPosition(cursor);
        QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())),
                           QString(letraForaDoArquivo(idioma)).arg(fora), line);
    });
}

} // namespace zirn
