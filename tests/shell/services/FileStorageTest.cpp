#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Codec.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "shell/DebugLog.h"
#include "shell/services/FileStorage.h"
#include "tests/support/HeadlessStage.h"

namespace {

using platform::Value;
using shell::services::FileStorage;

const platform::Bytes kPrivateKey(32, '\x07');

struct FileStorageTest : testing::Test {
  support::HeadlessStage app{options()};
  std::vector<std::string> lines;
  platform::Scope scope;

  FileStorageTest() {
    platform::logged().connect(scope, [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    // As players run the app: the debug log writes nothing.
    shell::setDebugLogWriter([](std::string_view) {});
  }
  ~FileStorageTest() override { shell::setDebugLogWriter({}); }
  static platform::RuntimeOptions options() {
    platform::RuntimeOptions given;
    given.config = Value::Map{{"moduleSigningKey", platform::toBase64(platform::ed25519PublicKey(kPrivateKey))}};
    return given;
  }
};

TEST_F(FileStorageTest, FindsAStoredCopyByItsFlatNameAndOtherwiseTheShippedFile) {
  EXPECT_EQ(FileStorage::getFilePath("data/arcade.xml"), "data/arcade.xml");
  const std::pair<const char*, const char*> names[] = {{"data/arcade.xml", "data_arcade.xml"},
                                                       {"a\\b.xml", "a_b.xml"},
                                                       {"a/b\\c/d.xml", "a_b_c/d.xml"},
                                                       {"a/b/c.xml", "a_b/c.xml"},
                                                       {"plain.xml", "plain.xml"}};
  for (const auto& [name, flat] : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FileStorage::flatName(name), flat);
    FileStorage::storeFile(name, std::string("copy of ") + name);
    const std::string path = FileStorage::getFilePath(name);
    EXPECT_EQ(path, (platform::storage().root() / flat).string());
    EXPECT_EQ(platform::readFile(path), std::string("copy of ") + name);
  }
  FileStorage::storeFile("empty.xml", "");
  EXPECT_EQ(platform::readFile(FileStorage::getFilePath("empty.xml")), "");
}

TEST_F(FileStorageTest, NoNameLeadsOutsideTheStorageFolder) {
  const std::filesystem::path root = platform::storage().root();
  // The folders above the storage are not the test's own: what stands there may stand there, but must stay as it was.
  const std::filesystem::path escapes[] = {root.parent_path() / "escape.xml", root.parent_path().parent_path() / "x"};
  const auto contents = [&] {
    std::vector<std::optional<std::string>> found;
    for (const auto& path : escapes) {
      if (!std::filesystem::exists(path)) {
        found.emplace_back();
        continue;
      }
      // Read as the test itself, since the app's own reads stay inside its folders.
      std::ifstream in(path, std::ios::binary);
      found.emplace_back(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return found;
  };
  const auto before = contents();
  for (const std::string name : {"../escape.xml", "/etc/passwd", "a/../../b", "..", "data/../../x"}) {
    SCOPED_TRACE(name);
    try {
      FileStorage::storeFile(name, "x");
    } catch (const platform::Error&) {
      // Refusing is one way of staying inside.
    }
    const std::filesystem::path found = FileStorage::getFilePath(name);
    if (found == name) continue;
    EXPECT_TRUE(std::filesystem::weakly_canonical(found).string().starts_with(root.string())) << found;
  }
  EXPECT_EQ(contents(), before);
}

TEST_F(FileStorageTest, RunsADownloadedModuleOnlyWithTheMakersSignatureBesideIt) {
  const std::string module = "newsletter.so";
  const platform::Bytes code =
      "\x7f"
      "ELF pretend code";
  FileStorage::storeFile(module, code);
  EXPECT_EQ(FileStorage::getFilePath(module), module) << "no signature";
  ASSERT_FALSE(lines.empty()) << "the log says why";
  EXPECT_THAT(lines.back(), testing::HasSubstr("it has no signature beside it"));

  FileStorage::storeFile(module + ".sig", platform::signEd25519("other code", kPrivateKey));
  EXPECT_EQ(FileStorage::getFilePath(module), module);
  EXPECT_THAT(lines.back(), testing::HasSubstr("does not match"));

  FileStorage::storeFile(module + ".sig", platform::toBase64(platform::signEd25519(code, kPrivateKey)));
  EXPECT_EQ(FileStorage::getFilePath(module), (platform::storage().root() / module).string());

  FileStorage::storeFile("movie.dat", "data needs no signature");
  EXPECT_NE(FileStorage::getFilePath("movie.dat"), "movie.dat");
}

TEST_F(FileStorageTest, MendSetsAsideAStoredCopyThatCannotBeUsedForTheShippedFile) {
  const auto read = [](const std::string& path) {
    platform::Bytes bytes = platform::readFile(path);
    if (bytes.starts_with("broken")) throw platform::Error(path, "can't be read");
    return bytes;
  };
  const std::string shipped = "data/English.xml";
  FileStorage::storeFile("good.xml", "good copy");
  FileStorage::storeFile(shipped, "broken copy");
  FileStorage::storeFile("unshipped.xml", "broken copy");

  EXPECT_EQ(FileStorage::useFile("good.xml", read), "good copy");
  EXPECT_EQ(FileStorage::useFile("good.xml", read), "good copy") << "a copy that can be used stays";

  EXPECT_EQ(FileStorage::useFile(shipped, read), platform::readFile(shipped));
  EXPECT_EQ(FileStorage::getFilePath(shipped), shipped) << "for good";
  EXPECT_EQ(platform::readFile(platform::storage().root() / "data_English.xml.unusable"), "broken copy")
      << "kept to be looked at";
  EXPECT_THAT(
      lines,
      testing::Contains(testing::StartsWith("The downloaded data/English.xml can't be used, so the shipped one is: ")));

  EXPECT_THROW(std::ignore = FileStorage::useFile("unshipped.xml", read), platform::Error)
      << "the shipped file's own error";
}

TEST(FileStorageWithoutAKey, KeepsToTheShippedModules) {
  support::HeadlessStage app;
  const platform::Bytes code = "code";
  FileStorage::storeFile("game.so", code);
  FileStorage::storeFile("game.so.sig", platform::signEd25519(code, kPrivateKey));
  EXPECT_EQ(FileStorage::getFilePath("game.so"), "game.so");
}

}  // namespace
