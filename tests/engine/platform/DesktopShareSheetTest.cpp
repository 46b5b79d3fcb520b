// The desktop's share: the picture's folder opened in the file manager in a desktop session, else the
// picture's path on the clipboard; the opener gets the folder as one argument, never a shell line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/platform/DesktopShareSheet.h"
#include "tests/support/TempDir.h"

namespace brew {
namespace {

namespace fs = std::filesystem;

class DesktopShareSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Clipboard::Install(nullptr); }
  void TearDown() override { engine::Clipboard::Install(nullptr); }
  // A sheet whose environment names a display (or none) and whose opener starts (or not).
  engine::DesktopShareSheet Sheet(const char* display, bool opens) {
    return engine::DesktopShareSheet(
        [this, opens](const std::vector<std::string>& argv) {
          spawned.push_back(argv);
          return opens;
        },
        [display](const char* name) { return display != nullptr && std::string(name) == display; });
  }
  [[nodiscard]] std::string Picture(const std::string& name) const {
    const fs::path file = folder.path() / name;
    std::ofstream(file) << "png";
    return file.string();
  }

  testing::TempDir folder;
  std::vector<std::vector<std::string>> spawned;
};

TEST_F(DesktopShareSheetTest, ThePictureIsShownInItsFolderOrItsPathIsCopied) {
  struct Case {
    const char* name;
    const char* display;  // the one display variable that is set, or none
    bool opens;           // the opener starts
    engine::ShareWay way;
    bool spawns;
  };
  for (const Case& c : {Case{"X11 session", "DISPLAY", true, engine::ShareWay::Revealed, true},
                        Case{"Wayland session", "WAYLAND_DISPLAY", true, engine::ShareWay::Revealed, true},
                        Case{"no opener", "DISPLAY", false, engine::ShareWay::PathCopied, true},
                        Case{"no session", nullptr, true, engine::ShareWay::PathCopied, false}}) {
    SCOPED_TRACE(c.name);
    spawned.clear();
    engine::Clipboard::Install(nullptr);
    const std::string file = Picture("witch05-May-2027 070809.png");
    engine::DesktopShareSheet sheet = Sheet(c.display, c.opens);
    EXPECT_EQ(sheet.Share(file, "").way, c.way);
    ASSERT_EQ(spawned.size(), c.spawns ? 1U : 0U);
    if (c.spawns) {
      EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", folder.path().string()}));
    }
    EXPECT_EQ(engine::Clipboard::Current().GetText(), c.way == engine::ShareWay::PathCopied ? file : "");
  }
}

TEST_F(DesktopShareSheetTest, AFolderWithShellCharactersIsOneArgument) {
  const fs::path odd = folder.path() / "a; rm -rf ~ $(x) `y`";
  fs::create_directories(odd);
  const std::string file = (odd / "witch.png").string();
  std::ofstream(file) << "png";
  engine::DesktopShareSheet sheet = Sheet("DISPLAY", true);
  EXPECT_TRUE(sheet.Share(file, ""));
  ASSERT_EQ(spawned.size(), 1U);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", odd.string()}));
}

TEST_F(DesktopShareSheetTest, NoFileIsNotHandedOver) {
  engine::DesktopShareSheet sheet = Sheet("DISPLAY", true);
  for (const std::string& path :
       {(folder.path() / "missing.png").string(), std::string("witch.png"), folder.path().string()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(sheet.Share(path, ""));
  }
  EXPECT_TRUE(spawned.empty());
  EXPECT_EQ(engine::Clipboard::Current().GetText(), "");
}

}  // namespace
}  // namespace brew
