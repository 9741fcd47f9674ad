#pragma once
// The 2009-series printed forms. Each reads the hand-over globals of its
// caller at its start, prints to the PDF named in PDF_FILENAME, and returns
// what it did, so that a caller running two forms at once reads its own.
// `mode`: empty = interactive (presenter prompt, print options), any other
// text ("NO INPUT") = the PDF alone.
#include <string_view>

#include "reports/forms2009/form_run.h"

namespace tq {

forms2009::FormOutcome FORM_AP01(std::string_view mode = {});
forms2009::FormOutcome FORM_AP03(std::string_view mode = {});
forms2009::FormOutcome FORM_LLAP01(std::string_view mode = {});
forms2009::FormOutcome FORM_AP02(std::string_view mode = {});
forms2009::FormOutcome FORM_AP04(std::string_view mode = {});
forms2009::FormOutcome FORM_LLAP02(std::string_view mode = {});
forms2009::FormOutcome FORM_CH01(std::string_view mode = {});
forms2009::FormOutcome FORM_CH03(std::string_view mode = {});
forms2009::FormOutcome FORM_LLCH01(std::string_view mode = {});
forms2009::FormOutcome FORM_CH02(std::string_view mode = {});
forms2009::FormOutcome FORM_CH04(std::string_view mode = {});
forms2009::FormOutcome FORM_LLCH02(std::string_view mode = {});
forms2009::FormOutcome FORM_TM01(std::string_view mode = {});
forms2009::FormOutcome FORM_TM02(std::string_view mode = {});
forms2009::FormOutcome FORM_LLTM01(std::string_view mode = {});

// `removeReminders` not blank: the form's reminders of each company printed are
// removed once the PDF is written. `multiple` "Y": every company of GLO:PRESENTERID.
forms2009::FormOutcome FORM_AD01(std::string_view removeReminders = {}, std::string_view multiple = {},
                                 std::string_view mode = {});
forms2009::FormOutcome FORM_AD02(std::string_view removeReminders = {}, std::string_view multiple = {},
                                 std::string_view mode = {});
// The LLP forms take their texts in the company forms' order, as their
// callers pass them; "Y" prints every LLP of GLO:PRESENTERID.
forms2009::FormOutcome FORM_LLAD01(std::string_view removeReminders = {}, std::string_view multiple = {},
                                   std::string_view mode = {});
forms2009::FormOutcome FORM_LLAD02(std::string_view removeReminders = {}, std::string_view multiple = {},
                                   std::string_view mode = {});
// The LLP forms tick the records whose move is not yet filed, worked out
// from REGISTERS; texts in the company forms' order.
forms2009::FormOutcome FORM_LLAD03(std::string_view multiple = {}, std::string_view mode = {});
forms2009::FormOutcome FORM_LLAD04(std::string_view multiple = {}, std::string_view mode = {});
// The records' marks come from the first row of the e-filing work file; an
// interactive run then offers to mark them as filed in REGISTERS.
forms2009::FormOutcome FORM_AD03(std::string_view multiple = {}, std::string_view mode = {});
forms2009::FormOutcome FORM_AD04(std::string_view multiple = {}, std::string_view mode = {});
// ACCREFDATE, ACCREFNEWDATE and ACCREFREASON give the dates and the provision.
forms2009::FormOutcome FORM_AA01(std::string_view mode = {});
// The same for an LLP; grounds "3a" to "3c".
forms2009::FormOutcome FORM_LLAA01(std::string_view mode = {});
// The annual return parts: each writes its fixed part file in the temporary
// folder (any old one deleted first; none when it printed nothing) and
// leaves its path in PDF_FILENAME.
forms2009::FormOutcome FORM_AR01_PART1();
forms2009::FormOutcome FORM_AR01_PART2_SEC();
forms2009::FormOutcome FORM_AR01_PART2_DIR();
forms2009::FormOutcome FORM_AR01_PART3();
// Section F4 alone, one class a continuation page ("AR01_3_VR.pdf").
forms2009::FormOutcome FORM_AR01_PART3_VR();
// The whole of part 3 in "AR01_3.pdf", with four classes to an F4 page.
forms2009::FormOutcome FORM_AR01_PART3X();
// The shareholders' front page, the G3 and G4 lists (ARTMP refilled by the
// member extracts as the members' choice asks) and part 5, each once for the
// one record of CERT.
forms2009::FormOutcome FORM_AR01_PART4_FRONTPAGE();
forms2009::FormOutcome FORM_AR01_PART4_PRIVATE();
forms2009::FormOutcome FORM_AR01_PART4_TRADEDPLC();
forms2009::FormOutcome FORM_AR01_PART5();
// The LLP annual return parts ("LLAR01_1.pdf" to "LLAR01_3.pdf"): part 1
// sets ARCOMPANYNAME for the others; part 2 prints the individual or the
// corporate members at ARDATE, two pages at least.
forms2009::FormOutcome FORM_LLAR01_PART1();
forms2009::FormOutcome FORM_LLAR01_PART2_1();
forms2009::FormOutcome FORM_LLAR01_PART2_2();
forms2009::FormOutcome FORM_LLAR01_PART3();
// The return of allotment parts, written the same way ("SH01_1.pdf" to
// "SH01_3.pdf"), each once for the one record of CERT. Part 1 prints the
// SHARETYPEALLOTMENTS lines for the company in the caller's buffer and sets
// ARCOMPANYNAME; parts 2 and 3 print SHARETYPECAPITAL.
forms2009::FormOutcome FORM_SH01_PART1();
forms2009::FormOutcome FORM_SH01_PART2();
forms2009::FormOutcome FORM_SH01_PART3();

}  // namespace tq
