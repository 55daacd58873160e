#include "charts/metricas.h"

#include <array>

namespace zirn {

namespace {

constexpr double twipsPorPonto = 20;
constexpr double espacamentoLinha = 1.15;
constexpr int larguraPadrao = 556; ///< of a digit, in thousandths of the font size

/// Advance widths of the printable ASCII characters, in thousandths of the font size.
constexpr std::array<short, 95> larguras{
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // space to /
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // @ to O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // P to _
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // ` to o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,      // p to ~
};

int larguraCaractere(QChar c)
{
    if (c == QChar(0x00B2) || c == QChar(0x00B3))
        return 333;
    if (c == QChar(0x00B0))
        return 400;
    if (c.unicode() > 0x7E) {
        // An accented letter is as wide as its letter.
        const QString base = QString(c).normalized(QString::NormalizationForm_D);
        if (!base.isEmpty() && base[0].unicode() <= 0x7E)
            c = base[0];
    }
    if (c.unicode() < 0x20 || c.unicode() > 0x7E)
        return larguraPadrao;
    return larguras[c.unicode() - 0x20];
}

} // namespace

double larguraTexto(const QString& texto, double pontos)
{
    int milesimos = 0;
    for (const QChar c : texto)
        milesimos += larguraCaractere(c);
    return milesimos / 1000.0 * pontos * twipsPorPonto;
}

double alturaLinha(double pontos)
{
    return pontos * twipsPorPonto * espacamentoLinha;
}

} // namespace zirn
