#pragma once
// Texts the e-mail steps of the e-filing side write to the communications log.

namespace tq::efiling {

// After a login over a plain connection: the server offered no TLS, and the
// presenter's settings choose a connection without SSL.
inline constexpr const char* kPlainLoginNote =
    "the server offers no encrypted connection, so the user name and password were sent unencrypted, as the "
    "presenter's settings choose (SSL off).";

}  // namespace tq::efiling
