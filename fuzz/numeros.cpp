// Typed numbers: every parser takes any text, and what it gives back formats again.

#include "base/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zirn;
    // The length is passed because the input has no closing zero; invalid UTF-8 becomes
    // replacement characters.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString normal = normalizarNumeroDigitado(text);
    // The results are dropped, as here only a crash counts as a failure.
    contarCasasDecimais(text);
    removerZerosDecimais(text);
    for (const double value : {leadingNumber(text), parseNumber(text), parseNumber(normal)}) {
        formatFixed(value, 2);
        formatGrouped(value, 3);
        formatNumber(value);
        formatSignificant(value, 2, 3);
        formatSigned(value);
    }
    if (const auto value = strictNumber(text)) {
        // Only the strict parser is held to finite values; the others' results are formatted
        // whatever they are.
        if (!std::isfinite(*value))
            std::abort();
        formatNumber(*value);
    }
    return 0;
}
