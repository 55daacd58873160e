#pragma once

#include "base/texto.h"

#include <QStringList>

namespace zirn {

/// The calculation memory of the service mode: the lines of one run. Calculations take a pointer to it,
/// null when nobody wants the trace; the window writes `lines()` to the design's memory file.
class Memoria {
public:
    /// Each design words the lines of the shared formulas in its own way.
    enum class Projeto { Selecao, Aspersao, Gotejo };

    struct Unidade {
        double fator = 1; ///< units per metre, or per m³/h
        QString rotulo;
    };

    /// `idioma` is the window's: the names that the lines quote from its lists (materials, units) are in it,
    /// while the lines' own words are Portuguese.
    Memoria(Projeto projeto, Unidade altura, Unidade vazao, Idioma idioma = Idioma::Portugues);

    Projeto projeto() const { return m_projeto; }
    Idioma idioma() const { return m_idioma; }
    const Unidade& unidadeAltura() const { return m_altura; }
    const QStringList& lines() const { return m_lines; }

    Memoria& line(const QString& text);
    Memoria& blank(int count = 1);
    /// A line of hyphens.
    Memoria& rule(int length, int indent = 0);

    /// The label, the number as it is, the suffix.
    Memoria& value(const QString& label, double number, int decimals = 2, const QString& suffix = {});
    /// The label, then the quantity in the window's unit and that unit's name.
    Memoria& altura(const QString& label, double metros, int decimals = 2);
    Memoria& vazao(const QString& label, double m3h, int decimals = 2);

    QString textoAltura(double metros, int decimals = 2) const;
    QString textoVazao(double m3h, int decimals = 2) const;

private:
    QString withUnit(double number, int decimals, const Unidade& unidade) const;

    Projeto m_projeto;
    Unidade m_altura;
    Unidade m_vazao;
    Idioma m_idioma;
    QStringList m_lines;
};

} // namespace zirn
