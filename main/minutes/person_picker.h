#pragma once
// GetDirector_member_details: "Select Person" leaves the name and address of
// an officer or member of the company in COID in NAME_ADDRESS_1 (empty after Cancel).
namespace tq {

void GetDirector_member_details();

namespace minutes {
enum PersonPickerControl {
  PP_LINE1 = 1, PP_LINE2, PP_SHEET, PP_OFFICERS_TAB, PP_OFFICERS, PP_OFFICERS_ACCEPT, PP_MEMBERS_TAB, PP_MEMBERS,
  PP_MEMBERS_ACCEPT, PP_CANCEL,
};
}  // namespace minutes

}  // namespace tq
