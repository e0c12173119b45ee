#pragma once
// The 17 portrait groups of the portrait browser, in the order of its group list. The stored
// portrait numbers of an officer record are derived from this table (core/officer/
// portrait_numbers.h), so the browser and the record can never disagree.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrix {

enum class PortraitSet { Main, Extended };

struct PortraitGroup {
    std::string_view captionUtf8;  // item of the group list
    PortraitSet set;
    std::int32_t groupFirst;  // first picture index in the set, inclusive
    std::int32_t groupLast;   // last picture index in the set, inclusive
    std::int32_t groupBase;   // the game's portrait number of the first picture

    constexpr std::int32_t Pictures() const { return groupLast - groupFirst + 1; }
    constexpr std::int32_t Pages() const {
        return (Pictures() + kThumbnailsPerPage - 1) / kThumbnailsPerPage;
    }

    static constexpr std::int32_t kThumbnailsPerPage = 40;
};

// Portrait selections: the index of a picture in the main library, or 1700 + the index in the
// extended library.
inline constexpr std::int32_t kExtendedSelectionBase = 1700;
inline constexpr std::int32_t kExtendedSelectionLast = 2799;

class PortraitGroupTable {
  public:
    static constexpr int kGroupCount = 17;
    // The groups whose pictures the game numbers from their own base ("姬" .. "登录武将").
    static constexpr int kFirstBasedGroup = 5;
    static constexpr int kLastBasedGroup = 9;

    static constexpr const PortraitGroup& Group(int g) {
        return kGroups[static_cast<std::size_t>(g)];
    }
    static constexpr const std::array<PortraitGroup, kGroupCount>& Groups() { return kGroups; }
    static constexpr bool IsValidGroup(int g) { return g >= 0 && g < kGroupCount; }

    // The group list item in code page 936, as every other screen text of core.
    static std::string Caption(int g);

    // The picture index under thumbnail `thumb` (0..39) of `page`, or none when the thumbnail is
    // empty (past the group's last picture) or the arguments are out of range.
    static std::optional<std::int32_t> PictureAt(int g, int page, int thumb);

    // The portrait selection that picking picture `picture` of group g gives.
    static constexpr std::int32_t SelectionOf(int g, std::int32_t picture) {
        return Group(g).set == PortraitSet::Extended ? kExtendedSelectionBase + picture : picture;
    }

  private:
    static constexpr std::array<PortraitGroup, kGroupCount> kGroups{{
        {"史实武将①", PortraitSet::Main, 0, 239, 0},
        {"史实武将②", PortraitSet::Main, 240, 479, 240},
        {"史实武将③", PortraitSet::Main, 480, 719, 480},
        {"史实武将④", PortraitSet::Main, 720, 959, 720},
        {"史实武将⑤", PortraitSet::Main, 960, 1191, 960},
        {"姬", PortraitSet::Main, 1317, 1340, 4000},
        {"文化人", PortraitSet::Main, 1341, 1352, 5001},
        {"ィべソト", PortraitSet::Main, 1353, 1388, 6000},
        {"诸势力", PortraitSet::Main, 1402, 1417, 7000},
        {"登录武将", PortraitSet::Main, 1418, 1597, 8000},
        {"PK追加一", PortraitSet::Main, 1192, 1316, 1192},
        {"PK追加二", PortraitSet::Main, 1391, 1401, 1391},
        {"追加①", PortraitSet::Extended, 0, 239, 8000},
        {"追加②", PortraitSet::Extended, 240, 479, 8000},
        {"追加③", PortraitSet::Extended, 480, 719, 8000},
        {"追加④", PortraitSet::Extended, 720, 959, 8000},
        {"追加⑤", PortraitSet::Extended, 960, 1099, 8000},
    }};
};

}  // namespace kestrix
