#pragma once

#include <functional>

#include "ui/panels/IUIManager.h"

namespace radever::UIExtension {

/// Covers the screen with the fan, runs the task behind it and uncovers it; returns at once. The task is kept until
/// the end but may destroy the caller's panel, so it must not be a coroutine of that panel.
///
/// The cover lifts even when the task fails, on the main menu if no screen is left. A transition asked for during
/// another is ignored. `showBanner` says whether the banner ad belongs on the new screen.
void Loading(IUIManager& ui, std::function<Task<>()> task, bool showBanner);

}  // namespace radever::UIExtension
