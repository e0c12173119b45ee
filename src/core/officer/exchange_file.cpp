/*
 * Checks, reads and writes single-officer exchange files: a 16-byte header followed by one officer
 * slot in the record layer's format. ExchangeDamage decides whether the bytes form one whole file.
 * ReadExchangeFile parses into the shared buffer only after that check passes. WriteExchangeFile
 * stamps the header and saves the image that ExchangeImage builds.
 */
#include "core/officer/exchange_file.h"

#include <algorithm>
#include <cstring>

#include "core/io/messages.h"
#include "core/officer/edit_data_file.h"

namespace kestrix {

ExchangeRead ParseExchange(std::span<const std::uint8_t> data, ExchangeFile& buffer) {
    ExchangeRead result;
    // The buffer is cleared first, so a header shorter than 16 bytes leaves zeros rather than the
    // previous file's bytes.
    buffer.header.fill(0);
    std::copy_n(data.begin(), std::min(data.size(), kExchangeHeaderSize), buffer.header.begin());
    const SlotRead read = ReadSlot(data, kExchangeHeaderSize, buffer.slot);
    // A short header alone makes the read incomplete, even though ReadSlot still runs from offset
    // 16 and reads nothing there.
    result.complete = data.size() >= kExchangeHeaderSize && read.complete;
    return result;
}

std::optional<std::string> ExchangeDamage(std::span<const std::uint8_t> data) {
    constexpr std::size_t kWholeMinimum = kExchangeHeaderSize + kMinSlotSize;
    constexpr std::size_t kWholeMaximum = kExchangeHeaderSize + kMaxSlotSize;
    // This size check comes first, so the 13-byte memcmp below never reads past the data.
    if (data.size() < kWholeMinimum)
        return msg::Fill(msg::kExchangeTooShort,
                         {std::to_string(data.size()), std::to_string(kWholeMinimum)});
    if (std::memcmp(data.data(), kFileTag, kFileTagSize) != 0)
        return std::string(msg::kExchangeNoTag);
    ExchangeFile probe;
    // The probe's link flags fix the slot's true length. With all three flags at 1 the file needs
    // 16 + 383 = 399 bytes, not the 387 minimum.
    if (!ParseExchange(data, probe).complete)
        return msg::Fill(msg::kExchangeTooShort,
                         {std::to_string(data.size()),
                          std::to_string(kExchangeHeaderSize + probe.slot.StoredSize())});
    if (data.size() > kWholeMaximum)
        return msg::Fill(msg::kExchangeTooLong, {std::to_string(kWholeMaximum)});
    return std::nullopt;
}

Outcome<> ReadExchangeFile(const std::filesystem::path& path, ExchangeFile& buffer) {
    // One byte more than the largest whole file tells a longer file from a whole one.
    const auto bytes = ReadFileBytes(path, kExchangeHeaderSize + kMaxSlotSize + 1);
    if (!bytes)
        return Problem{msg::kExchangeUnreadable, path, bytes.problem().reason,
                       bytes.problem().kind};
    if (std::optional<std::string> damage = ExchangeDamage(*bytes))
        return Problem{msg::kExchangeDamaged, path, std::move(*damage), ProblemKind::Damaged};
    // Parsing happens only after the damage check, so a refused file leaves the caller's buffer as
    // it was.
    ParseExchange(*bytes, buffer);
    return {};
}

Bytes ExchangeImage(const ExchangeFile& buffer) {
    Bytes out(buffer.header.begin(), buffer.header.end());
    WriteSlot(buffer.slot, out);
    return out;
}

Outcome<> WriteExchangeFile(const std::filesystem::path& path, ExchangeFile& buffer) {
    std::memcpy(buffer.header.data(), kFileTag, kFileTagSize);
    // Bytes 13..15 become spaces, whatever the imported header held there.
    std::fill(buffer.header.begin() + kFileTagSize, buffer.header.end(), std::uint8_t{0x20});
    return SaveKeepingTail(path, ExchangeImage(buffer));
}

}  // namespace kestrix
