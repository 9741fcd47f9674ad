#pragma once
// BuildAppointmentList: the list of a person's appointments that one change
// of particulars is filed for (the thread's MULTI288C table), built by the
// change e-filing windows (Form 288c and CH01-CH04) when they open and again
// whenever their optional-fields box changes. While building it fills the
// window's problems text, its presenter accounts and its counters. The row
// checks (company and presenter, officer, LLP member) belong to each window
// and are handed in through AppointmentRowChecks.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::officer_forms {

enum class ChangeWindow { Form288c, CH };

// One presenter account of the run (PREQ).
struct PresenterAccount {
  int32_t id = 0;
  std::string name, efileMethod, efileAccount, chefPresenterId, chefAuthCode, chefPin;
};

// What one build leaves for the window.
struct AppointmentListState {
  std::string problems;
  std::vector<PresenterAccount> presenters;
  int32_t efileableCount = 0, notEfileableCount = 0, memberRowCount = 0, occupationOverrideCount = 0;
  uint8_t noClientAuthority = 0;
  bool rowEfileable = true;  // the row being built (M288C:EFILEABLE)
  void addProblem(const std::string& line);
};

// The per-row checks of a window. Each works on the thread's COMPANY,
// PRESENTERS, DIRECTORS, MEMBERS and PERSON buffers, may append problem lines
// and clears `rowEfileable` for a problem that stops the row.
class AppointmentRowChecks {
 public:
  virtual ~AppointmentRowChecks() = default;
  virtual void companyAndPresenter(AppointmentListState& state) = 0;
  virtual void officer(AppointmentListState& state) = 0;
  virtual void llpMember(AppointmentListState& state) = 0;
};

// Checks that pass everything: the stand-in until the windows' own checks exist.
class NoRowChecks : public AppointmentRowChecks {
 public:
  void companyAndPresenter(AppointmentListState&) override {}
  void officer(AppointmentListState&) override {}
  void llpMember(AppointmentListState&) override {}
};

// Builds the list from the hand-over values (GLO:PERSONID, DATE_CHANGE, the
// change switches, and for a single appointment COID, DIRID/F288_DIRECTORID,
// MEMCOID and the officer values). `includeOptionalFields` is the window's
// "Include Optional Fields for Secretaries". The window holds MULTI288C
// open while it shows the list (closing the in-memory table drops its rows). Shows the occupation message
// when appointments were passed over for an overridden occupation.
void buildAppointmentList(ChangeWindow window, AppointmentRowChecks& checks, bool includeOptionalFields,
                          AppointmentListState& state);

// The occupation message of a count (1 or more) and its caption.
std::string occupationMessage(ChangeWindow window, int32_t count);
std::string occupationCaption(ChangeWindow window);

// The two checks of other directorships' registration numbers (288c window).
void CheckOutsideOtherDirectorships(AppointmentListState& state);
void CheckOwnOtherDirectorships(AppointmentListState& state, int32_t directorId);

}  // namespace tq::officer_forms
