#pragma once
// The "MAPI" method: the message goes to the desktop's mail program (through
// xdg-email), which shows it for the user to send.
#include <string>
#include <vector>

namespace tq::mail {

struct DesktopMail {
  std::string to, subject, text;
  std::vector<std::string> attachments;  // paths of the files, at most 50 are passed
};

// Hands the message over; false (after telling the user) when the desktop's
// mail program could not take it.
bool sendByDesktop(const DesktopMail& m);

}  // namespace tq::mail
