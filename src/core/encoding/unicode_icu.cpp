#include "core/encoding/unicode.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace kestrix {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr OpenConverter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open(name, &status));
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

// Bytes the source code page does not map become U+FFFD. ICU's own substitute is U+001A for some
// code pages (Shift-JIS), a control character that would pass for a real byte 0x1A.
void ReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* status) {
    if (reason > UCNV_IRREGULAR)
        return;  // reset, close or clone: nothing to write
    static constexpr UChar kReplacement = 0xFFFD;
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
}

// Converts between two ICU converters, replacing what cannot be converted, or (exact) failing.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text,
                                   bool exact) {
    if (text.empty())
        return std::string();
    ConverterPtr target = OpenConverter(to);
    ConverterPtr source = OpenConverter(from);
    if (!target || !source)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    if (exact) {
        ucnv_setFromUCallBack(target.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                              &status);
        ucnv_setToUCallBack(source.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
    } else {
        ucnv_setToUCallBack(source.get(), ReplacementCharacter, nullptr, nullptr, nullptr, &status);
        // Shorter substitution for code pages so that a '?' stands in for an unmapped character.
        if (std::string_view(to) != "UTF-8")
            ucnv_setSubstChars(target.get(), "?", 1, &status);
    }
    status = U_ZERO_ERROR;
    std::string out;
    out.resize(text.size() * 4 + 16);
    char* outPtr = out.data();
    const char* inPtr = text.data();
    ucnv_convertEx(target.get(), source.get(), &outPtr, out.data() + out.size(), &inPtr,
                   text.data() + text.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                   &status);
    if (U_FAILURE(status))
        return std::nullopt;
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
    return out;
}

std::string Convert(const char* to, const char* from, std::string_view text) {
    return Convert(to, from, text, false).value_or(std::string());
}

}  // namespace

std::string Cp936ToUtf8(std::string_view cp936) {
    return Convert("UTF-8", "windows-936", cp936);
}
std::string Utf8ToCp936(std::string_view utf8) {
    return Convert("windows-936", "UTF-8", utf8);
}
std::string Big5ToUtf8(std::string_view big5) {
    return Convert("UTF-8", "windows-950", big5);
}
std::string Utf8ToBig5(std::string_view utf8) {
    return Convert("windows-950", "UTF-8", utf8);
}
std::string SjisToUtf8(std::string_view sjis) {
    std::string utf8 = Convert("UTF-8", "windows-31j", sjis);
    // ICU's windows-31j swaps three control codes the IBM way (0x1A -> U+001C, 0x1C -> U+007F,
    // 0x7F -> U+001A); Windows maps them to themselves. None of the three is ever a trail byte, and
    // as UTF-8 they are single bytes, so the swap is undone byte by byte.
    for (char& c : utf8) {
        if (c == '\x1C') {
            c = '\x1A';
        } else if (c == '\x7F') {
            c = '\x1C';
        } else if (c == '\x1A') {
            c = '\x7F';
        }
    }
    return utf8;
}

std::optional<std::string> Utf8ToCp936Exact(std::string_view utf8) {
    return Convert("windows-936", "UTF-8", utf8, true);
}
std::optional<std::string> Utf8ToBig5Exact(std::string_view utf8) {
    return Convert("windows-950", "UTF-8", utf8, true);
}

std::string FoldCaseUtf8(std::string_view utf8) {
    std::string folded;
    icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))
        .foldCase()
        .toUTF8String(folded);
    return folded;
}

}  // namespace kestrix
