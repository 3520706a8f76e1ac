#pragma once

#include <string>

#include "engine/task/Task.h"
#include "player/photo/ICustomIconPickerService.h"

namespace radever {

class ILocalizationService;
class IThemeDataService;

/// Keeps a copy of the picked photo in the data folder. A pick that fails in any way changes nothing.
class CustomIconService final : public AbstractService, public ICustomIconPickerService {
 public:
  void Init() override;

  void PickPhoto() override;
  Sprite CurrentPhoto() override;

 private:
  Task<> AskAndPick();
  Task<bool> EnsurePermission();
  Task<> OnImageSaved(std::string path);
  void TryLoadImageAtPath(const std::string& path);

  std::string imagePath;
  bool lazyLoadFlag = false;
  Sprite currentPhoto;
  bool picking = false;

  ServiceRef<ILocalizationService> localization{this};
  ServiceRef<IThemeDataService> themes{this};
};

}  // namespace radever
