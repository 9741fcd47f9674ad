#pragma once
// The formation program's process-wide values: set once at start-up, the
// firm values at each opening of the list of instructions and when the firm
// account window saves. Plain values, written while no reader runs, except
// the thread numbers and the copy counter, which other threads read.
#include <atomic>
#include <cstdint>

#include "runtime/core/decimal.h"
#include "runtime/core/text_value.h"

namespace tq::ecorp {

inline rt::Text<20> VERSIONNUMBER;
inline rt::Text<255> PROGPATH;  // the program file, upper case
inline rt::Text<100> COHOUSEURL;  // the Companies House search address in force
inline int32_t QUELLONREQFIELDCOLOUR = 0;

// The firm's account (BWA) as the instruction forms and the search form read it.
struct FirmValues {
  rt::Text<100> name;
  rt::Text<50> address[5];
  rt::Text<20> account;
  rt::Text<100> email;
  rt::Text<50> tel, fax;
  rt::Text<20> parameters;
  rt::Text<200> defaultObjects;
  rt::Text<20> defaultObjectsRef;
  rt::Text<200> defaultArticles;
  rt::Text<20> defaultArticlesRef;
  int32_t priceMatrix = 0;
  int16_t hidePrices = 0;
};
inline FirmValues FIRMVALUES;

// The instruction the report prints.
inline rt::Text<200> coname;

// Raised by every successful copy; the list reloads when it sees it change.
inline std::atomic<int32_t> COPYCOUNTER{0};

// Threads of the single-instance windows (0 when none is open).
inline std::atomic<int> COMPANYLIST_THREAD{0};
inline std::atomic<int> UPDATEFIRM_THREAD{0};
inline std::atomic<int> FRAME_THREAD{0};

// The currency of company searches while an order form is open.
struct SearchCurrency {
  int32_t id = 0;
  rt::Text<50> description;
  rt::Text<20> symbol;
  rt::Decimal multiplier = 1;
  int16_t chargeVat = 1;
};
inline SearchCurrency ES_CURRENCY;

// The reply address of the agent's e-mails ("ecorp.ini", "Email", "Reply to").
inline constexpr const char* kEcorpIni = "ecorp.ini";
inline constexpr const char* kWindowIni = "ecorp.INI";

}  // namespace tq::ecorp

namespace tq::ecorp {

// Handed to AddFavourite by the order form before it starts the window.
inline rt::Text<100> FAVOURITE_DESCRIPTION;
inline std::atomic<int32_t> FAVOURITE_OPTIONID{0};

}  // namespace tq::ecorp
