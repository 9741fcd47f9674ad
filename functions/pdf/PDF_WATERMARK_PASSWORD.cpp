/*
 * Shows a modal window that asks for a watermark text and a password. On OK it rewrites the report
 * PDF named by PDF_FILENAME through WRITEPDF_PASSWORD with both values; Cancel closes the window
 * without changing anything. Both entries are bound to local strings, so neither value lasts
 * beyond the call, and the password buffer is overwritten with zeros before the function returns.
 */
#include "functions/pdf/PDF_WATERMARK_PASSWORD.h"

#include "dictionary/globals/handover_pdf.h"
#include "functions/pdf/WRITEPDF_PASSWORD.h"
#include "runtime/core/message.h"
#include "runtime/ui/window.h"

namespace tq {

void PDF_WATERMARK_PASSWORD() {
  using namespace rt::ui;
  std::string watermark, password;
  Window w("Set PDF Watermark & Password", "PDF_Watermark_Password");
  w.at({0, 0, 260, 150}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, WATERMARK_SHEET, "", {4, 4, 252, 124});
  w.add(Kind::Tab, WATERMARK_TAB, "Tab 1").parent(WATERMARK_SHEET);
  w.add(Kind::Group, WATERMARK_GROUP, "", {8, 20, 244, 104}).parent(WATERMARK_TAB);
  w.add(Kind::Prompt, WATERMARK_TEXT_PROMPT, "Watermark Text:", {12, 26, 60, 10}).parent(WATERMARK_TAB);
  // The pictures @s50 here and @s20 on the password match the 50- and 20-character limits stated
  // in the notes and the cuts made on OK.
  w.add(Kind::Entry, WATERMARK_TEXT, "", {76, 24, 170, 12}).picture("@s50").use(watermark).parent(WATERMARK_TAB);
  w.add(Kind::Prompt, WATERMARK_PASSWORD_PROMPT, "Password:", {12, 42, 60, 10}).parent(WATERMARK_TAB);
  w.add(Kind::Entry, WATERMARK_PASSWORD, "", {76, 40, 90, 12})
      .picture("@s20")
      .flags(CF_PASSWORD)
      .use(password)
      .parent(WATERMARK_TAB);
  w.add(Kind::Box, WATERMARK_BOX, "", {12, 58, 236, 64}).parent(WATERMARK_TAB);
  w.add(Kind::String, WATERMARK_NOTE1,
        "You may enter up to 50 characters of watermark text, which will appear diagonally across each page.",
        {16, 60, 228, 18})
      .parent(WATERMARK_TAB);
  w.add(Kind::String, WATERMARK_NOTE2,
        "You may also enter a password (max 20 characters) to password-protect the PDF file.", {16, 80, 228, 18})
      .parent(WATERMARK_TAB);
  w.add(Kind::String, WATERMARK_NOTE3,
        "*WARNING*  The password that you enter will not be stored within the software, and will need to be entered "
        "in order to open this PDF file.",
        {16, 100, 228, 20})
      .parent(WATERMARK_TAB);
  w.add(Kind::Button, WATERMARK_OK, "OK", {150, 132, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, WATERMARK_CANCEL, "Cancel", {204, 132, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Focus starts in the watermark entry once the window is open.
    if (e.code == rt::EVENT_OPENWINDOW) w.select(WATERMARK_TEXT);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == WATERMARK_OK) {
      // Both values are cut again before the call. A result of 1 means the file could not be read,
      // for instance because it already carries a password, and it is left as it was. The window
      // closes in either case.
      if (WRITEPDF_PASSWORD(PDF_FILENAME.str(), rt::cut(password, 20), rt::cut(watermark, 50)) == 1)
        rt::message(
            "An error occured trying to open the specified PDF file.|It may be that the file has already been "
            "password protected and|therefore cannot now be opened within this software.",
            "Error Opening File", rt::Icon::Exclamation, rt::BUTTON_OK);
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == WATERMARK_CANCEL) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // The password is not kept anywhere once the window has closed.
  password.assign(password.size(), '\0');
}

}  // namespace tq
