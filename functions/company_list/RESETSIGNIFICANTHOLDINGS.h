#pragma once
// RESETSIGNIFICANTHOLDINGS: empties the SHAREMEMHOLDING and SHARETYPEISSUED
// work tables before they are filled again.
namespace tq {

void RESETSIGNIFICANTHOLDINGS();

}  // namespace tq
