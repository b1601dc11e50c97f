#pragma once
// The model behind a channel's nickname list: one entry per user present, with
// the user's mode flags, kept in nickname order (ordinal, case-sensitive) so that
// a nickname is found by binary search. After AddNickname or UpdateNickname the
// caller sorts before the next search. No lock: the channel panel guards it.
#include <QString>
#include <QStringList>

#include "foundation/uFastList.h"

class TIRCNicknameInfo {
 public:
  static constexpr quint32 kAway = 1;
  static constexpr quint32 kInvisible = 2;
  static constexpr quint32 kRecWallops = 4;
  static constexpr quint32 kRestrConn = 8;
  static constexpr quint32 kChanOperator = 16;
  static constexpr quint32 kChannelCreator = 32;
  static constexpr quint32 kRecNotices = 64;
  static constexpr quint32 kVoice = 128;

  QString Nickname;  // without the "@" or "+" of the names reply
  quint32 Flags = 0;

  bool Away() const { return Has(kAway); }
  void SetAway(bool aValue) { Set(kAway, aValue); }
  bool Invisible() const { return Has(kInvisible); }
  void SetInvisible(bool aValue) { Set(kInvisible, aValue); }
  bool RecWallops() const { return Has(kRecWallops); }
  void SetRecWallops(bool aValue) { Set(kRecWallops, aValue); }
  bool RestrConn() const { return Has(kRestrConn); }
  void SetRestrConn(bool aValue) { Set(kRestrConn, aValue); }
  bool ChanOperator() const { return Has(kChanOperator); }
  void SetChanOperator(bool aValue) { Set(kChanOperator, aValue); }
  bool ChannelCreator() const { return Has(kChannelCreator); }
  void SetChannelCreator(bool aValue) { Set(kChannelCreator, aValue); }
  bool RecNotices() const { return Has(kRecNotices); }
  void SetRecNotices(bool aValue) { Set(kRecNotices, aValue); }
  bool Voice() const { return Has(kVoice); }
  void SetVoice(bool aValue) { Set(kVoice, aValue); }

  // The nickname and the whole flag word; nothing for a null source.
  void CopyFromNickname(const TIRCNicknameInfo* aSrcNickname);

 private:
  bool Has(quint32 aBit) const { return (Flags & aBit) != 0; }
  void Set(quint32 aBit, bool aValue) { Flags = aValue ? (Flags | aBit) : (Flags & ~aBit); }
};

// Owns its entries.
class TIRCNicknameInfoList final : public TFastList<TIRCNicknameInfo> {
 public:
  TIRCNicknameInfoList() = default;
  ~TIRCNicknameInfoList() override { ClearAndFree(); }

  // By nickname, UTF-16 code unit by code unit: "Bob" < "Zed" < "alice".
  void SortList();
  // The index of the entry named exactly aNickname, -1 when there is none.
  int SearchNickname(const QString& aNickname) const;
  // Appends one entry parsed from a names-reply word: a first "+" gives voice, a
  // first "@" operator; only that first character is looked at. False for an
  // empty word.
  [[nodiscard]] bool AddNickname(const QString& aNickname);
  // AddNickname for each word in order, stopping at the first that fails.
  [[nodiscard]] bool AddNicknames(const QStringList* aSrcNicknames);
  [[nodiscard]] bool RemoveNickname(const QString& aNickname);
  // Renames in place, keeping the flags.
  [[nodiscard]] bool UpdateNickname(const QString& aOldNickname, const QString& aNewNickname);
  // Copies of aSrcList's entries in its order, the own ones freed first.
  [[nodiscard]] bool CopyFromList(const TIRCNicknameInfoList* aSrcList);
};
