#pragma once
// The own engine's cookies window: every cookie stored in cookies.db in a grid
// sorted by domain, path and name, and the deletion of one of them or of all.
// The window never touches the file: the central service object passes each
// request to the cookies thread, which answers the window with a message. While
// a request is out the tool panel is disabled and the busy cursor shown.
#include <memory>

#include "foundation/uFastList.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "storage/core/uBrowserCookie.h"
#include "ui/controls/uStringGridEx.h"
#include "ui/dialogs/uChildForm.h"

class ICookiesViewerCalls;
class TCookiesFormViewer;

class TCookiesForm : public TChildFormEx {
 public:
  explicit TCookiesForm(TComponent* AOwner);
  ~TCookiesForm() override;

  TCookiesFormViewer* CookiesFormViewer() const { return FCookiesFormViewer; }
  void SetCookiesFormViewer(TCookiesFormViewer* aValue) { FCookiesFormViewer = aValue; }
  // The cookies shown, row i + 1 showing entry i; the window owns them.
  const TFastList<TBrowserCookie>& CookieList() const { return FCookieList; }

  // Drops the cookies shown and asks for every stored one.
  void UpdateData();
  void UpdateTranslation() override;

  TPanel* Panel1 = nullptr;
  TSpeedButton* DeleteCookieBtn = nullptr;
  TButton* ClearCookiesBtn = nullptr;
  TStringGridEx* CookiesSG = nullptr;

  void FormShow(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void DeleteCookieBtnClick(TObject* Sender);
  void ClearCookiesBtnClick(TObject* Sender);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void CookiesRead(bool aSuccess);
  void CookieDeleted(bool aSuccess, qint64 aID);
  void CookiesDeleted(bool aSuccess);
  void FillGrid();
  void SetColumnWidths();
  void SetBusy(bool aBusy);
  void FreeCookies();

  TFastObjectList<TBrowserCookie> FCookieList;
  std::unique_ptr<ICookiesViewerCalls> FCalls;
  TCookiesFormViewer* FCookiesFormViewer = nullptr;
};

class TCookiesFormViewer {
 public:
  TCookiesFormViewer() = default;
  TCookiesFormViewer(const TCookiesFormViewer&) = delete;
  TCookiesFormViewer& operator=(const TCookiesFormViewer&) = delete;

  // Shows the window modally, owned by aOwner (the application's main form when
  // none); true once it was shown.
  bool Execute(TCustomForm* aOwner);

  TCookiesForm* CookiesForm() const { return FCookiesForm; }
  void SetCookiesForm(TCookiesForm* aValue) { FCookiesForm = aValue; }

 private:
  TCookiesForm* FCookiesForm = nullptr;
};
