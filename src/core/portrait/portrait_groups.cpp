/*
 * Looks up a group's caption, converted from UTF-8 to code page 936, and the picture under one
 * thumbnail of a page.
 */
#include "core/portrait/portrait_groups.h"

#include "core/encoding/unicode.h"

namespace kestrix {

std::string PortraitGroupTable::Caption(int g) {
    if (!IsValidGroup(g))
        return {};
    return Utf8ToCp936(Group(g).captionUtf8);
}

std::optional<std::int32_t> PortraitGroupTable::PictureAt(int g, int page, int thumb) {
    if (!IsValidGroup(g) || page < 0 || thumb < 0 || thumb >= PortraitGroup::kThumbnailsPerPage) {
        return std::nullopt;
    }
    const PortraitGroup& group = Group(g);
    if (page >= group.Pages())
        return std::nullopt;
    const std::int32_t picture =
        group.groupFirst + PortraitGroup::kThumbnailsPerPage * page + thumb;
    if (picture > group.groupLast)
        return std::nullopt;
    return picture;
}

}  // namespace kestrix
