#pragma once
// The telephone and relation rows, which store an address or a text and add a
// grid of TYPE boxes under the value (Home and Work among them), and the
// time-zone row, which stores a UTC offset from its picker, or an address or a
// text typed in its edit.
#include <vector>

#include "contacts/ui/uVCardChildPanel.h"

// One TYPE box of a grid: its bit, caption slot, line and column (0 left,
// 1 centred, 2 right).
struct TVCardTypeBox {
  int Bit;
  int CaptionSlot;
  int Line;
  int Column;
};

class TVCardTypeBoxesChildPanel : public TEditVCardChildPanel {
 public:
  // aScheme: the scheme id an address must have to be stored as one (146 any).
  TVCardTypeBoxesChildPanel(TComponent* AOwner, qint32 aCode, int aCaptionSlot, int aScheme,
                            const std::vector<TVCardTypeBox>& aBoxes, bool aListed);

  void AfterCreation() override;
  void Reset() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;
  // The box of the TYPE bit; nullptr for a bit the row has no box for.
  TCheckBox* TypeBox(int aBit) const;
  bool TypeChecked(int aBit) const;
  // Checks the box and remembers the state as the old one.
  void SetTypeChecked(int aBit, bool aValue);

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  void DoSetPropType(quint32 aValue) override;
  quint32 GetPropType() const override;
  bool GetHasChanged() const override;
  void LoadFromProperty(TVCardProperty* aProperty) override;
  void ResetState() override;

 private:
  // Home and Work live in the base's fields; the others here.
  TCheckBox*& BoxField(size_t aIndex);

  const qint32 FCode;
  const int FCaptionSlot;
  const int FScheme;
  const std::vector<TVCardTypeBox> FBoxes;
  const bool FListed;
  std::vector<TCheckBox*> FOtherBoxes;
  std::vector<bool> FOldChecked;
};

class TVCardChildPanel_TEL final : public TVCardTypeBoxesChildPanel {
 public:
  explicit TVCardChildPanel_TEL(TComponent* AOwner);
};

class TVCardChildPanel_RELATED final : public TVCardTypeBoxesChildPanel {
 public:
  explicit TVCardChildPanel_RELATED(TComponent* AOwner);
};

class TVCardChildPanel_TZ final : public TEditVCardChildPanel {
 public:
  explicit TVCardChildPanel_TZ(TComponent* AOwner);

  void AfterCreation() override;
  void Reset() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;
  // Signed minutes from UTC; 0 without a picker. Writing remembers the value
  // as the old one and lets the picker report its later changes.
  int TZOffset() const { return FTimeZonePkr ? FTimeZonePkr->Offset() : 0; }
  void SetTZOffset(int aValue);
  TTimeZonePicker* TimeZonePicker() const { return FTimeZonePkr; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  void LoadFromProperty(TVCardProperty* aProperty) override;
  QString ValueSnapshot() const override;

 private:
  TLabel* FTimeZoneLbl = nullptr;
  TTimeZonePicker* FTimeZonePkr = nullptr;
};
