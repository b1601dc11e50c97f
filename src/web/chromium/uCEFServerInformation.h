#pragma once
// The Chromium tab's "Protocol information" dialog: name and value pairs in two
// columns (the page's address, then the headers of its main document's last
// response). The tab shows it modally; it frees itself when it closes.
#include <QStringList>

#include "ui/dialogs/uChildForm.h"

class TButton;
class TPanel;
class TStringGrid;

class TCEFServerInfoFrm : public TChildFormEx {
 public:
  explicit TCEFServerInfoFrm(TComponent* AOwner);
  ~TCEFServerInfoFrm() override;

  // The pairs shown, one row each in order (duplicate names and empty values
  // included); nothing changes unless both lists are given.
  void UpdateInfo(const QStringList* aNames, const QStringList* aValues);
  const QStringList& Names() const { return FNames; }
  const QStringList& Values() const { return FValues; }

  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TStringGrid* InformationVle = nullptr;

 private:
  void FormShow();
  // The window's and the button's captions, from the program's texts alone.
  void TranslateTexts();
  void ButtonPnlResize();

  QStringList FNames;
  QStringList FValues;
};

// Shows the pairs modally over aPopupParent, owned by aOwner; nothing without pairs.
void ShowCEFServerInfo(TComponent& aOwner, TCustomForm* aPopupParent, const QStringList& aNames,
                       const QStringList& aValues);
