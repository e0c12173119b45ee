#pragma once
// The game's edit-data file EDATA000.13q and its in-memory copy, the OfficerTable.
//
// File: a 20-byte header, the officers' slots back to back, then one 367-byte EmptySlotBlock per
// unused slot; the slot that starts after the last officer reads with styleIndex -1 and ends the
// list. The table holds 1000 slots; slots 0..officerCount-1 are officers, the others keep what
// they last held (a new officer is built on top of slot officerCount).
//
// This layer is the file and the table only. The side lists that follow the table (the roster's
// new-officer rows and the distributed-officer names) are refreshed by the name-table layer
// around these calls: after Load, and before DeleteSlot (ResetDistributedName of the officer).

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/io/file_io.h"
#include "core/officer/officer_record.h"

namespace kestrix {

inline constexpr std::size_t kEditDataHeaderSize = 20;
inline constexpr std::size_t kEmptySlotBlockSize = 367;
inline constexpr int kTableSlots = 1000;
// The file tag at the start of the edit-data file and of exchange files (13 bytes).
inline constexpr char kFileTag[] = "NOBU13EDIT_V7";
inline constexpr std::size_t kFileTagSize = 13;
// The file in the program folder that holds the EmptySlotBlock.
inline constexpr const char* kEmptySlotBlockFile = "Bk.N13";
// Enough to hold a header and 1000 slots of the largest size: a reader never needs more.
inline constexpr std::size_t kEditDataReadLimit = kEditDataHeaderSize + kTableSlots * kMaxSlotSize;

using EditDataHeader = std::array<std::uint8_t, kEditDataHeaderSize>;
using EmptySlotBlock = std::array<std::uint8_t, kEmptySlotBlockSize>;

// The 367 bytes of Bk.N13 in `folder`; a missing file or missing bytes read as 0x00.
EmptySlotBlock ReadEmptySlotBlock(const std::filesystem::path& folder);

struct OfficerTable {
    std::vector<OfficerSlot> slots = std::vector<OfficerSlot>(kTableSlots);
    std::int16_t officerCount = 0;
    EditDataHeader header{};
    EmptySlotBlock emptySlotBlock{};

    // Removes officer `slot` (0..officerCount-1): every later officer moves down one slot with
    // all its parts (officerId unchanged), the old last slot keeps its copy, officerCount drops by
    // one. False, nothing changed, for any other slot. The caller resets the officer's distributed
    // name first; roster rows stay as they are until the next load.
    bool DeleteSlot(int slot);
};

// What a load found. The table always ends up with a count that its slots support: the officers
// are the complete slots before the terminator, the end of the data or slot 1000.
struct EditDataLoad {
    bool missing = false;     // there was no file: the table is empty
    bool terminated = false;  // a slot with styleIndex -1 ended the list
    bool cutSlot = false;     // the data ended inside the slot after the last officer
    bool unmarked = false;    // the data ended after a slot, or inside the header, with no end mark
    std::size_t size = 0;     // the bytes read

    // The file is not what the game writes: it ends inside a slot, or before the slot that ends
    // the list of fewer than 1000 officers. An empty file is a new one, not a damaged one.
    bool Damaged() const { return size > 0 && (cutSlot || unmarked); }
};

// What is wrong with a damaged file (UTF-8, for the player): where it ends, its size and the
// officers that could be read.
std::string EditDataDamage(const EditDataLoad& load, int officersRead);

// Reads header and slots from the bytes of an edit-data file into `table` (header, slots
// 0..officerCount and officerCount). Any input is safe; at most kEditDataReadLimit bytes are used.
EditDataLoad ParseEditData(std::span<const std::uint8_t> data, OfficerTable& table);

// The bytes Save all writes from offset 0: the header with its tag reset, the officers, one
// EmptySlotBlock per unused slot. With 999 officers the single block cannot hold the terminating
// slot, so the four bytes that complete it follow, holding styleIndex -1; without them the list
// would run on into whatever the old file held there.
Bytes EditDataImage(const OfficerTable& table);

class EditDataFile {
  public:
    explicit EditDataFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    // The copy of the file as it was before the first save of this run.
    std::filesystem::path BackupPath() const;

    // Reads the file into the table. A missing file loads as an empty one (no officers) and is not
    // created; an unreadable one is a problem and leaves the table as it was. Reload is the same
    // call.
    Outcome<EditDataLoad> Load(OfficerTable& table) const;

    // Save all: writes the table over the file without ever leaving it half-written; bytes of the
    // old file beyond what is written are kept. The first successful save of this object first
    // copies the old file to BackupPath(). Refused with a reason, and nothing written, when the
    // result would not read back as the same officers (an officer with styleIndex -1, or an
    // EmptySlotBlock that does not end the list).
    Outcome<> SaveAll(const OfficerTable& table);

  private:
    std::filesystem::path path_;
    bool backedUp_ = false;
};

}  // namespace kestrix
