#pragma once

#include <string>

#include "services/analytics/EventParams.h"

namespace zen::Quillon::Analytics {

/// `{"event":…,"params":{…}}`. Parameters without a value are left out.
std::string EventToJson(const std::string& eventName, const EventParams& parameters);

/// Appends a line to analytics/NAME.jsonl in the data folder, off the main thread. A full file takes the
/// place of NAME.old.jsonl, which caps what is kept.
void WriteToJournal(const std::string& name, std::string line);

}  // namespace zen::Quillon::Analytics
