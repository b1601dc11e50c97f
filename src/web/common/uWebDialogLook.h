#pragma once
// The look the web dialogs share: their flat tool buttons with icons over the
// style's tool-button colour, and the owner-drawn rows of their lists (the row's
// background in the visual style's list-item look or the classic highlight, texts
// on one line, transparently, vertically centred and without "&" prefixes).
#include <QString>

#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/vcl/VclTypes.h"
#include "ui/dialogs/uDialogControls.h"

class TDownloadManager;
class TListBoxEx;
class TSpeedButton;
class TComboBox;
class TComponent;
class TCustomForm;
class TWinControl;

// The style's own colours apply: a manager that keeps no default style, with
// visual styles enabled.
bool WebDialogStyled(TDownloadManager* aManager);
// A flat 23 by 22 speed button with its hint shown.
TSpeedButton* MakeWebToolButton(TComponent& aOwner, TWinControl& aParent, const QString& aHint);
// The frame of the web tabs' small editors: fixed in size, centred, in the button
// face colour, with an OK and Cancel bar at the bottom whose buttons leave the
// closing to their handlers.
TOkCancelBar SetUpWebEditorForm(TCustomForm& aForm, int aClientWidth, int aClientHeight);
// A drop-down list in the dialog font, 21 pixels high.
TComboBox* MakeWebDropDownList(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop, int aWidth);
// Icon aIcon of the icon library at 16 by 16 (with its grey copy) as the glyph.
void LoadWebGlyph(TSpeedButton& aButton, int aIcon, TDownloadManager* aManager);

// A UTC moment (days) as the user's local date, or date and time, in the short
// formats of the default locale.
QString LocalDateText(double aUTCDateTime);
QString LocalDateTimeText(double aUTCDateTime);

struct TWebRowColors {
  TColor Text = clMenuText;
  TColor Secondary = clGrayText;
};

// The row height at least the height of "Wq" in the list's font plus aExtra.
void FitWebRowHeight(TListBoxEx& aList, int aExtra);
// Whether an owner-drawn row counts as selected: the list's current row, or one
// the system marks selected, unless the list hides its selection.
bool WebRowSelected(const TListBoxEx& aList, int aIndex, TOwnerDrawState aState);
TWebRowColors DrawWebRowBackground(TListBoxEx& aList, const TRect& aRect, bool aSelected, bool aUseThemes);
// aAlign is DT_LEFT, DT_CENTER or DT_RIGHT.
void DrawWebRowText(TListBoxEx& aList, const QString& aText, const TRect& aRect, TColor aColor, gfx::UINT aAlign,
                    bool aBold = false);
