#pragma once
// What the process decides about itself before anything else runs: portable mode
// (a "settings.cfg" beside the executable holds the settings instead of the
// registry) and whether the data folder can be written. Set once by
// InitStartUpFlags at the very start of main, only read afterwards.

#include <QString>

// True in portable mode.
bool PortableMode();
// True when not portable; in portable mode, whether the program folder takes files.
bool DataFolderWritable();

// Full path of the settings file of portable mode, beside the executable. It is
// never looked for in the current folder: starting the program from a folder
// that holds some other "settings.cfg" must not switch it to that file.
QString PortableSettingsFileName();
// A file "settings.cfg" exists beside the executable (links followed).
bool IsPortableMode();

void InitStartUpFlags();
// Pins both flags, for tests that run the readers and folders in each mode.
void SetStartUpFlags(bool aPortableMode, bool aDataFolderWritable);
