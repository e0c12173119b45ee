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

// Writes little-endian fields one after another into space already made in the output.
class FieldWriter {
  public:
    FieldWriter(Bytes& out, std::size_t size) : out_(out), pos_(out.size()) {
        out.resize(out.size() + size);
    }

    void I16(std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        out_[pos_++] = static_cast<std::uint8_t>(u & 0xFF);
        out_[pos_++] = static_cast<std::uint8_t>(u >> 8);
    }
    void I32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            out_[pos_++] = static_cast<std::uint8_t>((u >> shift) & 0xFF);
        }
    }
    void U8(std::uint8_t v) { out_[pos_++] = v; }
    template <typename T, std::size_t N>
    void Raw(const std::array<T, N>& bytes) {
        static_assert(sizeof(T) == 1);
        std::memcpy(out_.data() + pos_, bytes.data(), N);
        pos_ += N;
    }

  private:
    Bytes& out_;
    std::size_t pos_;
};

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

void WriteRecord(const OfficerRecord& r, Bytes& bytes) {
    FieldWriter out(bytes, kOfficerRecordSize);
    out.Raw(r.recordTag);
    out.Raw(r.tagFill);
    out.I16(r.keptWord);
    out.I32(r.preset1);
    out.I32(r.preset2);
    out.I32(r.preset3);
    out.I32(r.preset4);
    out.I32(r.preset5);
    out.Raw(r.familyName);
    out.Raw(r.familyReading);
    out.Raw(r.givenName);
    out.Raw(r.givenReading);
    for (std::size_t i = 0; i < kBiographyLines; ++i) {
        out.Raw(r.biography[i]);
        if (i < r.lineBreak.size())
            out.U8(r.lineBreak[i]);
    }
    out.Raw(r.clearedBytes);
    out.I32(r.gender);
    out.I32(r.portraitNumber);
    out.I32(r.birthYear);
    out.I32(r.deathYear);
    out.I32(r.origin);
    out.I32(r.clearedLong);
    out.I32(r.fatherOfficer);
    out.I32(r.affinityOfficer);
    out.I32(r.leadership);
    out.I32(r.valour);
    out.I32(r.intellect);
    out.I32(r.politics);
    for (auto a : r.aptitude)
        out.I32(a);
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

void WriteCompanion(const OfficerCompanion& c, Bytes& bytes) {
    FieldWriter out(bytes, kOfficerCompanionSize);
    out.I32(c.duty);
    out.I32(c.homeCastle);
    out.I32(c.status);
    out.I32(c.officerId);
    out.I32(c.appearance);
    out.I32(c.voice);
    out.I16(c.tactic);
    out.I16(c.keptShort);
    out.I32(c.distribution);
    out.I32(c.bloodClan);
    out.I32(c.styleIndex);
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
    const std::array<const OfficerLink*, 3> links = {&slot.spareLink, &slot.favouredOfficer,
                                                     &slot.dislikedOfficer};
    std::size_t linkBytes = 0;
    for (const OfficerLink* link : links)
        linkBytes += link->StoredSize();
    FieldWriter words(out, linkBytes);
    for (const OfficerLink* link : links) {
        words.I32(link->flag);
        if (link->HasValue())
            words.I32(link->value);
    }
    WriteCompanion(slot.companion, out);
}

}  // namespace kestrix
