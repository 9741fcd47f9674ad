/*
 * Shows one fixed exclamation message box, with only an OK button, telling the user that
 * compulsory fields are still empty and the record cannot be saved.
 */
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"

#include "runtime/core/message.h"

namespace tq {

void REQUIREDFIELDSMESSAGE() {
  rt::message(
      "You cannot save this record as one or more compulsory fields (highlighted in blue) have not been "
      "completed.||Press OK to return to the record to complete the remaining fields.",
      "Cannot Save Record", rt::Icon::Exclamation, rt::BUTTON_OK);
}

}  // namespace tq
