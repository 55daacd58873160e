#include "irrigation/sprinkler/arquivo.h"

#include "irrigation/sprinkler/escolha_emissor.h"
#include "irrigation/sprinkler/sistema.h"
#include "irrigation/sprinkler/tubulacao.h"

#include "irrigation/common/emissor_lido.h"

#include "base/line_file.h"
#include "base/numbers.h"
#include "base/rounding.h"
#include "hydraulics/trecho.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace zirn::irrigation::aspersao {

namespace {

constexpr Texto conexaoDesconhecida{"O arquivo nomeia uma conexão que o catálogo não tem.",
                                    "El archivo nombra una conexión que el catálogo no tiene."};
constexpr Texto tuboDesconhecido{"O arquivo nomeia um material ou um diâmetro de tubulação desconhecido.",
                                 "El archivo nombra un material o un diámetro de tubería desconocido."};
constexpr Texto sobra{"O arquivo continua depois da última linha: não é um projeto de aspersão.",
                      "El archivo continúa después de la última línea: no es un proyecto de aspersión."};

constexpr double maximo = maiorNumeroArquivo;

constexpr Texto mmDia{"mm/dia", "mm/día"};
const QString gCm3 = " g/cm³";
const QString cmH = "cm/h";
/// The nozzle of an emitter line that names no row.
const QString semLinha = "-";

QString nomeCultura(const DadosCultura& cultura, Idioma idioma)
{
    if (cultura.generica)
        return culturaGenerica(idioma);
    return cultura.escolhida ? cultura.escolhida->nome(idioma) : QString();
}

QString nomeSolo(const DadosSolo& solo, Idioma idioma)
{
    if (solo.generico)
        return soloGenerico(idioma);
    return solo.escolhido ? solo.escolhido->nome(idioma) : QString();
}

QString fonteEvapotranspiracao(const DadosSolo& solo, Idioma idioma)
{
    if (solo.cidadeEvapotranspiracao.isEmpty())
        return valorPadrao(idioma);
    return outros.matches(solo.cidadeEvapotranspiracao) ? outros(idioma) : solo.cidadeEvapotranspiracao;
}

/// The emitter lines of a model listed with no row marked: its model, maker and options, and no figures.
template <class Emissor>
Emissor listadoSemLinha(const EmissorListado& listado)
{
    Emissor emissor;
    emissor.modelo = listado.modelo;
    emissor.marca = listado.marca;
    if constexpr (std::is_same_v<Emissor, Aspersor>) {
        emissor.bocal = listado.bocal;
        emissor.montagem = listado.montagem;
        emissor.bocalXBico = semLinha;
    } else {
        emissor.corBocal = {semLinha, semLinha};
    }
    return emissor;
}

} // namespace

QStringList linhasArquivo(const EntradasAspersao& e, const TabelasArquivo& tabelas, Idioma idioma,
                          const CasasMostradas& casas)
{
    // A field's figure in full, with the zeros that the field shows past its decimals.
    const auto n = [&casas](const char* campo, double valor) {
        return comZerosMostrados(formatInFull(valor), casas.value(campo));
    };
    const double h = e.unidades.deAltura().factor;
    const double fatorPsr = entryOf(unidadesProfundidade, e.cultura.unidadeProfundidade).factor;
    QStringList l;
    l << entryOf(frequencias, e.local.frequencia).name(idioma) << e.unidades.deVazao().name(idioma)
      << e.unidades.deAltura().name(idioma)
      << entryOf(unidadesTemperatura, e.unidades.temperatura).name(idioma)
      << entryOf(sistemas, e.sistema).name(idioma) << integerLine(codigoCaracteristica(e.caracteristica))
      << entryOf(caracteristicas, e.caracteristica).name(idioma)
      << entryOf(tiposEmissor, e.tipoEmissor).name(idioma);
    if (!caracteristicaFixa(e.caracteristica))
        l << formatSigned(e.lateraisDigitadas);
    l << e.local.estado << e.local.municipio << n("C_Altitude", e.local.altitude * h)
      << n("C_Temperatura", temperaturaNaUnidade(e.local.temperatura, e.unidades.temperatura))
      << e.local.vento.nome(idioma) << entryOf(tiposFonte, e.local.fonte).name(idioma)
      << entryOf(tiposAgua, e.local.agua).name(idioma);

    const DadosCultura& c = e.cultura;
    l << nomeCultura(c, idioma);
    if (e.micro())
        l << n("Diam_Copa", e.distanciaMicroaspersores * h)
          << n("DistanciaEntreLinhas", e.distanciaEntreLinhas * h);
    l << n("PSR", c.profundidadeRaizes * fatorPsr)
      << entryOf(unidadesProfundidade, c.unidadeProfundidade).name(idioma)
      << (c.escolhida ? textoFaixaProfundidade(*c.escolhida, c.unidadeProfundidade) : QString())
      << n("FRC", c.fatorFRC) << mmDia(idioma) << (c.escolhida ? formatInFull(c.escolhida->kc1) : QString())
      << (c.escolhida ? formatInFull(c.escolhida->kc2) : QString());

    const DadosSolo& s = e.solo;
    const Solo* solo = s.escolhido ? &*s.escolhido : nullptr;
    l << nomeSolo(s, idioma) << n("Evapotranspiracao", s.evapotranspiracao)
      << fonteEvapotranspiracao(s, idioma) << mmDia(idioma) << n("DA", s.densidadeAparente)
      << (solo ? textoFaixa(solo->da.min, solo->da.max) : QString()) << gCm3 << formatInFull(s.pontoMurcha)
      << (solo ? solo->faixaPM : QString()) << n("VIB", s.velocidadeInfiltracao)
      << (solo ? textoFaixa(solo->vib.min, solo->vib.max) : QString()) << cmH
      << formatInFull(s.capacidadeCampo) << (solo ? solo->faixaCC : QString());

    const Area& a = e.area;
    l << n("V_Largura", a.largura * h) << n("V_Comprimento", a.comprimento * h)
      << n("V_Cota_Max", a.alturaRecalque * h) << n("V_Distancia_Bomba_Area", a.comprimentoAdutora * h)
      << n("V_Distancia_Bomba_Captacao", a.comprimentoSuccao * h) << n("V_Cota_Min", a.alturaSuccao * h)
      << n("Altura_Asper", e.alturaAspersor * h)
      << comZerosMostrados(linhaHorasPorDia(e.horasPorDia), casas.value("Aspersor_HorasDias"));

    l << integerLine(1);
    // The emitter's figures to the decimals of their lines; the opening finds its row again by them. With no
    // row marked, the model listed and figures of 0.
    if (e.micro()) {
        const MicroAspersor m = e.microaspersor.value_or(listadoSemLinha<MicroAspersor>(e.listado));
        const QStringList n = numerosArquivoMicro(m, e.unidades.deVazao().porLitroHora);
        l << m.modelo << m.marca << n[0] << n[1] << n[2] << m.corBocal(idioma) << n[3];
    } else {
        const Aspersor x = e.aspersor.value_or(listadoSemLinha<Aspersor>(e.listado));
        l << x.modelo << x.marca << entryOf(bocais, x.bocal).name(idioma)
          << entryOf(montagens, x.montagem).name(idioma) << x.bocalXBico << numerosArquivoAspersor(x);
    }

    const double fatorPressao = entryOf(unidadesPressao, e.unidadePressao).factor;
    l << n("Pressao_DISP", e.pressaoDisponivel * fatorPressao)
      << entryOf(unidadesPressao, e.unidadePressao).name(idioma);
    for (TipoLinha trecho : tiposLinha) {
        const Linha& linha = e.linha(trecho);
        l << entryOf(materiaisTubo, linha.tubo.material).name(idioma)
          << entryOf(classesPressao, linha.tubo.classe).name(idioma)
          << entryOf(diametrosNominais, linha.tubo.dn).name(idioma)
          << integerLine(static_cast<int>(std::min(linha.conexoes.size(), maximoConexoesLinha)));
        for (std::size_t i = 0; i < linha.conexoes.size() && i < maximoConexoesLinha; ++i) {
            const Conexao& conexao = linha.conexoes[i];
            // As the line's grid shows the row: a pipe row carries the line's length.
            const ValoresConexao valores = valoresConexao(e, trecho, conexao, tabelas.conexoes.perdas);
            l << descricaoConexao(conexao.codigo, tabelas.conexoes.catalogo, idioma) << conexao.bitola
              << formatSigned(valores.pecas) << formatSigned(valores.equivalente * h);
        }
    }
    return l;
}

namespace {

/// The pipe of a line from its header and the diameter of its last row; the gauge travels only with rows.
std::optional<Tubo> lerTubo(const QString& material, const QString& classe, const QString& dn,
                            const std::optional<QString>& diametroLinhas)
{
    const auto escolhido = valueNamed(materiaisTubo, material);
    const auto pn = valueNamed(classesPressao, classe);
    const auto nominal = valueNamed(diametrosNominais, dn);
    if (!escolhido || !pn || !nominal)
        return std::nullopt;
    Tubo tubo{.material = *escolhido, .classe = *pn, .dn = *nominal};
    if (tubo.azul())
        return findTuboAzul(*pn, *nominal) ? std::optional(tubo) : std::nullopt;
    if (diametroLinhas) {
        const auto bitola = bitolaPorMilimetros(diametroLinhas->trimmed());
        if (!bitola)
            return std::nullopt;
        tubo.bitola = *bitola;
    }
    return tubo;
}

/// Whether a fitting row's diameter is one that the line's pipe may have: its class and nominal diameter on
/// blue PVC, else a gauge in millimetres. The rows of a line all name its pipe's.
bool diametroDoTubo(const QString& material, const QString& classe, const QString& dn,
                    const QString& diametro)
{
    const auto escolhido = valueNamed(materiaisTubo, material);
    if (!escolhido)
        return true; // the header's own fault, told with the pipe
    if (Tubo{.material = *escolhido}.azul()) {
        const auto pn = valueNamed(classesPressao, classe);
        const auto nominal = valueNamed(diametrosNominais, dn);
        return !pn || !nominal || sameText(textoClasseDN(*pn, *nominal), diametro);
    }
    return bitolaPorMilimetros(diametro).has_value();
}

} // namespace

Result<EntradasAspersao> lerArquivo(const QStringList& linhas, const TabelasArquivo& tabelas,
                                    FigurasLidas* casas, AvisosLeitura* avisos)
{
    LineReader r(linhas, Blanks::Around);
    EntradasAspersao e;
    AvisosLeitura ditos;
    // The line last read, told when the design takes its figure otherwise.
    const auto dizerSe = [&](bool trocada, double agora) { dizerSeTrocada(ditos.linhas, r, trocada, agora); };
    e.local.frequencia = r.choice(frequencias);
    e.unidades.vazao = r.choice(unidadesVazao);
    e.unidades.altura = r.choice(unidadesAltura);
    e.unidades.temperatura = r.choice(unidadesTemperatura);
    e.sistema = r.choice(sistemas);
    const int montagem = r.integer(1, 4);
    e.caracteristica = r.choice(caracteristicas);
    if (r.status() && montagem != codigoCaracteristica(e.caracteristica))
        r.reject();
    e.tipoEmissor = r.choice(tiposEmissor);
    // The kinds' list offers those of the system; another would be used unseen.
    if (r.status() && std::ranges::none_of(tiposDoSistema(e.sistema), [&](const Named<TipoEmissor>& tipo) {
            return tipo.value == e.tipoEmissor;
        }))
        r.reject();
    if (!caracteristicaFixa(e.caracteristica)) {
        const double laterais = r.number(0, maximo, formaSemUnidade);
        e.lateraisDigitadas = lateraisAdmitidos(laterais);
        dizerSe(e.lateraisDigitadas != laterais, e.lateraisDigitadas);
    }
    const double h = e.unidades.deAltura().factor;
    // A pipe row's length, in the unit shown, comes back whole as a converted figure does.
    const FormaCampo comprimento = formaCampo(vezesAMenor(unidadesAltura, h));
    const FormaCampo temperatura = formaCampo(temperaturaNaUnidade(1e9, e.unidades.temperatura) / 1e9);

    e.local.estado = r.text();
    e.local.municipio = r.text();
    // Neither field takes a minus. Water below freezing is brought up to it by the window's check.
    e.local.altitude = lerComprimento(r, h);
    r.keepDecimals(casas, "C_Altitude");
    e.local.temperatura = temperaturaEmCelsius(r.number(0, maximo, temperatura), e.unidades.temperatura);
    r.keepDecimals(casas, "C_Temperatura");
    const QString vento = r.text();
    if (const ClasseVento* classe = tabelas.agronomia.findVento(vento))
        e.local.vento = *classe;
    else if (r.status())
        r.reject();
    e.local.fonte = r.choice(tiposFonte);
    e.local.agua = r.choice(tiposAgua);

    const QString culturaLida = r.text();
    if (!culturaLida.isEmpty()) {
        const Cultura* escolhida = tabelas.agronomia.findCultura(culturaLida);
        if (!escolhida && r.status())
            r.reject();
        e.cultura.selecionarCultura(escolhida);
    }
    if (e.micro()) {
        e.distanciaMicroaspersores = lerComprimento(r, h);
        r.keepDecimals(casas, "Diam_Copa");
        e.distanciaEntreLinhas = lerComprimento(r, h);
        r.keepDecimals(casas, "DistanciaEntreLinhas");
    }
    // In the unit that the next line names.
    const auto unidadeLida = valueNamed(unidadesProfundidade, r.following());
    if (unidadeLida)
        e.cultura.unidadeProfundidade = *unidadeLida;
    lerFiguraCultura(
        r, e.cultura, &DadosCultura::profundidadeRaizes, &ditos.linhas,
        formaCampo(vezesAMenor(unidadesProfundidade,
                               unidadeLida ? entryOf(unidadesProfundidade, *unidadeLida).factor : 0)));
    r.keepDecimals(casas, "PSR");
    e.cultura.unidadeProfundidade = r.choice(unidadesProfundidade);
    (void)r.text(); // the range comes with the crop
    lerFiguraCultura(r, e.cultura, &DadosCultura::fatorFRC, &ditos.linhas);
    r.keepDecimals(casas, "FRC");
    for (int i = 0; i < 3; ++i)
        (void)r.text(); // unit and range of the coefficient

    const QString soloLido = r.text();
    if (!soloLido.isEmpty()) {
        const Solo* escolhido = tabelas.agronomia.findSolo(soloLido);
        if (!escolhido && r.status())
            r.reject();
        e.solo.selecionarSolo(escolhido);
    }
    e.solo.evapotranspiracao = r.number(0, maximo, formaSemUnidade);
    r.keepDecimals(casas, "Evapotranspiracao");
    // A zero stands for the standard figure where no city gives one, as its field takes a zero typed.
    const Error evapotranspiracaoZero = r.errorAtLine(figuraNaoAceita, evapotranspiracaoPadrao);
    const QString fonte = r.text();
    e.solo.cidadeEvapotranspiracao = valorPadrao.matches(fonte) ? QString() : fonte.trimmed();
    if (e.solo.evapotranspiracao == 0 &&
        (e.solo.cidadeEvapotranspiracao.isEmpty() || outros.matches(e.solo.cidadeEvapotranspiracao)))
        ditos.linhas.push_back(evapotranspiracaoZero);
    (void)r.text();
    lerFiguraSolo(r, e.solo, &DadosSolo::densidadeAparente, &ditos.linhas);
    r.keepDecimals(casas, "DA");
    (void)r.text();
    (void)r.text();
    lerFiguraSolo(r, e.solo, &DadosSolo::pontoMurcha, &ditos.linhas);
    (void)r.text();
    lerFiguraSolo(r, e.solo, &DadosSolo::velocidadeInfiltracao, &ditos.linhas);
    r.keepDecimals(casas, "VIB");
    (void)r.text();
    (void)r.text();
    lerFiguraSolo(r, e.solo, &DadosSolo::capacidadeCampo, &ditos.linhas);
    (void)r.text();

    for (auto [medida, campo] : {std::pair{&e.area.largura, "V_Largura"},
                                 {&e.area.comprimento, "V_Comprimento"},
                                 {&e.area.alturaRecalque, "V_Cota_Max"},
                                 {&e.area.comprimentoAdutora, "V_Distancia_Bomba_Area"},
                                 {&e.area.comprimentoSuccao, "V_Distancia_Bomba_Captacao"},
                                 {&e.area.alturaSuccao, "V_Cota_Min"},
                                 {&e.alturaAspersor, "Altura_Asper"}}) {
        *medida = lerComprimento(r, h);
        r.keepDecimals(casas, campo);
    }
    // The calculation refuses what a day cannot hold.
    e.horasPorDia = lerHorasPorDia(r, &ditos.linhas);
    r.keepDecimals(casas, "Aspersor_HorasDias");

    // Each figure of the emitter block, as its line holds it.
    const auto figura = [&](double lida) { return guardarFiguraLida(ditos.emissor, r, lida); };
    if (r.integer(0, 1) == 1) {
        if (e.micro()) {
            using M = MicroAspersor;
            M m;
            FigurasDoEditor<M> editor(r);
            m.modelo = r.text();
            m.marca = r.text();
            ditos.marca = r.lineRead();
            m.pressao = editor(&M::pressao, figura(r.number(0, maximo, formaCampo(vezesPressaoCatalogo))));
            const double porLitroHora = e.unidades.deVazao().porLitroHora;
            m.vazao =
                editor(&M::vazao, figura(r.number(0, maximo, formaCampo(vezesVazaoCatalogo * porLitroHora))) /
                                      porLitroHora);
            m.diametroBocal =
                editor(&M::diametroBocal, figura(r.number(0, maximo, formaCampo(vezesDiametroCatalogo))));
            const QString cor = r.text();
            m.corBocal = {cor, cor};
            m.diametroMolhado = editor(&M::diametroMolhado, figura(r.number(0, maximo, formaCampo())));
            e.listado = {m.modelo, m.marca};
            // A model listed with no row marked comes without figures.
            const bool semFiguras =
                m.pressao == 0 && m.vazao == 0 && m.diametroBocal == 0 && m.diametroMolhado == 0;
            editor.conferir(!m.modelo.trimmed().isEmpty() && !semFiguras);
            if (!m.modelo.trimmed().isEmpty() && !semFiguras)
                e.microaspersor = m;
        } else {
            using A = Aspersor;
            A x;
            FigurasDoEditor<A> editor(r);
            x.modelo = r.text();
            x.marca = r.text();
            ditos.marca = r.lineRead();
            x.bocal = r.choice(bocais);
            x.montagem = r.choice(montagens);
            x.bocalXBico = r.text();
            x.pressao = editor(&A::pressao, figura(r.number(0, maximo, formaCampo(vezesPressaoCatalogo))));
            x.alcance = editor(&A::alcance, figura(r.number(0, maximo, formaCampo())));
            x.vazao = editor(&A::vazao, figura(r.number(0, maximo, formaCampo())));
            x.precipitacao = editor(&A::precipitacao, figura(r.number(0, maximo, formaCampo())));
            x.espacamentoA = editor(&A::espacamentoA, figura(r.number(0, maximo, formaCampo())));
            x.espacamentoL = editor(&A::espacamentoL, figura(r.number(0, maximo, formaCampo())));
            x.areaIrrigada = editor(&A::areaIrrigada, figura(r.number(0, maximo, formaCampo())));
            x.tipo = e.tipoEmissor == TipoEmissor::Canhao       ? TipoAspersor::Canhao
                     : e.tipoEmissor == TipoEmissor::MiniCanhao ? TipoAspersor::MiniCanhao
                                                                : TipoAspersor::Aspersor;
            e.listado = {x.modelo, x.marca, x.bocal, x.montagem};
            const bool semFiguras = x.pressao == 0 && x.alcance == 0 && x.vazao == 0 && x.precipitacao == 0 &&
                                    x.espacamentoA == 0 && x.espacamentoL == 0 && x.areaIrrigada == 0;
            editor.conferir(!x.modelo.trimmed().isEmpty() && !semFiguras);
            if (!x.modelo.trimmed().isEmpty() && !semFiguras)
                e.aspersor = x;
        }
    }

    // Its field takes no sign; in the unit that the next line names.
    const auto unidadePressao = valueNamed(unidadesPressao, r.following());
    const double pressao = r.number(
        0, maximo,
        formaCampo(vezesAMenor(unidadesPressao,
                               unidadePressao ? entryOf(unidadesPressao, *unidadePressao).factor : 0)));
    r.keepDecimals(casas, "Pressao_DISP");
    e.unidadePressao = r.choice(unidadesPressao);
    e.pressaoDisponivel = pressaoEmMetros(pressao, e.unidadePressao);

    for (TipoLinha trecho : tiposLinha) {
        // The header names a material, and the class and nominal diameter of blue PVC, which a pipe of
        // another material keeps for a change back; each is refused at its line.
        const QString material = r.text();
        const auto escolhido = valueNamed(materiaisTubo, material);
        if (!escolhido)
            r.reject(tuboDesconhecido);
        const QString classe = r.text();
        const auto pn = valueNamed(classesPressao, classe);
        if (!pn)
            r.reject(tuboDesconhecido);
        const QString dn = r.text();
        const auto nominal = valueNamed(diametrosNominais, dn);
        if (!nominal ||
            (escolhido && pn && Tubo{.material = *escolhido}.azul() && !findTuboAzul(*pn, *nominal)))
            r.reject(tuboDesconhecido);
        // Rows after the last that a line may hold are read and dropped.
        const int n = r.integer(0, 100000);
        Linha linha;
        std::optional<QString> diametroLinhas;
        for (int i = 0; i < n && r.status(); ++i) {
            const QString descricao = r.text();
            const auto codigo = codigoPorDescricao(descricao, tabelas.conexoes.catalogo);
            if (!codigo)
                r.reject(conexaoDesconhecida);
            Conexao conexao;
            // Its equivalent length is looked up by this diameter: one that the line's pipe cannot have, or
            // that differs from the rows before it, is refused at its line rather than counted as no loss.
            conexao.bitola = r.text();
            if (!diametroDoTubo(material, classe, dn, conexao.bitola) ||
                (diametroLinhas && !sameText(*diametroLinhas, conexao.bitola)))
                r.reject();
            // A pipe row counts its length; a fitting whole pieces, as its field takes them, but for the rows
            // that the assembly kit counts by halves.
            conexao.quantidade = r.number(0, maximo, comprimento);
            std::optional<FiguraConexaoLida> pecas{{r.lineRead(), conexao.quantidade}};
            if (codigo && !linhaDeTubo(*codigo) && !contadaEmMeias(trecho, *codigo)) {
                conexao.quantidade = roundEven(pecas->figura);
                // Told as it is read.
                if (conexao.quantidade != pecas->figura)
                    pecas.reset();
                dizerSe(!pecas, conexao.quantidade);
            }
            // As many pieces as its field takes.
            if (codigo && !linhaDeTubo(*codigo) &&
                !(conexao.quantidade > 0 && conexao.quantidade <= quantidadeMaximaConexao))
                r.reject();
            // The equivalent length follows from the table, and is told where the list shows another.
            const double equivalente = r.number(0, maximo * h);
            conexao.codigo = codigo.value_or(QString());
            conexao.protegida = codigoProtegido(trecho, conexao.codigo, tabelas.conexoes);
            if (tuboNaUnidadeAltura(e, conexao.codigo))
                conexao.quantidade = inBaseUnit(conexao.quantidade, h);
            diametroLinhas = conexao.bitola;
            if (linha.conexoes.size() < maximoConexoesLinha) {
                linha.conexoes.push_back(conexao);
                ditos.conexoes.push_back(
                    {trecho, linha.conexoes.size() - 1, std::move(pecas), {r.lineRead(), equivalente}});
            }
        }
        // Its header and its rows' diameter were checked at their lines.
        const auto tubo = lerTubo(material, classe, dn, diametroLinhas);
        if (!tubo)
            r.reject(tuboDesconhecido);
        linha.tubo = tubo.value_or(Tubo{});
        e.linha(trecho) = std::move(linha);
    }
    r.rejectWhatFollows(sobra);
    if (!r.status())
        return r.status().error();
    if (avisos)
        *avisos = std::move(ditos);
    return e;
}

std::vector<Error> figurasDoEmissorTrocadas(const AvisosLeitura& avisos, const EntradasAspersao& aberto)
{
    // The row's figures in the units of their lines, and as a save writes them.
    QStringList escritas;
    std::vector<double> figuras;
    if (aberto.micro() && aberto.microaspersor) {
        const MicroAspersor& m = *aberto.microaspersor;
        const double porLitroHora = aberto.unidades.deVazao().porLitroHora;
        escritas = numerosArquivoMicro(m, porLitroHora);
        figuras = {m.pressao, m.vazao * porLitroHora, m.diametroBocal, m.diametroMolhado};
    } else if (!aberto.micro() && aberto.aspersor) {
        const Aspersor& a = *aberto.aspersor;
        escritas = numerosArquivoAspersor(a);
        figuras = {a.pressao,      a.alcance,      a.vazao,       a.precipitacao,
                   a.espacamentoA, a.espacamentoL, a.areaIrrigada};
    }
    return irrigation::figurasDoEmissorTrocadas(avisos.emissor, figuras, escritas);
}

std::vector<Error> conexoesTrocadas(const std::vector<ConexaoLida>& lidas, const EntradasAspersao& mostrado,
                                    std::span<const PerdaConexao> perdas)
{
    // As a save writes the row and its grid shows it; a line of an earlier version, which wrote the figure
    // in full from another reckoning of the same length, is the row's own to the last digits a double holds.
    const auto igual = [](double lida, double mostrada) {
        return lida == mostrada || std::abs(lida - mostrada) <= 1e-9 * std::max(std::abs(lida), 1.0);
    };
    const double h = mostrado.unidades.deAltura().factor;
    std::vector<Error> trocadas;
    for (const ConexaoLida& lida : lidas) {
        const auto& conexoes = mostrado.linha(lida.trecho).conexoes;
        if (lida.indice >= conexoes.size())
            continue;
        const Conexao& conexao = conexoes[lida.indice];
        const ValoresConexao valores = valoresConexao(mostrado, lida.trecho, conexao, perdas);
        // Told with the figure as the grid shows it: a pipe's length with the decimals of its column.
        if (lida.pecas && !igual(lida.pecas->figura, valores.pecas))
            trocadas.push_back({pecasDaConexao, lida.pecas->linha.named(formatFixed(
                                                    valores.pecas, linhaDeTubo(conexao.codigo) ? 2 : 1))});
        if (!igual(lida.equivalente.figura, valores.equivalente * h))
            trocadas.push_back({equivalenteDaConexao,
                                lida.equivalente.linha.named(formatFixed(valores.equivalente * h, 2))});
    }
    return trocadas;
}

} // namespace zirn::irrigation::aspersao
