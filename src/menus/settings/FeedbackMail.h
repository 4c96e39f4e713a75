#pragma once

#include <string>
#include <string_view>

namespace zen {

struct DeviceInfo;

/// A mailto link to that address, with a draft that says which game and device it comes from.
std::string FeedbackMailLink(std::string_view address, const DeviceInfo& device);

}  // namespace zen
