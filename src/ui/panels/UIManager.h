#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Draft.h"
#include "ui/panels/IUIManager.h"
#include "ui/panels/UISettings.h"

namespace radever {

/// The panel manager. Constructing it makes no nodes; `Initiate` builds the root of the interface, which then stays
/// across scenes.
class UIManager : public virtual IUIManager {
 public:
  /// The installed manager; null, with an error logged, when there is none.
  static IUIManager* I();
  /// Installs a manager of its own, for a program that has no UI service.
  static void Init(IPanelLoader* panelLoader = nullptr);
  static void LockInput(bool on);

  void Initiate(IPanelLoader* loader = nullptr) override;
  /// Gives the back key to the top panel. The host calls it every frame.
  void Tick();

  UIManagerHost& Host() const override { return *host; }
  Canvas& UICanvas() const override { return *canvas; }
  Node& CanvasRectTransform() const override;
  Camera& UICamera() const override;
  const UISettings& Settings() const override { return settings; }

  AbstractUIPanel* CurrentUIPanel() const override;
  std::vector<AbstractUIPanel*> StackedPanels() const override;
  std::vector<AbstractUIPanel*> LoadedPanels() const override;

  Task<> BackAsync(bool destroy = false) override;
  Task<> CloseCurrentAsync(bool destroy = false) override;
  Task<> HideCurrentAsync() override;
  void ClearAll() override;
  void SafeDestroy(AbstractUIPanel* panel) override;

  void SetLockInput(bool on) override;
  bool IsLockInput() const override { return lockCount > 0; }
  void LockInputWhile(Task<> task) override { HoldLockDuring(std::move(task)).Forget(); }

  Canvas& GetCustomLayerCanvas(const std::string& name, int sortingOrder,
                               SortingLayer layer = SortingLayer::UI) override;
  void SetCustomLayerSortOrder(const std::string& name, int sortOrder) override;
  void RegisterAdditionalCam(Camera& camera) override;
  void UnregisterAdditionalCam(Camera& camera) override;

 private:
  using Panel = Ref<AbstractUIPanel>;
  enum class Stacking { Managed, Unmanaged };

  AbstractUIPanel* Find(std::string_view className) const override;
  Task<> Show(PanelRequest request, ShowOptions options) override;
  Task<> ShowOverlay(PanelRequest request, OverlayOptions options) override;
  Task<> ShowThenClose(PanelRequest request, ShowOptions options) override;
  Task<> ShowThenHide(PanelRequest request, ShowOptions options) override;
  Task<> ShowAfter(Task<> first, PanelRequest request, ShowOptions options) override;
  Task<> Preload(std::string_view className, PreloadOptions options) override;
  Task<> CloseWhere(PanelFilter matches, bool destroy) override;
  Task<> CloseDownTo(PanelFilter matches, bool destroy) override;
  Task<> WaitUntilHidden(std::string_view className, CancellationToken token) override;

  Task<Panel> Obtain(std::string_view className, bool asyncLoadNew);
  std::string AddressOf(std::string_view className) const;
  Panel NewUI(std::string_view className);
  Task<Panel> NewUIAsync(std::string_view className);
  Panel AddPanel(std::string_view className, const Template& layout);
  Task<> Present(PanelRequest request, OverlayOptions options, Stacking stacking);
  Task<> ReadyPictures(Panel panel);
  Task<> Dismiss(Panel panel, bool destroy);
  Panel Pop();

  void CreateUIManager(IPanelLoader* loader);
  Draft CanvasLayout();
  Task<> HoldLockDuring(Task<> task);

  static inline Ref<IUIManager> instance;

  std::vector<Panel> panelList;
  std::vector<Panel> showStack;
  int lockCount = 0;

  UISettings settings;
  IPanelLoader* panelLoader = nullptr;
  Ref<UIManagerHost> host;
  Ref<Canvas> canvas;
  Ref<CanvasGroup> blockerCg;
  Ref<Node> defaultRoot;
  Ref<Camera> defaultCamera;
  std::vector<Ref<Camera>> uiCameras;
  std::map<std::string, Ref<Canvas>> customRootDict;
};

/// Steps the manager every frame, from the root of the interface.
class UIManagerHost final : public Component {
 public:
  void SetUIManager(UIManager& manager) { ui = manager; }

 private:
  friend class UIManager;
  void OnUpdate() override;

  Ref<UIManager> ui;
  /// A manager that is no service lives as long as its root.
  std::unique_ptr<UIManager> owned;
};

/// Lends the camera beside it to the interface while it is enabled.
class UIAdditionalCamera final : public Component {
  void OnCreate() override { cam = &GetNode().Require<Camera>(); }
  void OnEnable() override;
  void OnDisable() override;

  Camera* cam = nullptr;
};

}  // namespace radever
