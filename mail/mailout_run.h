#pragma once
// MAIN: mailout's one run. Reads the hand-off named by the command line (the
// folder and the identifier), sends the message as the workstation's settings
// say (SMTP through EF_MAILOUT, or by handing it to the desktop's mail
// program), then deletes the two hand-off files and the copies it made.
// Returns the exit code: 1 when the hand-off is refused or no recipient was
// given, else 0.
namespace tq::mail {

int MAIN();

}  // namespace tq::mail
