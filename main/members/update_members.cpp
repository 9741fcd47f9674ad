/*
 * Runs the member form: a tabbed window to insert, change, view or delete one member of a company,
 * with the member's share movements, share totals, certificate log and dividend options.
 * UpdateMembers reads the request and the user's rights and prepares the MEMBERS buffer and the
 * hand-over globals. It then either deletes at once (request 3) or runs MemberForm through
 * runWindow, and endForm runs the follow-up check and answers in GLOBALRESPONSE. Inside the form
 * every list action rebuilds its paged view and repaints, and calls out to other forms keep and
 * restore the MEMBERS and COMPANY buffers around them.
 */
#include "main/members/update_members.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/form_rights.h"
#include "main/integrity/ri_snapshot.h"
#include "main/common/standard_warning.h"
#include "main/members/change_member_folio.h"
#include "main/members/folio_rules.h"
#include "main/members/form42_rules.h"
#include "main/members/holdings_rules.h"
#include "main/members/member_form_controls.h"
#include "main/members/member_save.h"
#include "main/members/service_address_rules.h"
#include "main/members/service_address_window.h"
#include "main/members/update_movements.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using rt::ui::Kind;
// The bit values follow the order of the names, Access 1, Save 2, Insert 4 and Delete 8, and are
// tested against the mask from askRights.
constexpr const char* kRightsList = "Access|Save|Insert|Delete";
enum Right : uint32_t { ACCESS = 1, SAVE = 2, INSERT = 4, DELETE = 8 };
// Company types, compared in full, whose share and dividend tabs windowOpened disables.
constexpr const char* kNoShareCapital[] = {"Private Unlimited Company without Share Capital",
                                           "Private Company Limited by Guarantee (exempt)",
                                           "Private Company Limited by Guarantee (no share cap)"};

// The control keeps a reference to the field, so the field has to outlive the window.
template <size_t N>
void bindText(rt::ui::Control& c, rt::Text<N>& t) {
  c.use([&t] { return t.clip(); }, [&t](const std::string& v) { t = v; });
}
// Shown with picture @d06b; an entry that deformats to nothing stores 0, no date.
void bindDate(rt::ui::Control& c, int32_t& d) {
  c.use([&d] { return rt::format(int64_t(d), "@d06b"); },
        [&d](const std::string& v) {
          const std::string days = rt::deformat(v, "@d06");
          d = days.empty() ? 0 : std::atoi(days.c_str());
        });
}
// Shown as an int; text that atoi cannot read stores 0.
template <class T>
void bindNumber(rt::ui::Control& c, T& n) {
  c.use([&n] { return std::to_string(int(n)); }, [&n](const std::string& v) { n = T(std::atoi(v.c_str())); });
}

struct MemberForm {
  rt::ui::Window w{"Update Member", "UpdateMembers"};
  // request: 1 insert, 2 change, 3 delete, 6 view only. response starts at 2, cancelled.
  int request = 0, response = 2;
  // All bits until UpdateMembers sets it from askRights.
  uint32_t rights = ~0u;
  members::MemberSave save;
  // personMissing blocks saving until a person is selected, drillDown hides the personal details
  // button, and saved stops the cancel prompt on close.
  bool personMissing = false, drillDown = false, saved = false;
  // Dates as they were on entry; endForm compares them to decide on the director's interest check.
  int32_t enteredAtStart = 0, ceasedAtStart = 0;
  std::string address, notes, heading;
  // Share Transactions
  rt::ui::ListRows holdingRows, classRows, typeRows, certRows;
  common::PagedList<> holdings{common::PagedView{}};
  common::PagedList<> certlog{common::PagedView{}};
  members::HoldingsOrder order = members::HoldingsOrder::ShareDescription;
  bool descending = false;
  // 1 shows movements of all dates, 0 only those as at asAt.
  int showAll = 1;
  int32_t asAt = rt::today();
  // summary "1" shows totals by share type and "2" by transaction type. totalShares is the
  // registered total that endForm checks against a cessation date.
  std::string summary = "1", totalText, notice;
  rt::Decimal totalShares;

  // Key that ties movements and certificate log entries to this member.
  std::string link() const { return MEM.MEMBER_COMPANYID.clip(); }

  // --- the person and the address ------------------------------------------------

  bool checkPerson() {
    // Reads the member's person into PER. A zero or missing person clears PER and PERSONID, shows
    // Select Person, disables the details button and sets personMissing, so completeSave refuses
    // to write until a person is chosen.
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (MEM.PERSONID != 0 && PERSON.get(PER.BYPERSONID) == 0) return true;
    PERSON.clear();
    MEM.PERSONID = 0;
    w.unhide(MB_SELECT_PERSON);
    w.disable(MB_PERSON_DETAILS);
    rt::message("The \"Person\" that this entry refers to is missing.  Please select a new Person.",
                "Missing Information", rt::Icon::Hand, rt::BUTTON_OK);
    personMissing = true;
    return false;
  }

  // Joins the first seven values with line breaks, dropping the last (the country code) and any
  // empty ones; an option outside 1 to 3 leaves the text as it was. Option 2 gives just "The LLP's
  // Registered Office".
  void fillAddress() {
    const std::vector<std::string> shown = members::serviceAddressShown(MEM.SERVICEADDRESSOPTION);
    if (shown.empty()) return;
    std::string out;
    for (size_t i = 0; i + 1 < shown.size(); ++i)
      if (!shown[i].empty()) out += (out.empty() ? "" : "\r\n") + shown[i];
    address = out;
  }

  // The option group shows only for an LLP member who is not a corporate; everyone else is forced
  // to option 1, the person's own address under the prompt chosen here. Edit Address shows only
  // for an LLP with option 3.
  void layoutForCompany() {
    const bool llp = COM.TYPECOMPANY == "LLP", corporate = PER.CORPORATE_INDICATOR != 0;
    w.hide(MB_SERVICE_OPTION, !llp || corporate);
    if (!llp || corporate) MEM.SERVICEADDRESSOPTION = 1;
    w.setText(MB_ADDRESS_PROMPT, llp && !corporate ? "Service Address:"
                                 : corporate        ? "Registered Office:"
                                                    : "Residential Address:");
    w.hide(MB_EDIT_ADDRESS, !llp || MEM.SERVICEADDRESSOPTION != 3);
  }

  // The service address window edits MEM in place and restores it itself on cancel; the shown text
  // is refreshed after.
  void editAddress() {
    UpdateMemberServiceAddress();
    fillAddress();
  }

  // SelectPerson can move the MEMBERS and COMPANY buffers, so both are copied first. The record
  // number reread restores the file position and the copies restore the contents. Only an answer
  // of 1 takes the person now in PER.
  void selectPerson() {
    const MEMBERS_RECORD member = MEM;
    const COMPANY_RECORD company = COM;
    const int64_t memberAt = MEMBERS.recordNumber();
    GLOBALREQUEST = 4;
    callProcedure(proc::SelectPerson, "1");
    const int answer = GLOBALRESPONSE;
    if (memberAt) MEMBERS.getRecordNumber(memberAt);
    MEM = member;
    COM = company;
    if (answer != 1) return;
    MEM.PERSONID = PER.PERSONID;
    MEM.FILEDAS = PER.FILEDAS;
    personMissing = false;
    w.enable(MB_PERSON_DETAILS);
    fillAddress();
  }

  void personDetails() {
    const MEMBERS_RECORD member = MEM;
    const COMPANY_RECORD company = COM;
    const int64_t memberAt = MEMBERS.recordNumber();
    GLOBALREQUEST = 2;
    // The folio is passed as a number: "0012" gives 12, and a folio atoi cannot read gives 0.
    callProcedure(proc::UpdatePerson, "1", "0", std::to_string(std::atoi(MEM.MEMBERID.clip().c_str())));
    if (memberAt) MEMBERS.getRecordNumber(memberAt);
    MEM = member;
    COM = company;
    // The person may have been changed, so PER is reread and the filed-as name taken again when
    // the read succeeds.
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (PERSON.get(PER.BYPERSONID) == 0) MEM.FILEDAS = PER.FILEDAS;
    fillAddress();
  }

  // --- the holdings list -----------------------------------------------------------

  void setUpHoldings() {
    // The view follows the link, the show-all box, the as-at date and the sort order; the list
    // gets 12 lines when it reports none.
    holdings.setView(members::holdingsView(link(), showAll != 0, asAt, order));
    holdings.setDescending(descending);
    const int lines = w.visibleLines(MB_HOLDINGS);
    holdings.setLines(lines > 0 ? lines : 12);
  }

  // A read error warns and posts a close, but the lists are still filled from whatever came back.
  void totals() {
    int error = 0;
    const members::HoldingTotals t = members::memberHoldings(link(), showAll != 0, asAt, &error);
    if (error) {
      STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Movements");
      w.post(rt::EVENT_CLOSEWINDOW);
    }
    std::vector<rt::ui::Row> classes, types;
    auto line = [](const std::string& name, const rt::Decimal& n) {
      rt::ui::Row r;
      r.cells.push_back({name});
      r.cells.push_back({n.toString()});
      return r;
    };
    for (const auto& [name, n] : t.byClass) classes.push_back(line(name, n));
    for (const auto& [name, n] : members::transactionTypeLines(t)) types.push_back(line(name, n));
    classRows.replace(std::move(classes));
    typeRows.replace(std::move(types));
    // Kept for endForm's warning about a ceased member who still has shares.
    totalShares = t.registered;
    totalText = t.registered.toString();
    notice = members::form42Notice(t.form42Pending);
  }

  void showHoldings() {
    auto rows = holdings.shownRows();
    // Banding paints only cells with no colour of their own, so coloured movement rows keep
    // theirs.
    if (BROWSEBARS == 0)
      for (size_t i = 1; i < rows.size(); i += 2)
        for (auto& c : rows[i].cells)
          if (c.bg == rt::ui::COLOUR_NONE) c.bg = 0xFFF1EE;
    holdingRows.replace(std::move(rows));
    w.selectRow(MB_HOLDINGS, holdings.highlight() + 1);
    const bool any = !holdings.rows().empty();
    w.enable(MB_OPEN, any);
    // Delete needs a row, the Delete right and a mode other than view.
    w.enable(MB_DELETE, any && (rights & DELETE) && request != 6);
    const char* mark = descending ? "\xC2\xAB" : "\xC2\xBB";
    // Column 1 carries the icons; columns 2 to 4 are the sortable ones.
    w.setHeading(MB_HOLDINGS, 2, std::string(order == members::HoldingsOrder::ShareDescription ? mark : "") + "Share Description");
    w.setHeading(MB_HOLDINGS, 3, std::string(order == members::HoldingsOrder::Date ? mark : "") + "Date");
    w.setHeading(MB_HOLDINGS, 4, std::string(order == members::HoldingsOrder::Reference ? mark : "") + "Reference");
    std::string type;
    // select loads the highlighted movement into MOV: a Transfer enables the stock transfer form,
    // and any movement enables the certificate.
    if (any && holdings.select()) type = MOV.TYPE.clip();
    w.enable(MB_STOCK_TF, type == "Transfer" && request != 6);
    w.enable(MB_CERTIFICATE, !type.empty() && request != 6);
    // The two summary groups share one place, and the summary option picks which one shows.
    w.hide(MB_CLASS_GROUP, summary != "1");
    w.hide(MB_CLASS_LIST, summary != "1");
    w.hide(MB_TYPE_GROUP, summary != "2");
    w.hide(MB_TYPE_LIST, summary != "2");
    w.display();
  }

  void reloadHoldings(bool fromTop) {
    // An insert has no stored member yet and its share tab is disabled, so nothing is read.
    if (request == 1) return;
    setUpHoldings();
    if (fromTop) holdings.top();
    else holdings.reload();
    if (holdings.readError()) {
      STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Movements");
      w.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
    totals();
    showHoldings();
    // The certificate log is reread along with the holdings.
    reloadCertlog();
  }

  // Columns 2, 3 and 4 sort by share description, date and reference. Clicking the sorted column
  // flips the direction, and the highlighted position is kept; with none the list goes to the top.
  void holdingsHeader(int column) {
    members::HoldingsOrder wanted;
    if (column == 2) wanted = members::HoldingsOrder::ShareDescription;
    else if (column == 3) wanted = members::HoldingsOrder::Date;
    else if (column == 4) wanted = members::HoldingsOrder::Reference;
    else return;
    if (wanted == order) descending = !descending;
    else order = wanted, descending = false;
    const auto* row = holdings.highlighted();
    const int64_t at = row ? row->position : 0;
    setUpHoldings();
    if (at) holdings.locate(at);
    else holdings.top();
    showHoldings();
  }

  void moveHoldings(int code, long long param) {
    setUpHoldings();
    switch (code) {
      case rt::EVENT_SCROLLUP: holdings.lineUp(); break;
      case rt::EVENT_SCROLLDOWN: holdings.lineDown(); break;
      case rt::EVENT_PAGEUP: holdings.pageUp(); break;
      case rt::EVENT_PAGEDOWN: holdings.pageDown(); break;
      case rt::EVENT_SCROLLTOP: holdings.top(); break;
      case rt::EVENT_SCROLLBOTTOM: holdings.bottom(); break;
      case rt::EVENT_SCROLLDRAG: holdings.dragThumb(int(param)); break;
      default: break;
    }
    showHoldings();
  }

  // New, Open, Delete of the holdings list: the share transaction form on this thread.
  void movementForm(int movementRequest) {
    // movementRequest 1 starts a new movement for this member, 2 opens the highlighted one and 3
    // deletes it; with nothing highlighted, 2 and 3 do nothing.
    setUpHoldings();
    const int row = w.selectedRow(MB_HOLDINGS);
    if (row > 0) holdings.setHighlight(row - 1);
    if (movementRequest == 1) {
      MOVEMENTS.clear();
      MOV.MEMBE_COMPANYRID = link();
    } else if (!holdings.select()) {
      return;
    }
    // UpdateMovements works through the shared buffers, so MEM is put back afterwards; VCRREQUEST
    // is zeroed both before and after the call.
    const MEMBERS_RECORD member = MEM;
    GLOBALREQUEST = movementRequest;
    VCRREQUEST = 0;
    UpdateMovements();
    const int answer = GLOBALRESPONSE;
    VCRREQUEST = 0;
    MEM = member;
    setUpHoldings();
    // After a saved new or changed movement the list reopens on it; after a delete or any other
    // answer it reloads around its place.
    if (answer == 1 && movementRequest != 3 && MOVEMENTS.recordNumber()) holdings.locate(MOVEMENTS.recordNumber());
    else holdings.reload();
    totals();
    showHoldings();
  }

  // The share certificate or stock transfer form of the highlighted movement,
  // on a thread of its own with the hand-over values set just before.
  void documentForMovement(int control) {
    // A missing share class leaves SHA cleared, so TEMPSTRING gets an empty description.
    const int row = w.selectedRow(MB_HOLDINGS);
    if (row > 0) holdings.setHighlight(row - 1);
    if (!holdings.select()) return;
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    COID = std::to_string(MOV.COMPANYID);
    TRANSFERNO = MOV.ALLOT_TRANSFER_NUMBER;
    TEMPSTRING = SHA.DESCRIPTION;
    if (control == MB_STOCK_TF) {
      // The stock transfer form is only for Transfer movements; this holds even if the button is
      // pressed.
      if (!(MOV.TYPE == "Transfer")) return;
      STOCK_CO_NAME = COM.NAME;
      CANCEL2 = 0;  // a transfer: "N"
      startProcedure(proc::STOCK_TRANSFER, {}, {}, {}, 25000);
      return;
    }
    TEMPID = SHA.SHARETYPEID;
    TEMP_MEMBERID = MEM.MEMBERID;
    // The certificate run covers only the movement's own date.
    FROM_DATE = TO_DATE = MOV.DATE;
    COMP_NAME = COM.NAME;
    startProcedure(proc::Auto_print_cert_transferandAllot_window, {}, {}, {}, 25000);
  }

  // --- the certificate log ---------------------------------------------------------

  void reloadCertlog() {
    // The log is read by member key. primeStart positions on this member's first entry, and side
    // compares upper-cased keys, so a stored key that differs only in case still counts.
    common::PagedView v;
    v.table = &CERTLOG;
    v.key = CERTLOG.MEMBERKEY;
    const std::string l = link(), upper = rt::upper(l);
    v.primeStart = [l] {
      CERTLOG.clear();
      CERTLOG.MEMCOID = l;
    };
    v.side = [upper] {
      const std::string held = rt::upper(CERTLOG.MEMCOID.clip());
      return held < upper ? -1 : held > upper ? 1 : 0;
    };
    v.build = [] {
      rt::ui::Row r;
      // The row key is the linked event id; 0 means no event, which leaves Open disabled.
      r.key = CERTLOG.EVENTLOGID;
      const bool cancelled = CERTLOG.CANCELLEDFLAG == 1;
      for (std::string text : {rt::format(int64_t(CERTLOG.DATE), "@d06b"), CERTLOG.SHARETYPEDESCRIPTION.clip(),
                               CERTLOG.CERTIFICATENUMBER.clip(),
                               rt::format(CERTLOG.NUMBERSHARES.value(), "@n-14b")}) {
        rt::ui::Cell c;
        c.text = std::move(text);
        if (cancelled) c.fg = 0x0000FF, c.selectedBg = 0x0000FF;
        r.cells.push_back(std::move(c));
      }
      // Cancelled entries are coloured, and their date and description are struck out.
      if (cancelled) r.cells[0].font = r.cells[1].font = rt::ui::FONT_STRIKEOUT;
      return r;
    };
    certlog.setView(v);
    const int lines = w.visibleLines(MB_CERTLOG);
    certlog.setLines(lines > 0 ? lines : 10);
    certlog.top();
    certRows.replace(certlog.shownRows());
    const bool any = !certlog.rows().empty();
    w.enable(MB_CERT_OPEN, any && certlog.highlighted() && certlog.highlighted()->row.key != 0);
    // Edit needs a row and a mode other than view; Delete also needs the Delete right.
    w.enable(MB_CERT_EDIT, any && request != 6);
    w.enable(MB_CERT_DELETE, any && (rights & DELETE) && request != 6);
  }

  // Acts on the window's selected row; nothing is done when no entry can be selected.
  void certlogCommand(int control) {
    const int row = w.selectedRow(MB_CERTLOG);
    if (row > 0) certlog.setHighlight(row - 1);
    if (!certlog.select()) return;
    if (control == MB_CERT_OPEN) {
      EVENTS.clear();
      EVE.EVENTID = CERTLOG.EVENTLOGID;
      if (EVENTS.get(EVE.BYEVENTID) != 0) EVENTS.clear();
      GLOBALREQUEST = 2;
      callProcedure(proc::UpdateEvent);
      // An answer of 1 from the called form raises response to 1; nothing here lowers it.
      response = GLOBALRESPONSE == 1 ? 1 : response;
    } else if (control == MB_CERT_EDIT) {
      GLOBALREQUEST = 2;
      callProcedure(proc::UpdateCertlog);
      response = GLOBALRESPONSE == 1 ? 1 : response;
    } else if (control == MB_CERT_DELETE) {
      // No is the default button.
      if (rt::message("Deleting this Share Certificate Log Entry will also delete|the related Report/Event Log entry "
                      "and the saved PDF share certicate.||Are you sure you want to do this?",
                      "WARNING!", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO,
                      rt::BUTTON_NO) != rt::BUTTON_YES)
        return;
      rt::TableUse use(EVENTS);
      EVENTS.clear();
      EVE.EVENTID = CERTLOG.EVENTLOGID;
      // The linked event and its PDF in DATAPATH/Reports are removed only when the event exists,
      // and the result of the file removal is not checked. Once confirmed, the log entry is
      // deleted in every case.
      if (CERTLOG.EVENTLOGID != 0 && EVENTS.get(EVE.BYEVENTID) == 0) {
        const std::string file = EVE.PDF_FILENAME.clip();
        // Only a plain file name is joined to the Reports folder.
        if (!file.empty() && file.find_first_of("/\\") == std::string::npos && file != "." && file != "..")
          std::remove((GLO::DATAPATH.clip() + "/Reports/" + file).c_str());
        EVENTS.deleteRecord();
      }
      CERTLOG.deleteRecord();
    }
    reloadCertlog();
    w.display();
  }

  // --- saving ---------------------------------------------------------------------

  void completeSave() {
    // Only option 3 keeps an address of its own; for other options the service address fields are
    // emptied before writing.
    if (MEM.SERVICEADDRESSOPTION != 3) {
      MEM.SERVICEADDRESS1.clear(), MEM.SERVICEADDRESS2.clear(), MEM.SERVICEADDRESS3.clear();
      MEM.SERVICEADDRESSTOWN.clear(), MEM.SERVICEADDRESSCOUNTY.clear(), MEM.SERVICEADDRESSPOSTCODE.clear();
      MEM.SERVICEADDRESSCOUNTRY.clear(), MEM.SERVICEADDRESSCOUNTRYISO.clear();
    }
    // A missing person stops the save; checkPerson also shows the message.
    if (personMissing || !checkPerson()) return;
    MEM.NOTES = notes;
    for (;;) {
      const int rc = members::writeMember(save);
      if (rc == 0) {
        // The answer is 1 when the record changed, when no record navigation is pending, or for an
        // insert; saved stops the cancel prompt.
        if (save.changed || VCRREQUEST == 0 || request == 1) response = 1;
        saved = true;
        w.post(rt::EVENT_CLOSEWINDOW);
        return;
      }
      // rc 2, or any failure of an insert, keeps the window open with the notes taken again from
      // the buffer; other failures ask whether to retry.
      if (rc == 2 || request == 1) {
        notes = MEM.NOTES.str();
        w.display();
        return;
      }
      const int again = STANDARDWARNING(WARN_RETRY_CHANGE);
      if (again == rt::BUTTON_YES) continue;
      // No closes with answer 2; any other answer keeps the window open.
      if (again == rt::BUTTON_NO) {
        response = 2;
        saved = true;
        w.post(rt::EVENT_CLOSEWINDOW);
      }
      return;
    }
  }

  void saveButton() {
    if (MEM.SERVICEADDRESSOPTION == 3 &&
        (MEM.SERVICEADDRESS1.blank() || MEM.SERVICEADDRESSTOWN.blank() || MEM.SERVICEADDRESSCOUNTRY.blank())) {
      rt::message("You must supply at least the following Service Address lines:|  - Line 1|  - Town|  - Country",
                  "Service Address", rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
    // The link is rebuilt from folio and company before the rights check, so the buffer has it
    // even when nothing is saved.
    MEM.MEMBER_COMPANYID = members::memberLink(MEM.MEMBERID.view(), MEM.COMPANYID);
    // Without the Save right, or in view mode, Save goes no further.
    if (!(rights & SAVE) || request == 6) return;
    if (MEM.MEMBERID.blank()) {
      rt::message("Some compulsory fields (highlighted) have not been completed.", "Cannot Save Record",
                  rt::Icon::Exclamation, rt::BUTTON_OK);
      w.select(MB_FOLIO);
      return;
    }
    completeSave();
  }

  // ChangeMemberFolio works on MEM with COID set to the member's company, and the notes go through
  // the buffer both ways. A changed folio posts Save, so the new folio is written through
  // saveButton.
  void changeFolio() {
    const std::string before = MEM.MEMBERID.clip();
    MEM.NOTES = notes;
    COID = std::to_string(MEM.COMPANYID);
    ChangeMemberFolio();
    notes = MEM.NOTES.str();
    w.display();
    if (!(MEM.MEMBERID.clip() == before)) w.post(rt::EVENT_ACCEPTED, MB_SAVE);
  }

  void declare();
  void handle(const rt::Event& e);
  void windowOpened();
};

void MemberForm::declare() {
  using namespace rt::ui;
  w.at({0, 0, 440, 334}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, MB_SHEET, "", {4, 4, 432, 300});
  w.add(Kind::Tab, MB_TAB_GENERAL, "General").parent(MB_SHEET);
  w.add(Kind::Tab, MB_TAB_SHARES, "Share Transactions").parent(MB_SHEET);
  w.add(Kind::Tab, MB_TAB_DIVIDENDS, "Dividend Parameters && Other Options").parent(MB_SHEET);
  w.add(Kind::Tab, MB_TAB_CERTS, "Share Certificates").parent(MB_SHEET);
  // Hidden until Alt+Shift+D, which also shows Select Person.
  w.add(Kind::Tab, MB_TAB_DEBUG, "DEBUG").parent(MB_SHEET).flags(CF_HIDDEN);
  const int G = MB_TAB_GENERAL;
  w.add(Kind::Prompt, MB_SURNAME_PROMPT, "Surname:", {8, 22, 60, 10}).parent(G);
  bindText(w.add(Kind::Entry, MB_SURNAME, "", {70, 22, 150, 10}).parent(G).flags(CF_READONLY), PER.SURNAME);
  w.add(Kind::Prompt, MB_FORENAMES_PROMPT, "Forenames:", {8, 34, 60, 10}).parent(G);
  bindText(w.add(Kind::Entry, MB_FORENAMES, "", {70, 34, 150, 10}).parent(G).flags(CF_READONLY), PER.FORENAMES);
  w.add(Kind::Prompt, MB_TITLE_PROMPT, "Title:", {8, 46, 60, 10}).parent(G);
  bindText(w.add(Kind::Entry, MB_TITLE, "", {70, 46, 60, 10}).parent(G).flags(CF_READONLY), PER.TITLE);
  w.add(Kind::Prompt, MB_ADDRESS_PROMPT, "Residential Address:", {230, 22, 80, 10}).parent(G);
  w.add(Kind::Text, MB_ADDRESS, "", {230, 34, 196, 50}).parent(G).flags(CF_READONLY).use(address);
  w.add(Kind::Prompt, MB_FOLIO_PROMPT, "Folio Ref.", {8, 62, 60, 10}).parent(G);
  // Editable only on insert; windowOpened makes it read-only otherwise, so an existing folio
  // changes only through Change Folio No.
  bindText(w.add(Kind::Entry, MB_FOLIO, "", {70, 62, 60, 10}).parent(G).flags(CF_REQUIRED)
               .tip("This is an alpha-numeric field - you should use leading zero's eg. 0001, 0002, 0003"),
           MEM.MEMBERID);
  w.add(Kind::Button, MB_CHANGE_FOLIO, "Change Folio No.", {134, 61, 70, 12}).parent(G);
  w.add(Kind::Prompt, MB_ENTERED_PROMPT, "Date Entered:", {8, 88, 60, 10}).parent(G);
  bindDate(w.add(Kind::Entry, MB_ENTERED, "", {70, 88, 60, 10}).parent(G), MEM.DATE_ENTERED);
  w.add(Kind::Prompt, MB_CEASED_PROMPT, "Date Ceased:", {8, 100, 60, 10}).parent(G);
  bindDate(w.add(Kind::Entry, MB_CEASED, "", {70, 100, 60, 10}).parent(G), MEM.DATE_CEASED);
  w.add(Kind::Prompt, MB_REF1_PROMPT, "Reference 1:", {8, 114, 60, 10}).parent(G);
  bindText(w.add(Kind::Entry, MB_REF1, "", {70, 114, 150, 10}).parent(G).tip("Optional user reference"), MEM.REFERENCE1);
  w.add(Kind::Prompt, MB_REF2_PROMPT, "Reference 2:", {8, 126, 60, 10}).parent(G);
  bindText(w.add(Kind::Entry, MB_REF2, "", {70, 126, 150, 10}).parent(G).tip("Additional optional user reference"),
           MEM.REFERENCE2);
  w.add(Kind::Group, MB_JOINT_GROUP, "Second Named Shareholder (for joint holdings)", {8, 140, 420, 36}).parent(G);
  // USER_3, USER_2 and USER_1 hold the joint holder's surname, forenames and title.
  bindText(w.add(Kind::Entry, MB_JOINT_SURNAME, "", {12, 152, 140, 10}).parent(G), MEM.USER_3);
  bindText(w.add(Kind::Entry, MB_JOINT_FORENAMES, "", {156, 152, 140, 10}).parent(G), MEM.USER_2);
  bindText(w.add(Kind::Entry, MB_JOINT_TITLE, "", {300, 152, 60, 10}).parent(G), MEM.USER_1);
  w.add(Kind::Prompt, MB_NOTES_PROMPT, "Notes", {8, 180, 60, 10}).parent(G);
  w.add(Kind::Text, MB_NOTES, "", {8, 192, 420, 70}).parent(G).tip("Enter optional notes").use(notes);
  w.add(Kind::Button, MB_SELECT_PERSON, "Select Person", {8, 268, 70, 14}).parent(G).flags(CF_HIDDEN);
  w.add(Kind::Button, MB_PERSON_DETAILS, "View/Amend Personal Details", {82, 268, 110, 14}).parent(G);
  bindNumber(w.add(Kind::Option, MB_SERVICE_OPTION, "Address to use as \"Service Address\"", {230, 86, 196, 36})
                 .parent(G).flags(CF_HIDDEN),
             MEM.SERVICEADDRESSOPTION);
  // Radio values 1 to 3 are the options that serviceAddressShown knows.
  w.add(Kind::Radio, MB_SERVICE_RESIDENTIAL, "Residential Address", {234, 96, 90, 10}).parent(MB_SERVICE_OPTION).value("1");
  w.add(Kind::Radio, MB_SERVICE_OFFICE, "Registered Office", {234, 106, 90, 10}).parent(MB_SERVICE_OPTION).value("2");
  w.add(Kind::Radio, MB_SERVICE_OTHER, "Other", {330, 96, 40, 10}).parent(MB_SERVICE_OPTION).value("3");
  w.add(Kind::Button, MB_EDIT_ADDRESS, "Edit Address", {372, 106, 54, 12}).parent(G).flags(CF_HIDDEN);
  const int S = MB_TAB_SHARES;
  // Column 1 holds the row icon; headings 2 to 4 are the ones holdingsHeader sorts.
  auto& list = w.add(Kind::List, MB_HOLDINGS, "", {8, 22, 420, 150}).parent(S).rows(holdingRows).pageLoaded();
  const std::pair<const char*, int> columns[] = {
      {"", 12}, {"Share Description", 80}, {"Date", 44}, {"Reference", 44}, {"Type", 50}, {"No. Shares", 44},
      {"Payable/share", 50}, {"Payable Total", 50}, {"Date Paid", 44}, {"Payment Reference", 60},
      {"Amount paid/credited", 50}, {"Numbered From", 44}, {"Numbered To", 44}};
  for (const auto& [heading, width] : columns) {
    Column c;
    c.heading = heading;
    c.width = width;
    list.column(c);
  }
  list.icons({"~graysquare.ico", "~greenplus.ico", "~redminus.ico"});
  w.add(Kind::String, MB_UNREG_NOTE, "Unregistered transfers are shown in grey", {8, 174, 200, 10}).parent(S);
  w.add(Kind::String, MB_FORM42_NOTICE, "", {8, 184, 420, 10}).parent(S).use(notice);
  w.add(Kind::Check, MB_SHOWALL, "Show all dates", {8, 196, 70, 10}).parent(S).use(showAll);
  w.add(Kind::Prompt, MB_ASAT_PROMPT, "As at:", {82, 196, 30, 10}).parent(S);
  bindDate(w.add(Kind::Entry, MB_ASAT, "", {114, 196, 60, 10}).parent(S), asAt);
  w.add(Kind::Button, MB_ASAT_CAL, "...", {176, 196, 14, 10}).parent(S);
  // Values "1" and "2" are what showHoldings tests.
  w.add(Kind::Option, MB_SUMMARY, "Show summary by...", {8, 210, 120, 24}).parent(S).use(summary);
  w.add(Kind::Radio, MB_SUMMARY_CLASS, "Share Type", {12, 220, 50, 10}).parent(MB_SUMMARY).value("1");
  w.add(Kind::Radio, MB_SUMMARY_TYPE, "Transaction Type", {64, 220, 60, 10}).parent(MB_SUMMARY).value("2");
  // Both summary lists lie in the same rectangle, and only one is shown at a time.
  w.add(Kind::Group, MB_CLASS_GROUP, "Number of Shares Issued for each Share Type", {134, 196, 200, 70}).parent(S);
  auto& classes = w.add(Kind::List, MB_CLASS_LIST, "", {138, 206, 192, 56}).parent(S).rows(classRows);
  w.add(Kind::Group, MB_TYPE_GROUP, "Number of Shares Issued (total of all classes combined)", {134, 196, 200, 70})
      .parent(S).flags(CF_HIDDEN);
  auto& types = w.add(Kind::List, MB_TYPE_LIST, "", {138, 206, 192, 56}).parent(S).rows(typeRows).flags(CF_HIDDEN);
  for (auto* l : {&classes, &types}) {
    Column a, b;
    a.heading = l == &classes ? "Share Type" : "Transaction Type";
    a.width = 120;
    b.heading = "Total No. Shares";
    b.width = 60;
    b.align = Align::Right;
    l->column(a).column(b);
  }
  w.add(Kind::Prompt, MB_TOTAL_PROMPT, "Total Shares Issued", {8, 240, 70, 10}).parent(S);
  w.add(Kind::Entry, MB_TOTAL, "", {80, 240, 50, 10}).parent(S).flags(CF_READONLY).use(totalText);
  w.add(Kind::Button, MB_NEW, "New", {340, 200, 40, 14}).parent(S).tip("Insert New share movement");
  w.add(Kind::Button, MB_OPEN, "Open", {340, 216, 40, 14}).parent(S).tip("View/Amend details of Highlighted Entry");
  w.add(Kind::Button, MB_DELETE, "Delete", {340, 232, 40, 14}).parent(S).tip("Delete Highlighted Entry");
  w.add(Kind::Button, MB_CERTIFICATE, "Share Certificate", {384, 200, 44, 14}).parent(S)
      .tip("Highlight entry opposite - then click this button to print Share Certificate");
  w.add(Kind::Button, MB_STOCK_TF, "Stock T/F Form", {384, 216, 44, 14}).parent(S)
      .tip("Highlight Transfer opposite - then click this button to print Stock Transfer Form");
  w.add(Kind::Button, MB_MINUTES, "Minutes and Resolutions", {384, 232, 44, 14}).parent(S)
      .tip("Click to prepare/print minutes");
  const int D = MB_TAB_DIVIDENDS;
  bindNumber(w.add(Kind::Check, MB_WAIVER, "Default dividends waiver", {8, 22, 120, 10}).parent(D), MEM.N_1);
  bindText(w.add(Kind::Option, MB_WAIVER_TYPE, "", {8, 34, 200, 12}).parent(D), MEM.WAIVERTYPE);
  // P or M; UpdateMembers turns a blank type into P.
  w.add(Kind::Radio, MB_WAIVER_P, "Percentage:", {10, 36, 60, 10}).parent(MB_WAIVER_TYPE).value("P");
  w.add(Kind::Radio, MB_WAIVER_M, "Monetary Value:", {100, 36, 70, 10}).parent(MB_WAIVER_TYPE).value("M");
  bindText(w.add(Kind::Check, MB_NO_TAX, "Do not deduct tax from dividends paid to this member", {8, 60, 220, 10})
               .parent(D).tip("Group Company - No tax"), MEM.S_1);
  w.add(Kind::Group, MB_PAYEE_GROUP, "Payment Details (if different from member)", {8, 74, 420, 70}).parent(D);
  bindText(w.add(Kind::Entry, MB_PAYEE, "", {90, 84, 200, 10}).parent(D), MEM.PAYEENAME);
  bindText(w.add(Kind::Entry, MB_BACS, "", {90, 96, 100, 10}).parent(D), MEM.BACSREF);
  bindText(w.add(Kind::Entry, MB_SORTCODE, "", {90, 108, 60, 10}).parent(D), MEM.SORTCODE);
  bindText(w.add(Kind::Entry, MB_ACCOUNT, "", {90, 120, 100, 10}).parent(D), MEM.ACCOUNTNO);
  bindText(w.add(Kind::Entry, MB_PAYEE_COMMENTS, "", {90, 132, 200, 10}).parent(D), MEM.PAYEECOMMENTS);
  bindNumber(w.add(Kind::Check, MB_NO_DIRINTEREST, "Don't create a Director's Interest in Shares for this Member",
                   {8, 150, 260, 10}).parent(D), MEM.NODIRINTEREST);
  bindNumber(w.add(Kind::Check, MB_EMPLOYEE, "This member is an employee (Form 42 applies)", {8, 162, 260, 10})
                 .parent(D), MEM.EMPLOYEE);
  bindNumber(w.add(Kind::Check, MB_SIGNIFICANT, "Treat this member as a \"Significant Shareholder\"",
                   {8, 174, 260, 10}).parent(D)
                 .tip("Treat this member as if they held at least 5% of the issued shares of any class for any period "
                      "(used in Annual Return - List of Past & Present Members)"),
             MEM.FORCESIGNIFICANTSHAREHOLDER);
  const int C = MB_TAB_CERTS;
  auto& certs = w.add(Kind::List, MB_CERTLOG, "", {8, 22, 420, 200}).parent(C).rows(certRows).pageLoaded();
  for (auto [heading, width] : {std::pair{"Date", 50}, std::pair{"Share Description", 150},
                                std::pair{"Certificate Number", 80}, std::pair{"Number Shares", 60}}) {
    Column c;
    c.heading = heading;
    c.width = width;
    certs.column(c);
  }
  w.add(Kind::Button, MB_CERT_EDIT, "Edit Log", {280, 226, 44, 14}).parent(C);
  w.add(Kind::Button, MB_CERT_DELETE, "Delete", {328, 226, 44, 14}).parent(C);
  w.add(Kind::Button, MB_CERT_OPEN, "Open", {376, 226, 44, 14}).parent(C);
  const int X = MB_TAB_DEBUG;
  bindText(w.add(Kind::Entry, MB_UNIQUEREF, "", {70, 22, 300, 10}).parent(X), MEM.UNIQUEREF);
  bindText(w.add(Kind::Entry, MB_GUID, "", {70, 34, 300, 10}).parent(X)
               .tip("GUIDs usually 32 ASCII chars + 4 hyphens = 36 chars"), MEM.GUID_3RDPARTY);
  w.add(Kind::String, MB_HEADING, "", {4, 320, 240, 10}).use(heading);
  w.add(Kind::String, MB_INSERT_PROMPT, "Click \"Save\" to save new record. On re-opening, all tabs will be available",
        {4, 308, 240, 10}).flags(CF_HIDDEN);
  w.add(Kind::Button, MB_FORMS, "Forms/Reports", {248, 308, 50, 14});
  w.add(Kind::Button, MB_SAVE, "Save", {302, 308, 40, 14}).tip("Save Changes").flags(CF_DEFAULT);
  w.add(Kind::Button, MB_CANCEL, "Cancel", {346, 308, 40, 14}).tip("Cancel Changes - Do Not Save");
  w.add(Kind::Button, MB_FILING, "Filing Action Required", {390, 308, 46, 14});
  // The key that handle tests under EVENT_ALERTKEY.
  w.alertKey(rt::ui::KEY_ALT | rt::ui::KEY_SHIFT | 'D');
}

void MemberForm::windowOpened() {
  // layoutForCompany may force option 1, so it runs before the address is filled.
  layoutForCompany();
  fillAddress();
  w.hide(MB_PERSON_DETAILS, drillDown);
  const bool insert = request == 1;
  // An insert cannot show movements before the member exists, and only then is the folio editable.
  w.enable(MB_TAB_SHARES, !insert);
  w.enable(MB_FOLIO, insert);
  w.readOnly(MB_FOLIO, !insert);
  // Change Folio needs a change request and the Save right.
  w.enable(MB_CHANGE_FOLIO, !insert && request == 2 && (rights & SAVE));
  w.enable(MB_NEW, !insert && (rights & INSERT) && request != 6);
  w.hide(MB_INSERT_PROMPT, !insert);
  // Companies without share capital get the share and dividend tabs disabled; an LLP hides them
  // along with the certificate tab.
  for (const char* type : kNoShareCapital)
    if (COM.TYPECOMPANY == type) {
      w.disable(MB_TAB_SHARES);
      w.disable(MB_TAB_DIVIDENDS);
    }
  if (COM.TYPECOMPANY == "LLP") {
    w.hide(MB_TAB_SHARES);
    w.hide(MB_TAB_DIVIDENDS);
    w.hide(MB_TAB_CERTS);
  }
  // View mode makes the text fields read-only; Save and the other buttons are guarded by their own
  // checks.
  if (request == 6)
    for (int id : {MB_FOLIO, MB_ENTERED, MB_CEASED, MB_REF1, MB_REF2, MB_JOINT_SURNAME, MB_JOINT_FORENAMES,
                   MB_JOINT_TITLE, MB_NOTES, MB_PAYEE, MB_BACS, MB_SORTCODE, MB_ACCOUNT, MB_PAYEE_COMMENTS})
      w.readOnly(id);
  // checkPerson warns at once when the person is missing.
  checkPerson();
  reloadHoldings(true);
  w.display();
}

// Events other than accepts are handled and return. Accepted controls either return at once or
// break to the display at the end.
void MemberForm::handle(const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_OPENWINDOW: windowOpened(); return;
    case rt::EVENT_GAINFOCUS: reloadHoldings(false); return;
    case rt::EVENT_HEADERPRESSED:
      if (e.control == MB_HOLDINGS) holdingsHeader(int(e.param));
      return;
    case rt::EVENT_NEWSELECTION:
      if (e.control == MB_HOLDINGS && e.param > 0) {
        holdings.setHighlight(int(e.param) - 1);
        showHoldings();
      } else if (e.control == MB_SHEET) {
        // A tab change on the sheet rereads the holdings.
        reloadHoldings(false);
      }
      return;
    case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
    case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM: case rt::EVENT_SCROLLDRAG:
      if (e.control == MB_HOLDINGS) moveHoldings(e.code, e.param);
      return;
    case rt::EVENT_ALERTKEY:
      if (e.param == (rt::ui::KEY_ALT | rt::ui::KEY_SHIFT | 'D')) {
        w.unhide(MB_TAB_DEBUG);
        w.unhide(MB_SELECT_PERSON);
      }
      return;
    case rt::EVENT_ACCEPTED: break;
    default: return;
  }
  switch (e.control) {
    case MB_SAVE: saveButton(); return;
    // Cancel closes with 2; runWindow still asks first when there are unsaved changes.
    case MB_CANCEL: response = 2; w.post(rt::EVENT_CLOSEWINDOW); return;
    case MB_SELECT_PERSON: selectPerson(); break;
    case MB_PERSON_DETAILS: personDetails(); break;
    case MB_SERVICE_OPTION: fillAddress(); layoutForCompany(); break;
    case MB_EDIT_ADDRESS: editAddress(); break;
    case MB_CHANGE_FOLIO: changeFolio(); return;
    // Accepting a holdings row opens it, as Open does.
    case MB_HOLDINGS: if (e.param > 0) holdings.setHighlight(int(e.param) - 1); movementForm(2); return;
    case MB_NEW: if (rights & INSERT) movementForm(1); return;
    case MB_OPEN: movementForm(2); return;
    case MB_DELETE: if (rights & DELETE) movementForm(3); return;
    // The as-at date and its calendar are usable only when not all dates are shown.
    case MB_SHOWALL: w.enable(MB_ASAT, showAll == 0); w.enable(MB_ASAT_CAL, showAll == 0); reloadHoldings(true); return;
    case MB_ASAT: reloadHoldings(true); return;
    case MB_ASAT_CAL: CALPOP(asAt); reloadHoldings(true); return;
    case MB_SUMMARY: showHoldings(); return;
    case MB_CERT_EDIT: case MB_CERT_DELETE: case MB_CERT_OPEN: certlogCommand(e.control); return;
    // Unticking the default waiver zeroes the waiver percentage.
    case MB_WAIVER: if (MEM.N_1 == 0) MEM.WIAVER_PERCENT = rt::Decimal(0); break;
    case MB_MINUTES:
      // The company's accounts date, auditor and last AGM number reach the minutes list through
      // the hand-over globals.
      MINUTES_ACCOUNTSDATE = COM.DATE_LAST_ACS;
      MINUTES_AUDITORSNAME = COM.T2;
      MINUTES_LASTAGMNO = COM.N2;
      COMP_NAME = COM.NAME;
      startProcedure(proc::Minute_list, {}, {}, {}, 25000);
      return;
    case MB_STOCK_TF: case MB_CERTIFICATE: documentForMovement(e.control); return;
    case MB_FORMS: callProcedure(proc::ReportSelect_Mem); return;
    case MB_FILING: callProcedure(proc::BrowseFilingAction, "MEM", MEM.UNIQUEREF.clip()); return;
    default: break;
  }
  w.display();
}

// The member's movements stop the delete before anything is shown.
void deleteRequested(MemberForm& f) {
  {
    // MOVEMENTS is open only for this check; the block closes it again.
    rt::TableUse use(MOVEMENTS);
    if (members::hasMovements(MEM.MEMBER_COMPANYID.clip())) {
      rt::message("This member has share transactions, and therefore cannot be deleted.", "Cannot Delete Member",
                  rt::Icon::Exclamation, rt::BUTTON_OK);
      return;
    }
  }
  // Only OK goes on, and a snapshot is taken before the delete.
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  RISnap_Members();
  for (;;) {
    // Success answers 1. A failure asks whether to retry, and any answer but Yes gives up with
    // response left at 2.
    if (members::deleteMember() == 0) {
      f.response = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE) != rt::BUTTON_YES) return;
  }
}

void runWindow(MemberForm& f) {
  f.declare();
  f.w.open();
  // The title follows the request: view, new or amending.
  f.w.setTitle(f.request == 6 ? "View Record" : f.request == 1 ? "New Member Details" : "Amending Member Details");
  for (;;) {
    rt::Event e = f.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // A close is caught here, not passed to handle. An unsaved insert always asks, and a change
    // asks only when the buffer, with the current notes, differs from the opening copy; No keeps
    // the window open on the sheet. Views, and windows already saved, close without asking.
    if (e.code == rt::EVENT_CLOSEWINDOW) {
      MEMBERS_RECORD now = MEM;
      now.NOTES = f.notes;
      if (!f.saved && (f.request == 1 || f.request == 2) &&
          (f.request == 1 || !(members::sameMemberRecord(now, f.save.opening))) &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
        f.w.keepOpen();
        f.w.select(MB_SHEET);
      }
      continue;
    }
    f.handle(e);
  }
}

void endForm(MemberForm& f, bool tablesOpen) {
  // The director's interest check runs after an insert, a delete or a change of either date,
  // whether or not the form saved.
  if (tablesOpen && (f.request == 1 || f.request == 3 || MEM.DATE_ENTERED != f.enteredAtStart ||
                     MEM.DATE_CEASED != f.ceasedAtStart))
    callProcedure(proc::CheckDirIntOwnShares);
  // Holdings are never totalled for inserts and deletes, so totalShares stays zero and only a
  // change or a view can warn.
  if (!f.totalShares.isZero() && MEM.DATE_CEASED != 0)
    rt::message("WARNING|You have entered a Date of cessation as a member, but this member still has a balance of "
                "shares issued to them",
                "Cessation Date Problem", rt::Icon::Exclamation, rt::BUTTON_OK);
  GLOBALRESPONSE = f.response;
}

}  // namespace

void UpdateMembers() {
  MemberForm f;
  NEXT_MEMBERID.clear();
  // The request global is read and cleared at once.
  f.request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  f.rights = askRights("Update Members", kRightsList);
  if (!(f.rights & ACCESS)) {
    showAccessRestricted("Update Members");
    GLOBALRESPONSE = 2;
    return;
  }
  // A change without the Save right becomes a view.
  if (!(f.rights & SAVE) && f.request == 2) f.request = 6;
  // Read once and reset, so it applies to this form only.
  f.drillDown = GLO::NOPERSONDRILLDOWN != 0;
  GLO::NOPERSONDRILLDOWN = 0;
  rt::TableUse a(ALIAS_MEMBERS), c(CERTLOG), co(COMPANY), w(DIVI_WAIVERS), ev(EVENTS), m(MEMBERS), mv(MOVEMENTS),
      p(PERSON), s(SHARETYPES);
  // An insert starts by picking the person, with MEM and COM kept around SelectPerson; a cancel
  // answers 2 without opening the form.
  if (f.request == 1) {
    const MEMBERS_RECORD member = MEM;
    const COMPANY_RECORD company = COM;
    GLOBALREQUEST = 4;
    callProcedure(proc::SelectPerson, "1");
    const int answer = GLOBALRESPONSE;
    MEM = member;
    COM = company;
    if (answer != 1) {
      GLOBALRESPONSE = 2;
      return;
    }
    MEM.PERSONID = PER.PERSONID;
    MEM.FILEDAS = PER.FILEDAS;
  }
  if (MEM.WAIVERTYPE.blank()) MEM.WAIVERTYPE = "P";
  THISCOMPANYID = MEM.COMPANYID;
  MNAME = PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  // TEMP_MEMBERID is the folio that the member pick list leaves out.
  TEMP_MEMBERID = MEM.MEMBERID;
  CHANGEMEMBERFOLIO_ALLOWED = 0;
  G_HEADING = MEM.MEMBERID.clip() + ": " + PER.FORENAMES.clip() + " " + PER.SURNAME.clip();
  // The heading uses only the first letter of the forenames.
  f.heading = COM.NAME.clip() + "  -  " + PER.TITLE.clip() + " " + rt::cut(PER.FORENAMES.clip(), 1) + " " +
              PER.SURNAME.clip();
  f.enteredAtStart = MEM.DATE_ENTERED;
  f.ceasedAtStart = MEM.DATE_CEASED;
  // A delete never opens the window: deleteRequested checks, confirms and deletes, and endForm
  // answers.
  if (f.request == 3) {
    deleteRequested(f);
    endForm(f, true);
    return;
  }
  // Snapshot of the member before editing.
  RISnap_Members();
  if (f.request == 1) {
    MEM.SERVICEADDRESSOPTION = 1;
    MEM.USEDEFAULTPAD = 1;
    MEM.REQUIRESCONVERSION = 0;
  }
  // Only an LLP member may use another service address option.
  if (COM.TYPECOMPANY != "LLP") MEM.SERVICEADDRESSOPTION = 1;
  f.save.request = f.request == 1 ? 1 : 2;
  // opening is what runWindow compares against before asking about cancelling; startFolio is empty
  // for an insert.
  f.save.opening = MEM;
  f.save.startFolio = f.request == 1 ? std::string() : MEM.MEMBERID.clip();
  f.notes = MEM.NOTES.str();
  if (f.request == 1) {
    // The proposed folio is set even when refused; the message only informs.
    const members::FolioProposal proposal = members::proposeNextFolio(MEM.COMPANYID);
    MEM.MEMBERID = proposal.folio;
    if (proposal.refused)
      rt::message(members::kFolioRefusedText, "Member Folio Ref.", rt::Icon::Information, rt::BUTTON_OK);
  }
  runWindow(f);
  endForm(f, true);
}

static ProcedureRegistration registration(proc::UpdateMembers, [](const rt::ThreadParameters&) { UpdateMembers(); });

}  // namespace tq
