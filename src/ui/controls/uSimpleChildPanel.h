#pragma once
// The ready-made rows of the stacked scroll box: a name on the left and a
// value on the right, on a background panel that carries the row's colour. A
// multi-line text value (TMemoChildPanel), a one-line value with an optional
// button (TEditChildPanel), and the attachments of a message with commands
// to save them (TListViewChildPanel). Sizes are for 96 dots per inch and are
// scaled to the screen's.
#include <QString>
#include <QStringList>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/ListView.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uAttachmentPart.h"
#include "ui/controls/uDirectorySelector.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uScrollBoxExChildPanel.h"

class TSimpleChildPanel : public TScrollBoxExChildPanel {
 public:
  explicit TSimpleChildPanel(TComponent* AOwner) : TScrollBoxExChildPanel(AOwner) {}

  // The label's caption; empty without a label.
  QString PanelName() const;
  void SetPanelName(const QString& aValue);
  // The height in rows.
  int PanelHeight() const { return GetPanelHeight(); }
  void SetPanelHeight(int aValue) { DoSetPanelHeight(aValue); }
  TColor BkgColor() const { return FBkgColor; }
  void SetBkgColor(TColor aValue) { DoSetBkgColor(aValue); }

 protected:
  void CreateControls() override;
  // 0 rows: height 0; n rows: n x 23 + 2.
  virtual void DoSetPanelHeight(int aValue);
  virtual void DoSetBkgColor(TColor aValue);
  virtual int GetPanelHeight() const;

  TPanelEx* FBackgroundPnl = nullptr;
  TLabel* FNameLbl = nullptr;
  TColor FBkgColor = clNone;
};

class TMemoChildPanel : public TSimpleChildPanel {
 public:
  explicit TMemoChildPanel(TComponent* AOwner) : TSimpleChildPanel(AOwner) {}

  QString PanelValue() const { return FValueMem ? FValueMem->Text() : QString(); }
  void SetPanelValue(const QString& aValue);
  void SetStrings(const QStringList& aStringList);
  bool ShowScrollBars() const { return FValueMem && FValueMem->ScrollBars() == ssBoth; }
  void SetShowScrollBars(bool aValue);
  void Reset() override { SetPanelValue(QString()); }
  TMemo* ValueMemo() const { return FValueMem; }

 protected:
  void CreateControls() override;
  void Resize() override;
  void DoSetBkgColor(TColor aValue) override;

 private:
  TMemo* FValueMem = nullptr;
};

class TEditChildPanel : public TSimpleChildPanel {
 public:
  explicit TEditChildPanel(TComponent* AOwner) : TSimpleChildPanel(AOwner) {}

  QString PanelValue() const { return FValueEdt ? FValueEdt->Text() : QString(); }
  void SetPanelValue(const QString& aValue);
  bool ShowButton() const { return FShowButton; }
  void SetShowButton(bool aValue);
  // The button's glyph: two pictures side by side, normal and disabled.
  TBitmap* ValueBtnBitmap() const { return FValueBtn ? &FValueBtn->Glyph() : nullptr; }
  void SetValueBtnBitmap(TBitmap& aBitmap);
  QString ButtonHint() const { return FValueBtn ? FValueBtn->Hint() : QString(); }
  void SetButtonHint(const QString& aValue);
  void Reset() override;
  TEdit* ValueEdit() const { return FValueEdt; }
  TSpeedButton* ValueButton() const { return FValueBtn; }

  TNotifyEvent OnValueBtnClick;

 protected:
  void CreateControls() override;
  void Resize() override;
  void DoSetBkgColor(TColor aValue) override;
  // Rows of the edit's height: 2 + n x the edit's height.
  void DoSetPanelHeight(int aValue) override;
  int GetPanelHeight() const override;

 private:
  void LayoutControls();

  TEdit* FValueEdt = nullptr;
  TSpeedButton* FValueBtn = nullptr;
  bool FShowButton = false;
};

class TListViewChildPanel : public TSimpleChildPanel {
 public:
  explicit TListViewChildPanel(TComponent* AOwner) : TSimpleChildPanel(AOwner) {}

  // Each reads empty and writes nothing while its object does not exist.
  QString DownloadsDir() const;
  void SetDownloadsDir(const QString& aValue);
  QString DownloadsCaption() const;
  void SetDownloadsCaption(const QString& aValue);
  QString SaveAttCaption() const;
  void SetSaveAttCaption(const QString& aValue);
  QString SaveAllAttCaption() const;
  void SetSaveAllAttCaption(const QString& aValue);

  // Adds a row for the part, unless it carries a content id (a picture shown
  // inside the message); the row shows aFileName with the desktop's icon for
  // aFileExt. The part must live as long as its row.
  void AddAttachmentItem(IAttachmentPart* aPart, const QString& aFileName, const QString& aFileExt);
  void Reset() override;
  // The commands of the two menu items.
  void SaveAttachment();
  void SaveAllAttachments();
  TListView* AttachmentsView() const { return FAttachmentsLV; }
  TPopupMenu* AttachmentMenu() const { return FAttachmentMenu; }

 protected:
  void CreateControls() override;
  void Resize() override;

 private:
  TImageList* FAttachmentImageList = nullptr;
  TListView* FAttachmentsLV = nullptr;
  TPopupMenu* FAttachmentMenu = nullptr;
  TMenuItemEx* FSaveAttachmentMI = nullptr;
  TMenuItemEx* FSaveAllAttachmentsMI = nullptr;
  TDirectorySelector* FDirectorySelector = nullptr;
};

// Saves the part into aFolder under the base name of its file name, without
// the characters no file name may hold, never "", "." or ".." (those become
// "attachment"), short enough for the file system, and never over a file or
// link that is there: a free "name (n).ext" is taken instead. True with the
// path written in aSavedPath.
[[nodiscard]] bool SaveAttachmentPart(IAttachmentPart& aPart, const QString& aFolder, QString& aSavedPath);
