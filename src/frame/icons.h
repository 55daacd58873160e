#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QLabel;

namespace zirn {

enum class Icon {
    Pump,
    Curves,
    Design,
    Company,
    Services,
    Support,
    Language,
    Exit,
    Help,
    Document,
    Calculator,
    Converter,
    User,
    Background,
    Calendar,
    Sprinkler,
    MicroSprinkler,
    Drip,
    New,
    Open,
    Save,
    Print,
    Close,
    Run
};

/// The program's line icons. They are built in, so they show whatever the data folder holds.
QIcon icon(Icon which);

QLabel* iconLabel(Icon which, int size, const QString& name);

/// An SVG drawing on a square of `side` pixels over `background`, `margin` pixels inside its edges.
QPixmap svgPicture(const QString& svg, int side, double margin = 0,
                   const QColor& background = Qt::transparent);

} // namespace zirn
