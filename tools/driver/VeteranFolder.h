#pragma once

#include "driver/Driver.h"

namespace zen {

/// A temporary data folder with the save of a player who is past the tutorials and the first matches'
/// handicap.
class VeteranFolder {
 public:
  VeteranFolder();
  VeteranFolder(const VeteranFolder&) = delete;
  VeteranFolder& operator=(const VeteranFolder&) = delete;
  ~VeteranFolder();

  /// Start the driver with these.
  DriverOptions options;
};

}  // namespace zen
