#pragma once

#include "engine/assets/Assets.h"

namespace zen {

/// Names a template as a `Ref` would ("/Effects/Spark"), but loads it only when it is needed.
class LazyTemplate {
 public:
  /// Null if it names none.
  Object* Get() const { return mPath.empty() ? nullptr : Assets::Template(mPath); }
  operator Object*() const { return Get(); }
  /// Names a template, which may still turn out to be one that can't be built.
  bool IsNamed() const { return !mPath.empty(); }
  const std::string& Path() const { return mPath; }

 private:
  friend struct Codec<LazyTemplate>;

  std::string mPath;
};

template <>
struct Codec<LazyTemplate> {
  static void Read(LazyTemplate& lazy, const Data& data, Reader& reader) {
    const bool exists = data.text.starts_with('/') && Assets::Exists(data.text.substr(1));
    if (!exists && data.text.starts_with('/')) {
      reader.Fail(data, "{}.yaml: no such asset", data.text.substr(1));  // the file to mend
    } else if (!exists && !data.IsNull()) {
      reader.Fail(data, "there is no template '{}'", data.text);
    }
    lazy.mPath = exists ? data.text.substr(1) : "";
  }
};

}  // namespace zen
