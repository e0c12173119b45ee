// Exchange files (.13B, .13P): the read of header and slot, the texts the editor shows, and the
// byte-for-byte rule for the slot written back by an export of the same buffer.

#include <algorithm>

#include "core/editor/name_tables.h"
#include "core/officer/exchange_file.h"
#include "core/text/game_text.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadCodeTablesOnce();
    const std::span<const std::uint8_t> input(data, size);
    ExchangeFile buffer;
    const bool whole = !ExchangeDamage(input);
    const auto read = ReadExchangeFile(fuzz::WriteScratchFile("fuzz.13B", input), buffer);
    fuzz::Require(read.ok() == whole, "a file is read exactly when it is a whole exchange file");
    if (!read)
        return 0;
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        (void)DisplayNameOf(buffer.slot, edition);
        for (const auto& line : buffer.slot.record.biography)
            (void)ShowText(line, edition);
    }
    const Bytes image = ExchangeImage(buffer);
    const std::size_t slotEnd = kExchangeHeaderSize + buffer.slot.StoredSize();
    fuzz::Require(image.size() == slotEnd && slotEnd <= size, "exchange image size");
    fuzz::Require(std::equal(image.begin() + kExchangeHeaderSize, image.end(),
                             input.begin() + kExchangeHeaderSize),
                  "the slot is not written back as the bytes it was read from");
    return 0;
}
