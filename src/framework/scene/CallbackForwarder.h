#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace radever {

/// Forwards each of the engine's notices to an optional callback. The setters chain; an empty callback clears one.
class CallbackForwarder : public Component {
 public:
  using Callback = std::function<void(CallbackForwarder&)>;

  /// On a new node. Its creation and first enabling are over by the time this returns.
  static CallbackForwarder& Create(std::string name, bool keepAcrossScenes);

  CallbackForwarder& OnCreated(Callback callback) { return Set(mOnCreated, std::move(callback)); }
  CallbackForwarder& OnEnabled(Callback callback) { return Set(mOnEnabled, std::move(callback)); }
  CallbackForwarder& OnStarted(Callback callback) { return Set(mOnStarted, std::move(callback)); }
  /// Fifty times a second of game time, ahead of the frame's callback.
  CallbackForwarder& OnPhysicsStep(Callback callback) { return Set(mOnPhysicsStep, std::move(callback)); }
  CallbackForwarder& OnFrame(Callback callback) { return Set(mOnFrame, std::move(callback)); }
  CallbackForwarder& OnLateFrame(Callback callback) { return Set(mOnLateFrame, std::move(callback)); }
  CallbackForwarder& OnDisabled(Callback callback) { return Set(mOnDisabled, std::move(callback)); }
  CallbackForwarder& OnDestroyed(Callback callback) { return Set(mOnDestroyed, std::move(callback)); }

 private:
  void OnCreate() override { Forward(mOnCreated); }
  void OnEnable() override { Forward(mOnEnabled); }
  void OnStart() override { Forward(mOnStarted); }
  void OnUpdate() override;
  void OnLateUpdate() override { Forward(mOnLateFrame); }
  void OnDisable() override { Forward(mOnDisabled); }
  void OnDestroy() override { Forward(mOnDestroyed); }

  CallbackForwarder& Set(Callback& slot, Callback callback);
  /// Takes a copy, so that a callback may replace itself.
  void Forward(Callback callback);

  Callback mOnFrame, mOnPhysicsStep, mOnLateFrame, mOnDestroyed, mOnEnabled, mOnDisabled, mOnStarted, mOnCreated;
  float sincePhysicsStep = 0;
};

}  // namespace radever
