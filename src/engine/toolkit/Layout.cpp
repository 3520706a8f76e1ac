/*
 * Sizes and places the children of layout groups. MarkDirty climbs to the topmost group that a
 * change may disturb and queues it once; Flush later empties the queue through RebuildNow. A
 * rebuild goes over the tree once per axis: wishes are gathered from the children up through Wish,
 * Measure and ChildSize, then Arrange hands out lengths from the top down.
 */
#include "engine/toolkit/Layout.h"

#include "engine/core/Failures.h"
#include "engine/scene/Node.h"

namespace radever {
namespace {

// References, so that a root destroyed while it waits reads as null in Flush.
std::vector<Ref<Node>> dirtyRoots;
// Keeps the moves that a rebuild makes from marking the same root dirty again.
const Node* rootBeingRebuilt = nullptr;

template <class T>
T* EnabledOn(const Node& node) {
  for (const auto& component : node.Components()) {
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->Enabled()) return match;
  }
  return nullptr;
}

std::optional<LayoutSize> Wish(const Node& node, Axis axis) {
  std::optional<LayoutSize> size;
  if (auto* source = EnabledOn<LayoutSource>(node)) size = source->Measure(axis);
  const auto* element = EnabledOn<LayoutElement>(node);
  return element ? element->Override(axis, size) : size;
}

void FitToContent(Node& node, Axis axis) {
  const auto* fitter = node.Get<ContentSizeFitter>();
  if (!fitter || !fitter->Fits(axis)) return;
  Vec2 size = node.Size();
  // When nothing on the node states a wish, the length becomes 0.
  size[axis] = Wish(node, axis).value_or(LayoutSize{}).preferred;
  node.SetSize(size);
}

bool IgnoresLayout(const Node& node) {
  const auto* element = EnabledOn<LayoutElement>(node);
  return element && element->IgnoresLayout();
}

bool TakesPart(const Node& child) { return child.IsActive() && !IgnoresLayout(child); }

// Works downwards, since a child group shares out the length that its parent has just given it. A
// node without an enabled group ends the descent.
void ArrangeGroups(Node& node, Axis axis) {
  auto* group = EnabledOn<LayoutGroup>(node);
  if (!group) return;
  group->Arrange(axis);
  for (Node& child : node.Children()) {
    if (TakesPart(child)) ArrangeGroups(child, axis);
  }
}

/// The top of the unbroken chain of groups that a node's size may disturb.
Node& RootOf(Node& node) {
  Node* parent = node.Parent();
  return parent && EnabledOn<LayoutGroup>(*parent) && !IgnoresLayout(node) ? RootOf(*parent) : node;
}

}  // namespace

void layout::MarkDirty(Node& node) {
  Node& root = RootOf(node);
  if (&root == rootBeingRebuilt || !root.IsActiveInScene()) return;
  if (!root.Get<LayoutGroup>() && !root.Get<ContentSizeFitter>()) return;
  if (std::ranges::find(dirtyRoots, &root, &Ref<Node>::Get) == dirtyRoots.end()) dirtyRoots.emplace_back(root);
}

void layout::RebuildNow(Node& node) {
  const Node* outer = std::exchange(rootBeingRebuilt, &node);
  Failures::Guard(node.Name(), [&] {
    // Width comes first because heights may follow from it, as a grid's rows do. Fitting comes
    // before arranging, which shares out the fitted length.
    for (const Axis axis : BothAxes) {
      FitToContent(node, axis);
      ArrangeGroups(node, axis);
    }
  });
  rootBeingRebuilt = outer;
}

void layout::Flush() {
  if (rootBeingRebuilt) return;
  // One layout may disturb another through anchors. Two that keep disturbing each other must not hang the frame.
  for (size_t budget = 16 * dirtyRoots.size() + 256; !dirtyRoots.empty() && budget > 0; --budget) {
    Node* root = dirtyRoots.back().Get();
    // Taken off first, as the rebuild may queue more roots. The groups above may have changed
    // since the marking, so the top is looked up again. Roots left over when the budget runs out
    // wait for the next Flush.
    dirtyRoots.pop_back();
    if (root) RebuildNow(RootOf(*root));
  }
}

void LayoutComponent::MarkDirty() const { layout::MarkDirty(GetNode()); }

void LayoutElement::SetMin(Axis axis, float length) {
  if (std::exchange(axis == AxisX ? options.minWidth : options.minHeight, length) != length) MarkDirty();
}

std::optional<LayoutSize> LayoutElement::Override(Axis axis, std::optional<LayoutSize> size) const {
  const auto& min = axis == AxisX ? options.minWidth : options.minHeight;
  const auto& preferred = axis == AxisX ? options.preferredWidth : options.preferredHeight;
  const auto& flexible = axis == AxisX ? options.flexibleWidth : options.flexibleHeight;
  if (!min && !preferred && !flexible) return size;

  const LayoutSize own = size.value_or(LayoutSize{});
  const float least = min.value_or(own.min);
  // A minimum of 50 over an own wish of 20 and 30 gives 50 and 50, as the preferred length may not
  // fall below the minimum.
  return LayoutSize{least, std::max(least, preferred.value_or(own.preferred)), flexible.value_or(own.flexible)};
}

float LayoutGroup::Padding(Axis axis) const {
  return axis == AxisX ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const { return GetNode().Size()[axis] - Padding(axis); }

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  // With room 80, padding 10 and length 40, centred content starts at 30. Content longer than the
  // room has a negative remainder and, when centred, sticks out equally on both sides.
  return (axis == AxisX ? padding.left : padding.top) + (Room(axis) - length) * Alignment(axis);
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float length) {
  // Read before the anchors change; the values of the other axis are written back as they were.
  Vec2 size = child.Size(), position = child.AnchoredPosition();
  size[axis] = length;
  // Positions grow upwards while start counts down from the top: start 10, length 40 and a pivot
  // of 0.5 give -30.
  position[axis] = axis == AxisX ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);
  child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
  child.SetSizeDelta(size);
  child.SetAnchoredPosition(position);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
  if (std::exchange(options.spacing, spacing) != spacing) MarkDirty();
}

LayoutSize LinearLayoutGroup::ChildSize(Node& child, Axis axis) const {
  const bool expands = axis == AxisX ? options.expandWidth : options.expandHeight;
  std::optional<LayoutSize> size;
  if (Controls(axis)) {
    size = Wish(child, axis);
    // The size that an expanded child has now is the last layout's doing, not its wish.
    if (!size && expands) size.emplace();
  } else {
    // A child that keeps its own length may have a fitter, which must act before that length is
    // read.
    FitToContent(child, axis);
  }
  if (!size) size = {child.Size()[axis], child.Size()[axis]};
  if (expands) size->flexible = std::max(size->flexible, 1.f);
  return *size;
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) {
  LayoutSize total;
  float gap = 0;
  for (Node& child : GetNode().Children()) {
    if (!TakesPart(child)) continue;
    const auto [min, preferred, flexible] = ChildSize(child, axis);
    if (axis == direction) {
      total = {total.min + gap + min, total.preferred + gap + preferred, total.flexible + flexible};
      // Set after the first child, so that spacing falls only between children: 30 and 50 with
      // spacing 10 and padding 5 on both sides ask for 100.
      gap = options.spacing;
    } else {
      total = {std::max(total.min, min), std::max(total.preferred, preferred), std::max(total.flexible, flexible)};
    }
  }
  return {total.min + Padding(axis), total.preferred + Padding(axis), total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayoutGroup::ArrangeAlong() {
  const LayoutSize total = Measure(direction);
  const float length = GetNode().Size()[direction];
  // A total minimum of 100 and preferred 200 in a length of 150 take each child halfway from its
  // minimum to its preferred length. Below 100 they keep their minimums and overflow.
  const float granted = total.preferred > total.min ? Clamp01((length - total.min) / (total.preferred - total.min)) : 0;
  const float surplus = total.flexible > 0 ? std::max(length - total.preferred, 0.f) : 0;
  const float used = Lerp(total.min, total.preferred, granted) + surplus - Padding(direction);

  float start = AlignedStart(direction, used);
  for (Node& child : GetNode().Children()) {
    if (!TakesPart(child)) continue;
    const LayoutSize size = ChildSize(child, direction);
    // A surplus of 60 over the weights 1 and 2 is split into 20 and 40.
    const float slot =
        Lerp(size.min, size.preferred, granted) + (surplus > 0 ? surplus * size.flexible / total.flexible : 0);
    PlaceInSlot(child, direction, start, slot);
    start += slot + options.spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
  for (Node& child : GetNode().Children()) {
    if (!TakesPart(child)) continue;
    const LayoutSize size = ChildSize(child, axis);
    // In a room of 100, a preferred 60 gets 60 and a preferred 150 gets 100, but a minimum of 120
    // is kept and overflows.
    const float slot = std::max(size.min, size.flexible > 0 ? Room(axis) : std::min(size.preferred, Room(axis)));
    PlaceInSlot(child, axis, AlignedStart(axis, slot), slot);
  }
}

void LinearLayoutGroup::PlaceInSlot(Node& child, Axis axis, float start, float slot) const {
  const float length = Controls(axis) ? slot : child.Size()[axis];
  Place(child, axis, start + (slot - length) * Alignment(axis), length);
}

int GridLayoutGroup::Columns() const {
  if (options.columns > 0) return options.columns;
  const float pitch = std::max(options.cellSize.x + options.spacing.x, 1.f);
  // One spacing is added because the last column has none after it: room 320 with cells of 100 and
  // spacing 10 gives 330 / 110, so 3 columns. The small addend keeps rounding from losing one.
  return std::max(static_cast<int>((Room(AxisX) + options.spacing.x + 0.01f) / pitch), 1);
}

float GridLayoutGroup::Extent(Axis axis) const {
  const int count = static_cast<int>(std::ranges::count_if(GetNode().Children(), TakesPart));
  // Rows round up: 7 children in 3 columns need (7 + 2) / 3 = 3.
  const int cells = axis == AxisX ? std::min(count, Columns()) : (count + Columns() - 1) / Columns();
  return cells * options.cellSize[axis] + std::max(cells - 1, 0) * options.spacing[axis];
}

LayoutSize GridLayoutGroup::Measure(Axis axis) {
  const float length = Extent(axis) + Padding(axis);
  return {length, length};
}

void GridLayoutGroup::Arrange(Axis axis) {
  const float start = AlignedStart(axis, Extent(axis));
  const int columns = Columns();
  int index = 0;
  for (Node& child : GetNode().Children()) {
    if (!TakesPart(child)) continue;
    // The index counts only children that take part, so hidden ones leave no hole. In 3 columns,
    // index 4 is column 1 of row 1.
    const int cell = axis == AxisX ? index % columns : index / columns;
    Place(child, axis, start + cell * (options.cellSize + options.spacing)[axis], options.cellSize[axis]);
    ++index;
  }
}

}  // namespace radever
