// The formation instruction form: opening (delete, the already-submitted
// question, a new instruction primed), the refresh after every event (step
// rules, counts, charges), the checks of the names and boxes, saving,
// submitting and closing.
#include "formations/instructions/updatecompany_window.h"

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efprice.h"
#include "formations/instructions/instruction_charges.h"
#include "formations/instructions/instruction_submission.h"
#include "formations/instructions/package_files.h"
#include "formations/instructions/price_matrix.h"
#include "formations/instructions/sensitive_words.h"
#include "formations/instructions/updatecompany_controls.h"
#include "formations/instructions/updatecompany_rules.h"
#include "formations/instructions/instruction_lists.h"
#include "formations/instructions/instruction_email.h"
#include <algorithm>
#include "formations/instructions/side_windows.h"
#include "dictionary/tables/formation/objects_tps.h"
#include "runtime/core/thread.h"
#include "formations/instructions/updateofficer_window.h"
#include "formations/instructions/formation_globals.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/ui/binding.h"
#include "runtime/core/path.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"

#include <mutex>
#include "runtime/shell/shell.h"
#include "runtime/storage/csv_format.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/transaction.h"
#include "runtime/storage/data_folder.h"

namespace tq::ef {
namespace {

using rt::ui::Window;

// Passed with each submission as its version.
constexpr const char* kVersion = "Ver.1.0";
// Ctrl+' puts back the field under the focus from the history copy.
constexpr int kHistoryKey = rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3;  // Ctrl+'

// The history copy: the instruction as last written by this form in this run.
std::mutex historyMutex;
// One copy is shared by every form in the process and guarded by historyMutex; only save writes
// it. Until a save, every field is zero or empty.
ECORPATION_RECORD historyRecord{};

void keepHistory(const ECORPATION_RECORD& o) {
  std::lock_guard<std::mutex> lock(historyMutex);
  historyRecord = o;
}

// Puts back the field of `control` from the history copy.
void recallHistory(int control) {
  // The record is copied while the lock is held, so the fields are put back without holding the
  // lock.
  ECORPATION_RECORD h;
  {
    std::lock_guard<std::mutex> lock(historyMutex);
    h = historyRecord;
  }
  auto& o = EFO;
// Each case copies one field; several controls name a different field (OBJECTSFILE, VALUEPERSHARE,
// CURRENCY). Controls that are not listed change nothing.
#define TQ_EF_RECALL(ID, FIELD) \
  case ID: o.FIELD = h.FIELD; break;
  switch (control) {
    TQ_EF_RECALL(T1, T1) TQ_EF_RECALL(COMPANYNAME, COMPANYNAME) TQ_EF_RECALL(COMPANYNAME2, COMPANYNAME2)
    TQ_EF_RECALL(ARTICLES_DESCRIPTION, ARTICLES_DESCRIPTION) TQ_EF_RECALL(MEMARTSFILENAME, MEMARTSFILENAME)
    TQ_EF_RECALL(OBJECTSFILE, CUSTOMOBJECTSFILE) TQ_EF_RECALL(OBJECTS_DESCRIPTION, OBJECTS_DESCRIPTION)
    TQ_EF_RECALL(SUPPORTDOCFILENAME, SUPPORTDOCFILENAME) TQ_EF_RECALL(HOLDFLAG, HOLDFLAG)
    TQ_EF_RECALL(QUICKFLAG, QUICKFLAG) TQ_EF_RECALL(PAD_SUPPLY, PAD_SUPPLY) TQ_EF_RECALL(HIDEFLAG, HIDEFLAG)
    TQ_EF_RECALL(LIMITED, LIMITED) TQ_EF_RECALL(GUARANTEE, GUARANTEE) TQ_EF_RECALL(VALUEPERSHARE, SHARECAP_VALUEPERSHARE)
    TQ_EF_RECALL(BESPOKEAB, BESPOKEAB) TQ_EF_RECALL(CURRENCY, SHARECAP_CURRENCY) TQ_EF_RECALL(LOCATION, LOCATION)
    TQ_EF_RECALL(S30, S30) TQ_EF_RECALL(SUPPORTDOC, SUPPORTDOC) TQ_EF_RECALL(ADD1, ADD1) TQ_EF_RECALL(ADD2, ADD2)
    TQ_EF_RECALL(ADD3, ADD3) TQ_EF_RECALL(ADD4, ADD4) TQ_EF_RECALL(ADD5, ADD5)
    TQ_EF_RECALL(ADDCOUNTRYCODE, ADDCOUNTRYCODE) TQ_EF_RECALL(BWA_AS_SECRETARY, BWA_AS_SECRETARY)
    TQ_EF_RECALL(TYPE_SUBSCRIBERFLAG, TYPE_SUBSCRIBERFLAG) TQ_EF_RECALL(MRBIGNAME, MRBIGNAME)
    TQ_EF_RECALL(MRBIGADD1, MRBIGADD1) TQ_EF_RECALL(MRBIGADD2, MRBIGADD2) TQ_EF_RECALL(MRBIGADD3, MRBIGADD3)
    TQ_EF_RECALL(MRBIGADD4, MRBIGADD4) TQ_EF_RECALL(MRBIGADD5, MRBIGADD5) TQ_EF_RECALL(MRBIGADDCOUNTRY, MRBIGADDCOUNTRY)
    TQ_EF_RECALL(DECLARANTPOSITION, DECLARANTPOSITION) TQ_EF_RECALL(MONEYLAUNDERAGREE, MONEYLAUNDERAGREE)
    TQ_EF_RECALL(SAMEDAYFLAG, SAMEDAYFLAG) TQ_EF_RECALL(WANT_DISK, WANT_DISK) TQ_EF_RECALL(SEAL, SEAL)
    TQ_EF_RECALL(SEALTYPE, SEALTYPE) TQ_EF_RECALL(PRINTEDREGISTERS, PRINTEDREGISTERS)
    TQ_EF_RECALL(WANT_CERTIFICATE, WANT_CERTIFICATE) TQ_EF_RECALL(PRINTEDMA, PRINTEDMA)
    TQ_EF_RECALL(INSTRUCTIONS, INSTRUCTIONS)
    default: break;
  }
#undef TQ_EF_RECALL
}

// Money is shown with two decimals.
std::string formMoney(const rt::Decimal& d) { return d.toString(2); }

// One run of the form. Call prepare first and stop if it returns false; then call open, then
// handle for each event. After every event except a close, handle calls refresh, which applies the
// rules to EFO and brings the window in line with it.
class UpdateCompanyForm {
 public:
  explicit UpdateCompanyForm(Window& w) : w_(w) {}

  // False when the form is to end without its window.
  bool prepare();
  void open();
  void handle(const rt::Event& e);

 private:
  void refresh();
  void readArticles();
  void accepted(int control);
  void nameAccepted();
  void secondNameAccepted();
  void openLink(const std::string& address);
  void loadOfficers();
  // Runs a window of this thread and puts the form's request back afterwards.
  void callSide(const std::function<void()>& window) {
    // Side windows can change GLOBALREQUEST, and this form reads request_ only once; putting the
    // value back keeps it unchanged for later code.
    const int saved = GLOBALREQUEST;
    window();
    GLOBALREQUEST = saved;
  }
  std::string objectsWording() const;
  void editOfficer(int request);
  bool save();
  void submit();
  bool changed() const;
  bool deleteInstruction();
  bool tabEnabled(int tab) const { return w_.controlDecl(tab) && !(w_.controlDecl(tab)->flags & rt::ui::CF_DISABLED); }

  Window& w_;
  UpdateCompanyValues v_;
  // The GLOBALREQUEST at start: 1 new, 2 amend, 3 delete (no window), 6 view.
  int request_ = 0;
  // The record as opened; changed() compares EFO against it.
  ECORPATION_RECORD opened_{};
  // Set only for an amendment. It is used to move the officers when the name changes and to skip
  // the instruction's own name in the taken-name check.
  std::string nameAtOpening_;
  bool saved_ = false;
  bool previouslyInstructed_ = false;
  bool contactShown_ = false;
  // Set once the form closes by saving or submitting, so the cancel question is skipped.
  bool done_ = false;
  EFPRICE_RECORD matrix_{};
  ARTICLES_RECORD articles_{};
  SensitiveWordsCache first_, second_;
  Charges charges_;
  std::optional<rt::Decimal> vatRate_;
  OfficerCounts counts_;
  std::vector<ListEntry> articleEntries_, objectEntries_, declarants_;
  // "-" matches no real key, so the first refresh reads the articles' endings.
  std::string endingsFor_ = "-";

  void fillLists();
  void settleDeclarant();
  void fileAccepted(int control);
  void browse(rt::Text<255>& field, const std::string& folder);
  void viewDocument(const std::string& name, const std::string& folder);
  void agentAsSecretary();
  void showCounts(const StepState& s);
};

bool UpdateCompanyForm::deleteInstruction() {
  if (rt::message("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
                  "Confirm Delete", rt::Icon::Question, rt::BUTTON_OK | rt::BUTTON_CANCEL, rt::BUTTON_CANCEL) !=
      rt::BUTTON_OK)
    return false;
  // Each pass deletes the officers and then the record in one transaction. After a failure the
  // whole pass is rolled back, Yes retries it, and No or Cancel gives false.
  for (;;) {
    rt::TableUse a(ECORPATION), b(EFDIRECTORS);
    rt::Transaction tx({&ECORPATION, &EFDIRECTORS}, 10);
    int rc = tx.active() ? rt::kNoError : tx.status().code;
    const std::string name = rt::clip(EFO.COMPANYNAME.str());
    std::vector<int32_t> ids;
    if (rc == rt::kNoError) {
      EFDIRECTORS.clear();
      EFD.COMPANYNAME = name;
      // The IDs are gathered first from the walk in name order, then each row is fetched by IDKEY
      // and deleted, so no deletion disturbs the walk.
      int r = EFDIRECTORS.setAt(EFD.CONAMEKEY);
      while (r == rt::kNoError && (r = EFDIRECTORS.next()) == rt::kNoError && rt::clip(EFD.COMPANYNAME.str()) == name)
        ids.push_back(EFD.DIRECTORID);
      for (int32_t id : ids) {
        EFDIRECTORS.clear();
        EFD.DIRECTORID = id;
        if ((rc = EFDIRECTORS.get(EFD.IDKEY)) != rt::kNoError || (rc = EFDIRECTORS.deleteRecord()) != rt::kNoError)
          break;
      }
    }
    // The record is read again by NAMEKEY from EFO's current values before it is deleted.
    if (rc == rt::kNoError && (rc = ECORPATION.get(EFO.NAMEKEY)) == rt::kNoError) rc = ECORPATION.deleteRecord();
    if (rc == rt::kNoError) rc = tx.commit();
    if (rc == rt::kNoError) return true;
    tx.rollback();
    if (rt::message("An error was experienced deleting this record.  Do you want to try to save again?",
                    "Record Update Error", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL,
                    rt::BUTTON_YES) != rt::BUTTON_YES)
      return false;
  }
}

bool UpdateCompanyForm::prepare() {
  // The request is taken and GLOBALREQUEST cleared; GLOBALRESPONSE is 2 unless a delete or a save
  // succeeds.
  request_ = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  if (request_ == 3) {
    if (deleteInstruction()) GLOBALRESPONSE = 1;
    return false;
  }
  std::string error;
  // The package files are emptied before anything else.
  emptyPackage(false, error);
  {
    rt::TableUse use(BWA);
    BWA.clear();
    // The firm's details are the first BWA row.
    if (BWA.set() == rt::kNoError) BWA.next();
  }
  chooseMatrix(BWA.PRICE_MATRIX);
  // The firm's price matrix is copied once and used for the whole run.
  matrix_ = EFP;
  // A new instruction starts from a cleared record with these defaults.
  if (request_ == 1) {
    ECORPATION.clear();
    EFO.COMPANYTYPE = "Private Company Limited by Shares";
    EFO.SEALTYPE = "Plier";
    EFO.OBJECTS_DESCRIPTION = BWA.DEFAULT_OBJECTS.str();
    EFO.ARTICLES_DESCRIPTION = BWA.DEFAULT_ARTICLES.str();
    EFO.LOCATION = "England & Wales";
    EFO.SHARECAP_VALUEPERSHARE = rt::Decimal(1);
    EFO.SHARECAP_CURRENCY = "UK POUNDS";
    EFO.SEAL = 1;
    EFO.PRINTEDMA = 3;
    EFO.PRINTEDREGISTERS = 1;
    EFO.WANT_DISK = 1;
    EFO.WANT_CERTIFICATE = 1;
    EFO.PAD_SUPPLY = 1;
    EFO.ADDCOUNTRYCODE = "UNDEF";
    EFO.POSTOCT09 = 1;
  }
  // Cleared at every opening, so Submit (which needs it) stays off until the box is ticked again.
  EFO.MONEYLAUNDERAGREE = 0;
  if (EFO.TYPE_SUBSCRIBERFLAG == 0) {
    const std::string parameters = rt::clip(BWA.PARAMETERS.str());
    // The first character of the firm's parameters gives the default type; for example "31" gives
    // 3, and empty parameters give 1.
    EFO.TYPE_SUBSCRIBERFLAG = int16_t(parameters.empty() ? 1 : parameters[0] - '0');
  }
  // refresh writes OWNMEMARTS back from this option on every event.
  v_.companyOption = EFO.OWNMEMARTS == 1 ? "3" : "1";
  for (size_t i = 0; i < 10; ++i) v_.extras[i] = EFO.EXTRAS[i];
  v_.replyEmail = rt::getIni("Email", "Reply to", "", "ecorp.ini");
  // Taken here and again at the end of open, after the first refresh has applied its rules.
  opened_ = EFO;
  if (request_ == 2) nameAtOpening_ = rt::clip(EFO.COMPANYNAME.str());
  previouslyInstructed_ = EFO.SUBMITTED != 0;
  // Answering No ends the form without a window, with GLOBALRESPONSE 2.
  if (previouslyInstructed_) {
    if (rt::message("This formation instruction has already been submitted.||Do you wish to continue?",
                    "WARNING - Instructions already submitted", rt::Icon::Exclamation,
                    rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
      return false;
    v_.efRef = "EF Ref. " + rt::clip(BWA.BWAACCOUNT.str()) + "/" + std::to_string(EFO.ID);
  }
  return true;
}

void UpdateCompanyForm::readArticles() {
  rt::TableUse use(ARTICLES);
  ARTICLES.clear();
  // Own articles read the "BESPOKE" row, others the row for their reference as text; a missing row
  // leaves a cleared record, so every minimum is zero.
  ARTICLES.NEWREF = EFO.OWNMEMARTS == 1 ? std::string("BESPOKE") : std::to_string(EFO.ARTICLES_REF);
  if (ARTICLES.get(ARTICLES.NEWREFKEY) != rt::kNoError) ARTICLES.clear();
  articles_ = ARTICLES;
}

void UpdateCompanyForm::open() {
  static const char* titles[] = {"Update Records...", "New Formation by Brackwater", "Amend Details"};
  // Titles: 6 "View Record", 1 "New Formation by Brackwater", 2 "Amend Details", any other "Update
  // Records...".
  w_.setTitle(request_ == 6 ? "View Record" : titles[request_ == 1 ? 1 : request_ == 2 ? 2 : 0]);
  declareUpdateCompany(w_, v_);
  w_.alertKey(kHistoryKey);
  // These keys on the officer list come back as alert events, handled in handle.
  for (int key : {int(rt::ui::KEY_INSERT), int(rt::ui::KEY_DELETE), rt::ui::KEY_CTRL | rt::ui::KEY_ENTER,
                  int(rt::ui::KEY_MOUSERIGHT), int(rt::ui::KEY_APPS)})
    w_.control(LIST).alertKey(key);
  for (int key : rt::ui::characterKeys()) w_.control(LIST).alertKey(key);
  w_.open();
  // Each of the ten extras shows either a spin box capped at its maximum quantity or a check box,
  // or neither when it is not offered. The link is shown only when the matrix has an address for
  // it.
  for (int n = 1; n <= 10; ++n) {
    const PriceExtra e = extraOf(matrix_, n);
    v_.extraDescr[size_t(n - 1)] = e.description;
    v_.extraPrice[size_t(n - 1)] = formMoney(e.cost);
    w_.hide(extraControl(n, EXTRA_SPIN), !e.offered() || e.checkBox());
    w_.hide(extraControl(n, EXTRA_CHECK), !e.offered() || !e.checkBox());
    if (e.offered() && !e.checkBox()) w_.control(extraControl(n, EXTRA_SPIN)).range(0, e.maxQuantity);
    w_.hide(extraControl(n, EXTRA_LINK), e.url.empty());
  }
  // A submitted instruction hides its charges group.
  if (previouslyInstructed_) w_.hide(GROUPCHARGES);
  readArticles();
  fillLists();
  refresh();
  // What the rules settled on opening is not a change of the user's.
  opened_ = EFO;
  w_.select(T1);
}

void UpdateCompanyForm::fillLists() {
  auto texts = [](const std::vector<ListEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.text);
    return out;
  };
  articleEntries_ = articlesList();
  objectEntries_ = objectsList();
  // An instruction without a description takes it from its reference.
  for (auto [entries, ref, description] :
       {std::tuple{&articleEntries_, EFO.ARTICLES_REF, &EFO.ARTICLES_DESCRIPTION},
        std::tuple{&objectEntries_, EFO.OBJECTS_REF, &EFO.OBJECTS_DESCRIPTION}})
    if (description->blank())
      for (const auto& e : *entries)
        if (e.number == ref) *description = e.text;
  w_.setChoices(ARTICLES_DESCRIPTION, texts(articleEntries_));
  w_.setChoices(OBJECTS_DESCRIPTION, texts(objectEntries_));
  w_.setChoices(ADDCOUNTRYCODE, texts(ukCountriesList()));
}

// The declarant must be one of the instruction's directors or secretaries.
void UpdateCompanyForm::settleDeclarant() {
  // Before the date, no declarant is offered, so the declarant is cleared below.
  declarants_ = rt::today() >= rt::makeDate(6, 4, 2008) ? declarantsList(EFO.COMPANYNAME.str()) : std::vector<ListEntry>{};
  std::vector<std::string> names;
  for (const auto& d : declarants_) names.push_back(d.text);
  w_.setChoices(DECLARANTNAME, names);
  const ListEntry* chosen = nullptr;
  for (const auto& d : declarants_)
    if (d.text == rt::clip(EFO.DECLARANTNAME.str())) chosen = &d;
  // A declarant who is no longer one of the officers is cleared together with the position.
  if (!chosen) {
    EFO.DECLARANTNAME = "";
    EFO.DECLARANTPOSITION = "";
  } else {
    EFO.DECLARANTID = chosen->number;
    EFO.DECLARANTPOSITION = declarantPosition(*chosen, EFO.DECLARANTPOSITION.str());
  }
  // Each position option is enabled only when the chosen declarant holds that role.
  w_.enable(DECLARANTPOSITION + 3000, chosen && chosen->director);
  w_.enable(DECLARANTPOSITION + 3001, chosen && chosen->secretary);
}

// "Browse": a document chosen in the dialog; one inside its folder is kept by
// the part after the folder, others by the whole path. The data folder stays current.
void UpdateCompanyForm::browse(rt::Text<255>& field, const std::string& folder) {
  const std::string base = rt::joinPath(rt::dataFolder(), folder);
  rt::ui::FileRequest r;
  r.title = "Choose a File";
  r.filter = "Documents|*.doc";
  r.folder = base;
  r.fileName = field.clip();
  // The dialog may change the current folder; it is saved and put back whatever is chosen.
  const std::string data = rt::currentFolder();
  const auto chosen = rt::ui::chooseFile(r);
  rt::setCurrentFolder(data);
  if (!chosen) return;
  const std::string prefix = base + "/";
  // The prefix match is exact and case-sensitive. Example: with base "D/docs", "D/docs/x/a.doc" is
  // kept as "x/a.doc", and a file from elsewhere is kept by its full path.
  field = chosen->rfind(prefix, 0) == 0 ? chosen->substr(prefix.size()) : *chosen;
}

void UpdateCompanyForm::viewDocument(const std::string& name, const std::string& folder) {
  const std::string path = findDocument(name, folder);
  if (!path.empty()) rt::shell::execute(path);
}

// A typed document name that is not found is not kept.
void UpdateCompanyForm::fileAccepted(int control) {
  // Any control other than the memorandum or objects file is treated as the supporting document.
  auto* field = control == MEMARTSFILENAME ? &EFO.MEMARTSFILENAME
                : control == OBJECTSFILE   ? &EFO.CUSTOMOBJECTSFILE
                                           : &EFO.SUPPORTDOCFILENAME;
  const char* folder = control == MEMARTSFILENAME ? "docs" : control == OBJECTSFILE ? "objects" : "support";
  const std::string name = field->clip();
  // An empty name, or one that is found, is accepted as it stands.
  if (name.empty() || !findDocument(name, folder).empty()) return;
  rt::message("The file " + name + " was not found.|Click Browse to select a file.", "File Not Found",
              rt::Icon::Exclamation, rt::BUTTON_OK);
  *field = "";
  w_.select(control);
}

// The agent as secretary: its office becomes the registered office and stays so.
void UpdateCompanyForm::agentAsSecretary() {
  // While the agent is secretary, the office lines are disabled and the button that copies the
  // firm's address is hidden.
  const bool locked = agentOfficeRule(EFO);
  for (int id : {int(ADD1), int(ADD2), int(ADD3), int(ADD4), int(ADD5)}) w_.enable(id, !locked);
  w_.hide(BUTTON13, locked || EFO.QUICKFLAG == 1);
}

// Counts that break the articles' limits in red; prices hidden when the firm says so.
void UpdateCompanyForm::showCounts(const StepState& s) {
  const int ca2006 = rt::today() >= rt::makeDate(6, 4, 2008);
  const int minSecretaries = ca2006 ? articles_.MINIMUM_SECRETARIES : 1;
  const rt::ui::Colour red = 0x0000FF;
  // A count outside the articles' limits is shown in red: secretaries above 1 and chairmen from 2
  // upward as well.
  w_.setColours(TOTDIR, counts_.directors < articles_.MINIMUM_DIRECTORS ? red : 0);
  w_.setColours(TOTSEC2, s.totSec2 < minSecretaries || s.totSec2 > 1 ? red : 0);
  w_.setColours(TOTMEMBERS, counts_.members < articles_.MINIMUM_MEMBERS ? red : 0);
  w_.setColours(TOTCHAIRMAN, counts_.chairmen >= 2 ? red : 0);
  // When the firm hides prices, every price control is hidden, including the price of each extra.
  const bool hide = BWA.HIDEPRICES != 0;
  for (int id : {int(CHARGE_COMPANY), int(COST_COHOUSE), int(COST_STAMPDUTY), int(CHARGE_DISCOUNT), int(CHARGE_SEAL),
                 int(COST_DISK), int(CHARGE_REGISTERS), int(COST_CERTIFICATE), int(CHARGE_MEMARTS), int(TOTNETEXTRAS2),
                 int(CHARGE_NET), int(CHARGE_VAT), int(CHARGE_TOTAL), CHARGE_NET + 2000, CHARGE_VAT + 2000,
                 CHARGE_TOTAL + 2000})
    w_.hide(id, hide);
  for (int n = 1; n <= 10; ++n) w_.hide(extraControl(n, EXTRA_PRICE), hide);
}

void UpdateCompanyForm::refresh() {
  // Own articles clear the custom objects file; standard articles clear the memorandum file and
  // S30.
  if (v_.companyOption == "3") {
    EFO.OWNMEMARTS = 1;
    EFO.CUSTOMOBJECTSFILE = "";
  } else {
    EFO.OWNMEMARTS = 0;
    EFO.MEMARTSFILENAME = "";
    EFO.S30 = 0;
  }
  for (int id : {int(MEMARTSFILENAME), MEMARTSFILENAME + 2000, int(BROWSEMEMARTSFILENAME), int(BUTTON19)})
    w_.hide(id, EFO.OWNMEMARTS != 1);
  for (int id : {int(OBJECTSFILE), OBJECTSFILE + 2000, int(CUSTOMOBJECTSBUTTON), int(VIEWCUSTOMOBJECTS)})
    w_.hide(id, EFO.OWNMEMARTS == 1);
  w_.enable(BUTTON19, !EFO.MEMARTSFILENAME.blank());
  w_.enable(VIEWCUSTOMOBJECTS, !EFO.CUSTOMOBJECTSFILE.blank());
  w_.enable(BUTTON19_2, !EFO.SUPPORTDOCFILENAME.blank());
  w_.hide(GUARANTEE, EFO.OWNMEMARTS != 1);
  // S30 is offered only for own articles of a guarantee company.
  w_.hide(S30, EFO.OWNMEMARTS != 1 || EFO.GUARANTEE != 1);
  w_.hide(COMPANYOPTION + 3001, EFO.TYPE_SUBSCRIBERFLAG != 3);
  // A quick formation cannot have type 3, and type 3 always supplies authentication data.
  if (EFO.QUICKFLAG == 1 && EFO.TYPE_SUBSCRIBERFLAG == 3) EFO.TYPE_SUBSCRIBERFLAG = 1;
  if (EFO.TYPE_SUBSCRIBERFLAG == 3) EFO.PAD_SUPPLY = 1;
  w_.enable(PAD_SUPPLY, EFO.QUICKFLAG != 1);
  w_.hide(NONQUICK, EFO.QUICKFLAG == 1);
  for (int id : {int(ADD1), int(ADD2), int(ADD3), int(ADD4), int(ADD5), int(ADDCOUNTRYCODE), int(BUTTON13)})
    w_.hide(id, EFO.QUICKFLAG == 1);
  for (int id : {int(SUPPORTDOCFILENAME), SUPPORTDOCFILENAME + 2000, int(BROWSESUPPORTDOCFILENAME), int(BUTTON19_2)})
    w_.hide(id, EFO.SUPPORTDOC != 1);

  agentAsSecretary();
  // Example key "0/12": the articles and their endings are read again only when the option or the
  // reference changes. A company ending that is not among the new endings becomes the first of
  // them.
  const std::string endingsKey = std::to_string(EFO.OWNMEMARTS) + "/" + std::to_string(EFO.ARTICLES_REF);
  if (endingsKey != endingsFor_) {
    readArticles();
    const auto endings = endingsOf(articles_);
    w_.setChoices(LIMITED, endings);
    if (!endings.empty() && std::find(endings.begin(), endings.end(), EFO.LIMITED.clip()) == endings.end())
      EFO.LIMITED = endings.front();
    endingsFor_ = endingsKey;
  }
  settleDeclarant();
  // Own articles take the guarantee box; standard articles take their GUARANTEE "x", and that
  // value is written into the record.
  const bool guarantee = EFO.OWNMEMARTS == 1 ? EFO.GUARANTEE == 1 : rt::clip(articles_.GUARANTEE.str()) == "x";
  if (EFO.OWNMEMARTS != 1) EFO.GUARANTEE = guarantee ? 1 : 0;
  // Read again on every event, so changes made in the officer form show at once.
  loadOfficers();
  StepInput in;
  in.o = &EFO;
  in.articles = &articles_;
  in.counts = counts_;
  in.today = rt::today();
  in.guarantee = guarantee;
  in.rtm = articles_.RTM_ADDRESS_NEEDED == 1 && EFO.OWNMEMARTS != 1;
  // True only for an amendment whose name differs from the one at opening and has not been saved.
  in.nameChangedUnsaved = !nameAtOpening_.empty() && nameAtOpening_ != rt::clip(EFO.COMPANYNAME.str()) && !saved_;
  in.nameTaken = nameTaken(EFO.COMPANYNAME.str(), request_ == 1 ? std::string() : nameAtOpening_);
  in.contactNeeded = contactNeeded(matrix_, v_.extras);
  in.contactName = v_.contactName;
  in.contactTel = v_.contactTel;
  in.contactEmail = v_.contactEmail;
  in.replyEmail = v_.replyEmail;
  const StepState s = stepState(in);
  showCounts(s);

  // A list of sensitive words that cannot be read is told once per name and keeps Submit off.
  const SensitiveWords& a = first_.lookup(EFO.COMPANYNAME.str(), 255);
  const SensitiveWords& b = a.found ? SensitiveWords{} : second_.lookup(EFO.COMPANYNAME2.str(), 255);
  ChargeInputs ci;
  // A multiplier of zero counts as 1.
  ci.articlesMultiplier = articles_.MULTIPLIER.value().isZero() ? rt::Decimal(1) : rt::Decimal(articles_.MULTIPLIER);
  ci.suppressDiscount = articles_.SUPPRESS_DISCOUNT != 0;
  ci.guarantee = guarantee;
  ci.sensitiveName = a.found || b.found;
  ci.extras = v_.extras;
  ci.today = rt::today();
  // The VAT rate is looked up for today; with none, the VAT and total show "?" and Submit stays
  // off.
  vatRate_ = vatRateOn(ci.today);
  ci.vatRate = vatRate_;
  charges_ = computeCharges(matrix_, EFO, ci);

  w_.enable(TAB2, s.tab2);
  w_.enable(TAB3, s.tab3);
  w_.enable(TAB_EXTRAS, s.extras);
  w_.enable(BUTTON_NEXT_1, s.next1);
  w_.enable(BUTTON_NEXT_2, s.next2);
  w_.enable(SUBMITBUTTON, s.submit && !a.readFailed && !b.readFailed && !charges_.noVatRate);
  // Stored charges from a submission disable the group.
  if (charges_.stored) w_.disable(GROUPCHARGES);
  v_.promptName = s.promptName;
  v_.nominal = s.nominal;
  v_.padMessage = s.padMessage;
  v_.ltdName = rt::clip(EFO.COMPANYNAME.str()) + " " + rt::clip(EFO.LIMITED.str());
  v_.totDir = std::to_string(counts_.directors);
  v_.totSec2 = std::to_string(s.totSec2);
  v_.totMembers = std::to_string(counts_.members);
  v_.totChairman = std::to_string(counts_.chairmen);
  v_.totShares = std::to_string(counts_.shares);
  v_.totSharesB = std::to_string(counts_.sharesB);
  v_.company = formMoney(charges_.company);
  v_.coHouse = formMoney(charges_.coHouse);
  v_.stampDuty = formMoney(charges_.stampDuty);
  v_.discount = charges_.showDiscount() ? formMoney(charges_.discount) : "";
  w_.hide(DISCOUNTTEXT, !charges_.showDiscount());
  v_.seal = formMoney(charges_.seal);
  v_.disk = formMoney(charges_.disk);
  v_.registers = formMoney(charges_.registers);
  v_.certificate = formMoney(charges_.certificate);
  v_.memArts = formMoney(charges_.memArts);
  v_.vardo = formMoney(charges_.vardo);
  v_.extrasTotal = formMoney(charges_.extras);
  v_.net = formMoney(charges_.net);
  v_.vat = charges_.noVatRate ? "?" : formMoney(charges_.vat);
  v_.total = charges_.noVatRate ? "?" : charges_.currency + formMoney(charges_.total);
  v_.vatNote = charges_.noVatRate ? "No VAT rate is on file for today: the VAT cannot be worked out." : "";
  // A failed read of the sensitive words replaces the VAT note.
  if (a.readFailed || b.readFailed)
    v_.vatNote = "The list of sensitive words could not be read: " + (a.readFailed ? a.error : b.error);
  // RTM articles ask for the property's address on a tab of their own.
  const bool rtm = in.rtm;
  // RTM articles turn the quick formation off.
  if (rtm) EFO.QUICKFLAG = 0;
  w_.hide(TAB_RTM, !rtm);
  w_.hide(BUTTONRTM, !rtm);
  w_.hide(SUBMITONTEXT, EFO.SUBMITTED == 0);
  w_.hide(NOTESTICK, rt::clip(EFO.NOTES.str()).empty());
  w_.hide(SEALTYPE, EFO.SEAL != 1);

  // The contact group: shown while an extra that needs it is ordered.
  w_.hide(CONTACT, !in.contactNeeded);
  for (int id : {int(CONTACT_NAME), int(CONTACT_TEL), int(CONTACT_EMAIL)}) w_.hide(id, !in.contactNeeded);
  // The message appears each time contact details become needed, since contactShown_ follows the
  // last state; the window is redrawn first so the contact group shows behind it.
  if (in.contactNeeded && !contactShown_) {
    contactShown_ = true;
    w_.display();
    rt::message("You must enter Contact Details before you can proceed.", "Enter Contact Details",
                rt::Icon::Exclamation, rt::BUTTON_OK);
  }
  contactShown_ = in.contactNeeded;
  w_.display();
}

void UpdateCompanyForm::nameAccepted() {
  const std::string name = rt::clip(EFO.COMPANYNAME.str());
  // A taken name is reported and the focus goes back to it; the sensitive-word check is skipped.
  if (nameTaken(name, request_ == 1 ? std::string() : nameAtOpening_)) {
    rt::message(nameTakenMessage(name), "Instruction already exists", rt::Icon::Exclamation, rt::BUTTON_OK);
    w_.select(COMPANYNAME);
    return;
  }
  const SensitiveWords& s = first_.lookup(name, 255);
  if (s.readFailed)
    rt::message("The list of sensitive words could not be read, so the name cannot be checked and the instruction "
                "cannot be submitted.|" + s.error,
                "Sensitive Words", rt::Icon::Exclamation, rt::BUTTON_OK);
  // The surcharge shown is the matrix's sensitive-name cost in its currency, net of VAT.
  if (s.found)
    rt::message("The name " + name + " contains the following \"sensitive\" words:\r\n\r\n" + s.words +
                    "||If you proceed with this name, a surcharge of " + rt::clip(matrix_.CURRENCY.str()) +
                    rt::Decimal(matrix_.COST_SENSNAME).toString(2) + " (net of VAT) will apply.",
                "Sensitive Words found", rt::Icon::Information, rt::BUTTON_OK);
}

void UpdateCompanyForm::secondNameAccepted() {
  const std::string name = rt::clip(EFO.COMPANYNAME2.str());
  const SensitiveWords& s = second_.lookup(name, 255);
  // The second name is only checked for sensitive words.
  if (s.found)
    rt::message("The name " + name + " contains the following \"sensitive\" words:\r\n\r\n" + s.words +
                    "||If you proceed with this name, a surcharge of " + rt::clip(matrix_.CURRENCY.str()) +
                    rt::Decimal(matrix_.COST_SENSNAME).toString(2) + " (net of VAT) will apply.",
                "Sensitive Words found", rt::Icon::Information, rt::BUTTON_OK);
}

std::string UpdateCompanyForm::objectsWording() const {
  rt::TableUse use(OBJECTS_TPS);
  OBJECTS_TPS.clear();
  // The wording is found by the objects reference as text; empty when there is none.
  OBJECTSTPS.REF = std::to_string(EFO.OBJECTS_REF);
  if (OBJECTS_TPS.get(OBJECTSTPS.REFKEY) != rt::kNoError) return {};
  return OBJECTSTPS.TEXT.str();
}

void UpdateCompanyForm::loadOfficers() {
  bool failed = false;
  const auto rows = instructionOfficers(EFO.COMPANYNAME.str(), failed);
  counts_ = countOfficers(rows);
  // Change and Delete need at least one officer.
  v_.officers.replace(officerListRows(rows, EFO.PAD_SUPPLY != 0, EFO.TYPE_SUBSCRIBERFLAG));
  w_.enable(CHANGE, !rows.empty());
  w_.enable(DELETE, !rows.empty());
}

// Opens the officer form on this thread for the highlighted row (or a new one).
void UpdateCompanyForm::editOfficer(int request) {
  const int row = w_.selectedRow(LIST);
  // Only a new officer (request 1) goes ahead without a highlighted row.
  if (request != 1 && (row < 1 || size_t(row) > v_.officers.size())) return;
  // The officer form reads the instruction's details from these globals.
  EF_COMPANYNAME = EFO.COMPANYNAME.str();
  EF_OURREF = rt::cut(EFO.T1.str(), 20);
  EF_FIRMNAME = BWA.NAME.str();
  EF_GUARANTEE = EFO.GUARANTEE;
  EF_ABSHARES = EFO.OWNMEMARTS == 1 ? EFO.BESPOKEAB : rt::clip(articles_.AANDBSHARES.str()) == "x";
  EF_PADSUPPLY = EFO.PAD_SUPPLY;
  EF_CLIENTSUBSCRIBERS = EFO.TYPE_SUBSCRIBERFLAG == 3;
  rt::TableUse use(EFDIRECTORS);
  EFDIRECTORS.clear();
  if (request != 1) {
    // A row's key is its DIRECTORID; a row that cannot be read opens nothing.
    EFD.DIRECTORID = int32_t(v_.officers[size_t(row - 1)].key);
    if (EFDIRECTORS.get(EFD.IDKEY) != rt::kNoError) return;
  }
  const int saved = GLOBALREQUEST;
  // The officer form takes its request (1 new, 2 change, 3 delete) from GLOBALREQUEST, which is
  // put back afterwards.
  GLOBALREQUEST = request;
  updateofficer();
  GLOBALREQUEST = saved;
}

void UpdateCompanyForm::openLink(const std::string& address) {
  // Only an address that isWebLink accepts is opened.
  if (isWebLink(address)) rt::shell::execute(rt::clip(address));
}

bool UpdateCompanyForm::changed() const {
  const auto& decl = ECORPATION.decl();
  // Every field of the two records is compared through its CSV line, so a difference in any field
  // counts.
  return rt::formatCsvLine(decl, &EFO) != rt::formatCsvLine(decl, &opened_);
}

// True when the record was written (the window may close).
bool UpdateCompanyForm::save() {
  // The extras and their descriptions from the matrix go into the record before it is written.
  for (size_t i = 0; i < 10; ++i) {
    EFO.EXTRAS[i] = v_.extras[i];
    EFO.EXTRAS_DESCR[i] = extraOf(matrix_, int(i) + 1).description;
  }
  saved_ = true;
  // A view writes nothing.
  if (request_ == 6) return true;
  // The values about to be written are kept, so Ctrl+' can restore them after a clash with another
  // station.
  keepHistory(EFO);
  rt::TableUse a(ECORPATION), b(EFDIRECTORS);
  // A new instruction is added once; on failure the window stays open with the focus on T1.
  if (request_ == 1) {
    const int rc = ECORPATION.add();
    if (rc == rt::kNoError) return true;
    if (rc == rt::kDuplicateKey)
      rt::message("This record cannot be added, as it would create a duplicate entry in the file", "Creates Duplicate",
                  rt::Icon::Exclamation, rt::BUTTON_OK);
    else
      rt::message("An error was experienced during the update of record.  Error: " + ECORPATION.errorText() + " (" +
                      std::to_string(rc) + ").",
                  "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
    w_.select(T1);
    return false;
  }
  // An amendment with no changes writes nothing and still closes.
  if (!changed()) return true;
  for (;;) {
    rt::Transaction tx({&ECORPATION, &EFDIRECTORS}, 10);
    int rc = tx.active() ? rt::kNoError : tx.status().code;
    // putIfUnchanged fails with kRecordChanged when another station has written the record since
    // it was read.
    if (rc == rt::kNoError) rc = ECORPATION.putIfUnchanged();
    const std::string newName = rt::clip(EFO.COMPANYNAME.str());
    // After a rename the officers move to the new name in the same transaction, so the record and
    // its officers commit or roll back together; their IDs are gathered before any is changed.
    if (rc == rt::kNoError && !nameAtOpening_.empty() && newName != nameAtOpening_) {
      // The officers follow the first-choice name.
      std::vector<int32_t> ids;
      EFDIRECTORS.clear();
      EFD.COMPANYNAME = nameAtOpening_;
      int r = EFDIRECTORS.setAt(EFD.CONAMEKEY);
      while (r == rt::kNoError && (r = EFDIRECTORS.next()) == rt::kNoError &&
             rt::clip(EFD.COMPANYNAME.str()) == nameAtOpening_)
        ids.push_back(EFD.DIRECTORID);
      for (int32_t id : ids) {
        EFDIRECTORS.clear();
        EFD.DIRECTORID = id;
        if ((rc = EFDIRECTORS.get(EFD.IDKEY)) != rt::kNoError) break;
        EFD.COMPANYNAME = newName;
        if ((rc = EFDIRECTORS.put()) != rt::kNoError) break;
      }
    }
    if (rc == rt::kNoError) rc = tx.commit();
    if (rc == rt::kNoError) return true;
    tx.rollback();
    // On a clash, the record is read again under the name it was opened with and becomes the new
    // baseline; the form stays open.
    if (rc == rt::kRecordChanged) {
      rt::message("This record was changed by another station. Those changes will now be displayed. Use the Ditto "
                  "Button or Ctrl+' to recall your changes.",
                  "Record Was Not Updated", rt::Icon::Exclamation, rt::BUTTON_OK);
      const std::string name = nameAtOpening_;
      ECORPATION.clear();
      EFO.COMPANYNAME = name;
      ECORPATION.get(EFO.NAMEKEY);
      opened_ = EFO;
      w_.display();
      return false;
    }
    const unsigned b2 = rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                                    "Record Update Error", rt::Icon::Exclamation,
                                    rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_YES);
    // No closes the form as if saved, without writing; Cancel keeps it open; Yes tries again.
    if (b2 == rt::BUTTON_NO) return true;
    if (b2 == rt::BUTTON_CANCEL) return false;
  }
}

void UpdateCompanyForm::submit() {
  SubmitState s;
  s.insert = request_ == 1;
  s.previouslyInstructed = previouslyInstructed_;
  s.totShares = counts_.shares;
  s.totSharesB = counts_.sharesB;
  s.extras = v_.extras;
  s.charges = charges_;
  s.vatRate = vatRate_;
  s.matrix = matrix_;
  s.rtm = articles_.RTM_ADDRESS_NEEDED == 1 && EFO.OWNMEMARTS != 1;
  s.abShares = EFO.OWNMEMARTS == 1 ? EFO.BESPOKEAB == 1 : rt::clip(articles_.AANDBSHARES.str()) == "x";
  // The names are looked up again so the submission has their current results.
  s.first = first_.lookup(EFO.COMPANYNAME.str(), 255);
  s.second = second_.lookup(EFO.COMPANYNAME2.str(), 255);
  s.contactName = v_.contactName;
  s.contactTel = v_.contactTel;
  s.contactEmail = v_.contactEmail;
  s.replyEmail = v_.replyEmail;
  s.version = kVersion;
  // Only a successful submission closes the form, and without the cancel question.
  if (submitAndTell(s)) {
    done_ = true;
    w_.post(rt::EVENT_CLOSEWINDOW);
  }
}

void UpdateCompanyForm::accepted(int control) {
  switch (control) {
    case COMPANYNAME: nameAccepted(); break;
    case COMPANYNAME2: secondNameAccepted(); break;
    case GUARANTEE:
      // Ticking the box shows the surcharge note; clearing it also clears S30.
      if (EFO.GUARANTEE == 1)
        rt::message("You have indicated that the bespoke company is a Guarantee company.|Please note that an additional "
                    "Agency charge will be made for a Guarantee company.|The total Agency charge, including this "
                    "additional amount will be shown on the|\"Enter Requirements\" tab prior to submitting your "
                    "instruction.",
                    "Guarantee Company", rt::Icon::Information, rt::BUTTON_OK);
      else
        EFO.S30 = 0;
      break;
    case SAMEDAYFLAG:
      if (EFO.SAMEDAYFLAG == 1)
        rt::message("Please note that requesting an \"Express\" formation does not guarantee|that it will be "
                    "incorporated on the same day and the actual date|of incorporation is dependant upon Companies "
                    "House.",
                    "Express Request", rt::Icon::Information, rt::BUTTON_OK);
      break;
    case QUICKFLAG:
      // A quick formation needs no authentication data or registered office, so both are cleared.
      if (EFO.QUICKFLAG == 1) {
        EFO.PAD_SUPPLY = 0;
        EFO.ADD1 = EFO.ADD2 = EFO.ADD3 = EFO.ADD4 = EFO.ADD5 = "";
      }
      break;
    case COMPANYOPTION:
      readArticles();
      break;
    case BUTTON13: {
      // The firm's address is copied only when one of its lines is filled; all five lines are
      // copied, blanks included.
      const bool any = !BWA.ADD1.blank() || !BWA.ADD2.blank() || !BWA.ADD3.blank() || !BWA.ADD4.blank() ||
                       !BWA.ADD5.blank();
      if (any) {
        EFO.ADD1 = BWA.ADD1.str(), EFO.ADD2 = BWA.ADD2.str(), EFO.ADD3 = BWA.ADD3.str();
        EFO.ADD4 = BWA.ADD4.str(), EFO.ADD5 = BWA.ADD5.str();
      } else {
        rt::message("The address of your firm has not been entered and cannot therefore be copied.|From the menu "
                    "above, please click on \"File\" / \"Firms Details\" to enter the address.",
                    "Firm Address Not Entered", rt::Icon::Exclamation, rt::BUTTON_OK);
      }
      break;
    }
    case BUTTON16: openLink(BWA.COHOUSEURL.str()); break;
    case MEMARTSFILENAME:
    case OBJECTSFILE:
    case SUPPORTDOCFILENAME: fileAccepted(control); break;
    case BROWSEMEMARTSFILENAME: browse(EFO.MEMARTSFILENAME, "docs"); break;
    case CUSTOMOBJECTSBUTTON: browse(EFO.CUSTOMOBJECTSFILE, "objects"); break;
    case BROWSESUPPORTDOCFILENAME: browse(EFO.SUPPORTDOCFILENAME, "support"); break;
    case BUTTON19: viewDocument(EFO.MEMARTSFILENAME.clip(), "docs"); break;
    case VIEWCUSTOMOBJECTS: viewDocument(EFO.CUSTOMOBJECTSFILE.clip(), "objects"); break;
    case BUTTON19_2: viewDocument(EFO.SUPPORTDOCFILENAME.clip(), "support"); break;
    case ARTICLES_DESCRIPTION:
      // A description with no matching entry leaves the reference unchanged.
      for (const auto& e : articleEntries_)
        if (e.text == EFO.ARTICLES_DESCRIPTION.clip()) EFO.ARTICLES_REF = int16_t(e.number);
      break;
    case OBJECTS_DESCRIPTION:
      for (const auto& e : objectEntries_)
        if (e.text == EFO.OBJECTS_DESCRIPTION.clip()) EFO.OBJECTS_REF = int16_t(e.number);
      break;
    case BUTTON35: {
      const int row = w_.selectedRow(LIST);
      if (row < 1 || size_t(row) > v_.officers.size()) break;
      // The alias is used so the EFDIRECTORS buffer is left alone; the highlighted officer's name
      // and address become the client's.
      rt::TableUse use(ALIAS_EFDIRECTORS);
      ALIAS_EFDIRECTORS.clear();
      A_EFD.DIRECTORID = int32_t(v_.officers[size_t(row - 1)].key);
      if (ALIAS_EFDIRECTORS.get(A_EFD.IDKEY) != rt::kNoError) break;
      EFO.MRBIGNAME = rt::clip(A_EFD.FORENAMES.str()) + " " + rt::clip(A_EFD.SURNAME.str());
      EFO.MRBIGADD1 = A_EFD.ADDRESS1.str();
      EFO.MRBIGADD2 = A_EFD.ADDRESS2.str();
      EFO.MRBIGADD3 = A_EFD.ADDRESSTOWN.str();
      EFO.MRBIGADD4 = A_EFD.ADDRESSCOUNTY.str();
      EFO.MRBIGADD5 = A_EFD.ADDRESSPOSTCODE.str();
      EFO.MRBIGADDCOUNTRY = A_EFD.ADDRESSCOUNTRY.str();
      break;
    }
    // Next goes to step 2 when it is enabled, otherwise to step 3.
    case BUTTON_NEXT_1: w_.selectTab(SHEET, tabEnabled(TAB2) ? TAB2 : TAB3); break;
    case BUTTON_NEXT_2: w_.selectTab(SHEET, TAB3); break;
    case BUTTONRTM: w_.selectTab(SHEET, TAB_RTM); break;
    case BUTTON22: w_.selectTab(SHEET, TAB_EXTRAS); break;
    case BUTTON38:
    case BUTTON38_2:
    case BUTTON38_3: w_.selectTab(SHEET, TAB1); break;
    case LIST: editOfficer(2); break;
    case BUTTON_PREV_2: w_.selectTab(SHEET, TAB1); break;
    // Back from step 3 goes to step 2 when it is enabled, otherwise to step 1.
    case BUTTON_PREV_3: w_.selectTab(SHEET, tabEnabled(TAB2) ? TAB2 : TAB1); break;
    case SUBMITBUTTON: submit(); break;
    case BUTTON15: callSide([] { Notes(); }); break;
    case BUTTON20: callSide([this] { ObjectsWording(rt::cut(EFO.OBJECTS_DESCRIPTION.str(), 50), objectsWording()); });
      break;
    case BUTTONEXPLAIN: callSide([] { ExplainOptions(); }); break;
    case BUTTONOPTIONAL: callSide([] { Optional_info(BWA.NAME.clip()); }); break;
    case BUTTON36: callSide([] { TermsAndConditions(); }); break;
    case BUTTON14: {
      const std::string currency = rt::clip(matrix_.CURRENCY.str());
      const std::string base = rt::Decimal(matrix_.COST_COMPANY).toString(2);
      // The explanation runs on a thread of its own, with the currency and base price captured by
      // value.
      rt::start([currency, base](const rt::ThreadParameters&) { explain_articles(currency, base); }, {}, {}, {}, 25000);
      break;
    }
    case INSERT:
    case CHANGE:
    case DELETE: editOfficer(control == INSERT ? 1 : control == CHANGE ? 2 : 3); break;
    case OK:
      // GLOBALRESPONSE becomes 1 only when the record was saved.
      if (save()) {
        GLOBALRESPONSE = 1;
        done_ = true;
        w_.post(rt::EVENT_CLOSEWINDOW);
      }
      break;
    case CANCEL:
      // The extras are copied into the record before the close, so a change in them also counts
      // for the cancel question.
      for (size_t i = 0; i < 10; ++i) EFO.EXTRAS[i] = v_.extras[i];
      w_.post(rt::EVENT_CLOSEWINDOW);
      break;
    default:
      // Any other control that is an extra's link opens the address the matrix holds for it.
      for (int n = 1; n <= 10; ++n)
        if (control == extraControl(n, EXTRA_LINK)) openLink(extraOf(matrix_, n).url);
      break;
  }
}

void UpdateCompanyForm::handle(const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_ALERTKEY:
      // Only for a new instruction or an amendment, and only for the field under the focus.
      if (e.param == kHistoryKey && (request_ == 1 || request_ == 2)) recallHistory(e.control);
      if (e.control == LIST) {
        if (e.param == rt::ui::KEY_INSERT) editOfficer(1);
        if (e.param == rt::ui::KEY_DELETE) editOfficer(3);
        if (e.param == (rt::ui::KEY_CTRL | rt::ui::KEY_ENTER)) editOfficer(2);
        // A letter typed without Ctrl moves the highlight by surname.
        if (!e.text.empty() && (e.param & rt::ui::KEY_CTRL) == 0) {
          std::vector<std::string> surnames;
          for (const auto& r : v_.officers.all()) surnames.push_back(r.cells.size() > 1 ? r.cells[1].text : "");
          const int row = locateSurname(surnames, w_.selectedRow(LIST), e.text);
          if (row > 0) w_.selectRow(LIST, row);
        }
        if (e.param == rt::ui::KEY_MOUSERIGHT || e.param == rt::ui::KEY_APPS) {
          const bool empty = v_.officers.empty();
          // With no officers, Edit and Delete are marked in the menu and ignored below.
          const int choice = rt::ui::popup(empty ? "New|~Edit|~Delete" : "New|Edit|Delete");
          if (choice == 1) editOfficer(1);
          if (choice == 2 && !empty) editOfficer(2);
          if (choice == 3 && !empty) editOfficer(3);
        }
      }
      break;
    case rt::EVENT_ACCEPTED:
      accepted(e.control);
      break;
    case rt::EVENT_CLOSEWINDOW:
    case rt::EVENT_CLOSEDOWN:
      // The question is asked only when the form did not close by saving or submitting, is new or
      // an amendment, and holds changes; No keeps the window open.
      if (!done_ && (request_ == 1 || request_ == 2) && changed() &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES) {
        w_.keepOpen();
        w_.select(T1);
      }
      return;
    default:
      break;
  }
  // No refresh runs once the window has closed.
  if (w_.isOpen()) refresh();
}

}  // namespace

void updatecompany() {
  // The instruction and firm tables are held for the whole run.
  rt::TableUse useEfo(ECORPATION), useBwa(BWA);
  Window w("Update Records...", "updatecompany");
  UpdateCompanyForm f(w);
  // A delete, or a refusal to reopen a submitted instruction, ends here with no window.
  if (!f.prepare()) return;
  f.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    f.handle(e);
  }
}

// The procedure is registered under the name "updatecompany".
static ProcedureRegistration registerUpdateCompany("updatecompany", [](const rt::ThreadParameters&) { updatecompany(); });

}  // namespace tq::ef
