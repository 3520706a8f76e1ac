// The root of the interface, the input lock, the layers and the cameras.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "framework/assets/IPanelLoader.h"
#include "platform/Log.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/panels/UIManager.h"

namespace radever {
namespace {

/// Takes templates straight from the catalogue, without a wait.
class DefaultPanelLoader final : public IPanelLoader {
 public:
  Task<Template> LoadTemplateAsync(std::string path) override { return FromResult(LoadTemplate(path)); }
  // An address the catalogue lacks gives an empty template, which AddPanel reports as an error
  // with the panel's class name.
  Template LoadTemplate(std::string_view path) override {
    return Catalogue::Current().TryLoad<Template>(path).value_or(nullptr);
  }
};

DefaultPanelLoader defaultPanelLoader;

}  // namespace

IUIManager* UIManager::I() {
  if (!instance) Log::Error("UIManager not initialized, please call UIManager.Init() first.");
  return instance.Get();
}

void UIManager::Init(IPanelLoader* panelLoader) {
  if (instance) return Log::Error("UIManager already initialized.");
  auto manager = std::make_unique<UIManager>();
  // Must come before the move below, because it creates the host that takes ownership.
  manager->Initiate(panelLoader);
  UIManagerHost& host = manager->Host();
  host.owned = std::move(manager);
}

void UIManager::Initiate(IPanelLoader* loader) {
  // Set before the root is built, so code that runs during the build already finds this manager
  // through I().
  instance = this;
  CreateUIManager(loader);
}

// The host comes first and needs no settings. Without the settings asset the work stops there: the
// canvas and the loader stay empty, and Obtain throws when a new panel is asked for.
void UIManager::CreateUIManager(IPanelLoader* loader) {
  Node& root = Instantiate(Draft{"UIManager"}.OnLayer(Layer::UI));
  root.KeepAcrossScenes();
  host = root.Add<UIManagerHost>();
  host->SetUIManager(*this);

  const auto asset = Catalogue::Current().TryLoad<UISettings>(UISettings::Address);
  if (!asset) return Log::Error("UISettings not found in Resources.");
  settings = *asset;
  panelLoader = loader ? loader : &defaultPanelLoader;

  defaultCamera = root.AddChild("UICam").Add<Camera>({.clear = settings.cameraClearFlags,
                                                      .background = settings.backgroundColor,
                                                      .depth = settings.depth,
                                                      .cullingMask = settings.cullingMask,
                                                      .nearClip = settings.nearClipPlane,
                                                      .farClip = settings.farClipPlane});
  Instantiate(CanvasLayout(), &root);
}

// Needs the default camera to exist already, and records the canvas, the blocker and the panel
// root while it drafts them. The blocker is a clear image with a canvas on its own sorting layer;
// it lets touches through until SetLockInput turns its raycasts on.
Draft UIManager::CanvasLayout() {
  const Draft root{"Canvas"};
  canvas = root.Add<Canvas>(
      {.scaler = {settings.referenceResolution, settings.screenMatchMode, settings.matchWidthOrHeight}});
  canvas->SetCamera(defaultCamera.Get());

  const Draft blocker =
      Draft{"Blocker"}.With<Canvas>({.layer = SortingLayer::Blocker}).With<Image>({.color = Color::Clear()});
  blockerCg = blocker.Add<CanvasGroup>({.blocksRaycasts = false});

  const Draft panels{"DefaultRoot"};
  defaultRoot = *panels;
  return root.Children({blocker.Stretch(), panels.Stretch()});
}

Node& UIManager::CanvasRectTransform() const { return canvas->GetNode(); }

// A press is dropped, not kept for later, while input is locked. It is not passed further down
// when the top panel cannot interact.
void UIManager::Tick() {
  if (!CurrentInput().backPressed || IsLockInput()) return;
  if (auto* top = CurrentUIPanel(); top && top->CanInteract()) top->OnESCClick();
}

void UIManager::LockInput(bool on) {
  if (auto* manager = I()) manager->SetLockInput(on);
}

void UIManager::SetLockInput(bool on) {
  if (!instance) return;
  // Locks are counted, so input opens only with the last release: two locks and one release leave
  // 1, still locked. The floor of zero keeps a surplus release from cancelling a later lock.
  lockCount = std::max(lockCount + (on ? 1 : -1), 0);
  if (blockerCg) blockerCg->SetBlocksRaycasts(IsLockInput());
}

// The scope lives in the coroutine, so the lock is freed when the task ends, also by an exception.
Task<> UIManager::HoldLockDuring(Task<> task) {
  const auto lock = GetLockInputScope();
  co_await task;
}

Canvas& UIManager::GetCustomLayerCanvas(const std::string& name, int sortingOrder, SortingLayer layer) {
  // A new name inserts an empty reference, and a destroyed canvas leaves one behind; both lead to
  // a new canvas. One that still lives is reused and takes the layer and order of this call.
  Ref<Canvas>& custom = customRootDict[name];
  if (!custom) custom = Instantiate<Canvas>(Draft{name}.Stretch().With<Canvas>(), &CanvasRectTransform());
  custom->SetActive(true);
  custom->SetOverrideSorting(true);
  custom->SetSortingLayer(layer);
  custom->SetSortingOrder(sortingOrder);
  return *custom;
}

void UIManager::SetCustomLayerSortOrder(const std::string& name, int sortOrder) {
  // Uses find, as indexing would add an entry for an unknown name.
  const auto found = customRootDict.find(name);
  if (found != customRootDict.end() && found->second) found->second->SetSortingOrder(sortOrder);
}

Camera& UIManager::UICamera() const { return *canvas->GetCamera(); }

// The camera registered last draws the interface. One that is already registered keeps its place
// in the list.
void UIManager::RegisterAdditionalCam(Camera& camera) {
  if (std::ranges::count(uiCameras, &camera, &Ref<Camera>::Get) > 0) return;
  uiCameras.emplace_back(camera);
  canvas->SetCamera(&camera);
  defaultCamera->SetEnabled(false);
}

// Hands the canvas to the latest camera still registered, or to the default one when none is left.
// With A then B registered, removing B returns the canvas to A, while removing A leaves it with B.
void UIManager::UnregisterAdditionalCam(Camera& camera) {
  std::erase_if(uiCameras, [&camera](const Ref<Camera>& lent) { return !lent || lent == &camera; });
  // A camera can be disabled after the root is gone, and then there is nothing to hand back.
  if (!canvas || !defaultCamera) return;
  defaultCamera->SetEnabled(uiCameras.empty());
  canvas->SetCamera((uiCameras.empty() ? defaultCamera : uiCameras.back()).Get());
}

void UIManagerHost::OnUpdate() {
  // The root stays across scenes and may outlast a manager it does not own.
  if (ui) ui->Tick();
}

void UIAdditionalCamera::OnEnable() {
  if (auto* ui = UIManager::I()) ui->RegisterAdditionalCam(*cam);
}

void UIAdditionalCamera::OnDisable() {
  if (auto* ui = UIManager::I()) ui->UnregisterAdditionalCam(*cam);
}

}  // namespace radever
