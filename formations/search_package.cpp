/*
 * Turns a filled-in search order into a stored order row, two order files and an e-mail.
 * submitOrder drives the steps in order. It builds the summary text, stores the order under a
 * number taken from the BWA counter in one retried transaction, writes the company file and the
 * instruction file, and only when both are written does it send the mail with them attached.
 * writeFiles reads the description back from the thread's ALIAS_ECORPATION buffer that tryStore
 * filled, so it must follow a successful storeOrder on the same thread.
 */
#include "formations/search_package.h"

#include "dictionary/globals/mm.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/company_search/quarlow_company_csv.h"
#include "dictionary/tables/company_search/quarlow_instruction_csv.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/agent_settings.h"
#include "functions/mail/attached_mail.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/storage/transaction.h"

namespace tq::ecorp {

namespace {

// Appends `piece` to `text` after taking the trailing blanks off `text`.
void append(std::string& text, const std::string& piece) { text = rt::clip(text) + piece; }

// A zero amount prints as an empty string. orderSummary adds its own "Price not specified" line
// for a zero net price.
std::string packageAmount(const rt::Decimal& value) { return value.isZero() ? std::string() : value.toString(2); }

std::string cut(const std::string& s, size_t n) { return rt::cut(s, n); }

// The number of tries storeOrder makes when the table is locked or the counter row changed under
// it.
constexpr int kAttempts = 20;

}  // namespace

std::string dateAnswer(const RequirementSlot& slot) {
  // entry holds the day number as digits. Anything that reads as 0 or less gives an empty answer.
  int64_t day = rt::Decimal::fromText(slot.entry.clip()).toInt64();
  return day > 0 ? rt::format(day, "@d06") : std::string();
}

std::string fileAnswer(const RequirementSlot& slot) {
  switch (slot.typeInput) {
    case INPUT_DATE: return dateAnswer(slot);
    case INPUT_TICK: return slot.tickBox ? "1" : "0";
    default: return slot.entry.clip();
  }
}

std::string orderSummary(const SearchOrder& o, const std::string& firmName, const std::string& account,
                         const SearchCurrency& currency) {
  std::string t;
  append(t, "Firm: " + rt::clip(firmName) + "\r\n");
  append(t, "A/c No. " + rt::clip(account) + "\r\n\r\n");
  // The type, category and option titles are indented with arrows, one level per line.
  append(t, rt::clip(o.typeTitle) + "\r\n  -> " + rt::clip(o.categoryTitle) + "\r\n    -> " + rt::clip(o.optionTitle));
  append(t, "\r\n\r\nCharge: " + packageAmount(o.prices.net));
  append(t, "\r\nVAT:     " + packageAmount(o.prices.vat));
  append(t, "\r\nTotal:    " + packageAmount(o.prices.total()));
  append(t, "\r\n\r\n");
  if (o.prices.net.isZero()) append(t, "\r\n*** Price not specified - contact Brackwater ***");
  if (!currency.symbol.blank()) append(t, "\r\nCurrency = " + currency.symbol.clip() + "\r\n\r\n");
  // Only slots with a prompt are listed, in slot order. Text slots show the entry, date slots the
  // formatted day, and tick boxes "Ticked" or "Un-Ticked".
  for (const RequirementSlot& s : o.slots) {
    if (!s.inUse()) continue;
    const std::string prompt = s.prompt.clip();
    switch (s.typeInput) {
      case INPUT_TEXT: append(t, prompt + ":    " + s.entry.clip() + "\r\n"); break;
      case INPUT_DATE: append(t, prompt + ":    " + dateAnswer(s) + "\r\n"); break;
      case INPUT_TICK: append(t, prompt + (s.tickBox ? ":    Ticked\r\n" : ":    Un-Ticked\r\n")); break;
      default: break;
    }
  }
  return cut(t, 4000);
}

std::string orderReference(const std::string& account, int32_t number) {
  // For example, account "AB123 " with number 41 gives "AB123/41".
  return rt::clip(account) + "/" + std::to_string(number);
}

std::string storedDescription(const SearchOrder& o, const std::string& reference) {
  return cut(rt::clip(o.description) + " (E-S Ref. " + reference + ")", 200);
}

std::string storedOrderText(const SearchOrder& o, const std::string& reference, const std::string& summary,
                            int32_t today) {
  std::string text = "E-S Ref. " + reference + "\r\nOur Ref: " + rt::clip(o.ourRef) + "\r\nSubmitted on: " +
                     rt::format(today, "@d06") + "\r\n\r\n" + rt::clip(summary);
  // Special instructions, when present, go in front of the reference block so they come first.
  if (!rt::clip(o.specialInstructions).empty())
    text = "*** Special Instructions **\r\n" + rt::clip(o.specialInstructions) + "\r\n\r\n" + text;
  return cut(text, 4000);
}

std::string orderSubject(const std::string& firmName, const std::string& reference, const std::string& ourRef) {
  return "Search Instruction from " + rt::clip(firmName) + " (EF Ref. " + reference + ", Our ref. " +
         rt::clip(ourRef) + ")";
}

std::string orderMailText(const SearchOrder& o, const std::string& summary) {
  std::string text = "\r\nTo: The Brackwater Agency Ltd.\r\n\r\nWe hereby instruct you to perform the search, as per "
                     "details attached.\r\n\r\n";
  text += "\r\n\r\n" + rt::clip(summary);
  if (!rt::clip(o.specialInstructions).empty())
    text = "*** Special Instructions **\r\n" + rt::clip(o.specialInstructions) + "\r\n\r\n" + text;
  return cut(text, 9999);
}

namespace {

enum class Attempt { Stored, Again, Failed };

// One try: the counter raised and the order added, committed together.
Attempt tryStore(const SearchOrder& o, const std::string& summary, int32_t today, OrderNumber& out) {
  // Both the counter row and the order table are in the one transaction, so a number is only used
  // together with its order row.
  rt::Transaction t({&BWA, &ALIAS_ECORPATION}, 2);
  if (!t.status()) {
    // A lock counts as a reason to retry. Any other transaction error is reported and ends the
    // attempt.
    if (t.status().code == rt::kFileLocked) return Attempt::Again;
    RISAVEERROR(t.status());
    STANDARDWARNING(WARN_FRAMING_ERROR, "Update", "BWA");
    return Attempt::Failed;
  }
  BWA.clear();
  if (BWA.set() != rt::kNoError || BWA.next() != rt::kNoError) {
    RISAVEERROR(BWA);
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "BWA");
    return Attempt::Failed;
  }
  // The counter is raised in the buffer. putIfUnchanged then refuses the write if another station
  // changed the row since it was read.
  BWA.LASTINSTRUCTIONID = BWA.LASTINSTRUCTIONID + 1;
  if (int rc = BWA.putIfUnchanged(); rc != rt::kNoError) {
    // kRecordChanged means the counter moved under this attempt, so storeOrder tries again with a
    // freshly read row.
    if (rc == rt::kRecordChanged) return Attempt::Again;
    RISAVEERROR(BWA);
    STANDARDWARNING(WARN_UPDATE_ERROR, "BWA");
    return Attempt::Failed;
  }
  // The number, account and firm name come from the row just written, so the reference matches the
  // counter value this order got.
  out.number = BWA.LASTINSTRUCTIONID;
  out.account = BWA.BWAACCOUNT.clip();
  out.firmName = BWA.NAME.clip();
  const std::string reference = orderReference(out.account, out.number);
  ALIAS_ECORPATION.clear();
  // The order's ID is the new counter value. TYPEINSTRUCTION 1 marks a search order.
  A_EFO.ID = out.number;
  A_EFO.COMPANYNAME = storedDescription(o, reference);
  A_EFO.SUBMITTED = today;
  A_EFO.T1 = o.ourRef;
  A_EFO.TYPEINSTRUCTION = 1;
  A_EFO.INSTRUCTIONS = rt::clip(o.specialInstructions);
  A_EFO.SEARCHDESCRIPTION = storedOrderText(o, reference, summary, today);
  if (ALIAS_ECORPATION.add() != rt::kNoError) {
    tellInsertFailed(ALIAS_ECORPATION.errorCode(), ALIAS_ECORPATION.errorText());
    return Attempt::Failed;
  }
  if (t.commit() != rt::kNoError) {
    RISAVEERROR(t.status());
    STANDARDWARNING(WARN_UPDATE_ERROR, "ALIAS_Ecorpation");
    return Attempt::Failed;
  }
  return Attempt::Stored;
}

std::string fileName(const rt::Table& file) {
  const std::string path = file.fileName();
  // find_last_of returns npos when there is no '/', and npos + 1 wraps to 0, so a path with no
  // slash is returned whole.
  return path.substr(path.find_last_of('/') + 1);
}

// The order is stored, but its mail would lack a file: the user is told which.
bool notWritten(const OrderNumber& n, const rt::Table& file) {
  rt::message("The search order " + orderReference(n.account, n.number) +
                  " has been saved, but it has not been sent: the order file \"" + fileName(file) +
                  "\" could not be written (" + file.errorText() + ").||Nothing has been e-mailed to The Brackwater "
                  "Agency Ltd.",
              kOrderNotSentTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
  // Always false, so callers can return notWritten(...) directly.
  return false;
}

// The two order files; false (after the message) when a row was not written.
bool writeFiles(const SearchOrder& o, const OrderNumber& n) {
  const std::string reference = orderReference(n.account, n.number);
  // Both files are created before either is filled. If the first create fails, the second is not
  // attempted.
  for (rt::Table* file : {static_cast<rt::Table*>(&QUARLOW_COMPANY_CSV), static_cast<rt::Table*>(&QUARLOW_INSTRUCTION_CSV)})
    if (file->create() != rt::kNoError) return notWritten(n, *file);
  rt::TableUse company(QUARLOW_COMPANY_CSV);
  rt::TableUse instructions(QUARLOW_INSTRUCTION_CSV);
  QUARLOW_COMPANY_CSV.clear();
  ESC.FIRMACCOUNTNUMBER = n.account;
  ESC.FIRMNAME = n.firmName;
  ESC.EFILE_REF = reference;
  ESC.TYPE_ID = o.typeId;
  ESC.CATEGORY_ID = o.categoryId;
  ESC.OPTION_ID = o.optionId;
  ESC.PRICE_NET = o.prices.net;
  ESC.PRICE_VAT = o.prices.vat;
  // Copies the description from the order row that tryStore left in the ALIAS_ECORPATION buffer.
  ESC.DESCRIPTION = A_EFO.COMPANYNAME.clip();
  ESC.OURREF = rt::clip(o.ourRef);
  ESC.SPECIALINSTR = rt::clip(o.specialInstructions);
  ESC.EMAIL_ADDRESS = rt::clip(o.replyEmail);
  ESC.CURRENCY_ID = ES_CURRENCY.id;
  ESC.CURRENCY_DESCR = ES_CURRENCY.description;
  ESC.CURRENCY_SYMBOL = ES_CURRENCY.symbol;
  ESC.CURRENCY_MULT = ES_CURRENCY.multiplier;
  if (QUARLOW_COMPANY_CSV.add() != rt::kNoError) return notWritten(n, QUARLOW_COMPANY_CSV);
  // Writes one instruction row per slot in use, keyed by the required field and the option. Date
  // and tick answers go through fileAnswer.
  for (const RequirementSlot& s : o.slots) {
    if (!s.inUse()) continue;
    QUARLOW_INSTRUCTION_CSV.clear();
    ESI.REQUIREDFIELDID = s.requiredFieldId;
    ESI.OPTIONID = o.optionId;
    ESI.DESCRIPTION = s.prompt;
    ESI.ANSWER = fileAnswer(s);
    if (QUARLOW_INSTRUCTION_CSV.add() != rt::kNoError) return notWritten(n, QUARLOW_INSTRUCTION_CSV);
  }
  return true;
}

void sendMail(const SearchOrder& o, const OrderNumber& n, const std::string& summary) {
  const std::string reference = orderReference(n.account, n.number);
  // FROM and DATE are blanked before each mail so no earlier values carry over.
  MM::FROM = "";
  MM::DATE = "";
  MM::TOADDRESS = agentSearchMailbox();
  // The subject uses FIRMVALUES.name, not the BWA name stored with the order.
  MM::SUBJECT = orderSubject(FIRMVALUES.name.clip(), reference, o.ourRef);
  MM::MESSAGETEXT = orderMailText(o, summary);
  std::vector<MailFile> files;
  // Attaches the two work files set by setWorkFileNames. Each is named by the part of its path
  // after the last '/'.
  for (const auto* path : {&FIL::ES_COMP, &FIL::ES_INSTR}) {
    const std::string file = path->clip();
    files.push_back({file.substr(file.find_last_of('/') + 1), file});
  }
  sendAttachedMail(files);
}

}  // namespace

OrderNumber storeOrder(const SearchOrder& o, const std::string& summary, int32_t today) {
  // Both tables stay open across every attempt, because tryStore does not open them itself.
  rt::TableUse bwa(BWA);
  rt::TableUse orders(ALIAS_ECORPATION);
  OrderNumber n;
  for (int i = 0; i < kAttempts; ++i) {
    switch (tryStore(o, summary, today, n)) {
      case Attempt::Stored: return n;
      case Attempt::Failed: return OrderNumber{};
      // The number is cleared and the thread yields before the next try, so a try that fails
      // part-way leaves no number behind.
      case Attempt::Again: n = OrderNumber{}; rt::yieldThread(); break;
    }
  }
  // Reached only after all 20 tries hit a lock or a changed counter. It is reported as a lock
  // failure.
  RISAVEERROR(rt::storageFailure(rt::kFileLocked));
  STANDARDWARNING(WARN_FRAMING_ERROR, "Update", "BWA");
  return OrderNumber{};
}

bool submitOrder(const SearchOrder& o, int32_t today) {
  // The reply address is saved before the store, so it is kept even when the order cannot be
  // stored.
  rt::putIni("Email", "Reply to", rt::clip(o.replyEmail), kEcorpIni);
  // The summary is built before the order number exists, so it holds no reference. The reference
  // is added by storedOrderText and the mail subject.
  const std::string summary = orderSummary(o, FIRMVALUES.name.clip(), FIRMVALUES.account.clip(), ES_CURRENCY);
  const std::string folder = rt::currentFolder();
  OrderNumber n = storeOrder(o, summary, today);
  if (n.number == 0) return false;
  // When a file cannot be written, the mail is skipped but true is still returned, because the
  // order is stored.
  if (writeFiles(o, n)) sendMail(o, n, summary);
  // Sets back the folder recorded before the store.
  rt::setCurrentFolder(folder);
  return true;
}

}  // namespace tq::ecorp
