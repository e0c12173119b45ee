#pragma once
// The values of the ability dialog: five sliders with a box each (統率, 武勇, 知略, 政治, 義理).
// The dialog opens on the officer's stored values; a box takes only a whole number within its
// slider's range and moves the slider as it is typed; a value the player did not touch is handed
// back exactly as it was stored, even one outside the slider's range.

#include <array>
#include <string>
#include <string_view>

namespace kestrix {

inline constexpr int kAbilityCount = 5;

struct AbilityRange {
    int minimum = 1;
    int maximum = 120;
};

// The slider range of ability k: 1 .. 120, 義理 (k = 4) 1 .. 100.
AbilityRange AbilitySliderRange(int k);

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
