#pragma once
// What the code below the window layer asks of the screen and the user: message
// boxes, the screen's pixels per inch, the installed fonts, the mouse position,
// the sizes the system and its visual style give controls, and flashing a window.
// The window layer implements it over Qt and installs it; tests install a double
// that never blocks. Without one, the askers answer with their failure values
// (no box is shown, "No" is the answer, sizes are 0) and the screen counts as
// 96 pixels per inch, the size everything is designed at.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

enum class TMessageBoxIcon { Error, Information, Warning, Question };
// YesNoDefaultNo is for questions whose Yes takes a risk (taking a certificate that
// failed its checks): No is the default button, so Enter or Escape refuses.
enum class TMessageBoxButtons { Ok, YesNo, YesNoDefaultNo };
// Which button closed the box; None when no box could be shown.
enum class TMessageBoxResult { None, Ok, Yes, No };

// The class library's message dialog: its kind (the icon; mtCustom none) and
// buttons (a set of the TMsgDlgBtn bits).
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned {
  mbYes = 0x1,
  mbNo = 0x2,
  mbOK = 0x4,
  mbCancel = 0x8,
  mbAbort = 0x10,
  mbRetry = 0x20,
  mbIgnore = 0x40,
};
using TMsgDlgButtons = unsigned;

// Indexes of the system's size metrics, with the numbers Windows gives them.
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXMENUCHECK = 71;
constexpr int SM_CYMENUCHECK = 72;

// Elements of the visual style whose drawn size the helpers ask for.
enum class TThemedElement {
  tsThumbBtnHorzNormal,  // thumb of a horizontal scroll bar, normal state
  tsThumbBtnVertNormal,  // thumb of a vertical scroll bar, normal state
  tbCheckBoxUncheckedNormal,
  tbRadioButtonUncheckedNormal,
};

// Parts of the button theme, with the numbers the theme gives them.
constexpr int BP_RADIOBUTTON = 2;
constexpr int BP_CHECKBOX = 3;

// What a file dialog shows and proposes. Filter pairs a description with its
// patterns, "|" between them ("Translation files|*.tran").
struct TFileDialogOptions {
  QString Title;
  QString Filter;
  QString DefaultExt;  // without the dot; added to a chosen name that has none
  QString FileName;
  QString InitialDir;
};
enum class TFileDialogKind { Open, Save };

// Corner preferences of a window, with the window manager's numbers.
constexpr int DWMWCP_DEFAULT = 0;
constexpr int DWMWCP_DONOTROUND = 1;
constexpr int DWMWCP_ROUND = 2;
constexpr int DWMWCP_ROUNDSMALL = 3;

class IDialogService {
 public:
  virtual ~IDialogService() = default;

  // A modal box, topmost and owned by aOwner (0: no owner), on the calling thread's
  // behalf; it returns once the user closed it.
  virtual TMessageBoxResult MessageBox(win::HWND aOwner, const QString& aTitle, const QString& aText,
                                       TMessageBoxIcon aIcon, TMessageBoxButtons aButtons) = 0;

  // The class library's message dialog with aText, modal, at the default position:
  // the modal result of the button that closed it (1 OK, 2 Cancel, 3 Abort, 4 Retry,
  // 5 Ignore, 6 Yes, 7 No); 0 when no dialog could be shown.
  virtual int MessageDialog(const QString& /*aText*/, TMsgDlgType /*aType*/, TMsgDlgButtons /*aButtons*/,
                            int /*aHelpContext*/) {
    return 0;
  }

  // A message box with aCaption whose buttons (low four bits) and icon (the next
  // four) aType gives as the desktop's message boxes take them: the id of the
  // button that closed it (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No);
  // 0 when no box could be shown.
  virtual int TypedMessageBox(win::HWND /*aOwner*/, const QString& /*aText*/, const QString& /*aCaption*/,
                              std::uint32_t /*aType*/) {
    return 0;
  }

  // Vertical pixels per inch of the screen; 0 when the screen cannot be asked.
  virtual int ScreenPixelsPerInch() = 0;
  // The screen's font faces in the order the system reports them, a family once
  // for each character set it covers; false when the screen cannot be asked.
  virtual bool EnumerateFontFaces(QStringList& aFaces) = 0;
  // False when the system cannot tell.
  virtual bool CursorPos(TPoint& aPos) = 0;

  // A size metric of the system (SM_...); 0 when unknown.
  virtual int SystemMetric(int aIndex) = 0;
  // Whether the class library draws with visual styles, and the active style's name.
  virtual bool StylesEnabled() = 0;
  virtual QString ActiveStyleName() = 0;
  // Every visual style the class library knows, in its order; false when it
  // cannot tell.
  virtual bool StyleNames(QStringList& /*aNames*/) { return false; }
  // The size the active style draws an element at; false when it cannot tell.
  virtual bool ThemedElementSize(TThemedElement aElement, TSize& aSize) = 0;
  // A size metric (SM_...) as the scroll-bar theme gives it; 0 when it has none.
  virtual int ThemedSystemSize(int aIndex) = 0;
  // The drawn size of a button-theme part (BP_...) in its unchecked normal state;
  // false when the theme cannot tell.
  virtual bool ThemedPartSize(int aPart, TSize& aSize) = 0;

  // Flashes the window's caption and taskbar button aCount times, aIntervalMs apart,
  // without waiting for it.
  virtual void FlashWindow(win::HWND aWindow, int aCount, int aIntervalMs) = 0;

  // The file dialogs, owned by aOwner: true with the chosen file's full path
  // in aFileName, false when the user cancelled or no dialog could be shown.
  virtual bool ExecuteFileDialog(win::HWND /*aOwner*/, TFileDialogKind /*aKind*/,
                                 const TFileDialogOptions& /*aOptions*/, QString& /*aFileName*/) {
    return false;
  }
  // The open dialog allowing several files: true with every chosen file's full
  // path in aFileNames, in the dialog's order.
  virtual bool ExecuteOpenFilesDialog(win::HWND /*aOwner*/, const TFileDialogOptions& /*aOptions*/,
                                      QStringList& /*aFileNames*/) {
    return false;
  }
  // The folder browser, with aCaption above the folders and aInitialDir
  // selected: true with the chosen folder in aFolder.
  virtual bool BrowseForFolder(win::HWND /*aOwner*/, const QString& /*aCaption*/, const QString& /*aInitialDir*/,
                               QString& /*aFolder*/) {
    return false;
  }
  // The corner preference (DWMWCP_...) the window manager keeps for a window;
  // false when it keeps none or cannot be told.
  virtual bool SetWindowCornerPreference(win::HWND /*aWindow*/, int /*aPreference*/) { return false; }
  virtual bool GetWindowCornerPreference(win::HWND /*aWindow*/, int& /*aPreference*/) { return false; }
  // Milliseconds between two phases of a blinking caret; 0 when the system cannot tell.
  virtual int CaretBlinkTime() { return 0; }
};

// The service in use; null when none is installed. Safe from any thread; a caller
// keeps the service alive while it uses it.
std::shared_ptr<IDialogService> DialogService();
// Installs a service; nullptr removes it.
void SetDialogService(std::shared_ptr<IDialogService> aService);

namespace win {

// Whether windows draw with visual styles: the host is 6.0 or newer (themed
// drawing begins there) and the installed service says the class library draws
// with styles; false without a service.
bool IsAppThemed();
// The screen's vertical pixels per inch: the service's answer (0 when it cannot
// ask the screen), 96 without a service.
int ScreenLogPixelsY();
// The scroll bars' size (cx: a vertical bar's width, cy: a horizontal bar's
// height): with styles, each side from the style's thumb, else the scroll-bar
// theme's metric, else the system's; without styles the system's metrics; zeros
// without a service.
TSize ScrollBarSize();
// Milliseconds between two phases of a blinking caret: the service's answer, 530
// (the system default) without a service or when it cannot tell.
unsigned GetCaretBlinkTime();

}  // namespace win
