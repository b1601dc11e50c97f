#pragma once
// The two rows with several multi-line fields: the postal address (seven
// components, the address label, the time zone and the geographic position)
// and the structured name (five components). Each memo line is one value of
// its component; the lines are stored as one value joined by line escapes.
#include "contacts/ui/uVCardChildPanel.h"

class TVCardChildPanel_ADR final : public TVCardChildPanel {
 public:
  explicit TVCardChildPanel_ADR(TComponent* AOwner);

  void Reset() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;

  // The fields in screen order: street, extended address, PO box, postal code,
  // locality, region, country, label.
  enum TField { Street, Extended, POBox, PostalCode, Locality, Region, Country, Label, FieldCount };
  QString FieldText(TField aField) const;
  TEditMemo* FieldMemo(TField aField) const { return FMemos[aField]; }
  QString Geo() const { return FGeoEdt ? FGeoEdt->Text() : QString(); }
  void SetGeo(const QString& aValue);
  int TZOffset() const { return FTimeZonePkr ? FTimeZonePkr->Offset() : 0; }
  void SetTZOffset(int aValue);
  TEdit* GeoEdit() const { return FGeoEdt; }
  TTimeZonePicker* TimeZonePicker() const { return FTimeZonePkr; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  void LoadFromProperty(TVCardProperty* aProperty) override;
  QString ValueSnapshot() const override;

 private:
  TLabel* FLabels[FieldCount] = {};
  TEditMemo* FMemos[FieldCount] = {};
  QString FOldTexts[FieldCount];
  TLabel* FTimeZoneLbl = nullptr;
  TTimeZonePicker* FTimeZonePkr = nullptr;
  TLabel* FGeoLbl = nullptr;
  TEdit* FGeoEdt = nullptr;
  QString FOldGeo;
};

class TVCardChildPanel_N final : public TVCardChildPanel {
 public:
  explicit TVCardChildPanel_N(TComponent* AOwner);

  void Reset() override;
  void UpdateTranslation() override;
  void UpdateVCard(TVCard* aVCard) override;

  enum TField { Given, Family, Additional, Prefixes, Suffixes, FieldCount };
  QString FieldText(TField aField) const;
  TEditMemo* FieldMemo(TField aField) const { return FMemos[aField]; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void ArrangeControls(int& aRight) override;
  void UpdateTabOrder() override;
  bool GetHasChanged() const override;
  void LoadFromProperty(TVCardProperty* aProperty) override;
  QString ValueSnapshot() const override;

 private:
  TLabel* FLabels[FieldCount] = {};
  TEditMemo* FMemos[FieldCount] = {};
  QString FOldTexts[FieldCount];
};

// The lines of a component's values as the memo shows them (quoted-printable
// decoded in the property's character set when so encoded).
QStringList VCardComponentLines(const TVCardProperty& aProperty, const QStringList& aValues);
// The memo's lines as the component's one value.
QStringList VCardMemoComponent(const TEditMemo* aMemo);
