#pragma once

#include <map>

#include "player/localization/ILocalizationService.h"

namespace radever {

/// Holds the text table of the selected language. The very first start selects the device's.
class LocalizationService : public AbstractService, public ILocalizationService {
 public:
  static constexpr auto LanguageKey = "Language";

  void Init() override;

  BindableProperty<LanguageEnum>& Language() override { return language; }
  const std::string& Finished() const override { return finished; }
  std::string GetLocalName(LanguageEnum named) const override;
  std::string Rank(int rank) const override;

 private:
  const std::string* Find(std::string_view key) const override;
  void ChangeLanguage(LanguageEnum selected);
  /// A table that is missing or damaged leaves the previous one in place.
  void LoadLanguage(LanguageEnum selected);

  BindableProperty<LanguageEnum> language{LanguageEnum::English};
  std::string finished;
  std::map<std::string, std::string, std::less<>> currentLanguageData;
};

}  // namespace radever
