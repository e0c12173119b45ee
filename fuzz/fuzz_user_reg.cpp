// The Wine registry file user.reg: the lookups of both editions' install keys, the way the game
// folder is found in registry mode.

#include <string>

#include "core/config/load_path.h"
#include "core/config/registry.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::WriteScratchFile("user.reg", {data, size});
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        (void)ReadWineRegistryString(path, InstallKey(edition), "InstallInfo");
    }
    // Key and value names compare without regard to case.
    (void)ReadWineRegistryString(path, "software\\koei\\nobunaga13pk\\install", "installinfo");
    return 0;
}
