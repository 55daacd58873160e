#pragma once

#include "frame/estado_programa.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

// The program's windows as a user opens them, for timing how long each takes to appear and for weighing the
// process with all of them open.

namespace zirn::bench {

/// A window that is made, shown and left open.
struct Janela {
    const char* nome;
    QSize tamanho; ///< empty: its own size hint
    std::function<QWidget*(EstadoPrograma&)> criar;
    bool dentro = true; ///< opens inside the main window's area, else floats beside it
};

/// The design and tool windows that the main window opens, and its calendar.
std::span<const Janela> janelas();

/// A modal window: `abrir` runs it until it is closed.
struct Modal {
    const char* nome; ///< its object name
    std::function<void(QWidget* parent, EstadoPrograma&)> abrir;
};

/// The sprinkler editor's new record, and the selection's print dialog.
const Modal& editor();
const Modal& dialogoImpressao();

/// The size that the main window leaves to a design window on a 1920 x 1080 screen.
inline constexpr QSize areaGrande{1916, 960};

/// Shows `janela`, by `como` when given, and returns once it has been painted whole. False when it never was.
bool mostrar(QWidget& janela, const std::function<void()>& como = {});

/// Opens a modal window, runs `aberta` once it has been painted whole, then cancels it. False when it was
/// never painted.
bool abrirModal(const Modal& modal, QWidget* parent, EstadoPrograma& estado,
                const std::function<void()>& aberta);

/// Resident and peak memory of this process, in MB.
struct UsoMemoria {
    double residente = 0;
    double pico = 0;
};
UsoMemoria usoMemoria();

} // namespace zirn::bench
