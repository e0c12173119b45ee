#include "core/editor/officer_form.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/config/paths.h"
#include "core/encoding/unicode.h"
#include "core/officer/officer_text.h"

namespace kestrix {

namespace {

constexpr std::int32_t kFirstDistribution = DistributedNames::kFirstDistribution;
constexpr std::int32_t kScrollMin = 1;
constexpr std::int32_t kScrollMax = 9999;
constexpr std::int32_t kLifespanBarMax = 110;

std::string Decimal(std::int64_t value) {
    return std::to_string(value);
}

std::string ShowField(std::span<const char> field, Edition edition, UiScript script) {
    return ToUiScript(ShowText(field, edition), script);
}

// The officer box k for officer number v: the number and, when v names a roster row, its name and
// portrait.
void ShowRelated(std::int32_t v, const HistoricalRoster& roster, RelatedOfficerView& view) {
    const auto row = HistoricalRoster::RowOfOfficer(v);
    const RosterRow* cells = row ? roster.Row(*row) : nullptr;
    if (cells == nullptr)
        return;
    view.name = cells->name;
    const std::int32_t portrait = NumberOfText(cells->portraitNumber);
    if (*row >= HistoricalRoster::kFirstNewOfficerRow) {
        // A new officer's row holds the number its record stores, in the record's numbering.
        const auto shown = ShowStoredPortrait(portrait);
        view.picture = shown ? std::optional(shown->picture) : std::nullopt;
    } else {
        view.picture = PictureOfSelection(RosterPortraitIndex(portrait));
    }
    view.number = Decimal(v);
}

// A name or reading: the bytes of the slot shown when its text is unchanged, else the store rule.
template <std::size_t N>
void BuildName(TextBytes<N>& field, const std::string& value, const OfficerForm& values,
               Edition edition, const ShownOfficer* shown, const TextBytes<N>* shownField,
               const std::string* shownValue) {
    if (shown != nullptr && shown->form.script == values.script && value == *shownValue) {
        field = *shownField;
        return;
    }
    StoreText(field, FromUiScript(TrimSpaces(value), values.script), edition, true);
}

void BuildBiographyLine(OfficerRecord& record, std::size_t line, const OfficerForm& values,
                        Edition edition, const ShownOfficer* shown) {
    const std::string& value = values.biography[line];
    if (shown != nullptr && shown->form.script == values.script &&
        value == shown->form.biography[line]) {
        const auto& kept = shown->slot.record.biography[line];
        record.biography[line] = kept;
        if (line < record.lineBreak.size()) {
            const auto length =
                static_cast<std::size_t>(std::find(kept.begin(), kept.end(), '\0') - kept.begin());
            record.lineBreak[line] = LineBreakOf(std::string_view(kept.data(), length));
        }
        return;
    }
    StoreBiographyLine(record, line, FromUiScript(value, values.script), edition);
}

void BuildLink(OfficerLink& link, const std::string& box) {
    const std::int32_t number = NumberOfText(box);
    if (number != -1) {
        link.flag = 1;
        link.value = number;
    } else {
        link.flag = 0;
    }
}

}  // namespace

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

    form.abilities = {Decimal(r.leadership), Decimal(r.valour), Decimal(r.intellect),
                      Decimal(r.politics), Decimal(c.duty)};
    form.aptitudes = r.aptitude;
    form.tactic = c.tactic;

    form.related[kAffinityBox].number = Decimal(r.affinityOfficer);
    form.related[kFatherBox].number = Decimal(r.fatherOfficer);
    if (slot.favouredOfficer.HasValue()) {
        form.related[kFavouredBox].number = Decimal(slot.favouredOfficer.value);
    }
    if (slot.dislikedOfficer.HasValue()) {
        form.related[kDislikedBox].number = Decimal(slot.dislikedOfficer.value);
    }

    for (std::size_t k = 0; k < kBiographyLines; ++k) {
        const std::string line = ShowText(r.biography[k], edition);
        if (!line.empty()) {
            form.biography[k] = ToUiScript(line, script);
            form.biographyEnabled[k] = true;
        } else if (k >= 1) {
            form.biographyEnabled[k] = false;
        }
    }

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
    form.distribution = c.distribution >= kFirstDistribution ? Decimal(c.distribution) : "-1";

    form.bloodClanLabel = Utf8ToCp936(c.bloodClan >= 0 ? "有血族" : "无血族");
    form.bloodClan = Decimal(c.bloodClan);
    form.style = c.styleIndex;

    return ShownOfficer{slot, form};
}

OfficerSlot BuildSlot(const OfficerForm& values, const OfficerSlot& base, int slotIndex,
                      Edition edition, const ShownOfficer* shown) {
    OfficerSlot slot = base;
    OfficerRecord& r = slot.record;
    OfficerCompanion& c = slot.companion;

    StampRecordHead(r);

    const OfficerRecord* kept = shown != nullptr ? &shown->slot.record : nullptr;
    const OfficerForm* before = shown != nullptr ? &shown->form : nullptr;
    BuildName(r.familyName, values.names[0], values, edition, shown,
              kept ? &kept->familyName : nullptr, before ? &before->names[0] : nullptr);
    BuildName(r.familyReading, values.readings[0], values, edition, shown,
              kept ? &kept->familyReading : nullptr, before ? &before->readings[0] : nullptr);
    BuildName(r.givenName, values.names[1], values, edition, shown,
              kept ? &kept->givenName : nullptr, before ? &before->names[1] : nullptr);
    BuildName(r.givenReading, values.readings[1], values, edition, shown,
              kept ? &kept->givenReading : nullptr, before ? &before->readings[1] : nullptr);
    for (std::size_t line = 0; line < kBiographyLines; ++line) {
        BuildBiographyLine(r, line, values, edition, shown);
    }

    r.clearedBytes = {};
    r.gender = values.selectedGender;

    if (shown != nullptr && values.selectedPortrait == shown->form.selectedPortrait &&
        values.portraitPicture == shown->form.portraitPicture) {
        r.portraitNumber = shown->slot.record.portraitNumber;
    } else if (const auto number = StoredPortraitNumber(values.selectedPortrait)) {
        r.portraitNumber = *number;
    }

    r.birthYear = NumberOfText(values.birthYear);
    r.deathYear = NumberOfText(values.deathYear);
    r.origin = values.selectedOrigin;
    r.clearedLong = 0;
    r.fatherOfficer = NumberOfText(values.related[kFatherBox].number);
    r.affinityOfficer = NumberOfText(values.related[kAffinityBox].number);
    r.leadership = NumberOfText(values.abilities[0]);
    r.valour = NumberOfText(values.abilities[1]);
    r.intellect = NumberOfText(values.abilities[2]);
    r.politics = NumberOfText(values.abilities[3]);
    r.aptitude = values.aptitudes;

    slot.spareLink.flag = 0;
    BuildLink(slot.favouredOfficer, values.related[kFavouredBox].number);
    BuildLink(slot.dislikedOfficer, values.related[kDislikedBox].number);

    c.duty = NumberOfText(values.abilities[4]);
    c.homeCastle = values.selectedCastle;
    c.status = values.selectedStatus;
    c.officerId = 10000 + slotIndex;
    c.appearance = values.appearance;
    c.voice = values.selectedVoice;
    c.tactic = static_cast<std::int16_t>(values.tactic);
    const std::int32_t distribution = NumberOfText(values.distribution);
    c.distribution = distribution < kFirstDistribution ? -1 : distribution;
    c.bloodClan = NumberOfText(values.bloodClan);
    // −1 would end the officer list of the edit-data file at this officer.
    c.styleIndex = values.style < 0 ? 0 : values.style;
    return slot;
}

}  // namespace kestrix
