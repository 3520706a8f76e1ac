#pragma once

#include <memory>
#include <optional>

#include "engine/Input.h"
#include "platform/Device.h"

namespace radever {

class Catalogue;
class EventSystem;
class Fonts;
class Renderer;
class Scene;
class TaskScheduler;
class TweenPlayer;

/// The scene and everything that steps it, on one device. One exists at a time.
class Engine {
 public:
  explicit Engine(platform::Device& device);
  ~Engine();
  static Engine& Current();

  platform::Device& Device() const { return device; }
  const radever::Input& Input() const { return input; }
  radever::Catalogue& Catalogue() const { return *catalogue; }
  radever::EventSystem& EventSystem() const { return *eventSystem; }
  radever::Fonts& Fonts() const { return *fonts; }
  radever::Renderer& Renderer() const { return *renderer; }

  enum class Drawing { WhenChanged, Never };
  /// Runs one frame and answers whether it drew. While the game is paused it only looks for the device's notices.
  bool Frame(double seconds, Drawing drawing = Drawing::WhenChanged);
  /// Draws the scene as it stands.
  void Draw();

  bool IsPaused() const { return paused; }
  bool HasQuit() const { return quit; }

  /// Ends every task and destroys every node, while the services that they use still live.
  void Shutdown();

 private:
  void ReadDevice();
  /// False when the event must wait for the next frame.
  bool Accept(const platform::WindowEvent& event);
  void Update();

  platform::Device& device;
  radever::Input input;
  std::optional<platform::WindowEvent> postponed;
  bool pointerMoved = false;
  bool paused = false;
  bool quit = false;

  std::unique_ptr<radever::Catalogue> catalogue;
  std::unique_ptr<radever::Fonts> fonts;
  std::unique_ptr<radever::Renderer> renderer;
  std::unique_ptr<radever::EventSystem> eventSystem;
  std::unique_ptr<TaskScheduler> tasks;
  std::unique_ptr<TweenPlayer> tweens;
  std::unique_ptr<Scene> scene;
};

/// Shorthands for game code.
inline platform::Device& CurrentDevice() { return Engine::Current().Device(); }
inline const Input& CurrentInput() { return Engine::Current().Input(); }

}  // namespace radever
