#pragma once
// Salted slow hashes of user passwords (PBKDF2 with HMAC-SHA-256). A stored
// hash carries its own cost and salt: "pbkdf2-sha256$<iterations>$<salt>$<hash>"
// with salt and hash in hexadecimal. Passwords themselves are never stored.
#include <string>
#include <string_view>

namespace rt::rights {

// A new hash of `password` with a fresh random salt at the current cost.
std::string hashPassword(std::string_view password);
// True when `password` matches `stored`; a malformed stored hash never matches.
bool verifyPassword(std::string_view password, std::string_view stored);
// The cost of new hashes in PBKDF2 iterations (default 200000); tests lower it.
void setPasswordHashCost(int iterations);

}  // namespace rt::rights
