#pragma once

#include <memory>

#include "platform/Gallery.h"
#include "platform/desktop/Workers.h"

struct _GSubprocess;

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
