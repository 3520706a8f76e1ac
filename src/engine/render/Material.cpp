/*
 * Keeps shader properties in a list searched by name, in the order in which they were first set.
 * Each value is stored as four floats, whatever the setter.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace radever {

Material Material::Additive() {
  Material material;
  material.additive = true;
  return material;
}

Vec4 Material::GetVector(std::string_view name) const {
  const auto property = std::ranges::find(properties, name, &Property::name);
  if (property == properties.end()) return {0, 0, 0, 0};
  const auto& [x, y, z, w] = property->value;
  return {x, y, z, w};
}

void Material::SetVector(std::string_view name, Vec4 value) {
  const auto known = std::ranges::find(properties, name, &Property::name);
  // A new name is appended with zeros first, so new and known properties both go through
  // `Scene::Change`.
  Property& property = known == properties.end() ? properties.emplace_back(Property{std::string{name}}) : *known;
  Scene::Change(property.value, {value.x, value.y, value.z, value.w});
}

}  // namespace radever
