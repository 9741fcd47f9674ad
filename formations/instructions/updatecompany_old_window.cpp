// The earlier instruction form: opening (the package files emptied, the price
// matrix, the articles by their earlier reference, the choice of memorandum
// and articles), the view set-up that leaves only what changes the display
// live, the event loop and closing without a question.
#include "formations/instructions/updatecompany_old_window.h"

#include <algorithm>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/instructions/instruction_email.h"
#include "formations/instructions/package_files.h"
#include "formations/instructions/price_matrix.h"
#include "formations/instructions/updatecompany_old_state.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/keys.h"

namespace tq::ef {
namespace old {
namespace {

std::string oldFormMoney(const rt::Decimal& d) { return d.toString(2); }

// The values settled before the window opens.
void prepare(EarlierForm& f) {
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  std::string error;
  emptyPackage(true, error);
  {
    rt::TableUse use(BWA);
    BWA.clear();
    if (BWA.set() == rt::kNoError) BWA.next();
  }
  chooseMatrix(BWA.PRICE_MATRIX);
  f.matrix = EFP;
  f.parameters = rt::clip(BWA.PARAMETERS.str());
  f.v.firmName = BWA.NAME.clip();
  f.articleEntries = earlierArticlesList();
  f.objectEntries = objectsList("500");
  // An instruction without a type of articles takes the firm's default.
  if (EFO.ARTICLES_DESCRIPTION.blank() && !BWA.DEFAULT_ARTICLES.blank()) {
    EFO.ARTICLES_DESCRIPTION = BWA.DEFAULT_ARTICLES.str();
    for (const ListEntry& e : f.articleEntries)
      if (e.text == BWA.DEFAULT_ARTICLES.clip()) EFO.ARTICLES_REF = int16_t(e.number);
  }
  f.v.companyOption = earlierArticlesOption(EFO);
  EFO.MONEYLAUNDERAGREE = 0;
  if (EFO.TYPE_SUBSCRIBERFLAG == 0)
    EFO.TYPE_SUBSCRIBERFLAG = int16_t(f.parameters.empty() ? 1 : f.parameters[0] - '0');
  // The extras the instruction ordered; the contact details are not kept with it.
  for (size_t i = 0; i < 10; ++i) f.v.extras[i] = EFO.EXTRAS[i];
  f.v.replyEmail = rt::getIni("Email", "Reply to", "", "ecorp.ini");
}

// The rows of the extras tab, as the price matrix offers them.
void layOutExtras(EarlierForm& f) {
  for (int n = 1; n <= 10; ++n) {
    const PriceExtra e = extraOf(f.matrix, n);
    const size_t i = size_t(n - 1);
    // A row without a description is left empty.
    const bool listed = !rt::clip(e.description).empty();
    f.v.extraDescr[i] = e.description;
    f.v.extraPrice[i] = listed ? oldFormMoney(e.cost) : std::string();
    f.v.extraVat[i] = listed && !e.vatFactor.isZero() ? e.vatFactor.toString(4) : std::string();
    f.w.hide(extraControl(n, EXTRA_SPIN), !e.offered() || e.checkBox());
    f.w.hide(extraControl(n, EXTRA_CHECK), !e.offered() || !e.checkBox());
    if (e.offered() && !e.checkBox()) f.w.control(extraControl(n, EXTRA_SPIN)).range(0, e.maxQuantity);
    f.w.hide(extraControl(n, EXTRA_LINK), e.url.empty());
  }
}

// Nothing can be typed, and nothing that changes or sends the instruction can
// be pressed; what changes only the display stays live.
void viewOnly(EarlierForm& f) {
  for (int id : std::initializer_list<int>{T1, COMPANYNAME, COMPANYNAME2, MEMARTSFILENAME, OBJECTSFILE, SUPPORTDOCFILENAME, VALUEPERSHARE,
                 int(SHARECAP_NUMBER), int(SHARECAP_NUMBER_B), ADD1, ADD2, ADD3, ADD4, ADD5, MRBIGNAME, MRBIGADD1,
                 MRBIGADD2, MRBIGADD3, MRBIGADD4, MRBIGADD5, MRBIGADDCOUNTRY, REPLYEMAIL, CONTACT_NAME, CONTACT_TEL,
                 CONTACT_EMAIL, RTM_ADD1, RTM_ADD2, RTM_ADD3, RTM_ADD4, RTM_ADD5, INSTRUCTIONS})
    f.w.readOnly(id);
  for (int id : std::initializer_list<int>{BUTTONRTM, ARTICLES_DESCRIPTION, BUTTON14, BROWSEMEMARTSFILENAME, BUTTON19, CUSTOMOBJECTSBUTTON,
                 VIEWCUSTOMOBJECTS, OBJECTS_DESCRIPTION, BUTTON20, BROWSESUPPORTDOCFILENAME, BUTTON19_2, BUTTON16,
                 HOLDFLAG, QUICKFLAG, PAD_SUPPLY, BUTTON15, HIDEFLAG, LIMITED, CURRENCY, LOCATION, SUPPORTDOC,
                 SUPPORTDOC + 3000, SUPPORTDOC + 3001, BUTTON13, BWA_AS_SECRETARY, BUTTONOPTIONAL, BUTTONEXPLAIN,
                 BUTTON_NEXT_1, TYPE_SUBSCRIBERFLAG, TYPE_SUBSCRIBERFLAG + 3000, TYPE_SUBSCRIBERFLAG + 3001,
                 TYPE_SUBSCRIBERFLAG + 3002, DECLARANTNAME, DECLARANTPOSITION, DECLARANTPOSITION + 3000,
                 DECLARANTPOSITION + 3001, BUTTON35, BUTTON_PREV_2,
                 BUTTON_NEXT_2, MONEYLAUNDERAGREE, BUTTON36, BUTTON_PREV_3, SEALTYPE, BUTTON22, BUTTON38, BUTTON38_2,
                 BUTTON38_3})
    f.w.disable(id);
  for (int n = 1; n <= 10; ++n) f.w.disable(extraControl(n, EXTRA_LINK));
  for (int id : {INSERT, CHANGE, DELETE, OK}) f.w.hide(id);
  // The client's fields that a submission needs, in their pale colour.
  for (int id : {MRBIGNAME, MRBIGADD1, MRBIGADDCOUNTRY}) f.w.setColours(id, rt::ui::COLOUR_NONE, rt::ui::rgb(238, 241, 255));
}

// The drop lists take their entries before the window opens, so that each
// shows the instruction's value among them from the start.
void fillLists(EarlierForm& f) {
  std::vector<std::string> texts;
  for (const ListEntry& e : f.articleEntries) texts.push_back(e.text);
  f.w.control(ARTICLES_DESCRIPTION).choices(texts);
  texts.clear();
  for (const ListEntry& e : f.objectEntries) texts.push_back(e.text);
  f.w.control(OBJECTS_DESCRIPTION).choices(texts);
  if (!EFO.DECLARANTNAME.blank()) f.w.control(DECLARANTNAME).choices({EFO.DECLARANTNAME.clip()});
  f.readArticles(f.v.companyOption == "3" && EFO.TYPE_SUBSCRIBERFLAG == 3);
  const auto endings = endingsOf(f.articles);
  f.w.control(LIMITED).choices(endings);
  if (!endings.empty() && std::find(endings.begin(), endings.end(), EFO.LIMITED.clip()) == endings.end())
    EFO.LIMITED = endings.front();
  f.endingsFor = f.articlesFor;
}

void open(EarlierForm& f) {
  declareUpdateCompanyOld(f.w, f.v);
  // The officer list keeps its keys; here they only move the highlight.
  for (int key : rt::ui::characterKeys()) f.w.control(LIST).alertKey(key);
  for (int key : {int(rt::ui::KEY_MOUSERIGHT), int(rt::ui::KEY_APPS)}) f.w.control(LIST).alertKey(key);
  fillLists(f);
  f.w.open();
  f.w.setTitle("View Record");
  layOutExtras(f);
  viewOnly(f);
  f.refresh();
  f.w.select(T1);
  rt::message("This instruction was created prior to the Companies Act 2006|implementation in October 2009.||This "
              "instruction can be viewed, but cannot be edited or submitted.",
              "Pre-October 2009 Instruction", rt::Icon::Information, rt::BUTTON_OK);
}

void viewDocument(const std::string& name, const std::string& folder) {
  const std::string path = findDocument(name, folder);
  if (!path.empty()) desktop::shellOpen(path);
}

// Typing a letter on the officer list moves to the next surname that starts with it.
void locate(EarlierForm& f, const rt::Event& e) {
  std::vector<std::string> surnames;
  for (const auto& r : f.v.officers.all()) surnames.push_back(r.cells.size() > 1 ? r.cells[1].text : "");
  const int row = locateSurname(surnames, f.w.selectedRow(LIST), e.text);
  if (row > 0) f.w.selectRow(LIST, row);
}

void accepted(EarlierForm& f, int control) {
  switch (control) {
    case GUARANTEE:
      if (EFO.GUARANTEE == 1)
        rt::message("You have indicated that the bespoke company is a Guarantee company - please note that an "
                    "additional Agency charge will be made for a Guarantee company.  The total Agency charge, "
                    "including this additional amount will be shown on the \"Enter Requirements\" tab prior to "
                    "submitting your instruction.",
                    "Guarantee Company", rt::Icon::Information, rt::BUTTON_OK);
      else
        EFO.S30 = 0;
      break;
    case SAMEDAYFLAG:
      if (EFO.SAMEDAYFLAG == 1)
        rt::message("Please note that requesting an \"Express\" formation does not guarantee that it will be "
                    "incorporated on the same day and the actual date of incorporation is dependant upon Companies "
                    "House.",
                    "Express Request", rt::Icon::Information, rt::BUTTON_OK);
      break;
    case BUTTON19: viewDocument(EFO.MEMARTSFILENAME.clip(), "docs"); break;
    case VIEWCUSTOMOBJECTS: viewDocument(EFO.CUSTOMOBJECTSFILE.clip(), "objects"); break;
    case BUTTON19_2: viewDocument(EFO.SUPPORTDOCFILENAME.clip(), "support"); break;
    case BUTTON_NEXT_1:
      f.w.selectTab(SHEET, f.w.controlDecl(TAB2) && !(f.w.controlDecl(TAB2)->flags & rt::ui::CF_DISABLED) ? TAB2 : TAB3);
      break;
    case BUTTON_NEXT_2: f.w.selectTab(SHEET, TAB3); break;
    case CANCEL:
      for (size_t i = 0; i < 10; ++i) EFO.EXTRAS[i] = f.v.extras[i];
      f.w.post(rt::EVENT_CLOSEWINDOW);
      break;
    default: break;
  }
}

void handleEarlierFormEvent(EarlierForm& f, const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_ALERTKEY:
      if (e.control != LIST) break;
      // Officers are not changed from this form: the list's menu offers nothing.
      if (e.param == rt::ui::KEY_MOUSERIGHT || e.param == rt::ui::KEY_APPS) rt::ui::popup("~New|~Edit|~Delete");
      else if (!e.text.empty() && (e.param & rt::ui::KEY_CTRL) == 0) locate(f, e);
      break;
    case rt::EVENT_ACCEPTED: accepted(f, e.control); break;
    case rt::EVENT_CLOSEWINDOW:
    case rt::EVENT_CLOSEDOWN: return;
    default: break;
  }
  if (f.w.isOpen()) f.refresh();
}

}  // namespace
}  // namespace old

void updatecompany_old() {
  using namespace old;
  rt::TableUse o(ECORPATION), b(BWA);
  EarlierForm f;
  prepare(f);
  open(f);
  for (;;) {
    rt::Event e = f.w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handleEarlierFormEvent(f, e);
  }
  GLOBALRESPONSE = 2;
}

static ProcedureRegistration registration("updatecompany_old", [](const rt::ThreadParameters&) { updatecompany_old(); });

}  // namespace tq::ef
