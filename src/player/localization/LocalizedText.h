#pragma once

#include <string>
#include <vector>

#include "framework/GameComponent.h"

namespace radever {

class ILocalizationService;
class Text;

/// Shows the text of a key on its node's `Text`, and follows the language while it is enabled.
class LocalizedText : public GameComponent {
 public:
  struct Options {
    std::string key;
    /// Fill the text's placeholders with `args`.
    bool isFormat = false;
    std::vector<std::string> args;
  };

  explicit LocalizedText(Options options) : options(std::move(options)) {}

  const std::string& Key() const { return options.key; }
  void SetKey(std::string key);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  Options options;
  Text* text = nullptr;
  ServiceRef<ILocalizationService> localizationService{this};
};

}  // namespace radever
