/*
 * Writes the score, at once or as a short count, and dresses it according to the combo. The
 * label's text is the only record of the number shown, so both score methods end a running count
 * before they touch it.
 */
#include "board/hud/ScoreBoard.h"

#include <fmt/core.h>
#include <charconv>

#include "board/hud/Combo.h"
#include "engine/toolkit/Text.h"
#include "engine/tween/Tween.h"
#include "player/messages/PairPopUps.h"

namespace radever {

namespace {

constexpr Color PointsColor{0.898f, 0.769f, 0.317f, 1};
constexpr Color ComboColor = Color::Hex(0xFFEB04);
constexpr int FlourishInterval = 5;

}  // namespace

void ScoreBoard::SetScore(int score) {
  tween::Kill(this, /*complete=*/true);
  txtScore->SetText(std::to_string(score));
}

void ScoreBoard::CountScoreTo(int score) {
  // Must come before the text is read: a count from 100 to 130 cut short at 115 is completed
  // first, so the next one starts at 130.
  tween::Kill(this, /*complete=*/true);
  const std::string& text = txtScore->GetText();
  int shown = 0;
  // A text that is not a number leaves the start at 0.
  std::from_chars(text.data(), text.data() + text.size(), shown);
  tween::Value(*this, shown, score, 0.3f, [this](int value) { txtScore->SetText(std::to_string(value)); });
}

void ScoreBoard::PopPoints(int points, Vec3 center) {
  Instantiate<PopScore>(scoreTemplate, &GetNode()).Show(fmt::format("+{}", points), center, PointsColor);
}

void ScoreBoard::SetCombo(int combo) {
  const bool running = combo >= MinShownCombo;
  comboNum->Show(combo);
  txtScore->SetColor(running ? ComboColor : Color::White());
  txtScore->GetNode().SetScale(running ? 1.2f : 1);
  goComboParticles->SetActive(running);
  // Plays at 10, 15, 20 and so on; the first comparison leaves out 5 itself.
  if (combo > FlourishInterval && combo % FlourishInterval == 0) comboScreenEffect->Play();
}

}  // namespace radever
