/*
 * Owns the engine's parts and runs them frame by frame. `Frame` reads the window's events into
 * `input`, advances the clock, takes the update steps in a fixed order and draws if asked to and
 * something has changed. Events that would blur a press or a drag wait for the next frame. While
 * paused, events are still read and preferences committed, but the game stands still. One engine
 * can exist at a time, and `Current` finds it.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/assets/Catalogue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/task/TaskScheduler.h"
#include "engine/toolkit/EventSystem.h"
#include "engine/toolkit/Layout.h"
#include "engine/tween/TweenPlayer.h"
#include "platform/Entropy.h"
#include "platform/PreferenceStore.h"

namespace radever {
namespace {
Engine* current = nullptr;
}

Engine::Engine(platform::Device& device) : device(device) {
  if (current) throw std::logic_error("Two engines cannot run at once; destroy the first one");
  // Set before the parts are built, so that `Current` already works inside their constructors.
  current = this;
  Time::Reset();
  Failures::Reset();
  Random::Shared() = Random{device.Entropy().NextSeed()};

  catalogue = std::make_unique<radever::Catalogue>(device);
  fonts = std::make_unique<radever::Fonts>(
      device.Typesetter(), [&device](std::shared_ptr<const Texture> texture, std::span<std::uint8_t> memory) {
        // The texture is held until its pages are found, so that they stay its own.
        device.RunInBackground([&device, texture = std::move(texture), memory] { device.ReadyPages(memory); });
      });
  renderer = std::make_unique<radever::Renderer>(device);
  eventSystem = std::make_unique<radever::EventSystem>();
  tasks = std::make_unique<TaskScheduler>();
  tweens = std::make_unique<TweenPlayer>();
  scene = std::make_unique<Scene>();
}

Engine::~Engine() {
  Shutdown();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("No engine runs; create the Engine first");
  return *current;
}

void Engine::Shutdown() {
  tasks->CancelAll();
  scene->Clear();
  // Clearing the scene can run code that starts new tasks, so these are cancelled as well.
  tasks->CancelAll();
}

bool Engine::Frame(double seconds, Drawing drawing) {
  const bool wasPaused = paused;
  ReadDevice();
  // The frame that reads the resume still carries the time spent away. After a break of 30 seconds
  // those 30 count as idle and the game advances by 0, instead of leaping ahead.
  if (paused || wasPaused) Time::PassIdle(std::exchange(seconds, 0));

  bool drew = false;
  if (!paused) {
    Time::BeginFrame(seconds);
    Update();
    // The mark is taken only if drawing is wanted; otherwise it stays for a later frame.
    if (drawing == Drawing::WhenChanged && Scene::TakeChanged()) {
      Failures::Guard("Drawing", [this, &drew] { drew = renderer->DrawScreen(false); });
    }
    scene->EndFrame();
  }
  // This also runs while paused, so what the pause handlers store is committed in the same frame.
  device.Preferences().Commit();
  return drew;
}

void Engine::Update() {
  tasks->RunPostedCalls();
  scene->RunStartHooks();
  // Before the pointer is dispatched, so that an overlay which stops blocking on a press lets that press through.
  tasks->ResumeTasks();
  Failures::Guard("Input", [this] { eventSystem->Dispatch(input); });

  // The hooks come after the input, so they see this frame's presses. Layout is flushed last, when
  // hooks, routines and tweens have made their changes.
  scene->RunUpdateHooks();
  tasks->ResumeRoutines();
  tweens->Update();
  scene->RunAnimationHooks();
  scene->RunLateUpdateHooks();
  layout::Flush();
}

void Engine::Draw() {
  Failures::Guard("Drawing", [this] { renderer->DrawScreen(); });
}

void Engine::ReadDevice() {
  // A press that came together with a pause is kept for the first frame that runs.
  if (!paused) input.BeginFrame();
  pointerMoved = false;
  // The event held back last time goes first, which keeps the order of arrival. When one is
  // refused, the rest stay in the window's queue behind it.
  while (auto event = postponed ? std::exchange(postponed, std::nullopt) : device.Window().NextEvent()) {
    if (!Accept(*event)) {
      postponed = std::move(event);
      return;
    }
  }
}

bool Engine::Accept(const platform::WindowEvent& event) {
  using enum platform::WindowEvent::Kind;
  // A refused event changes nothing and comes again next frame: a press and release read together
  // become two frames. A pause lifts this rule, because the flags are not cleared then, and a
  // waiting event would block the resume queued behind it.
  const bool pointerChanged = !paused && (input.pointerWentDown || input.pointerWentUp);
  switch (event.kind) {
    case PointerDown:
    case PointerUp:
      // The last move of a quick drag gets a frame of its own before the release.
      if (pointerChanged || pointerMoved) return false;
      input.pointer = event.position;
      input.pointerHeld = event.kind == PointerDown;
      (input.pointerHeld ? input.pointerWentDown : input.pointerWentUp) = true;
      break;
    case PointerMove:
      if (pointerChanged) return false;
      input.pointer = event.position;
      // Several moves in a row merge into the latest position; only a press or release after them
      // has to wait.
      pointerMoved = !paused;
      break;
    case Wheel:
      // The wheel does not shift the pointer during a drag, or before this frame's press or
      // release has been dispatched at its own place.
      if (!input.pointerHeld && !pointerChanged) input.pointer = event.position;
      input.wheel += event.wheel;
      break;
    case Back: input.backPressed = true; break;
    case Text:
    case Edit: input.typing.push_back(event); break;
    case FocusLost:
    case FocusGained: scene->NotifyFocus(event.kind == FocusGained); break;
    case Pause:
    case Resume:
      paused = event.kind == Pause;
      scene->NotifyPause(paused);
      // Makes the first frame after a resume draw, even if nothing in the scene has moved.
      Scene::MarkChanged();
      break;
    case Redraw:
      renderer->RepaintAll();
      Scene::MarkChanged();
      break;
    case Quit:
      quit = true;
      scene->NotifyQuit();
      break;
  }
  return true;
}

}  // namespace radever
