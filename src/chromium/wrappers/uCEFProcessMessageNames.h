#pragma once
// The names of the process messages the program sends between its browser process
// and its render processes; the Chromium tab owns their argument layouts.
#include <QLatin1StringView>

// Browser to render process: look for the page's links.
inline constexpr QLatin1StringView SEARCHLINKS_MSG{"searchlinkscefmsg"};
// Render to browser process.
inline constexpr QLatin1StringView ISLOGINFORM_MSG{"isloginformcefmsg"};
inline constexpr QLatin1StringView HIDEAUTOFILL_MSG{"hideautofillcefmsg"};
inline constexpr QLatin1StringView SEARCHFAVICON_MSG{"searchfaviconcefmsg"};
inline constexpr QLatin1StringView SEARCHFEEDS_MSG{"searchfeedscefmsg"};
inline constexpr QLatin1StringView UNCAUGHTEXCEPTION_MSG{"uncaughtexceptionmsg"};
