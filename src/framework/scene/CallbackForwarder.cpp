/*
 * Creates the component on a new node and derives a fixed-step callback from the varying frame
 * time.
 */
#include "framework/scene/CallbackForwarder.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace radever {

CallbackForwarder& CallbackForwarder::Create(std::string name, bool keepAcrossScenes) {
  Node& node = Scene::CreateNode(std::move(name));
  if (keepAcrossScenes) node.KeepAcrossScenes();
  return node.Add<CallbackForwarder>();
}

void CallbackForwarder::OnUpdate() {
  // Nothing in the engine moves by physics, so the steps are counted here.
  constexpr float physicsStep = 0.02f;
  sincePhysicsStep += Time::Delta();
  // The remainder carries over: a first frame of 0.05 seconds runs two steps and leaves about
  // 0.01, while a frame shorter than a step may run none.
  while (sincePhysicsStep >= physicsStep) {
    sincePhysicsStep -= physicsStep;
    Forward(mOnPhysicsStep);
  }
  Forward(mOnFrame);
}

CallbackForwarder& CallbackForwarder::Set(Callback& slot, Callback callback) {
  slot = std::move(callback);
  return *this;
}

void CallbackForwarder::Forward(Callback callback) {
  if (callback) callback(*this);
}

}  // namespace radever
