#pragma once
// The edit status that contacts and contact folders carry between loading the address
// book and saving it: the contacts database decides from these bits which rows to
// insert, update or delete. Old and new exclude each other; modified and deleted are
// set on their own.
#include <QtGlobal>

enum TContactStatusBit : quint32 {
  CONTACT_STATUS_OLD = 1,       // has a database row
  CONTACT_STATUS_NEW = 2,       // still to be inserted
  CONTACT_STATUS_MODIFIED = 4,  // to be updated
  CONTACT_STATUS_DELETED = 8,   // to be removed; stays in the tree, hidden, until saved
};

// Setting old clears new and clearing it sets new; SetContactStatusNew mirrors this.
template <class T>
void SetContactStatusOld(T& aStatus, bool aValue) {
  aStatus = aValue ? T((aStatus | CONTACT_STATUS_OLD) & ~T(CONTACT_STATUS_NEW))
                   : T((aStatus & ~T(CONTACT_STATUS_OLD)) | CONTACT_STATUS_NEW);
}
template <class T>
void SetContactStatusNew(T& aStatus, bool aValue) {
  SetContactStatusOld(aStatus, !aValue);
}
template <class T>
void SetContactStatusBit(T& aStatus, TContactStatusBit aBit, bool aValue) {
  aStatus = aValue ? T(aStatus | aBit) : T(aStatus & ~T(aBit));
}
