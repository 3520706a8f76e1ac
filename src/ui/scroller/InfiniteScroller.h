#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/toolkit/Axis.h"
#include "engine/toolkit/Pointer.h"
#include "ui/scroller/InfiniteScrollerCellView.h"
#include "ui/scroller/TweenType.h"

namespace radever {

class InfiniteScroller;
class LayoutElement;
class LinearLayoutGroup;
class Scrollbar;
class ScrollRect;

enum class ScrollDirectionEnum { Vertical, Horizontal };
enum class ScrollbarVisibilityEnum { OnlyIfNeeded, Always, Never };
/// The leading or the trailing edge of a cell.
enum class CellViewPositionEnum { Before, After };
/// Which copy of a looped list a jump goes to.
enum class LoopJumpDirectionEnum { Closest, Up, Down };

/// The rows of a list.
class IInfiniteScrollerDelegate : public virtual Tracked {
 public:
  /// Asked often.
  virtual int GetNumberOfCells(InfiniteScroller& scroller) = 0;
  /// Along the list, without spacing.
  virtual float GetCellViewSize(InfiniteScroller& scroller, int dataIndex) = 0;
  /// Takes a view from the scroller's `GetCellView` and fills it.
  virtual IInfiniteScrollerCellView* GetCellView(InfiniteScroller& scroller, int dataIndex, int cellIndex) = 0;
};

/// A list of any length that has views only for the cells in sight, and reuses them. It drives the scroll rect on its
/// node, adding one if there is none:
///
///     Draft{"List"}.Stretch().With<RectMask>().With<InfiniteScroller>({.spacing = 12}).Bind(panel.scroller)
///
/// A cell is a place in the list and a data index the row shown there; they differ only in loop mode, where the rows
/// repeat without end. A view is stretched across the list. Positions count from the top or left of the content.
class InfiniteScroller : public Component, public PressHandler, public DragHandler {
 public:
  struct Options {
    ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Vertical;
    float spacing = 0;
    Insets padding;
    bool loop = false;
    bool loopWhileDragging = true;
    /// 0 is no limit.
    float maxVelocity = 0;
    ScrollbarVisibilityEnum scrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
    bool interruptTweeningOnDrag = false;
    bool interruptTweeningOnPointerDown = false;
    /// How far beyond the viewport cells keep their views.
    float lookAheadBefore = 0, lookAheadAfter = 0;
  };

  struct Jump {
    /// The place in the viewport, and the place in the row, that are to meet; 0.5 and 0.5 centre the row.
    float scrollerOffset = 0, cellOffset = 0;
    bool useSpacing = true;
    TweenType tweenType = TweenType::immediate;
    /// In unscaled seconds.
    float tweenTime = 0;
    /// Not called for a jump that is interrupted.
    Handler<> jumpComplete;
    LoopJumpDirectionEnum loopJumpDirection = LoopJumpDirectionEnum::Closest;
    /// Brings the views up to date before the completion, not late in the frame.
    bool forceCalculateRange = false;
  };

  InfiniteScroller();
  explicit InfiniteScroller(Options options);

  // Rows

  IInfiniteScrollerDelegate* Delegate() const { return mDelegate.Get(); }
  /// The list reloads in the next frame, unless `ReloadData` comes first.
  void SetDelegate(IInfiniteScrollerDelegate* source);
  int NumberOfCells();
  /// Rebuilds everything and shows that fraction of the way.
  void ReloadData(float scrollPositionFactor = 0);
  /// Reads the rows' lengths again.
  void Resize(bool keepPosition);

  // Views

  /// A pooled view of that template, or a new one; null, with an error logged, if the template has no `T`.
  template <std::derived_from<IInfiniteScrollerCellView> T>
  T* GetCellView(const CellTemplate& cellTemplate) {
    return dynamic_cast<T*>(
        TakeView(cellTemplate, [](const Node& node) -> IInfiniteScrollerCellView* { return node.Get<T>(); }));
  }
  IInfiniteScrollerCellView* GetCellViewAtDataIndex(int dataIndex) const;
  void RefreshActiveCellViews();
  /// These destroy views at once. Nothing shows again before a reload, or a scroll that changes the active range.
  void ClearAll();
  void ClearActive();
  void ClearRecycled();

  int ActiveCellCount() const { return static_cast<int>(activeCellViews.size()); }
  int StartCellViewIndex() const { return activeRange.start; }
  int EndCellViewIndex() const { return activeRange.end; }
  int StartDataIndex() { return DataIndexOf(activeRange.start); }
  int EndDataIndex() { return DataIndexOf(activeRange.end); }

  // Position

  float ScrollPosition() const { return scrollPosition; }
  /// The views follow late in the frame.
  void SetScrollPosition(float position);
  void SetScrollPositionImmediately(float position);
  float NormalizedScrollPosition() const;
  /// How far the list can scroll.
  float ScrollSize() const;
  /// The length of the viewport.
  float ScrollRectSize() const;
  float GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPositionEnum insertPosition);
  float GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition);
  int GetCellViewIndexAtPosition(float position) const;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float LinearVelocity() const { return Velocity()[axis]; }
  void SetLinearVelocity(float speed);
  bool IsScrolling() const { return scrolling; }
  bool IsDragging() const { return dragging; }

  // Jumps

  /// A new jump does not stop one that runs.
  void JumpToDataIndex(int dataIndex, Jump jump);
  void JumpToDataIndex(int dataIndex);
  bool IsTweening() const { return tweening; }
  void InterruptTween();
  /// A resumed jump takes the new time, or without one as long again as it had run.
  void ToggleTweenPaused(float newTweenTime = -1);

  // Loop mode

  bool Loop() const { return options.loop; }
  void SetLoop(bool on);
  void ToggleLoop() { SetLoop(!Loop()); }
  /// Suspends the wrapping from one copy of the rows to the next.
  void IgnoreLoopJump(bool ignore) { ignoreLoopJump = ignore; }

  // Settings and parts

  Axis ScrollAxis() const { return axis; }
  /// The list reloads in the next frame, at the same fraction of the way.
  void SetSpacing(float spacing);
  ScrollbarVisibilityEnum ScrollbarVisibility() const { return options.scrollbarVisibility; }
  void SetScrollbarVisibility(ScrollbarVisibilityEnum visibility);
  float LookAheadBefore() const { return options.lookAheadBefore; }
  void SetLookAheadBefore(float length) { options.lookAheadBefore = std::abs(length); }
  float LookAheadAfter() const { return options.lookAheadAfter; }
  void SetLookAheadAfter(float length) { options.lookAheadAfter = std::abs(length); }
  /// Added to the position at which the first active cell is looked for.
  float CalculateStartCellBias() const { return startCellBias; }
  void SetCalculateStartCellBias(float bias) { startCellBias = bias; }

  ScrollRect& GetScrollRect() const { return *scrollRect; }
  Node& Container() const { return *container; }
  LayoutElement& FirstPadding() const { return *firstPadding; }
  LayoutElement& LastPadding() const { return *lastPadding; }

  /// After a view became active, and after one was recycled.
  Signal<IInfiniteScrollerCellView&> CellViewVisibilityChanged;
  Signal<IInfiniteScrollerCellView&> CellViewWillRecycle;
  Signal<InfiniteScroller&, IInfiniteScrollerCellView&> CellViewInstantiated;
  Signal<InfiniteScroller&, IInfiniteScrollerCellView&> CellViewReused;
  /// With the scroll rect's normalized position and the scroll position.
  Signal<InfiniteScroller&, Vec2, float> ScrollerScrolled;
  Signal<InfiniteScroller&, bool> ScrollerScrollingChanged;
  Signal<InfiniteScroller&, bool> ScrollerTweeningChanged;
  /// The curve of `TweenType::custom`: the position between a start and an end at a time in 0..1.
  std::function<float(float start, float end, float t)> CustomTweenFunction;

  void OnPointerDown(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  enum class ListPositionEnum { First, Last };
  using CellViews = std::vector<IInfiniteScrollerCellView*>;
  using FindView = IInfiniteScrollerCellView* (*)(const Node&);

  struct CellRange {
    int start = 0, end = 0;
    bool operator==(const CellRange&) const = default;
  };

  void BuildContainer();
  float LeadingPadding() const;
  int DataIndexOf(int cellIndex);
  void ReadSizes();
  void OnScrolled(Vec2 normalized);

  CellRange RangeInSight() const;
  void RefreshActive();
  void ResetVisibleCellViews();
  void AddCellView(int cellIndex, ListPositionEnum listPosition);
  void ApplyLength(IInfiniteScrollerCellView& view) const;
  void RecycleCell(IInfiniteScrollerCellView& view);
  void RecycleAllCells();
  IInfiniteScrollerCellView* TakeView(const CellTemplate& cellTemplate, FindView find);
  IInfiniteScrollerCellView* TakePooledView(const std::string& identifier, FindView find);
  void SetLayouts();

  void RepeatSizes();
  void PlaceLoopTriggers();
  void WrapAround();

  float JumpTarget(int dataIndex, const Jump& jump);
  float LoopJumpEdge(int dataIndex, const Jump& jump, float offset);
  Task<> TweenPosition(Jump jump, float end);
  float CurvePosition(TweenType type, float start, float end, float t) const;
  void FinishJump(const Jump& jump, float end, bool animated);

  Options options;
  Axis axis;
  float startCellBias = 0;
  Ref<IInfiniteScrollerDelegate> mDelegate;

  ScrollRect* scrollRect = nullptr;
  Ref<Scrollbar> scrollbar;
  Node* container = nullptr;
  LinearLayoutGroup* layoutGroup = nullptr;
  /// Spacers that stand in for the cells before and after the active ones.
  LayoutElement* firstPadding = nullptr;
  LayoutElement* lastPadding = nullptr;

  /// For each cell its length with the spacing in front of it, and its trailing edge after the leading padding.
  std::vector<float> cellViewSizeArray;
  std::vector<float> cellViewOffsetArray;
  float scrollPosition = 0;

  /// In the order of their cells, which is also their order between the spacers.
  CellViews activeCellViews;
  CellViews recycledCellViews;
  CellRange activeRange;

  bool reloadData = false;
  bool updateSpacing = false;
  bool scrolling = false;
  bool dragging = false;
  int dragFingerCount = 0;

  /// The view rests in the middle copy of the rows and wraps by one copy when it passes a trigger.
  int loopFirstCellIndex = 0, loopLastCellIndex = 0;
  float loopFirstScrollPosition = 0, loopLastScrollPosition = 0;
  float loopFirstJumpTrigger = 0, loopLastJumpTrigger = 0;
  float singleLoopGroupSize = 0;
  bool loopBeforeDrag = false;
  bool ignoreLoopJump = false;
  /// What the cells were last laid out for.
  bool lastLoop = false;
  float lastScrollRectSize = 0;

  bool tweening = false;
  bool interruptTween = false;
  bool tweenPaused = false;
  bool tweenPauseToggledOff = false;
  float tweenPauseNewTweenTime = 0;
};

}  // namespace radever
