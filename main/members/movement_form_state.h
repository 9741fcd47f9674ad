#pragma once
// The working state of the share transaction form "Share Transaction",
// shared by the files of the window: movement_form_controls.cpp declares it,
// movement_form_fields.cpp takes its fields, movement_form_save.cpp saves,
// movement_form_window.cpp runs it.
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "main/members/form42_rules.h"
#include "runtime/ui/window.h"

namespace tq::movform {

inline constexpr uint32_t kAccess = 1, kSave = 2;

struct ShareClass {
  int32_t id;
  std::string description, comment, typeOfSecurities;
};

struct MovementForm {
  rt::ui::Window w{"Share Transaction", "UpdateMovements"};
  int request = 0, response = 2;
  uint32_t rights = ~0u;
  MOVEMENTS_RECORD snapshot{};
  std::string memberFolio, memberLink, memberName;
  int32_t companyId = 0;
  int64_t at = 0;  // record number of the movement
  std::vector<ShareClass> classes;
  std::string classText, typeLine, restricted, direction = "From", otherName, transferMsg, tofromPrompt;
  std::string considerationType = "Monetary", help, stateLine;
  int reversal = 0;
  int32_t otherPerson = 0;
  bool decided = false, saved = false;
  bool movesOffered = false;  // the list that opened the form carries out the toolbar's moves
  // The Form 42 tab's display values: the recipient, the employer, the class.
  std::string f42Name, f42Ni, f42Employer, f42Paye, f42Description, f42Type;
  bool isTransfer() const { return MOV.TYPE == "Transfer"; }

  const ShareClass* currentClass() const;
  std::string classType() const;
  void fillClasses();
  void classChosen(bool interactive);
  void typeTexts();
  bool readMember(const std::string& link, MEMBERS_RECORD& out);
  void prepareTransfer();
  void setComment();
  void refreshForm42Tab();
  void showForm42Recipient();
  void form42Choices();
  members::Form42Facts facts();
  void tell(members::Form42Told told);
  void form42TabOpened();
  void sharesAccepted();
  void checkRange();
  void perShareAccepted();
  void totalAccepted();
  void markFullyPaid();
  void chooseOtherMember(bool typed);
  void allocateNumbers();
  void typeChosen();
  bool rangeRefused();
  bool overTransferRefused();
  void amountWarnings();
  bool form42Steps();
  void allotmentReminder();
  void save();
  void unsignForDisplay();
  void handle(const rt::Event& e);
};

// The controls of the window (movement_form_controls.cpp).
void declareWindow(MovementForm& f);

}  // namespace tq::movform
