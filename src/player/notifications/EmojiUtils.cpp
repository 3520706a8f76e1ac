/*
 * Looks up the emoji that go after a reminder's title and content by the reminder's id.
 */
#include "player/notifications/EmojiUtils.h"

#include <iterator>

namespace radever::EmojiUtils {
namespace {

struct Suffixes {
  std::string_view title, content;
};

constexpr Suffixes ById[]{
    {"", "💪"}, {"", "👑"},   {"", "🔍"}, {"", ""},     {"", ""},     {"", "🎉"}, {"❤", "⭐"},
    {"", "🚀"}, {"🏆", "🌏"}, {"", "📕"}, {"🧠", "♠♥"}, {"💥", "🧩"}, {"", "🧠"}, {"🧠", "⭐"},
};

// The table has 14 rows, so ids 0 to 13 find one; a negative id or 14 and above gets the default
// pair.
Suffixes Of(int id) { return id >= 0 && id < std::ssize(ById) ? ById[id] : Suffixes{}; }

}  // namespace

std::string_view GetNotificationTitleEmoji(int id) { return Of(id).title; }

std::string_view GetNotificationContentEmoji(int id) { return Of(id).content; }

}  // namespace radever::EmojiUtils
