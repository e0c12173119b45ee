/*
 * Reads string values from the registry. On Windows it uses the Win32 registry API, converting
 * code page 936 to UTF-16 and back. Elsewhere it parses user.reg of the Wine prefix line by line.
 * On that path each key header and value name is decoded by Unescape, which feeds Utf8Builder, and
 * is compared case-insensitively in UTF-8; the value found is converted back to code page 936. A
 * key header switches the scan into or out of the wanted key, value lines count only while inside
 * it, and the first value line with the wanted name decides the result.
 */
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/config/detail.h"
#include "core/config/ini.h"
#include "core/config/registry.h"
#include "core/encoding/unicode.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kestrix {

namespace {

// Wine writes the registry as ASCII: every UTF-16 code unit above 127 as "\x" and up to four hex
// digits, so a character outside the Basic Multilingual Plane arrives as two escaped surrogates.
// The text is gathered as UTF-8, pairing surrogates; bytes that stand in the file unescaped are
// taken as UTF-8 already.
class Utf8Builder {
  public:
    // Takes one UTF-16 code unit, or an octal value. A pending high surrogate followed by a low
    // one makes one code point: high D83D and low DE00 give 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. Anything else after a high surrogate first emits U+FFFD for the lone one and is
    // then handled on its own.
    void Unit(char32_t unit) {
        if (high_ != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                Emit(0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00));
                high_ = 0;
                return;
            }
            FlushLoneSurrogate();
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            high_ = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // A low surrogate with no high one before it is unpaired, so it becomes U+FFFD.
            Emit(0xFFFD);
        } else {
            Emit(unit);
        }
    }
    // Settles any pending high surrogate first, so that it cannot pair with a unit that comes
    // after unescaped bytes.
    void RawByte(char byte) {
        FlushLoneSurrogate();
        out_.push_back(byte);
    }
    // Called once at the end. A high surrogate still pending becomes U+FFFD, and the text is moved
    // out, which ends the builder's use.
    std::string Finish() {
        FlushLoneSurrogate();
        return std::move(out_);
    }

  private:
    void FlushLoneSurrogate() {
        if (high_ != 0)
            Emit(0xFFFD);
        high_ = 0;
    }
    // UTF-8 encoding in one to four bytes, chosen by code point range. For example, U+4E2D is
    // below 0x10000 and becomes E4 B8 AD.
    void Emit(char32_t cp) {
        if (cp < 0x80) {
            out_.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out_.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out_.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out_.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out_.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out_.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out_.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out_.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    std::string out_;
    // Nonzero only while a high surrogate waits for its low half.
    char32_t high_ = 0;
};

// The value of a hex digit, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads an escaped string of a Wine registry file from `pos` (just after its opening character)
// up to the unescaped `terminator`, leaving `pos` after it. False when the line ends first.
bool Unescape(std::string_view line, std::size_t& pos, char terminator, std::string& utf8) {
    Utf8Builder out;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == terminator) {
            utf8 = out.Finish();
            return true;
        }
        if (c != '\\') {
            out.RawByte(c);
            continue;
        }
        // A backslash as the line's last character leaves the string unterminated.
        if (pos >= line.size())
            return false;
        const char e = line[pos++];
        switch (e) {
            case 'x': {
                char32_t unit = 0;
                int n = 0;
                // Takes at most four hex digits: "\x4e2d5" is the unit 0x4E2D followed by a
                // literal '5'.
                while (n < 4 && pos < line.size() && HexDigit(line[pos]) >= 0) {
                    unit = unit * 16 + static_cast<char32_t>(HexDigit(line[pos++]));
                    ++n;
                }
                // "\x" followed by no hex digit keeps the x as a plain letter.
                if (n == 0) {
                    out.RawByte('x');
                } else {
                    out.Unit(unit);
                }
                break;
            }
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7': {
                char32_t unit = static_cast<char32_t>(e - '0');
                // An octal escape takes up to three digits in all, so "\101" is 65.
                for (int n = 1; n < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7';
                     ++n) {
                    unit = unit * 8 + static_cast<char32_t>(line[pos++] - '0');
                }
                out.Unit(unit);
                break;
            }
            case 'a':
                out.Unit(7);
                break;
            case 'b':
                out.Unit(8);
                break;
            case 'e':
                out.Unit(27);
                break;
            case 'f':
                out.Unit(12);
                break;
            case 'n':
                out.Unit(10);
                break;
            case 'r':
                out.Unit(13);
                break;
            case 't':
                out.Unit(9);
                break;
            case 'v':
                out.Unit(11);
                break;
            // Any other escaped character, such as a backslash, a quote or "]", stands for itself.
            default:
                out.RawByte(e);
                break;
        }
    }
    // The line ended before the terminator was found.
    return false;
}

void SkipBlanks(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
}

#ifdef _WIN32
std::wstring Cp936ToWide(std::string_view text) {
    if (text.empty())
        return {};
    // A two-pass conversion: the first call measures the result and the second fills it. A failed
    // measure gives an empty string.
    const int n =
        MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) {
        MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    }
    return wide;
}

std::string WideToCp936(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int n = WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                      0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) {
        WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                            nullptr, nullptr);
    }
    return text;
}
#endif

}  // namespace

// On Windows there is no prefix. Elsewhere a non-empty WINEPREFIX wins; otherwise the prefix is
// the home folder's .wine.
std::filesystem::path WinePrefix() {
#ifdef _WIN32
    return {};
#else
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        std::error_code ec;
        // A relative WINEPREFIX is made absolute against the current folder. If that fails, the
        // variable is used as written.
        const auto absolute = std::filesystem::absolute(prefix, ec);
        return ec ? std::filesystem::path(prefix) : absolute;
    }
    const auto home = config_detail::HomeFolder();
    // Without a home folder there is no default prefix.
    if (home.empty())
        return {};
    return home / ".wine";
#endif
}

std::string ReadWineRegistryString(const std::filesystem::path& registryFile,
                                   std::string_view subKey, std::string_view valueName) {
    // Lines longer than kMaxConfigLine are reported through tooLong and are never parsed.
    config_detail::LineReader reader(registryFile, kMaxConfigLine);
    std::string line;
    bool tooLong = false;
    // Wine refuses a registry file without its header; so do we.
    if (!reader.Next(line, tooLong) || tooLong || !line.starts_with("WINE REGISTRY Version 2")) {
        return {};
    }
    // Names in the file are decoded to UTF-8, so the wanted names are converted from code page 936
    // to compare with them.
    const std::string wantedKey = Cp936ToUtf8(subKey);
    const std::string wantedName = Cp936ToUtf8(valueName);
    bool inKey = false;
    while (reader.Next(line, tooLong)) {
        if (line.empty())
            continue;
        if (line[0] == '[') {
            // "[Software\\KOEI\\Nobunaga13pk\\Install] 1700000000"
            std::size_t pos = 1;
            std::string key;
            // Each key header sets inKey anew, so a damaged, overlong or different header ends the
            // wanted key's section. The timestamp after "]" is ignored.
            inKey = !tooLong && Unescape(line, pos, ']', key) &&
                    config_detail::EqualsIgnoringAsciiCase(key, wantedKey);
            continue;
        }
        if (!inKey || tooLong)
            continue;
        // "\"name\"=\"text\"", "@=\"text\"" for the default value, or another type after "=".
        std::size_t pos = 1;
        std::string name;
        if (line[0] == '"') {
            if (!Unescape(line, pos, '"', name))
                continue;
        } else if (line[0] != '@') {
            continue;
        }
        SkipBlanks(line, pos);
        if (pos >= line.size() || line[pos] != '=')
            continue;
        ++pos;
        SkipBlanks(line, pos);
        // The name is compared only once an "=" follows it, so a malformed line never matches.
        if (!config_detail::EqualsIgnoringAsciiCase(name, wantedName))
            continue;
        std::string value;
        // The first line with a matching name decides. A typed value such as dword: or hex: gives
        // an empty result rather than a further search.
        if (pos >= line.size() || line[pos] != '"')
            return {};  // not a plain string value
        ++pos;
        if (!Unescape(line, pos, '"', value))
            return {};
        // The value's text ends at its first NUL.
        if (const auto nul = value.find('\0'); nul != std::string::npos)
            value.resize(nul);
        return Utf8ToCp936(value);
    }
    return {};
}

std::string ReadRegistryString(RegistryRoot root, std::string_view subKey,
                               std::string_view valueName) {
    (void)root;  // HKEY_CURRENT_USER is the only root the program reads
    // An empty subKey is refused on both platforms.
    if (subKey.empty())
        return {};
#ifdef _WIN32
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Cp936ToWide(subKey).c_str(), 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS) {
        return {};
    }
    const std::wstring name = Cp936ToWide(valueName);
    std::string result;
    DWORD type = 0;
    DWORD size = 0;
    // The first query asks only for the type and the size in bytes. Only a REG_SZ value of at
    // least one wide character is read.
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size >= 2) {
        // One wide character beyond the reported size leaves room for a terminator even when the
        // stored value has none. The text is then cut at its first NUL.
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(buffer.data()), &got) == ERROR_SUCCESS &&
            type == REG_SZ) {
            if (const auto nul = buffer.find(L'\0'); nul != std::wstring::npos)
                buffer.resize(nul);
            result = WideToCp936(buffer);
        }
    }
    // The key is closed on every path once it has been opened.
    RegCloseKey(key);
    return result;
#else
    // Off Windows the value comes from user.reg at the prefix root. An empty prefix gives an empty
    // value.
    const auto prefix = WinePrefix();
    if (prefix.empty())
        return {};
    return ReadWineRegistryString(prefix / "user.reg", subKey, valueName);
#endif
}

}  // namespace kestrix
