#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Gpu.h"

namespace radever {

/// Finds the parts of the screen that a new picture changes, from what each drawing of it looks like and where it
/// lies, so that the rest of the last picture can be kept. Two drawings that look alike draw the same pixels.
class ScreenDamage {
 public:
  using Area = platform::Gpu::Area;

  /// One drawing, back to front: a digest of everything that decides its pixels, and the pixels it can touch.
  struct Mark {
    std::uint64_t look = 0;
    Area area;
  };

  /// At most this many areas come back; more are joined, since each costs every draw call that reaches it.
  static constexpr std::size_t MostAreas = 12;

  /// The areas, none overlapping another, outside which the picture is the same as the last one compared: all of the
  /// screen the first time, after `Forget`, and when its size or background changes; none when nothing changed. What
  /// was drawn over the last picture is drawn again.
  std::span<const Area> Compare(std::span<const Mark> marks, Area screen, std::uint64_t background,
                                std::span<const Area> drawnOver = {});
  /// The next picture is drawn whole.
  void Forget() { known = false; }

 private:
  /// A look's first earlier drawing not yet matched, in a table where a look takes the next free slot from its own.
  struct Head {
    std::uint64_t look;
    std::size_t first;
  };

  Head& HeadOf(std::uint64_t look);
  void Add(const Area& area, const Area& screen);
  /// Adds where drawings appeared, went, changed or changed places since the last picture.
  void AddChanges(std::span<const Mark> marks, const Area& screen);
  /// Makes the areas few and apart; past most of the screen, all of it is drawn.
  void Settle(const Area& screen);
  /// Rounds the areas out to tiles of that side and makes them rectangles of tiles that do not overlap.
  void Tile(const Area& screen, int tile);
  /// Joins the two areas that waste least when joined, and what the union then overlaps.
  void JoinClosest();

  std::vector<Mark> last;
  Area lastScreen;
  std::uint64_t lastBackground = 0;
  bool known = false;

  std::vector<Area> areas;
  // Kept from picture to picture, so that comparing takes no memory of its own.
  std::vector<Head> heads;
  std::vector<std::size_t> next;
  std::vector<bool> kept;
  std::vector<std::size_t> matched;     ///< The earlier drawings that are drawn again, in the new order.
  std::vector<std::size_t> matchedNow;  ///< Where each of them stands now.
  std::vector<std::size_t> lengths;
  std::vector<std::size_t> before;
  std::vector<bool> moved;
  /// Which tiles are damaged: a bit a tile, 64 to a word, a row of words a row of tiles.
  class TileGrid {
   public:
    void Reset(int columns, int rows);
    /// Marks the tiles from column `left` to `right` and row `top` to `bottom`, both included.
    void Mark(int left, int top, int right, int bottom);
    /// The first column from `column` on whose tile in the row is damaged, or is not; `columns` if there is none.
    int FirstFrom(int row, int column, bool damaged) const;

   private:
    std::vector<std::uint64_t> bits;
    int columns = 0;
    int words = 0;
  };

  TileGrid grid;
  std::vector<Area> open, still;
};

}  // namespace radever
