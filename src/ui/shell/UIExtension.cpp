#include "ui/shell/UIExtension.h"

#include "ui/shell/UILoading.h"

namespace radever {
namespace {

Task<> Transition(IUIManager& ui, std::function<Task<>()> task, bool showBanner) {
  // Loaded at once, so that the panel itself tells the very next caller that a transition is running.
  co_await ui.ShowUIUnmanagableAsync<UILoading>([&](UILoading& fan) { fan.SetTask(std::move(task), showBanner); },
                                                {.asyncLoadNew = false});
  if (auto* fan = ui.GetUI<UILoading>(); fan && fan->IsShow()) co_await fan->OnHideAsync();
}

}  // namespace

void UIExtension::Loading(IUIManager& ui, std::function<Task<>()> task, bool showBanner) {
  if (const auto* fan = ui.GetUI<UILoading>(); fan && fan->IsShow()) return;
  Transition(ui, std::move(task), showBanner).Forget();
}

}  // namespace radever
