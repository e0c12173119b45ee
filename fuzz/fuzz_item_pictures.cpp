// The item picture library kahou.n13: the open with its size table and bank arrays, and the draw
// of pictures as the item editor's picture box and chooser draw them.

#include "core/items/item_pictures.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::WriteScratchFile("kahou.n13", {data, size});
    const Outcome<ItemPictureLibrary> opened = OpenItemPictureLibrary(path);
    if (!opened)
        return 0;
    const ItemPictureLibrary& library = *opened;
    const int count = library.header().pictureCount;
    for (const int index : {0, 1, 2, count - 1, count, -1}) {
        const Outcome<RgbImage> image = DrawItemPicture(library, index);
        fuzz::Require(!image || (!image->empty() &&
                                 image->pixels.size() ==
                                     static_cast<std::size_t>(image->width) * image->height * 3),
                      "picture size and pixels disagree");
    }
    return 0;
}
