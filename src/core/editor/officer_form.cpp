/*
 * Copies an officer between a stored slot and the editor's values. ShowSlot fills an OfficerForm
 * from a slot in one display script and returns a ShownOfficer snapshot. BuildSlot writes values
 * back over a base slot; given that snapshot, it keeps the stored bytes of every text still equal
 * to what Show gave, and the stored portrait number while the portrait is unchanged.
 * SwitchFormScript re-shows the snapshot in the new script so that this comparison still holds
 * after a switch. StoresEmptyName runs Build's store rule on the names alone.
 */
#include "core/editor/officer_form.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "core/editor/ability_values.h"
#include "core/officer/officer_text.h"
#include "core/text/text.h"

namespace kestrix {

namespace {

constexpr std::int32_t kFirstDistribution = DistributedNames::kFirstDistribution;
// Bounds of the year scroll bar; 1 .. 9999 also bounds the years the sheet and the checks accept.
constexpr std::int32_t kScrollMin = 1;
constexpr std::int32_t kScrollMax = 9999;
// Upper bound of the lifespan bar; a longer lifespan still shows in full in its text box.
constexpr std::int32_t kLifespanBarMax = 110;

std::string Decimal(std::int64_t value) {
    return std::to_string(value);
}

// A stored field decoded for the edition and then put into the display script.
std::string ShowField(std::span<const char> field, Edition edition, UiScript script) {
    return ToUiScript(ShowText(field, edition), script);
}

// The officer box k for officer number v: the number and, when v names a roster row, its name and
// portrait.
void ShowRelated(std::int32_t v, const HistoricalRoster& roster, RelatedOfficerView& view) {
    // When the number names no roster row, or the roster has no cells for it, the box keeps what
    // ShowSlot put there: its number text, no name and no picture.
    const auto row = HistoricalRoster::RowOfOfficer(v);
    const RosterRow* cells = row ? roster.Row(*row) : nullptr;
    if (cells == nullptr)
        return;
    view.name = roster.ShownName(*row);
    view.picture = RosterPicture(*row, *cells);
    view.number = Decimal(v);
}

std::size_t LineOf(OfficerText text) {
    // The biography texts follow Biography1 in the enum, so the offset from it is the line index:
    // Biography3 gives 2.
    return static_cast<std::size_t>(text) - static_cast<std::size_t>(OfficerText::Biography1);
}

// The store rule for a name or reading.
template <std::size_t N>
void StoreName(TextBytes<N>& field, OfficerText text, const OfficerForm& values, Edition edition) {
    // The text is trimmed of spaces before it leaves the display script, so the stored name
    // carries no leading or trailing spaces.
    StoreText(field, FromUiScript(TrimSpaces(TextOf(values, text)), values.script), edition, true);
}

// A name or reading: the bytes of the slot shown when Build keeps them, else the store rule.
template <std::size_t N>
void BuildName(TextBytes<N>& field, OfficerText text, const OfficerForm& values, Edition edition,
               const ShownOfficer* shown, TextBytes<N> OfficerRecord::*member) {
    // The member pointer picks the same field from the shown slot, so kept bytes always come from
    // the field being built.
    if (KeepsStoredText(values, shown, text))
        field = shown->slot.record.*member;
    else
        StoreName(field, text, values, edition);
}

void BuildBiographyLine(OfficerRecord& record, OfficerText text, const OfficerForm& values,
                        Edition edition, const ShownOfficer* shown) {
    const std::size_t line = LineOf(text);
    // KeepsStoredText is true only with a shown officer, so shown is dereferenced only on this
    // branch.
    if (KeepsStoredText(values, shown, text)) {
        const auto& kept = shown->slot.record.biography[line];
        record.biography[line] = kept;
        // Only lines that have a lineBreak entry get their break recomputed from the kept bytes.
        if (line < record.lineBreak.size()) {
            // The kept text runs to its first NUL, or over the whole field when it has none.
            const auto length =
                static_cast<std::size_t>(std::find(kept.begin(), kept.end(), '\0') - kept.begin());
            record.lineBreak[line] = LineBreakOf(std::string_view(kept.data(), length));
        }
        return;
    }
    StoreBiographyLine(record, line, FromUiScript(TextOf(values, text), values.script), edition);
}

void BuildLink(OfficerLink& link, const std::string& box) {
    // A box that reads as −1 clears the flag and leaves the link's old value in place; any other
    // number sets the flag to 1 and stores the number.
    const std::int32_t number = NumberOfText(box);
    if (number != -1) {
        link.flag = 1;
        link.value = number;
    } else {
        link.flag = 0;
    }
}

}  // namespace

OfficerText BiographyLineText(std::size_t line) {
    return static_cast<OfficerText>(static_cast<std::size_t>(OfficerText::Biography1) + line);
}

// Both names share the name field and both readings share the reading field; every other text is a
// biography line.
GameTextField FieldOf(OfficerText text) {
    switch (text) {
        case OfficerText::FamilyName:
        case OfficerText::GivenName:
            return kOfficerNameField;
        case OfficerText::FamilyReading:
        case OfficerText::GivenReading:
            return kOfficerReadingField;
        default:
            return kBiographyLineField;
    }
}

// The biography texts reach the default case and are found by their offset from Biography1.
const std::string& TextOf(const OfficerForm& values, OfficerText text) {
    switch (text) {
        case OfficerText::FamilyName:
            return values.names[0];
        case OfficerText::GivenName:
            return values.names[1];
        case OfficerText::FamilyReading:
            return values.readings[0];
        case OfficerText::GivenReading:
            return values.readings[1];
        default:
            return values.biography[LineOf(text)];
    }
}

std::string& TextOf(OfficerForm& values, OfficerText text) {
    // The const lookup is reused; because values is itself non-const here, the reference it
    // returns may be written through.
    return const_cast<std::string&>(TextOf(std::as_const(values), text));
}

// The scripts must match as well as the texts, because the same bytes mean different characters in
// GB and in BIG5.
bool KeepsStoredText(const OfficerForm& values, const ShownOfficer* shown, OfficerText text) {
    return shown != nullptr && shown->form.script == values.script &&
           TextOf(values, text) == TextOf(shown->form, text);
}

ShownOfficer ShowSlot(const OfficerSlot& slot, Edition edition, UiScript script,
                      const HistoricalRoster& roster, OfficerForm& form) {
    const OfficerRecord& r = slot.record;
    const OfficerCompanion& c = slot.companion;
    form.script = script;

    // The list window's clears before the copy.
    form.related = {};
    form.biography = {};

    form.names = {ShowField(r.familyName, edition, script),
                  ShowField(r.givenName, edition, script)};
    form.readings = {ShowField(r.familyReading, edition, script),
                     ShowField(r.givenReading, edition, script)};
    form.selectedGender = r.gender;
    form.selectedOrigin = r.origin;
    form.selectedVoice = c.voice;
    form.selectedStatus = c.status;

    if (const auto portrait = ShowStoredPortrait(r.portraitNumber)) {
        form.selectedPortrait = portrait->selection;
        form.portraitPicture = portrait->picture;
    } else {
        // Nothing to draw: the box is cleared rather than left with another officer's face.
        form.portraitPicture.reset();
    }

    for (int k = 0; k < kAbilityCount; ++k)
        form.abilities[static_cast<std::size_t>(k)] = Decimal(AbilityField(slot, k));
    form.aptitudes = r.aptitude;
    form.tactic = c.tactic;

    form.related[kAffinityBox].number = Decimal(r.affinityOfficer);
    form.related[kFatherBox].number = Decimal(r.fatherOfficer);
    // The favoured and disliked boxes get a number only when their link has a value; otherwise
    // they keep the "-1" that the clear left.
    if (slot.favouredOfficer.HasValue()) {
        form.related[kFavouredBox].number = Decimal(slot.favouredOfficer.value);
    }
    if (slot.dislikedOfficer.HasValue()) {
        form.related[kDislikedBox].number = Decimal(slot.dislikedOfficer.value);
    }

    // A non-empty line fills and enables its box. An empty line disables boxes 2 to 4 but leaves
    // the first box's enabled state as it was.
    for (std::size_t k = 0; k < kBiographyLines; ++k) {
        const std::string line = ShowText(r.biography[k], edition);
        if (!line.empty()) {
            form.biography[k] = ToUiScript(line, script);
            form.biographyEnabled[k] = true;
        } else if (k >= 1) {
            form.biographyEnabled[k] = false;
        }
    }

    // The difference is taken in 64 bits: birth 1534 with death 1582 gives a lifespan of 48.
    const std::int64_t lifespan = std::int64_t{r.deathYear} - r.birthYear;
    form.birthYear = Decimal(r.birthYear);
    form.deathYear = Decimal(r.deathYear);
    form.lifespan = Decimal(lifespan);
    // The scroll bars cannot hold values outside their range.
    form.yearBar = std::clamp(r.birthYear, kScrollMin, kScrollMax);
    form.lifespanBar =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(lifespan, kScrollMin, kLifespanBarMax));

    form.appearance = c.appearance;
    form.selectedCastle = c.homeCastle;
    form.castleName = ToUiScript(CastleName(c.homeCastle), script);

    // The names and pictures are looked up after all four numbers are written, so a number with no
    // roster row still shows in its box.
    ShowRelated(r.fatherOfficer, roster, form.related[kFatherBox]);
    ShowRelated(r.affinityOfficer, roster, form.related[kAffinityBox]);
    if (slot.favouredOfficer.HasValue()) {
        ShowRelated(slot.favouredOfficer.value, roster, form.related[kFavouredBox]);
    }
    if (slot.dislikedOfficer.HasValue()) {
        ShowRelated(slot.dislikedOfficer.value, roster, form.related[kDislikedBox]);
    }

    // The drop-down shows the item of a distribution value; the number box keeps any value from
    // 1500 on, so that a number beyond the list is not lost by the next store.
    form.distributionItem = DistributedNames::ItemOfDistribution(c.distribution).value_or(0);
    // Any value below the first distribution shows as "-1".
    form.distribution = c.distribution >= kFirstDistribution ? Decimal(c.distribution) : "-1";

    // The label follows the sign: any clan number from 0 on shows "有血族".
    form.bloodClanLabel = FixedTextInScript(c.bloodClan >= 0 ? "有血族" : "无血族", script);
    form.bloodClan = Decimal(c.bloodClan);
    form.style = c.styleIndex;

    // The snapshot holds copies of the slot and of the values Show gave.
    return ShownOfficer{slot, form};
}

OfficerForm SwitchFormScript(const OfficerForm& values, UiScript to, Edition edition,
                             const HistoricalRoster& roster, std::optional<ShownOfficer>& shown) {
    // The snapshot is re-shown into a copy of its own form, so the caller's values stay untouched;
    // after stays empty when nothing is shown.
    std::optional<ShownOfficer> after;
    if (shown) {
        OfficerForm again = shown->form;
        after = ShowSlot(shown->slot, edition, to, roster, again);
    }
    OfficerForm out = values;
    out.script = to;
    // A text is matched against the snapshot only while the snapshot is in the script the values
    // are in; otherwise it goes from its old script to Simplified and then into the new one.
    const auto follow = [&](std::string& text, const auto& field) {
        if (shown && after && shown->form.script == values.script && text == field(shown->form))
            text = field(after->form);
        else
            text = ToUiScript(FromUiScript(text, values.script), to);
    };
    for (std::size_t i = 0; i < 2; ++i) {
        follow(out.names[i], [i](const OfficerForm& f) { return f.names[i]; });
        follow(out.readings[i], [i](const OfficerForm& f) { return f.readings[i]; });
    }
    for (std::size_t i = 0; i < kBiographyLines; ++i)
        follow(out.biography[i], [i](const OfficerForm& f) { return f.biography[i]; });
    for (std::size_t k = 0; k < out.related.size(); ++k)
        follow(out.related[k].name, [k](const OfficerForm& f) { return f.related[k].name; });
    follow(out.castleName, [](const OfficerForm& f) { return f.castleName; });
    follow(out.bloodClanLabel, [](const OfficerForm& f) { return f.bloodClanLabel; });
    // The snapshot is replaced only after every text has been compared with the old one.
    shown = std::move(after);
    return out;
}

OfficerSlot BuildSlot(const OfficerForm& values, const OfficerSlot& base, int slotIndex,
                      Edition edition, const ShownOfficer* shown) {
    OfficerSlot slot = base;
    OfficerRecord& r = slot.record;
    OfficerCompanion& c = slot.companion;

    StampRecordHead(r);

    BuildName(r.familyName, OfficerText::FamilyName, values, edition, shown,
              &OfficerRecord::familyName);
    BuildName(r.familyReading, OfficerText::FamilyReading, values, edition, shown,
              &OfficerRecord::familyReading);
    BuildName(r.givenName, OfficerText::GivenName, values, edition, shown,
              &OfficerRecord::givenName);
    BuildName(r.givenReading, OfficerText::GivenReading, values, edition, shown,
              &OfficerRecord::givenReading);
    for (std::size_t line = 0; line < kBiographyLines; ++line)
        BuildBiographyLine(r, BiographyLineText(line), values, edition, shown);

    // These bytes and clearedLong are zeroed on every build, whatever the base slot held.
    r.clearedBytes = {};
    r.gender = values.selectedGender;

    // The stored number is kept only when the selection and the picture both match the snapshot.
    // Otherwise the selection is mapped, and when it maps to no number the base slot's number
    // stays.
    if (shown != nullptr && values.selectedPortrait == shown->form.selectedPortrait &&
        values.portraitPicture == shown->form.portraitPicture) {
        r.portraitNumber = shown->slot.record.portraitNumber;
    } else if (const auto number = StoredPortraitNumber(values.selectedPortrait)) {
        r.portraitNumber = *number;
    }

    // The death year is stored as its box reads; deriving it from the birth year and lifespan is
    // left to the caller.
    r.birthYear = NumberOfText(values.birthYear);
    r.deathYear = NumberOfText(values.deathYear);
    r.origin = values.selectedOrigin;
    r.clearedLong = 0;
    r.fatherOfficer = NumberOfText(values.related[kFatherBox].number);
    r.affinityOfficer = NumberOfText(values.related[kAffinityBox].number);
    for (int k = 0; k < kAbilityCount; ++k)
        AbilityField(slot, k) = NumberOfText(values.abilities[static_cast<std::size_t>(k)]);
    r.aptitude = values.aptitudes;

    // The spare link is cleared on every build, while the favoured and disliked links follow their
    // boxes.
    slot.spareLink.flag = 0;
    BuildLink(slot.favouredOfficer, values.related[kFavouredBox].number);
    BuildLink(slot.dislikedOfficer, values.related[kDislikedBox].number);

    c.homeCastle = values.selectedCastle;
    c.status = values.selectedStatus;
    // The id follows the slot index it is built for: slot 3 gets 10003.
    c.officerId = 10000 + slotIndex;
    c.appearance = values.appearance;
    c.voice = values.selectedVoice;
    c.tactic = static_cast<std::int16_t>(values.tactic);
    const std::int32_t distribution = NumberOfText(values.distribution);
    // Anything below the first distribution, including the "-1" of an empty choice, is stored as
    // −1.
    c.distribution = distribution < kFirstDistribution ? -1 : distribution;
    c.bloodClan = NumberOfText(values.bloodClan);
    // −1 would end the officer list of the edit-data file at this officer.
    c.styleIndex = values.style < 0 ? 0 : values.style;
    return slot;
}

bool StoresEmptyName(const OfficerForm& values, Edition edition, const ShownOfficer* shown) {
    // The name is stored into a scratch field with Build's rule and shown back; an empty result
    // means no character of it reaches the game. A kept name is never judged empty.
    const auto empty = [&](OfficerText name) {
        if (KeepsStoredText(values, shown, name))
            return false;
        TextBytes<kNameWidth> field{};
        StoreName(field, name, values, edition);
        return ShowText(field, edition).empty();
    };
    return empty(OfficerText::FamilyName) || empty(OfficerText::GivenName);
}

}  // namespace kestrix
