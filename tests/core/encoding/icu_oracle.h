/*
 * Wraps one ICU converter, opened by name, as an independent oracle for single character codes and
 * whole texts. Both conversion callbacks are set to stop, so unmapped or malformed input makes a
 * call fail instead of producing substitute characters. Every conversion resets the converter
 * first, so no partial state from an earlier call leaks into the next. The converter is closed
 * through the unique_ptr's Closer when the codec is destroyed.
 */
#pragma once
// ICU's converters as an independent answer to "which character is this code" in the tests.

#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrix::test {

class IcuCodec {
  public:
    // Throws std::runtime_error carrying the converter name when ICU cannot open it, so a missing
    // converter stops the fixture at construction.
    explicit IcuCodec(const char* name) {
        UErrorCode status = U_ZERO_ERROR;
        converter_.reset(ucnv_open(name, &status));
        if (U_FAILURE(status) || !converter_)
            throw std::runtime_error(name);
        status = U_ZERO_ERROR;
        ucnv_setToUCallBack(converter_.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
        ucnv_setFromUCallBack(converter_.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr,
                              nullptr, &status);
    }

    // The single assigned, not user-defined character the bytes stand for.
    std::optional<char32_t> DecodeOne(std::string_view bytes) const {
        if (bytes.empty())
            return std::nullopt;
        // Eight UTF-16 units leave room for more than one character, so bytes that decode to
        // several characters reach the i != n check instead of failing on space.
        UChar units[8];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter_.get());
        const int32_t n = ucnv_toUChars(converter_.get(), units, 8, bytes.data(),
                                        static_cast<int32_t>(bytes.size()), &status);
        if (U_FAILURE(status) || n < 1)
            return std::nullopt;
        char32_t c = 0;
        int32_t i = 0;
        U16_NEXT(units, i, n, c);
        // Refuses three cases: bytes that give more than one code point, ICU's replacement
        // character, and the private-use range U+E000..U+F8FF, where user-defined codes land.
        if (i != n || c == 0xFFFD || (c >= 0xE000 && c <= 0xF8FF))
            return std::nullopt;
        return c;
    }

    // The bytes of a character, or none when the set lacks it.
    std::optional<std::string> Encode(char32_t c) const {
        UChar units[2];
        int32_t n = 0;
        UBool error = false;
        // Writes one unit for a BMP character and two for a supplementary one. It sets error for a
        // value that is not a valid code point, which the check below turns into nullopt.
        U16_APPEND(units, n, 2, c, error);
        char bytes[8];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter_.get());
        const int32_t len = ucnv_fromUChars(converter_.get(), bytes, 8, units, n, &status);
        if (error || U_FAILURE(status) || len < 1)
            return std::nullopt;
        return std::string(bytes, static_cast<std::size_t>(len));
    }

    // A whole UTF-8 text in this set; throws when a character is missing.
    std::string FromUtf8(std::string_view utf8) const {
        // UTF-8 never needs more UTF-16 units than it has bytes; the extra unit is room for the
        // terminator.
        std::u16string units(utf8.size() + 1, u'\0');
        int32_t n = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8(reinterpret_cast<UChar*>(units.data()), static_cast<int32_t>(units.size()),
                      &n, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
        // Allows two output bytes per input byte plus slack. A failure from either conversion
        // stays in status and is thrown below.
        std::string out(utf8.size() * 2 + 8, '\0');
        ucnv_reset(converter_.get());
        const int32_t len =
            ucnv_fromUChars(converter_.get(), out.data(), static_cast<int32_t>(out.size()),
                            reinterpret_cast<const UChar*>(units.data()), n, &status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string(utf8));
        out.resize(static_cast<std::size_t>(len));
        return out;
    }

  private:
    struct Closer {
        void operator()(UConverter* c) const { ucnv_close(c); }
    };
    std::unique_ptr<UConverter, Closer> converter_;
};

}  // namespace kestrix::test
