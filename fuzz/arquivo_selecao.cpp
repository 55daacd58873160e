// The selection file: any bytes give the inputs or a fault, and accepted inputs write and read again.

#include "selection/arquivo.h"
#include "base/line_file.h"
#include "support/sample_data.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zirn;
    static const Catalogo& catalogo = test::sampleCatalogue();
    const QStringList linhas = decodeLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto entradas = selecao::lerArquivo(linhas, catalogo);
    if (entradas) {
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            if (!selecao::lerArquivo(selecao::linhasArquivo(*entradas, catalogo, idioma), catalogo))
                std::abort();
    }
    return 0;
}
