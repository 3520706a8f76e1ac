#pragma once

#include <string>
#include <string_view>

namespace radever::platform {

class DesktopJava;
class DesktopWindow;

struct Locale {
  std::string language;  ///< Such as "de".
  std::string country;   ///< Such as "DE"; may be empty.

  /// From a name like "de_DE.UTF-8" or "pt-BR". The C locale is American English.
  static Locale Parse(std::string_view name);
};

/// Gives the bridge the activity and those of Android's own classes that the game calls. A vibration rumbles the game
/// pad; a toast and a shared text go to the log; the window cannot be moved to the back.
void DefineAndroidClasses(DesktopJava& java, DesktopWindow& window, const Locale& locale);

}  // namespace radever::platform
