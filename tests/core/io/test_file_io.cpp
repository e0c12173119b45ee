/*
 * Tests of the save and read functions. SaveKeepingTail writes new bytes over the start of a file
 * and keeps whatever lies past them. SaveReplacing writes the whole file, and SavePatched writes
 * bytes at an offset; a save can also write a backup of the old file. Each test works in the
 * fixture's own temporary folder and checks the resulting bytes, the folder's listing (no
 * temporary file left behind) and the Problem a refused save reports. The POSIX-only tests add a
 * full disk (through ScopedFileSizeLimit), symbolic links and kept owners.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/io/file_io.h"
#ifndef _WIN32
#include "core/io/file_size_limit.h"
#endif
#include "core/io/messages.h"
#include "support/bytes.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using kestrix::Bytes;
using kestrix::test::WriteBytes;

namespace {

// folder_ is declared before dir_ on purpose: members are initialised in declaration order, so
// swapping them would call path() on a folder not yet made.
class FileIoTest : public ::testing::Test {
  protected:
    void Write(const fs::path& p, const Bytes& b) { WriteBytes(p, b); }
    kestrix::test::TempFolder folder_{"io"};
    fs::path dir_ = folder_.path();
};

TEST_F(FileIoTest, KeepsTheOldTailAndLeavesNoTemporaryFile) {
    const fs::path target = dir_ / "EDATA000.13q";
    WriteBytes(target, {1, 2, 3, 4, 5, 6});
    // The six old bytes {1..6} and the two new ones {9,9} give {9,9,3,4,5,6}: only the first two
    // bytes change.
    auto r = kestrix::SaveKeepingTail(target, {9, 9});
    ASSERT_TRUE(r.ok()) << r.problem().Text();
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{9, 9, 3, 4, 5, 6}));
    // One entry: without a backup path no backup is written, and no temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // A longer write replaces everything; a new file is created.
    ASSERT_TRUE(kestrix::SaveKeepingTail(target, {7, 7, 7, 7, 7, 7, 7}).ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{7, 7, 7, 7, 7, 7, 7}));
    ASSERT_TRUE(kestrix::SaveKeepingTail(dir_ / "new.bin", {1}).ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(dir_ / "new.bin"), (Bytes{1}));
}

TEST_F(FileIoTest, BackupHoldsTheFileAsItWas) {
    const fs::path target = dir_ / "KDATA000.13T";
    WriteBytes(target, {1, 2, 3});
    // The backup is written from the file as it was before this save.
    ASSERT_TRUE(kestrix::SaveKeepingTail(target, {5}, dir_ / "KDATA000.13T.bak").ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(dir_ / "KDATA000.13T.bak"), (Bytes{1, 2, 3}));
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{5, 2, 3}));
}

// A patch of a large file: the rest copied by the system, the patch written where it belongs, the
// first backup only ever made once; a patch beyond the file's end or of a missing file is refused
// and changes nothing.
TEST_F(FileIoTest, APatchChangesOnlyItsBytesAndKeepsTheFirstBackup) {
    using kestrix::BackupRule;
    const fs::path target = dir_ / "KAO_l.N13";
    const fs::path backup = dir_ / "KAO_l.N13.bak";
    Bytes large(3 * 1024 * 1024 + 17);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::uint8_t>(i * 13 + i / 4096);
    WriteBytes(target, large);
    const Bytes patch{0xAA, 0xBB, 0xCC};
    // The patch bytes are handed over through a function returning a span, and
    // BackupRule::KeepFirst is used for every patch here.
    const auto patched = [&](std::uint64_t at, const Bytes& bytes) {
        return kestrix::SavePatched(
            target, at, [&] { return std::span<const std::uint8_t>(bytes); }, backup,
            BackupRule::KeepFirst);
    };
    // An offset just past 2 MiB lies inside the file and off any round boundary.
    ASSERT_TRUE(patched(2 * 1024 * 1024 + 1, patch).ok());
    Bytes expected = large;
    std::copy(patch.begin(), patch.end(), expected.begin() + 2 * 1024 * 1024 + 1);
    EXPECT_EQ(*kestrix::ReadFileBytes(target), expected);
    EXPECT_EQ(*kestrix::ReadFileBytes(backup), large);

    // A second patch leaves the first backup; one that would end past the file writes nothing.
    ASSERT_TRUE(patched(0, patch).ok());
    // With KeepFirst, the second patch leaves the backup holding the original, not the
    // once-patched file.
    EXPECT_EQ(*kestrix::ReadFileBytes(backup), large);
    const Bytes before = *kestrix::ReadFileBytes(target);
    // Starting at size - 2, three bytes would end one byte past the end of the file, so the patch
    // is refused.
    EXPECT_FALSE(patched(large.size() - 2, patch).ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(target), before);
    EXPECT_FALSE(kestrix::SavePatched(
                     dir_ / "missing.N13", 0, [&] { return std::span<const std::uint8_t>(patch); },
                     std::nullopt, BackupRule::Replace)
                     .ok());
    EXPECT_FALSE(fs::exists(dir_ / "missing.N13"));
    // Only the target and its backup remain; the refused patch of the missing file created
    // nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(FileIoTest, FailuresLeaveTheOldFileAndSayWhy) {
    namespace msg = kestrix::msg;
    const fs::path target = dir_ / "ro.bin";
    WriteBytes(target, {1, 2, 3});
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    auto r = kestrix::SaveKeepingTail(target, {4, 4, 4});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.problem().what, msg::kReadOnly);
    EXPECT_EQ(r.problem().file, target);
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{1, 2, 3}));

    // The parent folder does not exist; the save reports it and does not create it.
    r = kestrix::SaveKeepingTail(dir_ / "missing" / "x.bin", {1});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.problem().what, msg::kFolderMissing);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    fs::create_directory(dir_ / "folder");
    // The target is a folder, so it is refused rather than replaced.
    r = kestrix::SaveReplacing(dir_ / "folder", {1});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.problem().what, msg::kNotPlainFile);

#ifndef _WIN32
    if (::geteuid() != 0) {  // permissions do not hold back a privileged user
        fs::create_directory(dir_ / "locked");
        // Without write permission on the folder, no file can be created inside it; reason carries
        // the system's own text.
        fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        r = kestrix::SaveReplacing(dir_ / "locked" / "x.bin", {1});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.problem().what, msg::kNoPermission);
        EXPECT_FALSE(r.problem().reason.empty());
    }
#endif
}

// The refusals below are made with POSIX means (errno values, a file size limit, symbolic links,
// owners); test_file_io_windows.cpp has the Windows ones.
#ifndef _WIN32

// Each refusal of the system gets its own sentence and keeps the system's reason.
TEST(SaveProblemTest, EachKindOfRefusalHasItsSentence) {
    namespace msg = kestrix::msg;
    // Several errno values share one sentence. EFBIG counts as a full disk, which is the error
    // that ScopedFileSizeLimit produces.
    const struct {
        int error;
        const char* what;
    } cases[] = {
        {ENOSPC, msg::kDiskFull},     {EDQUOT, msg::kDiskFull},      {EFBIG, msg::kDiskFull},
        {EROFS, msg::kReadOnly},      {ENOENT, msg::kFolderMissing}, {ENOTDIR, msg::kFolderMissing},
        {EACCES, msg::kNoPermission}, {EPERM, msg::kNoPermission},   {EIO, msg::kSaveFailed},
    };
    for (const auto& c : cases) {
        const std::error_code ec(c.error, std::generic_category());
        const kestrix::Problem problem = kestrix::SaveProblem("/x/EDATA000.13q", ec);
        EXPECT_EQ(problem.what, c.what) << ec.message();
        EXPECT_EQ(problem.reason, ec.message());
        EXPECT_EQ(problem.file, fs::path("/x/EDATA000.13q"));
    }
}

TEST_F(FileIoTest, AFullDiskSaysSoAndLeavesFileAndBackupAsTheyWere) {
    const fs::path target = dir_ / "EDATA000.13q";
    const fs::path backup = dir_ / "EDATA000.13q.bak";
    // The old file is 64 KiB and the limit is 16 KiB. With a backup, copying the old file into the
    // backup fails first, so the problem names the backup. Without one, writing 32 KiB fails on
    // the target itself.
    const Bytes old(64 * 1024, 0x11);
    const Bytes earlier = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};
    Write(target, old);
    Write(backup, earlier);
    // Both rounds start from the same files, because the failed first round must leave them
    // unchanged.
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "backup and file" : "file");
        kestrix::Outcome<> r;
        {
            const kestrix::test::ScopedFileSizeLimit limit(16 * 1024);
            r = withBackup ? kestrix::SaveKeepingTail(target, Bytes(100, 0x22), backup)
                           : kestrix::SaveReplacing(target, Bytes(32 * 1024, 0x22));
        }
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.problem().what, kestrix::msg::kDiskFull);
        EXPECT_EQ(r.problem().file, withBackup ? backup : target);
        EXPECT_EQ(*kestrix::ReadFileBytes(target), old);
        EXPECT_EQ(*kestrix::ReadFileBytes(backup), earlier);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2)
            << "a temporary file was left";
    }
}

TEST_F(FileIoTest, ASymlinkedFileIsSavedThroughItsLink) {
    // The save folder links to a file on another disk, through a chain of a relative and an
    // absolute link.
    fs::create_directories(dir_ / "other disk");
    fs::create_directories(dir_ / "SETDATA");
    const fs::path real = dir_ / "other disk" / "EDATA000.13q";
    Write(real, {1, 2, 3, 4});
    fs::create_symlink(real, dir_ / "other disk" / "current");
    const fs::path link = dir_ / "SETDATA" / "EDATA000.13q";
    // The relative link resolves from SETDATA into "other disk", then on through the absolute link
    // current to the real file.
    fs::create_symlink("../other disk/current", link);

    const auto r = kestrix::SaveKeepingTail(link, {9, 9}, dir_ / "SETDATA" / "EDATA000.13q.bak");
    ASSERT_TRUE(r.ok()) << r.problem().Text();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(dir_ / "other disk" / "current"));
    EXPECT_EQ(*kestrix::ReadFileBytes(real), (Bytes{9, 9, 3, 4}));
    EXPECT_EQ(*kestrix::ReadFileBytes(dir_ / "SETDATA" / "EDATA000.13q.bak"), (Bytes{1, 2, 3, 4}));
    // Two entries: the real file and the link current. No temporary file is left beside the real
    // file, and the backup sits next to the link in SETDATA.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "other disk"), fs::directory_iterator()),
              2);
}

TEST_F(FileIoTest, PermissionsAndOwnerAreKept) {
    const fs::path target = dir_ / "KDATA000.13T";
    const fs::path backup = dir_ / "KDATA000.13T.bak";
    Write(target, {1, 2, 3});
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(target, perms);
    const bool privileged = ::geteuid() == 0;
    if (privileged) {  // only a privileged user can hand a file to another owner
        // 4321 is just some owner other than root, used to show that ownership carries over to
        // both the file and its backup.
        ASSERT_EQ(::chown(target.c_str(), 4321, 4321), 0);
    }

    ASSERT_TRUE(kestrix::SaveKeepingTail(target, {5}, backup).ok());
    for (const fs::path& file : {target, backup}) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(fs::status(file).permissions(), perms);
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        if (privileged) {
            EXPECT_EQ(status.st_uid, 4321u);
            EXPECT_EQ(status.st_gid, 4321u);
        }
    }
}

#endif

TEST_F(FileIoTest, TemporaryFilesOfAKilledSaveAreRemovedAndNeverRead) {
    const fs::path target = dir_ / "KDATA000.13T";
    Write(target, {1, 2, 3});
    // These are leftovers named the way a killed save names its temporary files. Their bytes must
    // not show up in the results, and the save must remove them.
    Write(dir_ / ".KDATA000.13T.kestrix-tmp", Bytes(50, 0xEE));
    Write(dir_ / ".KDATA000.13T.bak.kestrix-tmp", Bytes(50, 0xDD));
    ASSERT_TRUE(kestrix::SaveKeepingTail(target, {7}, dir_ / "KDATA000.13T.bak").ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{7, 2, 3}));
    EXPECT_EQ(*kestrix::ReadFileBytes(dir_ / "KDATA000.13T.bak"), (Bytes{1, 2, 3}));
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"KDATA000.13T", "KDATA000.13T.bak"}));
}

TEST_F(FileIoTest, ReadStopsAtTheLimit) {
    WriteBytes(dir_ / "big.bin", Bytes(1000, 0xAB));
    // With a limit of 10, only the first 10 of the 1000 bytes are read.
    EXPECT_EQ(kestrix::ReadFileBytes(dir_ / "big.bin", 10)->size(), 10u);
    const auto none = kestrix::ReadFileBytes(dir_ / "none.bin");
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.problem().kind, kestrix::ProblemKind::Missing);
}

}  // namespace
