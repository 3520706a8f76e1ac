#pragma once

#include <string>
#include <string_view>

#include "framework/BindableProperty.h"
#include "framework/locator/IService.h"
#include "player/localization/FormatText.h"
#include "player/localization/LanguageEnum.h"

namespace radever {

/// Every text that a player sees, by key, in the selected language.
class ILocalizationService : public virtual IService {
 public:
  /// Assigning it stores it and loads its texts, before any handler of yours runs.
  virtual BindableProperty<LanguageEnum>& Language() = 0;
  /// What a countdown shows once it has run out.
  virtual const std::string& Finished() const = 0;

  /// `Get("play")`, `Get("level_n", 12)`. A missing key is logged and comes back as the text.
  std::string Get(std::string_view key, const auto&... args) const {
    const std::string* const text = Find(key);
    if (!text) return std::string{key};
    return sizeof...(args) == 0 ? *text : FormatText(*text, fmt::make_format_args(args...));
  }

  /// What the language's own speakers call it; empty if the country table lacks it.
  virtual std::string GetLocalName(LanguageEnum language) const = 0;
  /// A place in a ranking: "1st", "12th", "23rd".
  virtual std::string Rank(int rank) const = 0;

 private:
  /// Null, after logging it, for a missing key.
  virtual const std::string* Find(std::string_view key) const = 0;
};

}  // namespace radever
