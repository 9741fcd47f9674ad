#pragma once
// What mailout decides without a screen: whether a hand-off may be read, the
// names of its files, the plain name an attachment is copied under, the
// sender line, the port, and the texts it shows.
#include <string>
#include <string_view>
#include <vector>

namespace tq::mail {

// A hand-off identifier is 1 to 20 letters, digits or underscores, so the
// file names made of it stay inside the hand-off folder.
bool validIdentifier(std::string_view id);

// "<folder>/Email_msg_<id>.tps" and "<folder>/Email_att_<id>.tps"; the folder
// with or without its trailing separator gives the same names.
std::string messageFileName(std::string_view folder, std::string_view id);
std::string attachmentFileName(std::string_view folder, std::string_view id);

// The plain file name an attachment is sent under: the last part of its
// display name (any folder part dropped, control characters left out), or of
// its path when that gives nothing usable; never "." or "..", never blank.
std::string plainAttachmentName(std::string_view displayName, std::string_view path);

// The sender as the settings give it: the clipped name, "<", the address, ">".
std::string senderLine(std::string_view fromName, std::string_view fromEmail);

// The port to connect to: 25 for 0.
int smtpPort(long long stored);

// True when one of the texts holds a carriage return or a line feed.
bool holdsLineBreak(const std::vector<std::string>& values);

// The messages of a send.
std::string sentMessage(std::string_view to, std::string_view bcc, std::string_view subject);
std::string sendErrorMessage(std::string_view subject, std::string_view error);
std::string cancelledMessage(std::string_view subject);

// The refusals of a hand-off.
extern const char* const kNoLocation;
std::string missingFileMessage(std::string_view file);
std::string unreadableMessage(std::string_view file, int code, std::string_view text);

// The bare addresses of a recipient list (separated by commas or semicolons;
// "Name <address>" gives the address).
std::vector<std::string> recipientList(std::string_view list);

}  // namespace tq::mail
