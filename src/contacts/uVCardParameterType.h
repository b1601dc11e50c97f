#pragma once
// The TYPE parameter: a bit set of 29 type words. The owning property decides which
// words it knows (every property home and work, TEL the telephone words, RELATED the
// relation words); an unknown word adds no bit but stays in the text until a typed
// setter rebuilds the items from the bits. A bare type word of an older card (HOME in
// TEL;HOME:) is a TYPE parameter too.
#include <QString>
#include <QStringView>

#include "contacts/uVCardParameter.h"

enum TVCardTypeBit : quint32 {
  VCARD_TYPE_HOME = 1u << 0,
  VCARD_TYPE_WORK = 1u << 1,
  VCARD_TYPE_TEXT = 1u << 2,
  VCARD_TYPE_VOICE = 1u << 3,
  VCARD_TYPE_FAX = 1u << 4,
  VCARD_TYPE_CELL = 1u << 5,
  VCARD_TYPE_VIDEO = 1u << 6,
  VCARD_TYPE_PAGER = 1u << 7,
  VCARD_TYPE_TEXTPHONE = 1u << 8,
  VCARD_TYPE_CONTACT = 1u << 9,
  VCARD_TYPE_ACQUAINTANCE = 1u << 10,
  VCARD_TYPE_FRIEND = 1u << 11,
  VCARD_TYPE_MET = 1u << 12,
  VCARD_TYPE_COWORKER = 1u << 13,
  VCARD_TYPE_COLLEAGUE = 1u << 14,
  VCARD_TYPE_CORESIDENT = 1u << 15,
  VCARD_TYPE_NEIGHBOR = 1u << 16,
  VCARD_TYPE_CHILD = 1u << 17,
  VCARD_TYPE_PARENT = 1u << 18,
  VCARD_TYPE_SIBLING = 1u << 19,
  VCARD_TYPE_SPOUSE = 1u << 20,
  VCARD_TYPE_KIN = 1u << 21,
  VCARD_TYPE_MUSE = 1u << 22,
  VCARD_TYPE_CRUSH = 1u << 23,
  VCARD_TYPE_DATE = 1u << 24,
  VCARD_TYPE_SWEETHEART = 1u << 25,
  VCARD_TYPE_ME = 1u << 26,
  VCARD_TYPE_AGENT = 1u << 27,
  VCARD_TYPE_EMERGENCY = 1u << 28,
};
constexpr int kVCardTypeWordCount = 29;
// The bits of the telephone and relation words.
constexpr quint32 kVCardTelephoneTypes = 0x1FF;
constexpr quint32 kVCardRelationTypes = 0x1FFFFE00;

// The lower-case word of one bit; empty for anything else.
QString VCardTypeWord(quint32 aBit);
// The bit of a word among aKnownBits, in any case; 0 when it is not one of them.
quint32 VCardTypeBitOfWord(QStringView aWord, quint32 aKnownBits);

class TVCardParameterType : public TVCardParameter {
 public:
  explicit TVCardParameterType(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_TYPE) {}
  // ORs the bit of every item (and of the name, when bare) into the set, which is not
  // cleared first.
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;

  quint32 TypeParam() const { return FTypeParam; }
  // Every writer rebuilds the items: the word of each set bit in ascending order.
  void SetTypeParam(quint32 aValue);
  bool HasTypeBit(quint32 aBit) const { return (FTypeParam & aBit) != 0; }
  void SetTypeBit(quint32 aBit, bool aValue);

  bool TypeHome() const { return HasTypeBit(VCARD_TYPE_HOME); }
  void SetTypeHome(bool aValue) { SetTypeBit(VCARD_TYPE_HOME, aValue); }
  bool TypeWork() const { return HasTypeBit(VCARD_TYPE_WORK); }
  void SetTypeWork(bool aValue) { SetTypeBit(VCARD_TYPE_WORK, aValue); }
  bool TypeText() const { return HasTypeBit(VCARD_TYPE_TEXT); }
  void SetTypeText(bool aValue) { SetTypeBit(VCARD_TYPE_TEXT, aValue); }
  bool TypeVoice() const { return HasTypeBit(VCARD_TYPE_VOICE); }
  void SetTypeVoice(bool aValue) { SetTypeBit(VCARD_TYPE_VOICE, aValue); }
  bool TypeFax() const { return HasTypeBit(VCARD_TYPE_FAX); }
  void SetTypeFax(bool aValue) { SetTypeBit(VCARD_TYPE_FAX, aValue); }
  bool TypeCell() const { return HasTypeBit(VCARD_TYPE_CELL); }
  void SetTypeCell(bool aValue) { SetTypeBit(VCARD_TYPE_CELL, aValue); }
  bool TypeVideo() const { return HasTypeBit(VCARD_TYPE_VIDEO); }
  void SetTypeVideo(bool aValue) { SetTypeBit(VCARD_TYPE_VIDEO, aValue); }
  bool TypePager() const { return HasTypeBit(VCARD_TYPE_PAGER); }
  void SetTypePager(bool aValue) { SetTypeBit(VCARD_TYPE_PAGER, aValue); }
  bool TypeTextphone() const { return HasTypeBit(VCARD_TYPE_TEXTPHONE); }
  void SetTypeTextphone(bool aValue) { SetTypeBit(VCARD_TYPE_TEXTPHONE, aValue); }
  bool TypeContact() const { return HasTypeBit(VCARD_TYPE_CONTACT); }
  void SetTypeContact(bool aValue) { SetTypeBit(VCARD_TYPE_CONTACT, aValue); }
  bool TypeAcquaintance() const { return HasTypeBit(VCARD_TYPE_ACQUAINTANCE); }
  void SetTypeAcquaintance(bool aValue) { SetTypeBit(VCARD_TYPE_ACQUAINTANCE, aValue); }
  bool TypeFriend() const { return HasTypeBit(VCARD_TYPE_FRIEND); }
  void SetTypeFriend(bool aValue) { SetTypeBit(VCARD_TYPE_FRIEND, aValue); }
  bool TypeMet() const { return HasTypeBit(VCARD_TYPE_MET); }
  void SetTypeMet(bool aValue) { SetTypeBit(VCARD_TYPE_MET, aValue); }
  bool TypeCoworker() const { return HasTypeBit(VCARD_TYPE_COWORKER); }
  void SetTypeCoworker(bool aValue) { SetTypeBit(VCARD_TYPE_COWORKER, aValue); }
  bool TypeColleague() const { return HasTypeBit(VCARD_TYPE_COLLEAGUE); }
  void SetTypeColleague(bool aValue) { SetTypeBit(VCARD_TYPE_COLLEAGUE, aValue); }
  bool TypeCoresident() const { return HasTypeBit(VCARD_TYPE_CORESIDENT); }
  void SetTypeCoresident(bool aValue) { SetTypeBit(VCARD_TYPE_CORESIDENT, aValue); }
  bool TypeNeighbor() const { return HasTypeBit(VCARD_TYPE_NEIGHBOR); }
  void SetTypeNeighbor(bool aValue) { SetTypeBit(VCARD_TYPE_NEIGHBOR, aValue); }
  bool TypeChild() const { return HasTypeBit(VCARD_TYPE_CHILD); }
  void SetTypeChild(bool aValue) { SetTypeBit(VCARD_TYPE_CHILD, aValue); }
  bool TypeParent() const { return HasTypeBit(VCARD_TYPE_PARENT); }
  void SetTypeParent(bool aValue) { SetTypeBit(VCARD_TYPE_PARENT, aValue); }
  bool TypeSibling() const { return HasTypeBit(VCARD_TYPE_SIBLING); }
  void SetTypeSibling(bool aValue) { SetTypeBit(VCARD_TYPE_SIBLING, aValue); }
  bool TypeSpouse() const { return HasTypeBit(VCARD_TYPE_SPOUSE); }
  void SetTypeSpouse(bool aValue) { SetTypeBit(VCARD_TYPE_SPOUSE, aValue); }
  bool TypeKin() const { return HasTypeBit(VCARD_TYPE_KIN); }
  void SetTypeKin(bool aValue) { SetTypeBit(VCARD_TYPE_KIN, aValue); }
  bool TypeMuse() const { return HasTypeBit(VCARD_TYPE_MUSE); }
  void SetTypeMuse(bool aValue) { SetTypeBit(VCARD_TYPE_MUSE, aValue); }
  bool TypeCrush() const { return HasTypeBit(VCARD_TYPE_CRUSH); }
  void SetTypeCrush(bool aValue) { SetTypeBit(VCARD_TYPE_CRUSH, aValue); }
  bool TypeDate() const { return HasTypeBit(VCARD_TYPE_DATE); }
  void SetTypeDate(bool aValue) { SetTypeBit(VCARD_TYPE_DATE, aValue); }
  bool TypeSweetheart() const { return HasTypeBit(VCARD_TYPE_SWEETHEART); }
  void SetTypeSweetheart(bool aValue) { SetTypeBit(VCARD_TYPE_SWEETHEART, aValue); }
  bool TypeMe() const { return HasTypeBit(VCARD_TYPE_ME); }
  void SetTypeMe(bool aValue) { SetTypeBit(VCARD_TYPE_ME, aValue); }
  bool TypeAgent() const { return HasTypeBit(VCARD_TYPE_AGENT); }
  void SetTypeAgent(bool aValue) { SetTypeBit(VCARD_TYPE_AGENT, aValue); }
  bool TypeEmergency() const { return HasTypeBit(VCARD_TYPE_EMERGENCY); }
  void SetTypeEmergency(bool aValue) { SetTypeBit(VCARD_TYPE_EMERGENCY, aValue); }

 private:
  void RebuildItems();

  quint32 FTypeParam = 0;
};
