#pragma once
// libcurl's process-wide set-up, done once before the first handle of any
// transfer, mail or FTP session (it is not safe to leave to the first
// curl_easy_init of whichever thread comes first).
namespace rt::net::detail {

void ensureCurl();

}  // namespace rt::net::detail
