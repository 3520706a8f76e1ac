#pragma once

#include "platform/Gallery.h"
#include "platform/desktop/ReadyFuture.h"

namespace radever::platform {

/// A gallery whose player is a script: it answers at once with what its fields say, and counts what it was asked.
class ScriptedGallery final : public Gallery {
 public:
  bool HasReadPermission() const override { return permitted; }
  bool CanRequestPermission() const override { return canRequest; }

  std::future<Permission> RequestReadPermission() override {
    ++requests;
    permitted = answer == Permission::Granted;
    return ReadyFuture(answer);
  }

  std::future<std::string> PickPicture() override {
    ++picks;
    return ReadyFuture(choice);
  }

  bool permitted = true;
  bool canRequest = true;
  Permission answer = Permission::Granted;
  std::string choice;  ///< Empty cancels.

  int requests = 0;
  int picks = 0;
};

}  // namespace radever::platform
