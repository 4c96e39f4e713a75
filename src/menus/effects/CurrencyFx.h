#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

/// These mark the currency effects of a template, and do nothing themselves.
class CoinFx final : public Behaviour {};
class DiamondFx final : public Behaviour {};

}  // namespace zen
