#pragma once
// Checks and transformations of IRC channel names and nicknames.
#include <QString>

// 1 to 200 characters, starting with "#", "&", "+" or "!", without BEL, comma or
// space.
bool IsValidChannelName(const QString& aName);
// Not empty; the first character from "A" to "}" in code order (letters and
// "[\]^_`{|}"), each further one such a character, a digit or "-". No length limit.
bool IsValidNickname(const QString& aNickname);
// Space to "_", a/A 4, e/E 3, i/I 1, o/O 0, t/T 7; everything else stays.
QString ToLeetSpeak(const QString& aText);
