#pragma once

#include "support/user.h"

#include <gtest/gtest.h>

#include <span>

namespace zirn::test {

/// A number typed into a field, the text the field then shows, and the value it leaves in the inputs.
template <class Inputs>
struct TypedNumber {
    const char* field;
    const char* typed;
    const char* shown;
    double (*value)(const Inputs&);
    double expected;
};

/// Types each number into its field, its tabs turned to the front, and checks what it shows and leaves.
template <class Window, class Inputs>
void typeEach(Window& window, std::span<const TypedNumber<Inputs>> cases)
{
    for (const TypedNumber<Inputs>& c : cases) {
        turnTabsTo(window, c.field);
        type(window, c.field, c.typed);
        EXPECT_EQ(textOf(window, c.field), c.shown) << c.field << " " << c.typed;
        EXPECT_DOUBLE_EQ(c.value(window.entradas()), c.expected) << c.field;
    }
}

} // namespace zirn::test
