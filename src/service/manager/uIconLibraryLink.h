#pragma once
// The program's icon library lives in the user interface. When it exists, the
// user interface registers how to point it at another icon set, so that the
// service object can apply the stored icon-set name once the settings are loaded.
#include <QString>
#include <functional>

using TIconLibraryNameSetter = std::function<void(const QString& aLibraryName)>;

// An empty setter unregisters (the icon library is gone).
void RegisterIconLibraryNameSetter(TIconLibraryNameSetter aSetter);
// False when no icon library is registered.
bool SetIconLibraryName(const QString& aLibraryName);
