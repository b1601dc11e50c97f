/*
 * Answers the program's requests for dialogs, metrics and style data with Qt. Window handles are
 * resolved through TWinControl::FindControl, and a dialog whose owner is not found opens without a
 * parent. Each path that opens a dialog first checks that the application is a QApplication and
 * otherwise returns None, 0 or false. FPixelsPerInch is the shared scale: sizes held for 96 pixels
 * per inch go through Scaled before they are returned.
 */
#include "platform/vcl/QtDialogService.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>
#include <cmath>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/StyleManager.h"
#include "platform/vcl/StyleServices.h"
#include "platform/vcl/VclTypes.h"

namespace {

// Sizes the system gives at 96 pixels per inch where the Qt style has none:
// a scroll bar's width and a menu check mark, as Windows draws them.
constexpr int kScrollBarSize = 17;
constexpr int kMenuCheckSize = 15;
// A sizeable window may grow this far past the desktop (its frame).
constexpr int kMaxTrackFrame = 12;

QMessageBox::Icon IconOf(TMessageBoxIcon aIcon) {
  switch (aIcon) {
    case TMessageBoxIcon::Error: return QMessageBox::Critical;
    case TMessageBoxIcon::Warning: return QMessageBox::Warning;
    case TMessageBoxIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::Information;
  }
}

}  // namespace

TQtDialogService::TQtDialogService() {
  // Without a primary screen the value stays at its initial 96.
  if (const QScreen* Screen = QGuiApplication::primaryScreen())
    SetPixelsPerInch(static_cast<int>(std::lround(Screen->logicalDotsPerInchY())));
}

void TQtDialogService::SetPixelsPerInch(int aValue) {
  // The service's metrics and the fonts' scale are set together; changing one alone would make
  // text and control sizes disagree.
  FPixelsPerInch = aValue;
  gfx::SetScreenPixelsPerInch(aValue);
}

// At 192 pixels per inch the scroll bar's 17 becomes 34.
int TQtDialogService::Scaled(int aValue) const { return MulDiv(aValue, FPixelsPerInch, 96); }

TMessageBoxResult TQtDialogService::MessageBox(win::HWND aOwner, const QString& aTitle, const QString& aText,
                                               TMessageBoxIcon aIcon, TMessageBoxButtons aButtons) {
  // Widgets need a QApplication; creating a message box under a plain QCoreApplication would abort
  // the program.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return TMessageBoxResult::None;
  TWinControl* Owner = TWinControl::FindControl(aOwner);
  const bool YesNo = aButtons != TMessageBoxButtons::Ok;
  QMessageBox Box(IconOf(aIcon), aTitle, aText, YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  Owner ? Owner->Widget() : nullptr);
  // Both Enter and Escape then answer No, so a stray key cannot confirm.
  if (aButtons == TMessageBoxButtons::YesNoDefaultNo) {
    Box.setDefaultButton(QMessageBox::No);
    Box.setEscapeButton(QMessageBox::No);
  }
  Box.setWindowFlag(Qt::WindowStaysOnTopHint);
  switch (Box.exec()) {
    case QMessageBox::Ok: return TMessageBoxResult::Ok;
    case QMessageBox::Yes: return TMessageBoxResult::Yes;
    case QMessageBox::No: return TMessageBoxResult::No;
    // Any result other than the buttons above counts as No to a question, so that Yes takes a
    // deliberate press.
    default: return YesNo ? TMessageBoxResult::No : TMessageBoxResult::Ok;
  }
}

namespace {

// The message dialog with the kind's caption, or aCaption when given.
int ShowMessageDialog(const QString& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, const QString* aCaption) {
  // 0 matches none of the button results below, so a caller can tell that no dialog was shown.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  struct TKind {
    TMsgDlgType Type;
    QMessageBox::Icon Icon;
    const char* Caption;
  };
  static constexpr TKind kKinds[] = {
      {TMsgDlgType::mtWarning, QMessageBox::Warning, "Warning"},
      {TMsgDlgType::mtError, QMessageBox::Critical, "Error"},
      {TMsgDlgType::mtInformation, QMessageBox::Information, "Information"},
      {TMsgDlgType::mtConfirmation, QMessageBox::Question, "Confirmation"},
      {TMsgDlgType::mtCustom, QMessageBox::NoIcon, ""},
  };
  // The dialog's buttons in the class library's order, with their modal results.
  struct TButton {
    TMsgDlgBtn Bit;
    QMessageBox::StandardButton Button;
    int Result;
  };
  // Read in both directions: before the dialog opens, the requested bits select Qt buttons, and
  // afterwards the pressed Qt button selects the result. A button missing here could be neither
  // shown nor reported.
  static constexpr TButton kButtons[] = {
      {mbYes, QMessageBox::Yes, 6},      {mbNo, QMessageBox::No, 7},          {mbOK, QMessageBox::Ok, 1},
      {mbCancel, QMessageBox::Cancel, 2}, {mbAbort, QMessageBox::Abort, 3}, {mbRetry, QMessageBox::Retry, 4},
      {mbIgnore, QMessageBox::Ignore, 5},
  };
  QMessageBox Box;
  for (const TKind& Kind : kKinds) {
    if (Kind.Type != aType) continue;
    Box.setIcon(Kind.Icon);
    // A caption that was passed is used even when empty; the fallback to the kind's word, or to
    // the application name for mtCustom, applies only to a null pointer.
    if (aCaption)
      Box.setWindowTitle(*aCaption);
    else
      Box.setWindowTitle(*Kind.Caption ? QString::fromLatin1(Kind.Caption) : QCoreApplication::applicationName());
  }
  Box.setText(aText);
  QMessageBox::StandardButtons Buttons;
  for (const TButton& Button : kButtons)
    if ((aButtons & Button.Bit) != 0) Buttons |= Button.Button;
  // A set without any known bit still gets an OK button, so the dialog can be answered.
  Box.setStandardButtons(Buttons ? Buttons : QMessageBox::Ok);
  const int Pressed = Box.exec();
  for (const TButton& Button : kButtons)
    if (Pressed == Button.Button) return Button.Result;
  // Closed without a button: the class library's dialog answers with Cancel.
  return 2;
}

}  // namespace

int TQtDialogService::MessageDialog(const QString& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int) {
  return ShowMessageDialog(aText, aType, aButtons, nullptr);
}

// Splits aType into two fields: bits 4 to 7 choose the icon and the low four bits the buttons.
// 0x34, for example, shows a warning with Yes and No. Both message dialog methods end in
// ShowMessageDialog; this one passes its own caption, the other the null pointer that asks for the
// kind's.
int TQtDialogService::TypedMessageBox(win::HWND, const QString& aText, const QString& aCaption, std::uint32_t aType) {
  TMsgDlgType type = TMsgDlgType::mtCustom;
  switch (aType & 0xF0) {
    case 0x10: type = TMsgDlgType::mtError; break;
    case 0x20: type = TMsgDlgType::mtConfirmation; break;
    case 0x30: type = TMsgDlgType::mtWarning; break;
    case 0x40: type = TMsgDlgType::mtInformation; break;
    default: break;
  }
  // Indexed by the low four bits of aType, so the order of the entries matters; values past the
  // end get a single OK button.
  static constexpr TMsgDlgButtons kButtons[] = {mbOK,          mbOK | mbCancel,         mbAbort | mbRetry | mbIgnore,
                                                mbYes | mbNo | mbCancel, mbYes | mbNo, mbRetry | mbCancel};
  const std::uint32_t buttons = aType & 0x0F;
  // The modal results are the box's button ids.
  return ShowMessageDialog(aText, type, buttons < std::size(kButtons) ? kButtons[buttons] : mbOK, &aCaption);
}

bool TQtDialogService::EnumerateFontFaces(QStringList& aFaces) {
  aFaces = QFontDatabase::families();
  return true;
}

bool TQtDialogService::CursorPos(TPoint& aPos) {
  const QPoint P = QCursor::pos();
  aPos = TPoint{P.x(), P.y()};
  return true;
}

// Fixed sizes are scaled from 96 pixels per inch; an index not listed gives 0.
int TQtDialogService::SystemMetric(int aIndex) {
  switch (aIndex) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CXHTHUMB:
    case SM_CYVTHUMB: return Scaled(kScrollBarSize);
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return Scaled(kMenuCheckSize);
    case win::SM_CXMAXTRACK:
    case win::SM_CYMAXTRACK: {
      const QScreen* Screen = QGuiApplication::primaryScreen();
      if (Screen == nullptr) return 0;
      // The virtual size spans all the screens of the desktop and is already in pixels, so only
      // the frame allowance is scaled: a width of 3840 at 192 pixels per inch gives 3840 + 24 =
      // 3864.
      const QSize Desktop = Screen->virtualSize();
      return (aIndex == win::SM_CXMAXTRACK ? Desktop.width() : Desktop.height()) + Scaled(kMaxTrackFrame);
    }
    default: return 0;
  }
}

bool TQtDialogService::StylesEnabled() { return StyleServices()->Enabled(); }

QString TQtDialogService::ActiveStyleName() { return StyleServices()->Name(); }

bool TQtDialogService::StyleNames(QStringList& aNames) {
  // The leading :: is needed because the member of the same name hides the free function.
  aNames = ::StyleNames();
  return true;
}

bool TQtDialogService::ThemedElementSize(TThemedElement aElement, TSize& aSize) {
  TThemedElementDetails Details;
  switch (aElement) {
    case TThemedElement::tsThumbBtnHorzNormal: Details = GetElementDetails(TThemedScrollBar::tsThumbBtnHorzNormal); break;
    case TThemedElement::tsThumbBtnVertNormal: Details = GetElementDetails(TThemedScrollBar::tsThumbBtnVertNormal); break;
    case TThemedElement::tbCheckBoxUncheckedNormal: Details = GetElementDetails(TThemedButton::tbCheckBoxUncheckedNormal); break;
    case TThemedElement::tbRadioButtonUncheckedNormal:
      Details = GetElementDetails(TThemedButton::tbRadioButtonUncheckedNormal);
      break;
  }
  TSize Size;
  // The size goes into a local first, so a failed query leaves aSize as the caller had it.
  if (!StyleServices()->GetElementSize(nullptr, Details, TElementSize::esActual, Size)) return false;
  aSize = TSize{Scaled(Size.cx), Scaled(Size.cy)};
  return true;
}

int TQtDialogService::ThemedSystemSize(int aIndex) {
  switch (aIndex) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return Scaled(kScrollBarSize);
    default: return 0;
  }
}

// Translates the two known part numbers into elements for ThemedElementSize; any other part
// answers false and leaves aSize alone.
bool TQtDialogService::ThemedPartSize(int aPart, TSize& aSize) {
  if (aPart == BP_CHECKBOX) return ThemedElementSize(TThemedElement::tbCheckBoxUncheckedNormal, aSize);
  if (aPart == BP_RADIOBUTTON) return ThemedElementSize(TThemedElement::tbRadioButtonUncheckedNormal, aSize);
  return false;
}

void TQtDialogService::FlashWindow(win::HWND aWindow, int aCount, int aIntervalMs) {
  TWinControl* Control = TWinControl::FindControl(aWindow);
  if (Control == nullptr || aCount <= 0) return;
  // Qt takes one total duration instead of a count: 5 flashes at 500 ms become 2500 ms. A negative
  // interval counts as 0, for which Qt keeps the alert until the window becomes active.
  QApplication::alert(Control->Widget()->window(), aCount * std::max(aIntervalMs, 0));
}

namespace {

// "Translation files|*.tran|All|*.*" as Qt writes filters:
// "Translation files (*.tran);;All (*.*)".
QString QtFilterOf(const QString& aFilter) {
  const QStringList Parts = aFilter.split(u'|');
  QStringList Filters;
  // Parts are taken in pairs of name and patterns, so a last name without patterns is dropped and
  // an empty filter gives an empty string. Semicolons become spaces: "Images|*.png;*.jpg" turns
  // into "Images (*.png *.jpg)".
  for (qsizetype Index = 0; Index + 1 < Parts.size(); Index += 2) {
    QString Patterns = Parts.at(Index + 1);
    Patterns.replace(u';', u' ');
    Filters << Parts.at(Index) + QStringLiteral(" (") + Patterns + u')';
  }
  return Filters.join(QStringLiteral(";;"));
}

// Gives the top-level window of the owner's widget, so the dialog belongs to the whole window;
// null leaves it without a parent.
QWidget* OwnerWidget(win::HWND aOwner) {
  TWinControl* Owner = TWinControl::FindControl(aOwner);
  return Owner ? Owner->Widget()->window() : nullptr;
}

bool HaveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

bool TQtDialogService::ExecuteFileDialog(win::HWND aOwner, TFileDialogKind aKind, const TFileDialogOptions& aOptions,
                                         QString& aFileName) {
  if (!HaveWidgets()) return false;
  const bool Saving = aKind == TFileDialogKind::Save;
  QFileDialog Dialog(OwnerWidget(aOwner), aOptions.Title, aOptions.InitialDir, QtFilterOf(aOptions.Filter));
  Dialog.setAcceptMode(Saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving must accept a name that does not exist yet, while opening insists on an existing file.
  Dialog.setFileMode(Saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt appends this to a chosen name that has no suffix.
  Dialog.setDefaultSuffix(aOptions.DefaultExt);
  if (!aOptions.FileName.isEmpty()) Dialog.selectFile(aOptions.FileName);
  // Cancelling returns before aFileName is written, so the caller's value survives.
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
  aFileName = Dialog.selectedFiles().constFirst();
  return !aFileName.isEmpty();
}

bool TQtDialogService::ExecuteOpenFilesDialog(win::HWND aOwner, const TFileDialogOptions& aOptions,
                                              QStringList& aFileNames) {
  if (!HaveWidgets()) return false;
  QFileDialog Dialog(OwnerWidget(aOwner), aOptions.Title, aOptions.InitialDir, QtFilterOf(aOptions.Filter));
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Unlike ExistingFile, this mode lets several files be picked at once.
  Dialog.setFileMode(QFileDialog::ExistingFiles);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
  aFileNames = Dialog.selectedFiles();
  return true;
}

bool TQtDialogService::BrowseForFolder(win::HWND aOwner, const QString& aCaption, const QString& aInitialDir,
                                       QString& aFolder) {
  if (!HaveWidgets()) return false;
  const QString Chosen = QFileDialog::getExistingDirectory(OwnerWidget(aOwner), aCaption, aInitialDir);
  // An empty string is how Qt reports a cancelled choice; aFolder then keeps its value.
  if (Chosen.isEmpty()) return false;
  aFolder = Chosen;
  return true;
}

bool TQtDialogService::SetWindowCornerPreference(win::HWND aWindow, int aPreference) {
  if (TWinControl::FindControl(aWindow) == nullptr) return false;
  FCornerPreferences[aWindow] = aPreference;
  return true;
}

bool TQtDialogService::GetWindowCornerPreference(win::HWND aWindow, int& aPreference) {
  const auto Found = FCornerPreferences.find(aWindow);
  // Entries are not erased when a window goes, so the handle is looked up again and one without a
  // control answers false.
  if (Found == FCornerPreferences.end() || TWinControl::FindControl(aWindow) == nullptr) return false;
  aPreference = Found->second;
  return true;
}

int TQtDialogService::CaretBlinkTime() {
  const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // Qt gives the full period, so 1000 ms yields 500. The style hints need a QGuiApplication;
  // without one the answer is 0.
  return application != nullptr ? QGuiApplication::styleHints()->cursorFlashTime() / 2 : 0;
}
