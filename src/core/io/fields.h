#pragma once
// Little-endian packed records, each described once as a list of fields: its name, where it
// lies, how wide it is and how it shows. Reading, writing, the CLI's JSON and the tests all walk
// the same list, so the layout cannot drift between them.
//
// A record type provides
//     template <class R, class Visit> void ForEachField(R& record, Visit&& visit);
// (R is the record or const record) calling visit(Field, member) for every field in order of
// offset. A member is an integer, a byte array (one field of `width` bytes), or an array of
// integers or byte arrays laid out `count` times, `stride` bytes apart.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace kestrix {

// One little-endian reader and writer for every binary file.
inline std::uint16_t LoadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::int16_t LoadI16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(LoadU16(p));
}
inline std::uint32_t LoadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t LoadI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(LoadU32(p));
}
inline void StoreU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void StoreU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void StoreI16(std::uint8_t* p, std::int16_t v) {
    StoreU16(p, static_cast<std::uint16_t>(v));
}
inline void StoreI32(std::uint8_t* p, std::int32_t v) {
    StoreU32(p, static_cast<std::uint32_t>(v));
}

enum class FieldShow {
    Number,  // integers, shown as numbers
    Text,    // the game's text bytes, shown as text
    Hex,     // kept bytes, shown as hexadecimal
};

struct Field {
    const char* name;
    std::size_t offset;
    std::size_t width;  // of one element
    FieldShow show = FieldShow::Number;
    std::size_t count = 1;   // elements
    std::size_t stride = 0;  // bytes from one element to the next

    constexpr std::size_t End() const { return offset + (count - 1) * stride + width; }
};

namespace fields_detail {

template <class T>
inline constexpr bool kIsByteArray = false;
template <class E, std::size_t N>
inline constexpr bool kIsByteArray<std::array<E, N>> = sizeof(E) == 1 && std::is_integral_v<E>;

template <class T>
void ReadOne(const std::uint8_t* p, std::size_t width, T& into) {
    if constexpr (std::is_same_v<T, std::int16_t>) {
        into = LoadI16(p);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        into = LoadI32(p);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        into = p[0];
    } else if constexpr (std::is_same_v<T, std::string>) {
        into.assign(reinterpret_cast<const char*>(p), width);
    } else {
        static_assert(kIsByteArray<T>, "a field is an integer or a byte array");
        std::memcpy(into.data(), p, std::min(width, into.size()));
    }
}

template <class T>
void WriteOne(std::uint8_t* p, std::size_t width, const T& from) {
    if constexpr (std::is_same_v<T, std::int16_t>) {
        StoreI16(p, from);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        StoreI32(p, from);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        p[0] = from;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A text field: the text's bytes, cut to the width, 0x00 after them.
        const std::size_t n = std::min(width, from.size());
        std::memcpy(p, from.data(), n);
        std::fill(p + n, p + width, std::uint8_t{0});
    } else {
        static_assert(kIsByteArray<T>, "a field is an integer or a byte array");
        std::memcpy(p, from.data(), std::min(width, from.size()));
    }
}

template <class T>
inline constexpr bool kIsElementList =
    !std::is_integral_v<T> && !kIsByteArray<T> && !std::is_same_v<T, std::string>;

}  // namespace fields_detail

// Reads one field of a record from `record` (the record's bytes, at least field.End()).
template <class T>
void ReadField(const std::uint8_t* record, const Field& field, T& member) {
    if constexpr (fields_detail::kIsElementList<T>) {
        for (std::size_t i = 0; i < field.count; ++i)
            fields_detail::ReadOne(record + field.offset + i * field.stride, field.width,
                                   member[i]);
    } else if constexpr (fields_detail::kIsByteArray<T>) {
        if (field.count == 1) {
            fields_detail::ReadOne(record + field.offset, field.width, member);
        } else {
            for (std::size_t i = 0; i < field.count; ++i)
                member[i] =
                    static_cast<typename T::value_type>(record[field.offset + i * field.stride]);
        }
    } else {
        fields_detail::ReadOne(record + field.offset, field.width, member);
    }
}

template <class T>
void WriteField(std::uint8_t* record, const Field& field, const T& member) {
    if constexpr (fields_detail::kIsElementList<T>) {
        for (std::size_t i = 0; i < field.count; ++i)
            fields_detail::WriteOne(record + field.offset + i * field.stride, field.width,
                                    member[i]);
    } else if constexpr (fields_detail::kIsByteArray<T>) {
        if (field.count == 1) {
            fields_detail::WriteOne(record + field.offset, field.width, member);
        } else {
            for (std::size_t i = 0; i < field.count; ++i)
                record[field.offset + i * field.stride] = static_cast<std::uint8_t>(member[i]);
        }
    } else {
        fields_detail::WriteOne(record + field.offset, field.width, member);
    }
}

// Every field of a record read from, or written into, its bytes.
template <class Record>
void ReadFields(std::span<const std::uint8_t> bytes, Record& record) {
    ForEachField(record, [&](const Field& f, auto& member) { ReadField(bytes.data(), f, member); });
}
template <class Record>
void WriteFields(const Record& record, std::span<std::uint8_t> bytes) {
    ForEachField(record,
                 [&](const Field& f, const auto& member) { WriteField(bytes.data(), f, member); });
}

}  // namespace kestrix
