#pragma once
// The control ids of the certificate windows: the automatic certificates of
// a company, the certificate of one movement, the manual certificate, the
// certificate log entry, and the border and font settings.

namespace tq::members {

// Controls the certificate windows share.
enum CertificateCommonControl {
  CC_DATE_PROMPT = 1, CC_DATE, CC_DATE_CALENDAR, CC_PREFIX_PROMPT, CC_PREFIX, CC_NUMBER_PROMPT, CC_NUMBER,
  CC_PAID_PROMPT, CC_PAID, CC_PAID_NOTE, CC_MARGIN_GROUP, CC_TOP_PROMPT, CC_TOP, CC_LEFT_PROMPT, CC_LEFT,
  CC_SEAL, CC_COMMAS, CC_SIGNED, CC_SIGNED_1, CC_SIGNED_2, CC_SIGNED_3, CC_SIGNED_4, CC_SIGNED_5, CC_FONTS,
  CC_UNREGISTERED,
  CC_FIRST_OWN = 100,  // each window's own controls start here
};

// "Automatic Share Certificates/Certificates of Membership"
enum AutoCertificatesControl {
  AC_SHEET = CC_FIRST_OWN, AC_TAB, AC_CLASS_PROMPT, AC_CLASS_LIST, AC_CLASS_COMBO, AC_FOLIO_NOTE, AC_NOTICE,
  AC_PERIOD_GROUP, AC_FROM_PROMPT, AC_FROM, AC_FROM_CALENDAR, AC_TO_PROMPT, AC_TO, AC_TO_CALENDAR,
  AC_PRODUCE_MEMBERSHIP, AC_PRODUCE, AC_MAILMERGE_MEMBERSHIP, AC_EXIT, AC_MAILMERGE,
};

// "Automatic Share Certificate Production"
enum MovementCertificateControl {
  MC_TYPE = CC_FIRST_OWN, MC_TYPE_NEW, MC_TYPE_REPLACEMENT, MC_PRINT, MC_CLASS, MC_EXIT,
};

// "Print Share Certificate"
enum PrintCertificateControl {
  PC_SHARES_PROMPT = CC_FIRST_OWN, PC_SHARES, PC_CLASS_PROMPT, PC_CLASS, PC_FROM_PROMPT, PC_FROM, PC_TO_PROMPT,
  PC_TO, PC_PRINT, PC_CANCEL,
};

// "Form CertLog"
enum CertlogFormControl {
  CL_SHEET = 1, CL_TAB, CL_COMPANY_PROMPT, CL_COMPANY, CL_CLASS_PROMPT, CL_CLASS, CL_PERSON_PROMPT, CL_FORENAMES,
  CL_SURNAME, CL_DATE_PROMPT, CL_DATE, CL_NUMBER_PROMPT, CL_NUMBER, CL_SHARES_PROMPT, CL_SHARES, CL_CANCELLED,
  CL_NOTES_PROMPT, CL_NOTES, CL_OK, CL_CANCEL,
};

// "Set Certificate Fonts": a sample, its button and its description per style 1 to 9.
enum CertFontControl {
  CF_BORDER = 1, CF_HINT, CF_SET_COLOURS, CF_RESET, CF_SELECT_BORDER, CF_CANCEL_BUTTON, CF_OK_BUTTON,
  CF_SAMPLE = 20,  // + style
  CF_BUTTON = 40,  // + style
  CF_DETAIL = 60,  // + style
};

// "Share Certificate Border Selection"
enum BorderControl {
  CB_PICTURE = 1, CB_SELECT, CB_NONE_TEXT, CB_FILE, CB_NO_BORDER, CB_CANCEL, CB_DEFAULT, CB_OK,
};

}  // namespace tq::members
