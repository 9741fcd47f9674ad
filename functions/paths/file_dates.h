#pragma once
// The last-modified date and time of a plain file as day and clock counts.
#include <cstdint>
#include <string>

namespace tq {

// Day number of the file's last change (local time); 0 when it does not exist.
int32_t fileDate(const std::string& path);
// Clock count of the file's last change; 0 when it does not exist.
int32_t fileTime(const std::string& path);

}  // namespace tq
