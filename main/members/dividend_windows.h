#pragma once
// The dividend windows of a company, each under its procedure name: the
// previous dividends list (called by the company form on its thread), the
// dividend form and the waiver form it opens, the run that adds the members'
// default waivers, and the three voucher windows that adjust margins and
// print.
namespace tq {

void Dividends_prev_saved();
void UpdateDividends();
void UpdateDivi_Waivers();
void Insert_default_waivers();
void Dividend_Warrant_Margins();
void Small_Dividend_Warrant_Margins();
void Annual_Dividend_Warrants();

}  // namespace tq
