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
    ProblemKind kind = ec ? ProblemKind::Io : ProblemKind::Failed;
    if (ec == std::errc::no_such_file_or_directory)
        kind = ProblemKind::Missing;
    else if (ec == std::errc::no_space_on_device || ec == std::errc::file_too_large)
        kind = ProblemKind::Full;
    return {std::move(what), std::move(file), ec ? ec.message() : std::string(), kind};
}

}  // namespace kestrix
