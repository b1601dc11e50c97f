#pragma once
// What every web tab's status bar and its popup menus share: the panel under a
// point and a panel's left edge, the tag of a clicked item and the radio item
// checked for a setting's value.
//
// Main thread only.
class TObject;
class TPopupMenuEx;
class TStatusBar;

// The panel whose right edge first lies beyond client x; -1 when none does.
int StatusBarPanelAt(TStatusBar& aBar, int aX);
// The widths of the panels before aIndex.
int StatusBarPanelLeft(TStatusBar& aBar, int aIndex);
// The Tag of a menu item sender; -1 for another sender.
int MenuItemTag(const TObject* aSender);
// Checks the radio item of aMenu whose Tag is aTag and unchecks the others.
void CheckMenuTag(TPopupMenuEx* aMenu, int aTag);
