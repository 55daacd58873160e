#pragma once

#include "editors/descricoes.h"
#include "frame/estado_programa.h"

#include <functional>

class QWidget;

// The catalogue editors as the design windows open them. Each waits until the user has closed it and
// tells what it wrote, so that the window can reload its lists and select the record again.

namespace zirn::editores {

enum class Fim {
    Nada,      ///< cancelled, or a write that failed and was given up
    Gravado,   ///< a record was added, changed or duplicated
    Excluido,  ///< the record was deleted
    Restaurado ///< the table holds its factory rows again
};

template <class R>
struct Desfecho {
    Fim fim = Fim::Nada;
    /// After `Gravado`: the record as stored, with its key, its model with the user's suffix and every
    /// number in the base unit of its column.
    std::optional<R> registro;

    bool mudouTabela() const { return fim != Fim::Nada; }
};

/// Of the rows that the design window offers: their models and makers are the names that an editor's lists
/// offer. Every row when empty.
template <class R>
using Oferecido = std::function<bool(const R&)>;

/// A record's figures as the design window's grid shows them, in the units it shows them in, which are those
/// that the edit window's unit lists start on: what the edit window shows.
template <class R>
using ComoNaGrade = std::function<R(const R&)>;

/// A new record. The editor's restore button closes it and offers the factory restore of its table.
template <class R>
Desfecho<R> novoRegistro(QWidget* parent, EstadoPrograma& estado, UnidadesIniciais unidades = {},
                         const Oferecido<R>& oferecido = {});

/// The record of that key: saved over it, duplicated or deleted. When no row has the key any more the user
/// is told so, and nothing opens. Its numbers show as `naGrade` gives them, where given; a number that the
/// user does not touch keeps its stored value.
template <class R>
Desfecho<R> editarRegistro(QWidget* parent, EstadoPrograma& estado, qint64 id, UnidadesIniciais unidades = {},
                           const Oferecido<R>& oferecido = {}, const ComoNaGrade<R>& naGrade = {});

/// Every dripper of the model, in a grid from which the user picks the one to change.
Desfecho<Gotejador> editarGotejadores(QWidget* parent, EstadoPrograma& estado, const QString& modelo,
                                      UnidadesIniciais unidades = {});

/// Shows the notice of the table's factory restore; whether the user had it done.
template <class R>
bool restaurarTabela(QWidget* parent, EstadoPrograma& estado);

/// A crop, added to the crop table; crops are neither changed nor deleted here.
std::optional<Cultura> novaCultura(QWidget* parent, EstadoPrograma& estado);

} // namespace zirn::editores
