#pragma once
// The windows "Company Authentication Code": the code of the company form's
// record, and the options of its notification letter.
#include <string>

namespace rt::ui {
class Window;
}

namespace tq::chdata {

enum AuthCodeControl {
  CAC_SHEET = 1,
  CAC_TAB_PRINT,
  CAC_EXPLAIN1,
  CAC_EXPLAIN2,
  CAC_EXPLAIN3,
  CAC_STEP1,
  CAC_CODE,
  CAC_STEP2,
  CAC_PRINT,
  CAC_SIGNED_NOTE,
  CAC_STEP3,
  CAC_REGISTERED,
  CAC_REGISTERED_NOTE,
  CAC_TAB_REQUEST,
  CAC_REQUEST1,
  CAC_REQUEST2,
  CAC_STATUS,
  CAC_OK,
  CAC_CANCEL,
};

enum TagRequestControl {
  TAG_SIGNEDBY_PROMPT = 1,
  TAG_SIGNEDBY,
  TAG_NAME_PROMPT,
  TAG_NAME,
  TAG_TEXT_PROMPT,
  TAG_TEXT,
  TAG_CANCEL,
  TAG_PRINT,
};

// The code window on the COMPANY buffer; `status` is the status line.
void declareAuthCode(rt::ui::Window& w, std::string& status);
// The letter's options on the globals SIG_TYPE, SIG_NAME and CAC_PARAGRAPH.
void declareTagRequest(rt::ui::Window& w);

}  // namespace tq::chdata
