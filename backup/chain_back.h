#pragma once
// ChainBack: the end of backup_tq. Closes the tables it holds and starts the
// command of "CHAIN=" (a program and its own arguments, started directly,
// never through a command interpreter), if any. The windows then close and
// the program ends; chainedBack() tells them so.
namespace tq::backup {

void ChainBack();
bool chainedBack();
// For tests: forget that the program chained back.
void resetChainBack();

}  // namespace tq::backup
