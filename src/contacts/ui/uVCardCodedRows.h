#pragma once
// The editor rows whose value is a code picked from a fixed list, or a pair of
// values: gender (sex code and identity text), kind, client PID map (number
// and address), spoken language, and the three rows with a free text and a
// level (expertise, hobby, interest). The index of the chosen item is the code
// stored in the property.
#include "contacts/ui/uVCardChildPanel.h"

class TVCardChildPanel_GENDER final : public TVCardChildPanel {
 public:
  explicit TVCardChildPanel_GENDER(TComponent* AOwner);

  void AfterCreation() override;
  void Reset() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;
  // The combo's index; -1 without the combo. Writing remembers it as the old one.
  int Gender() const { return FGenderCb ? FGenderCb->ItemIndex() : -1; }
  void SetGender(int aValue);
  QString Comments() const { return FCommentsEdt ? FCommentsEdt->Text() : QString(); }
  void SetComments(const QString& aValue);
  TComboBox* GenderComboBox() const { return FGenderCb; }
  TEdit* CommentsEdit() const { return FCommentsEdt; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  void LoadFromProperty(TVCardProperty* aProperty) override;
  QString ValueSnapshot() const override;

 private:
  void FillGenderList();

  int FOldGender = 0;
  QString FOldComments;
  TLabel* FGenderLbl = nullptr;
  TComboBox* FGenderCb = nullptr;
  TLabel* FCommentsLbl = nullptr;
  TEdit* FCommentsEdt = nullptr;
};

class TVCardChildPanel_KIND final : public TVCardChildPanel {
 public:
  explicit TVCardChildPanel_KIND(TComponent* AOwner);

  void AfterCreation() override;
  void Reset() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;
  int Kind() const { return FKindCb ? FKindCb->ItemIndex() : -1; }
  void SetKind(int aValue);
  TComboBox* KindComboBox() const { return FKindCb; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  void LoadFromProperty(TVCardProperty* aProperty) override;
  QString ValueSnapshot() const override;

 private:
  void FillKindList();

  int FOldKind = -1;
  TLabel* FKindLbl = nullptr;
  TComboBox* FKindCb = nullptr;
};

class TVCardChildPanel_CLIENTPIDMAP final : public TVCardChildPanel {
 public:
  explicit TVCardChildPanel_CLIENTPIDMAP(TComponent* AOwner);

  void Reset() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;
  QString PID() const { return FPIDEdt ? FPIDEdt->Text() : QString(); }
  void SetPID(const QString& aValue);
  QString URI() const { return FURIEdt ? FURIEdt->Text() : QString(); }
  void SetURI(const QString& aValue);
  TEdit* PIDEdit() const { return FPIDEdt; }
  TEdit* URIEdit() const { return FURIEdt; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  void LoadFromProperty(TVCardProperty* aProperty) override;
  QString ValueSnapshot() const override;

 private:
  QString FOldPID;
  QString FOldURI;
  TLabel* FPIDLbl = nullptr;
  TLabel* FURILbl = nullptr;
  TEdit* FPIDEdt = nullptr;
  TEdit* FURIEdt = nullptr;
};

class TVCardChildPanel_LANG final : public TComboBoxVCardChildPanel {
 public:
  explicit TVCardChildPanel_LANG(TComponent* AOwner);

  void AfterCreation() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;
  // -1 without the combo; writing an index outside the list does nothing.
  int LanguageIdx() const { return ValueIndex(); }
  void SetLanguageIdx(int aValue);

 protected:
  void LoadFromProperty(TVCardProperty* aProperty) override;
  void FillValueItems() override;
};

// A free text and a level; aLevels are the four caption slots of the levels
// 0 to 3, aCaptionSlot the text's caption.
class TVCardLevelChildPanel : public TEditComboBoxChildPanel {
 public:
  TVCardLevelChildPanel(TComponent* AOwner, qint32 aCode, int aCaptionSlot, const int (&aLevels)[4]);

  void AfterCreation() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;

 protected:
  void LoadFromProperty(TVCardProperty* aProperty) override;
  void FillValueItems() override;

 private:
  void SetCaptions();

  const qint32 FCode;
  const int FCaptionSlot;
  int FLevels[4];
};

class TVCardChildPanel_EXPERTISE final : public TVCardLevelChildPanel {
 public:
  explicit TVCardChildPanel_EXPERTISE(TComponent* AOwner);
};
class TVCardChildPanel_HOBBY final : public TVCardLevelChildPanel {
 public:
  explicit TVCardChildPanel_HOBBY(TComponent* AOwner);
};
class TVCardChildPanel_INTEREST final : public TVCardLevelChildPanel {
 public:
  explicit TVCardChildPanel_INTEREST(TComponent* AOwner);
};
