/*
 * Reads and writes the officer edit-data file: a header, then officer slots of varying size up to
 * one whose styleIndex is -1, with unused slots written as copies of an empty-slot block.
 * ParseEditData walks the slots and records how the walk ended. EditDataImage builds the bytes to
 * save. SaveAll checks the table and parses the image, followed by the old file's tail, to confirm
 * it reads back with the same count. It then writes the file and backs up the old one only until a
 * save succeeds.
 */
#include "core/officer/edit_data_file.h"

#include "core/io/messages.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>

namespace kestrix {

namespace fs = std::filesystem;

EmptySlotBlock ReadEmptySlotBlock(const fs::path& folder) {
    EmptySlotBlock block{};
    // A missing or unreadable block file leaves the block all zeros, and a short one fills only
    // its start.
    if (auto bytes = ReadFileBytes(folder / kEmptySlotBlockFile, kEmptySlotBlockSize)) {
        std::copy(bytes->begin(), bytes->end(), block.begin());
    }
    return block;
}

bool OfficerTable::DeleteSlot(int slot) {
    if (slot < 0 || slot >= officerCount)
        return false;
    // Later slots shift down by one: with 4 officers, deleting slot 1 moves slots 2 and 3 to 1 and
    // 2. The old last slot stays beyond the new count.
    std::copy(slots.begin() + slot + 1, slots.begin() + officerCount, slots.begin() + slot);
    --officerCount;
    return true;
}

std::string EditDataDamage(const EditDataLoad& load, int officersRead) {
    // Three cases: the data ends inside the header, it ends inside a slot (named by its 1-based
    // number, officersRead + 1), or it ends after whole slots with no terminator.
    const std::string where =
        load.size < kEditDataHeaderSize ? std::string(msg::kEditDataEndsInHeader)
        : load.cutSlot ? msg::Fill(msg::kEditDataEndsInOfficer, {std::to_string(officersRead + 1)})
                       : msg::Fill(msg::kEditDataEndsUnmarked, {std::to_string(officersRead)});
    return where + "\n" +
           msg::Fill(msg::kEditDataReadable,
                     {std::to_string(load.size), std::to_string(officersRead)});
}

EditDataLoad ParseEditData(std::span<const std::uint8_t> data, OfficerTable& table) {
    // Bytes past the read limit are ignored.
    data = data.first(std::min(data.size(), kEditDataReadLimit));
    EditDataLoad result;
    result.size = data.size();
    table.header.fill(0);
    // A header shorter than its size is zero-padded.
    std::copy_n(data.begin(), std::min(data.size(), kEditDataHeaderSize), table.header.begin());

    std::size_t offset = kEditDataHeaderSize;
    int count = 0;
    // The walk stops at table capacity, at the end of the data, at a cut slot or at a styleIndex
    // of -1. The terminating slot is not counted.
    while (count < kTableSlots && offset < data.size()) {
        OfficerSlot& slot = table.slots[static_cast<std::size_t>(count)];
        const SlotRead read = ReadSlot(data, offset, slot);
        if (!read.complete) {
            result.cutSlot = true;
            break;
        }
        if (slot.companion.styleIndex == -1) {
            result.terminated = true;
            break;
        }
        offset += read.size;
        ++count;
    }
    table.officerCount = static_cast<std::int16_t>(count);
    // Example: a header and exactly 3 whole slots with no terminator gives a count of 3, marked as
    // unmarked.
    result.unmarked = !result.terminated && !result.cutSlot && count < kTableSlots;
    return result;
}

Bytes EditDataImage(const OfficerTable& table) {
    const int n = std::clamp<int>(table.officerCount, 0, kTableSlots);
    Bytes out;
    out.reserve(kEditDataHeaderSize + static_cast<std::size_t>(n) * kMaxSlotSize +
                static_cast<std::size_t>(kTableSlots - n) * kEmptySlotBlockSize + kMaxSlotSize);
    out.insert(out.end(), table.header.begin(), table.header.end());
    // The file tag always overwrites the start of the header, whatever header was read.
    std::memcpy(out.data(), kFileTag, kFileTagSize);
    for (int i = 0; i < n; ++i)
        WriteSlot(table.slots[static_cast<std::size_t>(i)], out);
    for (int i = n; i < kTableSlots; ++i) {
        out.insert(out.end(), table.emptySlotBlock.begin(), table.emptySlotBlock.end());
    }
    if (n == kTableSlots - 1) {
        // The slot that starts at the block is longer than the block; complete it with zeros and
        // styleIndex -1, its last four bytes.
        Bytes probe(table.emptySlotBlock.begin(), table.emptySlotBlock.end());
        probe.resize(kMaxSlotSize, 0);
        OfficerSlot terminator;
        ReadSlot(probe, 0, terminator);
        // `missing` is how much longer the slot read from the block is than the block. Zeros fill
        // all but its last four bytes, and 0xFF fills those four, giving styleIndex -1.
        const std::size_t missing = terminator.StoredSize() - kEmptySlotBlockSize;
        out.insert(out.end(), missing - 4, 0);
        out.insert(out.end(), 4, 0xFF);
    }
    return out;
}

fs::path EditDataFile::BackupPath() const {
    fs::path backup = path_;
    backup += ".bak";
    return backup;
}

Outcome<EditDataLoad> EditDataFile::Load(OfficerTable& table) const {
    std::error_code ec;
    if (!fs::exists(path_, ec)) {
        // A missing file parses as empty data: a zero header, no officers, and the missing flag
        // set.
        EditDataLoad result = ParseEditData({}, table);
        result.missing = true;
        return result;
    }
    const auto bytes = ReadFileBytes(path_, kEditDataReadLimit);
    if (!bytes)
        return Problem{msg::kEditDataUnreadable, path_, bytes.problem().reason,
                       bytes.problem().kind};
    return ParseEditData(*bytes, table);
}

Outcome<> EditDataFile::SaveAll(const OfficerTable& table) {
    const int n = table.officerCount;
    // A count outside 0 to the slot total is refused before anything is built.
    if (n < 0 || n > kTableSlots) {
        return Problem{msg::kOfficerCountOutOfRange, path_,
                       msg::Fill(msg::kOfficerCount, {std::to_string(n)})};
    }
    // A stored styleIndex of -1 would end the list at that officer when the file is read back.
    for (int i = 0; i < n; ++i) {
        if (table.slots[static_cast<std::size_t>(i)].companion.styleIndex == -1) {
            return Problem{msg::kStyleEndsList, path_,
                           msg::Fill(msg::kOfficerOrdinal, {std::to_string(i + 1)})};
        }
    }

    const Bytes image = EditDataImage(table);
    // The file must read back as these officers, old tail included.
    Bytes readBack = image;
    std::error_code ec;
    if (fs::exists(path_, ec)) {
        // Reading one slot past the limit brings in any tail beyond the image, so the check parses
        // what the file will actually hold.
        if (auto old = ReadFileBytes(path_, kEditDataReadLimit + kMaxSlotSize);
            old && old->size() > image.size()) {
            readBack.insert(readBack.end(),
                            old->begin() + static_cast<std::ptrdiff_t>(image.size()), old->end());
        }
    }
    // The check parses into its own table, so the caller's table is never touched.
    auto check = std::make_unique<OfficerTable>();
    ParseEditData(readBack, *check);
    // A different count means the empty-slot block or the kept tail would change the list on
    // reading, so nothing is written.
    if (check->officerCount != n) {
        return Problem{msg::kEmptySlotBlockBad, path_, {}};
    }

    std::optional<fs::path> backup;
    // A backup is made only while no save has yet succeeded.
    if (!backedUp_)
        backup = BackupPath();
    Outcome<> result = SaveKeepingTail(path_, image, backup);
    if (result)
        backedUp_ = true;
    return result;
}

}  // namespace kestrix
