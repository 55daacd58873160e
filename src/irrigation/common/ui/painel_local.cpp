/*
 * Builds the site page of a design and carries what the user picks or types into the shared Local.
 * The constructor lays out the widgets and connects each input to a handler that writes m_local;
 * mostrar() goes the other way and fills the widgets from m_local in the units in force. Apart
 * from the temperature of a chosen city, the handlers do not redraw the page, so dependent text
 * such as the water warning changes when mostrar() next runs. The Local, the units and the
 * agronomic tables are held by reference and must outlive the page.
 */
#include "irrigation/common/ui/painel_local.h"

#include "frame/messages.h"
#include "frame/number_field.h"
#include "irrigation/common/correcoes.h"
#include "irrigation/common/ui/campos.h"
#include "irrigation/common/ui/texts.h"

#include <QPlainTextEdit>

namespace zirn::irrigation {

namespace tp = texts_projeto;

PainelLocal::PainelLocal(EstadoPrograma& estado, Local& local, const Unidades& unidades,
                         const TabelasAgronomicas& agronomia, Legendar legendar, QWidget* parent)
    : PainelEntradas(parent), m_local(local), m_unidades(unidades), m_agronomia(agronomia),
      m_legendar(std::move(legendar)), m_idioma(estado.idioma),
      m_sitio(new SitePicker(
          this, estado,
          {.stateListName = "V_EstadoIR", .cityListName = "V_MunicipioIR", .picksFirstCity = true})),
      m_altitude(campo("C_Altitude", Forma::Mascara)), m_temperatura(campo("C_Temperatura", Forma::Mascara)),
      m_ventos(new Choice<QString>("Ventos")),
      m_fonte(new Choice<TipoFonte>("TipoFonte", tiposFonte, estado.idioma)),
      m_agua(new Choice<Agua>("Agua")), m_avisoAgua(new QPlainTextEdit)
{
    // The last two kinds of water come only with a project file.
    for (const auto& entrada : tiposAgua)
        if (entrada.value != Agua::SalinidadeBaixa && entrada.value != Agua::SalinidadeMedia)
            m_agua->add(entrada.name(m_idioma), entrada.value);
    // The localized name is both label and key, so findVento() and setValue() have to be given
    // names in m_idioma.
    for (const ClasseVento& vento : agronomia.ventos)
        m_ventos->add(vento.nome(m_idioma), vento.nome(m_idioma));
    m_avisoAgua->setObjectName("AvisoCA");
    m_avisoAgua->setReadOnly(true);
    m_avisoAgua->setMaximumHeight(80);

    const auto t = [this](const Texto& texto) { return texto(m_idioma); };
    // Both frames start untitled because their captions name units that can change; mostrar() asks
    // m_legendar for them each time.
    m_quadroAltitude = quadro({}, {m_altitude}, "P_Altitude");
    m_quadroTemperatura = quadro({}, {m_temperatura}, "P_Temperatura");
    setLayout(
        column({group(t(tp::dadosNpsh),
                      column({row({quadro(t(tp::estado), {m_sitio->stateList()}, "P_EstadoIR"),
                                   quadro(t(tp::cidade), {m_sitio->cityList()}, "P_MunicipioIR")}),
                              m_quadroAltitude, m_quadroTemperatura}),
                      "FRAME_NPSH"),
                quadro(t(tp::ventos), {m_ventos, spare}, "P_Ventos"),
                group(t(tp::fonte), column({m_fonte, texto(t(tp::infoFonte), "Info_Fonte")}), "P_Fonte"),
                group(t(tp::agua), column({m_agua, m_avisoAgua}), "P_Agua"),
                texto(t(tp::infoGeral), "Info_Geral"), spare}));
    layout()->setContentsMargins({});

    connect(m_sitio, &SitePicker::cityChosen, this, [this](const Cidade& cidade) {
        // The city in force chosen again, with its figures shown, changes nothing.
        Local escolhido = m_local;
        // The city's figures go into a copy first, so a repeat can be told from a real change
        // before m_local is touched.
        escolhido.aplicarDadosCidade(cidade);
        if (escolhido == m_local)
            return;
        m_local = escolhido;
        emit alterado();
        // This follows the signal on purpose: a listener that answers alterado() with mostrar()
        // rewrites the temperature field, which would undo the city's own form of the figure.
        m_sitio->showCityFahrenheit(*m_temperatura, m_local.temperatura, m_unidades.temperatura);
    });
    aoConfirmar(m_altitude, [this](double v) {
        m_local.altitude = v;
        // The check receives the whole Local, so the typed altitude has to be stored before the
        // call.
        if (const std::optional<Correcao> correcao = corrigirAltitude(m_local, m_idioma))
            warn(this, correcao->titulo, correcao->mensagem);
    });
    aoConfirmar(m_temperatura, [this](double v) {
        // Local keeps Celsius whatever the unit on screen: with Fahrenheit in force, a typed 68 is
        // stored as 20.
        m_local.temperatura = temperaturaEmCelsius(v, m_unidades.temperatura);
        if (const std::optional<Correcao> correcao = corrigirTemperatura(m_local, m_idioma))
            warn(this, correcao->titulo, correcao->mensagem);
    });
    m_ventos->onChosen([this](const QString& nome) {
        // A name missing from the table leaves the previous wind in place.
        if (const ClasseVento* vento = m_agronomia.findVento(nome))
            m_local.vento = *vento;
        emit alterado();
    });
    m_fonte->onChosen([this](TipoFonte fonte) {
        m_local.fonte = fonte;
        emit alterado();
    });
    m_agua->onChosen([this](Agua agua) {
        m_local.agua = agua;
        emit alterado();
    });

    refuseTyping({m_sitio->stateList(), m_ventos, m_fonte, m_agua});
    // Enter walks the site in a ring.
    chainEnter({m_agua, m_sitio->stateList(), m_sitio->cityList(), m_altitude, m_temperatura, m_ventos,
                m_fonte, m_agua});
}

void PainelLocal::mostrar()
{
    m_sitio->show(m_local.estado, m_local.municipio);
    // Units of height differ by a factor alone, which the field can hold. Temperature scales also
    // differ by an offset (20 °C is 68 °F), so there the value itself is converted.
    m_altitude->setFactor(m_unidades.deAltura().factor);
    m_altitude->setValue(m_local.altitude);
    m_temperatura->setValue(temperaturaNaUnidade(m_local.temperatura, m_unidades.temperatura));
    const Legendas legendas = m_legendar(m_unidades);
    m_quadroAltitude->setTitle(legendas.altitude);
    m_quadroTemperatura->setTitle(legendas.temperatura);
    m_ventos->setValue(m_local.vento.nome(m_idioma));
    m_fonte->setValue(m_local.fonte);
    m_agua->setValue(m_local.agua);
    m_avisoAgua->setPlainText(atencaoAgua(m_idioma) + "\n" + avisoAgua(m_local.agua)(m_idioma));
}

void PainelLocal::recomecarTemperatura()
{
    // The default goes in first, so it is what remains when no city is chosen. No alterado() is
    // emitted here, and without a city the field itself waits for mostrar().
    m_local.temperatura = Local{}.temperatura;
    if (const std::optional<Cidade> cidade = m_sitio->cidade()) {
        m_local.aplicarDadosCidade(*cidade);
        m_sitio->showCityFahrenheit(*m_temperatura, m_local.temperatura, m_unidades.temperatura);
    }
}

} // namespace zirn::irrigation
