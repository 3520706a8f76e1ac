#pragma once

#include <string>
#include <string_view>

#include "engine/toolkit/Button.h"
#include "ui/kit/Kit.h"

namespace radever::kit {

/// A dialog that asks a question, perhaps under a picture. "No" closes it; "Yes" is the panel's `btnYes`.
template <class Panel>
Draft Confirmation(std::string title, std::string question, std::string_view picture = {}) {
  auto [root, panel, body] = Dialog<Panel>({.title = std::move(title), .spacing = 48});
  if (!picture.empty()) body.Child(Picture(picture));
  body.Children({
      Paragraph(std::move(question), {.size = 46}),
      Row({},
          {
              Button("btnNo", {.text = "no", .tone = Tone::Lacquer, .width = 380}).Bind(panel.moreBtnBacks),
              Button("btnYes", {.text = "yes", .width = 380}).Bind(panel.btnYes),
          }),
  });
  return root;
}

}  // namespace radever::kit
