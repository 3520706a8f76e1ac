/*
 * Opens a list by laying a huge button without a picture just beneath it and adding a row for each
 * choice. A click on either leads to Close, which removes both. The blocker pointer doubles as the
 * open flag, so repeated calls to Open or Close do nothing.
 */
#include "engine/toolkit/Dropdown.h"

#include "engine/render/Sorting.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/Text.h"

namespace radever {
namespace {

// The blocker sorts one below this, so rows get their clicks first and the blocker gets those
// beside them.
constexpr int ListOrder = 30000;
constexpr float BeyondAnyScreen = 100'000;

}  // namespace

void Dropdown::OnCreate() {
  list->SetActive(false);
  SetValueWithoutNotify(value);
}

void Dropdown::SetChoices(std::vector<std::string> labels) {
  Close();
  choices = std::move(labels);
  // Clamps the old index to the new labels without a notice: 4 becomes 2 when there are three.
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  // Compared after clamping: with three choices and 2 chosen, SetValue(7) stays at 2 and notifies
  // nobody.
  if (value != before) onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // Without choices the value is kept for those to come.
  value = choices.empty() ? index : std::clamp(index, 0, static_cast<int>(choices.size()) - 1);
  if (caption) caption->SetText(choices.empty() ? "" : choices[value]);
}

void Dropdown::Open() {
  if (IsOpen() || choices.empty()) return;
  const SortingLayer layer = DrawState::Of(GetNode()).key.layer;
  const Draft outside = Draft{"DropdownBlocker"}
                            .Size(BeyondAnyScreen, BeyondAnyScreen)
                            .With<Sorting>({.layer = layer, .order = ListOrder - 1})
                            .With<LayoutElement>({.ignoreLayout = true});
  outside.Add<Button>().onClick.Add(this, &Dropdown::Close);
  blocker = &Instantiate(outside, &GetNode());

  auto& sorting = list->GetOrAdd<Sorting>();
  sorting.SetSortingLayer(layer);
  sorting.SetSortingOrder(ListOrder);
  for (int index = 0; index < std::ssize(choices); ++index) AddRow(index);
  list->SetActive(true);
}

void Dropdown::AddRow(int index) {
  Node& row = Instantiate(rowTemplate(choices[index], index == value), list);
  rows.push_back(&row);
  row.GetOrAdd<Button>().onClick.Add(this, [this, index] {
    // Closed first, so a listener to onValueChanged finds the list shut and may replace the
    // choices.
    Close();
    SetValue(index);
  });
}

void Dropdown::Close() {
  if (!IsOpen()) return;
  list->SetActive(false);
  // Joins the rows to be removed with them, and leaves IsOpen() false before any of these nodes is
  // touched.
  rows.push_back(std::exchange(blocker, nullptr));
  for (Node* node : std::exchange(rows, {})) {
    node->SetActive(false);
    node->Destroy();
  }
}

}  // namespace radever
