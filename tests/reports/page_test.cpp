#include "reports/page.h"

#include <gtest/gtest.h>

namespace zirn::test {

/// A page moved, as the point sheet places its chart, carries each item by the offset: a text's box and the
/// line it stands on, a line's points, a picture's box.
TEST(Page, AMovedPageCarriesEachItemByTheOffset)
{
    Page page;
    page.centre(1000, 2000, 3000, "10,5");
    page.line(1000, 3300, 2000, 3300);
    page.picture({4000, 5000}, QImage(96, 48, QImage::Format_RGB32), QRectF(4000, 5000, 2000, 2000), 5000);
    const Page movido = page.moved({150, -250});
    ASSERT_EQ(movido.items().size(), 3u);
    const auto& texto = std::get<Cell>(movido.items()[0]);
    EXPECT_EQ(texto.text, "10,5");
    EXPECT_EQ(texto.box.left(), 1150);
    EXPECT_EQ(texto.box.right(), 2150);
    EXPECT_EQ(texto.top, 2750);
    EXPECT_EQ(std::get<Polyline>(movido.items()[1]).points,
              (std::vector<QPointF>{{1150, 3050}, {2150, 3050}}));
    EXPECT_EQ(std::get<Figure>(movido.items()[2]).box.topLeft(), QPointF(4150, 4750));
}

} // namespace zirn::test
