#pragma once

#include <functional>
#include <string>

#include "data/GameEnums.h"
#include "framework/Action.h"

/// How every screen asks for a rewarded video. A location is usually the screen's UI id.
namespace zen::RewardedVideo {

using OnEnded = std::function<void(bool completed)>;

/// If there is none, this tells the player so.
bool CheckAvailable(const std::string& location);
/// `onEnded` is called exactly once: a refused request counts as a failed video, and ends at once.
void Show(const std::string& location, const std::string& item, const OnEnded& onEnded);
/// The two together. False if there was no video, and then `onEnded` is not called.
bool Request(const std::string& location, const std::string& item, const OnEnded& onEnded);

/// Asks whether to double a reward by video, and calls `claim` with 2 after a completed one, or else with 1.
/// If the video has gone by the time that the player agrees, it says so and calls `onNoVideo` instead.
void OfferDouble(const std::string& location, RewardType type, int amount,
                 const std::function<void(int multiplier)>& claim, const Action& onNoVideo = {});

}  // namespace zen::RewardedVideo
