/*
 * Answers a line of text with a line of JSON. Execute splits the command's name from the rest,
 * finds its row in Commands, has the arguments parsed and runs the row's function on the driver;
 * "state" is answered apart, since it returns data. Exceptions on the way become the error reply.
 * Heights are flipped here in both directions, between the script's top-left origin and the
 * engine's bottom-left one.
 */
#include "drive/Protocol.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "drive/Driver.h"

namespace radever {
namespace {

using Reply = nlohmann::ordered_json;

/// What follows a command's name, and the driver to do it with.
struct Request {
  Driver& driver;
  std::string text;
  std::vector<float> numbers;

  // In a window 1920 high, a script's y of 100 becomes 1820. Only rows that ask for two or more
  // numbers may use this.
  Vec2 Position() const { return {numbers[0], static_cast<float>(driver.Device().Window().Size().y) - numbers[1]}; }

  int Count() const {
    // The range is tested before the cast, which is undefined for a float that does not fit an
    // int. The upper limit is also below 16777216, up to which a float holds every whole number
    // exactly.
    if (numbers[0] < 0 || numbers[0] > 1e7f || numbers[0] != std::floor(numbers[0])) {
      throw std::invalid_argument("The count must be a whole number from 0 to 10000000");
    }
    return static_cast<int>(numbers[0]);
  }
};

Reply Centre(const Rect& area, int screenHeight) {
  return {{"x", std::lround(area.Center().x)}, {"y", screenHeight - std::lround(area.Center().y)}};
}

Reply StateReply(const GameState& state, int screenHeight) {
  // A default Reply is null, which is what the script gets when there is no cell; the same goes
  // for the board below.
  Reply cell;
  if (state.cell) (cell = Centre(*state.cell, screenHeight))["size"] = std::lround(state.cell->size.x);

  // Made an array at once, so that an empty list is written as [] and not as null.
  Reply buttons = Reply::array();
  for (const auto& [name, area] : state.buttons) {
    Reply& button = buttons.emplace_back(Reply{{"name", name}});
    button.update(Centre(area, screenHeight));
    button.update({{"w", std::lround(area.size.x)}, {"h", std::lround(area.size.y)}});
  }

  Reply texts = Reply::array();
  for (const auto& [text, clipped, missingGlyphs] : state.texts) {
    texts.push_back({{"text", text}, {"clipped", clipped}, {"missingGlyphs", missingGlyphs}});
  }

  return {{"panels", state.panels}, {"overlays", state.overlays},
          {"locked", state.locked}, {"mode", state.mode},
          {"status", state.status}, {"score", state.score},
          {"pairs", state.pairs},   {"board", state.board ? Reply(*state.board) : Reply()},
          {"cell", cell},           {"buttons", buttons},
          {"texts", texts},         {"failures", state.failures}};
}

/// Presses the first reachable button of that name and lets go.
void Tap(const Request& request) {
  // Looked up afresh for each tap, so the area is the current one. An unknown name throws before
  // anything is pressed, and a successful tap takes two frames, one each for Down and Up.
  const auto buttons = GameState::ReadButtons();
  const auto button = std::ranges::find(buttons, request.text, &GameState::Button::name);
  if (button == buttons.end()) throw std::runtime_error(fmt::format("No button {} can be reached now", request.text));
  request.driver.Down(button->area.Center());
  request.driver.Up();
}

constexpr int FreeText = -1;

struct Command {
  std::string_view name;
  std::string_view arguments;
  int numbers;  ///< How many it takes, or FreeText.
  // A plain function pointer, so the lambdas in the table can capture nothing and get all they
  // need from the Request.
  void (*run)(const Request&);
};

// A function may read only as many numbers as its row asks for, as wheel reads numbers[2] with a
// count of 3. A row named "state" would not be reached.
constexpr Command Commands[] = {
    {"frames", "N", 1, [](const Request& r) { r.driver.Frames(r.Count()); }},
    {"down", "X Y", 2, [](const Request& r) { r.driver.Down(r.Position()); }},
    {"move", "X Y", 2, [](const Request& r) { r.driver.Move(r.Position()); }},
    {"up", "nothing", 0, [](const Request& r) { r.driver.Up(); }},
    {"wheel", "X Y NOTCHES", 3, [](const Request& r) { r.driver.Wheel(r.Position(), r.numbers[2]); }},
    {"tap", "NAME", FreeText, Tap},
    {"back", "nothing", 0, [](const Request& r) { r.driver.Back(); }},
    {"pause", "nothing", 0, [](const Request& r) { r.driver.Pause(); }},
    {"resume", "nothing", 0, [](const Request& r) { r.driver.Resume(); }},
    {"type", "TEXT", FreeText, [](const Request& r) { r.driver.Type(r.text); }},
    {"clock", "TIME", FreeText, [](const Request& r) { r.driver.Device().Clock().SetLocalTime(r.text); }},
    {"shot", "FILE", FreeText, [](const Request& r) { r.driver.Shot(r.text); }},
};

std::vector<float> ParseNumbers(const Command& command, const std::string& text) {
  if (command.numbers == FreeText) return {};
  std::istringstream words(text);
  std::vector<float> numbers(command.numbers);
  for (float& number : numbers) words >> number;
  // Too few numbers, or a word that is none, fail the stream; a word left over fails the second
  // test. So "frames 5 7" reads 5, finds 7 in rest and throws, while "up" with nothing after it
  // passes.
  if (std::string rest; !words || words >> rest) {
    throw std::invalid_argument(fmt::format("{} takes {}", command.name, command.arguments));
  }
  return numbers;
}

Reply Execute(Driver& driver, std::string line) {
  if (driver.HasQuit()) throw std::runtime_error("The game has quit");
  if (line.ends_with('\r')) line.pop_back();
  const std::string name = line.substr(0, line.find(' '));
  // Only the first space separates, so "tap New Game" keeps "New Game" whole. For a bare "up" the
  // start would be 3 in a line of 2, where substr throws; the minimum makes it 2 and the text
  // empty.
  const std::string text = line.substr(std::min(name.size() + 1, line.size()));
  if (name == "state") return StateReply(GameState::Read(), driver.Device().Window().Size().y);

  const auto* command = std::ranges::find(Commands, name, &Command::name);
  if (command == std::end(Commands)) throw std::invalid_argument(fmt::format("There is no command \"{}\"", name));
  // The numbers are parsed while the Request is built, so wrong arguments throw before the command
  // does anything.
  command->run({driver, text, ParseNumbers(*command, text)});
  return driver.HasQuit() ? Reply{{"ok", true}, {"quit", true}} : Reply{{"ok", true}};
}

// Invalid UTF-8 is replaced because dump would otherwise throw, and an error reply, which may
// quote the script's own words, is written outside the try block.
std::string OneLine(const Reply& reply) { return reply.dump(-1, ' ', false, Reply::error_handler_t::replace); }

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
  try {
    return OneLine(Execute(driver, line));
  } catch (const std::exception& error) {
    return OneLine({{"error", error.what()}});
  }
}

}  // namespace radever
