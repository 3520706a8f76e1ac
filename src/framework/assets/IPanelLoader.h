#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Draft.h"
#include "engine/task/Task.h"

namespace radever {

/// Finds templates by address. An unknown address is reported as a failure and gives an empty template.
class IPanelLoader {
 public:
  virtual ~IPanelLoader() = default;

  /// Completes on the next frame.
  virtual Task<Template> LoadTemplateAsync(std::string path) = 0;
  virtual Template LoadTemplate(std::string_view path) = 0;
};

}  // namespace radever
