#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

// No bar clamps its value: 0 is empty, and 1 is the length that the bar had when it was created.
namespace radever {

class Image;

/// Shows progress as the width of a rectangle.
class SimpleProgressBar : public Component {
 public:
  void SetProgress(float progress);
  /// Stops the last change where it stands and starts from there.
  void ChangeProgress(float progress, float duration);
  /// Moves evenly, the first step within the call. Cancelling leaves the bar where it is.
  Task<> UpdateProgress(float progress, float duration, CancellationToken token = {});
  /// The same for just as long as the task runs, whatever its outcome.
  Task<> UpdateProgressWhile(float progress, float duration, Task<> task, CancellationToken token = {});

  Node* bar = nullptr;

 protected:
  /// An override calls this first.
  void OnCreate() override;

  Tween changeSeq;
  float maxWidth = 0;
  float height = 0;

 private:
  Task<> Advance(float progress, float duration, CancellationToken token, std::function<bool()> interrupted);
};

/// Shows progress as the horizontal scale of a node, and scales itself in and out.
class SpriteProgressBar : public Component {
 public:
  void SetProgress(float progress);
  void ChangeProgress(float progress, float duration);
  Tween Show() { return ScaleTo(1); }
  Tween Hide() { return ScaleTo(0); }
  void ShowImmediate() { SetScale(1); }
  void HideImmediate() { SetScale(0); }

  Node* bar = nullptr;

 private:
  void OnCreate() override;
  Tween ScaleTo(float scale);
  void SetScale(float scale);

  Tween changeSq, showSq;
  float maxScale = 1;
};

/// Shows progress as the part of an image that is drawn, from its left edge.
class FillImageProgressBar : public Component {
 public:
  void SetProgress(float progress);
  Task<> UpdateProgress(float progress, float duration);

  Image* content = nullptr;

 private:
  void OnCreate() override;
};

}  // namespace radever
