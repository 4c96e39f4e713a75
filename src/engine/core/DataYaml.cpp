/*
 * Reads YAML text into a Data tree, with a line number for each value. Convert walks the nodes
 * recursively, and the exceptions it throws join those of the library in ParseYaml, which turns
 * them into one message with name and line.
 */
#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Data.h"

namespace zen {
namespace {

// An alias can refer to the node that holds it, which would never end.
constexpr int kMaxDepth = 64;

Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth) {
  if (depth > kMaxDepth) throw YAML::Exception(node.Mark(), "nested too deeply");
  Data data;
  data.file = file;
  // Marks count lines from 0.
  data.line = node.Mark().line + 1;
  if (node.IsScalar()) {
    data.kind = Data::Kind::Text;
    data.text = node.Scalar();
  } else if (node.IsSequence()) {
    data.kind = Data::Kind::List;
    data.items.reserve(node.size());
    for (const YAML::Node& item : node) data.items.push_back(Convert(item, file, depth + 1));
  } else if (node.IsMap()) {
    data.kind = Data::Kind::Map;
    data.items.reserve(node.size());
    for (const auto& member : node) {
      const std::string& key = member.first.Scalar();
      // Set would replace the first value without a word, so a repeated key is caught before it.
      if (data.Find(key)) throw YAML::Exception(member.first.Mark(), fmt::format("'{}' is given twice", key));
      // A member takes the line of its key, even where its value starts further down.
      data.Set(key, Convert(member.second, file, depth + 1)).line = member.first.Mark().line + 1;
    }
  }
  return data;
}

}  // namespace

std::optional<Data> Data::ParseYaml(const std::string& source, std::string name, std::string& error) {
  const auto file = std::make_shared<const std::string>(std::move(name));
  try {
    return Convert(YAML::Load(source), file, 0);
  } catch (const YAML::Exception& failure) {
    error = fmt::format("{}:{}: {}", *file, failure.mark.line + 1, failure.msg);
    return std::nullopt;
  }
}

}  // namespace zen
