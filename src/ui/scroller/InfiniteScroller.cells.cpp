/*
 * Keeps views only for the cells between two positions around the viewport. `RefreshActive`
 * compares that range with the active one, and `ResetVisibleCellViews` recycles what left it and
 * asks the delegate for what entered. The delegate in turn gets its views through `TakeView`,
 * which prefers the pool to a new instance. The active views stay sorted by cell, and two spacers
 * take up the length of the cells on either side.
 */
#include "ui/scroller/InfiniteScroller.h"
#include "engine/toolkit/Layout.h"
#include "platform/Log.h"

// Which cells have views, and the pool that those views come from.

namespace radever {
namespace {

void DestroyViews(std::vector<IInfiniteScrollerCellView*>& views) {
  // The list is emptied before the first view is destroyed, so it never holds a pointer to a
  // destroyed one.
  for (const IInfiniteScrollerCellView* view : std::exchange(views, {})) view->SceneObject().DestroyNow();
}

}  // namespace

void InfiniteScroller::ClearAll() {
  ClearActive();
  ClearRecycled();
}

void InfiniteScroller::ClearActive() { DestroyViews(activeCellViews); }

void InfiniteScroller::ClearRecycled() { DestroyViews(recycledCellViews); }

IInfiniteScrollerCellView* InfiniteScroller::GetCellViewAtDataIndex(int dataIndex) const {
  // In loop mode one row can be active in several copies; the view with the lowest cell index is
  // returned.
  const auto found = std::ranges::find(activeCellViews, dataIndex, &IInfiniteScrollerCellView::DataIndex);
  return found == activeCellViews.end() ? nullptr : *found;
}

void InfiniteScroller::RefreshActiveCellViews() {
  // Walks a copy of the list, so a view may cause recycling while it refreshes without
  // invalidating the iteration.
  for (IInfiniteScrollerCellView* view : CellViews{activeCellViews}) view->RefreshCellView();
}

InfiniteScroller::CellRange InfiniteScroller::RangeInSight() const {
  return {GetCellViewIndexAtPosition(scrollPosition - options.lookAheadBefore + startCellBias),
          GetCellViewIndexAtPosition(scrollPosition + ScrollRectSize() + options.lookAheadAfter)};
}

void InfiniteScroller::RefreshActive() {
  // Wrapping moves the scroll position, so it has to come before the range is worked out.
  if (options.loop && !ignoreLoopJump) WrapAround();
  if (RangeInSight() != activeRange) ResetVisibleCellViews();
}

void InfiniteScroller::ResetVisibleCellViews() {
  const CellRange sight = RangeInSight();
  const int start = sight.start;
  const int end = sight.end;
  // `SetLayouts` indexes the size and offset arrays, so an empty list must not get that far.
  if (cellViewSizeArray.empty()) return RecycleAllCells();

  for (size_t i = 0; i < activeCellViews.size();) {
    IInfiniteScrollerCellView& view = *activeCellViews[i];
    if (view.CellIndex() < start || view.CellIndex() > end) {
      // `RecycleCell` erases the view from this list, which brings the next one to index `i`;
      // hence no increment here.
      RecycleCell(view);
    } else {
      ++i;
    }
  }
  // With cells 3 to 7 active and 5 to 9 in sight, 3 and 4 are gone by now, 5 to 7 stay, and only 8
  // and 9 are added. If none stayed, the first loop has nothing to do and the second one fills the
  // whole range.
  const bool noneStayed = activeCellViews.empty();
  const int firstKept = noneStayed ? start : activeCellViews.front()->CellIndex();
  const int lastKept = noneStayed ? start - 1 : activeCellViews.back()->CellIndex();
  // Counts down, since each view goes in front of the previous one.
  for (int cell = firstKept - 1; cell >= start; --cell) AddCellView(cell, ListPositionEnum::First);
  for (int cell = lastKept + 1; cell <= end; ++cell) AddCellView(cell, ListPositionEnum::Last);

  activeRange = {start, end};
  SetLayouts();
}

void InfiniteScroller::AddCellView(int cellIndex, ListPositionEnum listPosition) {
  if (NumberOfCells() == 0) return;
  const int dataIndex = DataIndexOf(cellIndex);
  // The zero check above also covers a missing delegate. If the delegate returns null, the cell
  // simply gets no view.
  IInfiniteScrollerCellView* view = mDelegate->GetCellView(*this, dataIndex, cellIndex);
  if (!view) return;
  view->cellIndex = cellIndex;
  view->dataIndex = dataIndex;
  view->active = true;

  Node& node = view->SceneObject();
  node.SetParent(container);
  node.SetScale(1);
  ApplyLength(*view);
  if (listPosition == ListPositionEnum::First) {
    activeCellViews.insert(activeCellViews.begin(), view);
    // Index 0 belongs to the first spacer.
    node.SetSiblingIndex(1);
  } else {
    activeCellViews.push_back(view);
    node.SetAsLastSibling();
  }
  lastPadding->GetNode().SetAsLastSibling();
  CellViewVisibilityChanged(*view);
}

void InfiniteScroller::ApplyLength(IInfiniteScrollerCellView& view) const {
  // The layout group puts the spacing between the views itself, so it is taken off again: a stored
  // size of 112 with a spacing of 12 gives a view of 100. Cell 0 has none in front of it.
  const float length = cellViewSizeArray[view.cellIndex] - (view.cellIndex > 0 ? layoutGroup->Spacing() : 0);
  view.SceneObject().GetOrAdd<LayoutElement>().SetMin(axis, length);
}

void InfiniteScroller::RecycleCell(IInfiniteScrollerCellView& view) {
  // Listeners are told while the view still has its cell and data index; by the second signal both
  // are 0 and the view is inactive.
  CellViewWillRecycle(view);
  std::erase(activeCellViews, &view);
  recycledCellViews.push_back(&view);
  view.SceneObject().SetActive(false);
  view.cellIndex = view.dataIndex = 0;
  view.active = false;
  CellViewVisibilityChanged(view);
}

void InfiniteScroller::RecycleAllCells() {
  while (!activeCellViews.empty()) RecycleCell(*activeCellViews.front());
  activeRange = {};
}

IInfiniteScrollerCellView* InfiniteScroller::TakeView(const CellTemplate& cellTemplate, FindView find) {
  if (IInfiniteScrollerCellView* pooled = TakePooledView(cellTemplate.CellIdentifier(), find)) {
    pooled->SceneObject().SetActive(true);
    CellViewReused(*this, *pooled);
    return pooled;
  }
  const Draft draft = cellTemplate.GetLayout()();
  // The view is looked for on the draft, so a template without the right component is turned down
  // before anything is instantiated.
  IInfiniteScrollerCellView* view = find(*draft);
  if (!view) {
    Log::Error("The cell template {} must implement IInfiniteScrollerCellView on its root.", draft->Name());
    return nullptr;
  }
  Instantiate(draft, container).SetActive(true);
  CellViewInstantiated(*this, *view);
  return view;
}

IInfiniteScrollerCellView* InfiniteScroller::TakePooledView(const std::string& identifier, FindView find) {
  while (true) {
    const auto match = std::ranges::find(recycledCellViews, identifier, &IInfiniteScrollerCellView::CellIdentifier);
    if (match == recycledCellViews.end()) return nullptr;
    const Node& node = (*match)->SceneObject();
    // The entry leaves the pool before its type is checked. A view of the wrong type therefore
    // can't be matched again, and the loop comes to an end.
    recycledCellViews.erase(match);
    if (IInfiniteScrollerCellView* view = find(node)) return view;
    Log::Error("Please use cellIdentifier to distinguish different cell view types.");
  }
}

void InfiniteScroller::SetLayouts() {
  const auto standIn = [this](LayoutElement& spacer, float length) {
    spacer.SetMin(axis, length);
    spacer.SetActive(length > 0);
  };
  // With sizes 100, 110, 110 the offsets are 100, 210, 320. If only cell 1 is active, the first
  // spacer gets 210 - 110 = 100 and the last one 320 - 210 = 110. A spacer without length is
  // switched off, since cell 0 reckons with no spacing in front of it.
  standIn(*firstPadding, cellViewOffsetArray[activeRange.start] - cellViewSizeArray[activeRange.start]);
  standIn(*lastPadding, cellViewOffsetArray.back() - cellViewOffsetArray[activeRange.end]);
}

}  // namespace radever
