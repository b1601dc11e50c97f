#pragma once
// The list of every cookie in the Chromium engine's store, each cookie's details
// as a tooltip, and the deletion of the selected ones. The window never talks to
// the engine: the main data module's hidden browser runs the jobs and answers
// the window with messages; while no runtime is there the module refuses them
// and the list stays empty and usable.
#include <QString>
#include <atomic>

#include "foundation/uBrowserRecords.h"
#include "foundation/uChromiumTypes.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/HeaderControl.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildForm.h"

class ICookieViewerJobs;
class TCookieViewerLauncher;

// The window's state: set up, a cookie job running, or idle.
constexpr int kCookieViewerSettingUp = 1;
constexpr int kCookieViewerBusy = 2;
constexpr int kCookieViewerIdle = 0;

class TCookieViewer : public TChildFormEx {
 public:
  explicit TCookieViewer(TComponent* AOwner);
  ~TCookieViewer() override;

  TCookieViewerLauncher* Launcher() const { return FLauncher; }
  void SetLauncher(TCookieViewerLauncher* aValue) { FLauncher = aValue; }
  int Status() const { return FStatus.load(); }
  const TCEFCustomCookieArray& Cookies() const { return FCookieArray; }

  void UpdateTranslation() override;
  // The texts of a row's columns 0 to 10 (the check-box columns empty, and a time the
  // engine does not know, which comes as 0).
  QStringList ColumnTexts(int aIndex) const;
  // The tooltip of a row: one "Title : value" line per field, CR LF between.
  QString CookieDetails(int aIndex) const;

  TPanel* ToolButtonPnl = nullptr;
  TSpeedButton* DeleteCookieBtn = nullptr;
  TPanel* CookiesPnl = nullptr;
  THeaderControl* CookiesHc = nullptr;
  TListBoxEx* CookiesLb = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;

  void DeleteCookieBtnClick(TObject* Sender);
  void OKBtnClick(TObject* Sender);
  void CookiesHcResize();
  void CookiesLbMouseMove(int aX, int aY);
  void UpdateDeleteButton();

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void FormShow(TObject* Sender);
  void Refresh();
  void CookiesVisited();
  void CookiesDeleted();
  // The job started: list and tool panel wait for its answer.
  void SetBusy(bool aStarted);
  void UpdateCursor();
  void DrawCookieItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  ICookieViewerJobs* Jobs() const;

  TCookieViewerLauncher* FLauncher = nullptr;
  TCEFCustomCookieArray FCookieArray;
  // Read by the mouse handlers while the jobs' answers change it; all on the main thread.
  std::atomic<int> FStatus{kCookieViewerSettingUp};
  int FLastCookieIdx = -1;
  TSize FCheckBoxSize{13, 13};
};

class TCookieViewerLauncher {
 public:
  TCookieViewerLauncher() = default;
  TCookieViewerLauncher(const TCookieViewerLauncher&) = delete;
  TCookieViewerLauncher& operator=(const TCookieViewerLauncher&) = delete;

  // Shows the viewer modally, owned by aOwner (the application's main form when
  // none); aHandle is the window of the dialog that opened it, kept for the
  // caller. True when the user left with OK.
  bool Execute(TCustomForm* aOwner, win::HWND aHandle);

  TCookieViewer* Dialog() const { return FDialog; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }
  win::HWND CfgHandle() const { return FCfgHandle; }

 private:
  TCookieViewer* FDialog = nullptr;
  bool FResultOk = false;
  win::HWND FCfgHandle = 0;
};
