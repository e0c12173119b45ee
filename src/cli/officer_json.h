#pragma once
// The JSON of one officer slot, shared by `officers dump` and `exchange dump`: every field of the
// record, the links and the companion under its own name; text fields as shown, in UTF-8.

#include "cli/field_json.h"
#include "cli/json.h"
#include "core/encoding/unicode.h"
#include "core/officer/officer_record.h"
#include "core/text/game_text.h"

namespace kestrix::cli {

inline std::string ShownUtf8(std::span<const char> field, Edition edition) {
    return Cp936ToUtf8(ShowText(field, edition));
}

inline void WriteLink(JsonWriter& json, std::string_view name, const OfficerLink& link) {
    json.Key(name).BeginObject().Field("flag", link.flag);
    if (link.HasValue())
        json.Field("value", link.value);
    json.EndObject();
}

// Writes the fields of `slot` into the object that is open.
inline void WriteSlotFields(JsonWriter& json, const OfficerSlot& slot, Edition edition) {
    const auto shown = [edition](std::string_view stored) {
        return ShownUtf8(std::span(stored.data(), stored.size()), edition);
    };
    WriteRecordFields(json, slot.record, shown);
    WriteLink(json, "spareLink", slot.spareLink);
    WriteLink(json, "favouredOfficer", slot.favouredOfficer);
    WriteLink(json, "dislikedOfficer", slot.dislikedOfficer);
    WriteRecordFields(json, slot.companion, shown);
}

}  // namespace kestrix::cli
