#pragma once
// What the Chromium and the WebView2 settings dialogs build and do alike: the
// controls of a page placed on one grid, the translated lists that keep their
// choice, the host and start-up page list editors with the host-file import and
// export, the user-agent choice, the download-manager chooser and the PDF
// margin edits.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/MaskEdit.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/WinTypes.h"
#include "ui/dialogs/uDialogControls.h"
#include "web/common/uWebConfigDlgLauncher.h"

class IBrowserConfigCalls;
class TChildFormEx;
class TDirectorySelector;
class TGenericTabPage;
class TRadioGroup;

namespace configdlg {

// The grid of a page, at 96 dpi.
constexpr int kLeft = 16;
constexpr int kFieldLeft = 230;
constexpr int kFieldWidth = 220;
constexpr int kRow = 28;
constexpr int kPageWidth = 474;
constexpr int kInnerWidth = kPageWidth - 2 * kLeft;

template <typename T>
T* Make(TCustomForm& aForm, TWinControl* aParent) {
  auto* Control = TComponent::CreateOwned<T>(aForm);
  Control->SetParent(aParent);
  return Control;
}

TLabel* MakeLabel(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop);
TComboBox* MakeList(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth);
TCheckBox* MakeCheck(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth);
TEdit* MakeEdit(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth);
TButton* MakeButton(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth);
TGroupBox* MakeGroup(TCustomForm& aForm, TWinControl* aParent, int aTop, int aHeight);
TSpeedButton* MakeTool(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop);
TSpinEdit* MakeSpin(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth, int aMax);
// The white panel that fills a page.
TPanel* PageBody(TCustomForm& aForm, TGenericTabPage* aPage);
// A label and its combo on one row; aTop moves to the next row.
void LabelledList(TCustomForm& aForm, TWinControl* aParent, int& aTop, TLabel*& aLabel, TComboBox*& aCombo);
// The four margin edits of the PDF page in a group, two on a row.
void MakeMarginEdits(TCustomForm& aForm, TGroupBox* aGroup, TLabel* (&aLabels)[4], TMaskEdit* (&aEdits)[4]);

// The dialog window's height.
constexpr int kClientHeight = 609;

// The translation of slot aSlot; a group caption has a blank before and after.
QString T(int aSlot);
QString Padded(int aSlot);
// The items replaced; the selected index stays.
void FillCombo(TComboBox& aCombo, const QStringList& aItems);
void FillSlots(TComboBox& aCombo, std::initializer_list<int> aSlots);
void FillRadios(TRadioGroup& aGroup, std::initializer_list<int> aSlots);
// The 42 paper sizes after "Default".
QStringList PageSizeItems();
// The margin group's caption and the edits' hints in the locale's unit.
void TranslateMargins(TGroupBox& aGroup, TMaskEdit* const (&aEdits)[4]);

// The user-agent combo's choice: a kind fills the edit with its agent, "Custom"
// (item 1) alone leaves the edit writable.
void FollowUserAgentChoice(const TComboBox& aCombo, TEdit& aEdit);
// A download manager chosen from the program folder, any file: its path and
// the parameter template of its file name.
void ChooseDownloadManager(TOpenDialog& aDialog, win::HWND aOwner, TEdit& aExecutable, TEdit& aParameters);
// A folder chosen from the edit's, captioned with the button's hint.
void ChooseFolder(TDirectorySelector& aSelector, const QString& aCaption, TEdit& aEdit);

// The PDF margins as loaded, so that an untouched edit stores the points it
// showed instead of their rounded conversion.
struct TMarginEdits {
  TMaskEdit* Edits[4] = {};
  QString LoadedTexts[4];
  int LoadedPoints[4] = {};

  // Left, top, right, bottom in points, shown in the locale's unit and mask.
  void Load(const int (&aPoints)[4]);
  void Store(int (&aPoints)[4]) const;
};

// The host and start-up page list editors: an input box (a start-up page must
// be a full address), the answer trimmed with a host lower-cased whole and an
// address in its scheme and host alone; no entry twice, the list kept sorted,
// aModified set on every change.
struct TListEditor;
TListEditor HostsEditor(TCustomForm& aOwner, TListBox& aHosts, bool& aModified);
TListEditor StartupPagesEditor(TCustomForm& aOwner, TListBox& aPages, bool& aModified);
struct TListEditor {
  TCustomForm& Owner;
  TListBox& List;
  int CaptionSlot;
  int LabelSlot;
  bool Addresses;
  bool& Modified;

  void Add() const;
  void Edit() const;
  // Every selected entry.
  void Remove() const;
  void Clear() const;

 private:
  [[nodiscard]] bool Ask(const QString& aInitial, QString& aAnswer) const;
};
// The list replaced with nothing selected: a list keeps its selection by row otherwise.
void ReplaceItems(TListBox& aList, const QStringList& aItems);
// A HOSTS file or a plain list of names chosen and merged into the host list.
void ImportHostsFile(TOpenDialog& aDialog, win::HWND aOwner, TListBox& aHosts, bool& aModified);
// The host list written one name a line to a file chosen in aFolder; an
// existing file is replaced only when the user agrees.
void ExportHostsFile(TChildFormEx& aOwner, TSaveDialog& aDialog, const QString& aFolder, const QStringList& aHosts);
// The same, offered in the downloads folder; nothing without the program's settings.
void ExportHostsToDownloads(TChildFormEx& aOwner, TSaveDialog& aDialog, const QStringList& aHosts);
// The list of domains allowed past the blockers, kept by aCalls.
void ShowAllowedDomains(IBrowserConfigCalls* aCalls, win::HWND aOwner);

// The Chromium and WebView2 dialogs' launcher; its lists' keeper knows the
// allowed domains too.
template <typename TDialog>
class TDialogLauncher final : public TWebConfigDlgLauncher<TDialog, IBrowserConfigCalls> {
 public:
  void SetBrowserConfigCalls(IBrowserConfigCalls* aCalls) { this->SetCalls(aCalls); }
};

}  // namespace configdlg
