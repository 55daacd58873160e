/*
 * Edits the crop part of a design's inputs. The user's choices and committed numbers go straight
 * into the shared `DadosCultura`, are limited there where they are numbers, and are announced by
 * signals; `mostrar` does the reverse and fills the widgets from that data. The crop list comes
 * from the window's agronomic tables, which this page also replaces after the crop editor has run.
 */
#include "irrigation/common/ui/painel_cultura.h"

#include "base/numbers.h"
#include "editors/ui/editores.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/number_field.h"
#include "irrigation/common/ui/campos.h"
#include "irrigation/common/ui/texts.h"

namespace zirn::irrigation {

namespace tp = texts_projeto;

PainelCultura::PainelCultura(EstadoPrograma& estado, DadosCultura& cultura, TabelasAgronomicas& agronomia,
                             const Opcoes& opcoes, QWidget* parent)
    : PainelEntradas(parent), m_estado(estado), m_dados(cultura), m_agronomia(agronomia),
      m_pedido(opcoes.pedido), m_unidadesNosTitulos(opcoes.unidadesNosTitulos),
      m_cultura(new Choice<QString>("Cultura")), m_psr(campo("PSR", Forma::Aparada)),
      m_unidadePsr(new Choice<UnidadeProfundidade>("CmdUN_PSR", unidadesProfundidade, estado.idioma)),
      m_faixaPsr(readout("FAIXA_PSR")), m_frc(campo("FRC", Forma::Aparada)),
      m_faixaFrc1(readout("FAIXA_FRC1")), m_faixaFrc2(readout("FAIXA_FRC2"))
{
    const Idioma idioma = estado.idioma;
    cutLongEntries(m_cultura);
    listar();
    // The notice is captured by copy, since the button's callback runs long after this helper's
    // argument is gone.
    const auto ajuda = [this](const char* nome, const Aviso& aviso) {
        return helpButton(nome, [this, aviso] { showNotice(this, m_estado, aviso); });
    };
    const auto frc = row({m_frc, spare});
    // Position 1 is between the field and the spare space that closes the row.
    if (!opcoes.unidadesNosTitulos)
        frc->insertWidget(1, label(tp::mmDia(idioma), "CmdUN_FRC"));
    // Both frames start without a title; `mostrar` writes it, as the depth's caption carries the
    // unit chosen at the time.
    m_quadroPsr = group({},
                        column({row({m_psr, m_unidadePsr, spare}),
                                row({label(tp::profundidadeRaizes(idioma), "P_PR"), m_faixaPsr, spare})}),
                        "P_PSR");
    m_quadroFrc = group({},
                        column({frc, row({group(tp::kc1(idioma), column({m_faixaFrc1}), "Frame_KC1"),
                                          group(tp::kc2(idioma), column({m_faixaFrc2}), "Frame_KC2")})}),
                        "P_FRC");
    auto* pagina = column(
        {quadro(tp::tipoCultura(idioma),
                {m_cultura, button("Cultura_Novo", tp::novo(idioma), [this] { novaCultura(); }), spare},
                "P_Cultura")});
    if (opcoes.nota) {
        pagina->addWidget(texto((*opcoes.nota)(idioma), "LB_CULTURA"));
    }
    pagina->addWidget(m_quadroPsr);
    pagina->addWidget(m_quadroFrc);
    // Adding the widget to the layout makes this page its parent, so the page deletes it along
    // with its own.
    if (opcoes.proprios)
        pagina->addWidget(opcoes.proprios);
    pagina->addLayout(row({ajuda("cmdAjudaPSR", avisos::csPsr), ajuda("cmdAjudaFRC", avisos::csFrc), spare}));
    pagina->addStretch(1);
    pagina->setContentsMargins({});
    setLayout(pagina);

    m_cultura->onChosen([this](const QString& nome) { escolher(nome); });
    // `limitar` runs once the new depth is stored, and `aoConfirmar` emits `alterado` only after
    // this returns, so listeners read the limited number.
    aoConfirmar(m_psr, [this](double v) {
        m_dados.profundidadeRaizes = v;
        m_dados.limitar();
    });
    // A choice does not pass through `aoConfirmar`, so this handler emits `alterado` itself. The
    // unit is stored before `limitar` is called, which thus works with the new unit.
    m_unidadePsr->onChosen([this](UnidadeProfundidade unidade) {
        // In a new unit the depth starts again from the crop's least.
        m_dados.unidadeProfundidade = unidade;
        if (m_dados.escolhida)
            m_dados.profundidadeRaizes = m_dados.escolhida->profundidadeInicial;
        m_dados.limitar();
        emit alterado();
    });
    aoConfirmar(m_frc, [this](double v) {
        m_dados.fatorFRC = v;
        m_dados.limitar();
    });
    refuseTyping({m_cultura});
    chainEnter({m_psr, m_frc, m_cultura});
}

void PainelCultura::listar()
{
    const Idioma idioma = m_estado.idioma;
    // The request entry carries an empty name, which `escolher` takes as no crop. When there is a
    // request the generic crop is left out, recognised by its Portuguese name whatever the
    // language shown.
    m_cultura->reset();
    if (m_pedido)
        m_cultura->add((*m_pedido)(idioma), {});
    // A crop named "-" in a language is not offered in it.
    for (const Cultura& cultura : m_agronomia.culturas)
        if ((!m_pedido || !culturaGenerica.matches(cultura.nome.pt)) && cultura.nome(idioma) != "-")
            m_cultura->add(cultura.nome(idioma), cultura.nome(idioma));
}

void PainelCultura::escolher(const QString& nome)
{
    // An empty name clears the crop by passing null; any other is looked up in the current tables,
    // so these must already hold a crop just added.
    m_dados.selecionarCultura(nome.isEmpty() ? nullptr : m_agronomia.findCultura(nome));
    emit culturaEscolhida();
    emit alterado();
}

void PainelCultura::novaCultura()
{
    const std::optional<Cultura> nova = editores::novaCultura(this, m_estado);
    // The list is read again whether or not the editor saved. Without a save, a table as the window holds it
    // leaves the list and the crop's figures as they were; a failure then is the editor's own, which it has
    // told.
    Result<std::vector<Cultura>> culturas = carregarCulturas(m_estado.database);
    // Without a save, a failed read or an unchanged table ends here. A table that differs replaces
    // the old one and the page is redrawn, but no signal is sent because the design's choice was
    // not touched.
    if (!nova) {
        if (!culturas || *culturas == m_agronomia.culturas)
            return;
        m_agronomia.culturas = std::move(*culturas);
        listar();
        mostrar();
        return;
    }
    // If the read fails, the previous table stays in use.
    if (succeeded(this, m_estado.idioma, culturas))
        m_agronomia.culturas = std::move(*culturas);
    // The list is rebuilt before the new crop is chosen, so that it can already offer its name.
    listar();
    escolher(nova->nome(m_estado.idioma));
}

void PainelCultura::mostrar()
{
    const Idioma idioma = m_estado.idioma;
    const DadosCultura& c = m_dados;
    // The generic crop is shown by name only where no request heads the list. A design without a
    // crop gives the empty string, the value of the request entry.
    m_cultura->setValue(c.generica && !m_pedido ? culturaGenerica(idioma)
                        : c.escolhida           ? c.escolhida->nome(idioma)
                                                : QString());
    // The factor is set before the value, so the depth is shown in the unit chosen.
    const double fatorPsr = entryOf(unidadesProfundidade, c.unidadeProfundidade).factor;
    m_unidadePsr->setValue(c.unidadeProfundidade);
    m_psr->setFactor(fatorPsr);
    m_psr->setValue(c.profundidadeRaizes);
    // `currentText` is read after the unit was set above; in the other order the title would name
    // the previous unit.
    m_quadroPsr->setTitle(tp::profundidadeRadicular(idioma) + " (" + m_unidadePsr->currentText() + ")");
    m_quadroFrc->setTitle(m_unidadesNosTitulos ? tp::frc(idioma) + " (" + tp::mmDia(idioma) + ")"
                                               : tp::frc(idioma));
    m_faixaPsr->setText(c.escolhida ? faixaNaTela(textoFaixaProfundidade(*c.escolhida, c.unidadeProfundidade))
                                    : QString());
    m_frc->setValue(c.fatorFRC);
    m_faixaFrc1->setText(c.escolhida ? textoLimite(c.escolhida->kc1) : QString());
    m_faixaFrc2->setText(c.escolhida ? textoLimite(c.escolhida->kc2) : QString());
    // Depth, unit and factor can be edited only with a chosen crop, whose figures also supply the
    // ranges; without one the ranges are blank.
    for (QWidget* w : std::initializer_list<QWidget*>{m_psr, m_unidadePsr, m_frc})
        w->setEnabled(c.escolhida.has_value());
}

} // namespace zirn::irrigation
