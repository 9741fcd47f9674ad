#pragma once
// The window "About Data Exchange Module" and the splash shown at start;
// each closes itself after a while (8 and 2 seconds) or when closed.
namespace tq::exchange {

enum AboutControl {
  AB_PRODUCT = 1,
  AB_LINE,
  AB_BUILD_PROMPT,
  AB_BUILD,
  AB_TEMP_PROMPT,
  AB_TEMP,
  AB_CLOSE,
  SPLASH_IMAGE,
};

void AboutDataExchange();
void DataExchangeSplash();

}  // namespace tq::exchange
