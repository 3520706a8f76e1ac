/*
 * Feeds the challenge's shared widgets from two sources. The item and heap images follow the
 * service's item type through FollowItemType and differ only in which sprite getter they pass it.
 * The countdown text is written from the ticks of whichever activity it was last told to follow.
 * The layouts below build the nodes that these components need, an image beside them or a bound
 * text.
 */
#include "events/collect/CollectWidgets.h"

#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/activities/Activity.h"
#include "events/collect/ICollectChallengeService.h"
#include "framework/animators/Animators.h"
#include "framework/time/TimeUtils.h"
#include "player/localization/ILocalizationService.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

// The sprite is set at once and again on each change of type. The image has to sit on the owner's
// own node.
void FollowItemType(GameComponent& owner, Sprite (ICollectChallengeService::*spriteOf)(int) const) {
  auto& challenge = owner.GetService<ICollectChallengeService>();
  auto& imgIcon = owner.GetNode().Require<Image>();
  challenge.ItemType().RegisterAndInvoke(&owner, [&challenge, &imgIcon, spriteOf](int type) {
    imgIcon.SetSprite((challenge.*spriteOf)(type));
    // The node takes the new sprite's own size, so the layouts set the final size by scale.
    imgIcon.SetNativeSize();
  });
}

}  // namespace

void ActivityCountdown::Follow(Activity* next) {
  // Leaving the old activity first keeps a single source of ticks, even when the same activity is
  // followed twice.
  if (activity) activity->UnRegister({this, &ActivityCountdown::OnTick});
  activity = next;
  if (activity) activity->Register({this, &ActivityCountdown::OnTick});
}

void ActivityCountdown::OnTick(TimeSpan remaining) {
  const bool finished = atEnd == AtEnd::Finished && remaining == Activity::NoCountdown;
  txtTimer->SetText(finished ? GetService<ILocalizationService>().Finished() : TimeUtils::TimeSpan2Standard(remaining));
}

void CollectChallengeTypeItem::OnCreate() { FollowItemType(*this, &ICollectChallengeService::GetItemSprite); }

void CollectChallengeDeco::OnCreate() { FollowItemType(*this, &ICollectChallengeService::GetItemDecoSprite); }

std::string CollectTitleKey(int scoreType) { return "cc_title_" + std::to_string(scoreType); }

Draft CountdownLayout(ActivityCountdown::AtEnd atEnd) {
  const Draft pill = kit::Plate("rank_timer", {330, 76});
  auto& countdown = pill.Add<ActivityCountdown>(atEnd);
  return pill.Children({
      kit::Picture("icon_clock_white", {52, 52}, kit::palette::Gold).Pin(Anchor::Left, 20),
      kit::DynamicLabel({.style = kit::Style::Light}).Stretch({76, 2, 24, 4}).Bind(countdown.txtTimer),
  });
}

Draft CollectItemLayout(float size) {
  constexpr float nativeSize = 100;
  // The picture is scaled and not resized: a size of 35 gives a scale of 0.35.
  return Draft{"Item"}
      .Size(size, size)
      .Child(kit::Picture({}).With<CollectChallengeTypeItem>().Scaled(size / nativeSize));
}

Draft CollectDecoLayout(float scale) {
  constexpr Vec2 nativeSize{560, 390};
  return Draft{"Deco"}
      .Size(nativeSize * scale)
      .Children({
          kit::Rays(540 * scale),
          // The heap floats gently on its cloud.
          kit::Picture({}).With<CollectChallengeDeco>().Scaled(scale).With<AutoDiper>(
              {.speed = 2, .power = 14 * scale}),
      });
}

}  // namespace radever
