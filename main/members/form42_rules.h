#pragma once
// Form 42 information of a share movement: whether it applies, the state of
// the information, and what a save does with it.
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/member/movements.h"
#include "runtime/core/decimal.h"

namespace tq::members {

inline constexpr const char* kForm42NotAppliedText =
    "The member is either not receiving shares, or is not a director, secretary or employee on the date of this "
    "transaction, so Form 42 has not been applied.";
inline constexpr const char* kForm42AppliesText =
    "The member receiving shares is a director, secretary or employee on the date of this transaction, so Form "
    "42 should apply.";

// What the decision knows of a movement. `shares` is the number as the form
// shows it (a transfer and a purchase of own shares positive).
struct Form42Facts {
  bool transfer = false;
  bool directionTo = false;   // a transfer "To" the other member
  rt::Decimal shares;
  bool memberEmployee = false, otherEmployee = false;  // MEM:EMPLOYEE of this and the other member
  bool memberOfficer = false, otherOfficer = false;    // officer of the company on the date
};

// True when Form 42 applies: the receiving member is an employee, director or
// secretary on the date and receives at least one share.
bool form42Applies(const Form42Facts& f);

// Whether an appointment from `appointed` to `left` (0: still in office)
// covers `date`.
bool appointmentCovers(int32_t appointed, int32_t left, int32_t date);

// True for a class whose Form 42 type of securities is "A" to "G".
bool form42Class(std::string_view typeOfSecurities);

// Clears the information (MOV:FORM42APPLIES 0, texts blank, amounts and dates
// 0); the state is left alone.
void clearForm42(MOVEMENTS_RECORD& m);

// The apply step: MOV:FORM42APPLIES 1, the information cleared again when the
// class cannot carry it, and the defaults of the class's type.
void applyForm42(MOVEMENTS_RECORD& m, std::string_view typeOfSecurities);

// Which of (2.09) the nature of an artificial reduction and (2.10) the
// elections the class's type of securities asks for: the reduction for F
// only, the elections for B, C and D only.
struct Form42Entries {
  bool natureOfReduction = false, elections = false;
};
Form42Entries form42Entries(std::string_view typeOfSecurities);

// The defaults of the class's type, put only into blank fields: "1" elections
// for B, C and D; "x" nature of reduction for F.
void setForm42Defaults(MOVEMENTS_RECORD& m, std::string_view typeOfSecurities);

// The last step of a save: blanks the field the class's type does not use.
void blankUnusedForm42(MOVEMENTS_RECORD& m, std::string_view typeOfSecurities);

// The decision on a movement: unless `decided` is already set, Form 42 is
// cleared with the state "A" when it does not apply (NotApplied, told with
// kForm42NotAppliedText), or applied with `decided` set (Applies, told with
// kForm42AppliesText); the state is otherwise left as it was.
enum class Form42Told { Nothing, Applies, NotApplied };
Form42Told decideForm42(MOVEMENTS_RECORD& m, const Form42Facts& f, std::string_view typeOfSecurities, bool& decided);

// The Form 42 steps of a save before its question: a new movement in state
// "N" is decided (what to tell goes to `told`); no shares received or Form 42
// not applying settles the state at "A". Returns the question to ask ("" for
// none, the state then "A").
std::string form42BeforeQuestion(MOVEMENTS_RECORD& m, const Form42Facts& f, std::string_view typeOfSecurities,
                                 bool newMovement, bool& decided, Form42Told& told);

// The answer to the question (1 "Accept", 2 "Check it now", 3 "Check it
// later", 0 when none was asked) and the last steps: false for "Check it now"
// (the save stops); otherwise the information cleared where it cannot apply
// and the fields the class's type does not use blanked.
bool form42AfterQuestion(MOVEMENTS_RECORD& m, const rt::Decimal& shares, std::string_view typeOfSecurities,
                         int answer);

// The question of the save for a state that waits for acceptance ("" when the
// state asks nothing).
std::string form42Question(std::string_view state);

// The line of the Form 42 tab for a state ("" for none).
std::string form42StateLine(std::string_view state, bool newTransaction);

// What the Form 42 tab shows of the recipient and the employer: the short
// name (title, initials, surname), the NI number, the employer's name and
// PAYE reference; a missing NI number or PAYE reference is shown as
// "[Person's NI No. missing]" or "[Company PAYE Ref. missing]".
struct Form42Shown {
  std::string name, niNumber, employer, payeReference;
  bool niMissing = false, payeMissing = false;
};
Form42Shown form42Shown(std::string_view title, std::string_view forenames, std::string_view surname,
                        std::string_view niNumber, std::string_view companyName, std::string_view payeReference);

// The caption of the tab's group for a class's type of securities.
std::string form42GroupCaption(std::string_view typeOfSecurities);

// The address of HMRC's Form 42 with its notes: the site's host (the setting
// TESSALON_HMRC_SITE, "https://www.hmrc.gov.uk" by default) and the
// document's path on it.
std::string form42DocumentAddress();

// The count of registered movements whose information is not accepted, as
// the notice under the holdings list says it ("" for none).
std::string form42Notice(int count);

}  // namespace tq::members
