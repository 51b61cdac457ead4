// How the skin screen writes a skin's folder into the settings file.
#include "frontend/menus/skin_form.h"

#include <gtest/gtest.h>

namespace arv::frontend {
namespace {

TEST(SkinFolderTest, SkinFolderTextGetsItsBackslashes) {
    EXPECT_EQ(skinFolderText("Neon"), "\\Neon\\");
    EXPECT_EQ(skinFolderText("\\Arvello\\"), "\\Arvello\\");
}

} // namespace
} // namespace arv::frontend
