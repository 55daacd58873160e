#include "irrigation/drip/ui/gotejo.h"

#include "editors/ui/editores.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "irrigation/common/ui/linha_editada.h"
#include "irrigation/common/ui/unidades_editor.h"

#include <algorithm>

// The drip window's buttons that open the catalogue editors, and how it follows what they wrote.

namespace zirn::irrigation::gotejo {
namespace {

template <class R>
EscritoNoEditor escrito(const editores::Desfecho<R>& fim)
{
    if (!fim.registro)
        return {};
    return {fim.registro->modelo, fim.registro->pressao};
}

} // namespace

void Gotejo::reescolherModelo(bool interno, const QString& modelo, std::optional<double> pressao)
{
    Choice<QString>* lista = interno ? m_modeloTubo : m_modeloGotejador;
    lista->setValue(modelo);
    if (lista->currentIndex() < 0 && lista->count() > 0)
        lista->setCurrentIndex(0);
    const QString escolhido = lista->value().value_or(QString());
    if (interno)
        escolherModeloTubo(escolhido);
    else
        escolherModeloGotejador(escolhido);
    if (pressao) {
        m_pressao->setValue(pressaoMostrada(*pressao));
        if (m_pressao->currentIndex() < 0 && m_pressao->count() > 0)
            m_pressao->setCurrentIndex(0);
        listarEmissores();
    }
}

void Gotejo::seguirEditor(TabelaEditada tabela, bool mudou, const EscritoNoEditor& escrito)
{
    // The tables are read again whatever the way the editor closed. One closed without a change, over the
    // tables the window holds, leaves the lists, the choices, the rows and the mark as they were; a failure
    // then is the editor's own, which it has told.
    if (!mudou) {
        const auto tubos = TabelaCatalogo<TuboGotejador>::carregar(estado().database);
        const auto gotejadores = TabelaCatalogo<Gotejador>::carregar(estado().database);
        const auto laterais = TabelaCatalogo<TuboLateral>::carregar(estado().database);
        if (!tubos || !gotejadores || !laterais ||
            (*tubos == m_tubos && *gotejadores == m_gotejadores && *laterais == m_laterais))
            return;
    }
    succeeded(this, idioma(), listarModelos());
    const bool interno = e().tipoEmissor == TipoEmissor::Interno;
    if (tabela == TabelaEditada::Laterais) {
        // The lateral tubes that suit the dripper shown are listed again, none chosen.
        if (!interno)
            listarEmissores();
        return;
    }
    const bool tubos = tabela == TabelaEditada::Tubos;
    Choice<QString>* lista = tubos ? m_modeloTubo : m_modeloGotejador;
    if (tubos != interno) {
        // A table of the other emitter kind: the design's emitter, rows and mark stay; only its list shows
        // the record written.
        if (escrito.modelo)
            lista->setValue(*escrito.modelo);
        return;
    }
    reescolherModelo(tubos, escrito.modelo.value_or(lista->value().value_or(QString())), escrito.pressao);
}

void Gotejo::novoEmissor()
{
    const auto unidadesEditor = unidadesDoEditor(unidades());
    if (e().tipoEmissor == TipoEmissor::Interno) {
        const auto fim = editores::novoRegistro<TuboGotejador>(this, estado(), unidadesEditor);
        seguirEditor(TabelaEditada::Tubos, fim.mudouTabela(), escrito(fim));
    } else {
        const auto fim = editores::novoRegistro<Gotejador>(this, estado(), unidadesEditor);
        seguirEditor(TabelaEditada::Gotejadores, fim.mudouTabela(), escrito(fim));
    }
}

void Gotejo::editarGotejadores()
{
    const QString modelo = m_modeloGotejador->value().value_or(QString());
    // The editor lists the rows of the chosen model: without one it would edit a record that is not there.
    if (std::ranges::none_of(m_gotejadores, [&](const Gotejador& g) { return g.modelo == modelo; }))
        return;
    const auto fim = editores::editarGotejadores(this, estado(), modelo, unidadesDoEditor(unidades()));
    seguirEditor(TabelaEditada::Gotejadores, fim.mudouTabela(), escrito(fim));
}

void Gotejo::novoTubo()
{
    if (e().tipoEmissor == TipoEmissor::Interno) {
        novoEmissor();
        return;
    }
    const auto fim = editores::novoRegistro<TuboLateral>(this, estado(), unidadesDoEditor(unidades()));
    seguirEditor(TabelaEditada::Laterais, fim.mudouTabela());
}

void Gotejo::editarTubo()
{
    const std::optional<int> linha = m_linhaEditada->linha();
    if (!linha)
        return;
    const auto indice = static_cast<std::size_t>(*linha);
    if (e().tipoEmissor == TipoEmissor::Interno) {
        if (indice >= m_tubosListados.size())
            return;
        const std::optional<double> pressaoAnterior = m_pressao->value();
        const auto fim = editores::editarRegistro<TuboGotejador>(this, estado(), m_tubosListados[indice].id,
                                                                 unidadesDoEditor(unidades()));
        EscritoNoEditor tubo = escrito(fim);
        if (!tubo.pressao)
            tubo.pressao = pressaoAnterior;
        seguirEditor(TabelaEditada::Tubos, fim.mudouTabela(), tubo);
    } else {
        if (indice >= m_lateraisListados.size())
            return;
        const auto fim = editores::editarRegistro<TuboLateral>(this, estado(), m_lateraisListados[indice].id,
                                                               unidadesDoEditor(unidades()));
        seguirEditor(TabelaEditada::Laterais, fim.mudouTabela());
    }
    // Back in the grid at the edited row's first column, when the design still has its emitter.
    const bool marcado =
        e().tipoEmissor == TipoEmissor::Interno ? e().tubo.has_value() : e().externo.has_value();
    if (marcado) {
        m_gradeEmissores->setFocus();
        m_gradeEmissores->setCurrentCell(*linha, 0);
    }
}

} // namespace zirn::irrigation::gotejo
