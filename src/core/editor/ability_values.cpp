/*
 * Maps ability indices to officer fields and keeps the ability dialog's state: a stored text, a
 * slider position and a changed flag for each ability. The constructor clamps each stored number
 * into its range for the sliders. slide and type both set a slider and mark it changed, and type
 * does so only after CheckTypedAbility accepts the text. result reads boxText, so untouched
 * abilities come back as their stored text unchanged and changed ones as the slider's decimal.
 */
#include "core/editor/ability_values.h"

#include <algorithm>

#include "core/text/text.h"

namespace kestrix {

namespace {

// One switch for the const and the changeable slot.
template <class Slot>
auto& FieldOf(Slot& slot, int k) {
    // Indices 0 .. 3 reach the record; any other k, 4 included, falls through to the companion's
    // duty field.
    switch (k) {
        case 0:
            return slot.record.leadership;
        case 1:
            return slot.record.valour;
        case 2:
            return slot.record.intellect;
        case 3:
            return slot.record.politics;
        default:
            return slot.companion.duty;
    }
}

}  // namespace

std::int32_t& AbilityField(OfficerSlot& slot, int k) {
    return FieldOf(slot, k);
}

std::int32_t AbilityField(const OfficerSlot& slot, int k) {
    return FieldOf(slot, k);
}

TypedAbility CheckTypedAbility(std::string_view text, int k) {
    if (text.empty())
        return TypedAbility::Intermediate;
    // A leading zero or more than three digits never becomes a value of the range.
    if (text.size() > 3 || text.front() == '0')
        return TypedAbility::Invalid;
    // At most three digits reach this loop, so value stays below 1000; e.g. "121" builds 1, 12,
    // 121 and then fails the 1 .. 120 range.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return TypedAbility::Invalid;
        value = value * 10 + (c - '0');
    }
    // k must lie in 0 .. kAbilityCount − 1, since it indexes kAbilities directly.
    const Ability& range = kAbilities[static_cast<std::size_t>(k)];
    return value >= range.minimum && value <= range.maximum ? TypedAbility::Acceptable
                                                            : TypedAbility::Invalid;
}

AbilityChoice::AbilityChoice(const std::array<std::string, kAbilityCount>& stored)
    : stored_(stored) {
    for (int k = 0; k < kAbilityCount; ++k) {
        const Ability& range = kAbilities[static_cast<std::size_t>(k)];
        // A stored "150" for 統率 puts the slider at 120, while stored_ keeps "150" for boxText.
        sliders_[static_cast<std::size_t>(k)] = std::clamp<int>(
            NumberOfText(stored[static_cast<std::size_t>(k)]), range.minimum, range.maximum);
    }
}

std::string AbilityChoice::boxText(int k) const {
    const auto i = static_cast<std::size_t>(k);
    // Until the value changes, the box shows the stored text as it is, not the clamped slider.
    return changed_[i] ? std::to_string(sliders_[i]) : stored_[i];
}

void AbilityChoice::slide(int k, int value) {
    const Ability& range = kAbilities[static_cast<std::size_t>(k)];
    const auto i = static_cast<std::size_t>(k);
    sliders_[i] = std::clamp(value, range.minimum, range.maximum);
    changed_[i] = true;
}

bool AbilityChoice::type(int k, std::string_view text) {
    if (CheckTypedAbility(text, k) != TypedAbility::Acceptable)
        return false;
    const auto i = static_cast<std::size_t>(k);
    // The text has just passed CheckTypedAbility, so it is one to three digits within the range.
    sliders_[i] = NumberOfText(text);
    changed_[i] = true;
    return true;
}

std::array<std::string, kAbilityCount> AbilityChoice::result() const {
    std::array<std::string, kAbilityCount> out;
    for (int k = 0; k < kAbilityCount; ++k)
        out[static_cast<std::size_t>(k)] = boxText(k);
    return out;
}

}  // namespace kestrix
