#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Names.h"

namespace zen {

/// Where the engine and the game find the platform's implementation of an interface.
template <class Interface>
class Service {
 public:
  /// Null withdraws the current one.
  static void Provide(std::unique_ptr<Interface> implementation) { sCurrent = std::move(implementation); }
  static Interface* Find() { return sCurrent.get(); }
  static Interface& Get() {
    if (!sCurrent) throw std::logic_error("no " + TypeName(typeid(Interface)) + " has been provided");
    return *sCurrent;
  }

 private:
  static inline std::unique_ptr<Interface> sCurrent;
};

}  // namespace zen
