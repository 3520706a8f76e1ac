#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace radever {

/// JSON text that cannot be parsed, or a value that does not have the shape its reader needs.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order. Every reader checks the kind and throws JsonError.
/// Records seldom need it: see JsonSerializer.h.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  /// The null value.
  Json();
  explicit Json(bool value);
  explicit Json(std::int64_t value);
  explicit Json(float value);
  explicit Json(double value);
  explicit Json(std::string value);
  explicit Json(const char* value) : Json(std::string{value}) {}
  explicit Json(Array elements);
  explicit Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Safe on any input: absurd nesting is an error like any other. Blank text reads as null.
  static Json Parse(std::string_view text);
  /// Compact text, in which a floating-point number always has a fractional part.
  std::string Dump() const;

  bool IsNull() const;
  bool AsBool() const;
  /// Also takes a whole number that was written with a fractional part.
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;
  /// An element of this array, which must be there.
  const Json& At(std::size_t index) const;
  /// A member of this object, or null.
  const Json* Find(std::string_view name) const;

 private:
  friend class JsonParser;
  friend class JsonPrinter;

  template <class T>
  const T& As(std::string_view kind) const;

  std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Object> value;
};

struct Json::Member {
  std::string name;
  Json value;
};

}  // namespace radever
