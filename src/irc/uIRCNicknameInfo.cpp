/*
 * Keeps a channel's nickname entries: names-reply words are parsed into owned entries, which are
 * then found by exact, case-sensitive binary search. RemoveNickname and UpdateNickname go through
 * that same search, so both need a list already put in order by SortList. Adding appends at the
 * end and renaming leaves the entry in its old place, so either can break the order.
 */
#include "irc/uIRCNicknameInfo.h"

#include <exception>
#include <memory>

#include "irc/uIRCLog.h"

void TIRCNicknameInfo::CopyFromNickname(const TIRCNicknameInfo* aSrcNickname) {
  if (aSrcNickname == nullptr) return;
  Nickname = aSrcNickname->Nickname;
  Flags = aSrcNickname->Flags;
}

void TIRCNicknameInfoList::SortList() {
  // Code unit by code unit, the order the binary search relies on.
  Sort([](const TIRCNicknameInfo* aLeft, const TIRCNicknameInfo* aRight) {
    return QString::compare(aLeft->Nickname, aRight->Nickname, Qt::CaseSensitive);
  });
}

int TIRCNicknameInfoList::SearchNickname(const QString& aNickname) const {
  // Lo stays below any match. Hi starts on the last entry, which the loop never compares, hence
  // the test after it. With Bob, Zed, alice and the name alice, Lo goes -1, 0, 1 while Hi stays 2,
  // and 2 is returned. An empty list starts with Hi at -1 and gives -1.
  int Lo = -1;
  int Hi = Count() - 1;
  while (Hi - Lo > 1) {
    const int Mid = (Lo + Hi) / 2;
    const int Order = QString::compare(aNickname, (*this)[Mid]->Nickname, Qt::CaseSensitive);
    if (Order < 0) {
      Hi = Mid;
    } else if (Order > 0) {
      Lo = Mid;
    } else {
      return Mid;
    }
  }
  if (Hi >= 0 && (*this)[Hi]->Nickname == aNickname) return Hi;
  return -1;
}

bool TIRCNicknameInfoList::AddNickname(const QString& aNickname) {
  if (aNickname.isEmpty()) return false;
  auto Entry = std::make_unique<TIRCNicknameInfo>();
  if (aNickname.front() == QLatin1Char('+')) {
    Entry->SetVoice(true);
    Entry->Nickname = aNickname.mid(1);
  } else if (aNickname.front() == QLatin1Char('@')) {
    Entry->SetChanOperator(true);
    Entry->Nickname = aNickname.mid(1);
  } else {
    Entry->Nickname = aNickname;
  }
  Add(Entry.release());
  return true;
}

bool TIRCNicknameInfoList::AddNicknames(const QStringList* aSrcNicknames) {
  if (aSrcNicknames == nullptr) return false;
  // Words added before a failing one stay in the list.
  for (const QString& Word : *aSrcNicknames)
    if (!AddNickname(Word)) return false;
  return true;
}

bool TIRCNicknameInfoList::RemoveNickname(const QString& aNickname) {
  if (aNickname.isEmpty()) return false;
  const int Index = SearchNickname(aNickname);
  if (Index < 0) return false;
  // Takes the entry over before its slot goes, so that it is freed on return.
  const std::unique_ptr<TIRCNicknameInfo> Entry((*this)[Index]);
  Delete(Index);
  return true;
}

bool TIRCNicknameInfoList::UpdateNickname(const QString& aOldNickname, const QString& aNewNickname) {
  if (aOldNickname.isEmpty() || aNewNickname.isEmpty()) return false;
  const int Index = SearchNickname(aOldNickname);
  if (Index < 0) return false;
  (*this)[Index]->Nickname = aNewNickname;
  return true;
}

bool TIRCNicknameInfoList::CopyFromList(const TIRCNicknameInfoList* aSrcList) {
  if (aSrcList == nullptr) return false;
  ClearAndFree();
  for (int I = 0; I < aSrcList->Count(); ++I) {
    const TIRCNicknameInfo* Source = (*aSrcList)[I];
    if (Source == nullptr) continue;
    auto Copy = std::make_unique<TIRCNicknameInfo>();
    Copy->CopyFromNickname(Source);
    Add(Copy.release());
  }
  return true;
}
