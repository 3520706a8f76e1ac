/*
 * Turns the pointer's state in each frame into notices to nodes. Begin records the front node
 * under the pointer and the nearest nodes from there upwards that take presses and drags; moves
 * and the release then go to those, wherever the pointer is by now. Once it has travelled past a
 * threshold the press becomes a drag, and if another node takes that drag, the pressed one is let
 * go and gets no click.
 */
#include "engine/toolkit/EventSystem.h"

#include "engine/Engine.h"
#include "engine/core/Failures.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/InputField.h"

namespace radever {
namespace {

/// Also those of a node that has been deactivated, which are still owed the end of what they began.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
  std::vector<Handler*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->Enabled())
      handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Node* Nearest(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

template <class Handler, class... Parameters, class... Arguments>
void Send(const Node* node, void (Handler::*notice)(Parameters...), const Arguments&... arguments) {
  // The handlers are gathered before the first is called, so one that adds a component does not
  // upset the iteration. A null node has none, so callers may pass null.
  for (Handler* handler : HandlersOn<Handler>(node)) {
    Failures::Guard(node->Name(), [&] { (handler->*notice)(arguments...); });
  }
}

Node* FrontNodeAt(Vec2 screenPoint, const Node* alsoHit = nullptr) {
  const auto hits = RaycastAll(screenPoint, alsoHit);
  return hits.empty() ? nullptr : hits.front().node;
}

/// In canvas units.
float Travelled(const PointerEvent& event) {
  // Uses the default scaler, whatever the canvases use, so thresholds scale with the window: at
  // 540x960 the factor is 0.5 and 10 pixels count as 20 units.
  return glm::distance(event.position, event.pressPosition) /
         Canvas::Scaler{}.FactorFor(CurrentDevice().Window().Size());
}

/// The nearest node that takes a drag in that direction, or else `nearest` itself.
Node* DragTaker(Node* nearest, Vec2 direction) {
  const auto wants = [direction](const DragHandler* handler) { return handler->WantsDrag(direction); };
  for (Node* node = nearest; node; node = Nearest<DragHandler>(node->Parent())) {
    // One unwilling handler is enough to pass the drag on to the next node above.
    if (std::ranges::all_of(HandlersOn<DragHandler>(node), wants)) return node;
  }
  return nearest;
}

}  // namespace

EventSystem& EventSystem::Current() { return Engine::Current().EventSystem(); }

Node* EventSystem::PressTargetAt(Vec2 screenPoint) { return Nearest<PressHandler>(FrontNodeAt(screenPoint)); }

InputField* EventSystem::FocusedField() const { return focused.Get(); }

void EventSystem::Dispatch(const Input& input) {
  // Typing comes before the pointer, so the text still reaches its field when a press in the same
  // frame takes the focus away.
  if (focused && !input.typing.empty()) focused->Type(input.typing);

  if (input.pointerWentDown) {
    // Only when the release fell into a pause.
    if (press) End();
    Begin(input.pointer);
  }
  if (press && input.pointer != press->event.position) Move(input.pointer);
  // A separate check rather than an else, so a tap that begins and ends within one frame still
  // gets its down, up and click.
  if (press && !input.pointerHeld) End();

  if (input.wheel != 0) Send(Nearest<WheelHandler>(FrontNodeAt(input.pointer)), &WheelHandler::OnWheel, input.wheel);
}

void EventSystem::Begin(Vec2 position) {
  Node* hit = FrontNodeAt(position);
  Node* pressed = Nearest<PressHandler>(hit);
  Node* dragged = Nearest<DragHandler>(hit);
  press = Press{.event = {position, position}, .hit = hit, .pressed = pressed, .dragged = dragged};

  // A press on the focused field itself keeps the focus; one anywhere else, also on nothing, ends
  // the edit.
  if (focused && &focused->GetNode() != pressed) focused->EndEdit();
  // The direction is not known yet and any of these nodes may end up with the drag, so all of them
  // hear of the grab.
  for (Node* node = dragged; node; node = Nearest<DragHandler>(node->Parent())) Send(node, &DragHandler::OnGrab);
  Send(pressed, &PressHandler::OnPointerDown, press->event);
}

void EventSystem::Move(Vec2 position) {
  // Updated even when nothing can be dragged, since End and IsClick go by the last position.
  press->event.position = position;
  if (!press->dragged || !press->dragged->IsActiveInScene()) return;
  if (!press->dragging) {
    const auto passed = [&](const DragHandler* handler) { return Travelled(press->event) > handler->DragThreshold(); };
    // With several handlers on the node, the lowest threshold decides.
    if (std::ranges::none_of(HandlersOn<DragHandler>(press->dragged.Get()), passed)) return;
    BeginDrag();
  }
  Send(press->dragged.Get(), &DragHandler::OnDrag, press->event);
}

void EventSystem::BeginDrag() {
  press->dragging = true;
  press->dragged = DragTaker(press->dragged.Get(), press->event.position - press->event.pressPosition);
  if (press->pressed != press->dragged) {
    // The pressed node gets its release now. Leaving null behind keeps End from sending a second
    // one and makes IsClick false. A node that takes both press and drag stays pressed.
    Send(std::exchange(press->pressed, nullptr).Get(), &PressHandler::OnPointerUp, press->event);
  }
  Send(press->dragged.Get(), &DragHandler::OnBeginDrag, press->event);
}

void EventSystem::End() {
  // Asked before `press` is emptied, which it reads, and before OnPointerUp, whose handlers may
  // move or hide what is under the pointer.
  const bool click = IsClick();
  // Taken out before any notice goes out, so handlers run with the press already over.
  const Press ended = *std::exchange(press, std::nullopt);
  Send(ended.pressed.Get(), &PressHandler::OnPointerUp, ended.event);
  if (click) Send(ended.pressed.Get(), &PressHandler::OnPointerClick, ended.event);
  if (ended.dragging) Send(ended.dragged.Get(), &DragHandler::OnEndDrag, ended.event);
}

bool EventSystem::IsClick() const {
  if (!press->pressed) return false;
  // A button shrinks under the finger; a press on its rim that stayed where it was must count all the same.
  const bool stayed = Travelled(press->event) <= DragHandler::DefaultThreshold;
  // After a longer way the originally hit node gets no such help: the release must land on
  // something that leads up to the same press handler.
  return press->pressed ==
         Nearest<PressHandler>(FrontNodeAt(press->event.position, stayed ? press->hit.Get() : nullptr));
}

}  // namespace radever
