// The text conversions: between GBK and Shift-JIS, GB2312 and BIG5, Simplified and Traditional
// forms, code page 936 and UTF-8, and the store and show rules of the records' fixed-width fields.

#include <string>
#include <string_view>

#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "core/text/game_text.h"
#include "core/text/text.h"
#include "fuzz/fuzz_support.h"

using namespace kestrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadCodeTablesOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)GbkToSjis(text);
    (void)SjisToGbk(text);
    (void)GbToBig5(text);
    (void)Big5ToGb(text);
    for (const int mode : {1, 2}) {
        (void)ToTraditional(text, mode);
        (void)ToSimplified(text, mode);
    }
    (void)Cp936ToUtf8(text);
    (void)Utf8ToCp936(text);
    (void)Big5ToUtf8(text);
    (void)Utf8ToBig5(text);
    (void)AnsiLength(text);
    (void)NumberOfText(text);
    for (const Edition edition : {kEditionJP, kEditionTC}) {
        (void)ToGameText(text, edition);
        (void)FromGameText(text, edition);
        for (const std::size_t width : {std::size_t{0}, std::size_t{1}, std::size_t{15}}) {
            fuzz::Require(StoreText(text, width, edition, true).size() == width,
                          "a stored text does not fill its field exactly");
        }
        (void)ShowText(std::span<const char>(text.data(), text.size()), edition);
    }
    return 0;
}
