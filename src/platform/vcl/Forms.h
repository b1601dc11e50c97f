#pragma once
// The class library's form: a top-level window with a caption, shown modeless or
// modal, with a modal result and close queries. Modal runs go through a
// replaceable runner, so tests answer a dialog without a loop that waits for a
// user.
#include <QString>
#include <functional>

#include "platform/vcl/Controls.h"

class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* AOwner);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aCaption);
  bool StayOnTop() const { return FStayOnTop; }
  void SetStayOnTop(bool aValue);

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

  std::function<void(TObject*, bool&)> OnCloseQuery;
  std::function<void(TObject*, TCloseAction&)> OnClose;
  TNotifyEvent OnShow;

 private:
  void EndModal();

  QString FCaption;
  bool FStayOnTop = false;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  std::function<void()> FQuitModal;
};

// Runs a form modally: it shows the form and returns once its modal result is
// set. The default runner spins a Qt event loop; tests install one that sets a
// result (or closes the form) and returns at once.
using TModalRunner = std::function<void(TCustomForm& aForm)>;
void SetModalRunner(TModalRunner aRunner);

// The application-wide cursor (the class library's screen cursor): anything but
// crDefault shows over every window of the program, whatever each control asks.
enum TCursor : int { crDefault = 0, crArrow = -2, crHSplit = -14, crVSplit = -15, crHourGlass = -11, crHandPoint = -21 };
TCursor ScreenCursor();
void SetScreenCursor(TCursor aCursor);
