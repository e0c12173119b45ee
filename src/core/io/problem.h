#pragma once
// How a command fails: one problem type and one outcome type for every layer. A problem says what
// failed (a sentence from the message catalogue), which file, and the system's own reason; a
// window or the CLI only shows it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace kestrix {

// What kind of failure a problem is, so that a window can choose how to tell it without reading
// its sentence.
enum class ProblemKind {
    Failed,   // a command could not be carried out
    Refused,  // the command does not apply to what is chosen (no officer held, no item chosen)
    Missing,  // a file or folder is not there
    Damaged,  // a file is there but is not what it claims to be
    Io,       // the system failed to read or write (a full disk too)
    Full,     // a table without a free place
};

struct Problem {
    std::string what;            // UTF-8 sentence for the player, from the message catalogue
    std::filesystem::path file;  // the file concerned, empty when none
    std::string reason;          // the system's reason (UTF-8), empty when none
    ProblemKind kind = ProblemKind::Failed;
    // The problem that made this one, when there is one: a save that failed because its file
    // could not be written.
    std::shared_ptr<const Problem> cause = nullptr;

    // The whole message: what failed, the file and the reason, one per line, then the cause's.
    std::string Text() const;
    bool operator==(const Problem& other) const;
};

// `what` failed because of `cause`: a problem of the cause's kind whose message is the sentence,
// then the cause's own.
Problem Because(std::string what, Problem cause);

// A problem about a file, with the reason taken from an error code and the kind from its
// condition: a missing file, or else a failure of the system.
Problem FileProblem(std::string what, std::filesystem::path file, const std::error_code& ec);

// The result of a command: a value, or the problem that stopped it.
template <class T = void>
class [[nodiscard]] Outcome {
  public:
    Outcome(T value) : state_(std::move(value)) {}
    Outcome(Problem problem) : state_(std::move(problem)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    const Problem& problem() const { return std::get<1>(state_); }

    // The value, or nothing: for a caller that shows a missing value in its own way (an empty
    // picture) and leaves the telling of the problem to another place.
    std::optional<T> take() && {
        if (!ok())
            return std::nullopt;
        return std::move(value());
    }

  private:
    std::variant<T, Problem> state_;
};

template <>
class [[nodiscard]] Outcome<void> {
  public:
    Outcome() = default;
    Outcome(Problem problem) : problem_(std::move(problem)) {}

    bool ok() const { return !problem_; }
    explicit operator bool() const { return ok(); }
    const Problem& problem() const { return *problem_; }

  private:
    std::optional<Problem> problem_;
};

}  // namespace kestrix
