#pragma once
// The recipient rows of the e-mail composer: one entry per row (type, address,
// name), always ending with one empty entry where a new address is typed. The
// list box shows exactly these entries; the composer edits them in place, the
// contacts database resolves them, and the send and the drafts read them.
//
// Every operation takes AddressArrayCS: the service object copies the entries to
// and from the contacts database thread. An index outside the entries is ignored.
#include <QString>
#include <QStringList>
#include <mutex>

#include "foundation/uMessageRecords.h"
#include "platform/win/UITypes.h"

class TArticleInfo;

enum : int { kAddressTo = 1, kAddressCC = 2, kAddressBCC = 3 };

class TEmailAddressList {
 public:
  // Guards FAddressArray and FAddressModified.
  mutable std::recursive_mutex AddressArrayCS;

  int Count() const;
  // An empty array gets one cleared entry; a last entry with an address or a
  // name gets an empty one of its type after it.
  void EnsureEmptyLastItem();
  // A copy of aItem before aIndex (at the end when aIndex is past it).
  void InsertAddressItem(int aIndex, const TEmailHeaderLbxItem& aItem);
  void DeleteAddressItem(int aIndex);
  // One entry per name (trimmed name and address, of type aType), appended before
  // an empty last entry, which stays last. Nothing unless both lists hold some.
  void AddAddresses(const QStringList& aNames, const QStringList& aEMails, int aType);
  // The comma-separated addresses of aText as entries before aIndex, of aType
  // (0: the type of the entry at aIndex, To without one); one entry with the
  // trimmed text when no address is left.
  void SetAddressesAt(int aIndex, const QString& aText, int aType);
  [[nodiscard]] bool GetAddressItem(int aIndex, TEmailHeaderLbxItem& aItem) const;
  // Only the type; the message does not count as changed by it.
  void SetAddressItemType(int aIndex, int aType);
  // The last row whose address equals aText exactly; -1 when none.
  int FindAddress(const QString& aText) const;

  // A finished in-place edit of row aIndex: when the text changed, the entry is
  // replaced by the typed addresses (address column) or by itself with the new
  // name. True when something was replaced.
  bool CommitEdit(int aIndex, bool aEditingEmail, const QString& aOldText, const QString& aNewText);

  // The trimmed addresses of every entry of that type, joined by ",".
  QString TypeValue(int aType) const;
  // The value's comma-separated addresses as entries of that type at the top,
  // then the empty last entry.
  void SetTypeValue(int aType, const QString& aValue);
  // Some To entry has an address.
  bool HasAddressItems() const;

  // The record's recipients: every entry with an address, with its kind.
  void CopyToRecipients(TArticleInfo& aArticleInfo) const;
  // The record's recipients with an address appended as entries of their kind.
  void AddRecipients(const TArticleInfo& aArticleInfo);

  TEmailHeaderLbxItemArray Items() const;
  // The contacts database's resolved entries replace these.
  void SetItems(const TEmailHeaderLbxItemArray& aItems);
  void Clear();

  bool Modified() const;
  void SetModified(bool aValue);

 private:
  TEmailHeaderLbxItemArray FAddressArray;
  bool FAddressModified = false;
};

// The type column's text slot of a type (To, CC, BCC); 0 for another type.
int AddressTypeSlot(int aType);
// The line under each row: every channel c of the disabled text colour becomes
// c + 178 - 7 * (c div 10), at most 255.
TColor AddressRowLineColor(TColor aDisabledText);
