#pragma once

#include <QIcon>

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

} // namespace zirn
