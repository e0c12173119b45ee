/*
 * Turns a chain of problems into one text and builds problems. Because wraps a cause and keeps its
 * kind, and FileProblem takes its kind and reason from an error code.
 */
#include "core/io/problem.h"

#include <system_error>

namespace kestrix {

std::string Problem::Text() const {
    std::string text = what;
    if (!file.empty()) {
        // In C++20, u8string returns std::u8string, so its bytes are appended through iterators
        // rather than with +=.
        const auto name = file.u8string();
        text += "\n";
        text.append(name.begin(), name.end());
    }
    if (!reason.empty())
        text += "\n" + reason;
    if (cause) {
        text += '\n';
        text += cause->Text();
    }
    return text;
}

bool Problem::operator==(const Problem& other) const {
    // Two causes match only when both are present and equal, or when both are absent.
    const bool sameCause = cause && other.cause ? *cause == *other.cause : !cause && !other.cause;
    return what == other.what && file == other.file && reason == other.reason &&
           kind == other.kind && sameCause;
}

Problem Because(std::string what, Problem cause) {
    const ProblemKind kind = cause.kind;
    return {std::move(what), {}, {}, kind, std::make_shared<const Problem>(std::move(cause))};
}

Problem FileProblem(std::string what, std::filesystem::path file, const std::error_code& ec) {
    // A non-zero code means Io, and a missing file turns that into Missing. With no code the kind
    // stays Failed and the reason is empty.
    ProblemKind kind = ec ? ProblemKind::Io : ProblemKind::Failed;
    if (ec == std::errc::no_such_file_or_directory)
        kind = ProblemKind::Missing;
    return {std::move(what), std::move(file), ec ? ec.message() : std::string(), kind};
}

}  // namespace kestrix
