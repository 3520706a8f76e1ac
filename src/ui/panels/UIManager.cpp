// The panel operations; the root, the lock, the layers and the cameras are in UIManager.root.cpp.

#include "ui/panels/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/render/Renderer.h"
#include "engine/task/Wait.h"
#include "framework/assets/IPanelLoader.h"
#include "ui/panels/AbstractUIPanel.h"

namespace radever {
namespace {

// The result is a copy, so a caller such as ClearAll can destroy panels, which edits the source
// list, while it walks this one.
std::vector<AbstractUIPanel*> Living(const std::vector<Ref<AbstractUIPanel>>& panels) {
  std::vector<AbstractUIPanel*> living;
  for (const auto& panel : panels) {
    if (panel) living.push_back(panel.Get());
  }
  return living;
}

int OrderOf(const AbstractUIPanel* panel) { return panel ? panel->OrderInLayer() : 0; }

}  // namespace

// Entries whose panel is gone are skipped but left in place; Pop removes them.
AbstractUIPanel* UIManager::CurrentUIPanel() const {
  const auto top = std::find_if(showStack.rbegin(), showStack.rend(), [](const Panel& panel) { return panel.Get(); });
  return top == showStack.rend() ? nullptr : top->Get();
}

std::vector<AbstractUIPanel*> UIManager::StackedPanels() const { return Living(showStack); }

std::vector<AbstractUIPanel*> UIManager::LoadedPanels() const { return Living(panelList); }

// Searches the loaded panels, not the stack, so hidden, preloaded and overlay panels are found
// too.
AbstractUIPanel* UIManager::Find(std::string_view className) const {
  const auto found =
      std::ranges::find_if(panelList, [&](const Panel& panel) { return panel && panel->ClassName() == className; });
  return found == panelList.end() ? nullptr : found->Get();
}

// A loaded panel of the class is reused even when hidden, so the loader is needed only for a new
// one.
Task<UIManager::Panel> UIManager::Obtain(std::string_view className, bool asyncLoadNew) {
  if (auto* loaded = Find(className)) co_return loaded;
  if (!panelLoader) throw std::logic_error("The UI manager has no root yet; initiate it with its settings in place");
  if (asyncLoadNew) co_return co_await NewUIAsync(className);
  co_return NewUI(className);
}

std::string UIManager::AddressOf(std::string_view className) const {
  return settings.assetPathPrefix + std::string{className};
}

// Nothing can be pressed during this call, so it needs no lock.
UIManager::Panel UIManager::NewUI(std::string_view className) {
  return AddPanel(className, panelLoader->LoadTemplate(AddressOf(className)));
}

Task<UIManager::Panel> UIManager::NewUIAsync(std::string_view className) {
  // Frames can pass during the load, and a touch in them could start another show. If the load
  // throws, the scope's destructor frees the lock.
  auto lock = GetLockInputScope();
  const Template layout = co_await panelLoader->LoadTemplateAsync(AddressOf(className));
  lock.Dispose();
  // Another show may have loaded it meanwhile.
  if (auto* loaded = Find(className)) co_return loaded;
  co_return AddPanel(className, layout);
}

UIManager::Panel UIManager::AddPanel(std::string_view className, const Template& layout) {
  const std::string name{className};
  if (!layout) throw std::runtime_error(name + " has no template; register one under its address");
  const Draft draft = layout();
  auto* panel = draft->Get<AbstractUIPanel>();
  // Checked on the draft, before Instantiate, so a template with the wrong panel reaches neither
  // the scene nor the list.
  if (!panel || panel->ClassName() != name) throw std::runtime_error("Put a " + name + " on the root of its template");
  Instantiate(draft.Stretch(), &*defaultRoot);
  return panelList.emplace_back(panel);
}

// The common path of Show and ShowOverlay. Sorting and stacking come before onInit, so the
// callback sees the panel in its final place; only a managed panel joins the stack and thus gets
// the back key.
Task<> UIManager::Present(PanelRequest request, OverlayOptions options, Stacking stacking) {
  const Panel panel = co_await Obtain(request.className, options.asyncLoadNew);
  co_await ReadyPictures(panel);
  // The panel may have been destroyed during either wait above.
  if (!panel) throw Cancelled{};
  panel->SetActive(true);
  panel->SetSortingLayer(options.layer);
  panel->SetOrderInLayer(options.sortingOrder);
  if (stacking == Stacking::Managed) showStack.push_back(panel);
  try {
    if (request.onInit) request.onInit(*panel);
  } catch (const std::exception&) {
    // It would otherwise stay on top, unseen and deaf, and swallow every touch.
    SafeDestroy(panel.Get());
    throw;
  }
  co_await panel->OnShowAsync();
}

// A panel shows only once its pictures are read, so that no frame stops to decode them.
Task<> UIManager::ReadyPictures(Panel panel) {
  // A destroyed panel counts as ready, or the wait would never end; Present then cancels the show.
  const auto ready = [panel] { return !panel || Renderer::Current().ReadyToDraw(panel->GetNode()); };
  if (ready()) co_return;
  const auto lock = GetLockInputScope();
  co_await WaitUntil(ready);
}

Task<> UIManager::Show(PanelRequest request, ShowOptions options) {
  // Over a top panel of order 10 the default delta of 5 gives 15; on an empty stack it gives 5.
  const int order = OrderOf(CurrentUIPanel()) + options.orderInLayerDelta;
  return Present(std::move(request), {options.layer, order, options.asyncLoadNew}, Stacking::Managed);
}

Task<> UIManager::ShowOverlay(PanelRequest request, OverlayOptions options) {
  return Present(std::move(request), options, Stacking::Unmanaged);
}

// The old panel leaves the stack first, so Show measures from the one below it. The old order is
// added to the delta to keep the new panel in front during the swap: with 5 below, 10 for the old
// panel and a delta of 5, the new one shows at 5 + 15 = 20, then drops to 10 once the old one is
// gone.
Task<> UIManager::ShowThenClose(PanelRequest request, ShowOptions options) {
  const Panel prev = Pop();
  const int prevOrderInLayer = OrderOf(prev.Get());
  options.orderInLayerDelta += prevOrderInLayer;
  try {
    // The request is copied, not moved, because its class name is needed again below.
    co_await Show(request, options);
  } catch (const std::exception&) {
    // It is still on the screen, so its buttons must still find it on the stack.
    if (prev && !Find(request.className)) showStack.push_back(prev);
    throw;
  }
  if (!prev) co_return;
  // If the old panel is itself the one asked for, it has just been shown again and must not be
  // dismissed.
  if (prev != Find(request.className)) co_await Dismiss(prev, options.destroy);
  if (auto* shown = Find(request.className)) shown->SetOrderInLayer(prevOrderInLayer);
}

// The old panel is hidden but stays on the stack, so BackAsync can show it again later.
Task<> UIManager::ShowThenHide(PanelRequest request, ShowOptions options) {
  const Panel prev = CurrentUIPanel();
  co_await Show(std::move(request), options);
  co_await Dismiss(prev, false);
}

Task<> UIManager::ShowAfter(Task<> first, PanelRequest request, ShowOptions options) {
  co_await first;
  co_await Show(std::move(request), options);
}

// The panel is loaded but not stacked, so it gets no back key until it is shown. Its order of 0 is
// replaced by that show.
Task<> UIManager::Preload(std::string_view className, PreloadOptions options) {
  const Panel panel = co_await Obtain(className, options.asyncLoadNew);
  panel->SetActive(false);
  panel->SetSortingLayer(options.layer);
  panel->SetOrderInLayer(0);
}

UIManager::Panel UIManager::Pop() {
  // Dead entries go first, so that the last one is a living panel.
  std::erase(showStack, Panel{});
  if (showStack.empty()) return {};
  const Panel top = showStack.back();
  showStack.pop_back();
  return top;
}

// Leaves the stack alone: a caller that closes a panel pops it first. If the panel dies while
// hiding, the reference is null by then and SafeDestroy ignores it.
Task<> UIManager::Dismiss(Panel panel, bool destroy) {
  if (panel) co_await panel->OnHideAsync();
  if (destroy) SafeDestroy(panel.Get());
}

Task<> UIManager::CloseCurrentAsync(bool destroy) { return Dismiss(Pop(), destroy); }

Task<> UIManager::HideCurrentAsync() { return Dismiss(CurrentUIPanel(), false); }

Task<> UIManager::BackAsync(bool destroy) {
  co_await CloseCurrentAsync(destroy);
  // A panel that was only covered is still shown, so its show sequence is not played again; one
  // hidden by ShowThenHide is.
  if (auto* below = CurrentUIPanel(); below && !below->IsShow()) co_await below->OnShowAsync();
}

Task<> UIManager::CloseWhere(PanelFilter matches, bool destroy) {
  // The stack is emptied and refilled with the panels that stay. Iterating over the old contents
  // keeps the loop valid when the stack changes during an await.
  for (const Panel& panel : std::exchange(showStack, {})) {
    if (!panel) continue;
    if (matches(*panel)) {
      co_await Dismiss(panel, destroy);
    } else {
      showStack.push_back(panel);
    }
  }
}

// Each round pops the top, so the loop ends at the first match or with an empty stack. Running
// panels hide without being awaited and so leave together; the others have no hide sequence to
// play and are just dropped or destroyed.
Task<> UIManager::CloseDownTo(PanelFilter matches, bool destroy) {
  while (auto* top = CurrentUIPanel()) {
    if (matches(*top)) {
      if (!top->IsRunning()) co_await top->OnShowAsync();
      co_return;
    }
    Pop();
    if (top->IsRunning()) {
      Dismiss(top, destroy).Forget();
    } else if (destroy) {
      SafeDestroy(top);
    }
  }
}

Task<> UIManager::WaitUntilHidden(std::string_view className, CancellationToken token) {
  const Panel panel = Find(className);
  if (!panel) throw std::logic_error(std::string{className} + " is not loaded; show it before waiting for it");
  // A panel destroyed during the wait counts as hidden.
  co_await WaitUntil([&] { return !panel || !panel->IsShow(); }, token);
}

void UIManager::ClearAll() {
  for (AbstractUIPanel* panel : LoadedPanels()) {
    if (!panel->DontDestroyOnClear()) SafeDestroy(panel);
  }
}

// Both lists forget the panel before its node is destroyed, so code that runs during the
// destruction cannot find it there. Entries already dead are swept out as well.
void UIManager::SafeDestroy(AbstractUIPanel* panel) {
  if (!panel) return;
  const auto gone = [panel](const Panel& entry) { return !entry || entry == panel; };
  std::erase_if(panelList, gone);
  std::erase_if(showStack, gone);
  panel->GetNode().Destroy();
}

}  // namespace radever
