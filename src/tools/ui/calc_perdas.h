/*
 * Declares a widget that collects the inputs of a head-loss calculation through choice lists and
 * number fields. The current inputs sit in m_entradas, and an optional second set in m_calculadas.
 * Flow and length are entered and read in units the user picks.
 */
#pragma once

#include "frame/choice.h"
#include "frame/number_field.h"
#include "frame/widgets.h"
#include "tools/perda_tubo.h"

namespace zirn::tools {

/// The pipe head-loss calculator. Any change of an input takes the result off the screen.
class CalcPerdas : public QWidget {
public:
    explicit CalcPerdas(Idioma idioma, QWidget* parent = nullptr);

private:
    QLayout* buildTubo();
    QLayout* buildDiametro();
    QLayout* buildServico();
    QWidget* buildPerdas();
    void connectInputs();

    void escolherMaterial(MaterialTubo material);
    void escolherClasse(ClassePressao classe);
    void escolherDiametro(std::optional<Bitola> bitola, double especial);
    void calcular();
    void mostrarPerdaCarga();

    Idioma m_idioma;
    EntradasPerda m_entradas;
    // May be empty, so test it before reading; m_entradas holds a set of inputs at all times.
    std::optional<EntradasPerda> m_calculadas;

    // At 1000 units per base unit, 2.5 base units read as 2500, and 2500 divides back to 2.5.
    Choice<double>* m_unidadeVazao = new Choice<double>("Vazao"); ///< both hold units per base unit
    Choice<double>* m_unidadeComprimento = new Choice<double>("Unidade");
    // This pointer, m_classe and m_polegadas have no initialiser, so they must be assigned before
    // anything reads them.
    Choice<MaterialTubo>* m_material;
    Choice<ClassePressao>* m_classe;
    Choice<DN>* m_dn = new Choice<DN>("DN");
    Choice<Bitola>* m_polegadas;
    Choice<Bitola>* m_milimetros = new Choice<Bitola>("V_DCM");
    NumberField* m_especial = new NumberField("V_DE", {.trimZeros = true});
    NumberField* m_vazao = new NumberField("V_VAZAO", {.trimZeros = true});
    NumberField* m_comprimento = new NumberField("V_COMP", {.trimZeros = true});
    Choice<int>* m_casas = new Choice<int>("NCD");
    QLabel* m_rotuloVazao = label({}, "L_VM");
    QLabel* m_rotuloComprimento = label({}, "L_CM");
    QWidget* m_diametros = nullptr;
    QList<QLabel*> m_perdas; ///< in the order of the length units
};

} // namespace zirn::tools
