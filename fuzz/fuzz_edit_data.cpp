// The edit-data file EDATA000.13q: the parse every load runs, the texts the editor shows, and the
// byte-for-byte rule: the officers that were read are written back as exactly the bytes they came
// from (only the 13-byte file tag is reset).

#include <algorithm>
#include <memory>

#include "core/editor/name_tables.h"
#include "core/officer/edit_data_file.h"
#include "core/text/game_text.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadCodeTablesOnce();
    const std::span<const std::uint8_t> input(data, size);
    auto table = std::make_unique<OfficerTable>();
    ParseEditData(input, *table);
    fuzz::Require(table->officerCount >= 0 && table->officerCount <= kTableSlots,
                  "officer count outside the table");

    std::size_t officersEnd = kEditDataHeaderSize;
    for (int s = 0; s < table->officerCount; ++s) {
        const OfficerSlot& slot = table->slots[static_cast<std::size_t>(s)];
        officersEnd += slot.StoredSize();
        for (const Edition edition : {kEditionJP, kEditionTC}) {
            (void)DisplayNameOf(slot, edition);
            for (const auto& line : slot.record.biography)
                (void)ShowText(line, edition);
        }
    }
    fuzz::Require(officersEnd <= size || table->officerCount == 0, "officers beyond the input");

    const Bytes image = EditDataImage(*table);
    if (table->officerCount > 0) {
        fuzz::Require(std::equal(image.begin() + kFileTagSize,
                                 image.begin() + static_cast<std::ptrdiff_t>(officersEnd),
                                 input.begin() + kFileTagSize),
                      "officers are not written back as the bytes they were read from");
    }
    return 0;
}
