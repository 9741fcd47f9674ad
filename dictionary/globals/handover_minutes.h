#pragma once
// Values of the minutes wizard, minutes printing and the auditor details
// printed on forms.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

inline uint8_t MINUTES_WIZARD_ACCOUNTS = 1;
inline uint8_t MINUTES_WIZARD_DIVIS = 1;
inline uint8_t MINUTES_WIZARD_TRANS = 1;
inline uint8_t MINUTES_WIZARD_ALLOTS = 1;
inline uint8_t MINUTES_WIZARD_APPDIRS = 1;
inline uint8_t MINUTES_WIZARD_RESIGDIRS = 1;
inline uint8_t MINUTES_WIZARD_FLAG = 1;
inline rt::Text<64000> MINUTES_NARRATIVE;
inline rt::Text<25000> MIN_NARRATIVE;
inline rt::Text<50> MIN_SUBJECT;
inline rt::Text<50> MIN_DESCRIPTION;
inline rt::Text<50> MIN_PLACEHELD;
inline rt::Text<200> MINUTES_WIZARD_SECRETARY;
inline rt::Text<300> MINUTES_WIZARD_DIVIS_PROPOSED_TEXT;

// Minutes value: auditors name.
inline rt::Text<50> MINUTES_AUDITORSNAME;

// Auditor details for forms: name.
inline rt::Text<75> AUDITOR_NAME;

// Auditor details for forms: firm.
inline rt::Text<20> AUDITOR_FIRM;

// Auditor details for forms: address line 1.
inline rt::Text<75> AUDITOR_A1;

// Auditor details for forms: address line 2.
inline rt::Text<75> AUDITOR_A2;

// Auditor details for forms: town.
inline rt::Text<75> AUDITOR_TOWN;

// Auditor details for forms: county.
inline rt::Text<50> AUDITOR_COUNTY;

// Auditor details for forms: postcode.
inline rt::Text<20> AUDITOR_PCODE;
inline rt::Text<50> M1;
inline rt::Text<50> M2;
inline rt::Text<50> M3;
inline int32_t NEWAGMNO = 0;

// Auditor details for forms: date removed.
inline int32_t AUDITOR_DATEREM = 0;

// Auditor details for forms: date resigned.
inline int32_t AUDITOR_DATERES = 0;
inline uint8_t NO_MINUTES_FLAG = 0;
inline int32_t NO_PROXIES = 0;

// Minutes value: last AGM number.
inline int32_t MINUTES_LASTAGMNO = 0;

// Minutes value: accounts date.
inline int32_t MINUTES_ACCOUNTSDATE = 0;
inline uint8_t MINUTES_WIZARD_DIVIS_PROPOSED = 0;
inline uint8_t AGM_MINUTE_FLAG = 0;
inline int32_t MINUTES_WIZARD_SECRETARYFLAG = 0;

}  // namespace tq
