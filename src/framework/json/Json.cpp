/*
 * Turns JSON text into Json values and back, and gives checked access to what they hold. Parsing
 * feeds the library's events to JsonParser, which keeps the unfinished containers on a stack;
 * printing visits the held value and recurses into its children. Malformed text and a value of the
 * wrong kind both end in a JsonError.
 */
#include "framework/json/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace radever {

/// Builds the value from the library's parsing events, which arrive without recursion however deep the text is.
class JsonParser final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json Parse(std::string_view text) {
    nlohmann::json::sax_parse(text, this);
    return std::move(root);
  }

  bool null() override { return Add(Json{}); }
  bool boolean(bool value) override { return Add(Json{value}); }
  bool number_integer(number_integer_t value) override { return Add(Json{value}); }
  // The library reports whole numbers without a minus sign here, so 5 becomes an std::int64_t. One
  // above 9223372036854775807 does not fit and becomes a double, which may round it.
  bool number_unsigned(number_unsigned_t value) override {
    return Add(std::in_range<std::int64_t>(value) ? Json{static_cast<std::int64_t>(value)}
                                                  : Json{static_cast<double>(value)});
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(Json{value}); }
  bool string(string_t& value) override { return Add(Json{std::move(value)}); }
  bool binary(binary_t&) override { return false; }
  bool start_array(std::size_t) override { return Open(Json{Json::Array{}}); }
  bool start_object(std::size_t) override { return Open(Json{Json::Object{}}); }
  bool end_array() override { return Close(); }
  bool end_object() override { return Close(); }
  bool key(string_t& name) override {
    // Adds the member with a null value for the next Add to fill. A repeated name is kept as a
    // second member.
    std::get<Json::Object>(open.back().value).push_back({std::move(name), Json{}});
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    // The exception leaves through sax_parse, so Parse never returns a half-built value.
    throw JsonError(error.what());
  }

 private:
  // Printing and destroying a value do recurse, once or more for each level, so this also bounds
  // their use of the stack for parsed text. The 65th container open at once is refused.
  static constexpr std::size_t MaxDepth = 64;

  bool Open(Json container) {
    if (open.size() == MaxDepth) throw JsonError(fmt::format("The text is nested more than {} deep", MaxDepth));
    open.push_back(std::move(container));
    return true;
  }

  // A finished container becomes a value of the one around it. For {"a":[1]} the array is popped
  // and put into member "a", then the object is popped and, with the stack empty, becomes the
  // root.
  bool Close() {
    Json finished = std::move(open.back());
    open.pop_back();
    return Add(std::move(finished));
  }

  bool Add(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (auto* elements = std::get_if<Json::Array>(&open.back().value)) {
      elements->push_back(std::move(value));
    } else {
      // An object's value always follows its key, so the last member is the one that key() has
      // just added.
      std::get<Json::Object>(open.back().value).back().value = std::move(value);
    }
    return true;
  }

  Json root;
  std::vector<Json> open;
};

/// Appends the compact text of each kind of value.
class JsonPrinter {
 public:
  // The visitor is passed by reference, so nested values append to the same text.
  void operator()(const Json& json) { std::visit(*this, json.value); }
  void operator()(std::monostate) { text += "null"; }
  void operator()(bool value) { text += value ? "true" : "false"; }
  void operator()(std::int64_t value) { text += fmt::to_string(value); }
  void operator()(const Json::Array& elements) { PrintList('[', elements, ']'); }
  void operator()(const Json::Object& members) { PrintList('{', members, '}'); }

  // Takes float and double apart, so each gets the shortest digits that read back in its own type:
  // 0.1f prints as 0.1, not as 0.10000000149011612.
  void operator()(std::floating_point auto value) {
    // JSON cannot spell infinity, and one odd number must not make the whole record unreadable.
    const std::string digits = std::isfinite(value) ? fmt::to_string(value) : "0";
    text += digits;
    // Digits such as "3" become "3.0", so that the value is read back as a real number and not as
    // an integer.
    if (digits.find_first_of(".e") == std::string::npos) text += ".0";
  }

  void operator()(const std::string& value) {
    // Text outside ASCII stays as it is, and invalid UTF-8 is replaced where the library would
    // otherwise throw.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  void operator()(const Json::Member& member) {
    (*this)(member.name);
    text += ':';
    (*this)(member.value);
  }

  std::string text;

 private:
  void PrintList(char opening, const auto& items, char closing) {
    text += opening;
    for (const auto& item : items) {
      if (&item != items.data()) text += ',';
      (*this)(item);
    }
    text += closing;
  }
};

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(float value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  // Blank text counts as null; the library would report it as a parse error.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  return JsonParser{}.Parse(text);
}

std::string Json::Dump() const {
  JsonPrinter printer;
  printer(*this);
  // A plain return would copy the text, since it is a member and not a local variable.
  return std::move(printer.text);
}

template <class T>
const T& Json::As(std::string_view kind) const {
  if (const auto* held = std::get_if<T>(&value)) return *held;
  // The message quotes at most 40 characters of the value, so a large record does not flood the
  // log.
  throw JsonError(fmt::format("Expected {} but found {:.40}", kind, Dump()));
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::AsBool() const { return As<bool>("true or false"); }
const std::string& Json::AsString() const { return As<std::string>("a string"); }
const Json::Array& Json::AsArray() const { return As<Array>("an array"); }
const Json::Object& Json::AsObject() const { return As<Object>("an object"); }

std::int64_t Json::AsInteger() const {
  const auto* real = std::get_if<double>(&value);
  // A real such as 3.0 is accepted as 3, while 3.5 falls through and throws. The range is tested
  // before the cast, which is undefined for a value that does not fit; NaN fails the test too.
  if (real && std::abs(*real) < 0x1p63 && std::trunc(*real) == *real) return static_cast<std::int64_t>(*real);
  return As<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* single = std::get_if<float>(&value)) return *single;
  return As<double>("a number");
}

const Json& Json::At(std::size_t index) const {
  const Array& elements = AsArray();
  if (index >= elements.size()) throw JsonError(fmt::format("Expected an array of at least {} elements", index + 1));
  return elements[index];
}

// Returns null for a missing member, but a pointer to a null Json for one that is present and
// null. The pointer lasts only while this value is unchanged.
const Json* Json::Find(std::string_view name) const {
  const Object& members = AsObject();
  // Of two members with one name the later holds.
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.name == name; });
  return found == members.rend() ? nullptr : &found->value;
}

}  // namespace radever
