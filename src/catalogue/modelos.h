#pragma once

#include "catalogue/modelo_bomba.h"

// What goes with a catalogue row and is not in the database. Paths are relative to the data folder.

namespace zirn {

struct FotosModelo {
    QString janela;
    QString relatorio;
};

/// Nothing for a model code without pictures.
std::optional<FotosModelo> arquivosFotoModelo(int codigoModelo);

/// The base name of the data sheet; nothing for a model code without one.
std::optional<QString> nomeFichaTecnica(int codigoModelo);
std::optional<QString> arquivoFichaTecnica(int codigoModelo);

/// The curve sheet of the row's family at the row's frequency.
QString arquivoFolhaCurva(const ModeloBomba& bomba);

/// False when `modelo` is one of the few with a suction limit of their own and `alturaSuccao` (m) breaks it.
bool admiteAlturaSuccao(const QString& modelo, double alturaSuccao);

} // namespace zirn
