/*
 * Draws one row of the ranking, for the player or a rival. Init fills the row's data and Redraw
 * copies it to the images and texts, so later changes of rank, name or avatar update the data and
 * redraw. The player's own name and avatar come from the profile.
 */
#include "events/collect/ActivityRankItem.h"

#include "engine/toolkit/Button.h"
#include "engine/toolkit/Image.h"
#include "engine/toolkit/Text.h"
#include "events/collect/DetailedRewards.h"
#include "events/collect/ICollectChallengeService.h"
#include "player/profile/IProfileService.h"
#include "ui/panels/IUIService.h"

namespace radever {

class UIProfile;

namespace {

constexpr Color PlayerInk{0.96f, 0.91f, 0.78f};
constexpr Color RivalInk{0.65f, 0.27f, 0.18f};
constexpr std::array MedalInks{RivalInk, Color{0.19f, 0.3f, 0.54f}, Color{0.55f, 0.38f, 0.19f}};

}  // namespace

void ActivityRankItem::OnCreate() {
  if (btnIcon) btnIcon->onClick.Add(this, [this] { GetService<IUIService>().ShowUI<UIProfile>(); });

  auto& profile = GetService<IProfileService>();
  profile.Name().Register(this, [this](const std::string& name) {
    // Checked on each change, not when subscribing, because Init decides later whose row this is
    // and may change it.
    if (!data.isPlayer) return;
    data.name = name;
    Redraw();
  });
  profile.Avatar().Register(this, [this] {
    if (data.isPlayer) Redraw();
  });
}

void ActivityRankItem::Init(const ItemData& row, int scoreType) {
  data = row;
  // The list may have been drawn up before the player took another name.
  if (data.isPlayer) data.name = GetService<IProfileService>().Name().Value();
  imgScore->SetSprite(GetService<ICollectChallengeService>().GetItemSprite(scoreType));
  imgScore->SetNativeSize();
  if (btnIcon) btnIcon->SetEnabled(data.isPlayer);
  Redraw();
}

void ActivityRankItem::UpdateRank(int rank) {
  data.rank = rank;
  Redraw();
}

void ActivityRankItem::Redraw() {
  auto& profile = GetService<IProfileService>();
  imgIcon->SetSprite(profile.GetAvatar(data.isPlayer ? profile.Avatar().Value() : data.avatar));
  txtRank->SetText(std::to_string(data.rank));
  txtName->SetText(data.name);
  txtScore->SetText(std::to_string(data.score));

  // Ranks 1 to 3 earn a medal; lower places and rankUpItem rows get 0.
  const int medal = !rankUpItem && data.rank <= std::ssize(MedalInks) ? data.rank : 0;
  // Sprites lie in pairs, rival then player, with the plain pair first: the player at rank 2 takes
  // 2 * 2 + 1 = 5. The list needs eight entries, or at() throws.
  imgBg->SetSprite(bgSprites.at(2 * medal + data.isPlayer));
  if (!changeTextColor) return;
  const Color ink = data.isPlayer ? PlayerInk : RivalInk;
  txtName->SetColor(ink);
  txtScore->SetColor(ink);
  txtRank->SetColor(medal > 0 ? MedalInks[medal - 1] : ink);
}

Tween ActivityRankItem::DoScore(int scoreFrom, int scoreTo, float duration) {
  // Set at once, so the data already holds the final score while the text is still counting.
  data.score = scoreTo;
  // With the row as its target, the tween ends when the row is gone and its setter cannot outlive
  // it.
  return tween::Value(*this, scoreFrom, scoreTo, duration,
                      [this](int score) { txtScore->SetText(std::to_string(score)); });
}

void ActivityRankItem::ShowDetailedIcon(Sprite icon, Rewards rwds) {
  detailedIcon->SetData(std::move(icon), std::move(rwds));
}

void ActivityRankItem::HideDetailedIcon() { detailedIcon->SetActive(false); }

Node& ActivityRankItem::Panel() const { return imgBg->GetNode(); }

Node& ActivityRankItem::ScoreTransform() const { return imgScore->GetNode(); }

int PlayerIndexOf(const std::vector<ItemData>& rows) {
  // Gives rows.size() when no row is the player's, so check before indexing.
  return static_cast<int>(std::ranges::find_if(rows, &ItemData::isPlayer) - rows.begin());
}

}  // namespace radever
