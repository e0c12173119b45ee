// Filling the catalogue's sentences: each %n once, in one pass, the way QString::arg fills the same
// sentences in the windows.

#include <gtest/gtest.h>

#include <string>

#include "core/io/messages.h"

namespace {

using kestrix::msg::Fill;

TEST(FillTest, PlacesEachValueWhereItsNumberStands) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        const char* filled;
    } cases[] = {
        {"第 %1 行：%2", {"12", "引号未闭合"}, "第 12 行：引号未闭合"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        // A value holding a %n is not filled again.
        {"%1 and %2", {"%2", "y"}, "%2 and y"},
        // What has no value stays as written: a missing number, %0, a lone % at the end.
        {"%1 of %3", {"a", "b"}, "a of %3"},
        {"100% %0 %", {"a"}, "100% %0 %"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.pattern, c.values), c.filled) << c.pattern;
}

}  // namespace
