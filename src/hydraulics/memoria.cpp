/*
 * Collects the calculation trace as a list of text lines and formats the numbers in them. Each
 * writing method ends in `line` or grows the list directly and returns the object, so calls chain
 * in the order the lines are to appear. Heights and flows come in as metres and m³/h and are
 * converted just before printing.
 */
#include "hydraulics/memoria.h"

#include "base/numbers.h"

namespace zirn {

Memoria::Memoria(Projeto projeto, Unidade altura, Unidade vazao, Idioma idioma)
    : m_projeto(projeto), m_altura(std::move(altura)), m_vazao(std::move(vazao)), m_idioma(idioma)
{
}

Memoria& Memoria::line(const QString& text)
{
    m_lines.append(text);
    return *this;
}

Memoria& Memoria::blank(int count)
{
    // The added entries are empty strings, which stand as empty lines.
    m_lines.resize(m_lines.size() + count);
    return *this;
}

Memoria& Memoria::rule(int length, int indent)
{
    return line(QString(indent, ' ') + QString(length, '-'));
}

Memoria& Memoria::value(const QString& label, double number, int decimals, const QString& suffix)
{
    return line(label + formatFixed(number, decimals) + suffix);
}

Memoria& Memoria::altura(const QString& label, double metros, int decimals)
{
    return line(label + textoAltura(metros, decimals));
}

Memoria& Memoria::vazao(const QString& label, double m3h, int decimals)
{
    return line(label + textoVazao(m3h, decimals));
}

QString Memoria::textoAltura(double metros, int decimals) const
{
    return withUnit(metros, decimals, m_altura);
}

QString Memoria::textoVazao(double m3h, int decimals) const
{
    return withUnit(m3h, decimals, m_vazao);
}

QString Memoria::withUnit(double number, int decimals, const Unidade& unidade) const
{
    // `fator` multiplies, so 10 m at 100 units per metre prints as 1000. The selection puts one
    // space before the unit, the irrigation designs two.
    return formatFixed(number * unidade.fator, decimals) + (m_projeto == Projeto::Selecao ? " " : "  ") +
           unidade.rotulo;
}

} // namespace zirn
