/*
 * Lets the player pick a gallery photo, stores it as a PNG in the data folder and turns it into a
 * sprite. A pick runs as a chain of coroutines: permission first, then the gallery's dialog, then
 * decoding and saving in the background, and last a reload from the saved file. That reload is
 * shared with the first request for the photo, and both announce their result through the change
 * event.
 */
#include "player/photo/CustomIconService.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/task/Future.h"
#include "platform/Files.h"
#include "platform/Gallery.h"
#include "platform/Log.h"
#include "player/localization/ILocalizationService.h"
#include "player/messages/MessageCommands.h"
#include "player/photo/GalleryUtils.h"
#include "player/themes/IThemeDataService.h"

namespace radever {
namespace {

constexpr std::string_view FileName = "customImage";
constexpr int LongestSide = 2048;

std::string LoadFailure(std::string_view path, const std::exception& error) {
  return fmt::format("Failed to load image at path {}: {}", path, error.what());
}

/// Takes seconds for a large photo, and so runs in the background.
bool Import(platform::Device& device, const std::string& path) {
  try {
    return GalleryUtils::SaveTextureToFile(device, device.Pictures().Load(path, LongestSide), FileName);
  } catch (const std::exception& error) {
    Log::Error(LoadFailure(path, error));
    return false;
  }
}

}  // namespace

void CustomIconService::Init() { imagePath = fmt::format("{}/{}", CurrentDevice().Files().DataPath(), FileName); }

// A desktop's dialog leaves the game's window open to further presses.
void CustomIconService::PickPhoto() {
  // The exchange sets the flag and tests its old value, so a press during a running pick starts
  // nothing.
  if (!std::exchange(picking, true)) AskAndPick().Forget();
}

Sprite CustomIconService::CurrentPhoto() {
  // The flag records an attempt, not a success, so a missing file isn't read again on each call.
  if (!lazyLoadFlag) TryLoadImageAtPath(imagePath);
  return currentPhoto;
}

Task<> CustomIconService::AskAndPick() {
  if (co_await EnsurePermission()) {
    auto choice = CurrentDevice().Gallery().PickPicture();
    co_await WaitUntilReady(choice);
    co_await OnImageSaved(choice.get());
  }
  picking = false;
}

Task<bool> CustomIconService::EnsurePermission() {
  platform::Gallery& gallery = CurrentDevice().Gallery();
  if (gallery.HasReadPermission()) co_return true;
  if (!gallery.CanRequestPermission()) {
    SendCommand<CmdPopMsg>(localization->Get("gallery_permission_ios"));
    co_return false;
  }
  auto answer = gallery.RequestReadPermission();
  co_await WaitUntilReady(answer);
  co_return answer.get() == platform::Gallery::Permission::Granted;
}

// The path is taken by value because the coroutine's frame must own it across the wait.
Task<> CustomIconService::OnImageSaved(std::string path) {
  if (path.empty()) co_return;
  platform::Device& device = CurrentDevice();
  // A packaged task can't be copied; the shared pointer lets the lambda be copied and keeps the
  // task alive until it has run.
  const auto work = std::make_shared<std::packaged_task<bool()>>([&device, path] { return Import(device, path); });
  auto saved = work->get_future();
  device.RunInBackground([work] { (*work)(); });
  co_await WaitUntilReady(saved);
  if (!saved.get()) co_return;

  // Taken back from the file, so that the player sees now what the next start will show.
  TryLoadImageAtPath(imagePath);
  if (currentPhoto) themes->CurrentBg().SetValue(ThemeConst::PhotoBg);
}

void CustomIconService::TryLoadImageAtPath(const std::string& path) {
  // Set before the event goes out, so a handler that calls CurrentPhoto doesn't start a second
  // load.
  lazyLoadFlag = true;
  try {
    auto texture = Texture::FromPicture(CurrentDevice().Pictures().Load(path, LongestSide));
    currentPhoto = GalleryUtils::Texture2Sprite(std::move(texture));
  } catch (const std::exception& error) {
    currentPhoto = {};
    // Without a photo its background can't be shown, so the choice falls back to the first one, 0.
    if (themes->CurrentBg().Value() == ThemeConst::PhotoBg) themes->CurrentBg().SetValue(0);
    Log::Info(LoadFailure(path, error));
  }
  SendEvent(CustomIconChangedEvent{currentPhoto});
}

}  // namespace radever
