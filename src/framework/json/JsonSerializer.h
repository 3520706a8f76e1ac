#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "framework/json/JsonConverters.h"

/// The JSON form of every value the game stores. A record lists its members, in their order and under their stored
/// names, in one function that needs no include:
///
///     void JsonFields(auto& json) { json("uniqueId", uniqueId)("typeId", typeId); }
///
/// A derived record calls its base's JsonFields too; `json.WriteOnly("name", value)` is ignored on reading. Absent
/// members keep their defaults and unknown ones are skipped. Numbers, enumerations (as numbers), strings, vectors,
/// arrays, maps, pairs, optionals, smart pointers, Vec2i, Vec3 and DateTime need no declaration. A class with a form
/// of its own offers `Json ToJson() const` and `static T FromJson(const Json&)`.
namespace radever {
namespace json_detail {

struct AnyVisitor;

template <class T>
concept Record = requires { &T::template JsonFields<AnyVisitor>; };
template <class T>
concept OwnForm = requires(const Json& json) { T::FromJson(json); };
template <class T>
concept Pointer = requires { typename T::element_type; };
template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Pair = requires { typename T::second_type; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept FixedArray = requires { std::tuple_size<T>::value; };

/// The first of the converters that is for T, or void.
template <class T, class... Converters>
struct ConverterFor : std::type_identity<void> {};
template <class T, class First, class... Rest>
struct ConverterFor<T, First, Rest...> : std::conditional_t<std::is_same_v<T, typename First::Value>,
                                                            std::type_identity<First>, ConverterFor<T, Rest...>> {};

template <class T>
T ToInteger(std::int64_t number) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(ToInteger<std::underlying_type_t<T>>(number));
  } else {
    if (!std::in_range<T>(number)) throw JsonError(std::to_string(number) + " is out of range");
    return static_cast<T>(number);
  }
}

template <class T>
T ToReal(double number) {
  if (std::abs(number) > std::numeric_limits<T>::max()) throw JsonError("A number is out of range");
  return static_cast<T>(number);
}

template <class Key>
std::string KeyToName(const Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else {
    return std::to_string(static_cast<std::int64_t>(key));
  }
}

template <class Key>
Key NameToKey(const std::string& name) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return name;
  } else {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size()) throw JsonError("Expected a number as a key");
    return ToInteger<Key>(number);
  }
}

}  // namespace json_detail

/// Turns values into JSON and back. `Extra` converters are consulted before the usual ones.
template <class... Extra>
class JsonSerializer {
  template <class T>
  using Converter =
      json_detail::ConverterFor<T, Extra..., Vector3Converter, Vector2IntConverter, DateTimeConverter>::type;

 public:
  /// Whether null reads as "no T" (a record, a container, a string) rather than as an error (a number, a pair).
  template <class T>
  static constexpr bool Nullable = std::is_class_v<T> && !json_detail::Pair<T> && std::is_void_v<Converter<T>>;

  template <class T>
  static Json Write(const T& value) {
    using namespace json_detail;
    if constexpr (!std::is_void_v<Converter<T>>) {
      return Converter<T>::Write(value);
    } else if constexpr (OwnForm<T>) {
      return value.ToJson();
    } else if constexpr (Record<T> || Pair<T>) {
      FieldWriter writer;
      // One list of fields serves both directions, so it cannot be const; the writer only looks.
      VisitFields(const_cast<T&>(value), writer);
      return Json{std::move(writer.members)};
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
      return Json{value};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return Json{static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return Json{std::string{value}};
    } else if constexpr (Pointer<T> || Optional<T>) {
      return value ? Write(*value) : Json{};
    } else {
      return WriteContainer(value);
    }
  }

  /// Overwrites `value`, which may be half changed if this throws JsonError.
  template <class T>
  static void Read(const Json& json, T& value) {
    using namespace json_detail;
    if constexpr (Nullable<T>) {
      if (json.IsNull()) return Clear(value);
    }
    if constexpr (!std::is_void_v<Converter<T>>) {
      value = Converter<T>::Read(json);
    } else if constexpr (OwnForm<T>) {
      value = T::FromJson(json);
    } else if constexpr (Record<T> || Pair<T>) {
      FieldReader reader{json};
      VisitFields(value, reader);
    } else if constexpr (std::is_same_v<T, bool>) {
      value = json.AsBool();
    } else if constexpr (std::is_floating_point_v<T>) {
      value = ToReal<T>(json.AsNumber());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      value = ToInteger<T>(json.AsInteger());
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = json.AsString();
    } else if constexpr (Pointer<T>) {
      value = T{new T::element_type()};
      Read(json, *value);
    } else if constexpr (Optional<T>) {
      Read(json, value.emplace());
    } else {
      ReadContainer(json, value);
    }
  }

  template <class T>
  static T Read(const Json& json) {
    T value{};
    Read(json, value);
    return value;
  }

 private:
  struct FieldWriter {
    FieldWriter& operator()(std::string_view name, const auto& field) {
      members.push_back({std::string{name}, Write(field)});
      return *this;
    }
    FieldWriter& WriteOnly(std::string_view name, const auto& value) { return (*this)(name, value); }

    Json::Object members;
  };

  struct FieldReader {
    FieldReader& operator()(std::string_view name, auto& field) {
      if (const Json* member = object.Find(name)) Read(*member, field);
      return *this;
    }
    FieldReader& WriteOnly(std::string_view, const auto&) { return *this; }

    const Json& object;
  };

  template <class T>
  static void VisitFields(T& value, auto& visitor) {
    if constexpr (json_detail::Pair<T>) {
      visitor("Item1", value.first)("Item2", value.second);
    } else {
      value.JsonFields(visitor);
    }
  }

  template <class T>
  static void Clear(T& value) {
    // A null record is one with every member absent.
    if constexpr (!json_detail::Record<T>) value = T{};
  }

  template <class T>
  static Json WriteContainer(const T& container) {
    if constexpr (json_detail::Map<T>) {
      Json::Object members;
      for (const auto& [key, value] : container) members.push_back({json_detail::KeyToName(key), Write(value)});
      return Json{std::move(members)};
    } else {
      Json::Array elements;
      for (const typename T::value_type& element : container) elements.push_back(Write(element));
      return Json{std::move(elements)};
    }
  }

  template <class T>
  static void ReadContainer(const Json& json, T& container) {
    if constexpr (json_detail::Map<T>) {
      container.clear();
      for (const auto& [name, value] : json.AsObject()) {
        Read(value, container[json_detail::NameToKey<typename T::key_type>(name)]);
      }
    } else if constexpr (json_detail::FixedArray<T>) {
      for (std::size_t i = 0; i < container.size(); ++i) Read(json.At(i), container[i]);
    } else {
      container.clear();
      for (const Json& element : json.AsArray())
        container.insert(container.end(), Read<typename T::value_type>(element));
    }
  }
};

template <class T>
Json ToJson(const T& value) {
  return JsonSerializer<>::Write(value);
}

/// Throws JsonError if the value has the wrong shape.
template <class T>
T FromJson(const Json& json) {
  return JsonSerializer<>::Read<T>(json);
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

/// Throws JsonError. Null and blank text give an empty T; read a std::optional<T> to tell them apart.
template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

}  // namespace radever
