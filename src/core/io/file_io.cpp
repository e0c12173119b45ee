#include "core/io/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/io/messages.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

namespace kestrix {

namespace fs = std::filesystem;

Outcome<Bytes> ReadFileBytes(const fs::path& path, std::size_t maxBytes) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int err = errno != 0 ? errno : EIO;
        return FileProblem(msg::kFileUnreadable, path,
                           std::error_code(err, std::generic_category()));
    }
    Bytes data;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // A special file may report no size; read it in chunks up to the limit instead.
    const std::size_t hint =
        ec ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes));
    // What the size promises is read straight into place; a file that grew meanwhile, or a special
    // file, is read on in chunks up to the limit.
    data.resize(hint);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(hint));
    data.resize(static_cast<std::size_t>(in.gcount()));
    char buffer[65536];
    const bool readOn = data.size() == hint;
    while (readOn && data.size() < maxBytes && in) {
        const std::size_t want = std::min<std::size_t>(sizeof buffer, maxBytes - data.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        data.insert(data.end(), buffer, buffer + got);
        if (got < want)
            break;
    }
    if (in.bad())
        return FileProblem(msg::kFileUnreadable, path, std::make_error_code(std::errc::io_error));
    return data;
}

Problem SaveProblem(const fs::path& file, const std::error_code& ec) {
    const char* what = msg::kSaveFailed;
    if (ec == std::errc::no_space_on_device || ec == std::errc::file_too_large
#ifdef EDQUOT
        || ec.value() == EDQUOT
#endif
    ) {
        what = msg::kDiskFull;
    } else if (ec == std::errc::read_only_file_system) {
        what = msg::kReadOnly;
    } else if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        what = msg::kFolderMissing;
    } else if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) {
        what = msg::kNoPermission;
    }
    return FileProblem(what, file, ec);
}

namespace {

#ifndef _WIN32
std::error_code LastError() {
    return {errno, std::generic_category()};
}
#endif

// The file a path names once symbolic links are followed, so that a save replaces the file a link
// points to and the link stays a link. A link to a missing file gives where that file would be.
fs::path FollowLinks(const fs::path& path) {
    fs::path current = path;
    // More hops than any sane chain; a loop is left to fail when the file is opened.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec)))
            return current;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec)
            return current;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

fs::path FolderOf(const fs::path& file) {
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// The temporary file a save writes before it renames it over `file`: hidden, in the same folder
// (a rename within one file system is atomic), with a fixed name so that one left by a killed save
// is removed by the next. Its name ends neither in the game's extensions nor in ".bak", so no
// reader takes it for data.
fs::path TemporaryFor(const fs::path& file) {
    fs::path name = ".";
    name += file.filename();
    name += ".kestrix-tmp";
    return FolderOf(file) / name;
}

// Whether a save makes the backup: always when it replaces the backup; when only the first backup
// is kept, only while there is none, and then a temporary file left by a backup that was killed is
// removed here, since no later save of the backup will.
bool MakesBackup(const std::optional<fs::path>& backupPath, BackupRule rule) {
    if (!backupPath)
        return false;
    if (rule == BackupRule::Replace)
        return true;
    const fs::path backup = FollowLinks(*backupPath);
    std::error_code ec;
    if (!fs::exists(backup, ec))
        return true;
    fs::remove(TemporaryFor(backup), ec);
    return false;
}

// What a save finds at its target before it writes anything.
struct Target {
    fs::path file;  // the file itself, links followed
    bool exists = false;
#ifndef _WIN32
    struct stat status {};
#endif
};

// Refuses a target whose folder is missing, that is not a plain file, or that is read-only (as
// Windows refuses a read-only file, whoever runs the program).
Outcome<Target> Inspect(const fs::path& path) {
    Target target;
    target.file = FollowLinks(path);
    std::error_code ec;
    if (!fs::is_directory(FolderOf(target.file), ec)) {
        return FileProblem(msg::kFolderMissing, path,
                           std::make_error_code(std::errc::no_such_file_or_directory));
    }
#ifndef _WIN32
    if (::stat(target.file.c_str(), &target.status) != 0) {
        if (errno == ENOENT)
            return target;
        return SaveProblem(path, LastError());
    }
    target.exists = true;
    if (!S_ISREG(target.status.st_mode))
        return Problem{msg::kNotPlainFile, path, {}};
    if ((target.status.st_mode & S_IWUSR) == 0)
        return Problem{msg::kReadOnly, path, {}};
#else
    const fs::file_status status = fs::status(target.file, ec);
    if (!fs::exists(status))
        return target;
    target.exists = true;
    if (!fs::is_regular_file(status))
        return Problem{msg::kNotPlainFile, path, {}};
    // The read-only attribute.
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return Problem{msg::kReadOnly, path, {}};
#endif
    return target;
}

#ifndef _WIN32

// A file descriptor that is closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, reporting what close reports (a late write error shows here on some systems).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies `from` starting at `offset` to its end, in pieces: the old file may be of any size.
bool CopyFrom(int from, off_t offset, int to) {
    if (::lseek(from, offset, SEEK_SET) < 0)
        return false;
    std::uint8_t buffer[65536];
    while (true) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        if (!WriteAll(to, buffer, static_cast<std::size_t>(n)))
            return false;
    }
}

// Copies bytes [0, size) of `from` to the same places of `to` inside the system, where it can; by
// reading and writing where it cannot (another file system, an old kernel).
bool CopyWhole(int from, off_t size, int to) {
    off_t in = 0;
    off_t out = 0;
    while (in < size) {
        const ssize_t n =
            ::copy_file_range(from, &in, to, &out, static_cast<std::size_t>(size - in), 0);
        if (n > 0)
            continue;
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP) {
            // The rest the ordinary way (a file that shrank meanwhile ends the copy early).
            return ::lseek(to, in, SEEK_SET) >= 0 && CopyFrom(from, in, to);
        }
        return false;
    }
    return true;
}

bool WriteAllAt(int fd, std::span<const std::uint8_t> bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

// Forces a folder's entries (a finished rename) to the disk.
void SyncFolder(const fs::path& folder) {
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// Writes `file` whole or not at all: `write` fills a fresh temporary file beside it, which gets
// the old file's permissions and owner, is forced to the disk and only then renamed over `file`.
// On any failure the temporary file is removed and `file` is as it was.
template <class Fill>
Outcome<> ReplaceWhole(const fs::path& shownPath, const fs::path& file, const struct stat* old,
                       Fill&& fill) {
    const fs::path temp = TemporaryFor(file);
    ::unlink(temp.c_str());  // left by a save that was killed
    Descriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          old ? S_IRUSR | S_IWUSR : 0666));
    if (out.get() < 0)
        return SaveProblem(shownPath, LastError());
    auto fail = [&](std::error_code ec) -> Outcome<> {
        out.Close();
        ::unlink(temp.c_str());
        return SaveProblem(shownPath, ec);
    };
    if (!fill(out.get()))
        return fail(LastError());
    if (old) {
        if (::fchmod(out.get(), old->st_mode & 07777) != 0)
            return fail(LastError());
        // Only the owner's own groups or a privileged user can keep another owner; the content is
        // what matters, so a refusal here does not stop the save.
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
            (void)::fchown(out.get(), old->st_uid, old->st_gid);
    }
    if (::fsync(out.get()) != 0 || !out.Close()) {
        const std::error_code ec = LastError();
        ::unlink(temp.c_str());
        return SaveProblem(shownPath, ec);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const std::error_code ec = LastError();
        ::unlink(temp.c_str());
        return SaveProblem(shownPath, ec);
    }
    SyncFolder(FolderOf(file));
    return {};
}

// The old file (open as `oldFd`, with its status `old`) copied whole to the backup. The backup is
// replaced only by a complete copy: an earlier backup survives any crash.
Outcome<> WriteBackup(const fs::path& backupPath, const struct stat* old, int oldFd) {
    return ReplaceWhole(backupPath, FollowLinks(backupPath), old,
                        [&](int to) { return CopyFrom(oldFd, 0, to); });
}

Outcome<> Save(const fs::path& path, const Bytes& data, bool keepTail,
               const std::optional<fs::path>& backupPath, BackupRule rule) {
    auto inspected = Inspect(path);
    if (!inspected)
        return inspected.problem();
    const Target& target = *inspected;
    const struct stat* old = target.exists ? &target.status : nullptr;

    const bool backsUp = target.exists && MakesBackup(backupPath, rule);
    const bool readsOld = target.exists && (keepTail || backsUp);
    const Descriptor oldFile(readsOld ? ::open(target.file.c_str(), O_RDONLY | O_CLOEXEC) : -1);
    if (readsOld && oldFile.get() < 0)
        return SaveProblem(path, LastError());
    if (backsUp) {
        if (Outcome<> copied = WriteBackup(*backupPath, old, oldFile.get()); !copied)
            return copied;
    }
    return ReplaceWhole(path, target.file, old, [&](int to) {
        if (!WriteAll(to, data.data(), data.size()))
            return false;
        const auto written = static_cast<off_t>(data.size());
        return !keepTail || !old || old->st_size <= written || CopyFrom(oldFile.get(), written, to);
    });
}

Outcome<> SavePatchedFile(const fs::path& path, std::uint64_t at,
                          const std::function<std::span<const std::uint8_t>()>& patch,
                          const std::optional<fs::path>& backupPath, BackupRule rule) {
    auto inspected = Inspect(path);
    if (!inspected)
        return inspected.problem();
    const Target& target = *inspected;
    if (!target.exists)
        return SaveProblem(path, std::make_error_code(std::errc::no_such_file_or_directory));
    const struct stat* old = &target.status;
    const Descriptor oldFile(::open(target.file.c_str(), O_RDONLY | O_CLOEXEC));
    if (oldFile.get() < 0)
        return SaveProblem(path, LastError());
    if (MakesBackup(backupPath, rule)) {
        if (Outcome<> copied = WriteBackup(*backupPath, old, oldFile.get()); !copied)
            return copied;
    }
    return ReplaceWhole(path, target.file, old, [&](int to) {
        if (!CopyWhole(oldFile.get(), old->st_size, to))
            return false;
        const std::span<const std::uint8_t> bytes = patch();
        if (at + bytes.size() > static_cast<std::uint64_t>(old->st_size)) {
            errno = EIO;  // the patch is not where the caller found it
            return false;
        }
        return WriteAllAt(to, bytes, static_cast<off_t>(at));
    });
}

#else  // _WIN32: the same steps through the Windows API.

// The system's reason for the last failed call, as the portable condition where there is one, so
// that the message says "disk full" or "read-only" like on other systems.
std::error_code LastWindowsError() {
    const DWORD code = GetLastError();
    switch (code) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_WRITE_PROTECT:
            return std::make_error_code(std::errc::read_only_file_system);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return std::make_error_code(std::errc::permission_denied);
        default:
            return {static_cast<int>(code), std::system_category()};
    }
}

// A file handle that is closed when it goes out of scope.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }
    // Closes now, reporting what closing reports.
    bool Close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

  private:
    HANDLE handle_;
};

bool WriteAll(HANDLE file, const Bytes& content) {
    const std::uint8_t* data = content.data();
    std::size_t size = content.size();
    while (size > 0) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, data, want, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Writes `file` whole or not at all: `content` fills a fresh temporary file beside it, which is
// forced to the disk and only then takes the place of `file` — through ReplaceFileW when there is
// one (it keeps the old file's attributes and security), else through MoveFileExW. On any failure
// the temporary file is removed and `file` is as it was.
Outcome<> ReplaceWhole(const fs::path& shownPath, const fs::path& file, const Bytes& content) {
    const fs::path temp = TemporaryFor(file);
    DeleteFileW(temp.c_str());  // left by a save that was killed
    FileHandle out(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (out.get() == INVALID_HANDLE_VALUE)
        return SaveProblem(shownPath, LastWindowsError());
    if (!WriteAll(out.get(), content) || !FlushFileBuffers(out.get()) || !out.Close()) {
        const std::error_code ec = LastWindowsError();
        out.Close();
        DeleteFileW(temp.c_str());
        return SaveProblem(shownPath, ec);
    }
    const DWORD attributes = GetFileAttributesW(file.c_str());
    const bool replaces = attributes != INVALID_FILE_ATTRIBUTES;
    const bool moved = replaces
                           ? ReplaceFileW(file.c_str(), temp.c_str(), nullptr,
                                          REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                           : MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!moved) {
        const std::error_code ec = LastWindowsError();
        DeleteFileW(temp.c_str());
        return SaveProblem(shownPath, ec);
    }
    // ReplaceFileW keeps the attributes on Windows, not on every implementation of it (Wine); the
    // content is saved either way.
    if (replaces && GetFileAttributesW(file.c_str()) != attributes)
        SetFileAttributesW(file.c_str(), attributes);
    return {};
}

Outcome<> Save(const fs::path& path, const Bytes& data, bool keepTail,
               const std::optional<fs::path>& backupPath, BackupRule rule) {
    auto inspected = Inspect(path);
    if (!inspected)
        return inspected.problem();
    const Target& target = *inspected;
    Bytes content = data;
    const bool backsUp = target.exists && MakesBackup(backupPath, rule);
    if (target.exists && (keepTail || backsUp)) {
        auto oldBytes = ReadFileBytes(target.file);
        if (!oldBytes)
            return SaveProblem(path, std::make_error_code(std::errc::io_error));
        if (backsUp) {
            auto copied = ReplaceWhole(*backupPath, FollowLinks(*backupPath), *oldBytes);
            if (!copied)
                return copied;
        }
        if (keepTail && oldBytes->size() > data.size())
            content.insert(content.end(),
                           oldBytes->begin() + static_cast<std::ptrdiff_t>(data.size()),
                           oldBytes->end());
    }
    return ReplaceWhole(path, target.file, content);
}

Outcome<> SavePatchedFile(const fs::path& path, std::uint64_t at,
                          const std::function<std::span<const std::uint8_t>()>& patch,
                          const std::optional<fs::path>& backupPath, BackupRule rule) {
    Outcome<Bytes> old = ReadFileBytes(FollowLinks(path));
    if (!old)
        return SaveProblem(path, std::make_error_code(std::errc::io_error));
    const std::span<const std::uint8_t> bytes = patch();
    if (at + bytes.size() > old->size())
        return SaveProblem(path, std::make_error_code(std::errc::io_error));
    std::copy(bytes.begin(), bytes.end(), old->begin() + static_cast<std::ptrdiff_t>(at));
    return Save(path, *old, true, backupPath, rule);
}

#endif

}  // namespace

Outcome<> SaveKeepingTail(const fs::path& path, const Bytes& data,
                          const std::optional<fs::path>& backupPath, BackupRule rule) {
    return Save(path, data, true, backupPath, rule);
}

Outcome<> SavePatched(const fs::path& path, std::uint64_t at,
                      const std::function<std::span<const std::uint8_t>()>& patch,
                      const std::optional<fs::path>& backupPath, BackupRule rule) {
    return SavePatchedFile(path, at, patch, backupPath, rule);
}

Outcome<> SaveReplacing(const fs::path& path, const Bytes& data) {
    return Save(path, data, false, std::nullopt, BackupRule::Replace);
}

}  // namespace kestrix
