// help.ini, the tutorial's guide: the reading of a file through its size bound, the parse of its
// steps, and the resolution of every picture value the viewer would show.

#include <string>

#include "core/help/help_ini.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::WriteScratchFile("help.ini", {data, size});
    const Outcome<HelpIni> read = ReadHelpIni(path);
    if (!read)
        return 0;
    const HelpIni& guide = *read;
    fuzz::Require(guide.steps.size() <= size, "more steps than bytes");
    for (const HelpStep& step : guide.steps) {
        for (const std::string* value : {&step.cgPic, &step.maxPic}) {
            const HelpPicture picture = ResolveHelpPicture(*value, "C:\\KOEI\\Kestrix");
            fuzz::Require(picture.index >= -1, "a picture number below -1");
            fuzz::Require(picture.kind == HelpPictureKind::ImageFile || picture.file.empty(),
                          "a file named for a picture that is not a file");
        }
    }
    return 0;
}
