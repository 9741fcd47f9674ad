#pragma once
// SelectPerson: the window "Person" through which one person is chosen
// (GLOBALREQUEST 4), created or opened. On completed the PERSON buffer holds
// the chosen person; otherwise it is empty.
#include <cstdint>

namespace tq {

// `member`: called by the member form; `personToMerge`: the person being
// merged away (shown, never selectable); `deferFill`: the list is first
// filled when the window opens.
void SelectPerson(uint8_t member = 0, int32_t personToMerge = 0, uint8_t deferFill = 1);

enum SelectPersonControl : int {
  SP_INSTRUCTION = 1, SP_SHEET, SP_TAB, SP_LIST, SP_INSERT, SP_CHANGE, SP_DELETE, SP_SELECT, SP_CLOSE, SP_MESSAGE,
};

}  // namespace tq
