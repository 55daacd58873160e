/*
 * Loads, adds, changes, deletes and restores the rows of five catalogue tables through one set of
 * templates. Each record type has a `Descricao` that names its table and lists its fields once;
 * `Reader` walks that list to fill a record from a row, `Writer` walks it to turn a record into
 * database fields. Changes and deletions pass through `conferido`, which compares the row with the
 * copy that the caller loaded before it writes. A caller must therefore keep the loaded record,
 * its `id` included, until it saves.
 */
#include "catalogue/emissores.h"

namespace zirn {

namespace {

/// A table's name, and in `campos` the one list of its fields, for reading and for writing.
template <class Registro>
struct Descricao;

// A call with two names and a list of terms stands for two columns, Portuguese and Spanish, of one
// member. `id` is in none of these lists: it is the row's key, which `lido` sets and `fieldsOf`
// leaves out.
template <>
struct Descricao<Aspersor> {
    static constexpr auto tabela = "Tabela ASPERSORES";
    static void campos(auto& r, auto& campo)
    {
        campo("Tipo", "TipoE", r.tipo, tiposAspersor);
        campo("Modelo", r.modelo);
        campo("Bocal", "BocalE", r.bocal, bocais);
        campo("Montagem", "MontagemE", r.montagem, montagens);
        campo("Bocal_x_Bico", r.bocalXBico);
        campo("Pressão", r.pressao);
        campo("Alcance", r.alcance);
        campo("Vazão", r.vazao);
        campo("Precipitação", r.precipitacao);
        campo("Espaçamento_A", r.espacamentoA);
        campo("Espaçamento_L", r.espacamentoL);
        campo("Área Irrigada", r.areaIrrigada);
        campo("Marca", r.marca);
        campo("OBS", r.obs);
        campo("Codigo", r.codigo);
    }
};

// The colour is free text in two plain fields, not a term from a list, so an unfamiliar colour
// never keeps a row out of the catalogue.
template <>
struct Descricao<MicroAspersor> {
    static constexpr auto tabela = "Tabela MICRO-ASPERSORES";
    static void campos(auto& r, auto& campo)
    {
        campo("Marca", r.marca);
        campo("Modelo", r.modelo);
        campo("Bocal_COR", r.corBocal.pt);
        campo("Bocal_COR_ESP", r.corBocal.es);
        campo("Pressão", r.pressao);
        campo("Vazão", r.vazao);
        campo("Diametro", r.diametroBocal);
        campo("D_Molhado", r.diametroMolhado);
    }
};

template <>
struct Descricao<Gotejador> {
    static constexpr auto tabela = "TABELA DE GOTEJADORES EXTERNO";
    static void campos(auto& r, auto& campo)
    {
        campo("Fabricante", r.marca);
        campo("Modelo", r.modelo);
        campo("Vazao", r.vazao);
        campo("Pressao_PS", r.pressao);
    }
};

template <>
struct Descricao<TuboGotejador> {
    static constexpr auto tabela = "TABELA DE TUBOS GOTEJADORES";
    static void campos(auto& r, auto& campo)
    {
        campo("Fabricante", r.marca);
        campo("Modelo", r.modelo);
        campo("Diametro (DN)", r.diametroNominal);
        campo("Diametro Interno", r.diametroInterno);
        campo("Vazao", r.vazao);
        campo("Espaçamento (Se)", r.espacamento);
        campo("Pressao", r.pressao);
        campo("Compr Max Recomendado", r.comprimentoMaximo);
    }
};

template <>
struct Descricao<TuboLateral> {
    static constexpr auto tabela = "TABELA DE TUBOS GOTEJADORES EXTERNO";
    static void campos(auto& r, auto& campo)
    {
        campo("Fabricante", r.marca);
        campo("Modelo", r.modelo);
        campo("Diametro (DN)", r.diametroNominal);
        campo("Diametro Interno", r.diametroInterno);
        campo("Vazao", r.vazao);
        campo("Pressao_PS", r.pressao);
        campo("Pressao_PS_Min", r.pressaoMinima);
        campo("Pressao_PS_Max", r.pressaoMaxima);
    }
};

/// Delivered catalogues leave fields blank: they read as empty or zero.
struct Reader {
    void operator()(const char* name, QString& text) const { text = row.textOrEmpty(name); }
    void operator()(const char* name, double& number) const { number = row.optionalNumber(name).value_or(0); }
    void operator()(const char* name, int& code) const
    {
        // A blank gives 0 and not the member's default: a sprinkler with no "Codigo" reads as 0,
        // though a new `Aspersor` starts at 4.
        code = row.optionalNumber(name) ? row.integer(name) : 0;
    }
    void operator()(const char* pt, const char* es, auto& term, const auto& terms)
    {
        // Portuguese is tried first, and Spanish only where that is not recognised: an unknown
        // "Tipo" beside a "TipoE" of "Cañón" gives `Canhao`.
        auto value = valueNamed(terms, row.textOrEmpty(pt));
        if (!value)
            value = valueNamed(terms, row.textOrEmpty(es));
        // One unknown term marks the whole row, whatever the later terms give. The member keeps
        // the value it had, which only this flag tells from one that was read.
        termsKnown = termsKnown && value;
        term = value.value_or(term);
    }

    const Row& row;
    bool termsKnown = true;
};

struct Writer {
    void operator()(const char* name, const QVariant& value) { fields.push_back({name, value}); }
    void operator()(const char* pt, const char* es, auto term, const auto& terms)
    {
        // Both languages are written from the term, so saving a row that was recognised by one
        // name fills in the other as well.
        const Texto& name = entryOf(terms, term).name;
        (*this)(pt, name(Idioma::Portugues));
        (*this)(es, name(Idioma::Espanhol));
    }

    Fields fields;
};

template <class Registro>
Fields fieldsOf(const Registro& registro)
{
    Writer writer;
    Descricao<Registro>::campos(registro, writer);
    return writer.fields;
}

template <class Registro>
Registro lido(const Row& row, bool* termosConhecidos = nullptr)
{
    Registro registro;
    registro.id = row.rowId();
    Reader reader{row};
    Descricao<Registro>::campos(registro, reader);
    if (termosConhecidos)
        *termosConhecidos = reader.termsKnown;
    return registro;
}

/// Runs `escrever` on the row of `carregado`'s key while that row holds `carregado`; else gives what it
/// holds. Reading and writing are one operation, that no other writer comes between them.
template <class Registro>
Conferido<Registro> conferido(Database& database, const Registro& carregado,
                              const std::function<Status()>& escrever)
{
    std::optional<RegistroMudado<Registro>> mudado;
    const Status status = database.transaction([&]() -> Status {
        std::optional<Registro> atual;
        bool conhecido = true;
        if (Status lida = database.forEach(Descricao<Registro>::tabela,
                                           [&](const Row& row) {
                                               // The scan goes over the whole table and keeps the
                                               // row with the loaded key; `atual` stays empty if
                                               // that row is gone.
                                               if (row.rowId() == carregado.id)
                                                   atual = lido<Registro>(row, &conhecido);
                                           });
            !lida)
            return lida;
        // An unknown term reads as the member's default and could equal the loaded value, so it
        // counts as a change by itself. The list of differing fields may then be empty.
        if (atual && (*atual != carregado || !conhecido)) {
            QStringList campos;
            const Fields agora = fieldsOf(*atual);
            const Fields antes = fieldsOf(carregado);
            // Both lists come from the same `campos`, in the same order, so equal indexes mean the
            // same field. A sprinkler turned from `Canhao` to `MiniCanhao` is reported under
            // "Tipo" and "TipoE".
            for (std::size_t i = 0; i < agora.size(); ++i)
                if (agora[i].value != antes[i].value)
                    campos << agora[i].name;
            // The transaction ends as a success without a write, and the caller learns of the
            // change from `mudado`. `agora` has to be taken before `atual` is moved from.
            mudado = RegistroMudado<Registro>{*std::move(atual), campos};
            return {};
        }
        // A row that is gone fails the write, which says so.
        return escrever();
    });
    if (!status)
        return status.error();
    return mudado;
}

/// Copies whole rows, so that fields which the program never reads come back too.
Status restaurar(Database& database, const QString& tabela)
{
    return database.transaction([&] {
        // The deletion and the copy share one transaction, so that a copy that fails does not
        // leave the table empty.
        if (Status emptied = database.execute("DELETE FROM " + Database::quoted(tabela)); !emptied)
            return emptied;
        return database.copyRows(tabela + " ORIGINAL", tabela, "ID");
    });
}

} // namespace

template <class Registro>
Result<std::vector<Registro>> TabelaCatalogo<Registro>::carregar(const Database& database)
{
    std::vector<Registro> registros;
    const Status status = database.forEach(Descricao<Registro>::tabela, [&](const Row& row) {
        bool conhecido = true;
        Registro registro = lido<Registro>(row, &conhecido);
        // A row left out here stays in the table and raises no error.
        if (conhecido)
            registros.push_back(std::move(registro));
    });
    if (!status)
        return status.error();
    return registros;
}

template <class Registro>
Result<qint64> TabelaCatalogo<Registro>::inserir(Database& database, const Registro& registro)
{
    return database.insert(Descricao<Registro>::tabela, fieldsOf(registro));
}

template <class Registro>
Conferido<Registro> TabelaCatalogo<Registro>::alterarRegistroPorID(Database& database,
                                                                   const Registro& registro,
                                                                   const Registro& carregado)
{
    return conferido(database, carregado, [&] {
        // The key comes from `carregado`; the `id` of `registro` is ignored.
        return database.update(Descricao<Registro>::tabela, carregado.id, fieldsOf(registro));
    });
}

template <class Registro>
Conferido<Registro> TabelaCatalogo<Registro>::excluirRegistroPorID(Database& database,
                                                                   const Registro& carregado)
{
    return conferido(database, carregado,
                     [&] { return database.remove(Descricao<Registro>::tabela, carregado.id); });
}

template <class Registro>
Status TabelaCatalogo<Registro>::restaurarTabelaOriginal(Database& database)
{
    return restaurar(database, Descricao<Registro>::tabela);
}

// The member templates are defined here and not in the header, so other sources can link only
// against these instantiations. A further record type needs a `Descricao` and a line here.
template struct TabelaCatalogo<Aspersor>;
template struct TabelaCatalogo<MicroAspersor>;
template struct TabelaCatalogo<Gotejador>;
template struct TabelaCatalogo<TuboGotejador>;
template struct TabelaCatalogo<TuboLateral>;

Bilingue traduzirCorBocal(const std::vector<MicroAspersor>& catalogo, const QString& cor, Idioma idioma)
{
    // A row that gives the colour one name in both languages may be a record put back without its
    // translation: a row that names it otherwise outweighs it.
    const auto last = [&](bool traduzida) {
        // Searches from the end, so that a later row wins. With "Vermelho"/"Rojo" followed by
        // "Vermelho"/"Vermelho", the strict pass skips the later row and gives "Rojo" as the
        // Spanish name.
        return std::find_if(catalogo.rbegin(), catalogo.rend(), [&](const MicroAspersor& micro) {
            return micro.corBocal(idioma) == cor && (!traduzida || micro.corBocal.pt != micro.corBocal.es);
        });
    };
    if (const auto found = last(true); found != catalogo.rend())
        return found->corBocal;
    const auto found = last(false);
    return found == catalogo.rend() ? Bilingue{cor, cor} : found->corBocal;
}

} // namespace zirn
