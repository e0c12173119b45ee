/*
 * Searches the usual places for Wine prefixes that hold an installed game, and decides at start-up
 * whether the user must be offered a prefix. Candidates lists possible prefixes in a fixed order:
 * WINEPREFIX, ~/.wine, Steam and Flatpak Steam compatdata folders (found through
 * libraryfolders.vdf), Lutris game files and ~/Games, then Bottles. FindGamePrefixes drops repeats
 * by canonical path and keeps the prefixes whose user.reg gives an install path for the JP or TC
 * edition. PrefixOfferAtStart tries the cheap answers first (WINEPREFIX, ~/.wine, the remembered
 * prefix) before any scan, and PrefixWithoutAsking picks a prefix only when the choice is
 * unambiguous.
 */
#include "core/config/wine_prefixes.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "core/config/detail.h"
#include "core/config/ini.h"
#include "core/config/load_path.h"
#include "core/config/registry.h"
#include "core/io/file_io.h"
#include "core/io/messages.h"
#include "core/text/text.h"

namespace kestrix {

namespace fs = std::filesystem;

namespace {

// Steam's library list is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxVdfBytes = 1 << 20;
// Nesting deeper than this is not Steam's library list either.
constexpr std::size_t kMaxVdfDepth = 32;
// A folder with more entries than this is read only this far (a Steam library holds one
// compatdata folder per game, a few hundred at most).
constexpr int kMaxFolderEntries = 10000;

// The entries of `folder` that `keep` accepts, sorted; at most kMaxFolderEntries are looked at,
// none when the folder cannot be listed.
template <class Keep>
std::vector<fs::path> EntriesWhere(const fs::path& folder, Keep keep) {
    std::vector<fs::path> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    int seen = 0;
    // Listing stops at the first error, including one raised while advancing, and keeps what was
    // found so far.
    for (; !ec && it != fs::directory_iterator() && seen < kMaxFolderEntries; it.increment(ec)) {
        ++seen;
        if (keep(*it))
            found.push_back(it->path());
    }
    // Sorting makes the order independent of the order in which the file system lists entries.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<fs::path> SubFolders(const fs::path& folder) {
    return EntriesWhere(folder, [](const fs::directory_entry& entry) {
        // Errors while checking an entry count as "not a folder"; is_directory follows symbolic
        // links.
        std::error_code ec;
        return entry.is_directory(ec);
    });
}

// The files of `folder` whose names end with `extension`.
std::vector<fs::path> FilesEndingWith(const fs::path& folder, std::string_view extension) {
    return EntriesWhere(folder, [extension](const fs::directory_entry& entry) {
        std::error_code ec;
        // The extension is matched case-sensitively against the file name's bytes.
        return entry.is_regular_file(ec) && entry.path().filename().string().ends_with(extension);
    });
}

// The tokens of a VDF (KeyValues) text: quoted or bare strings and braces; comments skipped.
class VdfTokens {
  public:
    // text_ is a view, so the text must outlive the tokens.
    explicit VdfTokens(std::string_view text) : text_(text) {}

    enum class Kind { End, Open, Close, String };
    // For a String token the text goes into value; for braces and End, value is left as it was.
    Kind Next(std::string& value) {
        SkipSpaceAndComments();
        if (pos_ >= text_.size())
            return Kind::End;
        const char c = text_[pos_];
        if (c == '{' || c == '}') {
            ++pos_;
            return c == '{' ? Kind::Open : Kind::Close;
        }
        value.clear();
        if (c == '"') {
            ++pos_;
            while (pos_ < text_.size() && text_[pos_] != '"') {
                char ch = text_[pos_++];
                // Only \n and \t are translated. Any other escaped character stands for itself, so
                // "\\" gives one backslash and "\"" gives a quote.
                if (ch == '\\' && pos_ < text_.size()) {
                    const char e = text_[pos_++];
                    ch = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
                value.push_back(ch);
            }
            if (pos_ >= text_.size())
                return Kind::End;  // an unclosed string: the file ends in damage
            ++pos_;
            return Kind::String;
        }
        // A bare string runs until a space, a brace or a quote. A "//" inside it does not start a
        // comment.
        while (pos_ < text_.size() && !IsSpace(text_[pos_]) && text_[pos_] != '{' &&
               text_[pos_] != '}' && text_[pos_] != '"') {
            value.push_back(text_[pos_++]);
        }
        return Kind::String;
    }

  private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void SkipSpaceAndComments() {
        while (pos_ < text_.size()) {
            if (IsSpace(text_[pos_])) {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "//") {
                while (pos_ < text_.size() && text_[pos_] != '\n')
                    ++pos_;
            } else {
                break;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// True only for non-empty text of ASCII digits: "0" and "12" count, while "-1" and "" do not.
bool IsNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only "~" alone and "~/..." expand; "~user/..." stays as written.
fs::path ExpandHome(std::string_view path, const fs::path& home) {
    if (path == "~")
        return home;
    if (path.starts_with("~/"))
        return home / fs::path(std::string(path.substr(2)));
    return fs::path(std::string(path));
}

// The "prefix:" values of Lutris' game files (YAML; only that one line of each is needed).
std::vector<fs::path> LutrisPrefixes(const fs::path& gamesFolder, const fs::path& home) {
    std::vector<fs::path> prefixes;
    for (const fs::path& file : FilesEndingWith(gamesFolder, ".yml")) {
        config_detail::LineReader reader(file, kMaxConfigLine);
        std::string line;
        bool tooLong = false;
        while (reader.Next(line, tooLong)) {
            if (tooLong)
                continue;
            std::string_view rest(line);
            // find_first_not_of gives npos on an all-blank line; min clamps it so that the whole
            // line is removed.
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            if (!rest.starts_with("prefix:"))
                continue;
            // 7 is the length of "prefix:".
            rest.remove_prefix(7);
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
                rest.remove_suffix(1);
            // One pair of matching quotes around the value, single or double, is removed. The
            // value is otherwise taken literally, with no YAML escapes.
            if (rest.size() >= 2 && (rest.front() == '\'' || rest.front() == '"') &&
                rest.back() == rest.front()) {
                rest = rest.substr(1, rest.size() - 2);
            }
            // A file may add several prefixes, one for each "prefix:" line at any indentation.
            if (!rest.empty())
                prefixes.push_back(ExpandHome(rest, home));
        }
    }
    return prefixes;
}

struct Candidate {
    fs::path prefix;
    PrefixSource source;
};

// The root itself counts as a library, and both places where libraryfolders.vdf may be kept are
// read. The pfx folder of each game's compatdata entry becomes a candidate, whether or not it
// exists.
void AddSteam(const fs::path& steamRoot, PrefixSource source, std::vector<Candidate>& out) {
    std::error_code ec;
    if (!fs::is_directory(steamRoot, ec))
        return;
    std::vector<fs::path> libraries{steamRoot};
    for (const char* list : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"}) {
        for (const fs::path& library : SteamLibraryFolders(steamRoot / list))
            libraries.push_back(library);
    }
    for (const fs::path& library : libraries) {
        // Both spellings of the apps folder are tried; any duplicates they give are dropped in
        // FindGamePrefixes.
        for (const char* apps : {"steamapps", "SteamApps"}) {
            for (const fs::path& game : SubFolders(library / apps / "compatdata"))
                out.push_back({game / "pfx", source});
        }
    }
}

std::vector<Candidate> Candidates(const PrefixScanPlaces& places) {
    std::vector<Candidate> out;
    // WINEPREFIX comes first, so it keeps its source when other places name the same prefix.
    if (places.winePrefixVariable)
        out.push_back({*places.winePrefixVariable, PrefixSource::WinePrefixVariable});
    const fs::path& home = places.home;
    // Every other place lies in the home; without one there is nowhere else to look (and an
    // empty base would turn the places into folders relative to the working folder).
    if (home.empty())
        return out;
    out.push_back({home / ".wine", PrefixSource::HomeWine});
    // Empty XDG folders fall back to the home defaults.
    const fs::path dataHome = places.dataHome.empty() ? home / ".local/share" : places.dataHome;
    const fs::path configHome = places.configHome.empty() ? home / ".config" : places.configHome;

    // These roots may be links to one another; the repeats they produce are dropped by
    // FindGamePrefixes.
    for (const fs::path& root : {home / ".steam/steam", home / ".steam/root", dataHome / "Steam",
                                 home / ".local/share/Steam"}) {
        AddSteam(root, PrefixSource::Steam, out);
    }
    const fs::path flatpakSteam = home / ".var/app/com.valvesoftware.Steam";
    for (const fs::path& root : {flatpakSteam / ".local/share/Steam", flatpakSteam / "data/Steam",
                                 flatpakSteam / ".steam/steam"}) {
        AddSteam(root, PrefixSource::FlatpakSteam, out);
    }

    const fs::path flatpakLutris = home / ".var/app/net.lutris.Lutris";
    for (const fs::path& games :
         {configHome / "lutris/games", dataHome / "lutris/games",
          flatpakLutris / "config/lutris/games", flatpakLutris / "data/lutris/games"}) {
        for (const fs::path& prefix : LutrisPrefixes(games, home))
            out.push_back({prefix, PrefixSource::Lutris});
    }
    // Lutris' default place for the prefixes of the games it installs.
    for (const fs::path& prefix : SubFolders(home / "Games"))
        out.push_back({prefix, PrefixSource::Lutris});

    for (const fs::path& bottles :
         {dataHome / "bottles/bottles",
          home / ".var/app/com.usebottles.bottles/data/bottles/bottles"}) {
        for (const fs::path& prefix : SubFolders(bottles))
            out.push_back({prefix, PrefixSource::Bottles});
    }
    return out;
}

// The remembered prefix is the first line of configHome/kestrix/prefix.
fs::path RememberedPrefixFile(const PrefixScanPlaces& places) {
    return places.configHome / "kestrix" / "prefix";
}

}  // namespace

PrefixScanPlaces PrefixScanPlacesFromEnvironment() {
    PrefixScanPlaces places;
    places.home = config_detail::HomeFolder();
    places.dataHome = config_detail::XdgFolder("XDG_DATA_HOME", ".local/share");
    places.configHome = config_detail::XdgFolder("XDG_CONFIG_HOME", ".config");
    // The variable is resolved through WinePrefix, so the candidate is absolute when the current
    // folder allows it.
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0')
        places.winePrefixVariable = WinePrefix();
    return places;
}

std::string_view PrefixSourceName(PrefixSource source) {
    switch (source) {
        case PrefixSource::WinePrefixVariable:
            return "WINEPREFIX";
        case PrefixSource::HomeWine:
            return "wine";
        case PrefixSource::Steam:
            return "steam";
        case PrefixSource::FlatpakSteam:
            return "flatpak-steam";
        case PrefixSource::Lutris:
            return "lutris";
        case PrefixSource::Bottles:
            return "bottles";
    }
    // An out-of-range source gives an empty name.
    return "";
}

// An install counts when its InstallInfo value is non-empty after its spaces are trimmed; JP is
// listed before TC. A prefix whose user.reg is not a regular file has none.
std::vector<GameInstall> GameInstallsIn(const fs::path& prefix) {
    std::vector<GameInstall> installs;
    const fs::path registry = prefix / "user.reg";
    std::error_code ec;
    if (!fs::is_regular_file(registry, ec))
        return installs;
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        std::string path =
            TrimSpaces(ReadWineRegistryString(registry, InstallKey(edition), "InstallInfo"));
        if (!path.empty())
            installs.push_back({edition, std::move(path)});
    }
    return installs;
}

std::vector<FoundPrefix> FindGamePrefixes(const PrefixScanPlaces& places) {
    std::vector<FoundPrefix> found;
    std::vector<fs::path> seen;
    for (Candidate& candidate : Candidates(places)) {
        std::error_code ec;
        // weakly_canonical resolves links in the part of the path that exists, so a linked Steam
        // root and its target compare equal. On an error the lexically normal form stands in.
        fs::path identity = fs::weakly_canonical(candidate.prefix, ec);
        if (ec)
            identity = candidate.prefix.lexically_normal();
        // The first candidate for a prefix keeps its source; later ones with the same identity are
        // skipped before their user.reg is read.
        if (std::find(seen.begin(), seen.end(), identity) != seen.end())
            continue;
        seen.push_back(identity);
        std::vector<GameInstall> installs = GameInstallsIn(candidate.prefix);
        if (!installs.empty())
            found.push_back({std::move(candidate.prefix), candidate.source, std::move(installs)});
    }
    return found;
}

std::vector<fs::path> SteamLibraryFolders(const fs::path& vdfFile) {
    std::vector<fs::path> libraries;
    std::error_code ec;
    if (!fs::is_regular_file(vdfFile, ec))
        return libraries;
    // The read is limited to kMaxVdfBytes; a failed read gives no libraries.
    const auto bytes = ReadFileBytes(vdfFile, kMaxVdfBytes);
    if (!bytes)
        return libraries;
    const std::string text(bytes->begin(), bytes->end());
    VdfTokens tokens(text);
    std::vector<std::string> keys;  // the open blocks, outermost first
    std::string key;
    std::string value;
    // Reads key/value pairs. A string key is followed either by "{", which opens a block named by
    // the key, or by a string value. A "}" closes the innermost block. A "}" with no block open,
    // End, or any other token out of place stops the scan and keeps what was found.
    while (true) {
        auto kind = tokens.Next(key);
        if (kind == VdfTokens::Kind::Close) {
            if (keys.empty())
                break;
            keys.pop_back();
            continue;
        }
        if (kind != VdfTokens::Kind::String)
            break;
        kind = tokens.Next(value);
        if (kind == VdfTokens::Kind::Open) {
            // Nesting past kMaxVdfDepth stops the scan.
            if (keys.size() >= kMaxVdfDepth)
                break;
            keys.push_back(key);
            continue;
        }
        if (kind != VdfTokens::Kind::String)
            break;
        // New form: "libraryfolders" { "0" { "path" "/..." } }; older: "LibraryFolders" { "1"
        // "/..." }.
        const bool newForm = keys.size() == 2 && IsNumber(keys[1]) &&
                             config_detail::EqualsIgnoringAsciiCase(key, "path");
        const bool oldForm = keys.size() == 1 && IsNumber(key);
        if ((newForm || oldForm) && !value.empty())
            libraries.emplace_back(value);
    }
    return libraries;
}

std::optional<fs::path> RememberedPrefix(const PrefixScanPlaces& places) {
    if (places.configHome.empty())
        return std::nullopt;
    config_detail::LineReader reader(RememberedPrefixFile(places), kMaxConfigLine);
    std::string line;
    bool tooLong = false;
    // Only the first line is used, and only when it is an absolute path starting with "/".
    if (!reader.Next(line, tooLong) || tooLong || line.empty() || line[0] != '/')
        return std::nullopt;
    return fs::path(line);
}

Outcome<> RememberPrefix(const PrefixScanPlaces& places, const fs::path& prefix) {
    const fs::path file = RememberedPrefixFile(places);
    std::error_code ec;
    // The folder is created first, and a failure there is reported with that folder's path.
    fs::create_directories(file.parent_path(), ec);
    if (ec)
        return FileProblem(msg::kPrefixNotRemembered, file.parent_path(), ec);
    std::string text = prefix.string() + "\n";
    // The file's whole content becomes the path followed by a newline, the form that
    // RememberedPrefix reads back.
    if (Outcome<> saved = SaveReplacing(file, Bytes(text.begin(), text.end())); !saved)
        return Because(msg::kPrefixNotRemembered, saved.problem());
    return {};
}

// No offer is needed when WINEPREFIX is set, even if it holds no game, or when ~/.wine already
// holds a game. Otherwise a remembered prefix that still holds a game is offered alone, without a
// scan. Only when neither applies are all the places scanned.
PrefixOffer PrefixOfferAtStart(const PrefixScanPlaces& places) {
    PrefixOffer offer;
    if (places.winePrefixVariable)
        return offer;
    if (!places.home.empty() && !GameInstallsIn(places.home / ".wine").empty())
        return offer;
    offer.needed = true;
    if (auto remembered = RememberedPrefix(places);
        remembered && !GameInstallsIn(*remembered).empty()) {
        offer.remembered = std::move(remembered);
        return offer;
    }
    offer.found = FindGamePrefixes(places);
    return offer;
}

// The prefix to use without a question: the remembered one, else the only one found. There is none
// when no offer is needed, or when nothing or several prefixes were found.
std::optional<fs::path> PrefixWithoutAsking(const PrefixOffer& offer) {
    if (!offer.needed)
        return std::nullopt;
    if (offer.remembered)
        return offer.remembered;
    if (offer.found.size() == 1)
        return offer.found[0].prefix;
    return std::nullopt;
}

}  // namespace kestrix
