#pragma once

#include "base/texto.h"

#include <optional>
#include <utility>
#include <variant>

namespace zirn {

/// Why something failed: a sentence for the user, and the path, field or system message behind it. Where
/// the system's words are known, `cause` says them in the user's language, `remedy` what the user can do,
/// and `detail` keeps their code.
struct Error {
    Texto message;
    QString detail;
    std::optional<Texto> cause = std::nullopt;
    std::optional<Texto> remedy = std::nullopt;

    QString text(Idioma idioma) const
    {
        QString text = message(idioma);
        QString why = cause ? (*cause)(idioma) : QString();
        if (remedy)
            why += (why.isEmpty() ? "" : " ") + (*remedy)(idioma);
        for (const QString& more : {why, detail})
            if (!more.isEmpty())
                text += "\n\n" + more;
        return text;
    }
};

/// A value, or the reason why there is none.
template <class T, class E = Error>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : m_state(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return m_state.index() == 0; }

    T& operator*() & { return std::get<0>(m_state); }
    const T& operator*() const& { return std::get<0>(m_state); }
    T operator*() && { return std::get<0>(std::move(m_state)); }
    T* operator->() { return &std::get<0>(m_state); }
    const T* operator->() const { return &std::get<0>(m_state); }

    const E& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

/// Success (`return {};`), or the reason for a failure.
template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E error) : m_error(std::move(error)) {}

    explicit operator bool() const { return !m_error; }
    const E& error() const { return m_error.value(); }

private:
    std::optional<E> m_error;
};

using Status = Result<void>;

/// Gathers several results into one record, remembering the first that failed. A window gathers so the
/// tables it loads as it opens, and says the first failure once: a damaged database fails them all.
class FirstError {
public:
    template <class T>
    void take(T& target, Result<T> result)
    {
        if (result)
            target = std::move(*result);
        else if (!m_error)
            m_error = result.error();
    }

    void take(const Status& status)
    {
        if (!status && !m_error)
            m_error = status.error();
    }

    Status status() const { return m_error ? Status(*m_error) : Status(); }

    template <class T>
    Result<T> orValue(T value) const
    {
        return m_error ? Result<T>(*m_error) : Result<T>(std::move(value));
    }

private:
    std::optional<Error> m_error;
};

} // namespace zirn
