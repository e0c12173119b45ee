/*
 * Converts one officer slot between bytes and its fields. ReadSlot reads the 319-byte record, then
 * three links of 4 or 8 bytes each, then the 40-byte companion. WriteSlot appends the same parts
 * in the same order, and StoredSize gives the matching length. Reads go through Take, which never
 * touches bytes outside the data and zero-fills any part the data lacks.
 */
#include "core/officer/officer_record.h"

#include <algorithm>
#include <cstring>

namespace kestrix {

namespace {

// Copies up to `n` bytes of `data` from `offset` into `into`, zero-filling what the data lacks.
// Returns how many bytes came from the data.
std::size_t Take(std::span<const std::uint8_t> data, std::size_t offset, std::uint8_t* into,
                 std::size_t n) {
    // An offset at or past the end gives zero available bytes instead of an unsigned underflow in
    // data.size() - offset.
    const std::size_t avail = offset < data.size() ? std::min(n, data.size() - offset) : 0;
    if (avail > 0)
        std::memcpy(into, data.data() + offset, avail);
    std::fill(into + avail, into + n, std::uint8_t{0});
    return avail;
}

}  // namespace

std::size_t OfficerSlot::StoredSize() const {
    // Each link adds 4 bytes, or 8 when its flag is 1. For example, flags 1, 0, 1 give 319 + 8 + 4
    // + 8 + 40 = 379.
    return kOfficerRecordSize + spareLink.StoredSize() + favouredOfficer.StoredSize() +
           dislikedOfficer.StoredSize() + kOfficerCompanionSize;
}

void ReadRecord(std::span<const std::uint8_t, kOfficerRecordSize> bytes, OfficerRecord& r) {
    ReadFields(bytes, r);
}

void WriteRecord(const OfficerRecord& r, Bytes& bytes) {
    bytes.resize(bytes.size() + kOfficerRecordSize);
    // The buffer grows first, then the record is written into its last 319 bytes, so any earlier
    // content stays in place.
    WriteFields(r, std::span(bytes).last(kOfficerRecordSize));
}

void ReadCompanion(std::span<const std::uint8_t, kOfficerCompanionSize> bytes,
                   OfficerCompanion& c) {
    ReadFields(bytes, c);
}

void WriteCompanion(const OfficerCompanion& c, Bytes& bytes) {
    bytes.resize(bytes.size() + kOfficerCompanionSize);
    WriteFields(c, std::span(bytes).last(kOfficerCompanionSize));
}

SlotRead ReadSlot(std::span<const std::uint8_t> data, std::size_t offset, OfficerSlot& slot) {
    SlotRead result;
    std::size_t pos = offset;
    std::size_t wanted = 0;
    auto take = [&](std::uint8_t* into, std::size_t n) {
        const std::size_t got = Take(data, pos, into, n);
        wanted += n;
        result.size += got;
        // pos advances by the full request even when the data ran out, so later parts are read
        // from their true offsets and come back as zeros.
        pos += n;
    };

    std::array<std::uint8_t, kOfficerRecordSize> record{};
    take(record.data(), record.size());
    ReadRecord(record, slot.record);

    for (OfficerLink* link : {&slot.spareLink, &slot.favouredOfficer, &slot.dislikedOfficer}) {
        std::array<std::uint8_t, 4> word{};
        take(word.data(), word.size());
        link->flag = LoadI32(word.data());
        // The value is read only for a flag of exactly 1; any other flag leaves link->value
        // untouched. A flag that fell past the end reads as 0, so no value word is requested for
        // it.
        if (link->HasValue()) {
            take(word.data(), word.size());
            link->value = LoadI32(word.data());
        }
    }

    std::array<std::uint8_t, kOfficerCompanionSize> companion{};
    take(companion.data(), companion.size());
    ReadCompanion(companion, slot.companion);

    // wanted is the slot's length under the flags as read. The read is complete only if every
    // requested byte came from the data.
    result.complete = result.size == wanted;
    return result;
}

void WriteSlot(const OfficerSlot& slot, Bytes& out) {
    WriteRecord(slot.record, out);
    const std::array<const OfficerLink*, 3> links = {&slot.spareLink, &slot.favouredOfficer,
                                                     &slot.dislikedOfficer};
    // This mirrors ReadSlot's order, so a slot read and then written gives the same bytes and
    // StoredSize() of them.
    for (const OfficerLink* link : links) {
        std::uint8_t word[4];
        StoreI32(word, link->flag);
        out.insert(out.end(), word, word + 4);
        if (link->HasValue()) {
            StoreI32(word, link->value);
            out.insert(out.end(), word, word + 4);
        }
    }
    WriteCompanion(slot.companion, out);
}

}  // namespace kestrix
