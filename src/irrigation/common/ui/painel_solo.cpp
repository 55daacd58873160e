/*
 * Builds the soil page and keeps it in step with the shared DadosSolo. Handlers write a choice or
 * a confirmed number into m_dados, some of them followed by a correction, and mostrar() fills
 * every field, range and list from m_dados again. The chosen soil governs the lower half of the
 * page: its ranges are shown and its four fields enabled only while m_dados.escolhido holds a
 * soil. The evapotranspiration has two sources, a typed figure or a city of the table, and
 * cidadeEvapotranspiracao records which one is in force.
 */
#include "irrigation/common/ui/painel_solo.h"

#include "base/numbers.h"
#include "frame/messages.h"
#include "frame/notices.h"
#include "frame/number_field.h"
#include "irrigation/common/correcoes.h"
#include "irrigation/common/ui/campos.h"
#include "irrigation/common/ui/texts.h"

namespace zirn::irrigation {

namespace tp = texts_projeto;

namespace {

constexpr Texto unidadeVib = same("cm/h");
constexpr Texto unidadeDa = same(" g/cm³");

} // namespace

// The help buttons keep a reference to estado, so it must outlive the page, as must solo and
// agronomia. opcoes is read only during construction; what mostrar() needs of it later survives in
// m_pedeSolo and in whether m_textura is set.
PainelSolo::PainelSolo(const EstadoPrograma& estado, DadosSolo& solo, const TabelasAgronomicas& agronomia,
                       const Opcoes& opcoes, QWidget* parent)
    : PainelEntradas(parent), m_dados(solo), m_agronomia(agronomia), m_idioma(estado.idioma),
      m_pedeSolo(opcoes.pedido.has_value()), m_solo(new Choice<QString>("Solo")),
      m_evapotranspiracao(campo("Evapotranspiracao", Forma::Mascara)),
      m_fonteEvapo(new Choice<QString>("cmdEvapo")), m_vib(campo("VIB", Forma::Aparada)),
      m_da(campo("DA", Forma::Aparada)), m_cc(inteiro("CC")), m_pm(inteiro("PM")),
      m_faixaVib(readout("FAIXA_VIB")), m_faixaDa(readout("FAIXA_DA")), m_faixaCc(readout("FAIXA_CC")),
      m_faixaPm(readout("FAIXA_PM"))
{
    const auto t = [this](const Texto& texto) { return texto(m_idioma); };
    // The soils and the cities come from the catalogue.
    for (QComboBox* lista : {static_cast<QComboBox*>(m_solo), static_cast<QComboBox*>(m_fonteEvapo)})
        cutLongEntries(lista);
    // The request entry has an empty key: choosing it passes nullptr to selecionarSolo(), and
    // mostrar() selects it with an empty name.
    if (opcoes.pedido)
        m_solo->add(t(*opcoes.pedido), {});
    // With a request entry the generic soil is left out of the list; without one it is listed like
    // the other rows.
    for (const Solo& linha : agronomia.solos)
        if (!opcoes.pedido || !soloGenerico.matches(linha.nome(m_idioma)))
            m_solo->add(linha.nome(m_idioma), linha.nome(m_idioma));
    // Shown, but no choice: they name no figure. A typed figure is no city's: the list says so, as the
    // project file does.
    m_fonteEvapo->addShown(valorPadrao(m_idioma), {});
    // The key is the Portuguese name in both languages, the same text that a typed figure stores
    // in cidadeEvapotranspiracao.
    m_fonteEvapo->addShown(outros(m_idioma), toQString(outros.pt));
    for (const EvapotranspiracaoCidade& cidade : agronomia.evapotranspiracao)
        m_fonteEvapo->add(cidade.cidade, cidade.cidade);

    // The notice is copied into the button's handler, which runs long after this call has
    // returned.
    const auto ajuda = [this, &estado](const char* nome, const Aviso& aviso) {
        return helpButton(nome, [this, &estado, aviso] { showNotice(this, estado, aviso); });
    };
    const auto faixa = [t](QLabel* valor) { return group(t(tp::faixaPermitida), column({valor})); };
    QLabel* nota = texto(t(opcoes.nota), "LB_Solo");
    // A unit stands beside its field, or in its frame's caption.
    const bool noTitulo = opcoes.unidadesNosTitulos;
    // With noTitulo set, the infiltration title gains " (cm/h)"; otherwise the title stands alone
    // and comUnidade() supplies the unit.
    const auto legenda = [&](const Texto& titulo, const Texto& unidade) {
        return noTitulo ? t(titulo) + " (" + t(unidade) + ")" : t(titulo);
    };
    const auto comUnidade = [&](QHBoxLayout* linha, const Texto& texto, const QString& name) {
        // Position 1 is just after the number field, which every caller puts first in its row. The
        // unit so lands between the field and the range or city list, with the help button last.
        if (!noTitulo)
            linha->insertWidget(1, label(t(texto), name));
        return linha;
    };
    auto* pagina = column({quadro(t(tp::tipoSolo), {m_solo, spare}, "P_Solo"), nota});
    if (opcoes.faixaMolhada) {
        // Without faixaMolhada both pointers stay null. mostrar() tests m_textura on behalf of the
        // pair, so the two lists have to be created together.
        m_textura = new Choice<Bilingue>("Textura");
        m_estratificacao = new Choice<Bilingue>("Estratificacao");
        // The key is the Bilingue itself, not the text on screen, so the stored texture does not
        // depend on the language of the page.
        for (const Bilingue& nome :
             nomesDistintos(agronomia.faixasMolhadas, &FaixaMolhada::textura, m_idioma))
            m_textura->add(nome(m_idioma), nome);
        for (const Bilingue& nome :
             nomesDistintos(agronomia.faixasMolhadas, &FaixaMolhada::estratificacao, m_idioma))
            m_estratificacao->add(nome(m_idioma), nome);
        pagina->addLayout(row({quadro(t(tp::textura), {m_textura}, "L_Textura"),
                               quadro(t(tp::grauSolo), {m_estratificacao}, "L_GrauSolo")}));
        m_textura->onChosen([this](const Bilingue& v) {
            m_dados.textura = v;
            emit alterado();
        });
        m_estratificacao->onChosen([this](const Bilingue& v) {
            m_dados.estratificacao = v;
            emit alterado();
        });
    }
    pagina->addWidget(
        group(legenda(tp::evapotranspiracao, tp::mmDia),
              comUnidade(row({m_evapotranspiracao, m_fonteEvapo, ajuda("cmdAjudaEVA", avisos::csEva)}),
                         tp::mmDia, "CmdUN_EVAPO"),
              "P_EVAPO"));
    pagina->addLayout(
        row({group(legenda(tp::vib, unidadeVib),
                   comUnidade(row({m_vib, faixa(m_faixaVib), ajuda("cmdAjudaVIB", avisos::csVib)}),
                              unidadeVib, "cmdUN_VIB"),
                   "P_VBI"),
             group(legenda(tp::da, unidadeDa),
                   comUnidade(row({m_da, faixa(m_faixaDa), ajuda("cmdAjudaDA", avisos::csDa)}), unidadeDa,
                              "CmdUN_DA"),
                   "P_DA")}));
    pagina->addLayout(row(
        {group(t(tp::cc) + " (%)", row({m_cc, faixa(m_faixaCc), ajuda("cmdAjudaCC", avisos::csCc)}), "P_CC"),
         group(t(tp::pm) + " (%)", row({m_pm, faixa(m_faixaPm), ajuda("cmdAjudaPM", avisos::csPm)}),
               "P_PM")}));
    pagina->addStretch(1);
    pagina->setContentsMargins({});
    setLayout(pagina);

    m_solo->onChosen([this](const QString& nome) {
        m_dados.selecionarSolo(nome.isEmpty() ? nullptr : m_agronomia.findSolo(nome));
        emit alterado();
    });
    aoConfirmar(m_evapotranspiracao, [this](double v) {
        // The figure is marked as no city's before the check, because corrigirEvapotranspiracao()
        // receives the whole record.
        m_dados.cidadeEvapotranspiracao = toQString(outros.pt);
        m_dados.evapotranspiracao = v;
        if (const std::optional<Correcao> correcao = corrigirEvapotranspiracao(m_dados, m_idioma))
            warn(this, correcao->titulo, correcao->mensagem);
    });
    // The city chosen again puts its figure back over another.
    m_fonteEvapo->onEachChoice([this](const QString& cidade) {
        // Stays false when the key matches no row: the stored figure is then left as it was,
        // though alterado() is still emitted. The loop does not stop at a match, so of two rows
        // for one city the later would win.
        bool daCidade = false;
        for (const EvapotranspiracaoCidade& linha : m_agronomia.evapotranspiracao)
            if (linha.cidade == cidade) {
                m_dados.evapotranspiracao = linha.valor;
                m_dados.cidadeEvapotranspiracao = cidade;
                daCidade = true;
            }
        // The signal goes first: a listener that calls mostrar() rewrites the field through
        // setValue(), which would replace the two-decimal form set below.
        emit alterado();
        // A city's figure shows with its two decimals ("5,10"), whatever the field's own form.
        if (daCidade)
            m_evapotranspiracao->setFixedValue(m_dados.evapotranspiracao, 2);
    });
    // One handler serves the four soil values through a pointer to member. The lambda captures
    // membro by value, since the list of pairs is gone by the time a number is confirmed.
    for (auto [field, membro] :
         {std::pair{m_vib, &DadosSolo::velocidadeInfiltracao}, std::pair{m_da, &DadosSolo::densidadeAparente},
          std::pair{m_cc, &DadosSolo::capacidadeCampo}, std::pair{m_pm, &DadosSolo::pontoMurcha}})
        aoConfirmar(field, [this, membro](double v) {
            m_dados.*membro = v;
            // The number is stored as typed and the limits are then applied by the record, which
            // knows the chosen soil; the field itself sets none here.
            m_dados.limitar();
        });

    refuseTyping({m_solo, m_fonteEvapo});
    // Enter walks the soil, then its values, and back to the soil.
    chainEnter({m_solo, m_fonteEvapo, m_evapotranspiracao});
    // On to the soil's values where a soil is shown and they take a figure (the generic soil's take none),
    // else back to the soil.
    onEnterFocus(m_evapotranspiracao, [this]() -> QWidget* {
        // Worked out at each press of Enter, because the answer changes with the soil: mostrar()
        // enables or disables m_vib, and a disabled field cannot take the focus.
        return m_dados.informado() && m_vib->isEnabled() ? static_cast<QWidget*>(m_vib) : m_solo;
    });
    chainEnter({m_vib, m_da, m_cc, m_pm, m_solo});
}

void PainelSolo::mostrar()
{
    const DadosSolo& s = m_dados;
    // The generic soil is shown by name only where no request entry exists. Otherwise the chosen
    // soil's name is used, and with none chosen the empty name, which is the key of the request
    // entry.
    m_solo->setValue(s.generico && !m_pedeSolo ? soloGenerico(m_idioma)
                     : s.escolhido             ? s.escolhido->nome(m_idioma)
                                               : QString());
    m_evapotranspiracao->setValue(s.evapotranspiracao);
    // A design may hold this name in a form other than the list's key, so whatever outros matches
    // is brought to the Portuguese text before the lookup.
    m_fonteEvapo->setValue(outros.matches(s.cidadeEvapotranspiracao) ? toQString(outros.pt)
                                                                     : s.cidadeEvapotranspiracao);
    if (m_textura) {
        m_textura->setValue(s.textura);
        m_estratificacao->setValue(s.estratificacao);
    }
    m_vib->setValue(s.velocidadeInfiltracao);
    m_da->setValue(s.densidadeAparente);
    m_cc->setValue(s.capacidadeCampo);
    m_pm->setValue(s.pontoMurcha);
    // This one test rules the ranges and the fields together. Without a chosen soil the four
    // values above are still written, but their ranges are blank and the fields disabled.
    const bool escolhido = s.escolhido.has_value();
    m_faixaVib->setText(escolhido ? faixaNaTela(textoFaixa(s.escolhido->vib.min, s.escolhido->vib.max))
                                  : QString());
    m_faixaDa->setText(escolhido ? faixaNaTela(textoFaixa(s.escolhido->da.min, s.escolhido->da.max))
                                 : QString());
    // The ranges of vib and da are built from numeric limits by textoFaixa(); these two go to
    // faixaNaTela() as the soil stores them.
    m_faixaCc->setText(escolhido ? faixaNaTela(s.escolhido->faixaCC) : QString());
    m_faixaPm->setText(escolhido ? faixaNaTela(s.escolhido->faixaPM) : QString());
    for (QWidget* w : std::initializer_list<QWidget*>{m_vib, m_da, m_cc, m_pm})
        w->setEnabled(escolhido);
}

} // namespace zirn::irrigation
