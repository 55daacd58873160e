// The sprinkler project file: any bytes give the design or a fault, and an accepted design writes and
// reads again.

#include "irrigation/sprinkler/arquivo.h"
#include "base/line_file.h"
#include "support/sample_data.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zirn;
    using namespace zirn::irrigation::aspersao;
    static const test::SampleData sample;
    static const TabelasAgronomicas agronomia = test::must(carregarTabelasAgronomicas(sample.database));
    static const TabelasConexoes conexoes = test::must(carregarTabelasConexoes(sample.database));
    static const TabelasArquivo tabelas{agronomia, conexoes};
    const QStringList linhas = decodeLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto entradas = lerArquivo(linhas, tabelas);
    if (entradas) {
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            if (!lerArquivo(linhasArquivo(*entradas, tabelas, idioma), tabelas))
                std::abort();
    }
    return 0;
}
