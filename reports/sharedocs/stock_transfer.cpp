/*
 * Prints a stock transfer form for the transfer number in TRANSFERNO. STOCK_TRANSFER runs the
 * margins hook if one is set and checks the selection. It then walks MOVEMENTS twice by company
 * and transfer number: first to count "Transfer" rows, then to read the transferor and transferee
 * sides. Once the dates and share counts agree, it fills the STOCK_* and presenter globals and
 * builds two bands. The first is the form, placed using the saved margins; the second is the stamp
 * duty certificate on a new page. Both print through DocumentRun over a one-item source. The
 * stock_transfer helpers build the refusal text, consideration wording and holder blocks.
 */
#include "reports/sharedocs/stock_transfer.h"

#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "functions/words/NUMBER2TEXT2.h"
#include "reports/sharedocs/dividend_calculation.h"
#include "reports/sharedocs/dividend_rules.h"
#include "reports/sharedocs/document_run.h"
#include "reports/sharedocs/holder.h"
#include "reports/sharedocs/layout.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace stock_transfer {

// Returns text for counts of 0, 1 or more than 2, and an empty string for exactly 2 (or a negative
// count). Example: count 3 and number "T1" gives "There are 3 transfers with a transfer no. of T1.
// In order to print ...".
std::string countRefusal(int count, std::string_view transferNo) {
  const std::string no = rt::clip(transferNo);
  const std::string tail = ". In order to print a stock transfer form there must be 2 entries.  The form will "
                           "therefore not be printed.";
  if (count > 2) return "There are " + std::to_string(count) + " transfers with a transfer no. of " + no + tail;
  if (count == 1) return "There is only 1 transfer with a transfer no. of " + no + tail;
  if (count == 0) return "There are no transfers with a transfer no. of " + no + tail;
  return {};
}

std::string considerationWords(const rt::Decimal& credited, const rt::Decimal& total, const rt::Decimal& perShare,
                               std::string_view paidRef) {
  // The payment reference is used only when the credited amount, the total and the per-share
  // amount are all zero; otherwise the words block stays empty.
  if (credited.isZero() && total.isZero() && perShare.isZero()) return rt::clip(paidRef);
  return {};
}

// The joint holder's line is left out when it clips to empty. The address text is appended as
// given, without clipping.
std::string holderBlock(std::string_view name, std::string_view joint, std::string_view addressText) {
  std::string out = rt::clip(name) + "\r\n";
  if (!rt::clip(joint).empty()) out += rt::clip(joint) + "\r\n";
  return out + std::string(addressText);
}

}  // namespace stock_transfer

namespace {

using namespace sharedocs;
using namespace sharedocs::layout;
using namespace stock_transfer;

// Shows the message and sets GLOBALRESPONSE to 2. Callers write "return refuseTransfer(...)" to
// stop printing at that point.
void refuseTransfer(const std::string& text, const std::string& title) {
  rt::message(text, title, rt::Icon::Exclamation, rt::BUTTON_OK);
  GLOBALRESPONSE = 2;
}

// One side of the transfer as found.
struct Side {
  // found tells which sides have been filled; the second walk fills from first and then to.
  bool found = false;
  int32_t date = 0;
  rt::Decimal shares;
  std::string name, joint, addressText;
  int32_t shareType = 0;
  rt::Decimal consideration;
  std::string words;
};

// Reads the movement currently loaded in MOV, so MOV must be positioned on a transfer row.
Side readSide() {
  Side s;
  s.found = true;
  s.date = MOV.DATE;
  s.shares = MOV.NOSHARES.value();
  s.shareType = MOV.SHARETYPEID;
  s.consideration = MOV.PAYABLE_TOTAL.value();
  s.words = considerationWords(MOV.AMOUNT_CREDITED.value(), MOV.PAYABLE_TOTAL.value(), MOV.PAYABLE_PER_SHARE.value(),
                               MOV.PAID_REF.clip());
  // The holder's name, joint name and address come from the member id on the movement.
  Holder h = readHolder(MOV.MEMBE_COMPANYRID.clip());
  s.name = h.name;
  s.joint = h.joint;
  s.addressText = h.addressText();
  return s;
}

}  // namespace

void STOCK_TRANSFER() {
  // The hook, when set, runs before any check. A CANCELFLAG it leaves as "Y" stops the print
  // below.
  if (hooks().margins) hooks().margins();
  PDF_SETTEMPFILENAME("Stock Transfer Form");
  rt::TableUse movements(MOVEMENTS), members(MEMBERS), persons(PERSON), types(SHARETYPES), companies(COMPANY),
      presenters(PRESENTERS), events(EVENTS);
  // A non-zero CANCEL2 means the selected entry is not a transfer.
  if (CANCEL2 != 0) {
    return refuseTransfer("The selected entry is not a Transfer - A Stock Transfer Form cannot therefore be printed",
                  "Non Transfer");
  }
  if (CANCELFLAG.clip() == "Y") {
    GLOBALRESPONSE = 2;
    return;
  }
  if (TRANSFERNO.blank())
    return refuseTransfer("No transfer selected.  The form will not be printed.", "No Transfer Selected");
  const int32_t company = currentCompany();
  const std::string number = TRANSFERNO.clip();
  // walk starts from setAt on COMPANYTRANSFERKEY with NOSHARES set to a large negative value. It
  // visits rows while the company matches and the transfer number matches ignoring case, and stops
  // at the first row that differs. If setAt fails, it visits nothing.
  auto walk = [&](const std::function<void()>& each) {
    MOVEMENTS.clear();
    MOV.COMPANYID = company;
    MOV.ALLOT_TRANSFER_NUMBER = number;
    MOV.NOSHARES = rt::Decimal::fromText("-9999999999999");
    if (MOVEMENTS.setAt(MOV.COMPANYTRANSFERKEY) != 0) return;
    while (MOVEMENTS.next() == 0 && MOV.COMPANYID == company && rt::equalNoCase(MOV.ALLOT_TRANSFER_NUMBER.clip(), number))
      each();
  };
  int count = 0;
  // The count includes unregistered transfers, but the second walk may skip them. So exactly 2 can
  // pass here and still end in the "Unregistered Transfer" refusal.
  walk([&] {
    if (MOV.TYPE.clip() == "Transfer") ++count;
  });
  if (count != 2) return refuseTransfer(countRefusal(count, number), count > 2 ? "Too many transfers" : "Too few transfers");
  Side from, to;
  walk([&] {
    // Unregistered movements are skipped unless INCLUDEUNREGISTEREDTX is 1.
    if (MOV.UNREGISTERED == 1 && GLO::INCLUDEUNREGISTEREDTX != 1) return;
    if (MOV.TYPE.clip() != "Transfer") return;
    if (!from.found) from = readSide();
    else if (!to.found) to = readSide();
  });
  if (!to.found)
    return refuseTransfer("The transfer with a transfer no. of " + number +
                      " is not registered, so the form will not be printed.  Tick \"Include unregistered transfers\" "
                      "to print it.",
                  "Unregistered Transfer");
  if (from.date != to.date)
    return refuseTransfer("The transferor date is " + rt::format(from.date, "@d6") + " whereas the transferee date is " +
                      rt::format(to.date, "@d6") + ".  The form will therefore not be printed.",
                  "Date Inconsistency");
  // The two share counts must be opposite in sign. Example: -100 and 100 pass; 100 and 100 are
  // refused.
  if (from.shares != -to.shares)
    return refuseTransfer("The transferor number of shares is " + from.shares.toString() +
                      " whereas the transferee number of shares is " + to.shares.toString() +
                      ".  The form will therefore not be printed.",
                  "No. Shares Inconsistency");
  STOCK_FROM_NAME = from.name;
  STOCK_FROM_NAME2 = from.joint;
  STOCK_TO_NAME = to.name;
  STOCK_TO_NAME2 = to.joint;
  // The transferee side supplies the share count, the consideration and the words printed on the
  // form.
  STOCK_NUMBER_SHARES = to.shares;
  STOCK_CONSIDERATION = to.consideration;
  NUMBERTOTEXT_DECIMAL = to.shares;
  NUMBER_IN_WORDS = NUMBER2TEXT2(NUMBERTOTEXT_DECIMAL.value(), 1);
  SHARETYPES.clear();
  SHA.SHARETYPEID = to.shareType;
  // When the share type is not found the record is cleared, so the description is blank and falls
  // back to TEMPSTRING cut to 50 characters.
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
  std::string shareType = SHA.DESCRIPTION.clip();
  if (shareType.empty()) shareType = rt::left(TEMPSTRING.clip(), 50);
  const std::string currency = currencyText(SHA.S_2.clip());

  // The company and the presenter's stamp.
  readCompany(company);
  // STOCK_CO_NAME is replaced only when the correspondence address is non-blank; otherwise it
  // keeps whatever value it already had.
  if (!rt::clip(COM.CORRESPADDRESS.str()).empty()) STOCK_CO_NAME = companyFullName();
  // The stamp globals are cleared first, so the stamp prints empty when there is no presenter, the
  // switch is off, or the lookup fails.
  A1 = A2 = A3 = PCODE = TEL = DXNUMBER = DXEXCHANGE = "";
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (COM.PRESENTER_ID != 0 && PRESENTER_FLAG == 1 && PRESENTERS.get(PRE.IDKEY) == 0) {
    A1 = PRE.NAME.clip() + " " + PRE.TRADE.clip();
    A2 = PRE.ADD1.clip();
    // When ADD2 is blank the third line is ADD3 alone.
    A3 = PRE.ADD2.blank() ? PRE.ADD3.clip() : PRE.ADD2.clip() + " " + PRE.ADD3.clip();
    PCODE = PRE.POSTCODE.clip();
    if (!PRE.TELEPHONE.blank()) TEL = "Tel. " + rt::left(PRE.TELEPHONE.clip(), 15);
    if (!PRE.DX_NUMBER.blank()) DXNUMBER = "DX No. " + PRE.DX_NUMBER.clip();
    // The DX Exchange line is cut to 35 characters, prefix included.
    if (!PRE.DX_EXCHANGE.blank()) DXEXCHANGE = rt::left("DX Exchange: " + PRE.DX_EXCHANGE.clip(), 35);
  }
  PDF_LONGDESCRIPTION = "Stock Transfer Form printed re: \r\n\r\nTransfer No. " + number + "\r\nTransfer of " +
                        to.shares.toString() + " " + shareType + "\r\nFrom:\r\n" + from.name + "\r\n" +
                        from.addressText + "\r\nTo:\r\n" + to.name + "\r\n" + to.addressText;

  // Local copies are taken because the bands hold pointers to them, and they stay alive until
  // run() returns.
  const std::string companyName = STOCK_CO_NAME.clip(),
                    consideration = rt::trimLeft(rt::format(to.consideration, "@N~" + currency + "~17.2b")),
                    words = to.words, inWords = NUMBER_IN_WORDS.clip(),
                    figures = rt::trimLeft(rt::format(to.shares, "@n16")),
                    fromBlock = holderBlock(from.name, from.joint, from.addressText),
                    toBlock = holderBlock(to.name, to.joint, to.addressText), a1 = A1.clip(), a2 = A2.clip(),
                    a3 = A3.clip(), pcode = PCODE.clip(), tel = TEL.clip(), dxNumber = DXNUMBER.clip(),
                    dxExchange = DXEXCHANGE.clip();

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(8);
  // Margins in inches become thousandths of an inch plus fixed offsets. Example: left 0.25 gives
  // 250+250 = 500; top 0.10 gives 100+330 = 430.
  report.bodyX = (LEFT_MARGIN.value() * rt::Decimal(1000)).toInt64() + 250;
  report.bodyY = (TOP_MARGIN.value() * rt::Decimal(1000)).toInt64() + 320 + 10;
  rr::Band p1{rr::BandKind::Detail};
  p1.x = 250;
  p1.h = 11000;
  // The label's height comes from the font size: 8 pt gives 133.3. Its width reaches x 7000, or is
  // 3000 when less than 500 would remain. Example: x 438 gives 6562, while x 6600 gives 3000.
  auto text = [&p1](const std::string& t, double x, double y, rr::FontSpec f = arial(8)) {
    p1.add(label(t, x, y, 0, f.size * 1000 / 72 * 1.2, f));
    p1.controls.back().w = 7000 - x > 500 ? 7000 - x : 3000;
  };
  text("STOCK", 438, 63, arial(14, BOLD));
  text("TRANSFER", 83, 302, arial(14, BOLD));
  text("FORM", 563, 542, arial(14, BOLD));
  p1.add(rule(1229, 1115, 5813));
  text("(Above this line for Registrars only)", 3156, 927);
  text("Consideration", 1313, 1177);
  p1.add(field(&consideration, 2396, 1167, 1521, 198, arial(10)));
  p1.add(block(&words, 1313, 1375, 2688, 833, arial(8)));
  p1.add(vrule(4031, 1115, 2219 - 1115));
  text("Certificate lodged with the Registrar", 4708, 1177);
  text("(For completion by the Registrar/Stock Exchange)", 4333, 1990);
  p1.add(rule(1240, 2219, 5813));
  text("Name of", 1313, 2281);
  text("Undertaking", 1313, 2427);
  p1.add(block(&companyName, 2646, 2260, 4625, 354, arial(10)));
  p1.add(vrule(2563, 2219, 5688 - 2219));
  p1.add(rule(1240, 2625, 5813));
  text("Description", 1313, 2698);
  text("of Security", 1313, 2844);
  p1.add(field(&shareType, 2646, 2771, 4250, 198, arial(10)));
  p1.add(rule(1229, 3063, 5813));
  const char* numberLines[] = {"Number or amount of", "Shares, Stock or other", "security and, in figures",
                               "column only, number",  "and denomination of",    "units, if any."};
  for (int i = 0; i < 6; ++i) text(numberLines[i], 1313, 3135 + i * 123);
  text("Words", 2646, 3135);
  p1.add(label("Figures", 5600, 3135, 890, 160, arial(8), rr::Align::Right));
  p1.add(block(&inWords, 2646, 3313, 2844, 583, arial(9)));
  p1.add(field(&figures, 5604, 3313, 1400, 200, arial(10), rr::Align::Right));
  text("(       units of         )", 5594, 3698, arial(8, 400 | 16384));
  p1.add(vrule(5531, 3073, 3938 - 3073));
  p1.add(rule(1240, 3927, 5813));
  const char* holderLines[] = {"Names of registered",     "holder(s) should be",     "given in full; the address",
                               "should be given where",   "there is only one holder.", "If the transfer is not",
                               "made by the registered",  "holder(s) insert also the", "name(s) and capacity",
                               "(e.g. Executor(s) of the", "person(s) making the",     "transfer."};
  for (int i = 0; i < 12; ++i) text(holderLines[i], 1313, 3969 + i * 142);
  p1.add(block(&fromBlock, 2646, 4010, 4385, 1635, arial(10)));
  p1.add(vrule(1229, 11, 5688 - 11));
  p1.add(rule(42, 5688, 7010));
  text("I/We hereby transfer the above security out of the name(s) aforsaid", 42, 5771);
  text("to the person(s) named below.", 42, 5906);
  text("Signature(s) of transferor(s)", 42 + 760, 6156);
  const std::string dots91(91, '.');
  for (int i = 0; i < 4; ++i) {
    const double ys[] = {6604, 6896, 7188, 7500};
    text(std::to_string(i + 1) + "   " + dots91, 42, ys[i]);
    // Each numbered signature line overrides the width the helper just set, fixing it at 3600.
    p1.controls.back().w = 3600;
  }
  text("A body corporate should execute this transfer under its common seal", 42, 7667);
  text("or otherwise in accordance with applicable statutory requirements.", 42, 7781);
  text("Stamp of Selling Broker(s) or, for transactions which are", 3969, 5771);
  text("not Stock Exchange transactions, of Agent(s), if any,", 3969, 5906);
  text("acting for the transferor(s).", 3969, 6042);
  const std::string* stamp[] = {&a1, &a2, &a3, &pcode, &tel, &dxNumber, &dxExchange};
  const double stampY[] = {6479, 6615, 6750, 6875, 7177, 7313, 7448};
  for (int i = 0; i < 7; ++i) p1.add(field(stamp[i], 3969, stampY[i], 2958, 198, arial(8, ITALIC)));
  text("Date   " + std::string(68, '.'), 3969, 7750);
  p1.add(vrule(3667, 5687, 7958 - 5687));
  p1.add(rule(42, 7958, 7010));
  const char* toLines[] = {"Full name(s) and full postal",     "address(es) (including country or,",
                           "if applicable, Postal District,",  "number) of the person(s) to whom",
                           "the security is transferred.",     "Please state title, if any, or",
                           "whether Mr. Mrs. or Miss."};
  for (int i = 0; i < 7; ++i) text(toLines[i], 42, 8010 + i * 125);
  text("Please complete in typewriting or", 42, 9177);
  text("in Block Capitals.", 42, 9302);
  p1.add(block(&toBlock, 2010, 8031, 4385, 1458, arial(10)));
  p1.add(vrule(1885, 7958, 9521 - 7958));
  p1.add(rule(52, 9521, 7010));
  p1.add(label("I/We request that such entries be made in the register as are necessary to give effect to this "
               "transfer.",
               -115, 9552, 7146, 198, arial(10), rr::Align::Centre));
  p1.add(rule(52, 9729, 7010));
  p1.add(vrule(3375, 9729, 1000));
  text("Stamp of Buying Brokers (if any)", 729, 9740);
  text("Stamp or name and address of person lodging this form", 3875, 9740);
  text("(if other than the Buying Brokers)", 4438, 9885);
  p1.add(label("Reference to the Registrar in this Form means the registrar or registration agent of the undertaking",
               83, 10708, 6885, 177, arial(8), rr::Align::Centre));
  p1.add(label("NOT the Registrar of Companies at Companies House.", 83, 10813, 6885, 177, arial(8), rr::Align::Centre));

  rr::Band p2{rr::BandKind::Detail};
  p2.x = 250;
  p2.h = 8100;
  // pageBefore puts the stamp duty certificate on its own page.
  p2.pageBefore = true;
  // t2 uses a fixed height of 180, 7 pt Arial, and a default width of 7400.
  auto t2 = [&p2](const std::string& t, double x, double y, int style = 400, double w = 7400) {
    p2.add(label(t, x, y, w, 180, arial(7, style)));
  };
  p2.add(label("FORM OF CERTIFICATE REQUIRED WHERE TRANSFER IS EXEMPT", 42, 52, 7396, 240, arial(10, BOLD),
               rr::Align::Centre));
  p2.add(label("FROM AD VALOREM STAMP DUTY AS BELOW THRESHOLD", 42, 208, 7396, 240, arial(10, BOLD),
               rr::Align::Centre));
  t2("(1) I/we certify that the transaction effected by this instrument does not form part of a larger transaction "
     "or series of",
     146, 792);
  t2("transactions in respect of which the amount or value, or aggregate amount or value, of the consideration "
     "exceeds £1,000.",
     146, 979);
  t2("(1) I/we confirm that (1) I/we have been duly authorised by the transferor to sign this certificate and that "
     "the facts",
     146, 1365);
  t2("of the transaction are within (1) my/our knowledge (2).", 146, 1542);
  t2("(1) Delete as appropriate.", 146, 2469, ITALIC);
  t2("(2) Delete second sentence if certificate is given by transferor or his solicitor.", 146, 2667, ITALIC);
  t2("Signature(s)", 146, 4490, ITALIC, 3000);
  t2("Description (\"Transferor\", \"Solicitor\", etc.)", 3771, 4490, ITALIC, 3600);
  for (double y : {4927.0, 5250.0, 5573.0, 5896.0}) {
    p2.add(rule(177, y, 2896));
    p2.add(rule(3771, y, 2896));
  }
  t2("Date", 146, 6250, ITALIC, 1000);
  p2.add(rule(177, 6740, 2896));
  t2("Notes", 146, 7125, BOLD, 1000);
  t2("(1)", 146, 7354, 400, 200);
  t2("If the above certificate has been completed, this transfer does not need to be submitted to the Stamp Office",
     375, 7354, 400, 7531);
  t2("but should be sent directly to the Company or its Registrars.", 375, 7510, 400, 7531);
  t2("(2)", 146, 7823, 400, 200);
  t2("If the above certificate is not completed, this transfer must be submitted to the Stamp Office and duly "
     "stamped.",
     375, 7823, 400, 7531);

  size_t one = 1;
  ListSource source("Cert", one);
  rr::View view(source);
  // Only the company is passed in the run options, and the title is empty.
  DocumentRun run(report, view, "", 1000, {.company = company});
  run.frame.recordsPerCycle = 1000;
  // p1 prints once for the single item, and p2 prints after it.
  run.frame.printRecord = [&](rr::Report& r) { r.print(p1); };
  run.frame.afterLast = [&](rr::Report& r) { r.print(p2); };
  run.run();
  // TEMPSTRING is cleared after the run, so its share description is not reused by a later print.
  TEMPSTRING = "";
}

namespace {
ProcedureRegistration regStockTransfer("STOCK_TRANSFER", [](const rt::ThreadParameters&) { STOCK_TRANSFER(); });
}  // namespace

}  // namespace tq
