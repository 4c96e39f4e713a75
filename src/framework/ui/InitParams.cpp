/*
 * Logs the position, wanted type and found type when `Get` finds a required parameter absent or of
 * another type.
 */
#include "framework/ui/InitParams.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace zen::Quillon::UI {

void InitParams::LogMismatch(std::size_t index, const std::type_info& expected) const {
  // The size is checked before the value is read.
  const std::string actual = index < Size() ? QualifiedTypeName(mValues[index].mValue.type()) : "missing";
  Log::Error("Screen parameter {} should be {}, but is {}", index, QualifiedTypeName(expected), actual);
}

}  // namespace zen::Quillon::UI
