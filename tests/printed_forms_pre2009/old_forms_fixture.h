#pragma once
// The printed forms' fixture with the older forms' prompts replaced: the
// margins window and the form 190 window record that they were asked and
// answer as the test says.
#include <string>

#include "tests/printed_forms/forms_fixture.h"

class OldFormsTest : public FormsTest {
 protected:
  void SetUp() override;

  bool marginsCancel = false;
  int marginsAsked = 0;
  int f190Asked = 0;
  std::string f190Title;
  // What the form 190 window answers.
  uint8_t singleFlag = 0, duplicateFlag = 0;
  std::string debentures;
  // The text of the PDF handed to the print options last.
  std::string lastText() const;
};
