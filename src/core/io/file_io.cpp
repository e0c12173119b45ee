#include "core/io/file_io.h"

#include "core/io/messages.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kestrix {

namespace fs = std::filesystem;

std::optional<Bytes> ReadFileBytes(const fs::path& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes data;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // A special file may report no size; read it in chunks up to the limit instead.
    const std::size_t hint =
        ec ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes));
    data.reserve(hint);
    char buffer[65536];
    while (data.size() < maxBytes && in) {
        const std::size_t want = std::min<std::size_t>(sizeof buffer, maxBytes - data.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        data.insert(data.end(), buffer, buffer + got);
        if (got < want)
            break;
    }
    if (in.bad())
        return std::nullopt;
    return data;
}

namespace {

// Writes all bytes to a new file and forces them to the disk.
bool WriteDurably(const fs::path& path, const Bytes& data, std::error_code& ec) {
#ifdef _WIN32
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        ec = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
        ec = std::make_error_code(std::errc::io_error);
        return false;
    }
    return true;
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ec = std::error_code(errno, std::generic_category());
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    return true;
#endif
}

}  // namespace

namespace {

// The target of a save: refused when its folder is missing, when it is not a plain file or when it
// is read-only; otherwise whether it exists and the permissions the new file gets.
struct SaveTarget {
    bool exists = false;
    fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::others_read;
};

std::optional<Problem> CheckTarget(const fs::path& path, SaveTarget& target) {
    std::error_code ec;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!fs::is_directory(folder, ec)) {
        return Problem{msg::kFolderMissing, folder, {}};
    }
    target.exists = fs::exists(path, ec);
    if (!target.exists)
        return std::nullopt;
    if (!fs::is_regular_file(path, ec)) {
        return Problem{msg::kNotPlainFile, path, {}};
    }
    target.perms = fs::status(path, ec).permissions();
    if ((target.perms & fs::perms::owner_write) == fs::perms::none) {
        return Problem{msg::kFileReadOnly, path, {}};
    }
    return std::nullopt;
}

// Writes the complete new content beside the target and renames it over the target.
Outcome<> ReplaceThroughTemp(const fs::path& path, const Bytes& content, fs::perms perms) {
    std::error_code ec;
    fs::path temp = path;
    temp += ".kestrix-tmp";
    fs::remove(temp, ec);
    if (!WriteDurably(temp, content, ec)) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return FileProblem(msg::kWriteFailed, path, ec);
    }
    fs::permissions(temp, perms, ec);
    ec.clear();
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return FileProblem(msg::kReplaceFailed, path, ec);
    }
    return {};
}

}  // namespace

Outcome<> SaveKeepingTail(const fs::path& path, const Bytes& data,
                          const std::optional<fs::path>& backupPath) {
    SaveTarget target;
    if (auto refused = CheckTarget(path, target))
        return *refused;
    Bytes content = data;
    if (target.exists) {
        auto old = ReadFileBytes(path);
        if (!old)
            return Problem{msg::kReadOriginalFailed, path, {}};
        if (old->size() > data.size()) {
            content.insert(content.end(), old->begin() + static_cast<std::ptrdiff_t>(data.size()),
                           old->end());
        }
        if (backupPath) {
            std::error_code ec;
            fs::copy_file(path, *backupPath, fs::copy_options::overwrite_existing, ec);
            if (ec)
                return FileProblem(msg::kBackupFailed, *backupPath, ec);
        }
    }
    return ReplaceThroughTemp(path, content, target.perms);
}

Outcome<> SaveReplacing(const fs::path& path, const Bytes& data) {
    SaveTarget target;
    if (auto refused = CheckTarget(path, target))
        return *refused;
    return ReplaceThroughTemp(path, data, target.perms);
}

}  // namespace kestrix
