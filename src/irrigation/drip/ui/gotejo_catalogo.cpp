#include "irrigation/drip/ui/gotejo.h"

#include "editors/ui/editores.h"
#include "frame/grid.h"
#include "frame/messages.h"
#include "irrigation/common/ui/unidades_editor.h"

#include <algorithm>

// The drip window's buttons that open the catalogue editors, and how it follows what they wrote.

namespace zirn::irrigation::gotejo {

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
        m_pressao->setValue(*pressao);
        if (m_pressao->currentIndex() < 0 && m_pressao->count() > 0)
            m_pressao->setCurrentIndex(0);
        listarEmissores();
    }
}

void Gotejo::novoEmissor()
{
    const bool interno = e().tipoEmissor == TipoEmissor::Interno;
    const QString anterior = (interno ? m_modeloTubo : m_modeloGotejador)->value().value_or(QString());
    std::optional<QString> modelo;
    std::optional<double> pressao;
    if (interno) {
        const auto fim = editores::novoRegistro<TuboGotejador>(this, estado(), unidadesDoEditor(unidades()));
        if (fim.registro) {
            modelo = fim.registro->modelo;
            pressao = fim.registro->pressao;
        }
    } else {
        const auto fim = editores::novoRegistro<Gotejador>(this, estado(), unidadesDoEditor(unidades()));
        if (fim.registro) {
            modelo = fim.registro->modelo;
            pressao = fim.registro->pressao;
        }
    }
    succeeded(this, idioma(), listarModelos());
    reescolherModelo(interno, modelo.value_or(anterior), pressao);
}

void Gotejo::editarGotejadores()
{
    const QString anterior = m_modeloGotejador->value().value_or(QString());
    // The editor lists the rows of the chosen model: without one it would edit a record that is not there.
    if (std::ranges::none_of(m_gotejadores, [&](const Gotejador& g) { return g.modelo == anterior; }))
        return;
    const auto fim = editores::editarGotejadores(this, estado(), anterior, unidadesDoEditor(unidades()));
    succeeded(this, idioma(), listarModelos());
    if (!fim.mudouTabela()) {
        m_modeloGotejador->setValue(anterior);
        return;
    }
    reescolherModelo(false, fim.registro ? fim.registro->modelo : anterior,
                     fim.registro ? std::optional(fim.registro->pressao) : std::nullopt);
}

void Gotejo::novoTubo()
{
    if (e().tipoEmissor == TipoEmissor::Interno) {
        novoEmissor();
        return;
    }
    if (editores::novoRegistro<TuboLateral>(this, estado(), unidadesDoEditor(unidades())).mudouTabela()) {
        succeeded(this, idioma(), listarModelos());
        m_modeloGotejador->setValue(m_modeloGotejador->value().value_or(QString()));
        listarEmissores();
    }
}

void Gotejo::editarTubo()
{
    const int linha = m_gradeEmissores->currentRow();
    if (linha < 0)
        return;
    const auto indice = static_cast<std::size_t>(linha);
    if (e().tipoEmissor == TipoEmissor::Interno) {
        if (indice >= m_tubosListados.size())
            return;
        const QString anterior = m_modeloTubo->value().value_or(QString());
        const std::optional<double> pressaoAnterior = m_pressao->value();
        const auto fim = editores::editarRegistro<TuboGotejador>(this, estado(), m_tubosListados[indice].id,
                                                                 unidadesDoEditor(unidades()));
        if (!fim.mudouTabela())
            return;
        succeeded(this, idioma(), listarModelos());
        reescolherModelo(true, fim.registro ? fim.registro->modelo : anterior,
                         fim.registro ? std::optional(fim.registro->pressao) : pressaoAnterior);
    } else {
        if (indice >= m_lateraisListados.size())
            return;
        const QString modelo = m_modeloGotejador->value().value_or(QString());
        const auto fim = editores::editarRegistro<TuboLateral>(this, estado(), m_lateraisListados[indice].id,
                                                               unidadesDoEditor(unidades()));
        if (!fim.mudouTabela())
            return;
        succeeded(this, idioma(), listarModelos());
        m_modeloGotejador->setValue(modelo);
        listarEmissores();
    }
}

} // namespace zirn::irrigation::gotejo
