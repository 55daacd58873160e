#include "frame/text_field.h"

#include "base/line_file.h"
#include "frame/widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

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

constexpr Texto letraFora{
    "%1 não guarda a letra \"%2\", que foi deixada de fora: use as letras do português "
    "ou do espanhol.",
    "%1 no guarda la letra \"%2\", que fue dejada de lado: use las letras del portugués "
    "o del español."};
constexpr Texto letrasFora{"%1 não guarda as letras \"%2\", que foram deixadas de fora: use as letras do "
                           "português ou do espanhol.",
                           "%1 no guarda las letras \"%2\", que fueron dejadas de lado: use las letras del "
                           "portugués o del español."};
constexpr Texto arquivo{"O arquivo", "El archivo"};
constexpr Texto bancoDeDados{"O banco de dados", "La base de datos"};

} // namespace

QString letrasDeFora(const QString& fora, GuardaTexto guarda, Idioma idioma)
{
    const Texto& mensagem = fora.toUcs4().size() == 1 ? letraFora : letrasFora;
    const Texto& onde = guarda == GuardaTexto::BancoDeDados ? bancoDeDados : arquivo;
    return QString(mensagem(idioma)).arg(onde(idioma), fora);
}

void soLetrasDoArquivo(QLineEdit* line, Idioma idioma, GuardaTexto guarda, int limite)
{
    // Only an edit is looked at: a text that the program puts there stays as it came.
    QObject::connect(line, &QLineEdit::textEdited, line, [line, idioma, guarda, limite](const QString& text) {
        const int at = line->cursorPosition();
        const QString before = letrasCompostas(text.left(at));
        const QString after = letrasCompostas(text.mid(at));
        const QString fora = foraDoArquivo(before + after);
        QString kept = sem(before, fora);
        QString rest = sem(after, fora);
        // What was typed or pasted ends at the cursor: its last letters go first, as the field's own limit
        // takes them.
        if (const qsizetype excess = kept.size() + rest.size() - limite; limite > 0 && excess > 0) {
            const qsizetype fromKept = std::min(excess, kept.size());
            kept.chop(fromKept);
            rest.chop(excess - fromKept);
        }
        if (kept + rest == text)
            return;
        line->setText(kept + rest);
        line->setCursorPosition(static_cast<int>(kept.size()));
        if (fora.isEmpty())
            return;
        tipUnder(*line, letrasDeFora(fora, guarda, idioma));
    });
}

namespace {

/// Brings the start of its line's text into view as the focus leaves the line, or the list whose line it is
/// (which hands the line its focus events itself, past the line's filters).
class InicioAoSair : public QObject {
public:
    explicit InicioAoSair(QLineEdit* line) : QObject(line), m_line(line) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_line->setCursorPosition(0);
        return false;
    }

private:
    QLineEdit* m_line;
};

} // namespace

void mostrarInicio(QLineEdit* line)
{
    auto* filtro = new InicioAoSair(line);
    line->installEventFilter(filtro);
    if (auto* lista = qobject_cast<QComboBox*>(line->parentWidget()); lista && lista->lineEdit() == line)
        lista->installEventFilter(filtro);
    QObject::connect(line, &QLineEdit::textChanged, line, [line] {
        if (!line->hasFocus())
            line->setCursorPosition(0);
    });
}

} // namespace zirn
