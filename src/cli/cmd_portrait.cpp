// kestrix-cli portrait: look into a portrait library and render its pictures.

#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#ifdef KESTRIX_CLI_PNG
#include "cli/png_output.h"
#endif
#include "core/portrait/portrait_library.h"

namespace kestrix::cli {

namespace {

struct PortraitOptions {
    std::string library;
    int index = 0;
    std::string out;
};

Outcome<> Info(const PortraitOptions& options) {
    const Outcome<PortraitLibrary> opened = OpenPortraitLibrary(options.library);
    if (!opened)
        return opened.problem();
    const PortraitLibrary& library = *opened;
    std::cout << "imageCount: " << library.header().imageCount << '\n'
              << "sizeCount: " << library.header().sizeCount << '\n'
              << "index\twidth\theight\tcompressed\n";
    const std::size_t count = std::min(library.offsets().size(), library.sizes().size());
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        const ImageSizeEntry size = library.sizes()[i];
        const auto format = library.FormatOf(index);
        std::cout << index << '\t' << size.width << '\t' << size.height << '\t'
                  << (format ? (*format == kBlockTextureFormat ? "yes" : "no") : "unreadable")
                  << '\n';
    }
    return {};
}

#ifdef KESTRIX_CLI_PNG
Outcome<> Render(const PortraitOptions& options) {
    const Outcome<PortraitLibrary> opened = OpenPortraitLibrary(options.library);
    if (!opened)
        return opened.problem();
    PortraitDrawer drawer;
    return WritePicture(drawer.Draw(*opened, options.index), options.index, options.out);
}
#endif

const CommandRegistrar registrar([](CLI::App& app) {
    auto* portrait = app.add_subcommand("portrait", "Portrait libraries (KAO_*.N13)");
    portrait->require_subcommand(1);
    auto options = std::make_shared<PortraitOptions>();

    auto* info = portrait->add_subcommand("info", "Print the counts and every picture's size");
    info->add_option("LIB", options->library, "library file")->required();
    OnRun(info, [options] { return Info(*options); });

#ifdef KESTRIX_CLI_PNG
    auto* render = portrait->add_subcommand("render", "Write one picture upright as PNG");
    render->add_option("LIB", options->library, "library file")->required();
    render->add_option("INDEX", options->index, "picture index")->required();
    render->add_option("OUT", options->out, "PNG file to write")->required();
    OnRun(render, [options] { return Render(*options); });
#endif
});

}  // namespace

}  // namespace kestrix::cli
