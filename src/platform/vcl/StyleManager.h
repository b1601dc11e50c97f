#pragma once
// The visual styles the program offers, by name: the class library's style
// manager over our own palettes. "Windows" is the desktop's own look (the Qt
// style in its standard palette); the other names are palettes of our own for
// the same Qt style. Activating a style installs its style services, which
// every control asks for its colours and parts. Main thread only.
#include <QPalette>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class IStyleServices;

// The name of the desktop's own look.
inline constexpr const char* kSystemStyleName = "Windows";

// Every style name, in the manager's order ("Windows" first).
QStringList StyleNames();
// The palette of a style; nullopt for a name the manager does not know
// (letter case counts, as in the style files' names).
std::optional<QPalette> StylePalette(const QString& aName);
// Style services drawing with the named style; nullptr for an unknown name.
std::shared_ptr<IStyleServices> CreateNamedStyle(const QString& aName);
// Makes the named style the active one; false (nothing changed) for an
// unknown name.
bool TrySetStyle(const QString& aName);

// Which of the system's own windows the active style reaches (the style manager's
// system hooks): menus, dialogs and tool tips, all three unless the program says.
enum TStyleSystemHook : unsigned { shMenus = 0x1, shDialogs = 0x2, shToolTips = 0x4 };
unsigned StyleSystemHooks();
void SetStyleSystemHooks(unsigned aHooks);
