#pragma once

#include <string>
#include <vector>

#include "ui/kit/Look.h"

namespace radever::kit {

// Rows, columns and grids place their active children at the children's own sizes, also those added later, and are as
// large as what they hold.

struct StackOptions {
  float spacing = 24;
  Insets padding;
  Vec2 align = Anchor::Center;  ///< Where the children gather when there is room to spare.
  float width = 0;              ///< Fixes the width; 0 follows the children.
  float height = 0;
};

Draft Column(const StackOptions& options, const std::vector<Draft>& children = {});
Draft Row(const StackOptions& options, const std::vector<Draft>& children = {});

struct GridOptions {
  int columns = 3;
  Vec2 cell{};  ///< Every child gets this size.
  Vec2 spacing{24, 24};
  Insets padding;
};

Draft Grid(const GridOptions& options, const std::vector<Draft>& children = {});
/// Empty room in a row or column.
Draft Gap(float size);

/// A pale row on a dialog's paper; its children are placed by hand.
Draft Card(float height, float width = ContentWidth);
/// A card with an icon (or none), the label of a key, and a control at its right end.
Draft SettingRow(std::string_view icon, std::string key, const Draft& control);

enum class Direction { Vertical, Horizontal };

/// A clipped window with a `ScrollRect` on its root. The content, usually a column or grid, starts at its top or left.
Draft ScrollList(Vec2 size, const Draft& content, Direction direction = Direction::Vertical);
/// The same with empty content, for a component that sizes and fills the content itself.
Draft ScrollList(Vec2 size, Direction direction = Direction::Vertical);

/// Pages of one size side by side, over a strip 126 high with "btnLeft", dots and "btnRight". It holds a
/// `PaginatedScrollView`; the pages are centred in their places.
Draft Pager(Vec2 pageSize, const std::vector<Draft>& pages);

/// A line to type in, 110 high, with an `InputField` on its root. A limit of 0 is none.
Draft TextField(std::string name, float width, int characterLimit = 0);

}  // namespace radever::kit
