#pragma once
// Officers built by code for the editor tests, and the code tables they need.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/officer/officer_record.h"
#include "support/tables.h"

namespace kestrix::testing {

// Loads the code tables of the program folder once for the whole test program.
class CodeTablesEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { ASSERT_EQ(test::LoadProgramTables(), ""); }
};

inline std::string Gbk(std::string_view utf8) {
    return Utf8ToCp936(utf8);
}
inline std::string Utf8(std::string_view gbk) {
    return Cp936ToUtf8(gbk);
}

// Puts raw game bytes into a field, 0x00 after them.
template <std::size_t N>
void SetBytes(TextBytes<N>& field, std::string_view bytes) {
    field.fill('\0');
    std::memcpy(field.data(), bytes.data(), std::min(N, bytes.size()));
}

// Puts the game encoding of a UTF-8 text into a field.
template <std::size_t N>
void SetText(TextBytes<N>& field, std::string_view utf8, Edition edition) {
    SetBytes(field, ToGameText(Gbk(utf8), edition));
}

// A stored officer as the editor would have written it.
inline OfficerSlot SampleSlot(Edition edition) {
    OfficerSlot slot;
    OfficerRecord& r = slot.record;
    std::memcpy(r.recordTag.data(), kRecordTag, r.recordTag.size());
    r.tagFill = {0x20, 0x20};
    r.keptWord = 0x1234;
    r.preset1 = 7;
    r.preset3 = 1;
    SetText(r.familyName, "织田", edition);
    SetText(r.givenName, "信长", edition);
    SetText(r.familyReading, "おだ", edition);
    SetText(r.givenReading, "のぶなが", edition);
    SetText(r.biography[0], "尾张的大名", edition);
    r.gender = 1;
    r.portraitNumber = 4003;
    r.birthYear = 1534;
    r.deathYear = 1582;
    r.origin = 2;
    r.fatherOfficer = 338;
    r.affinityOfficer = 10001;
    r.leadership = 100;
    r.valour = 89;
    r.intellect = 94;
    r.politics = 97;
    r.aptitude = {4, 3, 2, 1, 0};
    slot.spareLink = {0, 55};
    slot.favouredOfficer = {1, 1191};
    slot.dislikedOfficer = {0, 0};
    OfficerCompanion& c = slot.companion;
    c.duty = 40;
    c.homeCastle = 30;
    c.status = 7;
    c.officerId = 10000;
    c.appearance = 1;
    c.voice = 6;
    c.tactic = 12;
    c.keptShort = 0x5678;
    c.distribution = 1503;
    c.bloodClan = 44;
    c.styleIndex = 2;
    return slot;
}

}  // namespace kestrix::testing
