/*
 * Turns a folder of marked-up text into finished outputs, once for Portuguese and once for
 * Spanish. Each pass cuts the files into sections, hands the definitions to an `Expander` and
 * keeps the rest as files to write, so a definition may stand after its use or in another source.
 * Each file's body is then expanded and put through the wrapper. Mistakes in the text gather in
 * the expander's `problems`, and the first file that finds the list non-empty ends the whole run
 * with an error.
 */
#include "sources.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace zirn::sample {

namespace {

constexpr Texto fonteInvalida{"Erro nas fontes dos dados.", "Error en las fuentes de los datos."};

/// "name | key=value | key=value"
struct Call {
    QString name;
    Parameters parameters;
};

/// One heading of a source file, with the text under it.
struct Section {
    Call heading;
    QString body;
};

/// Where `token` next stands outside any {{ }}, or -1.
qsizetype findOutsideBraces(QStringView text, QStringView token, qsizetype from)
{
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QStringView rest = text.sliced(i);
        // The token is tested before the braces are counted, so "}}" can itself be searched for.
        // In "a {{b|c}} | d" a search for "|" passes over the one at 5 and returns 10.
        if (depth == 0 && rest.startsWith(token))
            return i;
        // The extra step of `i` takes both characters of the pair, so "{{{{" counts as two
        // openings, not three.
        if (rest.startsWith(u"{{") || rest.startsWith(u"}}"))
            depth += text[i++] == '{' ? 1 : -1;
    }
    return -1;
}

Call parseCall(const QString& text)
{
    qsizetype end = findOutsideBraces(text, u"|", 0);
    Call call{text.left(end).trimmed(), {}};
    while (end >= 0) {
        const qsizetype start = end + 1;
        end = findOutsideBraces(text, u"|", start);
        const QString pair = text.mid(start, end < 0 ? -1 : end - start);
        // Only the first '=' divides, so "nota=x=1" gives `nota` the value "x=1". A part without
        // '=' becomes a key with an empty value, and a repeated key keeps its last value.
        call.parameters[pair.section('=', 0, 0).trimmed()] = pair.section('=', 1).trimmed();
    }
    return call;
}

std::vector<Section> readSections(const QString& path, Idioma idioma)
{
    constexpr auto multiline = QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression comment("<!--.*?-->", multiline);
    static const QRegularExpression pair(R"(\[\[(.*?)\|\|(.*?)\]\])", multiline);

    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(file.readAll());
    // Comments and language pairs are settled on the whole text before it is cut into lines, so
    // both may span lines and may also stand in headings.
    text.remove(comment).replace(pair, idioma == Idioma::Portugues ? "\\1" : "\\2");

    std::vector<Section> sections;
    std::size_t firstOpen = 0; // headings that follow each other share one body
    for (const QString& line : text.split('\n')) {
        if (line.startsWith("== ")) {
            // Only an empty body keeps the group open. A blank line between two headings already
            // adds a newline to the first body, and so ends the sharing.
            if (!sections.empty() && !sections.back().body.isEmpty())
                firstOpen = sections.size();
            sections.push_back({parseCall(line.mid(3)), {}});
        } else {
            // Text before the first heading goes nowhere, as there is no section yet to take it.
            for (std::size_t i = firstOpen; i < sections.size(); ++i)
                sections[i].body += line + '\n';
        }
    }
    return sections;
}

/// Replaces each {{ }} by a parameter or a definition, and collects what it finds wrong.
class Expander {
public:
    void define(const QString& name, const Section& section)
    {
        if (m_definitions.contains(name))
            problems << "defined twice: " + name;
        m_definitions[name] = section;
    }

    QString expand(const QString& text, const Parameters& scope)
    {
        QString result;
        qsizetype done = 0;
        for (qsizetype open; (open = text.indexOf("{{", done)) >= 0;) {
            // The search starts inside the opening braces, at depth 0, so nested calls are skipped
            // and the matching "}}" is found.
            const qsizetype close = findOutsideBraces(text, u"}}", open + 2);
            if (close < 0) {
                problems << "not closed: " + text.mid(open, 40);
                break;
            }
            result +=
                text.mid(done, open - done) + call(parseCall(text.mid(open + 2, close - open - 2)), scope);
            done = close + 2;
        }
        return result + text.mid(done);
    }

    /// A definition sees its arguments, then its caller's parameters, then its own defaults.
    QString call(const Call& call, const Parameters& scope)
    {
        const QString name = expand(call.name, scope);
        // A bare name prefers a parameter to a definition of the same name; a call with arguments
        // looks only among the definitions. The parameter's value goes in as it stands, without
        // another expansion.
        if (call.parameters.isEmpty() && scope.contains(name))
            return scope[name];
        const auto definition = m_definitions.constFind(name);
        if (definition == m_definitions.cend()) {
            problems << "unknown: {{" + name + "}}";
            return {};
        }
        // Later inserts overwrite equal keys, so the three sources go in from weakest to
        // strongest. Arguments are expanded in the caller's scope, which lets `x={{x}}` hand on
        // the caller's own `x`.
        Parameters inner = definition->heading.parameters;
        inner.insert(scope);
        inner.insert(expandAll(call.parameters, scope));
        return expand(definition->body.trimmed(), inner);
    }

    Parameters expandAll(Parameters parameters, const Parameters& scope)
    {
        for (QString& value : parameters)
            value = expand(value, scope);
        return parameters;
    }

    QStringList problems;

private:
    QMap<QString, Section> m_definitions;
};

} // namespace

Result<std::vector<Output>> expandSources(const QDir& folder, const QString& wrapper, const Parameters& fixed,
                                          WrittenOnce once)
{
    const QString definePrefix = "define ";
    std::vector<Output> outputs;
    // Names are compared in upper case, so two that differ only in case count as one file.
    QHash<QString, std::size_t> written; ///< a file's name, upper case, and its place in `outputs`
    for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol}) {
        Expander expander;
        std::vector<Section> files;
        for (const QFileInfo& source : folder.entryInfoList(QDir::Files, QDir::Name))
            for (const Section& section : readSections(source.filePath(), idioma)) {
                if (section.heading.name.startsWith(definePrefix))
                    expander.define(section.heading.name.mid(definePrefix.size()), section);
                else
                    files.push_back(section);
            }

        QSet<QString> named;
        for (const auto& [heading, body] : files) {
            const QString key = heading.name.toUpper();
            if (named.contains(key))
                expander.problems << "written twice";
            named << key;
            Parameters scope = fixed;
            // A heading's parameters see only `fixed`, not each other, and win over a fixed figure
            // of the same name.
            scope.insert(expander.expandAll(heading.parameters, fixed));
            scope["corpo"] = expander.expand(body, scope);
            QString text = expander.call({wrapper, {}}, scope);
            // A match here comes from the Portuguese pass, whose output stands; the Spanish one is
            // at most compared with it and then dropped.
            if (const auto first = written.constFind(key); first == written.cend())
                outputs.push_back({heading.name, scope, std::move(text)});
            else if (once == WrittenOnce::ForBothLanguages && outputs[*first].text != text)
                // The program shows this one file in both languages: it may say nothing in one alone.
                expander.problems << "one file for both languages, with texts of one language";
            // Problems met while collecting definitions, such as a name defined twice, also come
            // out here, under the first file's name.
            if (!expander.problems.isEmpty())
                return Error{fonteInvalida, heading.name + ": " + expander.problems.join("; ")};
        }
        // Entered only after the pass, so that `written` never holds names of the current
        // language; repeats within one language are caught by `named`.
        for (std::size_t i = 0; i < outputs.size(); ++i)
            written.insert(outputs[i].path.toUpper(), i);
    }
    return outputs;
}

} // namespace zirn::sample
