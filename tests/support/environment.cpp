#include "support/environment.h"

#include <cstdlib>

#ifdef _WIN32
#include <stdlib.h>
#else
#include <QByteArray>
#include <QtGlobal>
#endif

namespace kestrix::test {

namespace {

void Set(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable on Windows.
    ::_putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    // Through Qt, which changes the environment under the lock its own threads read it under:
    // QtTest's watchdog reads it as each test function starts, while the test sets it.
    if (value)
        qputenv(name.c_str(), QByteArray::fromStdString(*value));
    else
        qunsetenv(name.c_str());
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
