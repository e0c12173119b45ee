#pragma once
// Environment variables set for one test.

#include <optional>
#include <string>

namespace kestrix::test {

// Sets (or, with nullopt, removes) an environment variable and puts the old state back.
class ScopedEnv {
  public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace kestrix::test
