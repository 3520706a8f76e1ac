/*
 * Draws one week's medals on a card in a scrolled list and opens a tapped one at full size.
 * OnCreate wires the buttons once, so the click handlers carry only the medal's id and read the
 * week and times that the latest Init stored. The layout function builds the card and binds the
 * title and images that both methods use.
 */
#include "events/tour/weeks/TreasureTourMedalWeekItem.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/WeekViews.h"
#include "events/tour/bundles/BundleCommands.h"
#include "platform/Log.h"
#include "player/rewards/RewardKinds.h"
#include "ui/kit/Kit.h"
#include "ui/shell/UIRwd.h"

namespace radever {
namespace {

constexpr int MedalCount = ITreasureTourService::MedalsPerWeek;

}  // namespace

void TreasureTourMedalWeekItem::OnCreate() {
  for (int id = 0; id < MedalCount; ++id) {
    medalImages[id]->GetNode().Require<Button>().onClick.Add(this, [this, id] { OnMedalClick(id); });
  }
}

void TreasureTourMedalWeekItem::Init(int weekNumber, std::vector<std::int64_t> takenTimes) {
  week = weekNumber;
  medals = std::move(takenTimes);
  // Pads a short or empty list with zeros, which count as not taken, and cuts a longer one, so
  // that each id below MedalCount is a valid index here and in OnMedalClick.
  medals.resize(MedalCount);
  txtTitle->SetText(WeekTitle(*this, SendCommand<CmdGetTreasureTourAssets>(week).get(), "medal"));

  const auto& assets = GetService<ITreasureTourAssetService>();
  for (int id = 0; id < MedalCount; ++id) {
    const bool taken = medals[id] > 0;
    const Sprite picture = taken ? assets.GetMedalIcon(week, id) : assets.DefaultMedalSprite();
    // Getting the default picture for a taken medal counts as a failed load. It is only logged,
    // and the medal still appears with that picture.
    if (taken && picture == assets.DefaultMedalSprite()) {
      Log::Warning("Load medal sprite failed: week {} has no picture of medal {}", week, id);
    }
    medalImages[id]->SetActive(taken);
    ShowAtOwnSize(*medalImages[id], picture, 0.5f);
  }
}

// Init hides the medals that are not taken, so the time formatted here belongs to one that is.
void TreasureTourMedalWeekItem::OnMedalClick(int id) {
  UIRwd::Exhibit(DateTime{medals[id]}.Format("yyyy-MM-dd"), {std::make_shared<TreasureTourMedalRwd>(week, id)});
}

Draft TreasureTourMedalWeekItemLayout() {
  const Draft root = kit::Card(468).Named("TreasureTourMedalWeekItem");
  auto& item = root.Add<TreasureTourMedalWeekItem>();
  root.Child(kit::DynamicLabel({.style = kit::Style::Heading, .width = 740}).At(0, 164).Bind(item.txtTitle));
  // Ids 0, 1 and 2 land at 0.2, 0.5 and 0.8 of the width. The images are bound in id order, which
  // the look-ups by index rely on.
  for (int id = 0; id < MedalCount; ++id) {
    // The faint medal behind shows what is missing from the week.
    root.Child(Draft{"Place"}
                   .Anchored({0.2f + 0.3f * id, 0.39f})
                   .Scaled(1.8f)
                   .Children({
                       kit::Picture("tour_medal_place"),
                       kit::Pressable(fmt::format("btnMedal{}", id), kit::Picture({})).Bind(item.medalImages),
                   }));
  }
  return root;
}

}  // namespace radever
