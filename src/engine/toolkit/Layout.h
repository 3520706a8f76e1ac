#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/toolkit/Axis.h"

namespace radever {

/// What a node asks of a layout along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  /// Its weight when room is left over.
  float flexible = 0;
};

/// For components that know how large their node wants to be: texts and layout groups.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  /// Widths are settled before heights are asked for.
  virtual LayoutSize Measure(Axis axis) = 0;
};

/// Layouts are worked out late in a frame, and only those in which something has changed.
namespace layout {

/// What the node asks for has changed.
void MarkDirty(Node& node);
/// Arranges a node and the layouts below it at once, active or not.
void RebuildNow(Node& node);
/// Arranges whatever is dirty.
void Flush();

}  // namespace layout

/// Base of the components that take part in layouts.
class LayoutComponent : public Component {
 protected:
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void MarkDirty() const;
};

/// Overrides what its node asks of a group that controls its size, or takes the node out of the group's hands.
class LayoutElement : public LayoutComponent {
 public:
  struct Options {
    std::optional<float> minWidth, minHeight;
    std::optional<float> preferredWidth, preferredHeight;
    std::optional<float> flexibleWidth, flexibleHeight;
    bool ignoreLayout = false;
  };

  LayoutElement() = default;
  explicit LayoutElement(Options options) : options(options) {}

  bool IgnoresLayout() const { return options.ignoreLayout; }
  void SetMin(Axis axis, float length);
  /// What the node asks for when its other components ask for `size`; nothing when nobody has a wish.
  std::optional<LayoutSize> Override(Axis axis, std::optional<LayoutSize> size) const;

 private:
  Options options;
};

/// Gives its node the size that the node's text or layout group prefers.
class ContentSizeFitter : public LayoutComponent {
 public:
  struct Options {
    bool width = false;
    bool height = false;
  };

  explicit ContentSizeFitter(Options options) : options(options) {}

  bool Fits(Axis axis) const { return Enabled() && (axis == AxisX ? options.width : options.height); }

 private:
  Options options;
};

/// Base of the groups, which place their active children and so take over those children's anchors. Scale is ignored.
class LayoutGroup : public LayoutComponent, public LayoutSource {
 public:
  virtual void Arrange(Axis axis) = 0;

 protected:
  LayoutGroup(Insets padding, Vec2 alignment) : padding(padding), alignment(alignment) {}

  void OnRectChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }
  void OnChildResized() override { MarkDirty(); }

  float Padding(Axis axis) const;
  float Room(Axis axis) const;
  /// From the left or the top, where something of that length begins when it is aligned.
  float AlignedStart(Axis axis, float length) const;
  float Alignment(Axis axis) const { return axis == AxisX ? alignment.x : 1 - alignment.y; }
  static void Place(Node& child, Axis axis, float start, float length);

 private:
  Insets padding;
  Vec2 alignment;
};

/// Children in a line. Unless it controls a dimension they keep their own.
class LinearLayoutGroup : public LayoutGroup {
 public:
  struct Options {
    float spacing = 0;
    Insets padding;
    /// An `Anchor`; the top left unless told otherwise.
    Vec2 alignment{0, 1};
    /// Children get the size that they ask for, as far as there is room. One that asks for none keeps its own.
    bool controlWidth = false, controlHeight = false;
    /// Children share the room that is left: as size where it is controlled, else as space around them.
    bool expandWidth = false, expandHeight = false;
  };

  LinearLayoutGroup(Axis direction, Options options)
      : LayoutGroup(options.padding, options.alignment), direction(direction), options(options) {}

  float Spacing() const { return options.spacing; }
  void SetSpacing(float spacing);

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  bool Controls(Axis axis) const { return axis == AxisX ? options.controlWidth : options.controlHeight; }
  LayoutSize ChildSize(Node& child, Axis axis) const;
  void PlaceInSlot(Node& child, Axis axis, float start, float slot) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction;
  Options options;
};

/// From left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  explicit HorizontalLayoutGroup(Options options = {}) : LinearLayoutGroup(AxisX, options) {}
};

/// From top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  explicit VerticalLayoutGroup(Options options = {}) : LinearLayoutGroup(AxisY, options) {}
};

/// Children of one size in rows from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  struct Options {
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    /// 0 is as many as fit.
    int columns = 0;
    Insets padding;
    /// An `Anchor`; the top centre unless told otherwise.
    Vec2 alignment{0.5f, 1};
  };

  explicit GridLayoutGroup(Options options) : LayoutGroup(options.padding, options.alignment), options(options) {}

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  int Columns() const;
  float Extent(Axis axis) const;

  Options options;
};

}  // namespace radever
