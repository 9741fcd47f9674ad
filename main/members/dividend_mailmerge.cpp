/*
 * Writes the dividend mail-merge file: a header record of fixed column names, then one record per
 * SORT line whose net dividend rounds to something other than zero, each built from that line's
 * member and person. DividendsMailmergeExport picks the folder and builds the path. It removes the
 * old file and fills SORT through PROCESSDIVIDENDS under the workstation lock. It then loads the
 * dividend's share class and drives the same header and line steps through runRecordsProcess,
 * which shows progress. writeDividendMergeLines repeats those steps without a window, over SORT
 * and SHA as the caller left them. All of this shares the global record buffers (SOR, MEM, PER,
 * COM, SHA, XMDIV) and the WARRANT_ globals, so the member and class must be read before
 * fillDividendMergeLine copies from them.
 */
#include "main/members/dividend_mailmerge.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/xmailmergedivis.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "functions/paths/REMOVEFILE.h"
#include "main/common/ShellOpenFile.h"
#include "main/members/dividend_rules.h"
#include "main/process/records_process.h"
#include "reports/registers/workstation_lock.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq {

namespace members {

namespace {

// Parses a SORT text field, after rt::clip, as a decimal for arithmetic.
rt::Decimal number(const auto& text) { return rt::Decimal::fromText(rt::clip(text.str())); }

// The member of the SORT line and its person; cleared buffers when missing.
void readMemberOfLine() {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = SOR.S1.clip();
  // On a miss the buffer is cleared again, so the record gets blank member fields instead of the
  // key just set.
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != rt::kNoError) MEMBERS.clear();
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  // A member without a person (PERSONID 0) is not looked up, and a failed lookup also leaves
  // PERSON empty, so the name and address fields stay blank.
  if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != rt::kNoError) PERSON.clear();
}

}  // namespace

// The folder, "companies", the company's folder name and "dividend.csv" are joined in that order,
// for example <folder>/companies/<companyFolderName(name)>/dividend.csv.
std::string dividendMergeFile(const std::string& mergeFolder, const std::string& companyName) {
  return rt::joinPath(rt::joinPath(rt::joinPath(mergeFolder, "companies"), companyFolderName(companyName)),
                      "dividend.csv");
}

// Names each column through the same layout as the data records, so the header has the same field
// order as every line. Clearing first leaves any unnamed field empty.
void fillDividendMergeHeader() {
  XMAILMERGEDIVIS.clear();
  auto& x = XMDIV;
  x.FOLIO = "Member_Folio", x.MEMBER_TITLE = "Member_Title", x.MEMBER_FORENAMES = "Member_Forenames";
  x.MEMBER_SURNAME = "Member_Surname", x.MEMBER2_TITLE = "Joint_Member_Title";
  x.MEMBER2_FORENAMES = "Joint_Member_Forenames", x.MEMBER2_SURNAME = "Joint_Member_Surname";
  x.ADD1 = "Address_1", x.ADD2 = "Address_2", x.ADD3 = "Address_3", x.ADD4 = "Address_4", x.ADD5 = "Address_5";
  x.COMPANYNAME = "Company_Name_Abbrev", x.COMPANYLONGNAME = "Company_Name_Full", x.DATEPAID = "Date_Paid";
  x.DATEEXDIV = "Date_Regd", x.DESCRIPTION = "Description", x.SIGNEDBY = "Signed_By";
  x.SHAREDESCRIPTION = "Shareclass_description", x.PAYABLEPERSHARE = "Divi_Per_Share", x.TAXRATE = "Tax_Rate";
  x.NUMBERSHARES = "Number_Shares_Held", x.TOTALNETDIVI = "Net_Dividend_Figures";
  x.TOTALNETDIVI_PADDED = "Net_Dividend_*Padded", x.TOTALTAXCREDIT = "Tax_Credit";
  x.NETINWORDS = "Net_Pounds_words", x.NET_PENCEVALUE = "Net_Pence_figures", x.NETWORDS_UNITS = "Net_Units";
  x.NETWORDS_TENS = "Net_Tens", x.NETWORDS_HUNDREDS = "Net_Hundreds", x.NETWORDS_THOUSANDS = "Net_Thousands";
  x.NETWORDS_TENTHOUSANDS = "Net_TenThousands", x.NETWORDS_HUNDREDTHOUSANDS = "Net_HundredThousands";
  x.NETWORDS_MILLIONS = "Net_Millions", x.PAYEENAME = "Payee_Name", x.SHAREHOLDERNAME = "Shareholder_Name";
  x.DIVIPAIDTO = "Divi_Paid_To_Narrative", x.BACSREF = "BACS_Ref", x.SORTCODE = "Sort_Code";
  x.ACCOUNTNO = "Account_No", x.AUTHORISEDSIGNATORYSURNAME = "Authorised Signatory Surname";
  x.AUTHORISEDSIGNATORYFORENAMES = "Authorised Signatory Forenames";
}

// Clearing first matters: fields set only in some cases, such as the authorised signatory, stay
// blank on the other lines. Every text goes through oneLine so that a stored line break cannot
// split a CSV record.
void fillDividendMergeLine() {
  XMAILMERGEDIVIS.clear();
  auto& x = XMDIV;
  const auto& p = PER;
  const auto& m = MEM;
  auto line = [](const std::string& s) { return oneLine(s); };
  x.FOLIO = line(m.MEMBERID.clip());
  x.MEMBER_TITLE = line(p.TITLE.clip()), x.MEMBER_FORENAMES = line(p.FORENAMES.clip());
  x.MEMBER_SURNAME = line(p.SURNAME.clip());
  x.MEMBER2_TITLE = line(m.USER_1.clip()), x.MEMBER2_FORENAMES = line(m.USER_2.clip());
  x.MEMBER2_SURNAME = line(m.USER_3.clip());
  std::string add1 = p.ADDRESS1.clip();
  for (const std::string& more : {p.ADDRESS2.clip(), p.ADDRESS3.clip()})
    if (!more.empty()) add1 += ", " + more;
  x.ADD1 = line(add1), x.ADD2 = line(p.ADDRESSTOWN.clip()), x.ADD3 = line(p.ADDRESSCOUNTY.clip());
  x.ADD4 = line(p.ADDRESSPOSTCODE.clip()), x.ADD5 = line(p.ADDRESSCOUNTRY.clip());
  x.COMPANYNAME = line(COM.NAME.clip());
  // The full company name is the first 160 characters of CORRESPADDRESS, falling back to NAME when
  // that is blank.
  const std::string longName = rt::clip(rt::cut(COM.CORRESPADDRESS.str(), 160));
  x.COMPANYLONGNAME = line(longName.empty() ? COM.NAME.clip() : longName);
  x.DATEPAID = rt::format(int64_t(WARRANT_PAY_DATE), "@d06b"), x.DATEEXDIV = rt::format(int64_t(TO_DATE), "@d06b");
  x.DESCRIPTION = line(WARRANT_DESCRIPTION.clip()), x.SIGNEDBY = line(WARRANT_SIGNED_BY.clip());
  x.SHAREDESCRIPTION = line(SHA.DESCRIPTION.clip());

  // SORT carries the net dividend in S3, the shares held in S2 and the tax credit in S4. The net
  // is rounded to pence before any use.
  const rt::Decimal net = number(SOR.S3).round(2), shares = number(SOR.S2), credit = number(SOR.S4);
  // Per-share amount to eight decimals, left empty for zero shares to avoid dividing by zero, for
  // example 12.50 over 250 shares gives 0.05.
  x.PAYABLEPERSHARE = shares.isZero() ? std::string() : figures(net / shares, "@n-20.8");
  x.TAXRATE = figures(WARRANT_TAX_RATE.value(), "@n-7.2") + "%";
  // The share count is copied as its SORT text, not reformatted.
  x.NUMBERSHARES = SOR.S2.clip();
  x.TOTALNETDIVI = moneyText(net), x.TOTALNETDIVI_PADDED = paddedMoneyText(net), x.TOTALTAXCREDIT = moneyText(credit);
  const NetInWords w = netInWords(net);
  x.NETINWORDS = w.pounds, x.NET_PENCEVALUE = w.pence, x.NETWORDS_UNITS = w.units, x.NETWORDS_TENS = w.tens;
  x.NETWORDS_HUNDREDS = w.hundreds, x.NETWORDS_THOUSANDS = w.thousands, x.NETWORDS_TENTHOUSANDS = w.tenThousands;
  x.NETWORDS_HUNDREDTHOUSANDS = w.hundredThousands, x.NETWORDS_MILLIONS = w.millions;

  // The joint holder is taken from USER_1 to USER_3, for example "Mr John Smith" and "Mrs Jane
  // Smith" give "Mr John Smith & Mrs Jane Smith".
  const std::string holder =
      shareholderName(joinedName(p.TITLE.view(), p.FORENAMES.view(), p.SURNAME.view()),
                      joinedName(m.USER_1.view(), m.USER_2.view(), m.USER_3.view()));
  const std::string payee = line(m.PAYEENAME.clip());
  x.SHAREHOLDERNAME = holder;
  // Without a separate payee, the payee is the shareholder and the paid-to narrative is empty.
  x.PAYEENAME = payee.empty() ? holder : payee;
  x.DIVIPAIDTO = payee.empty() ? std::string() : "(Dividend paid to: " + payee + ")";
  x.BACSREF = line(m.BACSREF.clip()), x.SORTCODE = line(m.SORTCODE.clip()), x.ACCOUNTNO = line(m.ACCOUNTNO.clip());
  // The signatory columns are filled only for a person whose CORPORATE_INDICATOR is 1.
  if (p.CORPORATE_INDICATOR == 1) {
    x.AUTHORISEDSIGNATORYSURNAME = line(p.COMPANY_PERSON_SURNAME.clip());
    x.AUTHORISEDSIGNATORYFORENAMES = line(p.COMPANY_PERSON_FORENAMES.clip());
  }
}

// Precondition: SORT and SHA are already filled. A failed header add returns 0 exported with the
// error. If SORT cannot be positioned, the result holds the header only. A failed line add returns
// the count written before it.
DividendMergeResult writeDividendMergeLines() {
  DividendMergeResult r;
  rt::TableUse members(MEMBERS), person(PERSON), sort(SORT), file(XMAILMERGEDIVIS);
  fillDividendMergeHeader();
  if (XMAILMERGEDIVIS.add() != rt::kNoError) return {0, true, XMAILMERGEDIVIS.errorText()};
  SORT.clear();
  if (SORT.set(SOR.S1_A_KEY) != rt::kNoError) return r;
  while (SORT.next() == rt::kNoError) {
    // Lines whose net rounds to zero, such as 0.004, are skipped and not counted.
    if (number(SOR.S3).round(2).isZero()) continue;
    readMemberOfLine();
    fillDividendMergeLine();
    if (XMAILMERGEDIVIS.add() != rt::kNoError) return {r.exported, true, XMAILMERGEDIVIS.errorText()};
    ++r.exported;
  }
  return r;
}

}  // namespace members

namespace {

// Reports how many records were written before the failure. A blank error text is replaced by a
// generic sentence.
void tellFailure(long long exported, const std::string& error) {
  rt::message("The mailmerge file " + rt::clip(MERGEFILE.str()) + " could not be written: " +
                  (rt::clip(error).empty() ? std::string("a line could not be added.") : rt::clip(error)) +
                  "||The export stopped after " + std::to_string(exported) + " records.",
              "Export Error", rt::Icon::Hand, rt::BUTTON_OK);
}

// The dividend's share class, for the class description of every line.
void readDividendClass() {
  SHARETYPES.clear();
  SHA.SHARETYPEID = WARRANT_SHARE_TYPEID;
  // An unknown share class leaves SHA cleared, so every line's class description is blank.
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != rt::kNoError) SHARETYPES.clear();
}

}  // namespace

void DividendsMailmergeExport() {
  // Cancelling the chooser ends the export before anything is written. The chosen folder is then
  // read back from GLO::DEFAULTMERGEFOLDER.
  if (!CHOOSEFOLDER("Please select a folder for your mailmerge data files.", GLO::DEFAULTMERGEFOLDER)) return;
  const std::string folder = rt::clip(GLO::DEFAULTMERGEFOLDER.str());
  MERGEFILE = members::dividendMergeFile(folder, COMP_NAME.clip());
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be made does not stop the
  // export here.
  std::filesystem::create_directories(std::filesystem::path(MERGEFILE.str()).parent_path(), ec);
  // A true result from REMOVEFILE ends the export before the lock is taken or anything is written.
  if (REMOVEFILE(MERGEFILE.str())) return;

  // The result lives outside the locked block, so the final report is shown after the lock is
  // released.
  members::DividendMergeResult r;
  {
    // The workstation's SORT is filled and read under the workstation lock,
    // so no other run rewrites it between the two.
    registers::WorkstationLock lock;
    rt::TableUse company(COMPANY), members(MEMBERS), person(PERSON), classes(SHARETYPES), sort(SORT),
        file(XMAILMERGEDIVIS);
    // PROCESSDIVIDENDS fills SORT, then the class is read and the header written, in that order,
    // before any line.
    callProcedure(proc::PROCESSDIVIDENDS);
    readDividendClass();
    members::fillDividendMergeHeader();
    if (XMAILMERGEDIVIS.add() != rt::kNoError) {
      tellFailure(0, XMAILMERGEDIVIS.errorText());
      return;
    }
    RecordsProcess p;
    p.procedure = "DividendsMailmergeExport";
    p.text = "Extracting Data";
    p.tableName = "Sort";
    // The record count of SORT sets the progress total, although zero-net lines are skipped.
    p.total = SORT.records();
    SORT.clear();
    // A failed positioning is passed on as `started` rather than ending the export here.
    const bool started = SORT.set(SOR.S1_A_KEY) == rt::kNoError;
    runRecordsProcess(p, SORT, started, [&r] {
      if (r.failed) return;  // after a failed add nothing more is written
      if (members::number(SOR.S3).round(2).isZero()) return;
      members::readMemberOfLine();
      members::fillDividendMergeLine();
      if (XMAILMERGEDIVIS.add() != rt::kNoError) {
        r.failed = true;
        r.error = XMAILMERGEDIVIS.errorText();
        return;
      }
      ++r.exported;
    });
  }
  if (r.failed) {
    tellFailure(r.exported, r.error);
    return;
  }
  // Choosing the first button, "Open File...", opens the written file. "Finish" just closes the
  // message.
  if (rt::message(std::to_string(r.exported) + " records exported to: " + rt::clip(MERGEFILE.str()) +
                      "||Click 'Open File...' to view the contents of the generated mailmerge file, or just "
                      "click 'Finish' to close this message.",
                  "Finished", rt::Icon::Information, "Open File...|Finish", 2) == 1)
    ShellOpenFile(0, MERGEFILE.str(), 0);
}

// Registers the export under its procedure name. The thread parameters are ignored.
static ProcedureRegistration dividendMergeRegistration(proc::DividendsMailmergeExport,
                                          [](const rt::ThreadParameters&) { DividendsMailmergeExport(); });

}  // namespace tq
