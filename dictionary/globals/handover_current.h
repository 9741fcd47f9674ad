#pragma once
// The current company, person, officer, member and share class that a list
// hands to the window or report it starts, with the presenter block and the
// company password values.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

// Working flag (initially 1).
inline uint8_t FLAG = 1;

// Presenter block text for Companies House forms.
inline rt::Text<500> CHPRESENTER;

// The presenter's e-mail footer.
inline rt::Text<2000> PRESENTER_EMAILFOOTER;

// Client reference of the current company.
inline rt::Text<20> CLIENTREF;
inline rt::Text<20> FNAME_INITIALS;

// Logo picture file of the presenter printed on forms and letters.
inline rt::Text<100> LOGOFILE;

// Working address line 1.
inline rt::Text<50> T_ADD1;

// Working address line 2.
inline rt::Text<50> T_ADD2;

// Working address line 3.
inline rt::Text<50> T_ADD3;

// Working address line 4.
inline rt::Text<50> T_ADD4;

// Working address line 5.
inline rt::Text<50> T_ADD5;

// Member or member-company ID as text handed to member forms and reports.
inline rt::Text<50> MEMCOID;
inline rt::Text<20> TEMP_MEMBERID;

// Year end as text.
inline rt::Text<20> YEAR_END_TEXT;

// The practice's master password: when it is set and entered, it opens any password-protected
// company.
inline rt::Text<20> MASTER_PASSWORD;

// Notes text shown with the company password prompt.
inline rt::Text<400> PASSWORD_NOTES;
inline rt::Text<10> OTHER_MEMBER_ID;

// The company password the user typed (company passwords protect single companies).
inline rt::Text<20> ENTERED_PWRD;

// Company number text of the current company.
inline rt::Text<40> COMP_NUMBER;

// Name of the current company for windows and reports.
inline rt::Text<200> COMP_NAME;

// Registration number of the current company.
inline rt::Text<50> COMP_REG_NO;

// The current company ID as text, handed from the company list to the windows and reports it
// starts.
inline rt::Text<30> COID;

// First address line of the presenter or sender block on forms.
inline rt::Text<120> A1;

// Second address line of the presenter or sender block on forms.
inline rt::Text<120> A2;
inline rt::Text<120> A3;

// Postcode of the presenter block on forms.
inline rt::Text<35> PCODE;

// Telephone of the presenter block on forms.
inline rt::Text<20> TEL;

// DX number of the presenter on forms.
inline rt::Text<35> DXNUMBER;

// DX exchange of the presenter on forms.
inline rt::Text<35> DXEXCHANGE;

// Set while a lookup window selects a record.
inline rt::Text<1> LOOKUPFLAG;

// Officer name text (1000 characters).
inline rt::CString<1000> DIRNAME;

// The current share type (SHARETYPES) ID.
inline int32_t SHID = 0;

// Working date of the member and minutes windows.
inline int32_t M_TEMPDATE = 0;

// Working date.
inline int32_t TEMPDATE = 0;

// Working flag of the member and register windows.
inline uint8_t M_FLAG = 0;

// Company ID for which an event is added.
inline int32_t EVENT_COID = 0;

// Set while a form adds a new record.
inline int16_t INSERTMODE = 0;

// The current officer (DIRECTORS) ID handed between windows and forms.
inline int32_t DIRID = 0;

}  // namespace tq
