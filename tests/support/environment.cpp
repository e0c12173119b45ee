#include "support/environment.h"

#include <stdlib.h>

#include <cstdlib>

namespace kestrix::test {

namespace {

void Set(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable on Windows.
    ::_putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
#endif
}

}  // namespace

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str()))
        old_ = old;
    Set(name_, value);
}

ScopedEnv::~ScopedEnv() {
    Set(name_, old_);
}

}  // namespace kestrix::test
