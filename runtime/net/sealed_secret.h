#pragma once
// Secrets a program must send on (a mail server's password) kept in a
// settings file: sealed with AES-256-GCM under a random key of the
// workstation, which lives in a file of its own readable by the user alone.
// The sealed form is "v1:" and the base64 of the nonce, the ciphertext and the
// tag. Nothing here logs or shows a secret.
#include <optional>
#include <string>
#include <string_view>

namespace rt::net {

// The sealed form of `secret` under the key in `keyFile` (made, mode 0600,
// with a new random key when missing); blank for a blank secret; nothing when
// the key cannot be read or made.
std::optional<std::string> sealSecret(std::string_view secret, const std::string& keyFile);

// The secret of a sealed form; nothing when it is not one (an old or edited
// value, another workstation's key, a missing key file). Blank gives blank.
std::optional<std::string> openSecret(std::string_view sealed, const std::string& keyFile);

}  // namespace rt::net
