#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

namespace zen {

/// Throws if the file can't be written.
void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace zen
