#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace zirn {

/// The numbers are those of the language file.
enum class Idioma { Portugues = 1, Espanhol = 3 };

/// A text in both languages, in UTF-8. Leaving one out does not compile.
struct Texto {
    constexpr Texto(std::string_view portugues, std::string_view espanhol) : pt(portugues), es(espanhol) {}

    QString operator()(Idioma idioma) const;

    /// Whether `text` is this text in either language, whatever its case and outer blanks: project
    /// files hold list entries in the language they were saved in.
    bool matches(const QString& text) const;

    bool operator==(const Texto&) const = default;

    std::string_view pt;
    std::string_view es;
};

/// A text that reads the same in both languages.
constexpr Texto same(std::string_view text)
{
    return {text, text};
}

/// A text in both languages that is known only at run time, such as a pair of database fields.
struct Bilingue {
    QString pt;
    QString es;

    const QString& operator()(Idioma idioma) const { return idioma == Idioma::Espanhol ? es : pt; }
    bool matches(const QString& text) const;
    bool operator==(const Bilingue&) const = default;
};

/// Equality that ignores case and outer blanks.
bool sameText(const QString& a, const QString& b);

/// Whether two names of a catalogue row are the same name: a name is typed and stored without the blanks
/// around it, and a project file may drop them, but a row written before may still hold them.
bool mesmoNome(const QString& a, const QString& b);

/// The entry of `nomes` that is the same name as `nome`, as `nomes` spell it; `nome` when none is.
QString nomeEntre(const QStringList& nomes, const QString& nome);

/// One entry of a closed list: a value and the text that shows and stores it.
template <class T>
struct Named {
    T value;
    Texto name;
};

/// The entry for `value` in a table of rows that have a `value`. The table must hold it.
template <class Table, class T>
constexpr const auto& entryOf(const Table& table, T value)
{
    for (const auto& entry : table)
        if (entry.value == value)
            return entry;
    return *std::begin(table);
}

/// The value whose `name` is `text` in either language.
template <class Table>
auto valueNamed(const Table& table, const QString& text) -> std::optional<decltype(std::begin(table)->value)>
{
    for (const auto& entry : table)
        if (entry.name.matches(text))
            return entry.value;
    return std::nullopt;
}

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace zirn
