/*
 * Turns a typed UTF-8 text into the fixed-width bytes a game record field holds, and predicts
 * character by character what the game will show. Each typed character gets a Simplified
 * code-page-936 screen unit for the display script, which is then converted to the edition's game
 * code. CheckGameText runs the per-character steps alongside the store rule itself, so its
 * fieldBytes match StoreText for the same screen text. FateOf classifies each character, a running
 * byte count marks those past the width as Cut, and ChangeList turns the rest into de-duplicated
 * lines for the question asked before a store.
 */
#include "core/text/game_text.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/io/messages.h"
#include "core/text/text.h"

namespace kestrix {

std::string FieldBytesOf(std::string_view gameText, std::size_t width, Edition edition) {
    // FitGameText keeps only whole characters, and the result is then padded with 0x00 up to
    // width; a text of exactly width bytes gets no terminator.
    return PadAnsi(FitGameText(gameText, width, edition), width, 0);
}

std::string StoreText(std::string_view text, std::size_t width, Edition edition, bool trim) {
    // Trimming runs on the screen text before ToGameText, so for a trimmed field a leading or
    // trailing space never costs field bytes.
    const std::string source = trim ? TrimSpaces(text) : std::string(text);
    return FieldBytesOf(ToGameText(source, edition), width, edition);
}

std::string ShowText(std::span<const char> field, Edition edition) {
    // The conversion runs over all width bytes, padding included, so the cut at the first
    // surviving NUL below drops the padding and anything after a terminator before spaces are
    // trimmed.
    std::string shown = FromGameText(std::string_view(field.data(), field.size()), edition);
    if (const auto nul = shown.find('\0'); nul != std::string::npos)
        shown.resize(nul);
    return TrimSpaces(shown);
}

namespace {

constexpr const char* kGbkPlaceholderBytes = "\xA1\xFE";  // 〓

// The typed text split into its characters: (offset, length) in bytes. An ill-formed sequence
// counts as one character of its own.
std::vector<std::pair<std::size_t, std::size_t>> SplitCharacters(std::string_view utf8) {
    std::vector<std::pair<std::size_t, std::size_t>> characters;
    for (std::size_t i = 0; i < utf8.size();) {
        // The loop advances by the reported sequence length, so the (offset, length) pairs tile
        // the whole input in order with no gaps.
        const std::size_t length = NextUtf8Character(utf8.substr(i)).length;
        characters.emplace_back(i, length);
        i += length;
    }
    return characters;
}

// The screen unit (code-page-936 bytes, Simplified) of one typed character.
std::string ScreenUnit(std::string_view character, UiScript script) {
    if (script == UiScript::BIG) {
        // Typed as BIG5 code; a character BIG5 lacks is taken as the code-page-936 one it is.
        if (const auto big5 = Utf8ToBig5Exact(character))
            return FromUiScript(*big5, script);
        if (const auto cp936 = Utf8ToCp936Exact(character))
            return *cp936;
        // Falls back to the placeholder instead of dropping the character, so every typed
        // character keeps a unit and the units stay index-aligned with SplitCharacters.
        return kGbkPlaceholderBytes;
    }
    // GB and FT: the code-page-936 bytes are taken back to Simplified by FromUiScript, so a
    // Traditional form typed under FT becomes the Simplified unit core texts use.
    if (const auto cp936 = Utf8ToCp936Exact(character))
        return FromUiScript(*cp936, script);
    return kGbkPlaceholderBytes;
}

std::string GameToUtf8(std::string_view game, Edition edition) {
    // Only kEditionJP reads its game bytes as Shift-JIS; every other edition is read as BIG5.
    return edition == kEditionJP ? SjisToUtf8(game) : Big5ToUtf8(game);
}

// The UTF-8 full-width form of a printable ASCII character, which the Japanese edition stores.
std::optional<std::string> FullWidthOf(std::string_view character) {
    if (character.size() != 1 || character[0] < 0x20 || character[0] > 0x7E)
        return std::nullopt;
    const char32_t wide =
        character[0] == ' ' ? 0x3000 : 0xFEE0 + static_cast<char32_t>(character[0]);
    std::string out(3, '\0');
    // Every result lies in U+3000..U+FF5E and so takes exactly three UTF-8 bytes; U+FF21 encodes
    // as EF BC A1.
    out[0] = static_cast<char>(0xE0 | (wide >> 12));
    out[1] = static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (wide & 0x3F));
    return out;
}

// Whether two code-page-936 units are the same character up to the Simplified/Traditional forms.
bool SameCharacter(std::string_view a, std::string_view b) {
    // Folds both units with the same ToSimplified mode that FromUiScript uses for FT, so a
    // Traditional unit and its Simplified counterpart compare equal.
    return a == b || ToSimplified(a, 2) == ToSimplified(b, 2);
}

CharacterFate FateOf(const TypedCharacter& c, std::string_view screenUnit,
                     std::string_view gameUnit, Edition edition) {
    // An empty game unit means the character was trimmed away or the whole text was blank: a typed
    // space then counts as Kept, anything else as Lost.
    if (gameUnit.empty())
        return c.typed == " " ? CharacterFate::Kept : CharacterFate::Lost;
    if (c.gameShows == c.typed)
        return CharacterFate::Kept;
    // Checked after the exact match, so typing the placeholder character itself still counts as
    // Kept.
    if (IsGamePlaceholder(gameUnit, edition))
        return CharacterFate::Lost;
    if (const auto wide = FullWidthOf(c.typed); wide && *wide == c.gameShows)
        return CharacterFate::Kept;
    // Last test: the shown character in code-page-936 is the screen unit up to
    // Simplified/Traditional form; anything that fails every test is Changed.
    if (const auto shown = Utf8ToCp936Exact(c.gameShows);
        shown && SameCharacter(*shown, screenUnit))
        return CharacterFate::Kept;
    return CharacterFate::Changed;
}

}  // namespace

std::vector<TypedCharacter> GameTextCheck::Differences() const {
    std::vector<TypedCharacter> out;
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(out),
                 [](const TypedCharacter& c) { return c.fate != CharacterFate::Kept; });
    return out;
}

std::string ScreenTextOfTyped(std::string_view typedUtf8, UiScript script) {
    std::string screen;
    // The screen units are joined in typed order, giving the same screen string that CheckGameText
    // builds for the same text and script.
    for (const auto& [offset, length] : SplitCharacters(typedUtf8))
        screen += ScreenUnit(typedUtf8.substr(offset, length), script);
    return screen;
}

std::string TypedInScript(std::string_view typedUtf8, UiScript from, UiScript to) {
    std::string out;
    for (const auto& [offset, length] : SplitCharacters(typedUtf8)) {
        const std::string_view typed = typedUtf8.substr(offset, length);
        const std::string unit = ScreenUnit(typed, from);
        // Round trip: the unit from `from` is shown in `to`'s script, and that shown form replaces
        // the typed one only if it maps back to the same screen unit.
        const std::string inScript = ToUiScript(unit, to);
        const std::string shown =
            to == UiScript::BIG ? Big5ToUtf8(inScript) : Cp936ToUtf8(inScript);
        // A placeholder unit marks a character without a screen form, unless the player typed the
        // placeholder itself; such characters stay as typed instead of turning into the
        // placeholder.
        const bool withoutScreenForm = unit == kGbkPlaceholderBytes && typed != "〓";
        out += !withoutScreenForm && ScreenUnit(shown, to) == unit ? shown : std::string(typed);
    }
    return out;
}

GameTextCheck CheckGameText(std::string_view typedUtf8, GameTextField field, Edition edition,
                            UiScript script) {
    GameTextCheck check;
    check.width = field.width;
    const auto split = SplitCharacters(typedUtf8);
    std::vector<std::string> screenUnits;
    std::string screen;
    for (const auto& [offset, length] : split) {
        // screenUnits stays index-aligned with split, which the trimming bounds and the
        // per-character loop below rely on.
        screenUnits.push_back(ScreenUnit(typedUtf8.substr(offset, length), script));
        screen += screenUnits.back();
    }
    // The spaces that the store rule trims away (names always, and the Traditional edition's
    // conversion itself) and a text of spaces only, which the Japanese conversion stores as
    // nothing, reach the game as nothing.
    const bool trims = field.trim || edition == kEditionTC;
    const bool blank = TrimSpaces(screen).empty();
    std::size_t first = 0;
    std::size_t last = split.size();
    // first and last bound the units that survive trimming; units outside [first, last) get an
    // empty game unit below.
    if (trims) {
        while (first < last && screenUnits[first] == " ")
            ++first;
        while (last > first && screenUnits[last - 1] == " ")
            --last;
    }
    // fieldBytes come from the store rule itself, not from the per-character units, which keeps
    // them equal to StoreText's; the loop below only explains them.
    check.fieldBytes = StoreText(screen, field.width, edition, field.trim);
    for (std::size_t i = 0; i < split.size(); ++i) {
        TypedCharacter c;
        c.offset = split[i].first;
        c.length = split[i].second;
        c.typed = std::string(typedUtf8.substr(c.offset, c.length));
        const std::string gameUnit =
            blank || i < first || i >= last ? std::string() : ToGameUnit(screenUnits[i], edition);
        c.gameBytes = gameUnit.size();
        c.gameShows = GameToUtf8(gameUnit, edition);
        c.fate = FateOf(c, screenUnits[i], gameUnit, edition);
        // neededBytes keeps counting past the width, while usedBytes freezes at the last prefix
        // that fit: width 6 with four 2-byte units gives needed 2, 4, 6, 8, marks the fourth Cut
        // and leaves usedBytes at 6. Cut overrides any earlier fate.
        check.neededBytes += c.gameBytes;
        if (check.neededBytes > field.width) {
            c.fate = CharacterFate::Cut;
        } else {
            check.usedBytes = check.neededBytes;
        }
        check.characters.push_back(std::move(c));
    }
    // Decoded from the used prefix only, so the padding never reaches gameShows.
    check.gameShows = GameToUtf8(check.fieldBytes.substr(0, check.usedBytes), edition);
    // shown re-reads the stored bytes with the show rule and puts them in the display script,
    // which is what the editor displays after a store.
    const std::string readBack = ShowText(check.fieldBytes, edition);
    check.empty = readBack.empty();
    const std::string inScript = ToUiScript(readBack, script);
    check.shown = script == UiScript::BIG ? Big5ToUtf8(inScript) : Cp936ToUtf8(inScript);
    return check;
}

std::string ChangeList(const GameTextCheck& check) {
    std::string list = std::string(msg::kTextWillChange) + "\n";
    std::vector<std::string> lines;
    for (const TypedCharacter& c : check.Differences()) {
        std::string line = c.typed + " → ";
        if (c.fate == CharacterFate::Cut) {
            line += msg::kCharacterDoesNotFit;
        } else if (c.gameShows.empty()) {
            line += msg::kCharacterDropped;
        } else {
            line += c.gameShows;
        }
        // Lines are de-duplicated by their whole text, so a character typed several times with the
        // same outcome is listed once, in order of first appearance.
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(std::move(line));
    }
    for (const std::string& line : lines)
        list += line + "\n";
    return list;
}

std::string ChangeQuestion(const GameTextCheck& check) {
    return ChangeList(check) + "\n" + msg::kTextWillChangeAsk;
}

}  // namespace kestrix
