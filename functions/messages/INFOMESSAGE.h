#pragma once
// INFOMESSAGE: an information window with an icon and a "Don't show this
// message again" box, remembered per message in tessalon.ini.
#include <string_view>

namespace tq {

// Control numbers of the window.
enum INFOMESSAGE_CONTROL { INFOMESSAGE_ICON = 1, INFOMESSAGE_TEXT, INFOMESSAGE_OK, INFOMESSAGE_DONTSHOWAGAIN };

// Returns at once when the message was suppressed; "OK" stores the box's state.
void INFOMESSAGE(std::string_view message, std::string_view title, std::string_view icon);

}  // namespace tq
