/*
 * Reads, looks up, repairs and copies a contact held as a list of properties. A text comes in
 * through ProcessContentLine, which unfolds it and hands each line to AddContentLine; this makes a
 * property of the class for its code and appends it. Look-ups, repair and copying then go through
 * the list by that code, not by the written name. The repair changes the list in place, while a
 * copy fills another card with properties of its own.
 */
#include "contacts/uVCard.h"

#include "contacts/uVCardParameters.h"
#include "contacts/uVCardProperties.h"

bool IntroducesEmbeddedVCard(qint32 aCode, const QString& aValue) {
  return aCode == VCARD_PROP_AGENT && !VCardTextNotBlank(aValue);
}

bool IsObsoleteVCardProperty(qint32 aCode) {
  switch (aCode) {
    case VCARD_PROP_AGENT:
    case VCARD_PROP_CLASS:
    case VCARD_PROP_LABEL:
    case VCARD_PROP_MAILER:
    case VCARD_PROP_NAME:
    case VCARD_PROP_PROFILE:
      return true;
    default:
      return false;
  }
}

TVCard::TVCard() = default;

TVCard::~TVCard() = default;

std::unique_ptr<TVCardProperty> TVCard::CreateProperty(qint32 aCode) { return CreateVCardProperty(aCode, this); }

bool TVCard::AddContentLine(const QString& aGroup, const QString& aName, const QString& aParams, const QString& aValue,
                            qint32 aNameCode) {
  if (!HasPropertyList()) return false;
  std::unique_ptr<TVCardProperty> property = CreateProperty(aNameCode);
  property->SetGroup(aGroup);
  property->SetName(aName);
  property->SetParameters(aParams);
  property->SetValue(aValue);
  return AddProperty(std::move(property));
}

bool TVCard::AddHeaderProperties() {
  // The result is kept aside so that VERSION is added even when adding BEGIN failed.
  const bool begin = AddContentLine({}, {}, {}, QStringLiteral("VCARD"), VCARD_PROP_BEGIN);
  return AddContentLine({}, {}, {}, QStringLiteral("4.0"), VCARD_PROP_VERSION) && begin;
}

bool TVCard::AddFooterProperties() { return AddContentLine({}, {}, {}, QStringLiteral("VCARD"), VCARD_PROP_END); }

bool TVCard::AddFullNameProperty(const QString& aFullName) {
  return AddContentLine({}, {}, {}, aFullName, VCARD_PROP_FN);
}

bool TVCard::AddEmailProperty(const QString& aEmail) { return AddContentLine({}, {}, {}, aEmail, VCARD_PROP_EMAIL); }

bool TVCard::ProcessContentLine(QStringList& aLines) {
  // Unfolding must come first: the loop takes each entry for one whole line, and a folded
  // remainder would otherwise be split as a property of its own.
  if (aLines.isEmpty() || !UnfoldLines(aLines)) return false;
  // Serves only as the table from names to codes; nothing is added to it.
  const TVCardPropertyList names;
  bool begun = false;
  bool hasBody = false;
  bool ended = false;
  bool agentWaiting = false;  // the line before was an AGENT whose card follows
  int embeddedDepth = 0;      // BEGIN lines of an embedded card not yet ended
  for (const QString& line : aLines) {
    QString group, name, params, value;
    // A line without a name, such as ":abc", is dropped before agentWaiting is touched, so it may
    // stand between an AGENT and its card.
    if (!SplitContentLine(line, group, name, params, value)) continue;
    const qint32 code = names.GetValueByName(VCardNameUpperCase(name));
    // After AGENT, a BEGIN sets the depth to 1; a further BEGIN makes it 2, and two END lines
    // bring it back to 0, so the next line belongs to the outer card again. If the embedded card
    // lacks its END, the outer END is used up here and the reading returns false.
    if (embeddedDepth > 0) {
      if (code == VCARD_PROP_BEGIN) ++embeddedDepth;
      if (code == VCARD_PROP_END) --embeddedDepth;
      continue;
    }
    if (code == VCARD_PROP_BEGIN) {
      // A second BEGIN with no AGENT waiting is stored like the first; CheckBeginProperty later
      // removes the surplus.
      if (begun && agentWaiting) {
        embeddedDepth = 1;
        agentWaiting = false;
        continue;
      }
      (void)AddContentLine(group, name, params, value, code);
      begun = true;
    } else if (code == VCARD_PROP_END) {
      if (!begun) continue;
      (void)AddContentLine(group, name, params, value, code);
      ended = true;
      break;
    } else if (begun) {
      (void)AddContentLine(group, name, params, value, code);
      hasBody = true;
    }
    // Set anew for each line that gets here, so an ordinary property after the AGENT ends the
    // wait.
    agentWaiting = begun && IntroducesEmbeddedVCard(code, value);
  }
  // BEGIN directly followed by END is refused for want of a body. On false, the properties read so
  // far stay in the list.
  return begun && hasBody && ended;
}

TVCardProperty* TVCard::PreferredProperty(qint32 aCode) const {
  TVCardProperty* preferred = nullptr;
  for (int i = 0; i < PropertyCount(); ++i) {
    TVCardProperty* property = PropertyItem(i);
    if (property->NameCode() != aCode) continue;
    // The strict comparison keeps the earlier of two equals: with preferences 101, 20 and 20 the
    // second property wins.
    if (preferred == nullptr || property->PreferredParam() < preferred->PreferredParam()) preferred = property;
  }
  return preferred;
}

TVCardProperty* TVCard::LastProperty(qint32 aCode) const {
  TVCardProperty* property = nullptr;
  return SearchPropertyCode(aCode, property) ? property : nullptr;
}

QString TVCard::PreferredFullName() const {
  const TVCardProperty* property = PreferredProperty(VCARD_PROP_FN);
  return property != nullptr ? property->UnEscapedValue() : QString();
}

QString TVCard::PreferredEmail() const {
  const TVCardProperty* property = PreferredProperty(VCARD_PROP_EMAIL);
  return property != nullptr ? property->UnEscapedValue() : QString();
}

QString TVCard::PreferredTelephone() const {
  // The cast gives nullptr both when there is no property and when it is of another class, so one
  // test covers both.
  const auto* property = dynamic_cast<const TVCardPropertyTel*>(PreferredProperty(VCARD_PROP_TEL));
  if (property == nullptr) return {};
  return property->TextValue() ? property->UnEscapedValue() : property->DecodedURIPath();
}

QString TVCard::PreferredPhotoURI() const {
  const auto* property = dynamic_cast<const TVCardPropertyPhoto*>(PreferredProperty(VCARD_PROP_PHOTO));
  return property != nullptr ? property->URI() : QString();
}

const gfx::TImageData* TVCard::PreferredPhotoBitmap() const {
  const auto* property = dynamic_cast<const TVCardPropertyPhoto*>(PreferredProperty(VCARD_PROP_PHOTO));
  return property != nullptr ? property->Bitmap() : nullptr;
}

bool TVCard::HasPreferredPhotoBitmap() const {
  const auto* property = dynamic_cast<const TVCardPropertyPhoto*>(PreferredProperty(VCARD_PROP_PHOTO));
  return property != nullptr && property->HasBitmap();
}

bool TVCard::HasPhotoProperty() const { return CountProperties(VCARD_PROP_PHOTO) > 0; }

int TVCard::EmailCount() const { return CountProperties(VCARD_PROP_EMAIL); }

bool TVCard::GetEmailInfo(int aIdx, QString& aEmail, qint32& aPreferred) const {
  aEmail.clear();
  aPreferred = kVCardDefaultPref;
  int seen = 0;
  // A negative aIdx ends the loop at once and leads to the false below.
  for (int i = 0; i < PropertyCount() && aIdx >= 0; ++i) {
    const TVCardProperty* property = PropertyItem(i);
    if (property->NameCode() != VCARD_PROP_EMAIL) continue;
    // With aIdx 1, the first EMAIL compares 0 < 1 and is passed over; the second compares 1 < 1
    // and is returned.
    if (seen++ < aIdx) continue;
    aEmail = property->Value();
    aPreferred = property->PreferredParam();
    return true;
  }
  return false;
}

void TVCard::LoadPreferredPhotoBitmapFromStream(QIODevice* aStream) {
  if (auto* property = dynamic_cast<TVCardPropertyPhoto*>(PreferredProperty(VCARD_PROP_PHOTO))) {
    property->LoadBitmapFromStream(aStream);
  }
}

// Repair

void TVCard::RemoveDuplicateProperties(qint32 aCode) {
  int first = -1;
  for (int i = 0; i < PropertyCount(); ++i) {
    if (PropertyItem(i)->NameCode() != aCode) continue;
    if (first < 0) {
      first = i;
    } else {
      (void)RemovePropertyAt(i--);
    }
  }
}

void TVCard::RemovePropertiesByCode(qint32 aCode) {
  // Going backwards, a removal shifts only properties already looked at.
  for (int i = PropertyCount() - 1; i >= 0; --i) {
    if (PropertyItem(i)->NameCode() == aCode) (void)RemovePropertyAt(i);
  }
}

// aValue is used only when the card has no such property; an existing one is left to its own
// CheckIntegrity. An added property goes to the end of the list, even a BEGIN.
bool TVCard::CheckSingleProperty(qint32 aCode, const QString& aValue) {
  if (CountProperties(aCode) == 0) return AddContentLine({}, {}, {}, aValue, aCode);
  RemoveDuplicateProperties(aCode);
  TVCardProperty* property = nullptr;
  // One property of the code is left by now, so the direction of the search does not matter.
  return SearchPropertyCode(aCode, property) && property->CheckIntegrity();
}

bool TVCard::CheckBeginProperty() { return CheckSingleProperty(VCARD_PROP_BEGIN, QStringLiteral("VCARD")); }

bool TVCard::CheckEndProperty() { return CheckSingleProperty(VCARD_PROP_END, QStringLiteral("VCARD")); }

bool TVCard::CheckVersionProperty() { return CheckSingleProperty(VCARD_PROP_VERSION, QStringLiteral("4.0")); }

bool TVCard::CheckFullNameProperty() {
  // Unlike BEGIN, END and VERSION, several FN properties may stay, so duplicates are not removed.
  return CountProperties(VCARD_PROP_FN) > 0 || AddEmptyProperty(VCARD_PROP_FN) >= 0;
}

bool TVCard::RemoveObsoleteProperties() {
  for (int i = PropertyCount() - 1; i >= 0; --i) {
    if (IsObsoleteVCardProperty(PropertyItem(i)->NameCode())) (void)RemovePropertyAt(i);
  }
  return true;
}

bool TVCard::CheckPropertyEncodings() {
  // The card is a 4.0 card from here on, so no value may stay in the encodings and
  // character sets of older versions.
  bool checked = true;
  // CheckIntegrity stands left of the && so that the remaining properties are still repaired after
  // one has failed.
  for (int i = 0; i < PropertyCount(); ++i) checked = PropertyItem(i)->CheckIntegrity() && checked;
  return checked;
}

bool TVCard::CheckIntegrity() {
  // Encodings come last, so an obsolete property that could not be converted is already gone and
  // cannot fail the repair.
  return CheckBeginProperty() && CheckEndProperty() && CheckVersionProperty() && CheckFullNameProperty() &&
         RemoveObsoleteProperties() && CheckPropertyEncodings();
}

bool TVCard::CopyToVCard(TVCard* aDstVCard) const {
  // The destination is emptied before copying starts, so a failure further down leaves it partly
  // filled and with its former ID, folder and status.
  if (aDstVCard == nullptr || aDstVCard == this || !aDstVCard->DestroyProperties()) return false;
  if (!HasPropertyList()) return true;
  for (int i = 0; i < PropertyCount(); ++i) {
    const TVCardProperty* property = PropertyItem(i);
    const qint32 code = property->NameCode();
    const bool alwaysKept =
        code == VCARD_PROP_BEGIN || code == VCARD_PROP_END || code == VCARD_PROP_REV || code == VCARD_PROP_VERSION;
    if (property->Deleted() || IsObsoleteVCardProperty(code) || (!alwaysKept && !property->HasContents())) continue;
    TVCardProperty* existing = nullptr;
    // The destination began empty, so a match is a copy made earlier in this loop: of two
    // properties sharing an identifier, the later overwrites the earlier.
    if (aDstVCard->SearchProperty(property->ID(), existing)) {
      if (!property->CopyToProperty(existing)) return false;
      continue;
    }
    // Created through the destination, which passes itself as the owner; a property made by this
    // card would be tied to the wrong one.
    std::unique_ptr<TVCardProperty> copy = aDstVCard->CreateProperty(code);
    if (!property->CopyToProperty(copy.get())) return false;
    (void)aDstVCard->AddProperty(std::move(copy));
  }
  // The sequence goes along with the kept identifiers, so that numbering in the copy continues
  // from the same point.
  aDstVCard->FIDGenerator = FIDGenerator;
  aDstVCard->FID = FID;
  aDstVCard->FParentFolderID = FParentFolderID;
  aDstVCard->FStatus = FStatus;
  return true;
}
