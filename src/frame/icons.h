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
    Run,
    // The fittings of a pipe, in the order of the selection window's palette.
    Curva45,
    Curva90,
    Joelho45,
    Joelho90,
    LuvaReducao,
    RegistroAngulo,
    RegistroGaveta,
    RegistroGlobo,
    SaidaCanalizacao,
    TPassagemDireta,
    TSaidaBilateral,
    TSaidaLateral,
    Uniao,
    ValvulaPe,
    RetencaoHorizontal,
    RetencaoVertical,
};

/// The program's line icons. They are built in, so they show whatever the data folder holds.
QIcon icon(Icon which);

QLabel* iconLabel(Icon which, int size, const QString& name);

} // namespace zirn
