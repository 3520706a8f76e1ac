#pragma once

#include "engine/core/Math.h"
#include "framework/json/Json.h"

// A converter gives one type, its `Value`, a JSON form of its own.
namespace radever {

class DateTime;

/// [x,y,z]; further elements are ignored.
struct Vector3Converter {
  using Value = Vec3;
  static Json Write(Vec3 vector);
  static Vec3 Read(const Json& json);
};

/// [x,y]; further elements are ignored.
struct Vector2IntConverter {
  using Value = Vec2i;
  static Json Write(Vec2i vector);
  static Vec2i Read(const Json& json);
};

/// ISO 8601 text that carries the kind.
struct DateTimeConverter {
  using Value = DateTime;
  static Json Write(const DateTime& time);
  static DateTime Read(const Json& json);
};

}  // namespace radever
