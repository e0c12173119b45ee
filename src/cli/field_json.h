#pragma once
// The JSON of a record, walked from its field list: numbers as numbers, the game's texts as the
// screen shows them (UTF-8), kept bytes as hexadecimal of their stored bytes. A field laid out
// several times becomes an array.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/json.h"
#include "core/io/fields.h"

namespace kestrix::cli {

// `showText(std::string_view storedBytes)` gives the UTF-8 text of a text field;
// `afterField(const Field&)` may add keys of its own after a field.
template <class Record, class ShowText, class AfterField>
void WriteRecordFields(JsonWriter& json, const Record& record, ShowText&& showText,
                       AfterField&& afterField) {
    ForEachField(record, [&](const Field& field, const auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        // The field's stored bytes, as the file holds them.
        std::vector<std::uint8_t> stored(field.End());
        WriteField(stored.data(), field, member);
        const auto element = [&](std::size_t i) {
            return std::string_view(
                reinterpret_cast<const char*>(stored.data()) + field.offset + i * field.stride,
                field.width);
        };
        json.Key(field.name);
        if (field.show == FieldShow::Hex) {
            json.String(HexOf(std::span(stored).subspan(field.offset, field.width)));
        } else if (field.show == FieldShow::Text) {
            if (field.count == 1) {
                json.String(showText(element(0)));
            } else {
                json.BeginArray();
                for (std::size_t i = 0; i < field.count; ++i)
                    json.String(showText(element(i)));
                json.EndArray();
            }
        } else if constexpr (std::is_integral_v<T>) {
            json.Number(member);
        } else if constexpr (std::is_integral_v<typename T::value_type>) {
            json.BeginArray();
            for (std::size_t i = 0; i < field.count; ++i)
                json.Number(member[i]);
            json.EndArray();
        }
        afterField(field);
    });
}

template <class Record, class ShowText>
void WriteRecordFields(JsonWriter& json, const Record& record, ShowText&& showText) {
    WriteRecordFields(json, record, showText, [](const Field&) {});
}

}  // namespace kestrix::cli
