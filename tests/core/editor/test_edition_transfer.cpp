// Officers between the editions: texts go through Unicode into the other code, what the other
// edition cannot hold is noted, every other byte stays; and the code of an officer's texts is told
// from their bytes where it can be.

#include "core/editor/edition_transfer.h"

#include <gtest/gtest.h>

#include "core/encoding/unicode.h"
#include "editor_fixtures.h"

namespace kestrix {
namespace {

using testing::SampleSlot;
using testing::SetBytes;
using testing::SetText;

TEST(EditionTransferTest, TextsTakeTheOtherCodeAndLossesAreNoted) {
    const OfficerSlot jp = SampleSlot(kEditionJP);  // 织田信长, おだ のぶなが
    const EditionTransfer tc = TransferToEdition(jp, kEditionJP, kEditionTC);
    EXPECT_EQ(Big5ToUtf8(tc.slot.record.familyName.data()), "織田");
    EXPECT_EQ(Big5ToUtf8(tc.slot.record.givenName.data()), "信長");
    // The kana of the readings have no BIG5 form: said, field by field.
    ASSERT_FALSE(tc.notes.empty());
    EXPECT_TRUE(tc.notes[0].starts_with("姓読：お → ")) << tc.notes[0];
    // Everything but the texts is as it was.
    OfficerSlot numbers = tc.slot;
    numbers.record.familyName = jp.record.familyName;
    numbers.record.givenName = jp.record.givenName;
    numbers.record.familyReading = jp.record.familyReading;
    numbers.record.givenReading = jp.record.givenReading;
    numbers.record.biography = jp.record.biography;
    numbers.record.lineBreak = jp.record.lineBreak;
    EXPECT_EQ(numbers, jp);

    // Back again: the names are the Japanese ones.
    const EditionTransfer back = TransferToEdition(tc.slot, kEditionTC, kEditionJP);
    EXPECT_EQ(back.slot.record.familyName, jp.record.familyName);
    EXPECT_EQ(back.slot.record.givenName, jp.record.givenName);
    EXPECT_EQ(TransferToEdition(jp, kEditionJP, kEditionJP).slot, jp);
}

TEST(EditionTransferTest, TheCodeOfTextsIsToldWhereTheBytesTellIt) {
    OfficerSlot plain = SampleSlot(kEditionJP);
    for (auto* field : {&plain.record.familyName, &plain.record.givenName})
        SetBytes(*field, "Abc");
    SetText(plain.record.familyReading, "", kEditionJP);
    SetText(plain.record.givenReading, "", kEditionJP);
    for (auto& line : plain.record.biography)
        SetText(line, "", kEditionJP);

    OfficerSlot names = plain;  // BIG5 山田 reads as Shift-JIS too, as single-byte katakana
    SetText(names.record.familyName, "山田", kEditionTC);

    const struct {
        OfficerSlot slot;
        TextCode code;
    } cases[] = {
        {SampleSlot(kEditionJP), TextCode::Japanese},  // kana in Shift-JIS
        {TransferToEdition(SampleSlot(kEditionJP), kEditionJP, kEditionTC).slot, TextCode::Chinese},
        {plain, TextCode::Plain},
        {names, TextCode::Chinese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextCodeOf(c.slot), c.code);
}

}  // namespace
}  // namespace kestrix
