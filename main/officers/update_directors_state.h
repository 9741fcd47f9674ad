#pragma once
// The working state of the officer appointment form, shared by the files of
// the window: update_directors_controls.cpp declares it, *_particulars.cpp
// keeps the occupation, service address and authentication data,
// *_lists.cpp the three lists and the menus, *_save.cpp the numbering, save
// and delete, update_directors_window.cpp runs it.
#include <array>
#include <cstdint>
#include <string>

#include "dictionary/tables/person/directors.h"
#include "main/officers/officer_reminders.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::officers {

inline constexpr const char* kDirectorsRights = "Access|Save|Insert|Delete";
enum DirectorsRight : uint32_t { RIGHT_ACCESS = 1, RIGHT_SAVE = 2, RIGHT_INSERT = 4, RIGHT_DELETE = 8 };

struct DirectorsForm {
  rt::ui::Window w{"Update the Directors File", "UpdateDirectors"};
  int request = 0, openingRequest = 0, response = 2;
  uint32_t rights = ~0u;
  OfficerReminders reminders;      // the opening copy and the screen results
  int32_t appointedAtStart = 0, leftAtStart = 0;
  int32_t numbered = 0;            // the row added for a new appointment, until saved
  bool personMissing = false, cancelPressed = false, drillDown = false, saved = false;
  bool movesOffered = false;       // the list that opened the form carries out the toolbar's moves
  uint8_t openingOption = 0;       // the service-address option as the window opened
  int overrideTick = 0, excludeLeft = 0;
  std::string heading, serviceAddress, padMessage, notes, interestNotes;
  std::string internalTotal, externalTotal, interestTotal;
  rt::ui::ListRows internal, external, interests;
  std::vector<int64_t> externalAt, interestAt;  // record numbers of the rows shown

  bool changing() const { return openingRequest == 2; }

  // Particulars (update_directors_particulars.cpp).
  void showServiceAddress();
  void setServiceAddressOption();
  void applyDefaultPad();
  void everyPass();
  void roleAccepted();
  void overrideAccepted();
  void serviceOptionAccepted();
  void editAddress();
  void explainOffice();
  void requestPad();
  // The person (update_directors_particulars.cpp).
  bool checkPersonExists();
  void selectPerson();
  void personDetails();
  // Lists and menus (update_directors_lists.cpp).
  void refresh(bool reset);
  void externalCommand(int request);
  void interestCommand(int request);
  void formsReports();
  void filingReminders();
  // Saving (update_directors_save.cpp).
  void save();
};

// Numbers and adds the new appointment in the DIRECTORS buffer (three tries,
// then "Auto Increment Error" with Retry). False when the user gave up or the
// table could not be read: no row was added.
bool numberNewAppointment(DirectorsForm& f);
// The delete request, after the first question: confirms, writes the change
// lines and deletes with the appointment's interests and reminders.
void deleteAppointment(DirectorsForm& f);

}  // namespace tq::officers
