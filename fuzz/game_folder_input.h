#pragma once
// The input of the game-folder target: the files of a Wine prefix with the game, packed one after
// another as [index of the file in kGameFiles, 1 byte][length, 4 bytes little-endian][bytes]. A
// file the input does not name is missing; a length beyond the input takes what is left. The seed
// maker packs the demo game the same way.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kestrix::fuzz {

inline constexpr const char* kGameUser = "player";

// Paths inside the prefix, laid out as the demo game lays them out.
inline constexpr std::array<const char*, 14> kGameFiles = {
    "user.reg",
    "drive_c/KOEI/Nobunaga13PK/grp/KAO_l.N13",
    "drive_c/KOEI/Nobunaga13PK/grp/KAO_M.N13",
    "drive_c/KOEI/Nobunaga13PK/grp/KAO_s.N13",
    "drive_c/KOEI/Nobunaga13PK/grp/EDIT_KAO_l.N13",
    "drive_c/KOEI/Nobunaga13PK/grp/EDIT_KAO_M.n13",
    "drive_c/KOEI/Nobunaga13PK/grp/EDIT_KAO_s.N13",
    "drive_c/KOEI/Nobunaga13PK/grp/kahou.n13",
    "drive_c/users/player/Documents/KOEI/Nobunaga13/EDIT/SETDATA/EDATA000.13q",
    "drive_c/users/player/Documents/KOEI/Nobunaga13/EDIT/SETDATA/KDATA000.13T",
    "drive_c/users/player/Documents/KOEI/Nobunaga13/EDIT/BUSHOU/one.13B",
    "drive_c/users/player/Documents/KOEI/Nobunaga13 Tc/EDIT/SETDATA/EDATA000.13q",
    "drive_c/users/player/Documents/KOEI/Nobunaga13 Tc/EDIT/SETDATA/KDATA000.13T",
    "drive_c/users/player/Documents/KOEI/Nobunaga13 Tc/EDIT/BUSHOU/one.13P",
};

using PackedFile = std::pair<std::size_t, std::span<const std::uint8_t>>;

inline std::vector<PackedFile> UnpackGameFiles(std::span<const std::uint8_t> input) {
    std::vector<PackedFile> files;
    while (input.size() >= 5) {
        const std::size_t index = input[0] % kGameFiles.size();
        const std::size_t length =
            input[1] | input[2] << 8 | input[3] << 16 | static_cast<std::size_t>(input[4]) << 24;
        input = input.subspan(5);
        const std::size_t taken = length < input.size() ? length : input.size();
        files.emplace_back(index, input.first(taken));
        input = input.subspan(taken);
    }
    return files;
}

inline void PackGameFile(std::vector<std::uint8_t>& out, std::size_t index,
                         std::span<const std::uint8_t> bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    out.push_back(static_cast<std::uint8_t>(index));
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(length >> shift));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace kestrix::fuzz
