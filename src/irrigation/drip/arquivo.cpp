#include "irrigation/drip/arquivo.h"
#include "irrigation/drip/correcoes.h"

#include "irrigation/common/emissor_lido.h"

#include "base/line_file.h"
#include "base/numbers.h"
#include "base/rounding.h"

#include <algorithm>
#include <cmath>

namespace zirn::irrigation::gotejo {

namespace {

constexpr Texto materialInvalido{
    "O arquivo nomeia um material ou um diâmetro de tubulação desconhecido, na linha:",
    "El archivo nombra un material o un diámetro de tubería desconocido, en la línea:"};
constexpr Texto sobra{"O arquivo continua depois da última linha: não é um projeto de gotejamento.",
                      "El archivo continúa después de la última línea: no es un proyecto de goteo."};

constexpr Texto culturaAusente{
    "O catálogo não tem a cultura que o arquivo nomeia: o projeto abre sem cultura. Escolha uma na aba "
    "Cultura e Solo. Linha:",
    "El catálogo no tiene la plantación que el archivo nombra: el proyecto abre sin plantación. Elija una en "
    "la pestaña Plantación y Suelo. Línea:"};
constexpr Texto soloAusente{
    "O catálogo não tem o solo que o arquivo nomeia: o projeto abre sem solo. Escolha um na aba Cultura e "
    "Solo. Linha:",
    "El catálogo no tiene el suelo que el archivo nombra: el proyecto abre sin suelo. Elija uno en la "
    "pestaña Plantación y Suelo. Línea:"};

constexpr Texto setoresIlegiveis{
    "O arquivo não dá um número e uma dimensão de setores que se leiam: o projeto abre com os setores que o "
    "cálculo propõe. Linha:",
    "El archivo no da un número y una dimensión de sectores que se lean: el proyecto abre con los sectores "
    "que el cálculo propone. Línea:"};

constexpr double maximo = maiorNumeroArquivo;

inline constexpr Named<Orientacao> orientacoes[]{{Orientacao::Horizontal, same("H")},
                                                 {Orientacao::Vertical, same("V")}};
inline constexpr Named<PosicaoCabecal> posicoes[]{{PosicaoCabecal::C, same("C")},
                                                  {PosicaoCabecal::B, same("B")},
                                                  {PosicaoCabecal::M, same("M")},
                                                  {PosicaoCabecal::D, same("D")},
                                                  {PosicaoCabecal::E, same("E")}};
inline constexpr Named<int> frequenciasArquivo[]{{50, same("50 Hz")}, {60, same("60 Hz")}};

QString nomeCultura(const DadosCultura& cultura, Idioma idioma)
{
    return cultura.escolhida ? cultura.escolhida->nome(idioma) : selecioneCultura(idioma);
}

QString nomeSolo(const DadosSolo& solo, Idioma idioma)
{
    return solo.escolhido ? solo.escolhido->nome(idioma) : selecioneSolo(idioma);
}

QString fonteEvapotranspiracao(const DadosSolo& solo, Idioma idioma)
{
    if (solo.cidadeEvapotranspiracao.isEmpty())
        return valorPadrao(idioma);
    return outros.matches(solo.cidadeEvapotranspiracao) ? outros(idioma) : solo.cidadeEvapotranspiracao;
}

/// An in-line tube's figures as the file writes them, in the window's units: diameters, flow, spacing,
/// pressure and greatest length, to the decimals of its grid but the spacing's five.
QStringList numerosTubo(const TuboGotejador& t, const Unidades& unidades)
{
    const auto& altura = unidades.deAltura();
    const double h = altura.factor;
    return {formatForFile(t.diametroNominal * altura.fatorDiametro, 2),
            formatForFile(t.diametroInterno * altura.fatorDiametro, 2),
            formatForFile(t.vazao * unidades.deVazao().porLitroHora, 4),
            formatForFile(t.espacamento * h, 5),
            formatForFile(t.pressao * h, 1),
            formatForFile(t.comprimentoMaximo * h, 2)};
}

/// A dripper's flow in full and its pressure as the list shows it; its tube's figures in full, in base units.
QStringList numerosGotejador(const Gotejador& g, double h)
{
    return {formatSigned(g.vazao), formatForFile(g.pressao * h, 1)};
}
QStringList numerosLateral(const TuboLateral& t)
{
    return {formatSigned(t.diametroNominal), formatSigned(t.diametroInterno), formatSigned(t.vazao),
            formatSigned(t.pressao),         formatSigned(t.pressaoMinima),   formatSigned(t.pressaoMaxima)};
}

} // namespace

QStringList linhasArquivo(const DadosProjeto& projeto, Idioma idioma, const CasasMostradas& casas)
{
    const Entradas& e = projeto.entradas;
    // A field's figure in full, with the zeros that the field shows past its decimals.
    const auto n = [&casas](const char* campo, double valor) {
        return comZerosMostrados(formatInFull(valor), casas.value(campo));
    };
    const auto& altura = e.unidades.deAltura();
    const auto& vazao = e.unidades.deVazao();
    const double h = altura.factor;
    QStringList l;
    l << entryOf(frequenciasArquivo, e.local.frequencia).name(idioma) << vazao.name(idioma)
      << altura.name(idioma) << entryOf(unidadesTemperatura, e.unidades.temperatura).name(idioma)
      << entryOf(orientacoes, e.orientacao).name(idioma) << entryOf(posicoes, e.cabecal).name(idioma)
      << (e.doisBlocos ? "2" : "1");
    l << e.local.estado << e.local.municipio << n("C_Altitude", e.local.altitude * h)
      << n("C_Temperatura", temperaturaNaUnidade(e.local.temperatura, e.unidades.temperatura));
    // The root depth, which the opening reads in centimetres whatever unit showed it, to the decimals that
    // its field takes.
    l << nomeCultura(e.cultura, idioma) << formatForFile(e.cultura.profundidadeRaizes, casasCampoDesenho)
      << n("FRC", e.cultura.fatorFRC) << n("Esp_Plantas", e.cultura.espacamentoPlantas * h)
      << n("Esp_Ruas", e.cultura.espacamentoRuas * h) << n("DiamSombra", e.cultura.diametroSombra * h)
      << QString::number(e.cultura.eficiencia);
    l << nomeSolo(e.solo, idioma) << n("Evapotranspiracao", e.solo.evapotranspiracao)
      << fonteEvapotranspiracao(e.solo, idioma) << e.solo.textura(idioma) << e.solo.estratificacao(idioma)
      << n("VIB", e.solo.velocidadeInfiltracao) << n("DA", e.solo.densidadeAparente)
      << formatInFull(e.solo.capacidadeCampo) << formatInFull(e.solo.pontoMurcha);
    l << n("V_Largura", e.area.largura * h) << n("V_Comprimento", e.area.comprimento * h)
      << n("V_Distancia_Bomba_Area", e.area.comprimentoAdutora * h)
      << n("V_Cota_Max", e.area.alturaRecalque * h)
      << n("V_Distancia_Bomba_Captacao", e.area.comprimentoSuccao * h)
      << n("V_Cota_Min", e.area.alturaSuccao * h);
    l << entryOf(tiposEmissor, e.tipoEmissor).name(idioma);
    // An in-line tube in the units shown, to the decimals by which the opening finds its row again, as the
    // grid shows it; a dripper by its pressure as the list shows it and its flow in full, its tube in full.
    // A model listed with no row marked is written by its model, maker and pressure, with no other figures.
    const ModeloListado listado = e.emissor() ? ModeloListado{} : projeto.listado.value_or(ModeloListado{});
    if (e.tipoEmissor == TipoEmissor::Interno) {
        const TuboGotejador t = e.tubo.value_or(
            TuboGotejador{.marca = listado.marca, .modelo = listado.modelo, .pressao = listado.pressao});
        l << t.modelo << t.marca << numerosTubo(t, e.unidades);
    } else {
        EscolhaExterna x = e.externo.value_or(EscolhaExterna{});
        if (!e.externo)
            x.gotejador =
                Gotejador{.marca = listado.marca, .modelo = listado.modelo, .pressao = listado.pressao};
        const QStringList gotejador = numerosGotejador(x.gotejador, h);
        l << x.gotejador.modelo << x.gotejador.marca << gotejador[0] << gotejador[1]
          << n("Espacamento_GOT", e.espacamentoGotejadores * h) << x.tubo.modelo << x.tubo.marca
          << numerosLateral(x.tubo);
    }
    l << QString::number(e.linhasPorFileira) << QString::number(e.intervalo)
      << comZerosMostrados(linhaHorasPorDia(e.horasPorDia), casas.value("Aspersor_HorasDias"))
      << formatForFile(projeto.vazaoTubo * vazao.factor, projeto.casasVazaoTubo)
      << QString::number(e.percentualConexoes);
    if (projeto.setores) {
        l << " " + QString::number(projeto.setores->numero)
          << formatFixed(projeto.setores->comprimento * h, 0) + "  x " +
                 formatFixed(projeto.setores->largura * h, 0);
    } else {
        l << QString() << QString();
    }
    l << integerLine(e.tubulacaoManual ? 1 : 0);
    if (e.tubulacaoManual) {
        for (const Tubo& tubo : e.tubulacaoManual->tubos)
            l << entryOf(materiaisTubo, tubo.material).name(idioma) << tubo.textoDiametro();
        l << materialLateral(idioma) << formatInFull(e.tubulacaoManual->diametroLateral);
    }
    return l;
}

namespace {

/// A pipe as the pipe grid shows it.
std::optional<Tubo> lerTubo(const QString& material, const QString& diametro)
{
    const auto escolhido = valueNamed(materiaisTubo, material);
    if (!escolhido)
        return std::nullopt;
    Tubo tubo{.material = *escolhido};
    if (!tubo.azul()) {
        const auto bitola = bitolaPorMilimetros(diametro.trimmed());
        if (!bitola)
            return std::nullopt;
        tubo.bitola = *bitola;
        return tubo;
    }
    const QStringList partes = diametro.split('/');
    if (partes.size() != 2)
        return std::nullopt;
    const auto classe = valueNamed(classesPressao, partes[0]);
    const auto dn = valueNamed(diametrosNominais, partes[1]);
    if (!classe || !dn || !findTuboAzul(*classe, *dn))
        return std::nullopt;
    tubo.classe = *classe;
    tubo.dn = *dn;
    return tubo;
}

/// " 8", a whole count of sectors.
std::optional<long long> lerNumeroSetores(const QString& numero)
{
    bool ok = false;
    const long long n = numero.trimmed().toLongLong(&ok);
    return ok && n >= 1 ? std::optional(n) : std::nullopt;
}

/// "64  x 32", in the length unit. Sectors measure whole metres, which a figure in feet rounds back to.
std::optional<std::pair<double, double>> lerDimensoesSetores(const QString& dimensoes, double fator)
{
    const QStringList lados = dimensoes.split('x');
    if (lados.size() != 2)
        return std::nullopt;
    const auto c = numeroDigitado(lados[0].trimmed());
    const auto w = numeroDigitado(lados[1].trimmed());
    if (!c || !w || !(*c > 0) || !(*w > 0))
        return std::nullopt;
    return std::pair{std::round(*c / fator), std::round(*w / fator)};
}

/// The decimals that a figure's line is written with.
int casasDaLinha(const QString& linha)
{
    const QString numero = normalizarNumeroDigitado(linha.trimmed());
    const qsizetype ponto = numero.indexOf('.');
    return ponto < 0 ? 0 : static_cast<int>(std::min<qsizetype>(numero.size() - ponto - 1, 15));
}

} // namespace

Result<DadosProjeto> lerArquivo(const QStringList& linhas, const TabelasAgronomicas& tabelas,
                                FigurasLidas* casas)
{
    LineReader r(linhas, Blanks::Around);
    DadosProjeto projeto;
    Entradas& e = projeto.entradas;
    const auto contarSe = [&](bool substitui, double agora) {
        dizerSeTrocada(projeto.avisos, r, substitui, agora);
    };
    e.local.frequencia = r.choice(frequenciasArquivo);
    e.unidades.vazao = r.choice(unidadesVazao);
    e.unidades.altura = r.choice(unidadesAltura);
    e.unidades.temperatura = r.choice(unidadesTemperatura);
    e.orientacao = r.choice(orientacoes);
    e.cabecal = r.choice(posicoes);
    e.doisBlocos = r.integer(1, 2) == 2;
    const double h = e.unidades.deAltura().factor;
    const FormaCampo temperatura = formaCampo(temperaturaNaUnidade(1e9, e.unidades.temperatura) / 1e9);
    const double fatorDiametro = e.unidades.deAltura().fatorDiametro;
    const double fatorVazao = e.unidades.deVazao().porLitroHora;

    e.local.estado = r.text();
    e.local.municipio = r.text();
    // Neither field takes a minus. Water below freezing is brought up to it by the window's check.
    e.local.altitude = lerComprimento(r, h);
    r.keepDecimals(casas, "C_Altitude");
    e.local.temperatura = temperaturaEmCelsius(r.number(0, maximo, temperatura), e.unidades.temperatura);
    r.keepDecimals(casas, "C_Temperatura");

    // A crop or a soil that the catalogue lacks is none chosen, and its line is told: the design opens.
    const auto doCatalogo = [&](const auto* achado, const Texto& nenhum, const Texto& ausente) {
        const QString nome = r.lastLine().trimmed();
        if (!achado && !nome.isEmpty() && !nenhum.matches(nome))
            projeto.avisos.push_back(r.errorAtLine(ausente));
        return achado;
    };
    e.cultura.selecionarCultura(doCatalogo(tabelas.findCultura(r.text()), selecioneCultura, culturaAusente));
    // In centimetres, whatever unit showed it.
    lerFiguraCultura(r, e.cultura, &DadosCultura::profundidadeRaizes, &projeto.avisos);
    lerFiguraCultura(r, e.cultura, &DadosCultura::fatorFRC, &projeto.avisos);
    r.keepDecimals(casas, "FRC");
    // A spacing or a shade of nothing takes 1 in the unit shown.
    e.cultura.espacamentoPlantas = lerComprimento(r, h);
    contarSe(!(e.cultura.espacamentoPlantas > 0), 1);
    r.keepDecimals(casas, "Esp_Plantas");
    e.cultura.espacamentoRuas = lerComprimento(r, h);
    contarSe(!(e.cultura.espacamentoRuas > 0), 1);
    r.keepDecimals(casas, "Esp_Ruas");
    e.cultura.diametroSombra = lerComprimento(r, h);
    contarSe(!(e.cultura.diametroSombra > 0), 1);
    r.keepDecimals(casas, "DiamSombra");
    // Its list offers a few; one it does not offer would be used unseen.
    e.cultura.eficiencia = r.integer(1, 100);
    if (std::ranges::find(eficienciasAplicacao, e.cultura.eficiencia) == std::end(eficienciasAplicacao))
        r.reject();

    e.solo.selecionarSolo(doCatalogo(tabelas.findSolo(r.text()), selecioneSolo, soloAusente));
    e.solo.evapotranspiracao = r.number(0, maximo, formaSemUnidade);
    r.keepDecimals(casas, "Evapotranspiracao");
    const QString fonte = r.text();
    e.solo.cidadeEvapotranspiracao = valorPadrao.matches(fonte) ? QString() : fonte.trimmed();
    // The two lists offer the wetted strips' textures and stratifications, in either language; another text
    // would show as no entry and find no strip. An empty line is a list with nothing chosen, as a window
    // without the strips' table writes it.
    const auto daLista = [&](Bilingue FaixaMolhada::*membro) {
        const QString lido = r.text();
        if (lido.isEmpty())
            return Bilingue{};
        for (const FaixaMolhada& faixa : tabelas.faixasMolhadas)
            if ((faixa.*membro).matches(lido))
                return faixa.*membro;
        r.reject();
        return Bilingue{};
    };
    e.solo.textura = daLista(&FaixaMolhada::textura);
    e.solo.estratificacao = daLista(&FaixaMolhada::estratificacao);
    lerFiguraSolo(r, e.solo, &DadosSolo::velocidadeInfiltracao, &projeto.avisos);
    r.keepDecimals(casas, "VIB");
    lerFiguraSolo(r, e.solo, &DadosSolo::densidadeAparente, &projeto.avisos);
    r.keepDecimals(casas, "DA");
    lerFiguraSolo(r, e.solo, &DadosSolo::capacidadeCampo, &projeto.avisos);
    lerFiguraSolo(r, e.solo, &DadosSolo::pontoMurcha, &projeto.avisos);

    for (auto [medida, campo] : {std::pair{&e.area.largura, "V_Largura"},
                                 {&e.area.comprimento, "V_Comprimento"},
                                 {&e.area.comprimentoAdutora, "V_Distancia_Bomba_Area"},
                                 {&e.area.alturaRecalque, "V_Cota_Max"},
                                 {&e.area.comprimentoSuccao, "V_Distancia_Bomba_Captacao"},
                                 {&e.area.alturaSuccao, "V_Cota_Min"}}) {
        *medida = lerComprimento(r, h);
        r.keepDecimals(casas, campo);
    }

    e.tipoEmissor = r.choice(tiposEmissor);
    // Each figure of the emitter block, as its line holds it.
    const auto figura = [&](double lida) { return guardarFiguraLida(projeto.figurasEmissor, r, lida); };
    if (e.tipoEmissor == TipoEmissor::Interno) {
        using T = TuboGotejador;
        T t;
        FigurasDoEditor<T> editor(r);
        t.modelo = r.text();
        t.marca = r.text();
        projeto.linhaMarca = r.lineRead();
        // In the window's units, as its grid shows them.
        const FormaCampo diametro = formaCampo(vezesDiametroCatalogo * fatorDiametro);
        t.diametroNominal =
            editor(&T::diametroNominal, figura(r.number(0, maximo, diametro)) / fatorDiametro);
        t.diametroInterno =
            editor(&T::diametroInterno, figura(r.number(0, maximo, diametro)) / fatorDiametro);
        t.vazao = editor(&T::vazao, figura(r.number(0, maximo, formaCampo(vezesVazaoCatalogo * fatorVazao))) /
                                        fatorVazao);
        t.espacamento = editor(&T::espacamento, figura(r.number(0, maximo, formaCampo(h))) / h);
        t.pressao =
            editor(&T::pressao, figura(r.number(0, maximo, formaCampo(vezesPressaoCatalogo * h))) / h);
        t.comprimentoMaximo = editor(&T::comprimentoMaximo, figura(r.number(0, maximo, formaCampo(h))) / h);
        const bool semFiguras = t.diametroNominal == 0 && t.diametroInterno == 0 && t.vazao == 0 &&
                                t.espacamento == 0 && t.comprimentoMaximo == 0;
        editor.conferir(!t.modelo.trimmed().isEmpty() && !semFiguras);
        if (!t.modelo.trimmed().isEmpty() && semFiguras)
            projeto.listado = ModeloListado{t.modelo, t.marca, t.pressao};
        else if (!t.modelo.trimmed().isEmpty())
            e.tubo = t;
    } else {
        using G = Gotejador;
        using L = TuboLateral;
        EscolhaExterna x;
        FigurasDoEditor<G> editorGotejador(r);
        FigurasDoEditor<L> editorTubo(r);
        x.gotejador.modelo = r.text();
        x.gotejador.marca = r.text();
        projeto.linhaMarca = r.lineRead();
        x.gotejador.vazao =
            editorGotejador(&G::vazao, figura(r.number(0, maximo, formaCampo(vezesVazaoCatalogo))));
        x.gotejador.pressao = editorGotejador(
            &G::pressao, figura(r.number(0, maximo, formaCampo(vezesPressaoCatalogo * h))) / h);
        e.espacamentoGotejadores = lerComprimento(r, h);
        contarSe(!(e.espacamentoGotejadores > 0), 1);
        r.keepDecimals(casas, "Espacamento_GOT");
        x.tubo.modelo = r.text();
        x.tubo.marca = r.text();
        const FormaCampo diametro = formaCampo(vezesDiametroCatalogo);
        x.tubo.diametroNominal = editorTubo(&L::diametroNominal, figura(r.number(0, maximo, diametro)));
        x.tubo.diametroInterno = editorTubo(&L::diametroInterno, figura(r.number(0, maximo, diametro)));
        x.tubo.vazao = editorTubo(&L::vazao, figura(r.number(0, maximo, formaCampo(vezesVazaoCatalogo))));
        const FormaCampo pressao = formaCampo(vezesPressaoCatalogo);
        x.tubo.pressao = editorTubo(&L::pressao, figura(r.number(0, maximo, pressao)));
        x.tubo.pressaoMinima = editorTubo(&L::pressaoMinima, figura(r.number(0, maximo, pressao)));
        x.tubo.pressaoMaxima = editorTubo(&L::pressaoMaxima, figura(r.number(0, maximo, pressao)));
        // A dripper listed with no tube marked comes without a flow and without a tube.
        const bool semFiguras = x.gotejador.vazao == 0 && x.tubo.modelo.trimmed().isEmpty() &&
                                x.tubo.marca.trimmed().isEmpty() && x.tubo.diametroNominal == 0 &&
                                x.tubo.diametroInterno == 0 && x.tubo.vazao == 0 && x.tubo.pressao == 0 &&
                                x.tubo.pressaoMinima == 0 && x.tubo.pressaoMaxima == 0;
        editorGotejador.conferir(!x.gotejador.modelo.trimmed().isEmpty() && !semFiguras);
        editorTubo.conferir(!x.gotejador.modelo.trimmed().isEmpty() && !semFiguras);
        if (!x.gotejador.modelo.trimmed().isEmpty() && semFiguras)
            projeto.listado = ModeloListado{x.gotejador.modelo, x.gotejador.marca, x.gotejador.pressao};
        else if (!x.gotejador.modelo.trimmed().isEmpty())
            e.externo = x;
    }

    e.linhasPorFileira = r.integer(1, 2);
    // In whole days, and any figure beyond the limit as one past it: the window's check corrects both as
    // its field does.
    const std::size_t ditos = projeto.avisos.size();
    e.intervalo = static_cast<int>(std::min(lerInteiro(r, &projeto.avisos), intervaloMaximo + 1.0));
    projeto.linhaIntervalo = r.lineRead();
    // None takes the field's days, told once with a fraction rounded to none; more than its limit is told by
    // the window's check.
    contarSe(e.intervalo < 1 && projeto.avisos.size() == ditos, intervaloPadrao);
    // The calculation refuses what a day cannot hold.
    e.horasPorDia = lerHorasPorDia(r, &projeto.avisos);
    r.keepDecimals(casas, "Aspersor_HorasDias");
    // The system flow is calculated again; the line gives the figure a run of the same design comes to and
    // the decimals that its read-out shows.
    const QString vazaoLida = r.text();
    projeto.linhaVazaoTubo = r.lineRead();
    const auto vazaoTubo = numeroDigitado(vazaoLida);
    projeto.vazaoTuboLida = vazaoTubo;
    if (vazaoTubo && *vazaoTubo > 0) {
        projeto.vazaoTubo = *vazaoTubo / e.unidades.deVazao().factor;
        projeto.casasVazaoTubo = casasDaLinha(vazaoLida);
    }
    // So does the list of the fittings' share.
    e.percentualConexoes = r.integer(0, 100);
    if (std::ranges::find(percentuaisConexoes, e.percentualConexoes) == std::end(percentuaisConexoes))
        r.reject();
    // Both lines empty: saved before any run. A count or a size that does not read is told, and the first
    // run proposes the sectors.
    const QString numeroSetores = r.text();
    const Error avisoNumero = r.errorAtLine(setoresIlegiveis);
    const FileLine linhaNumero = r.lineRead();
    const QString dimensoesSetores = r.text();
    const bool semSetores = numeroSetores.isEmpty() && dimensoesSetores.isEmpty();
    const std::optional<long long> numero = lerNumeroSetores(numeroSetores);
    if (!numero && !semSetores)
        projeto.avisos.push_back(avisoNumero);
    const std::optional<std::pair<double, double>> dimensoes = lerDimensoesSetores(dimensoesSetores, h);
    if (!dimensoes && !semSetores)
        projeto.avisos.push_back(r.errorAtLine(setoresIlegiveis));
    if (numero && dimensoes) {
        projeto.setores = Setores{*numero, dimensoes->first, dimensoes->second};
        projeto.linhasSetores = {linhaNumero, r.lineRead()};
    }
    if (r.integer(0, 1) == 1) {
        Tubulacao manual;
        for (Tubo& tubo : manual.tubos) {
            // The line at fault is named: the material's, or the diameter that its pipe does not have.
            const QString material = r.text();
            if (!valueNamed(materiaisTubo, material))
                r.reject(materialInvalido);
            const QString diametro = r.text();
            const auto lido = lerTubo(material, diametro);
            if (!lido)
                r.reject(materialInvalido);
            tubo = lido.value_or(Tubo{});
        }
        // The lateral is the emitter's own tube: its material, and its diameter as the pipe grid shows it.
        if (!materialLateral.matches(r.text()))
            r.reject(materialInvalido);
        // A diameter of the grid, which no sign and no figure past a field's nine digits is.
        manual.diametroLateral = r.number(0, maximo, {digitosInteirosCampo, FormaCampo::casasTodas});
        const double fatorDiametroLido = e.unidades.deAltura().fatorDiametro;
        if (const std::optional<EmissorGotejo> emissor = e.emissor())
            contarSe(formatFixed(manual.diametroLateral * fatorDiametroLido, 2) !=
                         formatFixed(emissor->diametroNominal * fatorDiametroLido, 2),
                     roundTo(emissor->diametroNominal * fatorDiametroLido, 2));
        e.tubulacaoManual = manual;
    }
    r.rejectWhatFollows(sobra);
    if (!r.status())
        return r.status().error();
    return projeto;
}

std::vector<Error> figurasDoEmissorTrocadas(const DadosProjeto& aberto)
{
    // The row's figures in the units of their lines, and as a save writes them.
    const Entradas& e = aberto.entradas;
    const auto& altura = e.unidades.deAltura();
    const double h = altura.factor;
    std::vector<double> figuras;
    QStringList escritas;
    if (e.tipoEmissor == TipoEmissor::Interno && e.tubo) {
        const TuboGotejador& t = *e.tubo;
        figuras = {t.diametroNominal * altura.fatorDiametro,
                   t.diametroInterno * altura.fatorDiametro,
                   t.vazao * e.unidades.deVazao().porLitroHora,
                   t.espacamento * h,
                   t.pressao * h,
                   t.comprimentoMaximo * h};
        escritas = numerosTubo(t, e.unidades);
    } else if (e.tipoEmissor == TipoEmissor::Externo && e.externo) {
        const Gotejador& g = e.externo->gotejador;
        const TuboLateral& t = e.externo->tubo;
        figuras = {g.vazao, g.pressao * h, t.diametroNominal, t.diametroInterno,
                   t.vazao, t.pressao,     t.pressaoMinima,   t.pressaoMaxima};
        escritas = numerosGotejador(g, h) + numerosLateral(t);
    }
    return irrigation::figurasDoEmissorTrocadas(aberto.figurasEmissor, figuras, escritas);
}

} // namespace zirn::irrigation::gotejo
