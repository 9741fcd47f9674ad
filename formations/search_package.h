#pragma once
// The company-search order: its summary text, its number from the firm
// account's counter, its row of ECORPATION (type 1), the two order files
// "es_comp.exp" and "es_instr.exp", and the e-mail that carries them to the
// agent's search mailbox.
#include <cstdint>
#include <string>

#include "formations/search_catalogue.h"

namespace tq::ecorp {

struct SearchOrder {
  int32_t typeId = 0, categoryId = 0, optionId = 0;
  std::string typeTitle, categoryTitle, optionTitle;
  Prices prices;  // in the firm's currency
  RequirementSlots slots{};
  std::string description;  // LOC:DESCRIPTION, 180
  std::string ourRef;       // EFO:T1, 200
  std::string specialInstructions;  // 1000
  std::string replyEmail;           // 200
};

// The summary (INSTRUCTIONTEXT, at most 4000 characters) of the order for the
// firm `firmName` with account `account`.
std::string orderSummary(const SearchOrder& order, const std::string& firmName, const std::string& account,
                         const SearchCurrency& currency);

// A date slot's answer as the files and the summary show it (dd/mm/yyyy, blank
// for no date); a tick box "1" or "0" in the file.
std::string dateAnswer(const RequirementSlot& slot);
std::string fileAnswer(const RequirementSlot& slot);

// The title of the message that an order was stored but not sent.
inline constexpr const char* kOrderNotSentTitle = "Search Instruction Not Sent";

struct OrderNumber {
  int32_t number = 0;       // 0 when the order could not be stored
  std::string account;      // BWA:BWAACCOUNT, clipped
  std::string firmName;     // BWA:NAME, clipped
};

// Raises BWA:LASTINSTRUCTIONID and adds the order row in one transaction, so
// that two stations never share a number. The order row is the thread's
// ALIAS_ECORPATION buffer, filled here from `order`, `summary` and `today`.
// Failures are shown; the number is 0 then and nothing was written.
OrderNumber storeOrder(const SearchOrder& order, const std::string& summary, int32_t today);

// The whole submission: the reply address to "ecorp.ini", the order stored,
// the two files written and the e-mail handed to the mail program. False
// when the order could not be stored (nothing is sent then). When a file
// cannot be written the order stays stored and the e-mail is not sent: a
// message (kOrderNotSentTitle) names the file.
bool submitOrder(const SearchOrder& order, int32_t today);

// The texts of a stored order (for tests and the form).
std::string orderReference(const std::string& account, int32_t number);  // "AB123/41"
std::string storedDescription(const SearchOrder& order, const std::string& reference);
std::string storedOrderText(const SearchOrder& order, const std::string& reference, const std::string& summary,
                            int32_t today);
std::string orderSubject(const std::string& firmName, const std::string& reference, const std::string& ourRef);
std::string orderMailText(const SearchOrder& order, const std::string& summary);

}  // namespace tq::ecorp
