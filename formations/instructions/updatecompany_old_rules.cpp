/*
 * Rules of the earlier instruction form that touch no window: which articles option a record
 * implies, how an option lays out step 1 and is written back to the record, when issued shares
 * exceed the authorised capital, and the charges priced from the price matrix.
 * earlierArticlesLayout may narrow the option before applyEarlierArticlesOption writes it to the
 * record. earlierCharges returns the figures stored on a submitted instruction and otherwise sums
 * each charge with its VAT amount.
 */
#include "formations/instructions/updatecompany_old_rules.h"

#include "formations/instructions/price_matrix.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::ef {
namespace {

rt::Decimal oldRoundedToPence(const rt::Decimal& d) { return d.round(2); }

// A price and its VAT amount, with their later values from a start date (0: never).
struct Priced {
  rt::Decimal cost, vat;
};
Priced datedOldPrice(const rt::Decimal& c1, const rt::Decimal& v1, const rt::Decimal& c2, const rt::Decimal& v2, int32_t start,
             int32_t today) {
  // A start below 1 means there is no later price; otherwise the later pair applies from the start
  // day on, e.g. start 100 gives the first pair on day 99 and the second on day 100.
  if (start < 1 || today < start) return {c1, v1};
  return {c2, v2};
}

}  // namespace

std::string earlierArticlesOption(const ECORPATION_RECORD& o) {
  // "3" means own articles, "2" a custom objects file, "1" neither.
  if (o.OWNMEMARTS == 1) return "3";
  return rt::clip(o.CUSTOMOBJECTSFILE.str()).empty() ? "1" : "2";
}

EarlierArticlesLayout earlierArticlesLayout(const std::string& option, int16_t subscriberType, bool objectsAllowed) {
  EarlierArticlesLayout l;
  l.ownMemArtsOffered = subscriberType == 3;
  // Option "3" without subscriber type 3 falls back to "1".
  l.option = option == "3" && !l.ownMemArtsOffered ? std::string("1") : option;
  if (l.option == "3") {
    l.ownArticles = true;
    l.guarantee = true;
    return l;
  }
  l.standardArticles = true;
  l.ownObjectsOffered = objectsAllowed;
  // Articles that disallow objects force "1": ("2", 1, false) gives option "1" with objectsList
  // false, so the standard objects group stays hidden too.
  if (!objectsAllowed) l.option = "1";
  l.objectsList = objectsAllowed;
  l.standardObjects = l.option != "2";
  l.ownObjects = l.option == "2";
  return l;
}

void applyEarlierArticlesOption(ECORPATION_RECORD& o, const std::string& option) {
  if (option == "3") {
    o.OWNMEMARTS = 1;
    // Own articles drop any custom objects file.
    o.CUSTOMOBJECTSFILE = "";
    return;
  }
  // Guarantee, S30 and "A"/"B" shares belong to own articles only, so standard options reset them;
  // only option "2" keeps the custom objects file.
  o.OWNMEMARTS = 0;
  o.MEMARTSFILENAME = "";
  if (option != "2") o.CUSTOMOBJECTSFILE = "";
  o.GUARANTEE = 0;
  o.S30 = 0;
  o.BESPOKEAB = 0;
}

std::string shareWarning(const ECORPATION_RECORD& o, const OfficerCounts& c, bool guarantee, bool abShares) {
  // The comparisons are strict, so issuing exactly the authorised number gives no warning;
  // ordinary shares are skipped for a guarantee company.
  const bool ordinary = !guarantee && o.SHARECAP_NUMBER < c.shares;
  const bool bShares = abShares && o.SHARECAP_NUMBER_B < c.sharesB;
  return ordinary || bShares ? "WARNING! Number of shares to be issued exceeds authorised share capital" : "";
}

EarlierCharges earlierCharges(const EFPRICE_RECORD& m, const ECORPATION_RECORD& o, const EarlierChargeInputs& in) {
  EarlierCharges c;
  c.currency = rt::clip(m.CURRENCY.str());
  const bool own = o.OWNMEMARTS == 1;

  // Extras: their VAT amounts summed at four places, kept at oldRoundedToPence.
  rt::Decimal extrasVat;
  for (int n = 1; n <= 10; ++n) {
    const PriceExtra e = extraOf(m, n);
    const rt::Decimal count = in.extras[size_t(n - 1)];
    c.extras += count * e.cost;
    // Each extra's VAT is rounded to four places before summing, e.g. 3 × 0.17333 = 0.51999
    // becomes 0.5200.
    extrasVat += (count * e.vatFactor).round(4);
  }
  c.extras = oldRoundedToPence(c.extras);
  c.extrasVat = oldRoundedToPence(extrasVat);

  // The agency charge and its VAT.
  rt::Decimal agency, agencyVat;
  if (own) {
    agency = m.COST_BESPOKE;
    agencyVat = m.VAT_BESPOKE;
  } else {
    // Standard articles scale the agency charge by their multiplier; the cost is rounded to pence,
    // while its VAT stays unrounded until the final VAT total.
    agency = oldRoundedToPence(rt::Decimal(m.COST_COMPANY) * in.articlesMultiplier);
    agencyVat = rt::Decimal(m.VAT_COMPANY) * in.articlesMultiplier;
  }
  auto add = [&](const rt::Decimal& cost, const rt::Decimal& vat) {
    agency += cost;
    agencyVat += vat;
  };
  if (own && o.GUARANTEE == 1) add(m.COST_BESPOKE_GUARANTEE, m.VAT_BESPOKE_GUARANTEE);
  if (own && o.S30 == 1) add(m.COST_BESPOKE_S30, m.VAT_BESPOKE_S30);
  if (o.SAMEDAYFLAG == 1) {
    if (own) add(m.COST_BWASAMEDAY_BESPOKE, m.VAT_BWASAMEDAY_BESPOKE);
    else add(m.COST_BWASAMEDAY, m.VAT_BWASAMEDAY);
  }
  if (in.sensitiveName) add(m.COST_SENSNAME, m.VAT_SENSNAME);
  if (!rt::clip(o.CUSTOMOBJECTSFILE.str()).empty()) add(m.COST_CUSTOMOBJECTS, m.VAT_CUSTOMOBJECTS);

  rt::Decimal vardoVat;
  if (o.BWA_AS_SECRETARY == 1) {
    c.vardo = m.COST_VARDO;
    vardoVat = m.VAT_VARDO;
  }

  // A submitted record keeps its stored figures; Companies House fees, stamp duty, disk,
  // certificate and discount are not set on this path, while extras and vardo keep the values
  // computed above.
  if (o.SUBMITTED != 0) {
    c.stored = true;
    c.company = o.COMPANYCHARGE;
    c.seal = o.SEALCHARGE;
    c.memArts = o.MEMARTSCHARGE;
    c.registers = o.REGISTERSCHARGE;
    c.net = o.TOTALNET;
    c.vat = o.TOTALVAT;
    c.total = o.TOTALGROSS;
    return c;
  }

  // Companies House fees, with the same-day fee for an express formation.
  const Priced fees = datedOldPrice(m.COST_CHFEES, m.VAT_CHFEES, m.COST2_CHFEES, m.VAT2_CHFEES, m.CHFEES2_STARTDATE, in.today);
  c.coHouse = fees.cost;
  rt::Decimal coHouseVat = fees.vat;
  if (o.SAMEDAYFLAG == 1) {
    const Priced sameDay =
        datedOldPrice(m.COST_CHSAMEDAY, m.VAT_CHSAMEDAY, m.COST2_CHSAMEDAY, m.VAT2_CHSAMEDAY, m.SAMEDAY2_STARTDATE, in.today);
    c.coHouse += sameDay.cost;
    coHouseVat += sameDay.vat;
  }

  // Stamp duty: none for the client as subscriber, a guarantee company or a
  // quick entry with the firm as subscriber.
  rt::Decimal stampVat;
  if (!(o.TYPE_SUBSCRIBERFLAG == 3 || in.guarantee || (o.QUICKFLAG == 1 && o.TYPE_SUBSCRIBERFLAG == 2))) {
    const Priced duty = datedOldPrice(m.COST_STAMPDUTY, m.VAT_STAMPDUTY, m.COST2_STAMPDUTY, m.VAT2_STAMPDUTY,
                              m.STAMPDUTY2_STARTDATE, in.today);
    c.stampDuty = duty.cost;
    stampVat = duty.vat;
  }

  // Costs are rounded per line, but their VAT amounts join the total unrounded.
  c.disk = oldRoundedToPence(rt::Decimal(o.WANT_DISK) * rt::Decimal(m.COST_TQDISK));
  const rt::Decimal diskVat = rt::Decimal(o.WANT_DISK) * rt::Decimal(m.VAT_TQDISK);
  c.certificate = oldRoundedToPence(rt::Decimal(o.WANT_CERTIFICATE) * rt::Decimal(m.COST_PRINTCERT));
  const rt::Decimal certificateVat = rt::Decimal(o.WANT_CERTIFICATE) * rt::Decimal(m.VAT_PRINTCERT);

  rt::Decimal discountVat;
  if (!in.suppressDiscount) {
    // The discount is added to the net as the matrix holds it, so its sign comes from the matrix.
    c.discount = m.COST_DISCOUNT;
    discountVat = m.VAT_DISCOUNT;
  }

  c.company = oldRoundedToPence(agency);
  rt::Decimal vat = agencyVat;
  if (o.SEAL == 1) {
    const bool plier = rt::clip(o.SEALTYPE.str()) == "Plier";
    c.seal = plier ? m.COST_SEAL_PLIER : m.COST_SEAL_LEVER;
    vat += plier ? rt::Decimal(m.VAT_SEAL_PLIER) : rt::Decimal(m.VAT_SEAL_LEVER);
  }
  switch (o.PRINTEDMA) {
    case 1: c.memArts = m.COST_MEM1; vat += m.VAT_MEM1; break;
    case 3: c.memArts = m.COST_MEM3; vat += m.VAT_MEM3; break;
    case 6: c.memArts = m.COST_MEM6; vat += m.VAT_MEM6; break;
    default: break;  // no other number of copies is priced
  }
  c.registers = oldRoundedToPence(rt::Decimal(o.PRINTEDREGISTERS) * rt::Decimal(m.COST_REGISTERS));
  vat += rt::Decimal(o.PRINTEDREGISTERS) * rt::Decimal(m.VAT_REGISTERS);

  c.net = c.company + c.seal + c.memArts + c.registers + c.discount + c.extras + c.coHouse + c.stampDuty +
          c.certificate + c.disk + c.vardo;
  vat += diskVat + certificateVat + stampVat + coHouseVat + discountVat + vardoVat + c.extrasVat;
  // VAT is summed unrounded and rounded to pence once; the total is the net plus that rounded VAT.
  c.vat = oldRoundedToPence(vat);
  c.total = c.net + c.vat;
  return c;
}

}  // namespace tq::ef
