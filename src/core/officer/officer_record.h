#pragma once
// One stored officer as the game keeps it in the edit-data file and in exchange files: the
// 319-byte record, three optional links and the 40-byte companion, read and written byte for byte.
// Fields are little-endian and packed; text fields hold the game's Shift-JIS or BIG5 bytes,
// padded with 0x00. Nothing is validated while reading: every value is kept as it was found so
// that a slot the editor does not change is written back unchanged.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/io/fields.h"
#include "core/io/file_io.h"

namespace kestrix {

inline constexpr std::size_t kOfficerRecordSize = 319;
inline constexpr std::size_t kOfficerCompanionSize = 40;
inline constexpr std::size_t kMinSlotSize = 371;  // all three link flags other than 1
inline constexpr std::size_t kMaxSlotSize = 383;  // all three link flags 1

inline constexpr std::size_t kNameWidth = 11;       // familyName, givenName
inline constexpr std::size_t kReadingWidth = 19;    // familyReading, givenReading
inline constexpr std::size_t kBiographyWidth = 36;  // each of the four biography lines
inline constexpr std::size_t kBiographyLines = 4;
inline constexpr std::size_t kAptitudeCount = 5;

// The tag every stored record starts with (14 bytes, no terminator).
inline constexpr char kRecordTag[] = "NOBU13EDITB_V7";

// A fixed-width text field: the game's bytes, 0x00 after the text.
template <std::size_t N>
using TextBytes = std::array<char, N>;

struct OfficerRecord {
    std::array<char, 14> recordTag{};
    std::array<std::uint8_t, 2> tagFill{};
    std::int16_t keptWord = 0;  // never written by the editor
    std::int32_t preset1 = 0;
    std::int32_t preset2 = 0;
    std::int32_t preset3 = 0;
    std::int32_t preset4 = 0;
    std::int32_t preset5 = 0;
    TextBytes<kNameWidth> familyName{};
    TextBytes<kReadingWidth> familyReading{};
    TextBytes<kNameWidth> givenName{};
    TextBytes<kReadingWidth> givenReading{};
    std::array<TextBytes<kBiographyWidth>, kBiographyLines> biography{};
    std::array<std::uint8_t, kBiographyLines - 1> lineBreak{};  // after lines 1..3
    std::array<std::uint8_t, 6> clearedBytes{};
    std::int32_t gender = 0;  // 1 male, 0 female
    std::int32_t portraitNumber = 0;
    std::int32_t birthYear = 0;
    std::int32_t deathYear = 0;
    std::int32_t origin = 0;
    std::int32_t clearedLong = 0;
    std::int32_t fatherOfficer = 0;
    std::int32_t affinityOfficer = 0;
    std::int32_t leadership = 0;
    std::int32_t valour = 0;
    std::int32_t intellect = 0;
    std::int32_t politics = 0;
    std::array<std::int32_t, kAptitudeCount> aptitude{};  // 0 D .. 4 S

    bool operator==(const OfficerRecord&) const = default;
};

// The record's fields, each once: name, offset, width. R is OfficerRecord or const OfficerRecord.
template <class R, class Visit>
requires std::is_same_v<std::remove_const_t<R>, OfficerRecord>
void ForEachField(R& r, Visit&& visit) {
    using enum FieldShow;
    visit(Field{"recordTag", 0, 14, Hex}, r.recordTag);
    visit(Field{"tagFill", 14, 2, Hex}, r.tagFill);
    visit(Field{"keptWord", 16, 2}, r.keptWord);
    visit(Field{"preset1", 18, 4}, r.preset1);
    visit(Field{"preset2", 22, 4}, r.preset2);
    visit(Field{"preset3", 26, 4}, r.preset3);
    visit(Field{"preset4", 30, 4}, r.preset4);
    visit(Field{"preset5", 34, 4}, r.preset5);
    visit(Field{"familyName", 38, kNameWidth, Text}, r.familyName);
    visit(Field{"familyReading", 49, kReadingWidth, Text}, r.familyReading);
    visit(Field{"givenName", 68, kNameWidth, Text}, r.givenName);
    visit(Field{"givenReading", 79, kReadingWidth, Text}, r.givenReading);
    // Each biography line but the last is followed by its line-break byte.
    visit(Field{"biography", 98, kBiographyWidth, Text, kBiographyLines, kBiographyWidth + 1},
          r.biography);
    visit(Field{"lineBreak", 134, 1, Number, kBiographyLines - 1, kBiographyWidth + 1},
          r.lineBreak);
    visit(Field{"clearedBytes", 245, 6, Hex}, r.clearedBytes);
    visit(Field{"gender", 251, 4}, r.gender);
    visit(Field{"portraitNumber", 255, 4}, r.portraitNumber);
    visit(Field{"birthYear", 259, 4}, r.birthYear);
    visit(Field{"deathYear", 263, 4}, r.deathYear);
    visit(Field{"origin", 267, 4}, r.origin);
    visit(Field{"clearedLong", 271, 4}, r.clearedLong);
    visit(Field{"fatherOfficer", 275, 4}, r.fatherOfficer);
    visit(Field{"affinityOfficer", 279, 4}, r.affinityOfficer);
    visit(Field{"leadership", 283, 4}, r.leadership);
    visit(Field{"valour", 287, 4}, r.valour);
    visit(Field{"intellect", 291, 4}, r.intellect);
    visit(Field{"politics", 295, 4}, r.politics);
    visit(Field{"aptitude", 299, 4, Number, kAptitudeCount, 4}, r.aptitude);
}

// The fixed head of every record the editor writes: the tag, two spaces and the preset words
// 7, 0, 1, 0, 0.
inline void StampRecordHead(OfficerRecord& r) {
    std::copy_n(kRecordTag, r.recordTag.size(), r.recordTag.begin());
    r.tagFill = {0x20, 0x20};
    r.preset1 = 7;
    r.preset2 = 0;
    r.preset3 = 1;
    r.preset4 = 0;
    r.preset5 = 0;
}

// A flag and, only when the flag is exactly 1, a value. A flag of any other value is kept as read
// and written alone, like 0. Reading a flag other than 1 leaves the value as the slot held it.
struct OfficerLink {
    std::int32_t flag = 0;
    std::int32_t value = 0;

    bool HasValue() const { return flag == 1; }
    std::size_t StoredSize() const { return HasValue() ? 8 : 4; }
    bool operator==(const OfficerLink&) const = default;
};

struct OfficerCompanion {
    std::int32_t duty = 0;
    std::int32_t homeCastle = 0;
    std::int32_t status = 0;     // 7 retainer, 3 ronin
    std::int32_t officerId = 0;  // 10000 + slot index
    std::int32_t appearance = 0;
    std::int32_t voice = 0;
    std::int16_t tactic = 0;
    std::int16_t keptShort = 0;     // never written by the editor
    std::int32_t distribution = 0;  // 1500..1599, or -1
    std::int32_t bloodClan = 0;     // -1 none
    std::int32_t styleIndex = 0;    // -1 ends the officer list of an edit-data file

    bool operator==(const OfficerCompanion&) const = default;
};

template <class C, class Visit>
requires std::is_same_v<std::remove_const_t<C>, OfficerCompanion>
void ForEachField(C& c, Visit&& visit) {
    visit(Field{"duty", 0, 4}, c.duty);
    visit(Field{"homeCastle", 4, 4}, c.homeCastle);
    visit(Field{"status", 8, 4}, c.status);
    visit(Field{"officerId", 12, 4}, c.officerId);
    visit(Field{"appearance", 16, 4}, c.appearance);
    visit(Field{"voice", 20, 4}, c.voice);
    visit(Field{"tactic", 24, 2}, c.tactic);
    visit(Field{"keptShort", 26, 2}, c.keptShort);
    visit(Field{"distribution", 28, 4}, c.distribution);
    visit(Field{"bloodClan", 32, 4}, c.bloodClan);
    visit(Field{"styleIndex", 36, 4}, c.styleIndex);
}

struct OfficerSlot {
    OfficerRecord record;
    OfficerLink spareLink;
    OfficerLink favouredOfficer;
    OfficerLink dislikedOfficer;
    OfficerCompanion companion;

    // 371..383: the record, each link's flag, the value of each link whose flag is 1, companion.
    std::size_t StoredSize() const;
    bool operator==(const OfficerSlot&) const = default;
};

// How a slot read went: `size` bytes of `data` were consumed (at most what was left), and
// `complete` tells whether the whole slot was there. Bytes beyond the end of the data read as 0x00.
struct SlotRead {
    std::size_t size = 0;
    bool complete = false;
};

// Reads the slot that starts at `offset` of `data` (an offset past the end reads nothing).
// Any input is safe: the read never goes outside `data`.
SlotRead ReadSlot(std::span<const std::uint8_t> data, std::size_t offset, OfficerSlot& slot);

// Appends the slot's bytes to `out`.
void WriteSlot(const OfficerSlot& slot, Bytes& out);

// The parts on their own, for tests and tools.
void ReadRecord(std::span<const std::uint8_t, kOfficerRecordSize> bytes, OfficerRecord& record);
void WriteRecord(const OfficerRecord& record, Bytes& out);
void ReadCompanion(std::span<const std::uint8_t, kOfficerCompanionSize> bytes,
                   OfficerCompanion& companion);
void WriteCompanion(const OfficerCompanion& companion, Bytes& out);

}  // namespace kestrix
