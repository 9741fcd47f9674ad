/*
 * Builds the texts of a download progress window. One function makes the "Downloaded …" line,
 * another the clamped percentage, and a third the time-left estimate from that percentage and the
 * time elapsed. The caller chains them: downloadPercent feeds estimateText, whose text becomes the
 * timeLeft argument of downloadProgressLine. The functions keep no state.
 */
#include "functions/net/download_progress.h"

#include <cmath>

namespace tq {

std::string downloadProgressLine(int64_t total, int64_t received, const std::string& timeLeft) {
  // The unit follows the total alone, and received is divided by the same factor. For example, a
  // total of 12,582,912 gives kb 12288 and mb 12, and 3,500,000 received shows as 3MB.
  int64_t kb = total / 1024, mb = kb / 1024;
  std::string amount, of, unit, close;
  if (mb >= 2) {
    amount = std::to_string(received / 1048576);
    of = std::to_string(mb);
    unit = "MB of ";
    close = "MB ";
  } else if (kb >= 2) {
    amount = std::to_string(received / 1024);
    of = std::to_string(kb);
    unit = "KB of ";
    close = "KB ";
  } else {
    amount = std::to_string(received);
    of = std::to_string(total);
    unit = " bytes of ";
    close = " bytes ";
  }
  // Trailing blanks of the estimate are dropped. With an empty estimate the line ends in the
  // unit's trailing space.
  std::string t = timeLeft;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return "Downloaded " + amount + unit + of + close + t;
}

int32_t downloadPercent(int64_t total, int64_t received) {
  if (total <= 0) return 0;
  // For example, 50 received of 200 gives 25. A received count above the total is held at 100.
  int64_t p = received * 100 / total;
  return static_cast<int32_t>(p < 0 ? 0 : p > 100 ? 100 : p);
}

std::string estimateText(int32_t elapsedHundredths, int32_t percent) {
  if (percent <= 0) return {};
  double elapsed = elapsedHundredths;
  // The remaining time is the elapsed time scaled up to 100% minus what has passed. For example,
  // 5000 hundredths at 40% gives 12500 - 5000 = 7500, which rounds to 75 seconds and becomes "1
  // minutes 15 seconds".
  double remaining = elapsed / (percent / 100.0) - elapsed;
  auto seconds = static_cast<int64_t>(std::llround(remaining / 100.0));
  int64_t mins = seconds / 60, secs = seconds % 60;
  if (mins >= 1)
    return "(Estimated time left: " + std::to_string(mins) + " minutes " + std::to_string(secs) + " seconds )";
  return "(Estimated time left: " + std::to_string(seconds) + " seconds )";
}

}  // namespace tq
