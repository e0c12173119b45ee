#include "core/officer/exchange_file.h"

#include <algorithm>
#include <cstring>

#include "core/io/messages.h"
#include "core/officer/edit_data_file.h"

namespace kestrix {

ExchangeRead ParseExchange(std::span<const std::uint8_t> data, ExchangeFile& buffer) {
    ExchangeRead result;
    buffer.header.fill(0);
    std::copy_n(data.begin(), std::min(data.size(), kExchangeHeaderSize), buffer.header.begin());
    const SlotRead read = ReadSlot(data, kExchangeHeaderSize, buffer.slot);
    result.complete = data.size() >= kExchangeHeaderSize && read.complete;
    return result;
}

Outcome<ExchangeRead> ReadExchangeFile(const std::filesystem::path& path, ExchangeFile& buffer) {
    const auto bytes = ReadFileBytes(path, kExchangeHeaderSize + kMaxSlotSize);
    if (!bytes)
        return Problem{msg::kExchangeUnreadable, path, {}};
    return ParseExchange(*bytes, buffer);
}

Bytes ExchangeImage(const ExchangeFile& buffer) {
    Bytes out(buffer.header.begin(), buffer.header.end());
    WriteSlot(buffer.slot, out);
    return out;
}

Outcome<> WriteExchangeFile(const std::filesystem::path& path, ExchangeFile& buffer) {
    std::memcpy(buffer.header.data(), kFileTag, kFileTagSize);
    std::fill(buffer.header.begin() + kFileTagSize, buffer.header.end(), std::uint8_t{0x20});
    return SaveKeepingTail(path, ExchangeImage(buffer));
}

}  // namespace kestrix
