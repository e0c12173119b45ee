#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/io/file_io.h"

namespace fs = std::filesystem;
using kestrix::Bytes;

namespace {

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kestrix-io-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    void Write(const fs::path& p, const Bytes& b) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    fs::path dir_;
};

TEST_F(FileIoTest, KeepsTheOldTailAndLeavesNoTemporaryFile) {
    const fs::path target = dir_ / "EDATA000.13q";
    Write(target, {1, 2, 3, 4, 5, 6});
    auto r = kestrix::SaveKeepingTail(target, {9, 9});
    ASSERT_TRUE(r.ok()) << r.problem().Text();
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{9, 9, 3, 4, 5, 6}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // A longer write replaces everything; a new file is created.
    ASSERT_TRUE(kestrix::SaveKeepingTail(target, {7, 7, 7, 7, 7, 7, 7}).ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{7, 7, 7, 7, 7, 7, 7}));
    ASSERT_TRUE(kestrix::SaveKeepingTail(dir_ / "new.bin", {1}).ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(dir_ / "new.bin"), (Bytes{1}));
}

TEST_F(FileIoTest, BackupHoldsTheFileAsItWas) {
    const fs::path target = dir_ / "KDATA000.13T";
    Write(target, {1, 2, 3});
    ASSERT_TRUE(kestrix::SaveKeepingTail(target, {5}, dir_ / "KDATA000.13T.bak").ok());
    EXPECT_EQ(*kestrix::ReadFileBytes(dir_ / "KDATA000.13T.bak"), (Bytes{1, 2, 3}));
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{5, 2, 3}));
}

TEST_F(FileIoTest, FailuresLeaveTheOldFileAndSayWhy) {
    const fs::path target = dir_ / "ro.bin";
    Write(target, {1, 2, 3});
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    auto r = kestrix::SaveKeepingTail(target, {4, 4, 4});
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.problem().Text().empty());
    EXPECT_EQ(*kestrix::ReadFileBytes(target), (Bytes{1, 2, 3}));

    r = kestrix::SaveKeepingTail(dir_ / "missing" / "x.bin", {1});
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(FileIoTest, ReadStopsAtTheLimit) {
    Write(dir_ / "big.bin", Bytes(1000, 0xAB));
    EXPECT_EQ(kestrix::ReadFileBytes(dir_ / "big.bin", 10)->size(), 10u);
    EXPECT_FALSE(kestrix::ReadFileBytes(dir_ / "none.bin").has_value());
}

}  // namespace
