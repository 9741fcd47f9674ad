#pragma once
// CHECKDEFAULTOCCUPATION: makes a person's default occupation the one all of
// his or her directorships share, and blanks their overrides. Works on the
// PERSON and DIRECTORS buffers (both open on the calling thread); the current
// officer row is read back afterwards.
namespace tq {

void CHECKDEFAULTOCCUPATION();

}  // namespace tq
