#pragma once

#include "catalogue/agronomia.h"
#include "catalogue/avisos.h"
#include "catalogue/emissores.h"

#include <variant>
#include <vector>

// What the catalogue editors know of each table: its fields, their units, decimals and captions, and the
// store behind it. One editor window and one restore dialog work from these descriptions alone.

namespace zirn::editores {

enum class Modo { Novo, Edicao };

/// The units that the design window shows, with which an editor's unit lists start.
enum class VazaoInicial { MetrosCubicosHora, GaloesMinuto, LitrosHora };
struct UnidadesIniciais {
    bool pes = false; ///< lengths and pressures in feet, diameters in inches, areas in square feet
    VazaoInicial vazao = VazaoInicial::MetrosCubicosHora;
};

/// One entry of a unit list.
struct UnidadeCampo {
    Texto nome;
    double fator;                          ///< shown units per base unit
    std::optional<Modo> so = std::nullopt; ///< offered only in that window
};

/// A titled frame of the window; the controls that name the same one in a row share it.
struct Quadro {
    const char* nome;
    Texto titulo;
};

/// A text, with the names that the catalogue already holds for it, or free.
template <class R>
struct CampoTexto {
    const Quadro* quadro;
    const char* nome;
    QString& (*membro)(R&);
    /// Offers these names; null for a free text.
    QStringList (*conhecidos)(const std::vector<R>&) = nullptr;
    const char* vazio = "GENÉRICO"; ///< what an emptied field holds
    bool modelo = false;            ///< takes the user's suffix
    int tamanhoMaximo = 0;
    std::optional<Texto> rotulo = std::nullopt;
};

/// A closed list whose entries are terms in the current language.
template <class R>
struct CampoLista {
    const Quadro* quadro;
    const char* nome;
    QStringList (*entradas)(const std::vector<R>&, Idioma);
    QString (*ler)(const R&, Idioma);
    void (*gravar)(R&, const QString&, Idioma, const std::vector<R>&);
    std::optional<Texto> rotulo = std::nullopt;
};

/// A number, typed in the unit that its unit list shows and held in the base unit of its column.
template <class R>
struct CampoNumero {
    const Quadro* quadro;
    const char* nome;
    const char* nomeUnidade; ///< fields that name one list share it; null for a number without units
    double& (*membro)(R&);
    std::vector<UnidadeCampo> unidades;
    int casasNovo; ///< decimals kept in the base unit
    int casasEdicao;
    /// The entry with which the list starts.
    int (*unidadeInicial)(Modo, UnidadesIniciais) = nullptr;
    bool inteiro = false;
    std::optional<Texto> rotulo = std::nullopt; ///< beside a field without its own list
    std::optional<Texto> rotuloUnidade = std::nullopt;
    int casasVisiveis = 5; ///< of the number shown
    /// A record is not written while this number is 0: the sentence that asks for it.
    const Texto* exigido = nullptr;

    int casas(Modo modo) const { return modo == Modo::Novo ? casasNovo : casasEdicao; }
    /// The sentence with which the editor refuses to write `valor` (in the base unit), or null.
    const Texto* recusa(double valor) const { return exigido && !(valor > 0) ? exigido : nullptr; }
    std::vector<UnidadeCampo> unidadesDe(Modo modo) const;
    int inicial(Modo modo, UnidadesIniciais unidades) const;
};

template <class R>
using Controle = std::variant<CampoTexto<R>, CampoLista<R>, CampoNumero<R>>;

/// A table and its editor windows.
template <class R>
struct Descricao {
    const char* janelaNovo;
    const char* janelaEdicao; ///< null when records are only added
    const char* painel;       ///< the heading over the fields
    Texto titulo;
    bool editarTitulo = false; ///< "Editar " before the title of the edit window
    std::vector<Controle<R>> controles;
    /// Lists every row of the model in the edit window, which then edits the row clicked.
    bool gradeDoModelo = false;
    /// The known names and the unit lists in alphabetical order; else as the catalogue and the units come.
    bool listasOrdenadas = false;
    std::optional<Aviso> restauracao; ///< the notice of the factory restore, when the table has one
    std::optional<Aviso> ajuda;       ///< a page on the fields, behind a help button
    /// The names of the cancel buttons of the new-record and the edit window, and of the delete button.
    const char* botaoCancelarNovo = "SSCommand2";
    const char* botaoCancelarEdicao = "SSCommand2";
    const char* botaoExcluir = "cmdExcluir";

    Result<std::vector<R>> (*carregar)(const Database&);
    Result<qint64> (*inserir)(Database&, const R&);
    /// Write over, or delete, the row that the editor loaded while it holds what the editor loaded.
    Conferido<R> (*alterar)(Database&, const R& registro, const R& carregado) = nullptr;
    Conferido<R> (*excluir)(Database&, const R& carregado) = nullptr;
    Status (*restaurar)(Database&) = nullptr;
    /// What every record that a user writes carries besides his values.
    void (*marcarUsuario)(R&) = nullptr;
    R novo{};
};

template <class R>
const Descricao<R>& descricao();

/// The sentence with which the editor of `R` refuses to write a record whose figure `membro` is `valor`, in
/// the base unit, or null: a design file's emitter is checked so before the catalogue is offered it. The
/// figure is checked as the new-record editor stores it, to the decimals of its column, which
/// `arredondadoComoEditor` keeps too: 0,04 m c.a. of a sprinkler, kept to one decimal, is no pressure.
template <class R>
const Texto* recusaDoEditor(double R::*membro, double valor);

/// `registro` with each figure to the decimals that the new-record editor of `R` keeps in its base unit: a
/// row that a design file puts back into the catalogue holds what that editor would have stored.
template <class R>
R arredondadoComoEditor(R registro);

/// The largest figure, in a unit of `fator` shown units per base unit, that a field keeping `casas` decimals
/// in the base unit writes as it shows it: one that those decimals round up past the nine whole digits that
/// the field takes in the unit shown would be written otherwise.
double maiorFigura(double fator, int casas);

/// What a field shows once left with `digitado` typed in it, in a unit of `fator` shown units per base unit,
/// for `guardado`, the figure it writes in the base unit, kept to `casas` decimals there: that figure itself
/// where the unit shown says it exactly in no more decimals than were typed (and `casasVisiveis`), else the
/// figure as typed, which writes it too. So 25,55 m c.a. kept to one decimal shows 25,6, what a Gravar
/// stores; 250,55 ft kept as 76,36 m (250,53716 ft) stays 250,55, and 10 gal/min (2,271 m³/h) stays 10.
/// A typed figure that would write another shows the stored one to the fewest decimals that write it again.
QString figuraGuardada(double guardado, double fator, int casas, int casasVisiveis, const QString& digitado);

/// The record's key in its table; crops have none.
template <class R>
qint64 chave(const R& registro)
{
    if constexpr (requires { registro.id; })
        return registro.id;
    else
        return 0;
}

/// The model as the user wrote it, with the suffix of the language once: a name that ends with the suffix
/// of either language keeps it.
QString comSufixoUsuario(const QString& modelo, Idioma idioma);

/// A typed name as it is stored: without the blanks around it, "," become ".", and an empty one `vazio`.
QString nomeDigitado(const QString& texto, const QString& vazio);

/// The rows of the model, for the dripper editor's grid.
std::vector<Gotejador> gotejadoresDoModelo(const std::vector<Gotejador>& catalogo, const QString& modelo);

/// The four lines of the trace file of a new dripper.
QString rastroGotejador(const Gotejador& gotejador);

} // namespace zirn::editores
