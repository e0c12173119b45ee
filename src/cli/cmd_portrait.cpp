// kestrix-cli portrait: look into a portrait library, render its pictures, put a player's image
// in place of a picture and take the original back.

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#ifdef KESTRIX_CLI_PNG
#include "cli/png_output.h"
#include "core/io/messages.h"
#include "core/portrait/picture_import.h"
#include "imaging/import_image.h"
#endif
#include "core/portrait/portrait_library.h"

namespace kestrix::cli {

namespace {

// One instance is shared by every portrait subcommand and filled by whichever one the command line
// picks. Info and render read library; import and restore read libraries and index; only import
// reads image and crop.
struct PortraitOptions {
    std::string library;
    int index = 0;
    std::string out;
    std::string image;
    std::vector<std::string> libraries;  // one file, or the three sizes of a set
    std::string crop;                    // X,Y,W,H in image pixels; empty: the centred frame
};

Outcome<> Info(const PortraitOptions& options) {
    const Outcome<PortraitLibrary> opened = OpenPortraitLibrary(options.library);
    if (!opened)
        return opened.problem();
    const PortraitLibrary& library = *opened;
    std::cout << "imageCount: " << library.header().imageCount << '\n'
              << "sizeCount: " << library.header().sizeCount << '\n'
              << "index\twidth\theight\tcompressed\n";
    // Rows stop at the shorter of the offset and size lists, so a library whose two lists differ
    // in length is never read past either end.
    const std::size_t count = std::min(library.offsets().size(), library.sizes().size());
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        const ImageSizeEntry size = library.sizes()[i];
        // An empty format means the picture's data could not be read. Otherwise a picture counts
        // as compressed only when its format is the block-texture one.
        const auto format = library.FormatOf(index);
        std::cout << index << '\t' << size.width << '\t' << size.height << '\t'
                  << (format ? (*format == kBlockTextureFormat ? "yes" : "no") : "unreadable")
                  << '\n';
    }
    return {};
}

#ifdef KESTRIX_CLI_PNG
// "X,Y,W,H" as a rectangle of the image; none for anything else.
std::optional<QRect> CropOf(const std::string& text) {
    int values[4] = {};
    std::size_t at = 0;
    for (int k = 0; k < 4; ++k) {
        std::size_t used = 0;
        try {
            values[k] = std::stoi(text.substr(at), &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        at += used;
        // The first three numbers need a comma straight after them; the post-increment steps over
        // it so the next stoi starts on the following number.
        if (k < 3 && (at >= text.size() || text[at++] != ','))
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

// Every library is checked before any is written, so a refusal leaves all of them as they were.
Outcome<> Import(const PortraitOptions& options) {
    std::optional<QRect> crop;
    // An empty crop means the centred frame. A crop text that does not parse is refused before the
    // image file is even read.
    if (!options.crop.empty() && !(crop = CropOf(options.crop)))
        return Problem{msg::kImageCropOutside, {}, options.crop, ProblemKind::Refused};
    const Outcome<QImage> image = ReadImportImage(options.image);
    if (!image)
        return image.problem();
    std::vector<RgbaImage> pictures;
    // Each library gets its own picture, scaled to that library's width and height, so every file
    // of a set receives an image of its own size.
    for (const std::string& library : options.libraries) {
        const Outcome<PictureTexture> where = FindPictureTexture(library, options.index);
        if (!where)
            return Because(msg::kPictureNotReplaced, where.problem());
        const QSize size(where->width, where->height);
        Outcome<RgbaImage> picture =
            FramedPicture(*image, crop ? *crop : CentredFrame(image->size(), size), size);
        if (!picture)
            return picture.problem();
        pictures.push_back(std::move(*picture));
    }
    // The pointers are taken only after pictures is complete, since a later push_back could move
    // its elements and leave earlier pointers dangling.
    std::vector<PictureInto> into;
    for (std::size_t k = 0; k < pictures.size(); ++k)
        into.push_back({options.libraries[k], &pictures[k]});
    std::vector<Outcome<>> done = ImportPictures(into, options.index);
    // Successes are printed before any failure is returned, so a run that changed some libraries
    // and not others still names each one it changed.
    for (std::size_t k = 0; k < done.size(); ++k) {
        if (done[k]) {
            std::cout << "Replaced picture " << options.index << " of " << options.libraries[k]
                      << " (backup " << PortraitBackupPath(options.libraries[k]).string() << ")\n";
        }
    }
    // The first failing outcome, in library order, becomes the command's problem.
    for (Outcome<>& outcome : done) {
        if (!outcome)
            return std::move(outcome);
    }
    return {};
}

Outcome<> Restore(const PortraitOptions& options) {
    // All libraries are checked before any is restored. A failure in the second loop stops there,
    // leaving earlier libraries already restored.
    for (const std::string& library : options.libraries) {
        if (Outcome<> checked = CheckPictureRestore(library, options.index); !checked)
            return checked;
    }
    for (const std::string& library : options.libraries) {
        if (Outcome<> done = RestorePicture(library, options.index); !done)
            return done;
        std::cout << "Restored picture " << options.index << " of " << library << '\n';
    }
    return {};
}

Outcome<> Render(const PortraitOptions& options) {
    const Outcome<PortraitLibrary> opened = OpenPortraitLibrary(options.library);
    if (!opened)
        return opened.problem();
    PortraitDrawer drawer;
    return WritePicture(drawer.Draw(*opened, options.index), options.index, options.out);
}
#endif

// This registrar is built at static initialisation and only stores the setup lambda; the
// subcommands are added when SetUpCommands runs it.
const CommandRegistrar registrar([](CLI::App& app) {
    auto* portrait = app.add_subcommand("portrait", "Portrait libraries (KAO_*.N13)");
    portrait->require_subcommand(1);
    // A shared pointer lets every callback lambda keep the options alive after this setup lambda
    // returns.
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

    auto* import = portrait->add_subcommand(
        "import",
        "Put an image in place of picture INDEX of one library or the three sizes of a "
        "set, scaled to each picture's size; the first change keeps LIB.bak");
    import->add_option("IMAGE", options->image, "image file (PNG, JPEG, BMP, GIF, WebP …)")
        ->required();
    import->add_option("INDEX", options->index, "picture index")->required();
    import->add_option("LIB", options->libraries, "library files")->required();
    import->add_option("--crop", options->crop,
                       "X,Y,W,H: the part of the image to use, in image pixels (default: the "
                       "largest centred frame of the picture's shape)");
    OnRun(import, [options] { return Import(*options); });

    auto* restore = portrait->add_subcommand(
        "restore", "Take picture INDEX of each library back from its LIB.bak");
    restore->add_option("INDEX", options->index, "picture index")->required();
    restore->add_option("LIB", options->libraries, "library files")->required();
    OnRun(restore, [options] { return Restore(*options); });
#endif
});

}  // namespace

}  // namespace kestrix::cli
