#pragma once
// The controls the small fixed dialogs are laid out from, each owned by the form
// and placed on its parent: the dialogs share their font and the look of their
// panels, labels, fields and buttons, their OK/Cancel bar and the way their
// fields take Enter and Escape, and differ only in sizes and places.
#include <QChar>
#include <functional>

#include "platform/vcl/EditControls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

// 11 pixels of Tahoma at 96 dots per inch, in the window text colour.
TFont DialogFont();
// A panel without caption, in its parent's colour.
TPanel* MakeDialogPanel(TCustomForm& aForm, TWinControl& aParent, TAlign aAlign, int aHeight,
                        const TPadding& aPadding);
// A label in the dialog font at aLeft, aTop.
TLabel* MakeDialogLabel(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop);
// A field in the dialog font along its parent's right edge.
TEdit* MakeDialogEdit(TCustomForm& aForm, TWinControl& aParent, int aWidth);
// A button in the dialog font; an aHeight of 0 keeps the button's own height.
TButton* MakeDialogButton(TCustomForm& aForm, TWinControl& aParent, TAlign aAlign, int aWidth, int aHeight = 0);

// The buttons of a dialog that confirms with OK and drops with Cancel, both at the
// right of a bar along the form's bottom, 8 pixels apart: OK the default button
// (mrOk), Cancel the one Escape presses (mrCancel).
struct TOkCancelBar {
  TPanel* Panel = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
};
TOkCancelBar MakeOkCancelBar(TCustomForm& aForm, int aHeight, const TPadding& aPadding, int aButtonWidth);

// A dialog field's key press: Enter runs aOnEnter and Escape aOnEscape, and the key
// is consumed; other keys pass.
void HandleEnterEscape(QChar& aKey, const std::function<void()>& aOnEnter, const std::function<void()>& aOnEscape);
