#pragma once
// The form "Efiling Instruction": its controls, the values they show, and
// the declaration.
#include <string>

namespace rt::ui {
class Window;
}

namespace tq {

enum UpdateEFLog_Header_CONTROL {
  EFH_COMPANY = 1, EFH_AUTHCODE, EFH_CONAME_NOTE, EFH_ENVELOPE, EFH_FORM, EFH_OFFICER, EFH_STATUS, EFH_CREATED,
  EFH_SUBMITTED, EFH_ACCEPTED, EFH_HIDDEN, EFH_RESOLVED, EFH_METHOD, EFH_SHEET, EFH_TAB_INSTRUCTION,
  EFH_TAB_EMAILBODY, EFH_TAB_HEADERS, EFH_TAB_DATA, EFH_TAB_CONSENTRY, EFH_TAB_NOTES, EFH_INSTRUCTION,
  EFH_EMAILBODY, EFH_HEADERS, EFH_DATA, EFH_PDFNAME, EFH_CRC, EFH_PDFCHECK, EFH_VIEWPDF, EFH_RESEND, EFH_NOTES,
  EFH_OK, EFH_CANCEL,
  EFH_PROMPTS = 100  // the prompt of a field: its id + EFH_PROMPTS
};

// What the form shows of the instruction; only the marks and the notes are edited.
struct InstructionValues {
  std::string companyName, authCode, coNameNote, envelope, form, officer, status, method, created, submitted,
      accepted, instruction, emailBody, headers, data, pdfName, crc, pdfCheck, notes;
  int hidden = 0, resolved = 0;
};

void declareWindow(rt::ui::Window& w, InstructionValues& v);

}  // namespace tq
