#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/scroller/InfiniteScroller.h"

namespace radever {

class Image;
class Text;

/// The tour's weeks in which a medal was taken, newest first.
class TreasureTourMedalPage final : public GameComponent, public IInfiniteScrollerDelegate {
 public:
  /// Also fills the list anew, or empties it.
  void SetActive(bool active);
  /// Lets go of the past weeks' art that the rows have loaded.
  void UnloadAllBundles();

  int GetNumberOfCells(InfiniteScroller&) override { return static_cast<int>(weekMedalCounts.size()); }
  float GetCellViewSize(InfiniteScroller&, int) override { return 468; }
  IInfiniteScrollerCellView* GetCellView(InfiniteScroller& list, int dataIndex, int cellIndex) override;

  InfiniteScroller* infiniteScroller = nullptr;
  CellTemplate treasureTourMedalWeekItemTemplate;
  Node* goEmpty = nullptr;

 private:
  /// A week and when each of its medals was taken.
  std::vector<std::pair<int, std::vector<std::int64_t>>> weekMedalCounts;
};

/// A month's medal with the month's name.
class DailyChallengeMedalItem final : public Component {
 public:
  void Init(std::string medalName, Sprite sprite);

  Image* image = nullptr;
  Text* txt = nullptr;
};

/// The heading of a year's medals.
class YearText final : public Component {
 public:
  void Init(int year);

  Text* txt = nullptr;
};

/// The months that were won whole, three to a row under their years, newest year first. Drawn whenever it is enabled.
class DailyChallengeMedalPage final : public GameComponent {
 public:
  void DrawMedals();

  Node* medalContainer = nullptr;
  Template dailyChallengeMedalTemplate;
  Template txtTemplate;
  Node* goEmpty = nullptr;

 private:
  void OnEnable() override;
  void AddMedal(int month, Vec2 position);

  /// A year and its months.
  std::vector<std::pair<int, std::vector<int>>> years;
};

}  // namespace radever
