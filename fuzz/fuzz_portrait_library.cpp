// Portrait libraries (KAO_*.N13): the open with its tables and the draw of pictures, as the
// portrait boxes and the portrait browser draw them one after another with one drawer.

#include <algorithm>

#include "core/portrait/portrait_library.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::WriteScratchFile("KAO_l.N13", {data, size});
    const Outcome<PortraitLibrary> opened = OpenPortraitLibrary(path);
    if (!opened)
        return 0;
    const PortraitLibrary& library = *opened;
    PortraitDrawer drawer;
    // The first pictures, the last one and one past the end: enough to reach every picture the
    // input can describe without drawing thousands per input.
    const int count = library.header().imageCount;
    for (const int index : {0, 1, 2, 3, count - 1, count, -1}) {
        (void)library.FormatOf(index);
        const Outcome<RgbImage> image = drawer.Draw(library, index);
        fuzz::Require(!image || (!image->empty() &&
                                 image->pixels.size() ==
                                     static_cast<std::size_t>(image->width) * image->height * 3),
                      "picture size and pixels disagree");
    }
    return 0;
}
