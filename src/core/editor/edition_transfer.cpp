/*
 * Carries an officer's texts from one edition's encoding to the other's, and guesses which
 * encoding a slot's texts are in. TransferToEdition copies the slot. For each name, reading and
 * biography line it decodes the bytes with ShowText and Cp936ToUtf8, runs CheckGameText for the
 * target edition, writes the result back and keeps a note for each text that changes. TextCodeOf
 * joins all those texts and tests them against Shift-JIS and BIG5 byte rules, and the half-width
 * kana count breaks a tie.
 */
#include "core/editor/edition_transfer.h"

#include <span>
#include <string_view>

#include "core/editor/officer_form.h"
#include "core/encoding/unicode.h"
#include "core/officer/officer_text.h"
#include "core/text/game_text.h"

namespace kestrix {

namespace {

// A field is a fixed char array; the text ends at the first NUL, or fills the whole array when it
// has none.
std::string_view Stored(std::span<const char> field) {
    std::string_view bytes(field.data(), field.size());
    return bytes.substr(0, bytes.find('\0'));
}

// The note for one text carried over, empty when the other edition shows it as it is.
std::string NoteOf(const char* column, const GameTextCheck& check) {
    // Builds e.g. "名：值 → 値，の → （删去）": the column and a full-width colon before the first
    // difference, a full-width comma before each later one.
    std::string note;
    for (const TypedCharacter& c : check.Differences()) {
        note += note.empty() ? std::string(column) + "：" : std::string("，");
        note += c.typed;
        note += " → ";
        note += c.gameShows.empty() ? "（删去）" : c.gameShows;
    }
    return note;
}

// Whether `bytes` read as Shift-JIS; `halfWidthKana` counts the single-byte katakana on the way,
// which a Japanese officer's texts hardly hold and BIG5 text is full of.
bool IsShiftJis(std::string_view bytes, int& halfWidthKana) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            continue;
        // 0xA1 .. 0xDF stand alone in Shift-JIS as half-width katakana, so they are counted and
        // not paired.
        if (b >= 0xA1 && b <= 0xDF) {
            ++halfWidthKana;
            continue;
        }
        // Any other high byte must be a lead byte with a trail byte after it, so a lead byte at
        // the very end fails.
        if (!((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) || i + 1 >= bytes.size())
            return false;
        const auto t = static_cast<unsigned char>(bytes[++i]);
        if (t < 0x40 || t == 0x7F || t > 0xFC)
            return false;
    }
    return true;
}

bool IsBig5(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            continue;
        // A BIG5 lead byte is 0xA1 .. 0xF9 and needs a trail byte in 0x40 .. 0x7E or 0xA1 .. 0xFE.
        if (b < 0xA1 || b > 0xF9 || i + 1 >= bytes.size())
            return false;
        const auto t = static_cast<unsigned char>(bytes[++i]);
        if (!((t >= 0x40 && t <= 0x7E) || (t >= 0xA1 && t <= 0xFE)))
            return false;
    }
    return true;
}

}  // namespace

EditionTransfer TransferToEdition(const OfficerSlot& slot, Edition from, Edition to) {
    EditionTransfer out{slot, {}};
    // Same edition: the unchanged copy with no notes.
    if (from == to)
        return out;
    OfficerRecord& r = out.slot.record;
    // A generic lambda, because the four name arrays may differ in size; only field.size() bytes
    // of the checked bytes are written back.
    const auto carry = [&](auto& field, const char* column, GameTextField rule) {
        const std::string text = Cp936ToUtf8(ShowText(field, from));
        const GameTextCheck check = CheckGameText(text, rule, to, UiScript::GB);
        std::copy_n(check.fieldBytes.begin(), field.size(), field.begin());
        if (std::string note = NoteOf(column, check); !note.empty())
            out.notes.push_back(std::move(note));
    };
    carry(r.familyName, "姓", kOfficerNameField);
    carry(r.givenName, "名", kOfficerNameField);
    carry(r.familyReading, "姓読", kOfficerReadingField);
    carry(r.givenReading, "名読", kOfficerReadingField);
    // Biography lines are stored through StoreBiographyLine from the ShowText result; here
    // CheckGameText only feeds the note.
    for (std::size_t line = 0; line < kBiographyLines; ++line) {
        const std::string text = ShowText(slot.record.biography[line], from);
        const std::string column = "列伝" + std::to_string(line + 1);
        const GameTextCheck check =
            CheckGameText(Cp936ToUtf8(text), kBiographyLineField, to, UiScript::GB);
        StoreBiographyLine(r, line, text, to);
        if (std::string note = NoteOf(column.c_str(), check); !note.empty())
            out.notes.push_back(std::move(note));
    }
    return out;
}

TextCode TextCodeOf(const OfficerSlot& slot) {
    const OfficerRecord& r = slot.record;
    std::string bytes;
    // A space is no valid trail byte in either code, so a lead byte at the end of one field cannot
    // pair with the first byte of the next.
    for (const std::string_view text : {Stored(r.familyName), Stored(r.givenName),
                                        Stored(r.familyReading), Stored(r.givenReading)}) {
        bytes += text;
        bytes += ' ';
    }
    for (const auto& line : r.biography) {
        bytes += Stored(line);
        bytes += ' ';
    }
    bool plain = true;
    for (const char c : bytes)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain)
        return TextCode::Plain;
    int halfWidthKana = 0;
    const bool japanese = IsShiftJis(bytes, halfWidthKana);
    const bool chinese = IsBig5(bytes);
    // Valid in both codes: kana in the Shift-JIS reading points to BIG5, whose lead bytes 0xA1 ..
    // 0xDF read as kana there.
    if (japanese && chinese && halfWidthKana > 0)
        return TextCode::Chinese;
    // Both valid without kana, or neither valid: no decision.
    if (japanese == chinese)
        return TextCode::Unknown;
    return japanese ? TextCode::Japanese : TextCode::Chinese;
}

}  // namespace kestrix
