/*
 * Reads the pump table into records, each with its description, curve limits and polynomial
 * coefficients. `forEachCurveField` pairs each curve field's name with the member that holds it;
 * `carregarBombas` walks it once to gather names and pointers, fills the members for each row,
 * then lets `lerDescricao` add the rest. A curve field added to that walk is thus read without
 * further change.
 */
#include "catalogue/modelo_bomba.h"

#include "base/numbers.h"

namespace zirn {

namespace {

// The field is compared as text with each equation's number written in decimal, so a blank or a
// leading zero gives `Desconhecida`.
Equacao equacaoDe(const QString& codigo)
{
    for (const Equacao equacao :
         {Equacao::Quadratica, Equacao::Cubica, Equacao::Quartica, Equacao::TresSegmentos})
        if (codigo == QString::number(static_cast<int>(equacao)))
            return equacao;
    return Equacao::Desconhecida;
}

void lerDescricao(const Row& row, ModeloBomba& bomba)
{
    bomba.tipo = row.text("Tipo");
    bomba.tabela = row.text("Tabela");
    bomba.familia = row.text("Familia");
    bomba.modelo = row.text("Modelo");
    bomba.codigoProduto = row.text("CODIGO PRODUTO");
    bomba.codigoFamilia = row.text("CODIGO FAMILIA");
    bomba.codigoSelecao = row.text("CODIGO SELECAO");
    bomba.codigoModelo = row.integer("Codigo_MODELO");

    bomba.textoPotencia = normalizarNumeroDigitado(row.text("POTENCIA-CV"));
    bomba.potenciaCv = leadingNumber(bomba.textoPotencia);
    bomba.potenciaProcel = row.text("POTENCIA PROCEL");
    bomba.frequenciaHz = row.integer("FREQUENCIA-HZ");
    bomba.rotacao = row.text("ROTACAO PRO");
    // 0 marks neither, 1 single-phase, 2 three-phase, 3 both. A blank becomes -1 and, like any
    // other number, leaves both marks as the record had them.
    if (const double fase = row.optionalNumber("FASE").value_or(-1);
        fase == 0 || fase == 1 || fase == 2 || fase == 3) {
        bomba.monofasico = fase == 1 || fase == 3 ? "X" : "-";
        bomba.trifasico = fase >= 2 ? "X" : "-";
    }

    bomba.bitSuccao = row.text("BIT-SUCCAO");
    bomba.bitRecalque = row.text("BIT-RECALQUE");
    bomba.bitRetorno = row.text("BIT-RETORNO");
    bomba.textoDiametroRotor = row.textOrEmpty("DIAMETRO ROTOR PRO");
    bomba.diametroRotor = parseNumber(bomba.textoDiametroRotor);
    bomba.diametroRotorMin = row.optionalNumber("DIAMETRO ROTOR MIN").value_or(0);
    bomba.diametroRotorMax = row.optionalNumber("DIAMETRO ROTOR MAX").value_or(0);

    bomba.tipoAgua = row.optionalNumber("TIPO AGUA");
    bomba.tipoFamilia = row.integer("Tipo_Familia");
    bomba.alturaMaximaSuccao = row.integer("Altura_Máxima_Sucção");
    bomba.diametroSolido = leadingNumber(row.text("DIAMETRO SOLIDO"));
    bomba.equacao = equacaoDe(row.text("EQUACAO"));
}

} // namespace

void forEachCurveField(ModeloBomba& bomba, const std::function<void(const std::string&, double&)>& visit)
{
    const auto limites = [&](Limites& limite, const std::string& curva) {
        visit("Vazao Min " + curva, limite.vazaoMin);
        visit("Vazao Max " + curva, limite.vazaoMax);
        visit("Altura Min " + curva, limite.alturaMin);
        visit("Altura Max " + curva, limite.alturaMax);
    };
    // The coefficients of a polynomial are lettered in order between a prefix and a suffix.
    const auto polinomio = [&](auto& coeficientes, const std::string& prefix, char letter,
                               const std::string& suffix) {
        // `letter` is a copy, so each call starts anew: segment A gives "COEF QxH Aa", "COEF QxH
        // Ab"; the quadratic gives "COEF QxH A2", "COEF QxH B2".
        for (double& coeficiente : coeficientes)
            visit(prefix + letter++ + suffix, coeficiente);
    };

    for (std::size_t i = 0; i < bomba.segmentos.size(); ++i) {
        // The string names three segments; a fourth index would give its null terminator as the
        // name.
        const std::string nome(1, "ABC"[i]);
        limites(bomba.segmentos[i].limites, nome);
        polinomio(bomba.segmentos[i].coeficientes, "COEF QxH " + nome, 'a', "");
    }
    limites(bomba.limitesB1, "B1");
    polinomio(bomba.quadratica, "COEF QxH ", 'A', "2");
    polinomio(bomba.cubica, "COEF QxH ", 'A', "3");
    polinomio(bomba.quartica, "COEF QxH ", 'A', "4");
    for (std::size_t i = 0; i < bomba.injetor.size(); ++i) {
        // `profundidadesInjetor` runs parallel to `injetor`: the depth at an index names the
        // fields of that entry.
        const std::string profundidade = std::to_string(profundidadesInjetor[i]) + "M";
        limites(bomba.injetor[i].limites, "INJ " + profundidade);
        polinomio(bomba.injetor[i].coeficientes, "COEF INJ QxH ", 'A', " " + profundidade);
    }
    polinomio(bomba.potenciaEixo, "COEF QxPS ", 'A', "");
    polinomio(bomba.npsh, "COEF QxNPSH ", 'A', "");
    polinomio(bomba.rendimento, "COEF QxRB ", 'A', "");
}

Result<std::vector<ModeloBomba>> carregarBombas(const Database& database)
{
    // The field names are composed once; each row is read into the same record and copied out.
    ModeloBomba curvas;
    // The pointers lead into `curvas`, which must therefore stay in place until the read is over.
    std::vector<std::pair<std::string, double*>> campos;
    forEachCurveField(curvas,
                      [&](const std::string& nome, double& membro) { campos.emplace_back(nome, &membro); });

    return database.read(tabelaBombas, [&](const Row& row) {
        for (const auto& [nome, membro] : campos)
            *membro = row.number(nome);
        // Copied before the description is read: `lerDescricao` leaves the phase marks alone on a
        // blank, so a mark written into `curvas` would carry over to the next such pump.
        ModeloBomba bomba = curvas;
        lerDescricao(row, bomba);
        return bomba;
    });
}

} // namespace zirn
