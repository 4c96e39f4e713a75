/*
 * Reads JSON text into a Data tree and writes one back. The library parses the whole text first,
 * calling CheckDepth along the way, and Convert then copies the result recursively. Failures
 * become a message that names the source. Values read here carry no line, so Where() gives only
 * the name.
 */
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Data.h"

namespace zen {
namespace {

using Json = nlohmann::ordered_json;

// JSON comes from save files and servers, and must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

bool CheckDepth(int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
  // Returning false would only discard the value, so this throws to stop the parse; Convert
  // recurses once per level and relies on it.
  if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
  return true;
}

Data Convert(const Json& json, const std::shared_ptr<const std::string>& file) {
  Data data;
  if (json.is_string()) {
    data = Data::Of(Data::Kind::Text, json.get<std::string>());
  } else if (json.is_boolean() || json.is_number()) {
    // Kept as JSON text, which ToJson can write back without quotes.
    data = Data::Of(json.is_boolean() ? Data::Kind::Bool : Data::Kind::Number, json.dump());
  } else if (json.is_structured()) {
    data.kind = json.is_array() ? Data::Kind::List : Data::Kind::Map;
    for (const auto& member : json.items()) {
      data.items.push_back(Convert(member.value(), file));
      // items() gives array elements their index as a key, which is not wanted here.
      if (json.is_object()) data.items.back().key = member.key();
    }
  }
  data.file = file;
  return data;
}

std::string Quote(const std::string& text) {
  // Bytes that are not UTF-8 become the replacement character; by default dump() would throw.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::optional<Data> Data::ParseJson(std::string_view source, std::string name, std::string& error) {
  const auto file = std::make_shared<const std::string>(std::move(name));
  try {
    return Convert(Json::parse(source, CheckDepth), file);
  } catch (const Json::parse_error& failure) {
    // The library's own message quotes the input, which may be binary.
    error = fmt::format("{}: not valid JSON at byte {}", *file, failure.byte);
  } catch (const std::exception& failure) {
    error = fmt::format("{}: {}", *file, failure.what());
  }
  return std::nullopt;
}

std::string Data::ToJson() const {
  if (IsNull()) return "null";
  if (IsScalar()) return kind == Kind::Text ? Quote(text) : text;
  std::string json;
  for (const Data& item : items) {
    if (!json.empty()) json += ',';
    if (IsMap()) json += Quote(item.key) + ':';
    json += item.ToJson();
  }
  return IsMap() ? '{' + json + '}' : '[' + json + ']';
}

}  // namespace zen
