#pragma once

#include "base/texto.h"

class QWidget;

// The modal panels of picture buttons. Each closes on a choice and gives it; the main window acts on it.

namespace zirn {

enum class Destino {
    Selecao,
    Aspersao,
    Microaspersao,
    Gotejamento,
    Calculadora,
    Conversor,
    Usuario,
    Fundo,
    Calendario,
    ManualBombas,
    ManualSubmersas
};

std::optional<Destino> showSuporte(QWidget* parent, Idioma idioma);
std::optional<Destino> showDimensionamento(QWidget* parent, Idioma idioma);
std::optional<Destino> showEscolhaIrrigacao(QWidget* parent, Idioma idioma);

} // namespace zirn
