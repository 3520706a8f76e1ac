/*
 * Flips a flag on a click and passes it to a hook, through which a switch sends its knob to one
 * side and its label to the other while the image fades in or out.
 */
#include "ui/widgets/Switch.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"

namespace radever {

void Toggle::OnCreate() { btn->onClick.Add(this, &Toggle::OnClick); }

void Toggle::OnClick() {
  isOn = !isOn;
  OnValueChanged(isOn);
}

void Switch::OnSwitch(bool on, bool anim) {
  constexpr float duration = 0.2f;
  const Color color = Color::White().WithAlpha(on ? 1 : 0);
  const float knobX = on ? OffsetNode() : -OffsetNode();
  const float labelX = on ? -OffsetTxt() : OffsetTxt();

  // Stops a slide still under way, which would otherwise keep moving the parts after they are
  // placed directly.
  seq.Kill();
  txt->SetText(on ? "ON" : "OFF");
  if (anim) {
    seq = Sequence{*this}
              .Append(tween::Tint(*imgOn, color, duration))
              .Join(tween::LocalMoveX(*goNode, knobX, duration))
              .Join(tween::LocalMoveX(txt->GetNode(), labelX, duration));
  } else {
    imgOn->SetColor(color);
    goNode->SetLocalPosition(Vec3{knobX, 0, 0});
    txt->GetNode().SetLocalPosition(Vec3{labelX, 0, 0});
  }
}

}  // namespace radever
