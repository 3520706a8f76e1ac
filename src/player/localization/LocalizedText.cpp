/*
 * Writes a translated text into the node's Text, which OnCreate looks up first. OnEnable
 * subscribes to the language and shows the text at once; Refresh then runs at each change until
 * OnDisable unsubscribes.
 */
#include "player/localization/LocalizedText.h"

#include <fmt/args.h>

#include "engine/toolkit/Text.h"
#include "player/localization/ILocalizationService.h"

namespace radever {

void LocalizedText::SetKey(std::string key) {
  options.key = std::move(key);
  // Otherwise the key is merely kept, and OnEnable shows its text later.
  if (IsRunning()) Refresh();
}

void LocalizedText::OnCreate() { text = &GetNode().Require<Text>(); }

void LocalizedText::OnEnable() { localizationService->Language().RegisterAndInvoke(this, &LocalizedText::Refresh); }

void LocalizedText::OnDisable() { localizationService->Language().UnRegister(this, &LocalizedText::Refresh); }

void LocalizedText::Refresh() {
  const std::string translated = localizationService->Get(options.key);
  if (!options.isFormat) return text->SetText(translated);

  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const std::string& arg : options.args) args.push_back(arg);
  text->SetText(FormatText(translated, args));
}

}  // namespace radever
