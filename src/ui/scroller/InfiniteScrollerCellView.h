#pragma once

#include <optional>
#include <string>

#include "engine/scene/Draft.h"
#include "framework/GameComponent.h"

namespace radever {

/// What shows one cell of an `InfiniteScroller`, mixed into a component at the root of the cell's template.
class IInfiniteScrollerCellView : public virtual Tracked {
 public:
  /// The key of the pool. Each template of one list needs its own.
  const std::string& CellIdentifier() const { return cellIdentifier; }
  int CellIndex() const { return cellIndex; }
  int DataIndex() const { return dataIndex; }
  /// False while it is pooled. This and the indices are set after the data source has filled the view.
  bool Active() const { return active; }
  Node& SceneObject() const { return dynamic_cast<const Component&>(*this).GetNode(); }

  /// Redraws the view from its row.
  virtual void RefreshCellView() {}

  std::string cellIdentifier;

 private:
  friend class InfiniteScroller;

  int cellIndex = 0;
  int dataIndex = 0;
  bool active = false;
};

/// For cell views that need no other base.
class InfiniteScrollerCellView : public GameComponent, public IInfiniteScrollerCellView {};

/// A cell's template together with what a list must know of it before it makes an instance.
class CellTemplate {
 public:
  CellTemplate() = default;
  template <std::convertible_to<Template> Layout>
  CellTemplate(Layout layout) : layout(std::move(layout)) {}

  const Template& GetLayout() const { return layout; }
  const std::string& CellIdentifier() const { return Sampled().identifier; }
  /// Of the template's root.
  Vec2 Size() const { return Sampled().size; }

 private:
  struct Sample {
    std::string identifier;
    Vec2 size;
  };

  const Sample& Sampled() const;

  Template layout;
  mutable std::optional<Sample> sample;
};

}  // namespace radever
