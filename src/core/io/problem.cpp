#include "core/io/problem.h"

#include <system_error>

namespace kestrix {

std::string Problem::Text() const {
    std::string text = what;
    if (!file.empty()) {
        const auto name = file.u8string();
        text += "\n";
        text.append(name.begin(), name.end());
    }
    if (!reason.empty())
        text += "\n" + reason;
    return text;
}

Problem FileProblem(std::string what, std::filesystem::path file, const std::error_code& ec) {
    return {std::move(what), std::move(file), ec ? ec.message() : std::string()};
}

}  // namespace kestrix
