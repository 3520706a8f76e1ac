#include "engine/render/ScreenDamage.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace radever {
namespace {

using Area = ScreenDamage::Area;

constexpr std::size_t Unmatched = std::numeric_limits<std::size_t>::max();
// A head that holds no look. One whose drawings are all matched keeps its look, and stays `Unmatched`: the looks
// that took the next slots past it must still be found.
constexpr std::size_t Vacant = Unmatched - 1;
// The side of the smallest tile that damage is rounded out to, in pixels.
constexpr int SmallestTile = 16;
// Past this share of the screen, one pass over all of it costs less than several over its parts.
constexpr double WholeShare = 0.6;

std::int64_t Size(const Area& area) { return std::int64_t{area.width} * area.height; }

bool Overlap(const Area& a, const Area& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Area Union(const Area& a, const Area& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

Area Intersection(const Area& a, const Area& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0),
          std::max(std::min(a.y + a.height, b.y + b.height) - y, 0)};
}

/// What joining two areas draws that neither covers.
std::int64_t Waste(const Area& a, const Area& b) { return Size(Union(a, b)) - Size(a) - Size(b); }

/// Marks the positions of the sequence that lie outside one of its longest increasing runs: those are the drawings that
/// changed places with another.
void MarkOutOfOrder(std::span<const std::size_t> sequence, std::vector<std::size_t>& ends,
                    std::vector<std::size_t>& before, std::vector<bool>& out) {
  // ends[k]: the position that ends the smallest-valued increasing run of length k + 1 found so far.
  before.assign(sequence.size(), Unmatched);
  ends.clear();
  for (std::size_t position = 0; position < sequence.size(); ++position) {
    const auto place =
        std::ranges::lower_bound(ends, sequence[position], {}, [&sequence](std::size_t end) { return sequence[end]; });
    if (place != ends.begin()) before[position] = *(place - 1);
    if (place == ends.end()) {
      ends.push_back(position);
    } else {
      *place = position;
    }
  }
  out.assign(sequence.size(), true);
  for (std::size_t position = ends.empty() ? Unmatched : ends.back(); position != Unmatched;
       position = before[position]) {
    out[position] = false;
  }
}

}  // namespace

std::span<const Area> ScreenDamage::Compare(std::span<const Mark> marks, Area screen, std::uint64_t background,
                                            std::span<const Area> drawnOver) {
  areas.clear();
  if (!known || screen != lastScreen || background != lastBackground) {
    areas.push_back(screen);
  } else {
    for (const Area& area : drawnOver) Add(area, screen);
    AddChanges(marks, screen);
    Settle(screen);
  }
  last.assign(marks.begin(), marks.end());
  lastScreen = screen;
  lastBackground = background;
  known = true;
  return areas;
}

void ScreenDamage::AddChanges(std::span<const Mark> marks, const Area& screen) {
  // Most drawings are those of the last picture, in the same order: only the run between the first and the last that
  // differ is matched by look.
  std::size_t same = 0;
  while (same < marks.size() && same < last.size() && marks[same].look == last[same].look) ++same;
  std::size_t sameAtEnd = 0;
  while (sameAtEnd < marks.size() - same && sameAtEnd < last.size() - same &&
         marks[marks.size() - 1 - sameAtEnd].look == last[last.size() - 1 - sameAtEnd].look) {
    ++sameAtEnd;
  }
  const std::span<const Mark> now = marks.subspan(same, marks.size() - same - sameAtEnd);
  const std::span<const Mark> then = std::span<const Mark>{last}.subspan(same, last.size() - same - sameAtEnd);

  // Each look's earlier drawings, in order, chained through `next`.
  heads.assign(std::bit_ceil(2 * then.size() + 1), {0, Vacant});
  next.assign(then.size(), Unmatched);
  for (std::size_t index = then.size(); index-- > 0;) {
    Head& head = HeadOf(then[index].look);
    if (head.first != Vacant) next[index] = head.first;
    head = {then[index].look, index};
  }
  kept.assign(then.size(), false);
  matched.clear();
  matchedNow.clear();
  for (std::size_t index = 0; index < now.size(); ++index) {
    Head& head = HeadOf(now[index].look);
    if (head.first == Vacant || head.first == Unmatched) {
      Add(now[index].area, screen);
      continue;
    }
    kept[head.first] = true;
    matched.push_back(head.first);
    matchedNow.push_back(index);
    head.first = next[head.first];
  }
  for (std::size_t index = 0; index < then.size(); ++index) {
    if (!kept[index]) Add(then[index].area, screen);
  }
  MarkOutOfOrder(matched, lengths, before, moved);
  for (std::size_t position = 0; position < moved.size(); ++position) {
    if (moved[position]) Add(now[matchedNow[position]].area, screen);
  }
}

ScreenDamage::Head& ScreenDamage::HeadOf(std::uint64_t look) {
  // The looks are digests already, their low bits as good as any.
  const std::size_t mask = heads.size() - 1;
  std::size_t slot = look & mask;
  while (heads[slot].first != Vacant && heads[slot].look != look) slot = (slot + 1) & mask;
  return heads[slot];
}

void ScreenDamage::Add(const Area& area, const Area& screen) {
  const Area inside = Intersection(area, screen);
  if (inside.width > 0 && inside.height > 0) areas.push_back(inside);
}

void ScreenDamage::Settle(const Area& screen) {
  // Laid on a grid of tiles, the areas come back as few rectangles that do not overlap, however many there were; the
  // tiles grow until they are few enough to join the closest.
  for (int tile = SmallestTile; areas.size() > 1; tile *= 2) {
    Tile(screen, tile);
    if (areas.size() <= 4 * MostAreas) break;
  }
  while (areas.size() > MostAreas) JoinClosest();
  std::int64_t covered = 0;
  for (const Area& area : areas) covered += Size(area);
  if (static_cast<double>(covered) > WholeShare * static_cast<double>(Size(screen))) areas.assign({screen});
}

void ScreenDamage::Tile(const Area& screen, int tile) {
  const int columns = (screen.width + tile - 1) / tile, rows = (screen.height + tile - 1) / tile;
  grid.Reset(columns, rows);
  int firstRow = rows, endRow = 0;
  // Tiles are powers of two, and the areas lie on the screen: shifts divide them, at a fraction of a division's cost.
  const int shift = std::countr_zero(static_cast<unsigned>(tile));
  for (const Area& area : areas) {
    const int top = area.y >> shift, bottom = (area.y + area.height - 1) >> shift;
    grid.Mark(area.x >> shift, top, (area.x + area.width - 1) >> shift, bottom);
    firstRow = std::min(firstRow, top), endRow = std::max(endRow, bottom + 1);
  }
  // Each row's runs of damaged tiles, each stretched down over the rows below that have the same run.
  areas.clear();
  open.clear();
  for (int row = firstRow; row <= endRow; ++row) {
    still.clear();
    for (int column = row < endRow ? grid.FirstFrom(row, 0, true) : columns; column < columns;) {
      const int first = column;
      column = grid.FirstFrom(row, first, false);
      const auto above =
          std::ranges::find_if(open, [&](const Area& run) { return run.x == first && run.width == column - first; });
      if (above != open.end()) {
        ++above->height;
        still.push_back(*above);
        open.erase(above);
      } else {
        still.push_back({first, row, column - first, 1});
      }
      if (column < columns) column = grid.FirstFrom(row, column, true);
    }
    for (const Area& run : open) {
      areas.push_back(Intersection({run.x * tile, run.y * tile, run.width * tile, run.height * tile}, screen));
    }
    open.swap(still);
  }
}

void ScreenDamage::TileGrid::Reset(int columnCount, int rows) {
  columns = columnCount;
  words = (columns + 63) / 64;
  bits.assign(static_cast<std::size_t>(words) * rows, 0);
}

void ScreenDamage::TileGrid::Mark(int left, int top, int right, int bottom) {
  for (int word = left / 64; word <= right / 64; ++word) {
    const int low = std::max(left - word * 64, 0), high = std::min(right - word * 64, 63);
    const std::uint64_t run = (~std::uint64_t{0} >> (63 - high)) & (~std::uint64_t{0} << low);
    for (int row = top; row <= bottom; ++row) bits[static_cast<std::size_t>(row) * words + word] |= run;
  }
}

int ScreenDamage::TileGrid::FirstFrom(int row, int column, bool damaged) const {
  // Searched for a clear tile, the bits are flipped; those past the last column are clear, so such a search ends there
  // at the latest.
  const std::uint64_t* const rowBits = bits.data() + static_cast<std::size_t>(row) * words;
  const std::uint64_t flip = damaged ? 0 : ~std::uint64_t{0};
  int word = column / 64;
  std::uint64_t rest = (rowBits[word] ^ flip) & (~std::uint64_t{0} << column % 64);
  while (rest == 0) {
    if (++word == words) return columns;
    rest = rowBits[word] ^ flip;
  }
  return std::min(word * 64 + std::countr_zero(rest), columns);
}

void ScreenDamage::JoinClosest() {
  std::int64_t least = std::numeric_limits<std::int64_t>::max();
  std::size_t first = 0, second = 0;
  for (std::size_t a = 0; a < areas.size(); ++a) {
    for (std::size_t b = a + 1; b < areas.size(); ++b) {
      if (const std::int64_t waste = Waste(areas[a], areas[b]); waste < least) least = waste, first = a, second = b;
    }
  }
  const Area joined = Union(areas[first], areas[second]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
  // What the joined area now overlaps joins it, until none does.
  Area grown = joined;
  for (bool overlapping = true; overlapping;) {
    overlapping = false;
    for (std::size_t index = 0; index < areas.size(); ++index) {
      if (!Overlap(grown, areas[index])) continue;
      grown = Union(grown, areas[index]);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(index));
      overlapping = true;
      break;
    }
  }
  areas.push_back(grown);
}

}  // namespace radever
