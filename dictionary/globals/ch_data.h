#pragma once
// GLO:CH_DATA: the Companies House details of one company as last fetched,
// filled by the Companies House data requests and read by the company form
// and the data check. Shared by all threads: the batch data check and a
// company form's check never run at once (GLO:BULKDATACHECKRUNNING), and a
// form fills the group before it hands it on. GLO::CH_DATA = {} clears it.
#include <cstdint>

#include "runtime/core/text_value.h"

namespace tq {

struct CH_DATA_GROUP {
  rt::Text<160> COMPANYNAME;
  rt::Text<20> COMPANYNUMBER;
  rt::Text<50> ADDRESSLINE1;
  rt::Text<50> ADDRESSLINE2;
  rt::Text<50> ADDRESSLINE3;
  rt::Text<50> ADDRESSLINE4;
  rt::Text<50> ADDRESSLINE5;
  rt::Text<50> ADDRESSLINE6;
  rt::Text<50> ADDRESSLINE7;
  rt::Text<50> ADDRESSLINE8;
  rt::Text<50> ADDRESSCOUNTRY;
  rt::Text<50> COMPANYCATEGORY;
  rt::Text<50> COMPANYSTATUS;
  int32_t INCORPORATIONDATE = 0;  // day number
  rt::Text<10> ACCOUNTSACCOUNTREFDATE_MONTH;
  uint8_t ACCOUNTSACCOUNTREFDATE_DAY = 0;
  int32_t ACCOUNTSNEXTDUEDATE = 0;  // day number
  rt::Text<3> ACCOUNTSOVERDUE;
  int32_t ACCOUNTSLASTMADEUPDATE = 0;  // day number
  rt::Text<3> RETURNSOVERDUE;
  int32_t RETURNSLASTMADEUPDATE = 0;  // day number
  int32_t RETURNSNEXTDUEDATE = 0;  // day number
  int32_t RETURNSNEXTMADEUPTODATE = 0;  // day number
  rt::Text<100> SICCODESSICTEXT1;
  rt::Text<100> SICCODESSICTEXT2;
  rt::Text<100> SICCODESSICTEXT3;
  rt::Text<100> SICCODESSICTEXT4;
  int32_t LASTFULLMEMDATE = 0;  // day number
  uint8_t INLIQUIDATION = 0;
  rt::Text<50> ACCOUNTCATEGORY;
  rt::Text<5000> ADDRESS;
  rt::Text<50> CHTIMESTAMP;
};

}  // namespace tq

namespace GLO {

inline tq::CH_DATA_GROUP CH_DATA;

}  // namespace GLO
