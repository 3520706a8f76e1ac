#pragma once

#include <string_view>

/// What is appended to a reminder's texts in every language; empty for an id that has none.
namespace radever::EmojiUtils {

std::string_view GetNotificationTitleEmoji(int id);
std::string_view GetNotificationContentEmoji(int id);

}  // namespace radever::EmojiUtils
