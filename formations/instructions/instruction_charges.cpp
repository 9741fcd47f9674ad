/*
 * Prices a formation instruction from the price matrix. computeCharges adds each charge together
 * with its VAT basis, which is the cost times that item's VAT factor, and then takes VAT as a
 * percentage of the summed basis. A submitted instruction returns its stored amounts, although the
 * currency, secretarial charge and extras have already been filled by then. storeCharges writes a
 * result back into the instruction when it is submitted.
 */
#include "formations/instructions/instruction_charges.h"

#include "formations/instructions/price_matrix.h"
#include "runtime/core/text_value.h"

namespace tq::ef {
namespace {

rt::Decimal roundedToPence(const rt::Decimal& d) { return d.round(2); }

// A price with a second value in force from a start date (0: never).
struct Dated {
  rt::Decimal cost, factor;
};
// Returns the second pair only when a start date of 1 or more is set and today has reached it. A
// start of 0 always gives the first pair; a start of 500 gives the first pair on day 499 and the
// second on day 500.
Dated datedCharge(const rt::Decimal& c1, const rt::Decimal& f1, const rt::Decimal& c2, const rt::Decimal& f2,
            int32_t start, int32_t today) {
  if (start < 1 || today < start) return {c1, f1};
  return {c2, f2};
}

}  // namespace

Charges computeCharges(const EFPRICE_RECORD& m, const ECORPATION_RECORD& o, const ChargeInputs& in) {
  Charges c;
  c.currency = rt::clip(m.CURRENCY.str());
  const bool own = o.OWNMEMARTS == 1;

  // Agency charge and its VAT basis.
  rt::Decimal agency, agencyBasis;
  if (own) {
    agency = m.COST_BESPOKE;
    agencyBasis = agency * rt::Decimal(m.VAT_BESPOKE);
  } else {
    // For standard articles the company charge is scaled by the articles multiplier and rounded.
    // For example, 50.00 times 1.5 gives 75.00.
    agency = roundedToPence(rt::Decimal(m.COST_COMPANY) * in.articlesMultiplier);
    agencyBasis = agency * rt::Decimal(m.VAT_COMPANY);
  }
  // Each add-on raises the agency charge and its VAT basis together, so the two stay in step.
  auto addAgency = [&](const rt::Decimal& cost, const rt::Decimal& factor) {
    agency += cost;
    agencyBasis += cost * factor;
  };
  if (own && o.GUARANTEE == 1) addAgency(m.COST_BESPOKE_GUARANTEE, m.VAT_BESPOKE_GUARANTEE);
  if (own && o.S30 == 1) addAgency(m.COST_BESPOKE_S30, m.VAT_BESPOKE_S30);
  if (o.SAMEDAYFLAG == 1) {
    if (own)
      addAgency(m.COST_BWASAMEDAY_BESPOKE, m.VAT_BWASAMEDAY_BESPOKE);
    else
      addAgency(m.COST_BWASAMEDAY, m.VAT_BWASAMEDAY);
  }
  if (in.sensitiveName) addAgency(m.COST_SENSNAME, m.VAT_SENSNAME);
  if (!rt::clip(o.CUSTOMOBJECTSFILE.str()).empty()) addAgency(m.COST_CUSTOMOBJECTS, m.VAT_CUSTOMOBJECTS);

  // Company secretarial service.
  rt::Decimal vardoBasis;
  if (o.BWA_AS_SECRETARY == 1) {
    c.vardo = m.COST_VARDO;
    vardoBasis = c.vardo * rt::Decimal(m.VAT_VARDO);
  }

  // Extras: the VAT basis is summed at 4 places, then held at 2.
  rt::Decimal extrasBasis;
  for (int n = 1; n <= 10; ++n) {
    const PriceExtra e = extraOf(m, n);
    const rt::Decimal count = in.extras[size_t(n - 1)];
    c.extras += count * e.cost;
    // Each extra's basis is rounded to 4 places before it is added. For example, 3 of an extra at
    // 12.50 with factor 1 adds 37.5000.
    extrasBasis += (count * e.cost * e.vatFactor).round(4);
  }
  c.extras = roundedToPence(c.extras);
  extrasBasis = roundedToPence(extrasBasis);

  // The amounts returned here are the ones saved at submission, not the current prices.
  if (o.SUBMITTED != 0) {
    c.stored = true;
    c.company = o.COMPANYCHARGE;
    c.seal = o.SEALCHARGE;
    c.memArts = o.MEMARTSCHARGE;
    c.registers = o.REGISTERSCHARGE;
    c.discount = o.DISCOUNTCHARGE;
    c.net = o.TOTALNET;
    c.vat = o.TOTALVAT;
    c.total = o.TOTALGROSS;
    return c;
  }

  c.company = roundedToPence(agency);

  // Companies House fees, with the same-day fee for an express formation.
  Dated fees = datedCharge(m.COST_CHFEES, m.VAT_CHFEES, m.COST2_CHFEES, m.VAT2_CHFEES, m.CHFEES2_STARTDATE, in.today);
  c.coHouse = fees.cost;
  rt::Decimal coHouseBasis = fees.cost * fees.factor;
  if (o.SAMEDAYFLAG == 1) {
    Dated sameDay =
        datedCharge(m.COST_CHSAMEDAY, m.VAT_CHSAMEDAY, m.COST2_CHSAMEDAY, m.VAT2_CHSAMEDAY, m.SAMEDAY2_STARTDATE, in.today);
    c.coHouse += sameDay.cost;
    coHouseBasis += sameDay.cost * sameDay.factor;
  }

  // Stamp duty: none for the client as subscriber, a guarantee company or a
  // quick entry with the firm as subscriber.
  rt::Decimal stampBasis;
  const bool noStampDuty = o.TYPE_SUBSCRIBERFLAG == 3 || in.guarantee ||
                           (o.QUICKFLAG == 1 && o.TYPE_SUBSCRIBERFLAG == 2);
  if (!noStampDuty) {
    Dated duty = datedCharge(m.COST_STAMPDUTY, m.VAT_STAMPDUTY, m.COST2_STAMPDUTY, m.VAT2_STAMPDUTY,
                       m.STAMPDUTY2_STARTDATE, in.today);
    c.stampDuty = duty.cost;
    stampBasis = duty.cost * duty.factor;
  }

  // WANT_DISK and WANT_CERTIFICATE act as counts: 0 gives a zero charge and 1 gives the matrix
  // cost.
  c.disk = roundedToPence(rt::Decimal(o.WANT_DISK) * rt::Decimal(m.COST_TQDISK));
  const rt::Decimal diskBasis = c.disk * rt::Decimal(m.VAT_TQDISK);
  c.certificate = roundedToPence(rt::Decimal(o.WANT_CERTIFICATE) * rt::Decimal(m.COST_PRINTCERT));
  const rt::Decimal certificateBasis = c.certificate * rt::Decimal(m.VAT_PRINTCERT);

  if (!in.suppressDiscount) {
    c.discount = m.COST_DISCOUNT;
    c.discountVatBasis = c.discount * rt::Decimal(m.VAT_DISCOUNT);
  }

  rt::Decimal vatable = agencyBasis;
  if (o.SEAL == 1) {
    const bool plier = rt::clip(o.SEALTYPE.str()) == "Plier";
    c.seal = plier ? m.COST_SEAL_PLIER : m.COST_SEAL_LEVER;
    vatable += c.seal * rt::Decimal(plier ? m.VAT_SEAL_PLIER : m.VAT_SEAL_LEVER);
  }
  switch (o.PRINTEDMA) {
    case 1: c.memArts = m.COST_MEM1; vatable += c.memArts * rt::Decimal(m.VAT_MEM1); break;
    case 3: c.memArts = m.COST_MEM3; vatable += c.memArts * rt::Decimal(m.VAT_MEM3); break;
    case 6: c.memArts = m.COST_MEM6; vatable += c.memArts * rt::Decimal(m.VAT_MEM6); break;
    default: break;  // no other number of copies is priced
  }
  c.registers = roundedToPence(rt::Decimal(o.PRINTEDREGISTERS) * rt::Decimal(m.COST_REGISTERS));
  // The registers' basis uses the unrounded product, so it can differ by fractions of a penny from
  // the rounded charge times the factor.
  vatable += rt::Decimal(o.PRINTEDREGISTERS) * rt::Decimal(m.COST_REGISTERS) * rt::Decimal(m.VAT_REGISTERS);

  c.net = c.company + c.seal + c.memArts + c.registers + c.discount + c.extras + c.coHouse + c.stampDuty +
          c.certificate + c.disk + c.vardo;
  vatable += diskBasis + certificateBasis + stampBasis + coHouseBasis + c.discountVatBasis + vardoBasis + extrasBasis;
  // For example, a basis of 120.00 at rate 20 gives VAT of 24.00. With no rate on file the rate is
  // 0, so VAT is 0.00 and noVatRate is set.
  vatable = vatable.round(7);
  c.vatable = vatable;

  c.noVatRate = !in.vatRate.has_value();
  const rt::Decimal rate = in.vatRate.value_or(rt::Decimal(0));
  c.vat = roundedToPence(vatable * rate / rt::Decimal(100));
  c.total = c.net + c.vat;
  return c;
}

void storeCharges(const Charges& c, const EFPRICE_RECORD& m, const std::array<int16_t, 10>& extras,
                  const std::optional<rt::Decimal>& vatRate, ECORPATION_RECORD& o) {
  o.COMPANYCHARGE = c.company;
  o.SEALCHARGE = c.seal;
  o.MEMARTSCHARGE = c.memArts;
  o.REGISTERSCHARGE = c.registers;
  o.DISCOUNTCHARGE = c.discount;
  // With a discount of 10.00, a net of 100.00 is stored as 90.00; DISCOUNTCHARGE keeps the
  // discount separately.
  o.TOTALNET = c.net - c.discount;
  // The VAT before the discount: the discount's VAT at the same rate is put back.
  const rt::Decimal rate = vatRate.value_or(rt::Decimal(0));
  // For example, VAT of 22.00 with a discount basis of 10.00 at rate 20 is stored as 22.00 - 2.00
  // = 20.00.
  o.TOTALVAT = c.vat - (c.discountVatBasis * rate / rt::Decimal(100)).round(2);
  o.TOTALGROSS = rt::Decimal(o.TOTALNET) + rt::Decimal(o.TOTALVAT);
  // All ten counts and descriptions are copied, including extras that were not ordered.
  for (int n = 1; n <= 10; ++n) {
    o.EXTRAS[size_t(n - 1)] = extras[size_t(n - 1)];
    o.EXTRAS_DESCR[size_t(n - 1)] = extraOf(m, n).description;
  }
}

}  // namespace tq::ef
