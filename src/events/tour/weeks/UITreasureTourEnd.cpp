/*
 * Shows the summary of a week and, on closing, sends copies of its medals flying to imgMedal. Init
 * fills the texts, banner and medals and stores medalCount, which OnAnimationOut later reads to
 * decide whether there is a flight at all. OnAnimationIn fades the panel in and then puts a shine
 * behind each shown medal. OnDisable stops the tweens and drops the copies and pictures, so Init
 * has to run again before the next showing.
 */
#include "events/tour/weeks/UITreasureTourEnd.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "engine/toolkit/UiTweens.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/WeekViews.h"
#include "events/tour/bundles/BundleCommands.h"
#include "player/localization/ILocalizationService.h"
#include "player/particles/IParticleSystemService.h"
#include "player/rewards/RewardViews.h"

namespace radever {
namespace {

constexpr float FadeTime = 0.3f;

void DestroyChildren(const Node& parent) {
  for (Node& child : parent.Children()) child.Destroy();
}

}  // namespace

void UITreasureTourEnd::OnCreate() {
  AbstractUIPanel::OnCreate();
  btnBack->onClick.Add(this, [] { UI().Back(); });
}

void UITreasureTourEnd::Init(int week, int levelsPlayed) {
  // This leaves the order in between to the medals' shine.
  blockerCanvas->SetSortingOrder(OrderInLayer() - 2);
  // Hidden until OnAnimationOut fades it in as the target of the flights.
  imgMedal->SetAlpha(0);

  const auto assets = SendCommand<CmdGetTreasureTourAssets>(week);
  medalCount = GetService<ITreasureTourService>().GetMedalCount(week);
  const auto& texts = GetService<ILocalizationService>();
  // Without its bundle the week's own name is unknown, since the map gives only a file name; the summary then names
  // the tour as the game does wherever it has no week's texts.
  const std::string title = WeekTitle(*this, assets.get(), "tt_title");
  txtTitle->SetText(title);
  txtDesc->SetText(levelsPlayed <= 0 ? texts.Get("tt_end_desc_1", title)
                                     : texts.Get("tt_end_desc_0", levelsPlayed, medalCount, title));

  ShowAtOwnSize(*imgBanner, assets ? assets->newPopBg : Sprite{});
  // Without loaded assets the sprite is empty. The node then follows whatever enabled state the
  // call above left on the image.
  goBanner->SetActive(imgBanner->Enabled());
  root->SetActive(medalCount > 0);
  if (medalCount > 0) ShowMedals(week);
}

// Called only when the week has a medal, because `at` needs an entry for the week.
void UITreasureTourEnd::ShowMedals(int week) {
  const auto& taken = GetService<ITreasureTourService>().MedalCountDict().at(week);
  for (int id = 0; id < ITreasureTourService::MedalsPerWeek; ++id) {
    medalImages[id]->SetActive(taken[id] > 0);
    ShowAtOwnSize(*medalImages[id], GetService<ITreasureTourAssetService>().GetMedalIcon(week, id), 0.5f);
  }
}

// Asks whether a medal is active in the scene, not just by its own flag: for a week without medals
// Init hides their root and leaves the images as they were.
std::vector<Node*> UITreasureTourEnd::ShownMedals() const {
  std::vector<Node*> shown;
  for (const Image* image : medalImages) {
    if (image->GetNode().IsActiveInScene()) shown.push_back(&image->GetNode());
  }
  return shown;
}

Task<> UITreasureTourEnd::OnAnimationIn() {
  GetCanvasGroup().SetAlpha(0);
  // The last closing may have faded this group to 0, and nothing else brings it back.
  cgPanel->SetAlpha(1);
  co_await tween::Fade(GetCanvasGroup(), 1, FadeTime);
  for (Node* medal : ShownMedals()) {
    AddShineBehind(*medal, GetService<IParticleSystemService>().CreateParticle("tt_medal_half"));
  }
}

Task<> UITreasureTourEnd::OnAnimationOut() {
  const Sequence farewell{*this};
  if (medalCount > 0) {
    // The two fades run side by side, so the target appears while the summary vanishes.
    farewell.Append(tween::Fade(*cgPanel, 0, FadeTime)).Join(tween::Fade(*imgMedal, 1, FadeTime));
    for (const Node* medal : ShownMedals()) {
      DestroyChildren(*medal);
      InsertFlight(farewell, *medal);
    }
    // The flights end at 1.6 seconds, so this pause lasts until 1.9 and the closing fade until
    // 2.2.
    farewell.AppendInterval(0.3f);
  }
  // Without medals this fade is the only step. The id lets OnDisable stop the sequence through
  // tween::Kill.
  co_await farewell.Append(tween::Fade(GetCanvasGroup(), 0, FadeTime)).SetId(this);
}

// Times count from the start of the sequence. The copy grows from 0.3 to 0.6, once the summary has
// faded, then moves and shrinks to nothing from 0.6 to 1.6, with its dust playing from 0.3 to 1.6.
// Its scale starts at 0 to keep it unseen until its turn.
void UITreasureTourEnd::InsertFlight(const Sequence& farewell, const Node& medal) {
  Node& trail = Instantiate(trailTemplate, trailRoot);
  trail.GetInChildren<Image>()->SetSprite(medal.Require<Image>().GetSprite());
  trail.SetPosition(medal.Position());
  trail.SetScale(0);
  auto& dust = *trail.GetInChildren<ParticleSystem>();
  farewell.Insert(0.3f, tween::Scale(trail, 1, 0.3f).SetEase(Ease::OutBack))
      .InsertCallback(0.3f, [&dust] { dust.Play(); })
      .Insert(0.6f, tween::Move(trail, imgMedal->GetNode().Position(), 1).SetEase(Ease::InOutQuad))
      .Insert(0.6f, tween::Scale(trail, 0, 1).SetEase(Ease::InQuad))
      .InsertCallback(1.6f, [&dust] { dust.Stop(); });
}

void UITreasureTourEnd::OnDisable() {
  // Has to come before the trails are destroyed, since the sequence's tweens and dust callbacks
  // refer to them.
  tween::Kill(this);
  DestroyChildren(*trailRoot);
  // A closed panel stays loaded, and would keep a past week's pictures in memory.
  imgBanner->SetSprite({});
  for (Image* medal : medalImages) medal->SetSprite({});
}

}  // namespace radever
