#pragma once
// Stand-ins for the property classes that know more TYPE and LEVEL words than the base
// (telephone, relation and expertise words), as the parameters ask their property.
#include "contacts/uVCardParameterType.h"
#include "contacts/uVCardProperty.h"

class TTelephoneLikeProperty : public TVCardProperty {
 public:
  using TVCardProperty::TVCardProperty;
  qint32 StrToType(const QString& aString) const override {
    return static_cast<qint32>(VCardTypeBitOfWord(aString, VCARD_TYPE_HOME | VCARD_TYPE_WORK | kVCardTelephoneTypes));
  }
};

class TRelationLikeProperty : public TVCardProperty {
 public:
  using TVCardProperty::TVCardProperty;
  qint32 StrToType(const QString& aString) const override {
    return static_cast<qint32>(VCardTypeBitOfWord(aString, VCARD_TYPE_HOME | VCARD_TYPE_WORK | kVCardRelationTypes));
  }
};

class TExpertiseLikeProperty : public TVCardProperty {
 public:
  using TVCardProperty::TVCardProperty;
  qint32 StrToLevel(const QString& aString) const override {
    const QStringList words{"beginner", "average", "expert"};
    for (int i = 0; i < words.size(); ++i) {
      if (aString.compare(words[i], Qt::CaseInsensitive) == 0) return i + 1;
    }
    return 0;
  }
  QString LevelToStr(qint32 aValue) const override {
    const QStringList words{"beginner", "average", "expert"};
    return aValue >= 1 && aValue <= 3 ? words[aValue - 1] : QString();
  }
};
