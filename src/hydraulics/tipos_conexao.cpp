/*
 * Turns a fitting and its material into the name shown in lists, and reads such a name back.
 */
#include "hydraulics/tipos_conexao.h"

namespace zirn {

QString Peca::nome(Idioma idioma) const
{
    return entryOf(tiposConexao, tipo).name(idioma) + " (" + entryOf(tiposMaterial, material).name(idioma) +
           ')';
}

std::optional<Peca> reconhecerPeca(const QString& nome)
{
    const auto tipo = valueNamed(tiposConexao, nome.section('(', 0, 0));
    const auto material = valueNamed(tiposMaterial, nome.section('(', 1).section(')', 0, 0));
    // "Registro Globo (PVC)" is refused although both words are known, because that fitting is
    // marked as not made in PVC.
    if (!tipo || !material || (material == TipoMaterial::PVC && !entryOf(tiposConexao, *tipo).pvc))
        return std::nullopt;
    return Peca{*tipo, *material};
}

} // namespace zirn
