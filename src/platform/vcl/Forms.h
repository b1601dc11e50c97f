#pragma once
// The class library's form: a top-level window with a caption, a frame, a
// window state and a place it takes when first shown, shown modeless or modal,
// with a modal result and close queries. Tab moves the focus in the tab order
// of its controls; Enter and Esc press the default and cancel buttons. Modal
// runs go through a replaceable runner, so tests answer a dialog without a
// loop that waits for a user.
#include <QString>
#include <functional>

#include "platform/vcl/Controls.h"

class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aCaption);
  bool StayOnTop() const { return FStayOnTop; }
  void SetStayOnTop(bool aValue);
  // bsSingle, bsDialog and bsToolWindow frames cannot be resized by the user
  // (code still sets any size); bsNone has no frame.
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle aValue);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons aValue);

  // Minimised and maximised windows remember their normal bounds, which
  // wsNormal brings back. A change by the user reaches the form as
  // WM_WINDOWPOSCHANGED (flags SWP_STATECHANGED), then WM_SIZE with
  // SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED, as one by code does.
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState aValue);
  // The bounds of the normal state (the current ones while normal).
  TRect NormalBounds() const;
  // Applied when the form is first shown.
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition aValue) { FPosition = aValue; }

  // The window this one stays in front of and centres over as its dialog
  // (nullptr: none); the form stays a window of its own.
  TCustomForm* PopupParent() const { return FPopupParent; }
  void SetPopupParent(TCustomForm* aForm);

  // The control inside the form that has (or gets when the form is
  // activated) the focus; nullptr when none.
  TWinControl* ActiveControl() const;
  // Gives the focus to the next (or previous) tab stop after aCurrent.
  void SelectNext(TWinControl* aCurrent, bool aGoForward);

  void Show();
  void Hide() { SetVisible(false); }
  void SetVisible(bool aValue) override;
  // Asks OnCloseQuery, then OnClose for what to do: hide (the default), nothing,
  // or free (an owned form is freed once the current event is over). A modal form
  // ends its modal run with mrCancel unless a result is set.
  void Close();
  // OnCloseQuery's answer (true without a handler).
  virtual bool CloseQuery();

  // Shows the form modal and returns its modal result once it is set.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  // Setting a result other than mrNone ends a modal run when the close query
  // allows it; a refusal sets the result back to mrNone.
  void SetModalResult(TModalResult aResult);
  bool Modal() const { return FModal; }
  // Ends a running modal loop with mrCancel (unless a result is set), asking no close
  // query: for the end of the session, which cannot wait for an answer.
  void CancelModalLoop();

  std::function<void(TObject*, bool&)> OnCloseQuery;
  std::function<void(TObject*, TCloseAction&)> OnClose;
  TNotifyEvent OnShow;
  // The form became the active window of the program.
  TNotifyEvent OnActivate;

 protected:
  // Tab between the controls (CM_DIALOGKEY); a WM_CLOSE posted or sent to the
  // form closes it as the close box does (Close); then the base handling.
  void WndProc(TMessage& aMessage) override;
  // Runs when the form becomes the active window: raises OnActivate.
  virtual void Activate();

 private:
  friend class TControlWidget;
  void EndModal();
  void ApplyFrame();
  // A frame the user cannot drag to another size.
  bool FixedFrame() const;
  void ApplyPosition();
  // The window manager changed the state (the user maximised the window).
  void WindowStateChanged();
  void NotifySize();

  QString FCaption;
  TCustomForm* FPopupParent = nullptr;
  bool FStayOnTop = false;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
  TWindowState FWindowState = wsNormal;
  TRect FNormalBounds;
  bool FApplyingState = false;
  TPosition FPosition = poDesigned;
  bool FPositioned = false;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  std::function<void()> FQuitModal;
};

// Runs a form modally once it is shown, and returns once its modal result is
// set. The default runner spins a Qt event loop; tests install one that sets a
// result (or closes the form) and returns at once.
using TModalRunner = std::function<void(TCustomForm& aForm)>;
void SetModalRunner(TModalRunner aRunner);

// The modal loops running now: modal forms, Qt's own modal dialogs and pop-up menus.
// The end of a session cancels them (as Esc would) before it closes the windows they
// run inside, whose code goes on once a loop returns.
bool ModalLoopRunning();
void CancelModalLoops();

// The application-wide cursor (the class library's screen cursor): anything but
// crDefault shows over every window of the program, whatever each control asks.
enum TCursor : int {
  crDefault = 0, crArrow = -2, crHSplit = -14, crVSplit = -15, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
  crAppStart = -19, crHandPoint = -21
};
TCursor ScreenCursor();
void SetScreenCursor(TCursor aCursor);
