/*
 * Renders each icon of the fitting range at 32 px, compares it pixel by pixel with those before
 * it, and lays them in a strip for a screenshot.
 */
#include "frame/icons.h"
#include "support/user.h"

#include <QHBoxLayout>
#include <QLabel>
#include <gtest/gtest.h>

namespace zirn::test {

TEST(Icons, EveryFittingOfThePaletteHasAPictureOfItsOwn)
{
    constexpr int size = 32;
    QList<QImage> seen;
    QWidget strip;
    auto* layout = new QHBoxLayout(&strip);
    // The cast needs the range's enum values to be consecutive.
    for (int i = static_cast<int>(Icon::Curva45); i <= static_cast<int>(Icon::RetencaoVertical); ++i) {
        const QImage picture = icon(static_cast<Icon>(i)).pixmap(size).toImage();
        ASSERT_FALSE(picture.isNull()) << i;
        for (const QImage& other : seen)
            EXPECT_NE(picture, other) << "fitting " << i << " looks like another";
        seen << picture;
        layout->addWidget(iconLabel(static_cast<Icon>(i), size, {}));
    }
    // Fails when a fitting enters or leaves the range, until the count follows.
    EXPECT_EQ(seen.size(), 16);
    show(strip, strip.sizeHint());
    screenshot(strip, "conexoes");
}

} // namespace zirn::test
