#pragma once
// Officers carried between the two editions of the game: the Japanese one keeps its texts in
// Shift-JIS, the Traditional-Chinese one in BIG5. A text goes through Unicode (its Simplified form,
// as the editor shows it) into the other edition's characters by the same rules as a typed text;
// what the other edition cannot hold is said, never dropped silently. Every other field is kept.

#include <optional>
#include <string>
#include <vector>

#include "core/config/edition.h"
#include "core/officer/officer_record.h"

namespace kestrix {

struct EditionTransfer {
    OfficerSlot slot;
    // One line (UTF-8) for each text the other edition gets in another form: the column, then
    // each character that changes ("值 → 値") or is lost ("の → （删去）").
    std::vector<std::string> notes;
};

// `slot`, stored by edition `from`, as edition `to` stores it.
EditionTransfer TransferToEdition(const OfficerSlot& slot, Edition from, Edition to);

// Which edition's code an officer's texts are in, judged from their bytes.
enum class TextCode {
    Plain,     // nothing beyond ASCII: the same in both
    Japanese,  // Shift-JIS and not BIG5
    Chinese,   // BIG5 and not Shift-JIS, or both with single-byte katakana in the Shift-JIS reading
    Unknown,   // both read otherwise, or neither: the player is asked
};
TextCode TextCodeOf(const OfficerSlot& slot);

}  // namespace kestrix
