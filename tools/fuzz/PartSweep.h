#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Damage.h"

namespace zen {

/// The part-by-part sweep: each place where a template sets a behaviour's part by the name of an object, as
/// `closeButton: CloseButton` or one entry of `{ContentText: Body, ...}`, deleted on its own.
class PartSweep {
 public:
  /// Learns the names of the objects that each template under `assets` makes.
  explicit PartSweep(const std::filesystem::path& assets);

  /// One harm for each part that the file sets, in the order in which they stand; none if it sets none.
  /// `file` is relative to the assets folder; `text` is what it holds.
  std::vector<Harm> Harms(const std::string& file, const std::string& text) const;

 private:
  struct Template {
    std::set<std::string, std::less<>> names;
    /// Names made for each item of a list, such as `Tile${i}`.
    std::vector<std::regex> patterns;
    /// The templates that it extends or uses, whose objects it holds too.
    std::vector<std::string> uses;
  };

  /// Names an object that the template, or one that it extends or uses, makes.
  bool IsObjectName(const std::string& resource, const std::string& name, std::set<std::string>& seen) const;

  /// By resource name, as `UI/Common/Page`.
  std::map<std::string, Template, std::less<>> mTemplates;
};

}  // namespace zen
