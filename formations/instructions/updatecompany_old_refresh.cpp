// The earlier instruction form brought in line with the record after every
// event: the choice of memorandum and articles, the authorised share capital,
// the subscriber types, the officers and their counts, the steps (with the
// sole-director rule and the share warning) and the charges priced from the
// matrix's VAT amounts.
#include <algorithm>

#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/instructions/price_matrix.h"
#include "formations/instructions/updatecompany_old_state.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq::ef::old {
namespace {

// Every charge in showCharges goes through this, so all money reaches the window with two decimal
// places.
std::string refreshedMoney(const rt::Decimal& d) { return d.toString(2); }

// A flag from the articles counts as set only when its clipped text is exactly "x"; blank or any
// other character reads as unset.
bool marked(const rt::Text<1>& feature) { return rt::clip(feature.str()) == "x"; }

}  // namespace

// The articles in use: the practice's own ("BESPOKE") or the type of
// EFO:ARTICLES_REF, by the earlier reference; blank when there is none.
void EarlierForm::readArticles(bool own) {
  // The key remembers the last read, so the table is read again only when the choice of own
  // articles or EFO:ARTICLES_REF changes; refresh also compares articlesFor with endingsFor to
  // know when to rebuild the endings.
  const std::string key = own ? std::string("BESPOKE") : std::to_string(EFO.ARTICLES_REF);
  if (key == articlesFor) return;
  articlesFor = key;
  rt::TableUse use(ARTICLES);
  ARTICLES.clear();
  ARTICLES.REF = key;
  // A failed read leaves a cleared record, so unknown articles give blank articles and every
  // marked() flag reads as unset.
  if (ARTICLES.get(ARTICLES.REFKEY) != rt::kNoError) ARTICLES.clear();
  // Later steps read articles, not the ARTICLES table's buffer.
  articles = ARTICLES;
}

void EarlierForm::articlesChoice() {
  // Own articles apply only when option "3" is chosen and the subscriber type is 3; anything else
  // reads the standard articles.
  const bool own = v.companyOption == "3" && EFO.TYPE_SUBSCRIBERFLAG == 3;
  // The firm's default articles fill only a blank description; the loop takes the number of the
  // list entry with the same text, the last match winning, and leaves ARTICLES_REF unchanged when
  // no entry matches.
  if (!own && EFO.ARTICLES_DESCRIPTION.blank() && !BWA.DEFAULT_ARTICLES.blank()) {
    EFO.ARTICLES_DESCRIPTION = BWA.DEFAULT_ARTICLES.str();
    for (const ListEntry& e : articleEntries)
      if (e.text == BWA.DEFAULT_ARTICLES.clip()) EFO.ARTICLES_REF = int16_t(e.number);
  }
  // Read after the default is set, so the new ARTICLES_REF is the one looked up.
  readArticles(own);
  // The layout may narrow the option, e.g. "3" becomes "1" when the subscriber type is not 3;
  // writing it back to v.companyOption and to EFO keeps the radio choice and the record in step.
  const EarlierArticlesLayout l = earlierArticlesLayout(v.companyOption, EFO.TYPE_SUBSCRIBERFLAG,
                                                        marked(articles.OBJECTSALLOWED));
  v.companyOption = l.option;
  applyEarlierArticlesOption(EFO, l.option);
  w.hide(OPTION_OWN_MEMARTS, !l.ownMemArtsOffered);
  w.enable(OPTION_OWN_OBJECTS, l.ownObjectsOffered);
  for (int id : kStandardArticlesControls) w.hide(id, !l.standardArticles);
  for (int id : kOwnArticlesControls) w.hide(id, !l.ownArticles);
  // The standard objects group needs both an option other than "2" and articles that allow
  // objects.
  for (int id : kStandardObjectsControls) w.hide(id, !l.standardObjects || !l.objectsList);
  for (int id : kOwnObjectsControls) w.hide(id, !l.ownObjects);
  w.hide(GUARANTEE, !l.guarantee);
  // S30 shows only when the guarantee box is shown and the record has GUARANTEE set.
  w.hide(S30, !l.guarantee || EFO.GUARANTEE != 1);
  w.enable(BUTTON19, !EFO.MEMARTSFILENAME.blank());
  w.enable(VIEWCUSTOMOBJECTS, !EFO.CUSTOMOBJECTSFILE.blank());
  w.enable(BUTTON19_2, !EFO.SUPPORTDOCFILENAME.blank());
  for (int id : kSupportDocControls) w.hide(id, EFO.SUPPORTDOC != 1);
}

// The authorised share capital: none for a guarantee company; the "B" shares
// only with "A" and "B" articles; the labels of the shares as the articles
// have them.
void EarlierForm::shareCapital(bool guarantee, bool abShares) {
  // A guarantee company hides every share-capital control; the lines below only hide more of them.
  for (int id : kShareCapitalControls) w.hide(id, guarantee);
  const bool own = EFO.OWNMEMARTS == 1;
  // BESPOKEAB and the two ids beside it appear only with the practice's own articles.
  for (int id : {int(BESPOKEAB), BESPOKEAB + 3000, BESPOKEAB + 3001}) w.hide(id, guarantee || !own);
  for (int id : {int(SHARECAP_NUMBER_B), int(BSHARES_DESCR)}) w.hide(id, guarantee || !abShares);
  w.setText(ASHARES_DESCR, abShares ? "No. \"A\" Shares:" : "No. Shares:");
  w.setHeading(LIST, 8, guarantee ? "" : abShares ? "\"A\" Shares" : "Shares:");
  w.setHeading(LIST, 9, guarantee || !abShares ? "" : "\"B\" Shares");
}

// The subscriber types the firm's parameters offer; a quick entry cannot have
// the client as subscriber.
void EarlierForm::subscriberTypes() {
  // The type-2 and type-3 choices are each offered when the parameters contain that digit; the
  // group and its explain button show if either is.
  const bool two = parameters.find('2') != std::string::npos, three = parameters.find('3') != std::string::npos;
  w.hide(TYPE_SUBSCRIBERFLAG, !two && !three);
  w.hide(BUTTONEXPLAIN, !two && !three);
  w.hide(TYPE_SUBSCRIBERFLAG + 3000, !two && !three);
  w.hide(TYPE_SUBSCRIBERFLAG + 3001, !two);
  // Type 3 is moved back to 1 before its button is hidden, so a quick entry never keeps a choice
  // it cannot show.
  if (EFO.QUICKFLAG == 1 && EFO.TYPE_SUBSCRIBERFLAG == 3) EFO.TYPE_SUBSCRIBERFLAG = 1;
  w.hide(TYPE_SUBSCRIBERFLAG + 3002, !three || EFO.QUICKFLAG == 1);
  w.enable(PAD_SUPPLY, EFO.QUICKFLAG != 1);
  // The client as subscriber always sets PAD_SUPPLY to 1.
  if (EFO.TYPE_SUBSCRIBERFLAG == 3) EFO.PAD_SUPPLY = 1;
  for (int id : kRegisteredOfficeControls) w.hide(id, EFO.QUICKFLAG == 1);
  // Here the result only decides whether BUTTON13 shows.
  const bool locked = agentOfficeRule(EFO);
  w.hide(BUTTON13, locked || EFO.QUICKFLAG == 1);
  w.hide(TICKIMG, EFO.BWA_AS_SECRETARY != 1);
}

void EarlierForm::loadOfficers() {
  bool failed = false;
  // Officers are read by company name on every refresh; counts feed steps, showCounts and
  // shareWarning.
  const auto rows = instructionOfficers(EFO.COMPANYNAME.str(), failed);
  counts = countOfficers(rows);
  // Rows depend on PAD_SUPPLY and the subscriber type, which subscriberTypes may just have
  // changed, so they are built after it.
  v.officers.replace(officerListRows(rows, EFO.PAD_SUPPLY != 0, EFO.TYPE_SUBSCRIBERFLAG));
}

StepState EarlierForm::steps(bool guarantee, bool abShares) {
  StepInput in;
  in.o = &EFO;
  in.articles = &articles;
  in.counts = counts;
  in.today = rt::today();
  in.guarantee = guarantee;
  // The same test as refresh's rtm: the articles need the address and are not the practice's own.
  in.rtm = articles.RTM_ADDRESS_NEEDED == 1 && EFO.OWNMEMARTS != 1;
  in.contactNeeded = contactNeeded(matrix, v.extras);
  in.contactName = v.contactName;
  in.contactTel = v.contactTel;
  in.contactEmail = v.contactEmail;
  in.replyEmail = v.replyEmail;
  in.earlier = true;
  in.abShares = abShares;
  return stepState(in);
}

// Counts that break the articles' limits in red.
void EarlierForm::showCounts(const StepState& s) {
  // Before a fixed cut-over date one secretary is the minimum whatever the articles say; from it
  // the articles' minimum applies. More than one is red either way: with a minimum of 0, a count
  // of 0 stays black and 2 is red.
  const int minSecretaries = rt::today() >= rt::makeDate(6, 4, 2008) ? articles.MINIMUM_SECRETARIES : 1;
  const rt::ui::Colour red = rt::ui::rgb(255, 0, 0);
  w.setColours(TOTDIR, counts.directors < articles.MINIMUM_DIRECTORS ? red : 0);
  w.setColours(TOTSEC2, s.totSec2 < minSecretaries || s.totSec2 > 1 ? red : 0);
  w.setColours(TOTMEMBERS, counts.members < articles.MINIMUM_MEMBERS ? red : 0);
  // Two or more chairmen are red; the articles set no limit here.
  w.setColours(TOTCHAIRMAN, counts.chairmen >= 2 ? red : 0);
  v.totDir = std::to_string(counts.directors);
  v.totSec2 = std::to_string(s.totSec2);
  v.totMembers = std::to_string(counts.members);
  v.totChairman = std::to_string(counts.chairmen);
  v.totShares = std::to_string(counts.shares);
  v.totSharesB = std::to_string(counts.sharesB);
  w.hide(SOLE1, !soleDirectorMissing(counts, s.totSec2));
}

void EarlierForm::showCharges(bool guarantee) {
  // The first name is checked up to 255 characters; the second is looked up only when the first
  // found nothing, and either hit adds the sensitive-name fee.
  const SensitiveWords& a = first.lookup(EFO.COMPANYNAME.str(), 255);
  const SensitiveWords& b = a.found ? SensitiveWords{} : second.lookup(EFO.COMPANYNAME2.str(), 255);
  EarlierChargeInputs in;
  in.articlesMultiplier = articles.MULTIPLIER;
  in.suppressDiscount = articles.SUPPRESS_DISCOUNT != 0;
  in.guarantee = guarantee;
  in.sensitiveName = a.found || b.found;
  in.extras = v.extras;
  in.today = rt::today();
  charges = earlierCharges(matrix, EFO, in);
  // Once the charges come from a submitted record, the charges group is disabled and the extras
  // tab hidden, just once per form through chargesLocked.
  if (charges.stored && !chargesLocked) {
    chargesLocked = true;
    w.disable(GROUPCHARGES);
    w.hide(TAB_EXTRAS);
  }
  // A stored company charge of zero hides the whole group.
  if (charges.stored && charges.company.isZero()) w.hide(GROUPCHARGES);
  v.company = refreshedMoney(charges.company);
  v.coHouse = refreshedMoney(charges.coHouse);
  v.stampDuty = refreshedMoney(charges.stampDuty);
  v.discount = charges.showDiscount() ? refreshedMoney(charges.discount) : "";
  w.hide(DISCOUNTTEXT, !charges.showDiscount());
  v.seal = refreshedMoney(charges.seal);
  v.disk = refreshedMoney(charges.disk);
  v.registers = refreshedMoney(charges.registers);
  v.certificate = refreshedMoney(charges.certificate);
  v.memArts = refreshedMoney(charges.memArts);
  v.vardo = refreshedMoney(charges.vardo);
  v.extrasTotal = refreshedMoney(charges.extras);
  v.extrasVat = refreshedMoney(charges.extrasVat);
  v.net = refreshedMoney(charges.net);
  v.vat = refreshedMoney(charges.vat);
  // Only the total carries the matrix's currency text in front.
  v.total = charges.currency + refreshedMoney(charges.total);
  // HIDEPRICES hides every price field, including the price and VAT of each of the ten extras'
  // rows.
  const bool hide = BWA.HIDEPRICES != 0;
  for (int id : {int(CHARGE_COMPANY), int(COST_COHOUSE), int(COST_STAMPDUTY), int(CHARGE_DISCOUNT), int(CHARGE_SEAL),
                 int(COST_DISK), int(CHARGE_REGISTERS), int(COST_CERTIFICATE), int(CHARGE_MEMARTS), int(TOTNETEXTRAS2),
                 int(CHARGE_NET), int(CHARGE_VAT), int(CHARGE_TOTAL), CHARGE_NET + 2000, CHARGE_VAT + 2000,
                 CHARGE_TOTAL + 2000, int(PRICE_HEADING), int(NET_HEADING), int(VAT_HEADING), int(TOTNETEXTRAS),
                 int(TOTVATEXTRAS)})
    w.hide(id, hide);
  for (int n = 1; n <= 10; ++n) {
    w.hide(extraControl(n, EXTRA_PRICE), hide);
    w.hide(extraControl(n, EXTRA_VAT), hide);
  }
}

// The contact group, shown while an extra that needs it is ordered; the user
// is told each time it appears.
void EarlierForm::showContact(bool needed) {
  for (int id : {int(CONTACT), int(CONTACT_NAME), CONTACT_NAME + 2000, int(CONTACT_TEL), CONTACT_TEL + 2000,
                 int(CONTACT_EMAIL), CONTACT_EMAIL + 2000})
    w.hide(id, !needed);
  // The message comes only when the group goes from hidden to shown; the window is displayed first
  // so the group is visible behind it.
  if (needed && !contactShown) {
    contactShown = true;
    w.display();
    rt::message("You must enter Contact Details before you can proceed.", "Enter Contact Details",
                rt::Icon::Exclamation, rt::BUTTON_OK);
  }
  // Clearing the flag when the group hides lets the message come again the next time an extra
  // needs it.
  contactShown = needed;
}

void EarlierForm::refresh() {
  // articlesChoice runs first because it settles OWNMEMARTS and articles, which every later step
  // reads.
  articlesChoice();
  const bool own = EFO.OWNMEMARTS == 1;
  // With standard articles the guarantee comes from the articles and is written to the record, so
  // EFO:GUARANTEE matches them.
  const bool guarantee = own ? EFO.GUARANTEE == 1 : marked(articles.GUARANTEE);
  if (!own) EFO.GUARANTEE = guarantee ? 1 : 0;
  const bool abShares = own ? EFO.BESPOKEAB == 1 : marked(articles.AANDBSHARES);
  shareCapital(guarantee, abShares);
  subscriberTypes();
  // The endings list is rebuilt only when the articles changed; an ending not in the new list is
  // replaced by the first one, and an empty list leaves EFO:LIMITED as it was.
  const std::string endingsKey = articlesFor;
  if (endingsKey != endingsFor) {
    const auto endings = endingsOf(articles);
    w.setChoices(LIMITED, endings);
    if (!endings.empty() && std::find(endings.begin(), endings.end(), EFO.LIMITED.clip()) == endings.end())
      EFO.LIMITED = endings.front();
    endingsFor = endingsKey;
  }
  loadOfficers();
  StepState s = steps(guarantee, abShares);
  // On tab 3 with no company name, tab 3 is disabled and the name field selected.
  if (w.selectedTab(SHEET) == TAB3 && EFO.COMPANYNAME.blank()) {
    s.tab3 = false;
    w.select(COMPANYNAME);
  }
  showCounts(s);
  showCharges(guarantee);
  w.enable(TAB2, s.tab2);
  w.enable(TAB3, s.tab3);
  w.enable(TAB_EXTRAS, s.extras);
  w.enable(BUTTON_NEXT_1, s.next1);
  w.enable(BUTTON_NEXT_2, s.next2);
  // Checked after loadOfficers so the counts are current.
  v.shareError = shareWarning(EFO, counts, guarantee, abShares);
  w.hide(SHAREERROR, v.shareError.empty());
  v.promptName = s.promptName;
  v.nominal = s.nominal;
  v.padMessage = s.padMessage;
  v.ltdName = rt::clip(EFO.COMPANYNAME.str()) + " " + rt::clip(EFO.LIMITED.str());
  const bool rtm = articles.RTM_ADDRESS_NEEDED == 1 && !own;
  // Articles that need a registered-office address turn quick entry off.
  if (rtm) EFO.QUICKFLAG = 0;
  w.hide(TAB_RTM, !rtm);
  w.hide(BUTTONRTM, !rtm);
  w.hide(SUBMITONTEXT, EFO.SUBMITTED == 0);
  w.hide(SUBMITTED, EFO.SUBMITTED == 0);
  w.hide(NOTESTICK, rt::clip(EFO.NOTES.str()).empty());
  w.hide(SEALTYPE, EFO.SEAL != 1);
  showContact(contactNeeded(matrix, v.extras));
  w.display();
}

}  // namespace tq::ef::old
