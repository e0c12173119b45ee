#include "core/officer/officer_record.h"

#include <algorithm>
#include <cstring>

namespace kestrix {

namespace {

// Reads little-endian fields one after another from a fixed buffer.
class FieldReader {
  public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int16_t I16() {
        const auto v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return static_cast<std::int16_t>(v);
    }
    std::int32_t I32() {
        const std::uint32_t v = static_cast<std::uint32_t>(bytes_[pos_]) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
        pos_ += 4;
        return static_cast<std::int32_t>(v);
    }
    template <typename T, std::size_t N>
    void Raw(std::array<T, N>& into) {
        static_assert(sizeof(T) == 1);
        std::memcpy(into.data(), bytes_.data() + pos_, N);
        pos_ += N;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

void PutI16(Bytes& out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
}

void PutI32(Bytes& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((u >> shift) & 0xFF));
    }
}

template <typename T, std::size_t N>
void PutRaw(Bytes& out, const std::array<T, N>& bytes) {
    static_assert(sizeof(T) == 1);
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    out.insert(out.end(), p, p + N);
}

// Copies up to `n` bytes of `data` from `offset` into `into`, zero-filling what the data lacks.
// Returns how many bytes came from the data.
std::size_t Take(std::span<const std::uint8_t> data, std::size_t offset, std::uint8_t* into,
                 std::size_t n) {
    const std::size_t avail = offset < data.size() ? std::min(n, data.size() - offset) : 0;
    if (avail > 0)
        std::memcpy(into, data.data() + offset, avail);
    std::fill(into + avail, into + n, std::uint8_t{0});
    return avail;
}

std::int32_t LinkWord(const std::array<std::uint8_t, 4>& b) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
        (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

}  // namespace

std::size_t OfficerSlot::StoredSize() const {
    return kOfficerRecordSize + spareLink.StoredSize() + favouredOfficer.StoredSize() +
           dislikedOfficer.StoredSize() + kOfficerCompanionSize;
}

void ReadRecord(std::span<const std::uint8_t, kOfficerRecordSize> bytes, OfficerRecord& r) {
    FieldReader in(bytes);
    in.Raw(r.recordTag);
    in.Raw(r.tagFill);
    r.keptWord = in.I16();
    r.preset1 = in.I32();
    r.preset2 = in.I32();
    r.preset3 = in.I32();
    r.preset4 = in.I32();
    r.preset5 = in.I32();
    in.Raw(r.familyName);
    in.Raw(r.familyReading);
    in.Raw(r.givenName);
    in.Raw(r.givenReading);
    for (std::size_t i = 0; i < kBiographyLines; ++i) {
        in.Raw(r.biography[i]);
        if (i < r.lineBreak.size()) {
            std::array<std::uint8_t, 1> b{};
            in.Raw(b);
            r.lineBreak[i] = b[0];
        }
    }
    in.Raw(r.clearedBytes);
    r.gender = in.I32();
    r.portraitNumber = in.I32();
    r.birthYear = in.I32();
    r.deathYear = in.I32();
    r.origin = in.I32();
    r.clearedLong = in.I32();
    r.fatherOfficer = in.I32();
    r.affinityOfficer = in.I32();
    r.leadership = in.I32();
    r.valour = in.I32();
    r.intellect = in.I32();
    r.politics = in.I32();
    for (auto& a : r.aptitude)
        a = in.I32();
}

void WriteRecord(const OfficerRecord& r, Bytes& out) {
    PutRaw(out, r.recordTag);
    PutRaw(out, r.tagFill);
    PutI16(out, r.keptWord);
    PutI32(out, r.preset1);
    PutI32(out, r.preset2);
    PutI32(out, r.preset3);
    PutI32(out, r.preset4);
    PutI32(out, r.preset5);
    PutRaw(out, r.familyName);
    PutRaw(out, r.familyReading);
    PutRaw(out, r.givenName);
    PutRaw(out, r.givenReading);
    for (std::size_t i = 0; i < kBiographyLines; ++i) {
        PutRaw(out, r.biography[i]);
        if (i < r.lineBreak.size())
            out.push_back(r.lineBreak[i]);
    }
    PutRaw(out, r.clearedBytes);
    PutI32(out, r.gender);
    PutI32(out, r.portraitNumber);
    PutI32(out, r.birthYear);
    PutI32(out, r.deathYear);
    PutI32(out, r.origin);
    PutI32(out, r.clearedLong);
    PutI32(out, r.fatherOfficer);
    PutI32(out, r.affinityOfficer);
    PutI32(out, r.leadership);
    PutI32(out, r.valour);
    PutI32(out, r.intellect);
    PutI32(out, r.politics);
    for (auto a : r.aptitude)
        PutI32(out, a);
}

void ReadCompanion(std::span<const std::uint8_t, kOfficerCompanionSize> bytes,
                   OfficerCompanion& c) {
    FieldReader in(bytes);
    c.duty = in.I32();
    c.homeCastle = in.I32();
    c.status = in.I32();
    c.officerId = in.I32();
    c.appearance = in.I32();
    c.voice = in.I32();
    c.tactic = in.I16();
    c.keptShort = in.I16();
    c.distribution = in.I32();
    c.bloodClan = in.I32();
    c.styleIndex = in.I32();
}

void WriteCompanion(const OfficerCompanion& c, Bytes& out) {
    PutI32(out, c.duty);
    PutI32(out, c.homeCastle);
    PutI32(out, c.status);
    PutI32(out, c.officerId);
    PutI32(out, c.appearance);
    PutI32(out, c.voice);
    PutI16(out, c.tactic);
    PutI16(out, c.keptShort);
    PutI32(out, c.distribution);
    PutI32(out, c.bloodClan);
    PutI32(out, c.styleIndex);
}

SlotRead ReadSlot(std::span<const std::uint8_t> data, std::size_t offset, OfficerSlot& slot) {
    SlotRead result;
    std::size_t pos = offset;
    std::size_t wanted = 0;
    auto take = [&](std::uint8_t* into, std::size_t n) {
        const std::size_t got = Take(data, pos, into, n);
        wanted += n;
        result.size += got;
        pos += n;
    };

    std::array<std::uint8_t, kOfficerRecordSize> record{};
    take(record.data(), record.size());
    ReadRecord(record, slot.record);

    for (OfficerLink* link : {&slot.spareLink, &slot.favouredOfficer, &slot.dislikedOfficer}) {
        std::array<std::uint8_t, 4> word{};
        take(word.data(), word.size());
        link->flag = LinkWord(word);
        if (link->HasValue()) {
            take(word.data(), word.size());
            link->value = LinkWord(word);
        }
    }

    std::array<std::uint8_t, kOfficerCompanionSize> companion{};
    take(companion.data(), companion.size());
    ReadCompanion(companion, slot.companion);

    result.complete = result.size == wanted;
    return result;
}

void WriteSlot(const OfficerSlot& slot, Bytes& out) {
    WriteRecord(slot.record, out);
    for (const OfficerLink* link :
         {&slot.spareLink, &slot.favouredOfficer, &slot.dislikedOfficer}) {
        PutI32(out, link->flag);
        if (link->HasValue())
            PutI32(out, link->value);
    }
    WriteCompanion(slot.companion, out);
}

}  // namespace kestrix
