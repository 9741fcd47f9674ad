#pragma once
// The window "Request Authority to eFile": its controls, the values they
// show, and the declaration.
#include <cstdint>
#include <string>

namespace rt::ui {
class Window;
}

namespace tq {

enum RequestAuthority_CONTROL {
  REQAUTH_NOTE = 1, REQAUTH_PICTURE, REQAUTH_SUBJECT_PROMPT, REQAUTH_SUBJECT, REQAUTH_ATTACH_PROMPT, REQAUTH_ATTACH,
  REQAUTH_VIEWPDF, REQAUTH_TO_PROMPT, REQAUTH_TO, REQAUTH_MESSAGE_PROMPT, REQAUTH_MESSAGE, REQAUTH_SEND, REQAUTH_CANCEL
};

// The request as the window shows it and as it is sent.
struct AuthorityRequest {
  std::string to, subject, text, sender, form, xmlBody;
  std::string note, attachment;
  bool multi = false;        // a later filing of a multi-filing: sent without the window
  bool firstOfMulti = false; // the first filing of a multi-filing: the note says so
  uint8_t result = 1;
};

void declareWindow(rt::ui::Window& w, AuthorityRequest& r);

}  // namespace tq
