#include "frame/look.h"

#include <QApplication>
#include <QMetaEnum>
#include <QPalette>

#include <gtest/gtest.h>

namespace zirn {

// A colour role that the program leaves unset is taken from the desktop's theme: under a dark one, dark
// text would land on the program's light ground.
TEST(Look, LeavesTheDesktopNoColourToPaintWidgetsWith)
{
    applyLook();
    const QPalette palette = QApplication::palette();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role != QPalette::NoRole) {
                EXPECT_TRUE(palette.isBrushSet(group, QPalette::ColorRole(role)))
                    << group << ' ' << roles.valueToKey(role);
            }
        }
}

} // namespace zirn
