#include "events/tour/map/TreasureTourMapCellItem.h"
#include "engine/assets/Catalogue.h"
#include "engine/toolkit/Image.h"
#include "events/tour/map/MapHalos.h"
#include "events/tour/map/TreasureTourMedal.h"
#include "ui/kit/Kit.h"

namespace radever {
namespace {

constexpr int NodeCount = ITreasureTourService::NodesPerCell;
/// From one node to the next. The road's picture is drawn for this step.
constexpr Vec2 Step{270, TreasureTourMapCellItem::Height / NodeCount};

/// The road is one wave: the middle, the right, the middle, the left. Node -1 is the last of the cell below.
Vec2 PlaceOf(int node) { return Step * Vec2{std::round(std::sin(node * Pi / 2)), node - 1.5f}; }

/// Every stretch is the picture of the one from the middle up to the right, mirrored.
Draft Stretch(int node) {
  const Vec2 middle = (PlaceOf(node - 1) + PlaceOf(node)) / 2.f;
  const Draft line = kit::Picture("tour_road_off").At(middle.x, middle.y);
  line->SetScale({middle.x > 0 ? 1 : -1, node % 2 == 1 ? 1 : -1});
  return line;
}

Draft LevelNode(int node) {
  const Draft number = kit::DynamicLabel({.style = kit::Style::Outlined, .size = 56, .width = 124});
  return kit::Picture("tour_node_locked").At(PlaceOf(node).x, PlaceOf(node).y).Child(number.At(0, 9));
}

Draft Chest(std::string_view sprite) {
  return kit::Picture("tour_plinth").Child(kit::Picture(sprite, {230, 230}).At(0, 44));
}

}  // namespace

Draft TreasureTourMapCellLayout() {
  const Draft root = Draft{"MapCell"}.Size(1080, TreasureTourMapCellItem::Height);
  auto& cell = root.Add<TreasureTourMapCellItem>();
  cell.lineOn = LoadSprite("tour_road_on");
  cell.lineOff = LoadSprite("tour_road_off");
  cell.nodeDone = LoadSprite("tour_node_done");
  cell.nodeLocked = LoadSprite("tour_node_locked");
  cell.nodeCurrent = LoadSprite("tour_node_current");
  for (int i = 0; i < 4; ++i) cell.defaultStickers.push_back(LoadSprite(fmt::format("tour_sticker_{}", i)));

  root.Child(kit::Picture("tour_land"));
  // They stand in the bays of the road, across from its outermost nodes.
  for (const int node : {1, 3}) root.Child(kit::Picture({}).At(-PlaceOf(node).x, PlaceOf(node).y).Bind(cell.stickers));
  for (int node = 0; node < NodeCount; ++node) root.Child(Stretch(node).Bind(cell.lines));
  root.Children({SelectEfxLayout().Bind(cell.goCurrentEfx), SelectEfxChestLayout().Bind(cell.goCurrentEfxChest)});
  for (int node = 0; node < NodeCount; ++node) root.Child(LevelNode(node).Bind(cell.nodes));
  return root.Children({
      Chest("chest_lacquer_closed").Bind(cell.goChestClose),
      Chest("chest_lacquer_open").Bind(cell.goChestOpen),
      TreasureTourMedalLayout().Bind(cell.medal),
  });
}

}  // namespace radever
