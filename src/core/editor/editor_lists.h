#pragma once
// The fixed entries of the officer editor's lists, UTF-8. The list index is the stored value.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrix {

inline constexpr int kTacticCount = 71;

// COB_ZF: tactic name, its unit and its effect, in space-padded columns.
const std::vector<std::string>& TacticEntries();

inline constexpr std::array<std::string_view, 5> kAptitudeLetters{"D", "C", "B", "A", "S"};
inline constexpr std::array<std::string_view, 2> kAppearanceEntries{"待机", "登场"};
inline constexpr std::array<std::string_view, 5> kStyleEntries{"一般", "鬼", "理论", "相传",
                                                               "我流"};

// The voices the editor offers, top to bottom as its voice list shows them.
struct VoiceEntry {
    int value;               // the stored voice
    std::string_view label;  // the text of its picture
};
inline constexpr std::array<VoiceEntry, 11> kVoiceEntries{{
    {0, "男性：老齢"},
    {1, "男性：威厳"},
    {4, "男性：謀略"},
    {5, "男性：能吏"},
    {2, "男性：知勇兼備"},
    {3, "男性：猪武者"},
    {8, "男性：普通"},
    {9, "男性：元気"},
    {7, "男性：若輩"},
    {10, "女性：勇壮"},
    {11, "女性：上品"},
}};

// The label of a voice value; none for a value the list does not offer (6, or outside 0 .. 11).
std::optional<std::string_view> VoiceLabel(int value);

// Origins 0 .. 7 and the two statuses with their stored values.
inline constexpr std::array<std::string_view, 8> kOriginLabels{"武士", "高家", "僧侶", "商人",
                                                               "海賊", "忍者", "剣豪", "庶民"};
inline constexpr int kStatusRetainer = 7;  // 家臣
inline constexpr int kStatusRonin = 3;     // 浪人

}  // namespace kestrix
