#pragma once
// DownloadServiceMessages: replaces the local service-messages file with the
// service's current one. The file comes from outside, so it is treated as
// untrusted: a file that is too large, does not open as the messages table,
// or cannot be read through is deleted, and the window then finds no messages.
#include <cstdint>

namespace tq {

void DownloadServiceMessages();

// Limits on the downloaded file.
constexpr uintmax_t kServiceMessagesMaxBytes = 8u * 1024 * 1024;
constexpr int kServiceMessagesMaxRecords = 2000;

}  // namespace tq
