// The drip project file: any bytes give the project or a fault, and an accepted project writes and reads
// again.

#include "irrigation/drip/arquivo.h"
#include "base/line_file.h"
#include "support/sample_data.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zirn;
    using namespace zirn::irrigation::gotejo;
    static const test::SampleData sample;
    static const TabelasAgronomicas tabelas = test::must(carregarTabelasAgronomicas(sample.database));
    const QStringList linhas = decodeLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto projeto = lerArquivo(linhas, tabelas);
    if (projeto) {
        for (const Idioma idioma : {Idioma::Portugues, Idioma::Espanhol})
            if (!lerArquivo(linhasArquivo(*projeto, idioma), tabelas))
                std::abort();
    }
    return 0;
}
