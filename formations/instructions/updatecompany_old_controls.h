#pragma once
// The earlier instruction form (instructions made before October 2009): the
// controls it shares by name with the current form (updatecompany_controls.h),
// its own controls, the values it shows besides the record, and the routine
// that declares the window.
#include <array>
#include <string>

#include "formations/instructions/updatecompany_controls.h"

namespace tq::ef {

enum UpdateCompanyOldControl : int {
  FIRM_NAME = 700, SHAREERROR, SOLE1, TICKIMG, PROMPT4,
  // The groups of step 1.
  MEMARTSOBJECTSGROUP, STANDARDMEMARTSGROUP, CUSTOMMEMARTSGROUP, STANDARDOBJECTSGROUP, CUSTOMOBJECTSGROUP,
  SUPPORTDOCGROUP, AUTHSCAP,
  // The authorised share capital.
  SHARECAP_NUMBER, SHARECAP_NUMBER_B, ASHARES_DESCR, BSHARES_DESCR,
  // The choices of memorandum and articles.
  OPTION_STANDARD, OPTION_OWN_OBJECTS, OPTION_OWN_MEMARTS,
  // The extras' headings and their VAT.
  PRICE_HEADING, NET_HEADING, VAT_HEADING, NUMBER_HEADING, TOTVATEXTRAS,
  // The texts of the last two tabs.
  RTM_HEADING, RTM_PROMPT, INSTRUCTIONS_HEADING, INSTRUCTIONS_NOTE1, INSTRUCTIONS_NOTE2,
};
// Within an extra's row (beside those of updatecompany_controls.h).
enum : int { EXTRA_VAT = 5 };

// The controls of each group of step 1, shown and hidden with it.
inline constexpr int kStandardArticlesControls[] = {STANDARDMEMARTSGROUP, ARTICLES_DESCRIPTION, ARTICLES_DESCRIPTION + 2000,
                                                    BUTTONRTM, BUTTON14};
inline constexpr int kOwnArticlesControls[] = {CUSTOMMEMARTSGROUP, MEMARTSFILENAME, MEMARTSFILENAME + 2000,
                                               BROWSEMEMARTSFILENAME, BUTTON19};
inline constexpr int kStandardObjectsControls[] = {STANDARDOBJECTSGROUP, OBJECTS_DESCRIPTION, OBJECTS_DESCRIPTION + 2000,
                                                   BUTTON20};
inline constexpr int kOwnObjectsControls[] = {CUSTOMOBJECTSGROUP, OBJECTSFILE, OBJECTSFILE + 2000, CUSTOMOBJECTSBUTTON,
                                              VIEWCUSTOMOBJECTS};
inline constexpr int kSupportDocControls[] = {SUPPORTDOCGROUP, SUPPORTDOCFILENAME, SUPPORTDOCFILENAME + 2000,
                                              BROWSESUPPORTDOCFILENAME, BUTTON19_2};
inline constexpr int kRegisteredOfficeControls[] = {NONQUICK, ADD1, ADD2, ADD3, ADD3 + 2000, ADD4, ADD4 + 2000,
                                                    ADD5, ADD5 + 2000, BUTTON13};
inline constexpr int kShareCapitalControls[] = {AUTHSCAP, VALUEPERSHARE, VALUEPERSHARE + 2000, CURRENCY,
                                                CURRENCY + 2000, NOMINAL_MSG, SHARECAP_NUMBER, ASHARES_DESCR,
                                                SHARECAP_NUMBER_B, BSHARES_DESCR, BESPOKEAB};

// The values the window shows besides the record.
struct UpdateCompanyOldValues : UpdateCompanyValues {
  std::string firmName, shareError, extrasVat;
  std::array<std::string, 10> extraVat;
};

void declareUpdateCompanyOld(rt::ui::Window& w, UpdateCompanyOldValues& v);

}  // namespace tq::ef
