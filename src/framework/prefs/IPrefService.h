#pragma once

#include <cstdint>
#include <functional>

#include "framework/BindableProperty.h"
#include "framework/json/JsonSerializer.h"
#include "framework/locator/IService.h"
#include "framework/prefs/IPrefs.h"

namespace radever {

/// Everything the game keeps between runs. No read fails, whatever is stored: what cannot be read gives the default.
class IPrefService : public virtual IPrefs, public virtual IService {
 public:
  /// Unreadable text is left in place, with a warning. To tell "nothing stored" apart, read a std::optional or a
  /// smart pointer; an empty one is stored as null.
  template <class T, class... Converters>
  T GetObject(std::string_view key, T defaultValue = {}) const {
    using Serializer = JsonSerializer<Converters...>;
    ReadJson(key, [&](const Json& json) {
      if (!Serializer::template Nullable<T> || !json.IsNull()) defaultValue = Serializer::template Read<T>(json);
    });
    return defaultValue;
  }

  template <class T, class... Converters>
  void SetObject(std::string_view key, const T& value) {
    SetString(key, JsonSerializer<Converters...>::Write(value).Dump());
  }

  /// Stored as the int 1 or 0; only 1 reads as true.
  virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
  virtual void SetBool(std::string_view key, bool value) = 0;
  /// Stored as decimal text.
  virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const = 0;
  virtual void SetLong(std::string_view key, std::int64_t value) = 0;

  /// Loads the property silently, keeping its present value if nothing is stored, and from then on stores every
  /// assignment: a bool, int, 64-bit int or string as such, an enumeration as an int, anything else as an object.
  /// Follow it with ForceNotify to have the default stored at once.
  template <class T>
  BindableProperty<T>& Persist(BindableProperty<T>& property, std::string_view key) {
    property.SetWithoutInvoke(Get<T>(key, property.Value()));
    return property.Register(this, [this, key = std::string{key}](const T& value) { Set(key, value); });
  }

 private:
  /// Calls `read` with the JSON under the key, if there is such a key, and turns any failure into the warning.
  virtual void ReadJson(std::string_view key, const std::function<void(const Json&)>& read) const = 0;

  template <class T>
  T Get(std::string_view key, const T& defaultValue) const {
    if constexpr (std::is_same_v<T, bool>) {
      return GetBool(key, defaultValue);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
      return static_cast<T>(GetInt(key, static_cast<int>(defaultValue)));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return GetLong(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return GetString(key, defaultValue);
    } else {
      return GetObject(key, defaultValue);
    }
  }

  template <class T>
  void Set(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      SetBool(key, value);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
      SetInt(key, static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      SetLong(key, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      SetString(key, value);
    } else {
      SetObject(key, value);
    }
  }
};

}  // namespace radever
