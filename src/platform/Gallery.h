#pragma once

#include <future>
#include <string>

namespace radever::platform {

/// The player's own pictures. Nothing here holds up the frame: the answers come when the player has given them.
class Gallery {
 public:
  enum class Permission { Denied, Granted, ShouldAsk };

  virtual ~Gallery() = default;

  virtual bool HasReadPermission() const = 0;
  /// False where only the system's settings can grant it, as on an iPhone.
  virtual bool CanRequestPermission() const = 0;
  virtual std::future<Permission> RequestReadPermission() = 0;
  /// Opens the system's picker for one picture of any kind. Answers its path for `Pictures::Load`, or an empty one
  /// when the player cancels. Open one picker at a time.
  virtual std::future<std::string> PickPicture() = 0;
};

}  // namespace radever::platform
