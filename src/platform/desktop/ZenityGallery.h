#pragma once

#include <memory>

#include "platform/Gallery.h"
#include "platform/desktop/Workers.h"

// GLib's own name for its child process, declared here to keep GLib out of this header.
struct _GSubprocess;  // NOLINT(bugprone-reserved-identifier)

namespace radever::platform {

/// The desktop's file dialog, which is the program zenity. Where that is missing every pick is cancelled.
class ZenityGallery final : public Gallery {
 public:
  /// Closes a dialog that is still open.
  ~ZenityGallery() override;

  bool HasReadPermission() const override { return true; }
  bool CanRequestPermission() const override { return true; }
  std::future<Permission> RequestReadPermission() override;
  std::future<std::string> PickPicture() override;

 private:
  std::shared_ptr<_GSubprocess> dialog;
  Workers listener;
};

}  // namespace radever::platform
