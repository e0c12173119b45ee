#pragma once
// The five abilities of an officer, and the values of the ability dialog: five sliders with a
// box each (統率, 武勇, 知略, 政治, 義理). The dialog opens on the officer's stored values; a box
// takes only a whole number within its slider's range and moves the slider as it is typed; a value
// the player did not touch is handed back exactly as it was stored, even one outside the range.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/officer/officer_record.h"

namespace kestrix {

inline constexpr int kAbilityCount = 5;
// The roster holds the first four: 統率, 武勇, 知略, 政治.
inline constexpr int kRosterAbilityCount = 4;

// An ability as every screen and check shows it: its caption (UTF-8) and the range the game's
// own screens offer.
struct Ability {
    const char* caption;
    int minimum;
    int maximum;
};
inline constexpr std::array<Ability, kAbilityCount> kAbilities{{
    {"統率", 1, 120},
    {"武勇", 1, 120},
    {"知略", 1, 120},
    {"政治", 1, 120},
    {"義理", 1, 100},
}};

// The field of ability k: the record's 統率, 武勇, 知略 and 政治, the companion's 義理.
std::int32_t& AbilityField(OfficerSlot& slot, int k);
std::int32_t AbilityField(const OfficerSlot& slot, int k);

// What a box holding `text` is while the player types into it.
enum class TypedAbility {
    Acceptable,    // a whole number within the range: the slider follows it
    Intermediate,  // empty: typing may go on, the slider stays
    Invalid,       // anything else: the keystroke is refused
};
TypedAbility CheckTypedAbility(std::string_view text, int k);

class AbilityChoice {
  public:
    // Opens on the editor's five ability texts.
    explicit AbilityChoice(const std::array<std::string, kAbilityCount>& stored);

    // Where slider k stands: the stored value clamped into its range (a text that is no number
    // stands at the minimum).
    int slider(int k) const { return sliders_[static_cast<std::size_t>(k)]; }
    // The text box k shows: the stored text until the player changes the value.
    std::string boxText(int k) const;
    bool changed(int k) const { return changed_[static_cast<std::size_t>(k)]; }

    // The player moved slider k (clamped into its range).
    void slide(int k, int value);
    // The player typed `text` into box k; false (nothing changed) unless it is acceptable.
    bool type(int k, std::string_view text);

    // The texts OK hands to the editor: changed values as decimal text, the others as stored.
    std::array<std::string, kAbilityCount> result() const;

  private:
    std::array<std::string, kAbilityCount> stored_;
    std::array<int, kAbilityCount> sliders_{};
    std::array<bool, kAbilityCount> changed_{};
};

}  // namespace kestrix
