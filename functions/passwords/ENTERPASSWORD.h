#pragma once
// ENTERPASSWORD: the one password prompt of the system. Shows PASSWORD_NOTES
// and a masked entry; on return ENTERED_PWRD holds what was typed (blank when
// nothing was accepted). A modal window on the caller's thread.
namespace tq {

void ENTERPASSWORD();

}  // namespace tq
