/*
 * Keeps a message's recipients as rows typed To, CC or BCC and converts them to and from
 * comma-separated text and an article's recipient list. The class's methods lock AddressArrayCS,
 * which is recursive, so CommitEdit, SetTypeValue and AddRecipients can call other locking methods
 * while holding it. The last row may be a blank one for typing: EnsureEmptyLastItem provides it,
 * and AddAddresses inserts before it. InsertAddressItem, AddAddresses and SetAddressesAt set the
 * modified flag; deleting, retyping, SetTypeValue, SetItems and Clear leave it alone.
 */
#include "editors/composers/uEmailAddressList.h"

#include <algorithm>
#include <memory>

#include "editors/uArticleInfo.h"

namespace {

using TGuard = std::lock_guard<std::recursive_mutex>;

constexpr int kToSlot = 95;
constexpr int kCCSlot = 96;
constexpr int kBCCSlot = 97;

// A row with only a name does not count as empty.
bool IsEmptyEntry(const TEmailHeaderLbxItem& aItem) {
  return aItem.eMail.trimmed().isEmpty() && aItem.Name.trimmed().isEmpty();
}

TEmailHeaderLbxItem Entry(int aType, const QString& aEMail, const QString& aName) {
  TEmailHeaderLbxItem Item;
  Item.ItemType = aType;
  Item.eMail = aEMail;
  Item.Name = aName;
  return Item;
}

QStringList SplitAddresses(const QString& aText) {
  QStringList Result;
  for (const QString& Piece : aText.split(QLatin1Char(','))) {
    const QString Address = Piece.trimmed();
    if (!Address.isEmpty()) Result.append(Address);
  }
  return Result;
}

// Any type other than CC and BCC, 0 included, becomes a To recipient.
TRecipientKind KindOfType(int aType) {
  switch (aType) {
    case kAddressCC: return TRecipientKind::rkCC;
    case kAddressBCC: return TRecipientKind::rkBCC;
    default: return TRecipientKind::rkTo;
  }
}

int TypeOfKind(TRecipientKind aKind) {
  switch (aKind) {
    case TRecipientKind::rkCC: return kAddressCC;
    case TRecipientKind::rkBCC: return kAddressBCC;
    case TRecipientKind::rkTo: break;
  }
  return kAddressTo;
}

}  // namespace

int TEmailAddressList::Count() const {
  const TGuard Guard(AddressArrayCS);
  return static_cast<int>(FAddressArray.size());
}

void TEmailAddressList::EnsureEmptyLastItem() {
  const TGuard Guard(AddressArrayCS);
  if (FAddressArray.isEmpty()) {
    TEmailHeaderLbxItem Item;
    ClearEmailHeaderLbxItem(Item);
    FAddressArray.append(Item);
  } else if (!IsEmptyEntry(FAddressArray.last())) {
    // The new blank row takes over the last row's type, so the next address typed goes to the same
    // header.
    FAddressArray.append(Entry(FAddressArray.last().ItemType, QString(), QString()));
  }
}

void TEmailAddressList::InsertAddressItem(int aIndex, const TEmailHeaderLbxItem& aItem) {
  const TGuard Guard(AddressArrayCS);
  // Out-of-range positions are pulled in, not refused: with three rows, 9 appends and -1 inserts
  // at the front.
  const auto Index = std::clamp<qsizetype>(aIndex, 0, FAddressArray.size());
  TEmailHeaderLbxItem Copy;
  CopyEmailHeaderLbxItem(aItem, Copy);
  FAddressArray.insert(Index, Copy);
  FAddressModified = true;
}

void TEmailAddressList::DeleteAddressItem(int aIndex) {
  const TGuard Guard(AddressArrayCS);
  if (aIndex >= 0 && aIndex < FAddressArray.size()) FAddressArray.removeAt(aIndex);
}

void TEmailAddressList::AddAddresses(const QStringList& aNames, const QStringList& aEMails, int aType) {
  if (aNames.isEmpty() || aEMails.isEmpty()) return;
  const TGuard Guard(AddressArrayCS);
  // A trailing blank row stays last: [a, blank] with two new entries becomes [a, new1, new2,
  // blank].
  const bool KeepEmptyLast = !FAddressArray.isEmpty() && IsEmptyEntry(FAddressArray.last());
  qsizetype Position = KeepEmptyLast ? FAddressArray.size() - 1 : FAddressArray.size();
  for (int I = 0; I < aNames.size(); ++I) {
    // The names set the count. A name without a matching address gets an empty one, and surplus
    // addresses are ignored.
    FAddressArray.insert(Position++, Entry(aType, aEMails.value(I).trimmed(), aNames[I].trimmed()));
  }
  FAddressModified = true;
}

void TEmailAddressList::SetAddressesAt(int aIndex, const QString& aText, int aType) {
  const TGuard Guard(AddressArrayCS);
  int Type = aType;
  // Type 0 means "as the row now at aIndex", or To when there is no such row.
  if (Type == 0) Type = aIndex >= 0 && aIndex < FAddressArray.size() ? FAddressArray[aIndex].ItemType : kAddressTo;
  QStringList Addresses = SplitAddresses(aText);
  // Text without any address still makes one row, so a row whose address was cleared in CommitEdit
  // does not vanish.
  if (Addresses.isEmpty()) Addresses.append(aText.trimmed());
  auto Position = std::clamp<qsizetype>(aIndex, 0, FAddressArray.size());
  // Several addresses take consecutive rows: "a, b" at 1 puts a at 1 and b at 2, and the rows from
  // 1 on move down.
  for (const QString& Address : Addresses) FAddressArray.insert(Position++, Entry(Type, Address, QString()));
  FAddressModified = true;
}

bool TEmailAddressList::GetAddressItem(int aIndex, TEmailHeaderLbxItem& aItem) const {
  const TGuard Guard(AddressArrayCS);
  if (aIndex < 0 || aIndex >= FAddressArray.size()) return false;
  CopyEmailHeaderLbxItem(FAddressArray[aIndex], aItem);
  return true;
}

void TEmailAddressList::SetAddressItemType(int aIndex, int aType) {
  const TGuard Guard(AddressArrayCS);
  if (aIndex >= 0 && aIndex < FAddressArray.size()) FAddressArray[aIndex].ItemType = aType;
}

int TEmailAddressList::FindAddress(const QString& aText) const {
  const TGuard Guard(AddressArrayCS);
  // Searches from the end, so of equal addresses the last row is found. The comparison is exact,
  // including case and blanks.
  for (auto I = FAddressArray.size() - 1; I >= 0; --I) {
    if (FAddressArray[I].eMail == aText) return static_cast<int>(I);
  }
  return -1;
}

// Replaces an edited row by removing it and inserting the result at the same index. An unchanged
// text or a bad index returns false and touches neither the rows nor the modified flag.
bool TEmailAddressList::CommitEdit(int aIndex, bool aEditingEmail, const QString& aOldText,
                                   const QString& aNewText) {
  const TGuard Guard(AddressArrayCS);
  if (aNewText == aOldText || aIndex < 0 || aIndex >= FAddressArray.size()) return false;
  // Copied before the removal, because the type, and for a name edit the address, are needed
  // afterwards.
  TEmailHeaderLbxItem Item = FAddressArray[aIndex];
  FAddressArray.removeAt(aIndex);
  if (aEditingEmail) {
    // One row can become several: "a,b" typed in row 2 gives rows 2 and 3 of the old type. Rows
    // made this way have an empty name.
    SetAddressesAt(aIndex, aNewText, Item.ItemType);
  } else {
    Item.Name = aNewText;
    InsertAddressItem(aIndex, Item);
  }
  return true;
}

// Names are not part of the text, and rows without an address are skipped, so a trailing blank row
// adds no comma.
QString TEmailAddressList::TypeValue(int aType) const {
  const TGuard Guard(AddressArrayCS);
  QStringList Addresses;
  for (const TEmailHeaderLbxItem& Item : FAddressArray) {
    const QString Address = Item.eMail.trimmed();
    if (Item.ItemType == aType && !Address.isEmpty()) Addresses.append(Address);
  }
  return Addresses.join(QLatin1Char(','));
}

void TEmailAddressList::SetTypeValue(int aType, const QString& aValue) {
  const TGuard Guard(AddressArrayCS);
  int Position = 0;
  // The new rows go to the front in the order of the text; rows already in the list stay behind
  // them.
  for (const QString& Address : SplitAddresses(aValue)) FAddressArray.insert(Position++, Entry(aType, Address, {}));
  EnsureEmptyLastItem();
}

// Looks at To rows only: a list with nothing but CC or BCC addresses gives false.
bool TEmailAddressList::HasAddressItems() const {
  const TGuard Guard(AddressArrayCS);
  return std::any_of(FAddressArray.cbegin(), FAddressArray.cend(), [](const TEmailHeaderLbxItem& aItem) {
    return aItem.ItemType == kAddressTo && !aItem.eMail.trimmed().isEmpty();
  });
}

void TEmailAddressList::CopyToRecipients(TArticleInfo& aArticleInfo) const {
  const TGuard Guard(AddressArrayCS);
  // Comes first because the loop adds to the list that Recipients() returns.
  aArticleInfo.CreateRecipients();
  for (const TEmailHeaderLbxItem& Entry : FAddressArray) {
    const QString Address = Entry.eMail.trimmed();
    if (Address.isEmpty()) continue;
    auto Recipient = std::make_unique<TRecipientItem>();
    Recipient->SetAddress(Address);
    Recipient->SetName(Entry.Name.trimmed());
    Recipient->SetKind(KindOfType(Entry.ItemType));
    // Until this point the unique_ptr frees the item if a setter throws; release then gives up
    // that ownership.
    aArticleInfo.Recipients()->Add(Recipient.release());
  }
}

void TEmailAddressList::AddRecipients(const TArticleInfo& aArticleInfo) {
  const TRecipientList* Recipients = aArticleInfo.Recipients();
  if (Recipients == nullptr) return;
  const TGuard Guard(AddressArrayCS);
  for (int I = 0; I < Recipients->Count(); ++I) {
    const TRecipientItem* Recipient = (*Recipients)[I];
    if (Recipient == nullptr || Recipient->Address().isEmpty()) continue;
    // Added one at a time since each recipient has its own type. AddAddresses locks again on the
    // same thread, which the recursive mutex permits.
    AddAddresses({Recipient->Name()}, {Recipient->Address()}, TypeOfKind(Recipient->Kind()));
  }
}

// Returns a copy made under the lock, so the caller can go through it without holding the mutex.
TEmailHeaderLbxItemArray TEmailAddressList::Items() const {
  const TGuard Guard(AddressArrayCS);
  return FAddressArray;
}

void TEmailAddressList::SetItems(const TEmailHeaderLbxItemArray& aItems) {
  const TGuard Guard(AddressArrayCS);
  FAddressArray = aItems;
}

void TEmailAddressList::Clear() {
  const TGuard Guard(AddressArrayCS);
  FAddressArray.clear();
}

bool TEmailAddressList::Modified() const {
  const TGuard Guard(AddressArrayCS);
  return FAddressModified;
}

void TEmailAddressList::SetModified(bool aValue) {
  const TGuard Guard(AddressArrayCS);
  FAddressModified = aValue;
}

int AddressTypeSlot(int aType) {
  switch (aType) {
    case kAddressTo: return kToSlot;
    case kAddressCC: return kCCSlot;
    case kAddressBCC: return kBCCSlot;
    default: return 0;
  }
}

// Derives a lighter line colour from the disabled text colour, working on each of the three
// channels separately.
TColor AddressRowLineColor(TColor aDisabledText) {
  auto Channel = [](TColor aValue) -> TColor {
    const int C = static_cast<int>(aValue & 0xFF);
    // The division drops the remainder, and the result is capped at 255. A channel of 128 gives
    // 128 + 178 - 84 = 222, so the grey 0x808080 becomes 0xDEDEDE; 0 gives 178, and 255 would give
    // 258 and is cut to 255.
    return static_cast<TColor>(std::min(255, C + 178 - 7 * (C / 10)));
  };
  // A colour is 0x00BBGGRR.
  return Channel(aDisabledText) | (Channel(aDisabledText >> 8) << 8) | (Channel(aDisabledText >> 16) << 16);
}
