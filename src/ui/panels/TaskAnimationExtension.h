#pragma once

#include "engine/core/Math.h"
#include "engine/task/Task.h"

namespace radever {

class CanvasGroup;
class Node;

enum class AnimEase { Linear, QuadIn, QuadOut, QuadInOut, InBack, OutBack, InOutBack };

namespace EaseHelper {

/// The eased progress: 0 before the start, 1 after the end or without a duration. Throws for an undefined ease.
float Apply(float time, float duration, AnimEase ease);

}  // namespace EaseHelper

/// Animations that step once a frame, the first step within the call. A token that fires ends one early at its end
/// value; one whose target is destroyed is cancelled.
namespace TaskAnimationExtension {

Task<> Fade(CanvasGroup& target, float targetAlpha, float duration, AnimEase ease = AnimEase::Linear,
            CancellationToken token = {});
Task<> Scale(Node& target, Vec2 endValue, float duration, AnimEase ease = AnimEase::Linear,
             CancellationToken token = {});

}  // namespace TaskAnimationExtension
}  // namespace radever
