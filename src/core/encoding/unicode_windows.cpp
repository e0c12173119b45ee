// The Unicode edge on Windows: the system's code pages (936, 950, 932) through
// MultiByteToWideChar and WideCharToMultiByte, giving the bytes ICU gives on Linux.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/encoding/unicode.h"

namespace kestrix {

namespace {

constexpr UINT kGbk = 936;
constexpr UINT kBig5 = 950;
constexpr UINT kShiftJis = 932;

// The UTF-8 bytes of U+FFFD, which stands for every byte sequence a code page does not map.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Two-byte characters of a code page: which bytes may follow a lead byte.
bool IsTrailByte(UINT codePage, unsigned char b) {
    if (b >= 0x40 && b <= 0x7E)
        return true;
    switch (codePage) {
        case kBig5:
            return b >= 0xA1 && b <= 0xFE;
        case kShiftJis:
            return b >= 0x80 && b <= 0xFC;
        default:
            return b >= 0x80 && b <= 0xFE;
    }
}

// Single bytes that the code pages' published tables map to private-use characters, as ICU and
// Windows itself do, but that some implementations of the API (Wine's) leave unmapped.
std::optional<wchar_t> PrivateUseByte(UINT codePage, unsigned char b) {
    if (b == 0xFF && codePage == kGbk)
        return L'\xF8F5';
    if (b == 0xFF && codePage == kBig5)
        return L'\xF8F8';
    return std::nullopt;
}

std::optional<std::wstring> ToWide(UINT codePage, std::string_view text, DWORD flags) {
    if (text.empty())
        return std::wstring();
    const int n = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0);
    if (n <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), wide.data(),
                        n);
    return wide;
}

// UTF-16 to a code page: `usedDefault` tells whether a character had no form there ('?').
std::string FromWide(UINT codePage, std::wstring_view wide, bool* usedDefault) {
    if (wide.empty())
        return {};
    // UTF-8 takes neither flags nor a default character.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* defaultChar = utf8 ? nullptr : "?";
    BOOL used = FALSE;
    BOOL* usedPtr = utf8 ? nullptr : &used;
    const int n = WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, defaultChar, usedPtr);
    if (n <= 0)
        return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                        defaultChar, usedPtr);
    if (usedDefault != nullptr)
        *usedDefault = used != FALSE;
    return text;
}

// Code-page bytes to UTF-8. The whole text at once when it is all valid; otherwise character by
// character, so that only what does not map becomes U+FFFD. A lead byte followed by a byte that
// cannot trail it is a bad character of one byte, and the next byte is read afresh.
std::string CodePageToUtf8(UINT codePage, std::string_view text) {
    if (auto wide = ToWide(codePage, text, MB_ERR_INVALID_CHARS))
        return FromWide(CP_UTF8, *wide, nullptr);
    std::wstring wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (IsDBCSLeadByteEx(codePage, b) && i + 1 < text.size() &&
            IsTrailByte(codePage, static_cast<unsigned char>(text[i + 1]))) {
            length = 2;
        }
        if (auto unit = ToWide(codePage, text.substr(i, length), MB_ERR_INVALID_CHARS)) {
            wide += *unit;
        } else if (const auto privateUse = PrivateUseByte(codePage, b); privateUse && length == 1) {
            wide += *privateUse;
        } else {
            wide += L'\xFFFD';
        }
        i += length;
    }
    return FromWide(CP_UTF8, wide, nullptr);
}

// UTF-8 to a code page. Ill-formed UTF-8 becomes U+FFFD first (and so '?'), or with `exact`
// fails, as does a character the code page lacks.
std::optional<std::string> Utf8ToCodePage(UINT codePage, std::string_view utf8, bool exact) {
    std::wstring wide;
    if (IsValidUtf8(utf8)) {
        wide = ToWide(CP_UTF8, utf8, 0).value_or(std::wstring());
        utf8 = {};
    }
    for (std::string_view rest = utf8; !rest.empty();) {
        const Utf8Step step = NextUtf8Character(rest);
        if (step.valid) {
            wide += *ToWide(CP_UTF8, rest.substr(0, step.length), 0);
        } else if (exact) {
            return std::nullopt;
        } else {
            wide += L'\xFFFD';
        }
        rest.remove_prefix(step.length);
    }
    // No character beyond U+FFFF has a form in these code pages; each becomes one U+FFFD (one
    // '?'), not one per UTF-16 unit.
    std::wstring units;
    for (const wchar_t unit : wide) {
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            if (exact)
                return std::nullopt;
            if (unit <= 0xDBFF)
                units += L'\xFFFD';
        } else {
            units += unit;
        }
    }
    bool usedDefault = false;
    std::string out = FromWide(codePage, units, &usedDefault);
    if (exact && usedDefault)
        return std::nullopt;
    return out;
}

}  // namespace

std::string Cp936ToUtf8(std::string_view cp936) {
    return CodePageToUtf8(kGbk, cp936);
}
std::string Utf8ToCp936(std::string_view utf8) {
    return Utf8ToCodePage(kGbk, utf8, false).value_or(std::string());
}
std::string Big5ToUtf8(std::string_view big5) {
    return CodePageToUtf8(kBig5, big5);
}
std::string Utf8ToBig5(std::string_view utf8) {
    return Utf8ToCodePage(kBig5, utf8, false).value_or(std::string());
}
std::string SjisToUtf8(std::string_view sjis) {
    return CodePageToUtf8(kShiftJis, sjis);
}

std::optional<std::string> Utf8ToCp936Exact(std::string_view utf8) {
    return Utf8ToCodePage(kGbk, utf8, true);
}
std::optional<std::string> Utf8ToBig5Exact(std::string_view utf8) {
    return Utf8ToCodePage(kBig5, utf8, true);
}

std::string FoldCaseUtf8(std::string_view utf8) {
    const auto wide = ToWide(CP_UTF8, utf8, 0);
    if (!wide || wide->empty())
        return std::string(utf8);
    std::wstring lower(wide->size(), L'\0');
    const int n = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide->data(),
                                static_cast<int>(wide->size()), lower.data(),
                                static_cast<int>(lower.size()), nullptr, nullptr, 0);
    lower.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return FromWide(CP_UTF8, lower, nullptr);
}

}  // namespace kestrix
