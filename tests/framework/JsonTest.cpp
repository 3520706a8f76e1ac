/*
 * Checks how values turn into JSON text and back, mostly by comparing whole strings, so that
 * member order, number form and key spelling are all pinned. A record lists its members once in
 * JsonFields, and that one list serves both ToJsonText and FromJsonText. Members absent from the
 * text keep their initial values, while text of the wrong shape ends in JsonError. The last test
 * covers a dictionary that is loaded from an authored list.
 */
#include <gtest/gtest.h>

#include "framework/OrderedMap.h"
#include "framework/data/DicResource.h"
#include "framework/json/JsonSerializer.h"
#include "framework/time/DateTime.h"

namespace radever {
namespace {

enum class Mode { Normal, Collect = 101 };

struct Step {
  Vec2i pos{};
  bool remove = false;

  void JsonFields(auto& json) { json("pos", pos)("isRemove", remove); }
};

struct Save {
  int level = 7;
  float time = 0;
  Mode mode = Mode::Normal;
  std::vector<Step> steps;
  OrderedMap<int, std::pair<int, int>> goals;
  std::shared_ptr<Step> last;

  void JsonFields(auto& json) {
    json("level", level)("Time", time)("mode", mode)("steps", steps)("goals", goals)("last", last);
  }
};

struct NamedSave : Save {
  std::string name;

  // The base members are listed first, so they also come first in the text. WriteOnly puts out a
  // derived value, and text that holds it can still be read back.
  void JsonFields(auto& json) {
    Save::JsonFields(json);
    json("name", name).WriteOnly("length", name.size());
  }
};

template <class T>
std::string Rewritten(std::string_view text) {
  return ToJsonText(FromJsonText<T>(text));
}

TEST(Json, RecordsKeepTheirStoredFormExactly) {
  NamedSave save;
  save.time = 12;
  save.mode = Mode::Collect;
  save.steps = {{{3, 4}, true}};
  // 9 goes in before -2 and has to come out first, so the map keeps insertion order and does not
  // sort its keys.
  save.goals = {{9, {1, 2}}, {-2, {0, 5}}};
  // Three UTF-8 bytes for the character, one for the quote and one for the newline give the length
  // of 5 below.
  save.name = "雀\"\n";
  const std::string text = R"({"level":7,"Time":12.0,"mode":101,"steps":[{"pos":[3,4],"isRemove":true}],)"
                           R"("goals":{"9":{"Item1":1,"Item2":2},"-2":{"Item1":0,"Item2":5}},"last":null,)"
                           R"("name":"雀\"\n","length":5})";
  EXPECT_EQ(ToJsonText(save), text);
  EXPECT_EQ(Rewritten<NamedSave>(text), text);
}

TEST(Json, ValuesKeepTheirStoredFormExactly) {
  // Surplus array elements are dropped, and a whole float is still written with a decimal point.
  EXPECT_EQ(Rewritten<Vec3>("[0.1, 2, -3.5, 9]"), "[0.1,2.0,-3.5]");
  EXPECT_EQ(Rewritten<Vec2i>("[3, 4.0, 5]"), "[3,4]");
  EXPECT_EQ(Rewritten<std::vector<bool>>("[true, false]"), "[true,false]");
  // Beyond 2^53 a double cannot hold every integer, so a detour through double would change the
  // last digit here.
  EXPECT_EQ((Rewritten<std::array<std::int64_t, 2>>("[638450000000000001,0]")), "[638450000000000001,0]");
  EXPECT_EQ(Rewritten<DateTime>(R"("2026-03-02T09:00:00.25Z")"), R"("2026-03-02T09:00:00.25Z")");
  EXPECT_EQ(Rewritten<std::optional<Step>>(" "), "null");
  EXPECT_EQ(ToJsonText(std::numeric_limits<float>::infinity()), "0.0");
  EXPECT_EQ(ToJsonText(std::string{"a\xff"}), "\"a\xef\xbf\xbd\"");
}

TEST(Json, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
  const auto save = FromJsonText<Save>(R"({"later":[{}],"steps":null,"last":{"isRemove":true}})");
  EXPECT_EQ(save.level, 7);
  EXPECT_TRUE(save.steps.empty());
  EXPECT_TRUE(save.last->remove);
}

TEST(Json, TheWrongShapeIsAnErrorAndNeverACrash) {
  // 2147483648 is one more than an int can hold, 1e300 is too large for a float and 1e999 even for
  // a double. The last text nests 200,000 arrays under an unknown key: skipped content must not
  // exhaust the stack either.
  const std::string texts[] = {"{",
                               "[]",
                               "{} {}",
                               R"({"level":"7"})",
                               R"({"level":null})",
                               R"({"level":1.5})",
                               R"({"level":2147483648})",
                               R"({"level":18446744073709551615})",
                               R"({"Time":1e300})",
                               R"({"Time":1e999})",
                               R"({"steps":{}})",
                               R"({"steps":[{"pos":[1]}]})",
                               R"({"steps":[{"pos":{"x":1,"y":2}}]})",
                               R"({"goals":{"1x":{}}})",
                               R"({"later":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"};
  for (const auto& text : texts) EXPECT_THROW(FromJsonText<Save>(text), JsonError) << text.substr(0, 40);
}

struct CellAsText {
  using Value = Vec2i;
  // Column 1 becomes 'b', so the cell {1, 4} is written as "b4".
  static Json Write(Vec2i cell) { return Json{std::string{static_cast<char>('a' + cell.x)} + std::to_string(cell.y)}; }
};

TEST(Json, AnExtraConverterComesBeforeTheUsualOne) {
  EXPECT_EQ(JsonSerializer<CellAsText>::Write(Step{{1, 4}}).Dump(), R"({"pos":"b4","isRemove":false})");
}

struct Prices : DicResource<std::string, int> {};

TEST(DicResource, ChangesReachTheDictionaryButNotTheAuthoredList) {
  const std::string authored = R"({"dict":[{"key":"a","value":1},{"key":"b","value":2}]})";
  auto prices = FromJsonText<Prices>(authored);
  EXPECT_EQ(prices["b"], 2);
  EXPECT_THROW(prices.Add("a", 5), std::invalid_argument);
  // Set overwrites where Add refuses an existing key, and removing an absent key does nothing.
  prices.Set("a", 5);
  prices.Remove("absent");
  EXPECT_EQ(prices["a"], 5);
  prices.Clear();
  EXPECT_THROW(prices["a"], std::out_of_range);
  EXPECT_EQ(ToJsonText(prices), authored);
  // A key that occurs twice in the list is rejected by the time of the first lookup.
  EXPECT_THROW(FromJsonText<Prices>(R"({"dict":[{"key":"a"},{"key":"a"}]})").Contains("a"), std::invalid_argument);
}

}  // namespace
}  // namespace radever
