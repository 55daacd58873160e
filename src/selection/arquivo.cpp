#include "selection/arquivo.h"

#include "base/line_file.h"
#include "base/numbers.h"
#include "base/rounding.h"
#include "selection/comprimentos.h"
#include "selection/correcoes.h"
#include "selection/textos.h"

#include <cmath>
#include <functional>
#include <map>

namespace zirn::selecao {

namespace {

constexpr Texto trechoInvalido{
    "O arquivo pede para a seleção um diâmetro ou uma conexão que ela não admite.",
    "El archivo pide para la selección un diámetro o una conexión que ella no admite."};
/// What an opening says where it puts another figure in place of the file's, with the line it replaced.
constexpr Texto trechoSemAgua{
    "Um trecho de recalque depois de um trecho sem comprimento não recebe água: o seu comprimento passa a "
    "ser 0.",
    "Un tramo de descarga después de un tramo sin largo no recibe agua: su largo pasa a ser 0."};
constexpr Texto quantidadeInteira{
    "A quantidade de uma conexão é um número inteiro: a quantidade do arquivo passa a ser",
    "La cantidad de una conexión es un número entero: la cantidad del archivo pasa a ser"};
constexpr Texto semDiametro{
    "O arquivo não dá a este trecho Diâmetro Comercial nem Diâmetro Especial: ele toma o Diâmetro "
    "Comercial de uma nova seleção,",
    "El archivo no da a este tramo Diámetro Comercial ni Diámetro Especial: él toma el Diámetro Comercial "
    "de una nueva selección,"};
constexpr Texto doisDiametros{
    "O arquivo dá a este trecho um Diâmetro Comercial e um Diâmetro Especial: vale o Diâmetro Comercial.",
    "El archivo da a este tramo un Diámetro Comercial y un Diámetro Especial: vale el Diámetro Comercial."};
constexpr Texto tituloDiametro{"Aviso de Diâmetro", "Aviso de Diámetro"};
constexpr Texto sobra{"O arquivo continua depois da última conexão: não é um arquivo de seleção.",
                      "El archivo continúa después de la última conexión: no es un archivo de selección."};

/// The flow, the well's flow and the suction height are kept with a blank before a value of 0 or more; only
/// the suction height's field takes a sign.
enum class Forma { Numero, Sinal };

/// The fields of the typed bores of the suction and the three discharge stretches, and of the two pressures.
constexpr const char* camposDiametro[]{"Bitola_SMMD", "Bitola_RMMD1", "Bitola_RMMD2", "Bitola_RMMD3"};
constexpr const char* camposBitola[]{"Bitola_S", "Bitola_R1", "Bitola_R2", "Bitola_R3"};
constexpr const char* camposComprimento[]{"CompCanalizacao_R1", "CompCanalizacao_R2", "CompCanalizacao_R3"};
constexpr const char* camposPressao[]{"Pressao_Requerida", "Pressao_Requerida2"};

/// The largest number that any value of the file may hold, in the unit shown.
constexpr double maximo = maiorNumeroArquivo;

/// `valor` in full, or with `casas` decimals where the field shows zeros past its own decimals ("7,900",
/// "12,50", a city's "77,0"), so that the file gives them back.
QString numeroArquivo(double valor, Forma forma, int casas)
{
    // No more decimals than a field takes, which is what the reader keeps: a figure converted to another
    // unit is written once as it is read back.
    valor = roundTo(valor, casasCampo);
    const QString proprio = normalizarNumeroDigitado(formatNumber(valor));
    QString numero = comZerosMostrados(proprio, casas);
    if (numero == proprio)
        return forma == Forma::Sinal ? formatSigned(valor) : proprio;
    if (forma == Forma::Numero)
        return numero;
    QString semSinal = valor < 0 ? numero.mid(1) : numero;
    if (semSinal.startsWith("0."))
        semSinal.remove(0, 1);
    return (valor < 0 ? '-' : ' ') + semSinal;
}

/// The suction length as the earlier versions of the file showed it. They held the pipe to the millimetre
/// and wrote that millimetre back in the unit shown, so that a length typed in feet or PSI came back as a
/// whole millimetre times the unit's factor, with more decimals than the three that they showed and never a
/// zero at their end: 8,9 PSI as 6,257 m × 1,42248 = 8.90045736, 33,3 ft as 10,149 m × 3,281 = 33.298869.
/// Such a figure is shown as they showed it, at three decimals (8,9 and 33,299). In metres the factor leaves
/// no residue.
std::optional<double> succaoDeVersaoAnterior(double lido, double fator, const QString& linha)
{
    constexpr int casas = 3;
    const QString numero = linha.trimmed();
    if (fator == 1 || contarCasasDecimais(numero) <= casas || numero.endsWith('0'))
        return std::nullopt;
    const double milimetros = roundTo(lido / fator, casas);
    if (std::abs(milimetros * fator - lido) > 1e-9 * std::max(1.0, std::abs(lido)))
        return std::nullopt;
    return roundTo(lido, casas);
}

/// `numero` without the zeros that end its decimals.
QString semZerosFinais(const QString& numero)
{
    QString nucleo = numero.trimmed();
    if (nucleo.contains('.'))
        while (nucleo.endsWith('0'))
            nucleo.chop(1);
    return nucleo;
}

/// This version writes a suction length as typed. A figure typed with the very digits of an earlier
/// version's residue (1,6405 ft, which is 0,5 m × 3,281) is written with one zero more, a form those versions
/// never wrote and that reads as the same number in every version ("1.64050"); the reader drops that zero
/// from the decimals it shows.
bool marcaDeDigitado(double fator, const QString& numero)
{
    const QString nucleo = semZerosFinais(numero);
    return succaoDeVersaoAnterior(parseNumber(nucleo), fator, nucleo).has_value();
}

/// Writes each item as the window shows it.
class Escrita {
public:
    Escrita(const Catalogo& catalogo, Idioma idioma, const CasasMostradas& casas)
        : m_catalogo(catalogo), m_idioma(idioma), m_casas(casas)
    {
    }

    void inteiro(int& valor) { m_linhas << integerLine(valor); }
    void texto(QString& valor) { m_linhas << valor; }
    void numero(const char* campo, double& valor, double fator, bool = true, Forma forma = Forma::Numero)
    {
        m_linhas << numeroArquivo(valor * fator, forma, m_casas.value(campo));
    }
    void comSinal(const char* campo, double& valor, double fator, bool = false)
    {
        numero(campo, valor, fator, true, Forma::Sinal);
    }
    void comprimento(const char* campo, zirn::Trecho& trecho, const Entradas& entradas, bool = true)
    {
        const double fator = entradas.unidades.deAltura().factor;
        numero(campo, trecho.comprimento, fator);
        if (&trecho == &entradas.succao && marcaDeDigitado(fator, m_linhas.back()))
            m_linhas.back() += '0';
    }
    void conferir(std::string_view, Entradas&, bool = true) {}

    template <class Table, class T>
    void escolha(const Table& table, T& valor)
    {
        m_linhas << entryOf(table, valor).name(m_idioma);
    }

    void modoSistemaAgua(Entradas& entradas)
    {
        escolha(modos, entradas.modo);
        escolha(sistemas, entradas.sistema);
        m_linhas << nomeAgua(m_catalogo, entradas.sistema, entradas.tipoAgua, m_idioma);
    }

    void temperatura(Entradas& entradas)
    {
        const UnidadeTemperatura unidade = entradas.unidades.temperatura;
        m_linhas << numeroArquivo(temperaturaNaUnidade(entradas.local.temperatura, unidade), Forma::Numero,
                                  m_casas.value("V_MTADA"))
                 << entryOf(unidadesTemperatura, unidade).name(m_idioma);
    }

    void altitude(Entradas& entradas)
    {
        numero("V_ARAM", entradas.local.altitude, entradas.unidades.deAltura().factor);
        escolha(unidadesAltura, entradas.unidades.altura);
    }

    void solidos(Entradas& entradas) { escolha(classesSolidos, entradas.solidos); }

    void bitola(zirn::Trecho& trecho, Sistema, int indice)
    {
        m_linhas << (trecho.temDiametroDigitado() ? QString() : textoPolegadas(trecho.bitola));
        numero(camposDiametro[indice], trecho.diametroDigitado, 1);
    }

    void conexoes(zirn::Trecho& trecho, LadoTrecho)
    {
        m_linhas << integerLine(static_cast<int>(trecho.conexoes.size()));
        for (ItemConexao& item : trecho.conexoes) {
            m_linhas << item.peca.nome(m_idioma);
            numero(nullptr, item.quantidade, 1);
        }
    }

    /// Each pressure field has its value and its unit; both show the one required pressure.
    void pressoes(Entradas& entradas, int campos, bool = true, bool = true)
    {
        const double fator = entryOf(unidadesPressao, entradas.unidadePressao).factor;
        for (int i = 0; i < campos; ++i)
            numero(camposPressao[i], entradas.pressaoRequerida, fator);
        for (int i = 0; i < campos; ++i)
            escolha(unidadesPressao, entradas.unidadePressao);
    }

    QStringList linhas() && { return std::move(m_linhas); }

private:
    const Catalogo& m_catalogo;
    Idioma m_idioma;
    const CasasMostradas& m_casas;
    QStringList m_linhas;
};

/// Reads each item into the inputs.
class Leitura {
public:
    Leitura(const QStringList& linhas, const Catalogo& catalogo, std::vector<Correcao>* correcoes,
            Idioma idioma, FigurasLidas* casas)
        : m_linhas(linhas, Blanks::Around), m_catalogo(catalogo), m_correcoes(correcoes), m_idioma(idioma),
          m_casas(casas)
    {
    }

    void inteiro(int& valor)
    {
        valor = m_linhas.integer(0, 60);
        if (std::ranges::none_of(frequencias, [&](const auto& f) { return f.value == valor; }))
            m_linhas.reject();
    }

    void texto(QString& valor) { valor = m_linhas.text(); }

    void numero(const char* campo, double& valor, double fator, bool aplicar = true, double minimo = 0)
    {
        const bool vazao = std::string_view(campo) == "Vazao" || std::string_view(campo) == "Vazao_Poco";
        const double lido = figura(
            minimo, campo, vazao ? vezesAMenor(unidadesVazao, fator) : vezesAMenor(unidadesAltura, fator));
        if (aplicar)
            valor = inBaseUnit(lido, fator);
    }

    /// A length beyond what its field takes is refused, as when it is typed, where the window would check it
    /// (`quando`): the stretch keeps its length of a new selection.
    void comprimento(const char* campo, zirn::Trecho& trecho, const Entradas& entradas, bool quando = true)
    {
        const double fator = entradas.unidades.deAltura().factor;
        const double lido = figura(0, nullptr, vezesAMenor(unidadesAltura, fator));
        const bool aceito = lido <= comprimentoMaximoMostrado || !quando;
        // A refused line is told as such: what the height then makes of a new selection's length names no
        // line.
        const std::optional<FileLine> linhaDoTrecho =
            aceito ? std::optional(m_linhas.lineRead()) : std::nullopt;
        if (&trecho == &entradas.succao)
            m_linhaSuccao = linhaDoTrecho;
        for (std::size_t i = 0; i < entradas.recalque.size(); ++i)
            if (&trecho == &entradas.recalque[i])
                m_linhasRecalque[i] = linhaDoTrecho;
        if (aceito) {
            trecho.comprimento = inBaseUnit(lido, fator);
            guardarCasas(campo);
            const QString linha = m_linhas.lastLine().trimmed();
            const bool succao = &trecho == &entradas.succao;
            if (const auto mostrado = succao ? succaoDeVersaoAnterior(lido, fator, linha) : std::nullopt) {
                trecho.comprimento = inBaseUnit(*mostrado, fator);
                if (m_casas)
                    m_casas->insert(campo, {*mostrado, contarCasasDecimais(formatNumber(*mostrado))});
            } else if (succao && linha.endsWith('0') && m_casas &&
                       marcaDeDigitado(fator, linha.left(linha.size() - 1))) {
                m_casas->insert(campo, {lido, std::min(contarCasasDecimais(linha) - 1, casasCampo)});
            }
        } else
            corrigido({comprimentoForaDoLimite,
                       tituloComprimento,
                       ' ' + entradas.unidades.deAltura().name(m_idioma) + '.',
                       {},
                       campo},
                      m_linhas.lineRead(), comprimentoDe(trecho, fator));
    }

    /// Below zero only where the field takes a sign: `negativo`.
    void comSinal(const char* campo, double& valor, double fator, bool negativo = false)
    {
        numero(campo, valor, fator, true, negativo ? -maximo : 0);
    }

    /// The field's own check, as when it is typed, where the window would run it: `quando`.
    /// A field that holds the figure of a new selection was not typed into, and keeps it.
    void conferir(std::string_view campo, Entradas& entradas, bool quando = true)
    {
        if (!quando || !m_linhas.status() || figuraInicial(campo, entradas, m_inicial))
            return;
        // The leachate's lower limits of the suction do not reach back to a figure typed before the water
        // was chosen: what another water's limit passes stands.
        if (entradas.tipoAgua == aguaChorume) {
            Entradas outraAgua = entradas;
            outraAgua.tipoAgua = aguaLimpa;
            if (!corrigirCampo(campo, outraAgua, m_idioma))
                return;
        }
        const double succao = entradas.succao.comprimento;
        const auto lida = m_lidas.find(campo);
        const bool temLinha = lida != m_lidas.end();
        // The figure put in place of the file's is told with the line that held it.
        if (std::optional<Correcao> correcao =
                corrigirCampo(campo, entradas, m_idioma, temLinha ? lida->second.casas : 0);
            correcao) {
            if (temLinha) {
                const std::optional<int> casas = correcao->casas;
                const std::string nome(campo);
                corrigido(std::move(*correcao), lida->second.linha, [&entradas, casas, nome] {
                    const double figura = figuraMostrada(nome, entradas).value_or(0);
                    return casas ? formatFixed(figura, *casas) : formatNumber(figura);
                });
            } else if (m_correcoes) {
                m_correcoes->push_back(std::move(*correcao));
            }
        }
        // The suction pipe that a height lengthens is the file's length replaced: its line is told. A length
        // refused as read has been told already, and what the height makes of a new selection's is no line's.
        if (entradas.succao.comprimento != succao && m_linhaSuccao)
            corrigido({comprimentoMenorQueSuccao, tituloComprimento, {}, {}, "CompCanalizacao_S"},
                      *m_linhaSuccao, comprimentoDe(entradas.succao, entradas.unidades.deAltura().factor));
    }

    /// A stretch beyond an empty one is emptied, as typing empties it, and each stretch so emptied is told.
    /// Then each line replaced is told with what its field holds once the file is read whole.
    void encadear(Entradas& entradas)
    {
        for (std::size_t i = trechosEmUso(entradas.recalque); i < entradas.recalque.size(); ++i)
            if (entradas.recalque[i].comprimento != 0) {
                const Correcao correcao{trechoSemAgua, tituloComprimento, {}, {}, camposComprimento[i]};
                if (m_linhasRecalque[i])
                    corrigido(correcao, *m_linhasRecalque[i], comprimentoDe(entradas.recalque[i], 1));
                else
                    corrigido(correcao);
            }
        encadearRecalque(entradas.recalque);
        if (m_correcoes)
            for (const Dita& dita : m_ditas)
                (*m_correcoes)[dita.indice].complemento += "\n\n" + dita.linha.named(dita.agora());
    }

    template <class Table, class T>
    void escolha(const Table& table, T& valor)
    {
        valor = m_linhas.choice(table);
    }

    /// The mode and the system start a new selection of their own, into which the rest is read.
    void modoSistemaAgua(Entradas& entradas)
    {
        const Modo modo = m_linhas.choice(modos);
        const Sistema sistema = m_linhas.choice(sistemas);
        if (modo == Modo::Direta && sistema == Sistema::Submersa)
            m_linhas.reject();
        entradas = escolherSistema(entradas, modo, sistema);
        const std::optional<int> tipo = tipoAguaNomeado(m_catalogo, entradas.sistema, m_linhas.text());
        if (!tipo)
            m_linhas.reject();
        escolherAgua(entradas, tipo.value_or(entradas.tipoAgua));
        m_inicial = entradas;
    }

    /// The number comes before the unit in which it is shown.
    void temperatura(Entradas& entradas)
    {
        const double lida =
            figura(0, "V_MTADA", temperaturaNaUnidade(1e9, UnidadeTemperatura::Fahrenheit) / 1e9);
        const UnidadeTemperatura unidade = m_linhas.choice(unidadesTemperatura);
        entradas.unidades.temperatura = unidade;
        entradas.local.temperatura = temperaturaEmCelsius(lida, unidade);
    }

    void altitude(Entradas& entradas)
    {
        const double lida = figura(0, "V_ARAM", vezesAMenor(unidadesAltura));
        const UnidadeAltura unidade = m_linhas.choice(unidadesAltura);
        entradas.local.altitude = inBaseUnit(lida, entryOf(unidadesAltura, unidade).factor);
    }

    /// A class that the water kind does not offer is refused, since the list could not show it.
    void solidos(Entradas& entradas)
    {
        const double classe = m_linhas.choice(classesSolidos);
        const std::vector<double> oferecidas =
            classesOferecidas(entradas.sistema, entradas.tipoAgua, entradas.frequencia);
        if (std::ranges::find(oferecidas, classe) == oferecidas.end())
            m_linhas.reject();
        entradas.solidos = classe;
    }

    /// An empty gauge leaves the typed bore in force.
    void bitola(zirn::Trecho& trecho, Sistema sistema, int indice)
    {
        const QString texto = m_linhas.text();
        const std::optional<Bitola> bitola = bitolaPorPolegadas(texto);
        const std::span<const Bitola> admitidas = bitolasAdmitidas(sistema, indice);
        const bool vazia = texto.trimmed().isEmpty();
        if (!vazia && (!bitola || std::ranges::find(admitidas, *bitola) == admitidas.end()))
            m_linhas.reject(trechoInvalido);
        const FileLine linhaBitola = m_linhas.lineRead();
        const double digitado =
            m_linhas.number(0, diametroDigitadoMaximo, {digitosDiametroDigitado, casasDiametroDigitado});
        const FileLine linhaDiametro = m_linhas.lineRead();
        guardarCasas(camposDiametro[indice]);
        // A bore of 0, as typed, gives the stretch back its gauge: here a new selection's.
        if (vazia) {
            trecho.diametroDigitado = digitado;
            if (digitado == 0)
                corrigido({semDiametro,
                           tituloDiametro,
                           ' ' + textoPolegadas(trecho.bitola) + '.',
                           {},
                           camposBitola[indice]},
                          linhaBitola, bitolaDe(trecho));
            return;
        }
        trecho.bitola = bitola.value_or(trecho.bitola);
        trecho.diametroDigitado = 0;
        if (digitado != 0)
            corrigido({doisDiametros, tituloDiametro, {}, {}, camposDiametro[indice]}, linhaDiametro,
                      bitolaDe(trecho));
    }

    void conexoes(zirn::Trecho& trecho, LadoTrecho lado)
    {
        const int quantas = m_linhas.integer(0, static_cast<int>(maximoConexoes));
        std::vector<ItemConexao> lidas;
        for (int i = 0; i < quantas; ++i) {
            const std::optional<Peca> peca = reconhecerPeca(m_linhas.text());
            if (!peca)
                m_linhas.reject();
            else if (!admiteConexao(lado, peca->tipo))
                m_linhas.reject(trechoInvalido);
            // Whole pieces, as the fitting's dialog takes them; a fraction rounded off is told.
            const double quantidade = m_linhas.wholeNumber(0, quantidadeMaximaConexao,
                                                           {digitosSignificativos, FormaCampo::casasTodas});
            QString escrita = m_linhas.lastLine().trimmed();
            if (!escrita.isEmpty() && parseNumber(escrita.replace(',', '.')) != quantidade)
                corrigido({quantidadeInteira, textos::tituloConexoes, ' ' + formatNumber(quantidade) + '.'},
                          m_linhas.lineRead(), [quantidade] { return formatNumber(quantidade); });
            lidas.push_back({peca.value_or(Peca{}), quantidade});
        }
        trecho.conexoes = std::move(lidas);
    }

    /// `campos` values, then as many units; `aplicar` says which field's pair the system uses.
    void pressoes(Entradas& entradas, int campos, bool primeiro = true, bool segundo = false)
    {
        std::array<double, 2> valores{};
        std::array<UnidadePressao, 2> unidades{};
        for (int i = 0; i < campos; ++i)
            valores[static_cast<std::size_t>(i)] = figura(0, camposPressao[i], vezesAMenor(unidadesPressao));
        for (int i = 0; i < campos; ++i)
            unidades[static_cast<std::size_t>(i)] = m_linhas.choice(unidadesPressao);
        for (std::size_t i = 0; i < 2; ++i)
            if (i == 0 ? primeiro : segundo) {
                entradas.unidadePressao = unidades[i];
                entradas.pressaoRequerida = valores[i] / entryOf(unidadesPressao, unidades[i]).factor;
            }
    }

    Status status()
    {
        if (!m_erro)
            m_linhas.rejectWhatFollows(sobra);
        const Status lidas = m_linhas.status();
        return !lidas ? lidas : m_erro ? Status(*m_erro) : Status();
    }

private:
    /// The line's figure as its field takes it: nine whole digits typed in any unit of its list and converted
    /// into the line's, `vezes` the nine digits, with no more; its decimals rounded off. The decimals it is
    /// written with are those that the field `campo` shows.
    double figura(double minimo, const char* campo, double vezes)
    {
        const double lida = m_linhas.number(
            minimo, maximo,
            {digitosInteirosCampo, casasCampo, std::pow(10.0, digitosInteirosCampo) * vezes, minimo < 0});
        guardarCasas(campo);
        if (campo)
            m_lidas[campo] = {m_linhas.lineRead(), casasDigitadas(m_linhas.lastLine().trimmed())};
        return lida;
    }

    void guardarCasas(const char* campo) { m_linhas.keepDecimals(campo ? m_casas : nullptr, campo); }

    /// What a stretch's length field shows, in the unit of `fator`, once the file is read whole.
    static std::function<QString()> comprimentoDe(const zirn::Trecho& trecho, double fator)
    {
        return [&trecho, fator] { return formatNumber(trecho.comprimento * fator); };
    }

    /// The gauge that a stretch takes once the file is read whole.
    static std::function<QString()> bitolaDe(const zirn::Trecho& trecho)
    {
        return [&trecho] { return textoPolegadas(trecho.bitola); };
    }

    /// Tells what the opening put in place of a line of a file that is read whole so far.
    void corrigido(Correcao correcao)
    {
        if (m_correcoes && m_linhas.status())
            m_correcoes->push_back(std::move(correcao));
    }

    /// The same, naming the line replaced, with what the window holds in its place once the file is read
    /// whole (`agora`): a later line may change it again, as a height lengthens the suction pipe.
    void corrigido(Correcao correcao, const FileLine& linha, std::function<QString()> agora)
    {
        if (!m_correcoes || !m_linhas.status())
            return;
        m_ditas.push_back({m_correcoes->size(), linha, std::move(agora)});
        m_correcoes->push_back(std::move(correcao));
    }

    LineReader m_linhas;
    const Catalogo& m_catalogo;
    std::vector<Correcao>* m_correcoes;
    Idioma m_idioma;
    FigurasLidas* m_casas;
    Entradas m_inicial;
    std::optional<Error> m_erro;
    /// The line of each field's figure, as a refusal names it, and the decimals it is written with.
    struct LinhaLida {
        FileLine linha;
        int casas = 0;
    };
    std::map<std::string_view, LinhaLida, std::less<>> m_lidas;
    /// A replacement told with its line, once the file is read whole.
    struct Dita {
        std::size_t indice; ///< in `m_correcoes`
        FileLine linha;
        std::function<QString()> agora;
    };
    std::vector<Dita> m_ditas;
    std::optional<FileLine> m_linhaSuccao;                   ///< of the suction length
    std::array<std::optional<FileLine>, 3> m_linhasRecalque; ///< of the discharge stretches' lengths
};

/// The one list of items, in their order, for both the writer and the reader.
template <class Io>
void itens(Io& io, Entradas& e)
{
    io.inteiro(e.frequencia);
    io.escolha(unidadesVazao, e.unidades.vazao);
    io.escolha(unidadesAltura, e.unidades.altura);
    io.modoSistemaAgua(e);

    const bool c = e.calculada();
    const bool h = e.sistema == Sistema::Horizontal;
    const bool w = e.sistema == Sistema::Submersivel;
    const double altura = e.unidades.deAltura().factor;
    const double vazao = e.unidades.deVazao().factor;

    // Every item is taken as the file holds it, also where the mode and the system make no use of it:
    // only the discharge height and the pressure, which the file holds once for each system's field, are
    // taken from the field of the file's system.
    if (e.sistema != Sistema::Submersa) {
        io.texto(e.local.estado);
        io.texto(e.local.municipio);
        io.temperatura(e);
        io.conferir("V_MTADA", e);
        io.altitude(e);
        io.conferir("V_ARAM", e);
        io.comSinal("Vazao", e.vazao, vazao);
        io.numero("A_M_S", e.alturaManometricaSuccao, altura);
        io.conferir("A_M_S", e, !c && h);
        io.numero("A_M_T", e.alturaManometricaTotal, altura);
        io.conferir("A_M_T", e, !c);
        io.solidos(e);
        io.bitola(e.succao, e.sistema, 0);
        io.comprimento("CompCanalizacao_S", e.succao, e, c && !w);
        io.escolha(tiposMaterial, e.succao.material);
        io.comSinal("AlturaS", e.alturaSuccao, altura, true);
        io.conferir("AlturaS", e, c && !w);
        io.conexoes(e.succao, LadoTrecho::Succao);
        io.numero("AlturaRecalque1", e.alturaRecalque, altura, !w);
        io.conferir("AlturaRecalque1", e, c && h);
        io.numero("AlturaRecalque2", e.alturaRecalque, altura, w);
        io.conferir("AlturaRecalque2", e, c && w);
        io.pressoes(e, 2, !w, w);
    } else {
        io.temperatura(e);
        io.conferir("V_MTADA", e);
        // The well's flow is checked before the flow is read, against a new selection's: a flow above the
        // well's, which typing leaves until the discharge tab is turned to, comes back as it was saved.
        io.comSinal("Vazao_Poco", e.poco.vazao, vazao);
        io.conferir("Vazao_Poco", e);
        io.comSinal("Vazao", e.vazao, vazao);
        io.solidos(e);
        io.numero("AlturaRecalque1", e.alturaRecalque, altura);
        io.conferir("AlturaRecalque1", e);
        io.pressoes(e, 1);
    }
    for (int i = 0; i < 3; ++i)
        io.bitola(e.recalque[static_cast<std::size_t>(i)], e.sistema, i + 1);
    for (zirn::Trecho& trecho : e.recalque)
        io.escolha(tiposMaterial, trecho.material);
    for (std::size_t i = 0; i < e.recalque.size(); ++i)
        io.comprimento(camposComprimento[i], e.recalque[i], e, c);
    for (zirn::Trecho& trecho : e.recalque)
        io.conexoes(trecho, LadoTrecho::Recalque);
    if (e.sistema == Sistema::Submersa) {
        io.numero("V_DIP", e.poco.diametro, 1);
        io.conferir("V_DIP", e);
        io.numero("V_PP", e.poco.profundidade, altura);
        io.conferir("V_PP", e);
        io.numero("V_NE", e.poco.nivelEstatico, altura);
        io.numero("V_ND", e.poco.nivelDinamico, altura);
        io.numero("V_PB", e.poco.profundidadeBomba, altura);
        io.conferir("V_PB", e);
    }
}

} // namespace

QStringList linhasArquivo(const Entradas& entradas, const Catalogo& catalogo, Idioma idioma,
                          const CasasMostradas& casas)
{
    Entradas copia = entradas;
    Escrita escrita(catalogo, idioma, casas);
    itens(escrita, copia);
    return std::move(escrita).linhas();
}

Result<Entradas> lerArquivo(const QStringList& linhas, const Catalogo& catalogo,
                            std::vector<Correcao>* correcoes, Idioma idioma, FigurasLidas* casas)
{
    Entradas entradas;
    Leitura leitura(linhas, catalogo, correcoes, idioma, casas);
    itens(leitura, entradas);
    leitura.encadear(entradas);
    if (const Status status = leitura.status(); !status)
        return status.error();
    return entradas;
}

} // namespace zirn::selecao
