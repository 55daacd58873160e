#pragma once

#include "app/running_program.h"

#include <QApplication>

namespace zirn::test {

/// A language and a screen of the two that the program is made for.
struct Tela {
    Idioma idioma;
    QSize tamanho;
};

inline std::string nomeDoCaso(const testing::TestParamInfo<Tela>& tela)
{
    return (tela.param.idioma == Idioma::Portugues ? "pt_" : "es_") +
           std::to_string(tela.param.tamanho.width());
}

/// Both languages on both screens.
inline const auto todasAsTelas =
    testing::Values(Tela{Idioma::Portugues, {1024, 768}}, Tela{Idioma::Espanhol, {1024, 768}},
                    Tela{Idioma::Portugues, {1920, 1080}}, Tela{Idioma::Espanhol, {1920, 1080}});

/// The whole program on the screen and in the language of its case.
class ProgramaNaTela : public RunningProgram, public testing::WithParamInterface<Tela> {
protected:
    /// The started program in the case's language, its main window on the whole screen, where no window
    /// manager maximises it.
    void mostrarNaTela()
    {
        if (GetParam().idioma == Idioma::Espanhol)
            trigger(principal(), "mnuEspanhol");
        principal().setGeometry({{0, 0}, tela()});
        QApplication::processEvents();
    }

    QSize tela() const { return GetParam().tamanho; }

    /// The name of a view of this case's, for its faults and its picture.
    QString nomeDaVista(const QString& vista) const
    {
        return QString::fromStdString(nomeDoCaso({GetParam(), 0})) + '_' + vista;
    }
};

} // namespace zirn::test
