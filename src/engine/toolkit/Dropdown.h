#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Draft.h"
#include "engine/toolkit/Control.h"

namespace radever {

class Text;

/// A control that opens a short list of choices above everything else of its sorting layer. A click on a row chooses
/// it; a click anywhere else only closes the list.
class Dropdown : public Control {
 public:
  /// Also refreshes the caption.
  void SetChoices(std::vector<std::string> labels);

  int Value() const { return value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return blocker != nullptr; }
  void Open();
  void Close();

  /// Shows the chosen label.
  Text* caption = nullptr;
  /// Active while open. The rows are added to it, so it usually has a layout group and a size fitter.
  Node* list = nullptr;
  /// Builds one row; it is given a button if it has none.
  std::function<Draft(const std::string& label, bool chosen)> rowTemplate;
  Signal<int> onValueChanged;

 protected:
  void OnCreate() override;
  void OnDisable() override { Close(); }

 private:
  void OnActivate() override { Open(); }
  void AddRow(int index);

  std::vector<std::string> choices;
  int value = 0;
  Node* blocker = nullptr;
  std::vector<Node*> rows;
};

}  // namespace radever
