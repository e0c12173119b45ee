#pragma once
// Slots and edit-data files built by code for the officer tests: every field gets its own value
// derived from a seed, so that a field read from the wrong place or lost on the way shows.

#include <cstdint>
#include <cstring>

#include "core/officer/edit_data_file.h"
#include "core/officer/officer_record.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace kestrix::test {

inline OfficerSlot MakeSlot(int seed, std::int32_t spareFlag = 0, std::int32_t favouredFlag = 0,
                            std::int32_t dislikedFlag = 0) {
    OfficerSlot s;
    OfficerRecord& r = s.record;
    std::memcpy(r.recordTag.data(), kRecordTag, r.recordTag.size());
    r.tagFill = {0x20, 0x20};
    r.keptWord = static_cast<std::int16_t>(-1000 - seed);
    r.preset1 = 7;
    r.preset2 = seed;
    r.preset3 = 1;
    r.preset4 = -seed;
    r.preset5 = 0x01020304;
    auto fill = [seed](auto& field, unsigned char base) {
        for (std::size_t i = 0; i < field.size(); ++i) {
            field[i] = static_cast<char>(base + (seed + i) % 40);
        }
    };
    fill(r.familyName, 0x81);
    fill(r.familyReading, 0x41);
    fill(r.givenName, 0x88);
    fill(r.givenReading, 0x61);
    for (std::size_t k = 0; k < r.biography.size(); ++k) {
        fill(r.biography[k], static_cast<unsigned char>(0x90 + k));
    }
    r.lineBreak = {0x0A, 0x00, static_cast<std::uint8_t>(seed & 0xFF)};
    r.clearedBytes = {1, 2, 3, 4, 5, static_cast<std::uint8_t>(seed)};
    r.gender = seed % 2;
    r.portraitNumber = 8000 + seed;
    r.birthYear = 1500 + seed;
    r.deathYear = 1560 + seed;
    r.origin = seed % 8;
    r.clearedLong = -7;
    r.fatherOfficer = -1;
    r.affinityOfficer = 339 + seed;
    r.leadership = 10 + seed;
    r.valour = 20 + seed;
    r.intellect = 30 + seed;
    r.politics = 40 + seed;
    r.aptitude = {0, 1, 2, 3, 4};
    s.spareLink = {spareFlag, spareFlag == 1 ? 0x5A5A5A5A : 0};
    s.favouredOfficer = {favouredFlag, favouredFlag == 1 ? 10000 + seed : 0};
    s.dislikedOfficer = {dislikedFlag, dislikedFlag == 1 ? 2000 + seed : 0};
    OfficerCompanion& c = s.companion;
    c.duty = 50 + seed;
    c.homeCastle = seed % 66;
    c.status = seed % 2 ? 7 : 3;
    c.officerId = 10000 + seed;
    c.appearance = seed % 2;
    c.voice = seed % 12;
    c.tactic = static_cast<std::int16_t>(seed % 71);
    c.keptShort = static_cast<std::int16_t>(-2000 - seed);
    c.distribution = 1500 + seed % 100;
    c.bloodClan = seed;
    c.styleIndex = seed % 5;
    return s;
}

inline Bytes SlotBytes(const OfficerSlot& slot) {
    Bytes out;
    WriteSlot(slot, out);
    return out;
}

// A header whose tag is damaged, so that Save all's reset of bytes 0..12 shows.
inline Bytes OddHeader() {
    Bytes h = {'n', 'o', 'b', 'u',  '1',  '3',  'e',  'd',  'i',  't',
               '_', 'v', '9', 0xA1, 0xB2, 0xC3, 0x78, 0x56, 0x34, 0x12};
    return h;
}

// The bytes of a slot that ends an officer list.
inline Bytes TerminatorBytes(std::int32_t spareFlag = 0) {
    OfficerSlot end = MakeSlot(99, spareFlag);
    end.companion.styleIndex = -1;
    return SlotBytes(end);
}

}  // namespace kestrix::test
