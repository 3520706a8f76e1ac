/*
 * Lets the player choose a picture by starting zenity as a child process and reading the path that
 * it prints. PickPicture returns at once with a future, while a worker thread waits in
 * AwaitChoice. An empty string stands for no choice, whether the dialog was cancelled or failed to
 * start.
 */
#include "platform/desktop/ZenityGallery.h"

#include <gio/gio.h>

#include "platform/Log.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/ReadyFuture.h"

namespace radever::platform {
namespace {

constexpr const char* Command[]{
    "zenity",
    "--file-selection",
    "--file-filter=PNG, JPEG, WebP | *.png *.jpg *.jpeg *.webp *.PNG *.JPG *.JPEG *.WEBP",
    nullptr,
};

/// Waits for the dialog to close. A path is bytes, in whatever encoding, and the dialog ends it with a line feed.
std::string AwaitChoice(GSubprocess* dialog) {
  GBytes* printed = nullptr;
  if (!g_subprocess_communicate(dialog, nullptr, nullptr, &printed, nullptr, nullptr)) return {};
  const Owned<GBytes, g_bytes_unref> output(printed);
  gsize size = 0;
  const auto* bytes = static_cast<const char*>(g_bytes_get_data(printed, &size));
  // Checked before the last byte is looked at, since empty output has none. A cancelled dialog
  // exits with a failure code.
  if (size == 0 || !g_subprocess_get_successful(dialog)) return {};
  return {bytes, bytes[size - 1] == '\n' ? size - 1 : size};
}

}  // namespace

ZenityGallery::~ZenityGallery() {
  // The listener's destructor waits for its tasks, and this body runs before it. Ending the child
  // lets AwaitChoice return instead of holding up the exit until the player closes the dialog.
  if (dialog) g_subprocess_force_exit(dialog.get());
}

std::future<Gallery::Permission> ZenityGallery::RequestReadPermission() { return ReadyFuture(Permission::Granted); }

std::future<std::string> ZenityGallery::PickPicture() {
  GError* error = nullptr;
  GSubprocess* started = g_subprocess_newv(Command, G_SUBPROCESS_FLAGS_STDOUT_PIPE, &error);
  if (!started) {
    const Owned<GError, g_error_free> cause(error);
    Log::Warning("The file dialog did not open ({}); install zenity to choose a photo", cause->message);
    return ReadyFuture(std::string{});
  }
  dialog.reset(started, g_object_unref);
  // The task holds its own share of the process object, so a later pick that resets the member
  // cannot free it during the wait.
  return listener.Submit("gallery", [dialog = dialog] { return AwaitChoice(dialog.get()); });
}

}  // namespace radever::platform
