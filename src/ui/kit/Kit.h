#pragma once

// The game's look, as functions that answer drafts, so that a template reads like its screen:
//
//     Draft LoseLayout() {
//       auto [root, panel, body] = kit::Dialog<UILose>({.title = "no_moves", .closable = false});
//       body.Children({
//           kit::Picture("stuck_tiles"),
//           kit::Paragraph("no_moves_desc"),
//           kit::Button("btnRestart", {.text = "restart", .tone = Tone::Lacquer}).Bind(panel.btnRestart),
//       });
//       return root;
//     }
//
// Lengths are canvas units; the canvas is never smaller than 1080 by 1920. Every piece comes with its size, so it can
// stand in a row or column as it is, or be placed by hand with `At` and `Pin`.

#include "ui/kit/Buttons.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Look.h"
#include "ui/kit/Panels.h"
#include "ui/kit/Pictures.h"
