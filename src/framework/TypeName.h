#pragma once

#include <string_view>

namespace radever {

/// The name of T with its namespaces, such as "radever::IAudioService". T may be merely declared.
template <class T>
constexpr std::string_view FullTypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr auto start = signature.find(marker) + marker.size();
  return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// The plain name of the class T, such as "IAudioService".
template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view full = FullTypeName<T>();
  return full.substr(full.rfind(':', full.find('<')) + 1);
}

struct TypeInfo {
  std::string_view name;
};

template <class T>
inline constexpr TypeInfo typeInfo{TypeName<T>()};

/// The identity of a type, as the key of a table: `&typeInfo<T>`. Unlike typeid it hashes as a pointer.
using TypeKey = const TypeInfo*;

}  // namespace radever
