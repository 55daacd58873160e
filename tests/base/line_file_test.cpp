#include "base/line_file.h"
#include "base/units.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn {

TEST(LineFile, IsWindows1252WithCrLf)
{
    EXPECT_EQ(encodeLines({"pés €", integerLine(60), "a\nb Ω"}),
              QByteArray("p\xE9s \x80\r\n 60 \r\na b ?\r\n"));
    EXPECT_EQ(decodeLines("p\xE9s \x80\r\n\r\nx"), (QStringList{"pés €", "", "x"}));
}

TEST(LineFile, ReaderKeepsTheFirstFault)
{
    LineReader good({" 2 ", "2,5", "", "°FARENHAIT"});
    EXPECT_EQ(good.integer(1, 4), 2);
    EXPECT_EQ(good.number(), 2.5);
    EXPECT_EQ(good.number(), 0);
    EXPECT_EQ(good.choice(unidadesTemperatura), UnidadeTemperatura::Fahrenheit);
    EXPECT_TRUE(good.status());
    good.text();
    EXPECT_FALSE(good.status());

    for (const QString line : {"x", "-1", "31", "2.5", "nan"}) {
        LineReader bad({"1", line});
        bad.integer(0, 30);
        bad.integer(0, 30);
        bad.text();
        ASSERT_FALSE(bad.status()) << line;
        EXPECT_TRUE(bad.status().error().detail.startsWith("2:")) << line;
    }
}

} // namespace zirn
