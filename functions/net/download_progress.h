#pragma once
// The texts of the "Downloading File" window: the progress line built from
// the expected size and the bytes received, and the estimate of the time left.
#include <cstdint>
#include <string>

namespace tq {

// "Downloaded 3MB of 12MB " + timeLeft: the unit follows the expected total
// (content plus header bytes): megabytes from 2 MB, kilobytes from 2 KB,
// else bytes; amounts are truncated.
std::string downloadProgressLine(int64_t total, int64_t received, const std::string& timeLeft);

// The percentage received, truncated, 0 to 100.
int32_t downloadPercent(int64_t total, int64_t received);

// "(Estimated time left: 1 minutes 15 seconds )" from the hundredths elapsed
// and the percentage done; blank while nothing has been received.
std::string estimateText(int32_t elapsedHundredths, int32_t percent);

}  // namespace tq
