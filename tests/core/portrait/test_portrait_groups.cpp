/*
 * Checks the fixed table of portrait groups. For each group it checks the caption, which is stored
 * in code page 936 and compared after conversion to UTF-8, and the page count. It also checks the
 * picture shown under a thumbnail slot and the value a pick is saved as. Groups outside 0 to 16
 * have an empty caption and no pictures.
 */
#include "core/portrait/portrait_groups.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/encoding/unicode.h"

namespace kestrix {
namespace {

struct PageCase {
    int group;
    const char* caption;
    int pages;
};

TEST(PortraitGroupTable, CaptionsAndPages) {
    const PageCase cases[] = {
        {0, "史实武将①", 6}, {4, "史实武将⑤", 6}, {5, "姬", 1},        {7, "ィべソト", 1},
        {9, "登录武将", 5},  {10, "PK追加一", 4}, {11, "PK追加二", 1}, {16, "追加⑤", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp936ToUtf8(PortraitGroupTable::Caption(c.group)), c.caption);
        EXPECT_EQ(PortraitGroupTable::Group(c.group).Pages(), c.pages) << c.caption;
    }
    EXPECT_EQ(PortraitGroupTable::Caption(17), "");
}

struct ThumbCase {
    int group;
    int page;
    int thumb;
    std::optional<std::int32_t> picture;
};

// Group 4 page 5 runs from 1160 through 1191, so slot 32 is empty; group 11 page 0 holds only 11
// slots. A negative page, group 17 and group -1 give no picture.
TEST(PortraitGroupTable, PictureUnderThumbnail) {
    const ThumbCase cases[] = {
        {4, 5, 0, 1160},   {4, 5, 31, 1191}, {4, 5, 32, {}},  {11, 0, 0, 1391},
        {11, 0, 10, 1401}, {11, 0, 11, {}},  {9, 4, 0, 1578}, {9, 4, 19, 1597},
        {9, 4, 20, {}},    {13, 1, 5, 285},  {6, 0, 3, 1344}, {5, 1, 0, {}},
        {0, 0, 40, {}},    {0, -1, 0, {}},   {17, 0, 0, {}},  {-1, 0, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PortraitGroupTable::PictureAt(c.group, c.page, c.thumb), c.picture)
            << "group " << c.group << " page " << c.page << " thumb " << c.thumb;
    }
}

// The saved value need not equal the picture: group 13's picture 285 saves as 1985, while group
// 5's 1317 saves as itself.
TEST(PortraitGroupTable, SelectionOfAPick) {
    EXPECT_EQ(PortraitGroupTable::SelectionOf(13, 285), 1985);
    EXPECT_EQ(PortraitGroupTable::SelectionOf(5, 1317), 1317);
    EXPECT_EQ(PortraitGroupTable::SelectionOf(12, 0), 1700);
}

}  // namespace
}  // namespace kestrix
