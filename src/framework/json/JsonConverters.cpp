/*
 * Gives vectors and timestamps compact JSON forms, arrays and text, for JsonSerializer, which
 * picks a converter by its Value type.
 */
#include "framework/json/JsonConverters.h"

#include "framework/json/JsonSerializer.h"
#include "framework/time/DateTime.h"

namespace radever {

Json Vector3Converter::Write(Vec3 vector) { return Json{Json::Array{Json{vector.x}, Json{vector.y}, Json{vector.z}}}; }

Vec3 Vector3Converter::Read(const Json& json) {
  // A float is not Nullable, so a null element is an error rather than zero.
  return {FromJson<float>(json.At(0)), FromJson<float>(json.At(1)), FromJson<float>(json.At(2))};
}

Json Vector2IntConverter::Write(Vec2i vector) { return Json{Json::Array{ToJson(vector.x), ToJson(vector.y)}}; }

Vec2i Vector2IntConverter::Read(const Json& json) { return {FromJson<int>(json.At(0)), FromJson<int>(json.At(1))}; }

Json DateTimeConverter::Write(const DateTime& time) { return Json{time.ToIso8601()}; }

DateTime DateTimeConverter::Read(const Json& json) {
  // Text that does not parse gives an empty result, which becomes a JsonError like any other wrong
  // shape.
  if (const auto time = DateTime::FromIso8601(json.AsString())) return *time;
  throw JsonError("Expected an ISO 8601 date and time");
}

}  // namespace radever
