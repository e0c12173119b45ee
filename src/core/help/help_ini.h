#pragma once
// help.ini, the step-by-step guide of the tutorial viewer: a code-page-936 text file in the
// program folder. After trimming, blank lines and ";" comments are dropped; a step is then a
// "[heading]" line followed by the lines CGPIC, NAME, CONTENT and MAXPIC, in that order, each a
// key, one separator character and a value. A step whose key lines are wrong stops the reading; the
// steps before it, and the fields it got, stay.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/problem.h"

namespace kestrix {

// One step, its texts as code-page-936 bytes exactly as they follow the separator.
struct HelpStep {
    std::string heading;  // the whole "[...]" line; not shown
    std::string cgPic;    // picture of the small box
    std::string name;     // title
    std::string content;  // text
    std::string maxPic;   // picture of the large box

    bool operator==(const HelpStep&) const = default;
};

struct HelpIni {
    std::vector<HelpStep> steps;
    // A step's key lines were missing or out of order; the window says so once.
    bool malformed = false;
};

// A guide is a few kilobytes; a larger file is not a guide, and is refused before it is read. The
// bound also keeps the step count far below what the viewer's step numbers hold.
inline constexpr std::size_t kHelpIniMaxBytes = 1 << 20;

// The guide's file name in the program folder, as a program path string.
std::string HelpIniPath(std::string_view programFolder);

// Parses the text of a guide (CR LF or LF line ends).
HelpIni ParseHelpIni(std::string_view text);

// Reads and parses a guide. A missing file, one that cannot be read and one larger than
// kHelpIniMaxBytes are problems naming the file.
Outcome<HelpIni> ReadHelpIni(const std::filesystem::path& file);

// What a picture value of a step shows.
enum class HelpPictureKind {
    None,              // empty value: no picture
    MainPortrait,      // "KAO_n": picture n of the large main portrait library
    ExtendedPortrait,  // "EKAO_n": picture n of the large extended portrait library
    ImageFile,         // anything else: an image file in the program folder
};

struct HelpPicture {
    HelpPictureKind kind = HelpPictureKind::None;
    int index = 0;     // the portrait's picture number; -1 when the number cannot be a picture
    std::string file;  // ImageFile: program path string of the file
};

// Resolves a picture value. Prefixes are compared without regard to letter case; the portrait's
// number is the leading number of the rest (0 when there is none). A file value is a path below
// the program folder ("\help\names.png"), joined with "\" when it does not start with one.
HelpPicture ResolveHelpPicture(std::string_view value, std::string_view programFolder);

}  // namespace kestrix
