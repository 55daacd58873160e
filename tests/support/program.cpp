/*
 * Builds the program's state over the folder and database that the base class has already opened,
 * then applies the look, the dialog activation and the language.
 */
#include "support/program.h"

#include "frame/messages.h"

#include "frame/look.h"

namespace zirn::test {

Program::Program(Idioma idioma)
    : estado{.folders = folders,
             .database = database,
             .catalogo = sampleCatalogue(),
             .desktop = desktop,
             .idioma = idioma,
             .tecnico = must(carregarTecnico(database)),
             .pastaRelatorios = folders.pastaTrabalho()}
{
    applyLook();
    keepActivationAfterDialogs();
    applyStockLanguage(idioma);
}

} // namespace zirn::test
