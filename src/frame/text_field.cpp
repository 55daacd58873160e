#include "frame/text_field.h"

#include "base/line_file.h"

#include <QLineEdit>
#include <QToolTip>

namespace zirn {

namespace {

/// `text` without the letters of `fora`, taken letter by letter, not by halves of one.
QString sem(const QString& text, const QString& fora)
{
    const QList<uint> deFora = fora.toUcs4();
    QList<uint> kept;
    for (const uint c : text.toUcs4())
        if (!deFora.contains(c))
            kept << c;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

} // namespace

void soLetrasDoArquivo(QLineEdit* line, Idioma idioma)
{
    // Only an edit is looked at: a text that the program puts there stays as it came.
    QObject::connect(line, &QLineEdit::textEdited, line, [line, idioma](const QString& text) {
        const int at = line->cursorPosition();
        const QString before = letrasCompostas(text.left(at));
        const QString after = letrasCompostas(text.mid(at));
        const QString fora = foraDoArquivo(before + after);
        if (fora.isEmpty() && before + after == text)
            return;
        const QString kept = sem(before, fora);
        line->setText(kept + sem(after, fora));
        line->setCursorPosition(static_cast<int>(kept.size()));
        if (fora.isEmpty())
            return;
        const Texto& mensagem = fora.toUcs4().size() == 1 ? letraForaDoArquivo : letrasForaDoArquivo;
        QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())), QString(mensagem(idioma)).arg(fora),
                           line);
    });
}

} // namespace zirn
