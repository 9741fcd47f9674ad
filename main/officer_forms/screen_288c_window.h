#pragma once
// Screen_288c ("Form 288c") and Screen_LLP288c ("Form LLP288c"): what changed
// about one director, secretary or LLP member, or about one person in all
// companies (GLO:PERSONID set), for the pre-2009 change forms: name, other
// directorships (with the group and dormant options), address, one other
// change, or an LLP member's status. Form 288c can be e-filed (Efile_288c);
// both produce their printed forms after the margins window. Called on the
// caller's thread; returns 1 when e-FILE or Produce Form was pressed.
#include <cstdint>
#include <string_view>

namespace tq {

enum Screen288c_CONTROL {
  S288C_PANEL = 1, S288C_HEADING, S288C_HEADING2, S288C_REASON, S288C_NAME, S288C_OTHERDIR, S288C_ADDRESS,
  S288C_DORMANT, S288C_GROUP, S288C_OTHER, S288C_STATUS, S288C_STATUS_PROMPT, S288C_SIGN_NOTE, S288C_DATE_PROMPT,
  S288C_DATE, S288C_CALENDAR, S288C_PREVIOUS, S288C_OLD_TITLE_PROMPT, S288C_OLD_TITLE, S288C_OLD_FORENAME_PROMPT,
  S288C_OLD_FORENAME, S288C_OLD_NAME_PROMPT, S288C_OLD_NAME, S288C_OLD_HONOURS_PROMPT, S288C_OLD_HONOURS,
  S288C_OTHER_GROUP, S288C_TYPE, S288C_TYPE_NATIONALITY, S288C_TYPE_OCCUPATION, S288C_TYPE_DOB, S288C_TYPE_OTHER,
  S288C_OTHERTEXT_PROMPT, S288C_OTHERTEXT, S288C_DOB_GROUP, S288C_OLD_DOB_PROMPT, S288C_OLD_DOB, S288C_NEW_DOB_PROMPT,
  S288C_NEW_DOB, S288C_NOTE, S288C_OPTIONAL, S288C_EFILE, S288C_PRODUCE, S288C_CLOSE,
};

uint8_t Screen_288c(std::string_view linkId = {});
uint8_t Screen_LLP288c(std::string_view linkId = {});

}  // namespace tq
