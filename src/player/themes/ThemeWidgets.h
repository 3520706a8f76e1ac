#pragma once

#include "engine/tween/Tween.h"
#include "player/themes/IThemeDataService.h"
#include "ui/widgets/BindablePropertyButton.h"
#include "ui/widgets/DefaultScroll.h"

namespace radever {

class CanvasGroup;
class Image;
class Text;
struct CustomIconChangedEvent;

/// A tab that shows its list while it is selected. A hidden list stays active, and so keeps its state.
class ThemeTab final : public BindablePropertyButton<int> {
 public:
  CanvasGroup* list = nullptr;
  Text* txtName = nullptr;
  Color colorSelected, colorUnselected;

 private:
  void InitUI(bool selected) override { UpdateUI(selected); }
  void UpdateUI(bool selected) override;
};

/// The highlight that glides under the selected one of its two siblings, the tabs.
class ThemeSelector final : public Component {
 public:
  ThemeTab* btnFont = nullptr;
  ThemeTab* btnBackground = nullptr;

 private:
  void OnCreate() override;
  void GlideTo(int tab);

  BindableProperty<int> bp{0};
  Tween glide;
};

/// A tile set or background to choose. While it is locked a press rattles its padlock and says how to earn it.
class ThemeItem : public BindablePropertyButton<int> {
 public:
  Image* img = nullptr;
  Node* selectedObj = nullptr;
  /// Holds the `Locker`.
  Node* lockerObj = nullptr;

 protected:
  void UpdateUI(bool selected) final;
  virtual std::string LockText() const = 0;

  IThemeDataService& themes = GetService<IThemeDataService>();

 private:
  void ClickWhileLocked() final;
};

class ThemeFontItem final : public ThemeItem {
 public:
  Text* txtName = nullptr;

 private:
  void OnCreate() override;
  void InitUI(bool selected) override;
  bool CanSelected() override { return themes.IsFontUnlocked(id); }
  std::string LockText() const override { return themes.GetFontLockText(id); }
  void ShowName();
};

class ThemeBgItem final : public ThemeItem {
  void InitUI(bool selected) override;
  bool CanSelected() override { return themes.IsBgUnlocked(id); }
  std::string LockText() const override { return themes.GetBgLockText(id); }
};

/// The player's photo as a background to choose; it is there only while there is a photo.
class ThemeBgCustomItem final : public BindablePropertyButton<int> {
 public:
  Image* img = nullptr;
  Node* selectObj = nullptr;

 private:
  void OnCreate() override;
  void InitUI(bool selected) override { UpdateUI(selected); }
  void UpdateUI(bool selected) override { selectObj->SetActive(selected); }
  void OnPhotoChanged(const CustomIconChangedEvent& event);
};

/// Lets the player pick a photo.
class ThemeBgCustomBtn final : public GameComponent {
  void OnCreate() override;
  void OnClick();
};

class ThemeFontScroll final : public DefaultScroll<ThemeFontItem> {
  void OnCreate() override;
  void OnEnable() override { SetContentPos(0, 0); }
};

/// The backgrounds, then the photo, then the button that picks one.
class ThemeBgScroll final : public DefaultScroll<ThemeBgItem> {
  void OnCreate() override;
  void OnEnable() override { SetContentPos(0, 0); }
};

/// The two tabs over their lists, as wide as a dialog's content.
Draft ThemeChooserLayout();

}  // namespace radever
