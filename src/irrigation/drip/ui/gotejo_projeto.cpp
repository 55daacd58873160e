#include "base/numbers.h"
#include "editors/descricoes.h"
#include "frame/messages.h"
#include "frame/number_field.h"
#include "irrigation/drip/correcoes.h"
#include "irrigation/drip/ui/gotejo.h"
#include "irrigation/drip/ui/selecao_setores.h"
#include "irrigation/drip/ui/texts.h"

#include <algorithm>
#include <utility>

// The drip window's project: a new one, its file's lines, and the opening of a file, whose emitter is found
// in the catalogue again or put back into it.

namespace zirn::irrigation::gotejo {

namespace tj = texts_janela;

namespace {

/// A number that the project file keeps in full, against the catalogue's.
bool mesmoValor(double salvo, double catalogo)
{
    return std::abs(salvo - catalogo) <= 1e-12 * std::max(1.0, std::abs(catalogo));
}

/// The first row that is `oDoArquivo`, of the file's maker `marca` where the catalogue has one: a model that
/// two makers give with the same figures is the one the design chose.
template <class Linha, class Teste>
auto primeiroDaMarca(const std::vector<Linha>& linhas, Teste oDoArquivo, const QString& marca)
{
    const auto daMarca = std::ranges::find_if(
        linhas, [&](const Linha& l) { return oDoArquivo(l) && mesmoNome(l.marca, marca); });
    return daMarca != linhas.end() ? daMarca : std::ranges::find_if(linhas, oDoArquivo);
}

/// The maker of the design's emitter, an in-line tube's or a dripper's; none without one.
QString marcaDoEmissor(const Entradas& e)
{
    if (e.tipoEmissor == TipoEmissor::Interno)
        return e.tubo ? e.tubo->marca : QString();
    return e.externo ? e.externo->gotejador.marca : QString();
}

/// After the user agrees, writes a row that a project file names, and the catalogue lacks, into its table and
/// into the window's copy of it. Its model joins `modelos`, unless a changed row of a listed model.
template <class Linha>
bool devolverAoCatalogo(QWidget* janela, EstadoPrograma& estado, Linha& linha, std::vector<Linha>& lidas,
                        const Texto& titulo, const Texto& pergunta, Choice<QString>* modelos = nullptr)
{
    const Idioma idioma = estado.idioma;
    if (!askYesNo(janela, titulo(idioma), pergunta(idioma)))
        return false;
    auto id = TabelaCatalogo<Linha>::inserir(estado.database, linha);
    if (!succeeded(janela, idioma, id))
        return false;
    linha.id = *id;
    lidas.push_back(linha);
    if (modelos && modelos->findText(linha.modelo) < 0)
        modelos->add(linha.modelo, linha.modelo);
    return true;
}

} // namespace

void Gotejo::resetProject()
{
    m_projeto = DadosProjeto{};
    e().unidades.vazao = UnidadeVazao::LitrosHora;
    e().solo.aplicarTexturaPadrao(m_agronomia, idioma());
    m_estadoCalculo = {};
    m_resultado.reset();
    m_calculadas.reset();
    m_parou = false;
    m_painelArea->esquecerDigitada();
    listarEscolhido();
    m_abas->setCurrentIndex(0);
    mostrarTudo();
}

QStringList Gotejo::projectLines() const
{
    // The system flow as its read-out shows it.
    DadosProjeto projeto = m_projeto;
    projeto.casasVazaoTubo = casasVazao();
    projeto.listado = modeloListado();
    return linhasArquivo(projeto, idioma(), casasMostradas(*this));
}

Result<bool> Gotejo::loadProject(const QStringList& lines)
{
    FigurasLidas casas;
    auto lido = lerArquivo(lines, m_agronomia, &casas);
    if (!lido)
        return lido.error();
    // A figure that its field does not take is corrected, and told, as when it is typed.
    const std::vector<Correcao> correcoes = conferirLidos(lido->entradas, idioma());
    for (const Correcao& c : correcoes)
        warn(this, c.titulo,
             ditoNaAbertura(c, c.campo == "Intervalo" ? lido->linhaIntervalo : linhaDaCorrecao(c, casas)));
    if (!correcoes.empty())
        correctedOnOpening();
    // So is a line that the design takes otherwise, and a crop or a soil that the catalogue lacks, which
    // opens as none chosen.
    correctedOnOpening(lido->avisos);
    // A sound file makes a new design of all it says before its emitter, which stays when the emitter's
    // check stops the opening.
    startOver();
    esquecerFormas(*this, casas);
    const Entradas& salvo = lido->entradas;
    Entradas& x = e();
    x.unidades = salvo.unidades;
    x.local = salvo.local;
    x.cultura = salvo.cultura;
    x.solo = salvo.solo;
    x.area = salvo.area;
    x.orientacao = salvo.orientacao;
    x.cabecal = salvo.cabecal;
    x.doisBlocos = salvo.doisBlocos;
    x.tipoEmissor = salvo.tipoEmissor;
    if (salvo.tipoEmissor == TipoEmissor::Externo)
        x.espacamentoGotejadores = salvo.espacamentoGotejadores;
    listarEscolhido();
    mostrarTudo();
    const DadosProjeto comoLido = *lido;
    if (!restaurarEmissor(lido->entradas)) {
        const Entradas& l = lido->entradas;
        if (l.tipoEmissor == TipoEmissor::Interno && l.tubo)
            listarModeloSalvo(l.tubo->modelo, l.tubo->pressao);
        else if (l.tipoEmissor == TipoEmissor::Externo && l.externo)
            listarModeloSalvo(l.externo->gotejador.modelo, l.externo->gotejador.pressao);
        mostrarTudo();
        mostrarCasas(*this, casas);
        return false;
    }
    // Pipes locked by hand keep the lateral that the emitter is: the file's line for it was told on reading
    // when it gave another.
    if (auto& manual = lido->entradas.tubulacaoManual)
        if (const std::optional<EmissorGotejo> emissor = lido->entradas.emissor())
            manual->diametroLateral = emissor->diametroNominal;
    // The catalogue's row may be of another maker than the file's, where only another gives its figures, and,
    // found or put back at the decimals of its editor, may hold a figure of the file to fewer decimals: each
    // such line is told. Any other text of the row that a save would write otherwise makes the design unsaved
    // as well.
    if (lido->linhaMarca && !mesmoNome(marcaDoEmissor(lido->entradas), marcaDoEmissor(comoLido.entradas)))
        correctedOnOpening({{marcaTrocada, lido->linhaMarca->named(marcaDoEmissor(lido->entradas))}});
    correctedOnOpening(figurasDoEmissorTrocadas(*lido));
    if (linhasArquivo(comoLido, idioma(), {}) != linhasArquivo(*lido, idioma(), {}))
        correctedOnOpening();
    // The system flow shows with the decimals that the file writes it with.
    if (lido->vazaoTubo > 0)
        m_formatoVazao = lido->casasVazaoTubo > 0 ? "0." + QString(lido->casasVazaoTubo, '0') : "0";
    m_projeto = std::move(*lido);
    // The saved count is the one chosen last: the sector list offers it first whenever it still can.
    m_estadoCalculo = {.setoresAnteriores = m_projeto.setores};
    m_resultado.reset();
    m_calculadas.reset();
    m_parou = false;
    m_painelArea->esquecerDigitada();
    listarEscolhido();
    if (const std::optional<ModeloListado> listado = std::exchange(m_projeto.listado, std::nullopt)) {
        // A model saved with no row marked is listed again, with the maker saved beside it.
        listarModeloSalvo(listado->modelo, listado->pressao);
        if (m_modeloListado == listado->modelo)
            m_marcaListada = listado->marca;
    }
    mostrarTudo();
    // Each figure shows with the decimals its line was written with, the zeros typed past its own included.
    mostrarCasas(*this, casas);
    return true;
}

void Gotejo::projectOpened()
{
    // An opened design is taken to its pipes, which asks for the sector count again.
    const std::optional<Setores> lidos = m_projeto.setores;
    const std::optional<FileLine> linhaVazao = std::exchange(m_projeto.linhaVazaoTubo, std::nullopt);
    const std::optional<double> vazaoLida = std::exchange(m_projeto.vazaoTuboLida, std::nullopt);
    const std::vector<FileLine> linhasSetores = std::exchange(m_projeto.linhasSetores, {});
    const int tubulacao = static_cast<int>(Aba::Tubulacao);
    if (m_abas->currentIndex() == tubulacao)
        trocarAba(tubulacao);
    else
        m_abas->setCurrentIndex(tubulacao);
    // The list offers the saved count first: another count is the user's choice, which a save would write.
    if (lidos && (!m_projeto.setores || m_projeto.setores->numero != lidos->numero))
        correctedOnOpening();
    std::vector<Error> ditas;
    // The system flow's line is told where it is no figure, or where the read-out shows another for the
    // sectors saved: other sectors chosen give their own flow. A file saved before any run holds none, and
    // its first run's is the opened design.
    if (linhaVazao) {
        // As the read-out shows it, empty before a run.
        const QString mostrada =
            m_resultado ? formatTrimmed(m_projeto.vazaoTubo * unidades().deVazao().factor, casasVazao())
                        : QString();
        bool trocada = !vazaoLida;
        if (vazaoLida && m_resultado && (lidos ? m_projeto.setores == lidos : *vazaoLida != 0))
            trocada = formatTrimmed(*vazaoLida, casasVazao()) != mostrada;
        if (trocada)
            ditas.push_back({vazaoCalculada, linhaVazao->named(mostrada)});
    }
    // The sectors saved that the run does not offer: their count's line where no sectors of that count are
    // offered, else their size's. Others chosen in place of sectors offered are the user's choice.
    if (lidos && linhasSetores.size() == 2 && m_resultado && !m_resultado->candidatos.empty() &&
        std::ranges::find(m_resultado->candidatos, *lidos) == m_resultado->candidatos.end()) {
        const bool numeroOferecido = std::ranges::any_of(
            m_resultado->candidatos, [&](const Setores& s) { return s.numero == lidos->numero; });
        // As the window shows the sectors taken.
        const std::optional<Setores>& agora = m_projeto.setores;
        const QString mostrado = !agora            ? QString()
                                 : numeroOferecido ? textoDimensoesSetores(*agora, unidades())
                                                   : textoNumeroSetores(*agora).trimmed();
        ditas.push_back({setoresNaoOferecidos, linhasSetores[numeroOferecido ? 1 : 0].named(mostrado)});
    }
    correctedOnOpening(ditas);
    // A file saved before any run holds no sectors: what its first run chooses of them and their pipes is
    // the opened design.
    if (!lidos)
        markSaved();
}

std::optional<ModeloListado> Gotejo::modeloListado() const
{
    if (entradas().emissor() || m_modeloListado.isEmpty())
        return std::nullopt;
    return ModeloListado{m_modeloListado, m_marcaListada, m_pressao->value().value_or(0.0)};
}

void Gotejo::listarModeloSalvo(const QString& modelo, double pressao)
{
    const bool interno = e().tipoEmissor == TipoEmissor::Interno;
    if ((interno ? m_modeloTubo : m_modeloGotejador)->findText(modelo) < 0)
        return;
    m_modeloListado = modelo;
    listarPressoes();
    const int primeira = m_pressao->currentIndex();
    m_pressao->setValue(pressaoMostrada(pressao));
    if (m_pressao->currentIndex() < 0)
        m_pressao->setCurrentIndex(primeira);
    listarLinhas();
}

bool Gotejo::restaurarEmissor(Entradas& x)
{
    const auto& altura = x.unidades.deAltura();
    const auto& vazao = x.unidades.deVazao();
    if (x.tipoEmissor == TipoEmissor::Interno && x.tubo) {
        // Saved numbers match at the precision the grid shows them.
        const auto iguais = [&](const TuboGotejador& a, const TuboGotejador& b) {
            return mesmoNome(a.modelo, b.modelo) &&
                   formatTrimmed(a.diametroNominal * altura.fatorDiametro, 2) ==
                       formatTrimmed(b.diametroNominal * altura.fatorDiametro, 2) &&
                   formatTrimmed(a.diametroInterno * altura.fatorDiametro, 2) ==
                       formatTrimmed(b.diametroInterno * altura.fatorDiametro, 2) &&
                   formatTrimmed(a.vazao * vazao.porLitroHora, 4) ==
                       formatTrimmed(b.vazao * vazao.porLitroHora, 4) &&
                   formatTrimmed(a.pressao * altura.factor, 1) ==
                       formatTrimmed(b.pressao * altura.factor, 1) &&
                   formatTrimmed(a.espacamento * altura.factor, 2) ==
                       formatTrimmed(b.espacamento * altura.factor, 2) &&
                   formatTrimmed(a.comprimentoMaximo * altura.factor, 2) ==
                       formatTrimmed(b.comprimentoMaximo * altura.factor, 2);
        };
        const auto achado = primeiroDaMarca(
            m_tubos, [&](const TuboGotejador& t) { return iguais(t, *x.tubo); }, x.tubo->marca);
        if (achado != m_tubos.end()) {
            x.tubo = *achado;
            return true;
        }
        // The file gives the figures as the grid shows them; the catalogue takes them back in its units, to
        // the decimals that the grid shows, which are those that the tube's editor keeps.
        *x.tubo = editores::arredondadoComoEditor(*x.tubo);
        return devolverAoCatalogo(this, estado(), *x.tubo, m_tubos, tj::avisoTubo, tj::tuboNaoEncontrado,
                                  m_modeloTubo);
    }
    if (x.tipoEmissor == TipoEmissor::Externo && x.externo) {
        EscolhaExterna& escolha = *x.externo;
        // The dripper's row at the pressure that the file names as the pressure list shows it, with the
        // flow that the file keeps in full.
        const auto gotejador = primeiroDaMarca(
            m_gotejadores,
            [&](const Gotejador& g) {
                return mesmoNome(g.modelo, escolha.gotejador.modelo) &&
                       formatTrimmed(g.pressao * altura.factor, 1) ==
                           formatTrimmed(escolha.gotejador.pressao * altura.factor, 1) &&
                       mesmoValor(escolha.gotejador.vazao, g.vazao);
            },
            escolha.gotejador.marca);
        const TuboLateral& salvo = escolha.tubo;
        const auto tubo = std::ranges::find_if(m_laterais, [&](const TuboLateral& t) {
            return mesmoNome(t.marca, salvo.marca) && mesmoNome(t.modelo, salvo.modelo) &&
                   mesmoValor(salvo.diametroNominal, t.diametroNominal) &&
                   mesmoValor(salvo.diametroInterno, t.diametroInterno) && mesmoValor(salvo.vazao, t.vazao) &&
                   mesmoValor(salvo.pressao, t.pressao) && mesmoValor(salvo.pressaoMinima, t.pressaoMinima) &&
                   mesmoValor(salvo.pressaoMaxima, t.pressaoMaxima);
        });
        if (gotejador == m_gotejadores.end()) {
            // Its pressure as the list shows it, back in metres to the list's decimal, and its flow to the
            // decimals of the dripper's editor.
            escolha.gotejador = editores::arredondadoComoEditor(escolha.gotejador);
            if (!devolverAoCatalogo(this, estado(), escolha.gotejador, m_gotejadores, tj::avisoGotejador,
                                    tj::gotejadorNaoEncontrado, m_modeloGotejador))
                return false;
        } else {
            escolha.gotejador = *gotejador;
        }
        if (tubo == m_laterais.end()) {
            // Its figures to the decimals of the lateral tube's editor.
            escolha.tubo = editores::arredondadoComoEditor(escolha.tubo);
            if (!devolverAoCatalogo(this, estado(), escolha.tubo, m_laterais, tj::avisoTubo,
                                    tj::tuboNaoEncontrado))
                return false;
        } else {
            escolha.tubo = *tubo;
        }
    }
    return true;
}

} // namespace zirn::irrigation::gotejo
