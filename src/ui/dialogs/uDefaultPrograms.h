#pragma once
// The settings dialogs' "Default programs" buttons: the desktop's own window
// where the user makes the program the handler of schemes and file types.
#include <QString>

// Opens that window for the client registered as aAppName ("Quillmere",
// "Quillmere (Mail)", ...); true when it opened. The desktop has no such window
// for a program, so nothing opens and the answer is false (logged once); the
// callers ignore it.
bool LaunchDefaultProgramsUI(const QString& aAppName);
