#include "contacts/ui/uVCardDateRows.h"

#include <exception>

#include "contacts/uVCardFunctions.h"
#include "contacts/uVCardParameters.h"
#include "contacts/uVCardPropertyBday.h"
#include "contacts/uVCardPropertyRev.h"
#include "contacts/ui/uContactsUiLog.h"
#include "i18n/uTranslations.h"

namespace {

constexpr int kDateSlot = 99;
constexpr int kTimeSlot = 937;
constexpr int kTimeZoneSlot = 981;
constexpr int kCommentsSlot = 693;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TVCardDateChildPanel::TVCardDateChildPanel(TComponent* AOwner, bool aShowLang, qint32 aCode)
    : TDateCommentChildPanel(AOwner, false, aShowLang, false), FCode(aCode) {}

void TVCardDateChildPanel::SetCaptions() {
  SetCommentsLabel(Slot(kCommentsSlot));
  SetDateLabel(Slot(kDateSlot));
  SetTimeLabel(Slot(kTimeSlot));
  SetTimeZoneLabel(Slot(kTimeZoneSlot));
}

void TVCardDateChildPanel::AfterCreation() {
  TDateCommentChildPanel::AfterCreation();
  SetCaptions();
}

void TVCardDateChildPanel::UpdateTranslation() {
  TDateCommentChildPanel::UpdateTranslation();
  SetCaptions();
}

void TVCardDateChildPanel::LoadFromProperty(TVCardProperty* aProperty) {
  TDateCommentChildPanel::LoadFromProperty(aProperty);
  const auto* Property = dynamic_cast<const TVCardPropertyBday*>(aProperty);
  if (Property == nullptr || Property->NameCode() != FCode) return;
  if (Property->TextValue()) {
    SetDateTimeValue(0);
    SetTZOffset(0);
    SetComments(Property->UnEscapedValue());
  } else {
    SetDateTimeValue(Property->DateTimeValue());
    SetTZOffset(Property->TZOffset());
    SetComments(QString());
  }
}

void TVCardDateChildPanel::UpdateVCard(TVCard* aVCard) {
  TDateCommentChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyBday>(aVCard);
  if (Property == nullptr || Property->NameCode() != FCode) return;
  Property->RemoveParameter(VCARD_PARAM_ENCODING);
  Property->RemoveParameter(VCARD_PARAM_CHARSET);
  if (Comments().isEmpty()) {
    // The date is taken only while the property is not text-valued.
    Property->SetValueParam(VCARD_VALUE_DATE_AND_OR_TIME);
    Property->ReplaceValue(QString());
    Property->SetTextValue(false);
    Property->SetDateTimeValue(DateTimeValue());
    Property->SetTZOffset(TZOffset());
  } else {
    Property->SetValueParam(VCARD_VALUE_TEXT);
    Property->SetDateTimeValue(0);
    Property->SetTZOffset(0);
    Property->SetTextValue(true);
    Property->ReplaceValue(VCardEscapeText(Comments()));
  }
}

TVCardChildPanel_ANNIVERSARY::TVCardChildPanel_ANNIVERSARY(TComponent* AOwner)
    : TVCardDateChildPanel(AOwner, false, VCARD_PROP_ANNIVERSARY) {}
TVCardChildPanel_BDAY::TVCardChildPanel_BDAY(TComponent* AOwner)
    : TVCardDateChildPanel(AOwner, true, VCARD_PROP_BDAY) {}
TVCardChildPanel_DEATHDATE::TVCardChildPanel_DEATHDATE(TComponent* AOwner)
    : TVCardDateChildPanel(AOwner, true, VCARD_PROP_DEATHDATE) {}

// --- TVCardChildPanel_REV

TVCardChildPanel_REV::TVCardChildPanel_REV(TComponent* AOwner)
    : TTimeStampVCardChildPanel(AOwner, false, false, false) {}

void TVCardChildPanel_REV::SetCaptions() {
  SetDateLabel(Slot(kDateSlot));
  SetTimeLabel(Slot(kTimeSlot));
  SetTimeZoneLabel(Slot(kTimeZoneSlot));
}

void TVCardChildPanel_REV::AfterCreation() {
  TTimeStampVCardChildPanel::AfterCreation();
  SetCaptions();
}

void TVCardChildPanel_REV::UpdateTranslation() {
  TTimeStampVCardChildPanel::UpdateTranslation();
  SetCaptions();
}

void TVCardChildPanel_REV::LoadFromProperty(TVCardProperty* aProperty) {
  TTimeStampVCardChildPanel::LoadFromProperty(aProperty);
  const auto* Property = dynamic_cast<const TVCardPropertyRev*>(aProperty);
  if (Property == nullptr) return;
  SetDateTimeValue(Property->DateTimeValue());
  SetTZOffset(Property->TZOffset());
}

void TVCardChildPanel_REV::UpdateVCard(TVCard* aVCard) {
  TTimeStampVCardChildPanel::UpdateVCard(aVCard);
  auto* Property = FindProperty<TVCardPropertyRev>(aVCard);
  if (Property == nullptr) return;
  Property->SetDateTimeValue(DateTimeValue());
  Property->SetTZOffset(TZOffset());
  Property->SetValueParam(VCARD_VALUE_TIMESTAMP);
}
