/*
 * Points PATH at a temporary folder, so the gallery runs the script a test installs there as
 * zenity, or finds none.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.h"
#include "platform/desktop/ZenityGallery.h"
#include "support/TempFolder.h"

namespace radever::platform {
namespace {

/// Puts a script in the dialog's place.
class FileDialogTest : public testing::Test {
 protected:
  FileDialogTest() { setenv("PATH", folder.Path().c_str(), true); }
  ~FileDialogTest() override { setenv("PATH", path.c_str(), true); }

  void Install(const std::string& script) {
    std::filesystem::permissions(folder.Write("zenity", "#!/bin/sh\n" + script), std::filesystem::perms::owner_all);
  }

  // Initialised before the constructor body changes PATH.
  const std::string path = std::getenv("PATH");
  TempFolder folder;
  Log::Capture log;
};

TEST_F(FileDialogTest, AnswersThePathAsItStandsOrNothing) {
  ZenityGallery gallery;
  EXPECT_EQ(gallery.PickPicture().get(), "");
  EXPECT_TRUE(log.Contains("install zenity"));
  Install("echo '/photos/a $(b) \xE9.png'");
  EXPECT_EQ(gallery.PickPicture().get(), "/photos/a $(b) \xE9.png");
  // A failing exit status outweighs the printed path.
  Install("echo /photos/cancelled.png; exit 1");
  EXPECT_EQ(gallery.PickPicture().get(), "");
}

TEST_F(FileDialogTest, ClosesWithTheGame) {
  // The full path is needed because PATH holds just the test folder.
  Install("exec /bin/sleep 600");
  // The gallery dies with this statement, which must end the dialog and answer empty.
  auto choice = ZenityGallery{}.PickPicture();
  EXPECT_EQ(choice.get(), "");
}

}  // namespace
}  // namespace radever::platform
