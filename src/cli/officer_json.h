#pragma once
// The JSON of one officer slot, shared by `officers dump` and `exchange dump`: every field of the
// record, the links and the companion under its own name; text fields as shown, in UTF-8.

#include "cli/json.h"
#include "core/encoding/unicode.h"
#include "core/officer/officer_record.h"
#include "core/officer/officer_text.h"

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
    const OfficerRecord& r = slot.record;
    json.Field("recordTag", HexOf(std::as_bytes(std::span(r.recordTag))));
    json.Field("tagFill", HexOf(r.tagFill));
    json.Field("keptWord", r.keptWord);
    json.Field("preset1", r.preset1);
    json.Field("preset2", r.preset2);
    json.Field("preset3", r.preset3);
    json.Field("preset4", r.preset4);
    json.Field("preset5", r.preset5);
    json.Field("familyName", ShownUtf8(r.familyName, edition));
    json.Field("familyReading", ShownUtf8(r.familyReading, edition));
    json.Field("givenName", ShownUtf8(r.givenName, edition));
    json.Field("givenReading", ShownUtf8(r.givenReading, edition));
    json.Key("biography").BeginArray();
    for (const auto& line : r.biography)
        json.String(ShownUtf8(line, edition));
    json.EndArray();
    json.Key("lineBreak").BeginArray();
    for (const auto b : r.lineBreak)
        json.Number(b);
    json.EndArray();
    json.Field("clearedBytes", HexOf(r.clearedBytes));
    json.Field("gender", r.gender);
    json.Field("portraitNumber", r.portraitNumber);
    json.Field("birthYear", r.birthYear);
    json.Field("deathYear", r.deathYear);
    json.Field("origin", r.origin);
    json.Field("clearedLong", r.clearedLong);
    json.Field("fatherOfficer", r.fatherOfficer);
    json.Field("affinityOfficer", r.affinityOfficer);
    json.Field("leadership", r.leadership);
    json.Field("valour", r.valour);
    json.Field("intellect", r.intellect);
    json.Field("politics", r.politics);
    json.Key("aptitude").BeginArray();
    for (const auto a : r.aptitude)
        json.Number(a);
    json.EndArray();

    WriteLink(json, "spareLink", slot.spareLink);
    WriteLink(json, "favouredOfficer", slot.favouredOfficer);
    WriteLink(json, "dislikedOfficer", slot.dislikedOfficer);

    const OfficerCompanion& c = slot.companion;
    json.Field("duty", c.duty);
    json.Field("homeCastle", c.homeCastle);
    json.Field("status", c.status);
    json.Field("officerId", c.officerId);
    json.Field("appearance", c.appearance);
    json.Field("voice", c.voice);
    json.Field("tactic", c.tactic);
    json.Field("keptShort", c.keptShort);
    json.Field("distribution", c.distribution);
    json.Field("bloodClan", c.bloodClan);
    json.Field("styleIndex", c.styleIndex);
}

}  // namespace kestrix::cli
