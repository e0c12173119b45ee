// A save killed at any moment: the helper program saves a large edit-data file and an item file
// through the program's own save, or imports a picture into a portrait library, while this test
// kills it (SIGKILL) at random points inside the save. After every kill the data file must be the
// old or the new bytes (with the old tail), the backup absent, the earlier backup or the complete
// old file; a later save must complete and leave no temporary file behind.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/io/file_io.h"
#include "core/items/item_file.h"
#include "core/officer/officer_fixtures.h"
#include "demo/demo_game.h"
#include "support/bytes.h"

namespace fs = std::filesystem;
using namespace kestrix;
using namespace std::chrono_literals;

namespace {

constexpr int kKills = 60;

// The old file's tail: bytes beyond everything a save writes, which every save must keep.
Bytes Tail() {
    Bytes tail(4096);
    for (std::size_t i = 0; i < tail.size(); ++i)
        tail[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return tail;
}

// 1000 officers with links of every kind, then the tail: the largest file a save writes.
Bytes LargeEditData() {
    Bytes file = test::OddHeader();
    for (int s = 0; s < kTableSlots; ++s)
        test::Append(file, test::SlotBytes(test::MakeSlot(s % 90, s % 2, s % 3 == 1, s % 5 == 1)));
    test::Append(file, Tail());
    return file;
}

Bytes ItemFile() {
    ItemDataFile items;
    items.header = ItemFileHeader();
    for (std::size_t i = 0; i < kItemSlots; ++i) {
        ItemRecord& r = items.items[i];
        r.enabled = i % 3 == 0;
        r.itemName = std::string(kItemNameBytes, static_cast<char>('A' + i % 26));
        r.itemReading = std::string(kItemReadingBytes, 'r');
        r.itemBiography = std::string(kItemBiographyBytes, static_cast<char>('a' + i % 26));
        r.itemPicture = static_cast<std::int32_t>(i % 73);
        r.itemLevel = 1 + static_cast<std::int32_t>(i % 10);
    }
    Bytes file = SerializeItemFile(items);
    test::Append(file, Tail());
    return file;
}

// One run of the helper: started, then either left to finish or killed once it is saving.
class HelperRun {
  public:
    HelperRun(const char* kind, const fs::path& file) {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execl(KESTRIX_SAVE_CRASH_HELPER, "save_crash_helper", kind, file.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~HelperRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0)
            ::close(out_);
    }

    // The next signal byte of the helper; nullopt when it ended without one.
    std::optional<char> Next() {
        char c = 0;
        while (true) {
            const ssize_t n = ::read(out_, &c, 1);
            if (n == 1)
                return c;
            if (n == 0 || errno != EINTR)
                return std::nullopt;
        }
    }
    void Kill() { ::kill(pid_, SIGKILL); }
    // The exit status; the run is over afterwards.
    int Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// Runs the helper to the end; the time its save took.
std::chrono::nanoseconds SaveToTheEnd(const char* kind, const fs::path& file) {
    HelperRun run(kind, file);
    EXPECT_EQ(run.Next(), 'R');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run.Next(), 'D');
    const auto took = std::chrono::steady_clock::now() - start;
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "helper status " << status;
    return took;
}

std::optional<Bytes> Contents(const fs::path& file) {
    return ReadFileBytes(file).take();
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A small library of the main set (its large pictures: block textures), then the tail.
Bytes PortraitLibrary() {
    Bytes file = demo::PortraitLibraryFile(demo::PortraitSet::Main, 12, 0);
    test::Append(file, Tail());
    return file;
}

struct Subject {
    const char* kind;
    const char* fileName;
    Bytes (*oldFile)();
    // The backup is the file before its first change, never replaced by later saves.
    bool firstBackupStays = false;
};

void PrintTo(const Subject& subject, std::ostream* out) {
    *out << subject.kind;
}

class SaveCrashTest : public ::testing::TestWithParam<Subject> {};

TEST_P(SaveCrashTest, AKilledSaveLeavesTheFileAndItsBackupUsable) {
    const Subject& subject = GetParam();
    test::TempFolder folder(std::string("crash-") + subject.kind);
    const fs::path file = folder.path() / subject.fileName;
    const fs::path backup = fs::path(file.string() + ".bak");
    const Bytes oldBytes = subject.oldFile();
    const Bytes earlierBackup = {'a', 'n', ' ', 'e', 'a', 'r', 'l',
                                 'i', 'e', 'r', ' ', 'o', 'n', 'e'};
    const Bytes tail = Tail();

    // What a completed save makes of the old file, and of that again; and how long a save takes.
    test::WriteBytes(file, oldBytes);
    auto longest = SaveToTheEnd(subject.kind, file);
    const Bytes newBytes = *ReadFileBytes(file);
    ASSERT_EQ(*ReadFileBytes(backup), oldBytes);
    longest = std::max(longest, SaveToTheEnd(subject.kind, file));
    const Bytes newerBytes = *ReadFileBytes(file);
    ASSERT_NE(newBytes, oldBytes);
    ASSERT_NE(newerBytes, newBytes);
    ASSERT_TRUE(std::equal(tail.rbegin(), tail.rend(), newBytes.rbegin())) << "tail lost";
    const std::set<std::string> whole = {file.filename().string(), backup.filename().string()};
    ASSERT_EQ(Names(folder.path()), whole);

    std::mt19937 random(17);
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool hadBackup = kill % 2 == 0;
        fs::remove(backup);
        test::WriteBytes(file, oldBytes);
        if (hadBackup)
            test::WriteBytes(backup, earlierBackup);

        {
            HelperRun run(subject.kind, file);
            ASSERT_EQ(run.Next(), 'R');
            // Spread over the save on a logarithmic scale: the short steps at its start (the
            // backup) get as many kills as the long ones at its end (forcing data to the disk).
            std::uniform_real_distribution<double> at(-12.0, 0.25);
            std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<long long>(
                static_cast<double>(longest.count()) * std::exp2(at(random)))));
            run.Kill();
            run.Wait();
        }
        const Bytes afterKill = *ReadFileBytes(file);
        ASSERT_TRUE(afterKill == oldBytes || afterKill == newBytes) << "a mixed data file";
        const auto backupAfterKill = Contents(backup);
        if (hadBackup && subject.firstBackupStays) {
            ASSERT_TRUE(backupAfterKill == earlierBackup) << "the first backup was replaced";
        } else if (hadBackup) {
            ASSERT_TRUE(backupAfterKill == earlierBackup || backupAfterKill == oldBytes)
                << "the earlier backup is damaged";
        } else {
            ASSERT_TRUE(!backupAfterKill || backupAfterKill == oldBytes) << "a partial backup";
        }

        // The next run saves as if nothing had happened and clears what the killed ones left
        // (every third kill: the runs dominate the test's time).
        if (kill % 3 == 2) {
            SaveToTheEnd(subject.kind, file);
            ASSERT_EQ(*ReadFileBytes(file), afterKill == oldBytes ? newBytes : newerBytes);
            const Bytes& backedUp = !subject.firstBackupStays ? afterKill
                                    : hadBackup               ? earlierBackup
                                                              : oldBytes;
            ASSERT_EQ(*ReadFileBytes(backup), backedUp);
            ASSERT_EQ(Names(folder.path()), whole);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SaveCrashTest,
                         ::testing::Values(Subject{"edit-data", "EDATA000.13q", LargeEditData},
                                           Subject{"item", "KDATA000.13T", ItemFile},
                                           Subject{"portrait", "KAO_l.N13", PortraitLibrary, true}),
                         [](const ::testing::TestParamInfo<Subject>& subject) {
                             const std::string kind = subject.param.kind;
                             return std::string(kind == "item"       ? "ItemFile"
                                                : kind == "portrait" ? "PortraitPictureImport"
                                                                     : "EditDataFile");
                         });

}  // namespace
