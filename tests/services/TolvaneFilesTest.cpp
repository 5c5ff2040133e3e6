/*
 * Exercises WriteString, ReadString and RenameFile against a real temporary folder. The fixture
 * registers a DataFolder service on a World, the calls reach the folder through that world, and
 * the tests then look at the disk directly. A read has three outcomes to keep apart: an empty
 * optional for a file that is not there, a result whose ok() is false and carries an error, and a
 * result with the text.
 */
#include "services/TolvaneFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "services/CipherSettings.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf::Pravak::Tolvane {
namespace {

namespace fs = std::filesystem;

// The data folder sits one level below the temporary one, so a name that climbs out with "../"
// would land in dir_, where the tests can look for it.
class TolvaneFiles : public ::testing::Test {
 protected:
  TolvaneFiles() {
    data_ = dir_ / "data";
    fs::create_directories(data_);
    world_.SetService(std::make_unique<DataFolder>(data_));
  }
  test::TempDir dir_;
  fs::path data_;
  World world_;
};

TEST_F(TolvaneFiles, WrittenTextReadsBackAndIsStoredEnciphered) {
  ASSERT_TRUE(WriteString(world_, "deals", "Привет, ragdoll"));
  const std::string content = test::FileBytes(data_ / "deals.txt");
  EXPECT_EQ(content.find("ragdoll"), std::string::npos);
  EXPECT_EQ(content.find('\n'), std::string::npos) << "one line without a line break";
  const auto settings = CipherSettings::Of(world_);
  ASSERT_TRUE(settings);
  // Deciphering the raw bytes with the world's own settings shows that the file holds the whole
  // text and nothing besides, independently of ReadString.
  EXPECT_EQ(Decrypt(content, settings->passPhrase, settings->initVectorBytes).text, "Привет, ragdoll");

  const auto read = ReadString(world_, "deals");
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->ok()) << read->error;
  EXPECT_EQ(read->text, "Привет, ragdoll");

  ASSERT_TRUE(WriteString(world_, "deals", "second"));
  EXPECT_EQ(ReadString(world_, "deals")->text, "second") << "a write replaces the file";
  EXPECT_FALSE(fs::exists(data_ / "deals.txt.part"));
}

TEST_F(TolvaneFiles, MissingFileReadsAsNothingAndDamagedOneAsTheCipherError) {
  EXPECT_FALSE(ReadString(world_, "never-written"));
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before ReadString opens it.
  std::ofstream(data_ / "broken.txt") << "AAAAAAAAAAAAAAAAAAAAAAAAAAA=";  // 20 bytes: not whole blocks
  const auto read = ReadString(world_, "broken");
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->ok());
  EXPECT_THAT(read->error, ::testing::HasSubstr("wrong final block length"));
}

TEST_F(TolvaneFiles, NamesThatLeaveTheDataFolderAreRefused) {
  for (const char* name : {"../escape", "a/b", "..", ".", "", "c:\\x"}) {
    test::LogCapture log;
    EXPECT_FALSE(WriteString(world_, name, "x")) << name;
    EXPECT_EQ(log.Count("not a plain file name"), 1) << name;
    const auto read = ReadString(world_, name);
    // A refused name gives a result with an error, not the empty optional that means the file was
    // never written.
    ASSERT_TRUE(read) << name;
    EXPECT_FALSE(read->ok()) << name;
  }
  EXPECT_FALSE(fs::exists(dir_ / "escape.txt"));
  EXPECT_TRUE(fs::is_empty(data_));
}

TEST_F(TolvaneFiles, WithoutADataFolderNothingIsWritten) {
  World inMemory;
  test::LogCapture log;
  EXPECT_FALSE(WriteString(inMemory, "deals", "x"));
  EXPECT_EQ(log.Count("no data folder"), 1);
  ASSERT_TRUE(ReadString(inMemory, "deals"));
  EXPECT_FALSE(ReadString(inMemory, "deals")->ok());
}

TEST_F(TolvaneFiles, NoLineEverShowsTheCipherSettings) {
  const auto settings = CipherSettings::Of(world_);
  ASSERT_TRUE(settings);
  // The vector is bytes in the settings; as a string it can be searched for in a log line just
  // like the pass phrase.
  const std::string vector(settings->initVectorBytes.begin(), settings->initVectorBytes.end());
  test::LogCapture log;
  // These calls take a successful write, a refused name, a good read and a failed read, so the
  // lines of both success and error paths are searched.
  WriteString(world_, "deals", "x");
  WriteString(world_, "../deals", "x");
  ReadString(world_, "deals");
  std::ofstream(data_ / "broken.txt") << "garbage";
  ReadString(world_, "broken");
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find(settings->passPhrase), std::string::npos) << line;
    EXPECT_EQ(line.find(vector), std::string::npos) << line;
  }
}

TEST_F(TolvaneFiles, RenameMovesWithinTheFolderAndNeverOverwrites) {
  std::ofstream(data_ / "old.txt") << "old";
  std::ofstream(data_ / "taken.txt") << "taken";
  // The source is a full path but the target is a bare name, placed in the source's own folder.
  EXPECT_TRUE(RenameFile(data_ / "old.txt", "new.txt"));
  EXPECT_FALSE(fs::exists(data_ / "old.txt"));
  EXPECT_EQ(test::FileBytes(data_ / "new.txt"), "old");

  test::LogCapture log;
  EXPECT_FALSE(RenameFile(data_ / "new.txt", "taken.txt"));
  EXPECT_EQ(test::FileBytes(data_ / "taken.txt"), "taken");
  EXPECT_FALSE(RenameFile(data_ / "new.txt", "../out.txt"));
  EXPECT_FALSE(RenameFile(data_ / "absent.txt", "other.txt"));
  // One line for each refusal above: a target that exists, a name that leaves the folder and a
  // source that is missing. The capture starts after the successful rename, so that one adds
  // nothing to the count.
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(fs::exists(data_ / "new.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
}

}  // namespace
}  // namespace bf::Pravak::Tolvane
