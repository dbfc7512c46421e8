#include <gtest/gtest.h>

#include "file_names.h"

namespace mosaikon {
namespace {

TEST(RashTest, DropsAThreeOrFourLetterExtensionOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/pic.zxt", "/data/pic"},
        {"/data/pic.png", "/data/pic"},
        {"/data/pic.jpeg", "/data/pic"},
        {"/data/my.picture", "/data/my.picture"},
        {"/data/pic.x", "/data/pic.x"},
        {"/data/pic..scr", "/data/pic."},
        {"/data/pic", "/data/pic"},
        {".zxt", ""},
        {"zxt", "zxt"},
        {"", ""},
        // A dot in a folder name is no extension: the file stays in its folder.
        {"/data.ab/c", "/data.ab/c"},
        {"/data.abc/pic", "/data.abc/pic"},
        {"/data/.abc", "/data/"},
    };
    for (const auto& [chosen, base] : cases) EXPECT_EQ(RASH(QString::fromUtf8(chosen)), QString::fromUtf8(base)) << chosen;
}

}  // namespace
}  // namespace mosaikon
