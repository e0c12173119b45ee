#pragma once
// The copy between a stored officer and the values the editor window shows: Show (slot → values)
// and Build (values → slot). The window only gathers and places these values.
//
// Showing a text is not always reversible (a character without counterpart shows as a placeholder,
// the Traditional edition converts through Simplified forms, stored spaces are trimmed), so Build
// keeps the stored bytes of every text field whose shown text the user did not change, and the
// stored portrait number while the portrait was not picked again.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/config/edition.h"
#include "core/editor/name_tables.h"
#include "core/officer/officer_record.h"
#include "core/officer/portrait_numbers.h"
#include "core/text/game_text.h"
#include "core/text/ui_script.h"

namespace kestrix {

// The game-text fields behind the editor's text boxes, as Build stores them: a name or a reading
// is trimmed first, a biography line is not.
inline constexpr GameTextField kOfficerNameField{kNameWidth, true};          // tx_Name1(0..1)
inline constexpr GameTextField kOfficerReadingField{kReadingWidth, true};    // tx_DY(0..1)
inline constexpr GameTextField kBiographyLineField{kBiographyWidth, false};  // Tx_Lz(0..3)

// The officer boxes tx_XXWJ(k) / LB_XXWJ(k) / PIC_SWJ(k), and their captions (UTF-8).
inline constexpr int kAffinityBox = 0;
inline constexpr int kFavouredBox = 1;
inline constexpr int kDislikedBox = 2;
inline constexpr int kFatherBox = 3;
inline constexpr std::array<const char*, 4> kRelatedCaptions{"相性武将", "親愛武将", "嫌悪武将",
                                                             "実父武将"};

struct RelatedOfficerView {
    std::string number = "-1";               // tx_XXWJ(k)
    std::string name;                        // LB_XXWJ(k), the roster's name as the script shows it
    std::optional<PortraitPicture> picture;  // PIC_SWJ(k); none: cleared

    bool operator==(const RelatedOfficerView&) const = default;
};

// The values of the editor window for one officer. Texts are code-page-936 bytes in `script`
// (BIG5 bytes for BIG); numbers are the texts of their boxes and labels; lists are list indexes.
struct OfficerForm {
    UiScript script = UiScript::GB;
    std::array<std::string, 2> names;      // tx_Name1(0) family, tx_Name1(1) given
    std::array<std::string, 2> readings;   // tx_DY(0) family, tx_DY(1) given
    std::array<std::string, 4> biography;  // Tx_Lz(0..3)
    std::array<bool, 4> biographyEnabled{true, true, true, true};
    std::int32_t selectedGender = 1;
    std::int32_t selectedPortrait = 0;
    std::optional<PortraitPicture> portraitPicture;  // CG_PIC; none: cleared
    std::string birthYear;                           // TX_year
    std::string deathYear;                           // lb_sm(0)
    std::string lifespan;                            // TX_age
    std::int32_t yearBar = 1460;                     // pbar_year, 1 .. 9999
    std::int32_t lifespanBar = 16;                   // pbar_age, 1 .. 110
    std::int32_t selectedOrigin = 0;
    std::array<RelatedOfficerView, 4> related;  // kAffinityBox .. kFatherBox
    std::array<std::string, 5> abilities;       // lb4W(0..4): 統率 武勇 知略 政治 義理
    std::array<std::int32_t, kAptitudeCount> aptitudes{};  // Com_SS(0..4)
    std::int32_t selectedCastle = kDefaultCastle;
    std::string castleName;  // lb_CityName
    std::int32_t selectedStatus = 7;
    std::int32_t appearance = 0;  // COM_INOUT
    std::int32_t selectedVoice = 4;
    std::int32_t tactic = 0;            // COB_ZF
    std::int32_t distributionItem = 0;  // Com_PX
    std::string distribution = "-1";    // tx_PX
    std::string bloodClan = "-1";       // tx_XZ
    std::string bloodClanLabel;         // Label7(0): "有血族" or "无血族"
    std::int32_t style = 0;             // COMLLF

    bool operator==(const OfficerForm&) const = default;
};

// The officer the editor showed last and the values Show gave for it.
struct ShownOfficer {
    OfficerSlot slot;
    OfficerForm form;
};

// Show: the list window's clears (officer boxes "-1" without name and picture, biography boxes
// empty) and the copy of `slot` into `form` for `script`. What Show leaves alone stays as it was:
// the portrait selection for a number that names no picture, an empty first biography line's box.
// Returns the snapshot that Build compares with.
ShownOfficer ShowSlot(const OfficerSlot& slot, Edition edition, UiScript script,
                      const HistoricalRoster& roster, OfficerForm& form);

// The editor's values in another display script. A text still as Show gave it becomes the text
// Show gives in the new script, so that storing it keeps the stored bytes in every order of
// switches; a text the player changed (or any text, with nothing shown) is converted through its
// Simplified form. `shown` follows into the new script; `roster` already shows it.
OfficerForm SwitchFormScript(const OfficerForm& values, UiScript to, Edition edition,
                             const HistoricalRoster& roster, std::optional<ShownOfficer>& shown);

// The editor's game texts, one a text box.
enum class OfficerText {
    FamilyName,     // tx_Name1(0)
    GivenName,      // tx_Name1(1)
    FamilyReading,  // tx_DY(0)
    GivenReading,   // tx_DY(1)
    Biography1,     // Tx_Lz(0); lines 2..4 follow
    Biography2,
    Biography3,
    Biography4,
};
// Biography line `line` (0..3).
OfficerText BiographyLineText(std::size_t line);

// The field a text is stored into, and its text among the values.
GameTextField FieldOf(OfficerText text);
const std::string& TextOf(const OfficerForm& values, OfficerText text);
std::string& TextOf(OfficerForm& values, OfficerText text);

// Whether Build keeps the stored bytes of `text`: an officer is shown in the values' script and
// the text is still the one Show gave. Any other text is converted and stored anew.
bool KeepsStoredText(const OfficerForm& values, const ShownOfficer* shown, OfficerText text);

// Build: the slot with index `slotIndex` from the values, on top of `base` (fields the editor
// never writes keep base's values). With `shown`, unchanged texts keep the bytes of the slot shown
// and an unchanged portrait keeps its stored number.
OfficerSlot BuildSlot(const OfficerForm& values, const OfficerSlot& base, int slotIndex,
                      Edition edition, const ShownOfficer* shown = nullptr);

// Whether Build would store a family or given name that shows as nothing: spaces only, or
// characters that all vanish on the way to the game. The editor does not store such an officer. A
// name whose stored bytes Build keeps is not judged: it stays as the game has it.
bool StoresEmptyName(const OfficerForm& values, Edition edition, const ShownOfficer* shown);

}  // namespace kestrix
