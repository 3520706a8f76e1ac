#pragma once

#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace radever::TweenExtension {

/// Lasts until the tween is complete or killed. When the token fires it kills the tween, at its end if `killComplete`,
/// and finishes normally: the code after the wait runs.
Task<> WaitForTweenCompletionAsync(Tween tween, CancellationToken token = {}, bool killComplete = false);

/// Swells the node to `popRate` times its scale and back. However it ends, the node has its old scale.
Sequence DoPop(Node& node, float popRate, float duration);

}  // namespace radever::TweenExtension
