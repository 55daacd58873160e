#pragma once

#include "frame/estado_programa.h"
#include "selection/entradas.h"

#include <functional>
#include <string_view>

class QWidget;

namespace zirn::selecao {

/// What a tab of the selection window may do with the window's inputs.
class EditorEntradas {
public:
    virtual const Entradas& entradas() const = 0;
    /// Applies `mudanca`, then the rule of the field `campo` with its message, and shows the inputs again.
    virtual void editar(std::string_view campo, const std::function<void(Entradas&)>& mudanca) = 0;
    virtual EstadoPrograma& estadoPrograma() const = 0;
    virtual Idioma idiomaJanela() const = 0;
    /// Turning to the results tab checks the inputs and selects, unless the result shown is of these inputs.
    virtual void mostrarAba(Aba aba) = 0;

protected:
    ~EditorEntradas() = default;
};

} // namespace zirn::selecao
