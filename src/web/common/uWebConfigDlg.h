#pragma once
// The frame the web tabs' settings dialogs share: a fixed window in the
// screen's middle with the OK and Cancel bar at the bottom and the strip of
// pages down the side, opened on the page it is asked for. Every value is
// loaded when it shows and stored on OK; Cancel stores nothing. Enter and Esc
// typed into its edits neither confirm nor close it, and its database actions
// answer by message. Each dialog brings its own pages, glyphs and values, and
// the measures and border of its frame where they differ.
#include <QChar>
#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/uMessageRecords.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTypes.h"
#include "ui/dialogs/uChildForm.h"
#include "ui/tabs/uSidePageStrip.h"

class IBrowserSettingsCalls;
class TCustomEdit;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;
struct TSettingsDatabaseActions;

// What a settings dialog tells the launcher that shows it.
class IWebConfigDlgViewer {
 public:
  // The dialog closes: the launcher holds it no longer.
  virtual void ForgetConfigDlg() = 0;
  virtual void SetResultOk(bool aValue) = 0;

 protected:
  ~IWebConfigDlgViewer() = default;
};

// The width of the strip's tabs.
inline constexpr int kWebConfigTabWidth = 180;

// The frame's measures: the window's inner size, the OK and Cancel bar's height and
// padding, the page strip's width, and the window's border.
struct TWebConfigDlgFrame {
  int ClientWidth = 658;
  int ClientHeight = 0;
  int BarHeight = 35;
  TPadding BarPadding{25, 5, 25, 5};
  int StripWidth = 184;
  TFormBorderStyle BorderStyle = bsSingle;
};

class TWebConfigDlg : public TChildFormEx {
 public:
  ~TWebConfigDlg() override;

  // The page shown: its position in the strip; -1 for none.
  int SelectedPageIndex() const;
  // True while a database action waits for its answer.
  bool Busy() const { return FBusy; }
  // The launcher showing the dialog.
  void SetConfigDlgViewer(IWebConfigDlgViewer* aValue) { FViewer = aValue; }

  // Opens the page asked for; the strip ran its header's AfterCreation when it was made.
  void AfterConstruction() override;
  // Themes the strip and the form's lists when the program's style asks, and loads the glyphs.
  void AfterCreation() override;

  // Handlers. OK stores every value and tells the launcher.
  virtual void OKBtnClick(TObject* Sender);
  void HomePageEdtKeyPress(TObject* Sender, QChar& aKey);
  void BookmarksCheckBtnClick(TObject* Sender);
  void PhishtankCheckBtnClick(TObject* Sender);
  void ClearBrowsingHistoryBtnClick(TObject* Sender);

  // The form.
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TGenericTabHeader* GenericTabHeader1 = nullptr;
  TGenericTabBody* GenericTabBody1 = nullptr;

 protected:
  // Opening on the first page (aDefaultPage), on the second (aTabIdx below 0)
  // or on the page at aTabIdx, in a window of aFrame's measures.
  TWebConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx, const TWebConfigDlgFrame& aFrame);

  IWebConfigDlgViewer* Viewer() const { return FViewer; }
  // A page appended to the strip.
  TGenericTabPage* AddPage();
  // The pages appended to the strip in this order.
  void AddPages(std::initializer_list<TGenericTabPage**> aPages);
  // The edits that swallow Enter and Esc.
  void FilterEnterEscape(std::initializer_list<TCustomEdit*> aEdits);
  // A picture and the buttons that show it. A vector, not an initializer list:
  // a list's array made for the pair's constructor would end with that call.
  using TGlyphRow = std::pair<int, std::vector<TSpeedButton*>>;
  void LoadGlyphs(std::initializer_list<TGlyphRow> aRows);
  TSettingsDatabaseActions DatabaseActions();

  virtual void FormShow(TObject* Sender);
  virtual void LoadValues() = 0;
  virtual void SaveValues() = 0;
  virtual void LoadButtonImages() = 0;
  // Where the database actions go.
  virtual IBrowserSettingsCalls* SettingsCalls() = 0;

  void WndProc(TMessage& aMessage) override;

 private:
  TSidePageStrip FStrip;
  IWebConfigDlgViewer* FViewer = nullptr;
  bool FDefaultPage = false;
  int FShowTabIdx = 0;
  bool FBusy = false;
};
