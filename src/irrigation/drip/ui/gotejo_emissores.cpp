/*
 * Draws the design's emitter with the catalogue rows on offer, and writes what the user picks back
 * into the design. The choice narrows in steps: a kind brings back the emitter last chosen of that
 * kind, a model drops the emitter and lists its pressures and rows, and a row sets the emitter.
 * Drawing reads lists that are already filled, so a change of kind or model refills them before it
 * ends in mostrarTudo. The grid keeps the order of those lists, which lets a row number serve as
 * an index into them.
 */
#include "base/numbers.h"
#include "frame/grid.h"
#include "irrigation/common/ui/linha_editada.h"
#include "irrigation/drip/ui/gotejo.h"

#include <QLabel>

#include <algorithm>

// The drip window's emitter page: the grid of the model's rows, and the choices of kind, model and row.

namespace zirn::irrigation::gotejo {

void Gotejo::mostrarEmissor()
{
    const Entradas& x = entradas();
    const bool interno = x.tipoEmissor == TipoEmissor::Interno;
    const auto& altura = unidades().deAltura();
    const auto& vazao = unidades().deVazao();
    m_tipoEmissor->setValue(x.tipoEmissor);
    m_modeloTubo->setVisible(interno);
    m_modeloGotejador->setVisible(!interno);
    if (auto* novoTubo = findChild<QWidget*>("Novo_Tubo_GOT"))
        novoTubo->setVisible(!interno);
    m_painelEspacamento->setEnabled(!interno);
    m_espacamentoGotejadores->setFactor(altura.factor);
    // A drip tube brings its own spacing: the on-line drippers' field stands empty, and shows their spacing
    // again when they come back.
    if (interno)
        m_espacamentoGotejadores->clear();
    else
        m_espacamentoGotejadores->setValue(x.espacamentoGotejadores);
    if (auto* u = findChild<QLabel*>("U_Espacamento")) {
        u->setText(altura.simbolo(idioma()));
        u->setVisible(!interno);
    }
    // The service pressure is chosen once a model has listed its pressures.
    const bool pressoesListadas = m_pressao->count() > 0;
    if (auto* painel = findChild<QWidget*>("P_PRESSAO_DISP"))
        painel->setEnabled(pressoesListadas);
    if (auto* u = findChild<QLabel*>("U_Pressao_Serv")) {
        u->setText(altura.pressao(idioma()));
        u->setVisible(pressoesListadas);
    }

    const QString diametro = "(" + altura.diametro(idioma()) + ")";
    const QString fluxo = "(" + vazao.simbolo(idioma()) + ")";
    const QString pressao = "(" + altura.pressao(idioma()) + ")";
    const QString comprimento = "(" + altura.simbolo(idioma()) + ")";
    QList<QStringList> linhas;
    QStringList escolhido;
    // Stays empty when the design has no emitter of this kind, or when its id is not among the
    // rows listed.
    std::optional<int> marcada;
    // With no row chosen, the maker is the one that listarPressoes found for the listed model; a
    // chosen emitter puts its own in place further down.
    QString marca = m_marcaListada;
    if (interno) {
        m_gradeEmissores->setHeadings(
            {"", text({"Diâmetro\n(DN)", "Diámetro\n(DN)"}) + "\n" + diametro,
             text({"Diâmetro\nInterno", "Diámetro\nInterno"}) + "\n" + diametro,
             text({"Vazão", "Caudal"}) + "\n\n" + fluxo,
             text({"Espaçamento (Se)", "Espaciamiento (Se)"}) + "\n\n" + comprimento,
             text({"Pressão", "Presión"}) + "\n\n" + pressao,
             text({"Comprimento Máximo\nRecomendado", "Largo Máximo\nRecomendado"}) + "\n" + comprimento});
        for (const TuboGotejador& t : m_tubosListados) {
            const bool escolhida = x.tubo && x.tubo->id == t.id;
            // The size before the row is added is that row's own index: with two rows already in,
            // the chosen one becomes row 2.
            if (escolhida)
                marcada = static_cast<int>(linhas.size());
            // restaurarEmissor matches a project file's tube to the catalogue at these same
            // decimals, so a change here has to be made there too.
            linhas << QStringList{escolhida ? " X" : " ",
                                  formatTrimmed(t.diametroNominal * altura.fatorDiametro, 2),
                                  formatTrimmed(t.diametroInterno * altura.fatorDiametro, 2),
                                  formatTrimmed(t.vazao * vazao.porLitroHora, 4),
                                  formatTrimmed(t.espacamento * altura.factor, 2),
                                  formatTrimmed(t.pressao * altura.factor, 1),
                                  formatTrimmed(t.comprimentoMaximo * altura.factor, 2)};
        }
        // Read from the design's own copy, not from the list, and to more decimals for all but the
        // flow: with a factor of 1, a spacing of 0.333 shows as 0.33 in the grid and 0.333 here.
        if (x.tubo) {
            const TuboGotejador& t = *x.tubo;
            escolhido = {" ",
                         formatTrimmed(t.diametroNominal * altura.fatorDiametro, 4),
                         formatTrimmed(t.diametroInterno * altura.fatorDiametro, 4),
                         formatTrimmed(t.vazao * vazao.porLitroHora, 4),
                         formatTrimmed(t.espacamento * altura.factor, 5),
                         formatTrimmed(t.pressao * altura.factor, 5),
                         formatTrimmed(t.comprimentoMaximo * altura.factor, 4)};
            marca = t.marca;
        }
    } else {
        m_gradeEmissores->setHeadings({"", "Fabricante", "Modelo",
                                       text({"Diâmetro\n(DN)", "Diámetro\n(DN)"}) + "\n" + diametro,
                                       text({"Diâmetro\nInterno", "Diámetro\nInterno"}) + "\n" + diametro,
                                       text({"Vazão", "Caudal"}) + "\n\n" + fluxo,
                                       text({"Pressão\n(PS)", "Presión\n(PS)"}) + "\n" + pressao,
                                       text({"Pressão\nMínima", "Presión\nMínima"}) + "\n" + pressao,
                                       text({"Pressão\nMáxima", "Presión\nMáxima"}) + "\n" + pressao});
        // The parameter `marca` is the text of the first column and hides the outer `marca`, the
        // maker's name. The grid and the chosen row share this builder, so a lateral tube reads
        // alike in both.
        const auto linhaTubo = [&](const TuboLateral& t, const QString& marca) {
            return QStringList{marca,
                               t.marca,
                               t.modelo,
                               formatTrimmed(t.diametroNominal * altura.fatorDiametro, 1),
                               formatTrimmed(t.diametroInterno * altura.fatorDiametro, 1),
                               formatTrimmed(t.vazao * vazao.porLitroHora, 3),
                               formatTrimmed(t.pressao * altura.factor, 1),
                               formatTrimmed(t.pressaoMinima * altura.factor, 1),
                               formatTrimmed(t.pressaoMaxima * altura.factor, 1)};
        };
        for (const TuboLateral& t : m_lateraisListados) {
            // Only the tube is compared: all the rows listed are for one dripper, the one that
            // gotejadorListado gives.
            const bool escolhida = x.externo && x.externo->tubo.id == t.id;
            if (escolhida)
                marcada = static_cast<int>(linhas.size());
            linhas << linhaTubo(t, escolhida ? " X" : " ");
        }
        if (x.externo) {
            escolhido = linhaTubo(x.externo->tubo, " ");
            marca = x.externo->gotejador.marca;
        }
    }
    m_marca->setText(marca);
    m_gradeEmissores->setRows(linhas, -1);
    m_linhaEditada->marcar(marcada);
    m_gradeEscolhido->setHeadings({});
    m_gradeEscolhido->setRows(escolhido.isEmpty() ? QList<QStringList>{} : QList<QStringList>{escolhido}, -1);
    // A model just picked has no emitter yet, so the list falls back on m_modeloListado and keeps
    // showing that model.
    if (interno)
        m_modeloTubo->setValue(x.tubo ? x.tubo->modelo : m_modeloListado);
    else
        m_modeloGotejador->setValue(x.externo ? x.externo->gotejador.modelo : m_modeloListado);
    // The hidden kind's list stands at its prompt, so that no button acts on a model the window does not
    // show.
    (interno ? m_modeloGotejador : m_modeloTubo)->setCurrentIndex(-1);
    // listarLinhas leaves this text empty when no pressure is chosen, and the box is then hidden.
    m_quadro->setVisible(!m_quadro->text().isEmpty());
    // Comes after the hidden list is put at its prompt, since the button's state is read from the
    // dripper list.
    habilitarEdicao();
}

void Gotejo::escolherTipoEmissor(TipoEmissor tipo)
{
    // The emitter of the kind left behind is not reset: listarEscolhido finds it again when the
    // user comes back to that kind.
    e().tipoEmissor = tipo;
    listarEscolhido();
    mostrarTudo();
}

void Gotejo::escolherModeloTubo(const QString& modelo)
{
    // Set before listarPressoes, which filters the catalogue by it and selects the lowest
    // pressure; listarEmissores then lists the rows at that pressure.
    m_modeloListado = modelo;
    e().tubo.reset();
    listarPressoes();
    listarEmissores();
}

void Gotejo::escolherModeloGotejador(const QString& modelo)
{
    m_modeloListado = modelo;
    e().externo.reset();
    listarPressoes();
    listarEmissores();
}

void Gotejo::habilitarEdicao()
{
    // The same test as in editarGotejadores: a model needs at least one row in m_gotejadores to be
    // edited.
    const std::optional<QString> gotejador = m_modeloGotejador->value();
    m_editarGotejadores->setEnabled(gotejador && std::ranges::any_of(m_gotejadores, [&](const Gotejador& g) {
                                        return g.modelo == *gotejador;
                                    }));
}

void Gotejo::escolherLinhaEmissor(int linha)
{
    // Checked before the cast, which would turn -1 into a huge index.
    if (linha < 0)
        return;
    const auto indice = static_cast<std::size_t>(linha);
    if (e().tipoEmissor == TipoEmissor::Interno) {
        if (indice >= m_tubosListados.size())
            return;
        e().tubo = m_tubosListados[indice];
    } else {
        if (indice >= m_lateraisListados.size())
            return;
        // Without a pressure, or a dripper of the model at that pressure, the earlier choice
        // stays. The pointer may lead into the design's own choice, so the new pair is built in
        // full before it replaces the old one.
        if (const Gotejador* gotejador = gotejadorListado())
            e().externo = EscolhaExterna{*gotejador, m_lateraisListados[indice]};
    }
    // An accepted wetted area does not outlast a change of emitter; listarEmissores clears it
    // likewise.
    m_estadoCalculo.areaMolhadaAceita = false;
    mostrarTudo();
}

} // namespace zirn::irrigation::gotejo
