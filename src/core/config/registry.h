#pragma once
// The registry: the system's on Windows, user.reg of the Wine prefix elsewhere. Values are
// code-page-936 bytes.

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrix {

enum class RegistryRoot { CurrentUser };
// A string value of the registry, empty on any failure, in code-page-936 bytes.
std::string ReadRegistryString(RegistryRoot root, std::string_view subKey,
                               std::string_view valueName);

// The Wine prefix: WINEPREFIX when it is set, else ~/.wine. Whether it exists is for the caller to
// see. Empty on Windows.
std::filesystem::path WinePrefix();

// A string value ("name"="text") of a Wine registry file such as user.reg, in code-page-936 bytes.
// Key and value names compare without regard to case; empty when the file, the key or the value is
// missing, when the value is not a plain string, or when the file is not a Wine registry file.
std::string ReadWineRegistryString(const std::filesystem::path& registryFile,
                                   std::string_view subKey, std::string_view valueName);

}  // namespace kestrix
