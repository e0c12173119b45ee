#pragma once
// What becomes of a text the player types into a game-text field (a name, a reading, a
// description): the bytes the field will hold, the text the editor shows after storing and reading
// it back, and every typed character that the game will show in another form, lose, or not get
// because the field is full. The text-field widget shows this as the player types, and asks before
// a store that would change the text.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/edition.h"
#include "core/text/ui_script.h"

namespace kestrix {

// Store rule: the `width` bytes a field holds for a screen text. Names and readings are trimmed
// first (`trim`), biography lines are not; then ToGameText, keeping the whole characters that fit
// `width` bytes and padding with 0x00, so a long text is cut between characters and may then have
// no 0x00 at all.
std::string StoreText(std::string_view text, std::size_t width, Edition edition, bool trim);

template <std::size_t N>
void StoreText(std::array<char, N>& field, std::string_view text, Edition edition, bool trim) {
    const std::string bytes = StoreText(text, N, edition, trim);
    for (std::size_t i = 0; i < N; ++i)
        field[i] = bytes[i];
}

// Steps 3 and 4 of the store rule for a text already in the game's code: the whole characters
// that fit `width` bytes (a cut inside a character would leave a lone lead byte that swallows the
// next byte in the game), padded with 0x00.
std::string FieldBytesOf(std::string_view gameText, std::size_t width, Edition edition);

// Show rule: FromGameText of all bytes of the field, ending at a 0x00 that the conversion left,
// without leading and trailing spaces.
std::string ShowText(std::span<const char> field, Edition edition);

// A fixed-width text field of a game record.
struct GameTextField {
    std::size_t width = 0;  // bytes in the record
    bool trim = true;       // names and readings drop leading and trailing spaces first
};

enum class CharacterFate {
    Kept,     // the game shows the character itself, its Simplified/Traditional counterpart, or
              // (Japanese edition) the full-width form of a Latin letter, digit or mark
    Changed,  // the game shows another form of it (值 → 値)
    Lost,     // the game has it in no form: it becomes the placeholder or vanishes
    Cut,      // it does not fit the field any more
};

struct TypedCharacter {
    std::size_t offset = 0;  // byte offset in the typed UTF-8 text
    std::size_t length = 0;  // its UTF-8 bytes
    std::string typed;       // UTF-8
    std::string gameShows;   // UTF-8, what the game shows for it; empty when nothing
    std::size_t gameBytes = 0;
    CharacterFate fate = CharacterFate::Kept;
};

struct GameTextCheck {
    std::string fieldBytes;     // the field's `width` bytes after storing
    std::string shown;          // UTF-8: the field read back, as the editor shows it in the script
    std::string gameShows;      // UTF-8: the stored text as the game shows it
    std::size_t usedBytes = 0;  // text bytes stored
    std::size_t neededBytes = 0;  // text bytes the whole text would need
    std::size_t width = 0;
    bool empty = false;                      // nothing shows after storing and reading back
    std::vector<TypedCharacter> characters;  // every typed character, in order

    bool fits() const { return neededBytes <= width; }
    // The characters whose fate is not Kept.
    std::vector<TypedCharacter> Differences() const;
};

// The check of `typedUtf8` as typed in `script`, stored into `field` for `edition`. Its fieldBytes
// are exactly those of the store rule (StoreText) for the same text.
GameTextCheck CheckGameText(std::string_view typedUtf8, GameTextField field, Edition edition,
                            UiScript script);

// The screen text (code-page-936 bytes, Simplified) of what the player typed in `script`. A
// character without a code-page-936 form becomes 〓 instead of a '?', which would read as typed.
std::string ScreenTextOfTyped(std::string_view typedUtf8, UiScript script);

// A typed text (UTF-8) as another display script shows it: each character in `to`'s form when
// that reaches the game as the same character, else as typed, so that switching the display
// changes nothing the game will get. A character without a screen form stays as typed.
std::string TypedInScript(std::string_view typedUtf8, UiScript from, UiScript to);

// The list of changes: a heading, then each difference once, one a line ("值 → 値", "😀 → 〓",
// "X → （删去）"), UTF-8. Another question can carry it.
std::string ChangeList(const GameTextCheck& check);

// The question before storing a text that would change: the list of changes and the question.
std::string ChangeQuestion(const GameTextCheck& check);

}  // namespace kestrix
