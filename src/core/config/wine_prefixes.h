#pragma once
// Finding the Wine prefixes of this machine that hold the game. Players run the game under plain
// Wine, Steam's Proton (native or Flatpak Steam, on any of Steam's libraries), Lutris or Bottles,
// and rarely know where their prefix is; every one of those keeps its prefixes in known places.
// A prefix holds the game when its user.reg has the install key of an edition.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/edition.h"
#include "core/io/problem.h"

namespace kestrix {

// Where the scan looks: a fake home in tests, the user's own folders otherwise.
struct PrefixScanPlaces {
    std::filesystem::path home;
    std::filesystem::path dataHome;                           // XDG data home (~/.local/share)
    std::filesystem::path configHome;                         // XDG config home (~/.config)
    std::optional<std::filesystem::path> winePrefixVariable;  // WINEPREFIX when it is set
};

// The places of the user running the program.
PrefixScanPlaces PrefixScanPlacesFromEnvironment();

enum class PrefixSource { WinePrefixVariable, HomeWine, Steam, FlatpakSteam, Lutris, Bottles };

// "WINEPREFIX", "wine", "steam", "flatpak-steam", "lutris", "bottles".
std::string_view PrefixSourceName(PrefixSource source);

struct GameInstall {
    Edition edition = kEditionJP;
    std::string installPath;  // the registry's "InstallInfo", code-page-936 bytes
};

struct FoundPrefix {
    std::filesystem::path prefix;
    PrefixSource source = PrefixSource::HomeWine;
    std::vector<GameInstall> installs;  // JP first, then TC; never empty
};

// The editions whose install key the prefix's user.reg holds, with their install paths.
std::vector<GameInstall> GameInstallsIn(const std::filesystem::path& prefix);

// Every prefix that holds the game, in this order: WINEPREFIX, ~/.wine, native Steam, Flatpak
// Steam (each with every library its libraryfolders.vdf lists), Lutris, Bottles. A prefix reached
// twice (Steam's links to its own folder, a library listed by both Steams) is listed once.
std::vector<FoundPrefix> FindGamePrefixes(const PrefixScanPlaces& places);

// The library folders a Steam libraryfolders.vdf lists, in file order: the "path" of each entry,
// or the value of each numbered entry in the older form. Bounded: a damaged file gives what could
// be read before the damage.
std::vector<std::filesystem::path> SteamLibraryFolders(const std::filesystem::path& vdfFile);

// What Kestrix does about the prefix at start. Nothing when WINEPREFIX is set or ~/.wine holds the
// game; otherwise the prefix chosen before when it still holds the game, else those found.
struct PrefixOffer {
    bool needed = false;
    std::optional<std::filesystem::path> remembered;
    std::vector<FoundPrefix> found;
};
PrefixOffer PrefixOfferAtStart(const PrefixScanPlaces& places);

// The prefix to take without asking: the one remembered, else the only one found; nullopt when
// none is needed, none was found or the player has to choose.
std::optional<std::filesystem::path> PrefixWithoutAsking(const PrefixOffer& offer);

// The prefix chosen before, kept in configHome/kestrix/prefix; nullopt when none was.
std::optional<std::filesystem::path> RememberedPrefix(const PrefixScanPlaces& places);
// Keeps the chosen prefix for the next starts.
Outcome<> RememberPrefix(const PrefixScanPlaces& places, const std::filesystem::path& prefix);

}  // namespace kestrix
