/*
 * Exercises path texts and the file system functions that take them. Paths come out with
 * backslashes whichever separator they were built from, and getPosixString gives slashes back. The
 * tests on real files share a fixture that sets up a directory for each of them, and errors are
 * compared by code and full message.
 */
#include <cerrno>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include "util/Concat.h"
#include "util/FileSystem.h"
#include "util/NorvException.h"
#include "util/Path.h"

namespace norv::util {
namespace {

using FileSystem::FileType;
using testing::EndsWith;

// Accepts a callable that throws NorvException with exactly this code and message, so a reworded
// message fails the test just as a changed code does.
auto failsWith(ResultCode code, const std::string& message) {
  using exception::NorvException;
  return testing::Throws<NorvException>(testing::AllOf(testing::Property(&NorvException::getErrorCode, code),
                                                       testing::Property(&NorvException::getMessage, message)));
}

TEST(Path, JoinsWithOneBackslash) {
  EXPECT_EQ(Path("C:/a") / "b/c" + ".txt", R"(C:\a\b\c.txt)");
  // The right side is compared as it stands: the path holds a backslash, the text a slash.
  EXPECT_NE(Path("a/b"), "a/b");
  EXPECT_EQ((Path("a") + '/') / "b", R"(a\b)");
  // One separator at the end of the left side is not doubled, but a second one that starts the
  // right side stays.
  EXPECT_EQ(Path("a/") / "/b", R"(a\\b)");
  EXPECT_EQ(Path() / "b" / "", "b");
}

TEST(Path, KnowsItsParts) {
  using Kind = Path::Kind;
  const struct {
    Path path;
    // The first three come from split, the last from getParent. They differ for "C:file", where
    // split gives "C:" and getParent "C", and for the server share, where only getParent keeps the
    // closing backslash.
    const char *directory, *stem, *extension, *parent;
    // Index of the backslash that ends the root, or -1 if there is none. For the server path it is
    // 14, the backslash behind "share".
    int rootEnd;
    Kind kind;
  } cases[] = {
      {"C:/dir/file.tar.gz", R"(C:\dir)", "file.tar", ".gz", R"(C:\dir)", 2, Kind::driveAbsolute},
      {"C:/.hidden", R"(C:\)", "", ".hidden", R"(C:\)", 2, Kind::driveAbsolute},
      {"C:/dir/", R"(C:\dir)", ".", "", R"(C:\dir)", 2, Kind::driveAbsolute},
      {"C:/", R"(C:\)", "", "", R"(C:\)", 2, Kind::driveAbsolute},
      {"C:file", "C:", "file", "", "C", -1, Kind::other},
      {"/file", R"(\)", "file", "", R"(\)", 0, Kind::other},
      {"a.b/..", "a.b", "..", "", "a.b", -1, Kind::other},
      {"a.b/file", "a.b", "file", "", "a.b", -1, Kind::other},
      {"file.txt", "", "file", ".txt", "", -1, Kind::other},
      {"", "", "", "", "", -1, Kind::other},
      {"//server/share/x.txt", R"(\\server\share)", "x", ".txt", R"(\\server\share\)", 14, Kind::server},
      {"//?/C:/x", R"(\\?\C:\)", "x", "", R"(\\?\C:\)", 6, Kind::extended},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The "?" would remain if split left an output untouched for an empty part.
    std::string directory = "?", stem = "?", extension = "?";
    c.path.split(directory, stem, extension);
    EXPECT_EQ(directory, c.directory);
    EXPECT_EQ(stem, c.stem);
    EXPECT_EQ(extension, c.extension);
    EXPECT_EQ(c.path.getParent(), c.parent);
    EXPECT_EQ(c.path.getRootEnd(), c.rootEnd);
    EXPECT_EQ(c.path.getKind(), c.kind);
  }
}

TEST(Path, ReplacesItsExtension) {
  EXPECT_EQ(Path("b.txt").replaceExtension("pdf"), "b.pdf");
  EXPECT_EQ(Path("b.txt").replaceExtension(""), "b");
  EXPECT_EQ(Path("a.d/b").replaceExtension(".pdf"), R"(a.d\b.pdf)");
}

TEST(Path, BecomesCanonicalByItsTextAlone) {
  const std::string current = std::filesystem::current_path();
  // A ".." cannot climb above the root, and the share belongs to the root: "//s/h/../x" keeps h.
  // The relative texts are placed behind the current directory.
  const std::pair<std::string, std::string> cases[] = {
      {"/a/./b//../c", "/a/c"},
      {"/../a/", "/a/"},
      {"/a/..", "/"},
      {"C:/a/../../b", "C:/b"},
      {"//s/h/../x", "//s/h/x"},
      {"missing/../x", current + "/x"},
      {"", current},
  };
  for (const auto& [text, canonical] : cases) EXPECT_EQ(Path(text).canonical().getPosixString(), canonical);

  const std::string tooLong(40'000, 'a');
  EXPECT_THAT([&] { Path(tooLong).canonical(); },
              failsWith(610001053, "Der Dateipfad von \"" + tooLong + "\" konnte nicht kanonisiert werden"));
}

TEST(Path, ConvertsToAndFromUtf16) {
  // The drive path gets a prefix and has its ".." resolved, while the server path stays without a
  // prefix.
  EXPECT_EQ(Path("C:/x/../ä").toWide(), uR"(\\?\C:\ä)");
  EXPECT_EQ(Path("//s/h/x").toWide(), uR"(\\s\h\x)");
  EXPECT_THAT(
      [] { Path("\xFF").toWide(); },
      failsWith(610001001, concat("Fehler bei der Pfadkonvertierung von \xFF nach UTF-16, Systemfehlercode ", EILSEQ)));
  EXPECT_EQ(FileSystem::toFileApiString(nullptr), "");
  EXPECT_THAT([] { FileSystem::toFileApiString(u"\xD800"); },
              failsWith(610001014, "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind"));
}

// Gives each test a fresh directory with one seven-byte file whose name is not ASCII. The process
// id keeps test processes that run side by side apart, and the destructor removes the tree even
// after a failed expectation.
class Files : public testing::Test {
 protected:
  Files() {
    std::filesystem::create_directory(directory_);
    std::ofstream(file_) << "content";
  }
  ~Files() override { std::filesystem::remove_all(directory_); }

  const std::string directory_ = concat(FileSystem::getTempDirectory().getPosixString(), "norv-files-", getpid());
  // Built from directory_, so it must stay declared after it.
  const std::string file_ = directory_ + "/ä.pdf";
};

TEST_F(Files, AreFoundByTheirPosixNames) {
  EXPECT_EQ(FileSystem::getFileType(directory_), FileType::directory);
  EXPECT_EQ(FileSystem::getFileType(file_), FileType::file);
  EXPECT_EQ(FileSystem::getFileType(std::filesystem::relative(file_).string()), FileType::file);
  // These names count as absent instead of raising an error. If the NUL cut the name short, the
  // third one would find the existing file.
  for (const std::string& name : {file_ + "x", file_ + "/x", file_ + '\0', std::string(5000, 'a'), std::string()}) {
    EXPECT_FALSE(FileSystem::exists(name));
  }

  // A link to itself cannot be resolved, which is reported as an error and not as absence.
  const Path loop = directory_ + "/loop";
  std::filesystem::create_symlink("loop", loop.getPosixString());
  EXPECT_THAT([&] { FileSystem::exists(loop); },
              failsWith(610001053, concat("Die Dateiattribute von ", loop.getString(),
                                          " konnten nicht gelesen werden, Systemfehlercode ", ELOOP)));
}

TEST_F(Files, OpenExclusivelyUnlessSomebodyHoldsThem) {
  const int holder = open(file_.c_str(), O_RDONLY);
  // A flock lock belongs to the open file description, so it also conflicts with a second open in
  // the same process.
  ASSERT_EQ(flock(holder, LOCK_SH), 0);
  EXPECT_FALSE(FileSystem::canOpenExclusively(file_));
  close(holder);
  EXPECT_TRUE(FileSystem::canOpenExclusively(file_));
  // Seven bytes are the length of "content": the check must not truncate the file.
  EXPECT_EQ(std::filesystem::file_size(file_), 7u);
  EXPECT_FALSE(FileSystem::canOpenExclusively(file_ + "x"));
}

TEST(Modules, AreFoundByAnAddress) {
  EXPECT_THAT(FileSystem::getProcessFileName().getString(), EndsWith(R"(\test_util)"));
  EXPECT_EQ(FileSystem::getModuleFileName(), FileSystem::getProcessFileName());
  // stdout points to an object inside the C library, so its address leads to that module.
  EXPECT_EQ(FileSystem::getModuleFileName(stdout).getStem(), "libc.so");
  // A stack address belongs to no module, which gives an empty directory.
  const int onTheStack = 0;
  EXPECT_EQ(FileSystem::getModuleDirectory(&onTheStack), "");
}

}  // namespace
}  // namespace norv::util
