#pragma once
// The base of every vCard property: what each content line holds (group, name,
// parameters, value), turned back into a content line, the value unescaped or as HTML,
// typed access to the common parameters, and copying. The value is kept exactly as
// read (escapes, quoted-printable and base64 text included); only an edit rebuilds it.
// An unknown or X- property is a plain TVCardProperty and passes through unchanged.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "contacts/uVCardParameter.h"
#include "contacts/uVCardPropertyList.h"

class TVCardPropertyOwner;

// Text that is more than spaces and control characters; a list that, its items joined
// by line breaks, is.
bool VCardTextNotBlank(QStringView aText);
bool VCardListNotBlank(const QStringList& aList);

class TVCardProperty {
 public:
  // Takes a fresh identifier from a card owner; -1 without one.
  explicit TVCardProperty(TVCardPropertyOwner* aOwner);
  TVCardProperty(const TVCardProperty&) = delete;
  TVCardProperty& operator=(const TVCardProperty&) = delete;
  virtual ~TVCardProperty();

  TVCardPropertyOwner* Owner() const { return FOwner; }
  qint32 ID() const { return FID; }
  bool Deleted() const { return FDeleted; }
  void SetDeleted(bool aValue) { FDeleted = aValue; }
  const QString& Group() const { return FGroup; }
  void SetGroup(const QString& aValue) { FGroup = aValue; }
  const QString& Name() const { return FName; }
  // An empty name keeps the old one.
  void SetName(const QString& aValue);
  qint32 NameCode() const { return FNameCode; }
  void SetNameCode(qint32 aValue) { FNameCode = aValue; }

  // ";" and AsString of each parameter, in list order.
  QString Parameters() const;
  // Appends the parameters of the text (an empty text frees them all): pieces between
  // semicolons outside double quotes, each cut at its first "=". A piece without "="
  // is a bare parameter; a bare type word the property knows is a TYPE parameter and
  // a bare BASE64 or QUOTED-PRINTABLE an ENCODING one.
  virtual void SetParameters(const QString& aValue);
  // The value text as read: the readers set it so. Classes with structured values
  // parse it here.
  virtual QString Value() const;
  virtual void SetValue(const QString& aValue);
  // An edit's new value: the transfer encoding and character set of the old one no
  // longer describe it, so ENCODING and CHARSET go before the value is set.
  void ReplaceValue(const QString& aValue);
  // The unescaped lines joined with CR LF after each, trimmed. Quoted-printable lines
  // are decoded in the CHARSET's code page (UTF-8 when the bytes form it and none is
  // named, Latin-1 for a name not known).
  QString UnEscapedValue() const;
  // Group, name, parameters, ":" and the value.
  QString AsString() const;

  int ParameterCount() const { return static_cast<int>(FParameterList.size()); }
  // nullptr outside 0 to ParameterCount()-1.
  TVCardParameter* ParameterItem(int aIndex) const;

  virtual bool HasHTML() const { return false; }
  // Each unescaped line HTML-escaped and followed by "<br>".
  virtual QString AsHTMLString() const;
  // A value that is not blank, or a parameter.
  virtual bool HasContents() const;

  // Composes the value from structured fields; nothing in the base.
  virtual void BuildValue() {}
  // Frees every parameter and empties the value.
  virtual void Initialize();
  // Identifier, group, name (unless empty), raw value and a clone of every parameter
  // into the other property, whose parameters are freed first. Not the code or the
  // deleted mark.
  virtual bool CopyToProperty(TVCardProperty* aProperty) const;
  // Makes the property fit a 4.0 card, whose text is UTF-8 throughout: a
  // quoted-printable or base64 text is decoded in the character set it names, and
  // neither CHARSET nor ENCODING is kept.
  virtual bool CheckIntegrity();
  // The TYPE and LEVEL words this property knows; 0 or empty for others.
  virtual qint32 StrToType(const QString& aString) const;
  virtual QString TypeToStr(qint32 aValue) const;
  virtual qint32 StrToLevel(const QString& aString) const;
  virtual QString LevelToStr(qint32 aValue) const;

  // Each returns the new parameter's index, or -1.
  int AddParameter(std::unique_ptr<TVCardParameter> aParameter);
  int AddParameter(const QString& aName, const QString& aValue);
  int AddParameterAltID(const QString& aName, const QString& aValue);
  int AddParameterCalScale(const QString& aName, const QString& aValue);
  int AddParameterCharset(const QString& aName, const QString& aValue);
  int AddParameterEncoding(const QString& aName, const QString& aValue);
  int AddParameterGeo(const QString& aName, const QString& aValue);
  int AddParameterIndex(const QString& aName, const QString& aValue);
  int AddParameterLabel(const QString& aName, const QString& aValue);
  int AddParameterLanguage(const QString& aName, const QString& aValue);
  int AddParameterLevel(const QString& aName, const QString& aValue);
  int AddParameterMediaType(const QString& aName, const QString& aValue);
  int AddParameterPID(const QString& aName, const QString& aValue);
  int AddParameterPref(const QString& aName, const QString& aValue);
  int AddParameterSortAs(const QString& aName, const QString& aValue);
  int AddParameterType(const QString& aName, const QString& aValue);
  int AddParameterTZ(const QString& aName, const QString& aValue);
  int AddParameterValue(const QString& aName, const QString& aValue);
  // Frees every parameter of the code, from the last to the first; -1 frees them all.
  void RemoveParameter(qint32 aCode);
  // The first parameter of the code; -1 when none.
  int IndexOfParameter(qint32 aCode) const;
  // Frees the parameter at the index; nothing outside the list.
  void RemoveParameterAt(int aIndex);

  // The unescaped lines of the text, each HTML-escaped, into aRsltSL.
  void HTMLEscapeString(const QString& aString, QStringList* aRsltSL) const;
  // Through the program's entity table; empty when it does not exist.
  static QString HTMLEscapeLine(const QString& aString);
  // Appends the pieces between separators that no backslash precedes (backslashes
  // kept); the last piece is always appended. True when the list is not empty.
  static bool SplitValue(const QString& aText, QChar aSeparator, QStringList* aList);
  static QString JoinValues(const QStringList* aList, QChar aSeparator);

  // The owning card's language table; false, -1 and empty without one.
  bool GetAllLanguageDescriptions(QStringList* aDescriptions) const;
  qint32 SearchLanguage(const QString& aLanguage) const;
  QString GetLanguageCode(qint32 aIndex) const;
  QString GetLanguageDesc(qint32 aIndex) const;

  // Typed parameters. Each reads the first parameter of its code; each writer removes
  // every parameter of the code and adds one when the value is acceptable.
  qint32 AltIDParam() const;
  void SetAltIDParam(qint32 aValue);  // added for > 0
  QString Charset() const;
  void SetCharset(const QString& aValue);  // added when not empty
  qint32 EncodingParam() const;
  void SetEncodingParam(qint32 aValue);  // added for 1 and 2
  QString GeoParam() const;
  void SetGeoParam(const QString& aValue);
  QString LabelParam() const;
  void SetLabelParam(const QString& aValue);
  qint32 LangIndexParam() const;  // -1 when none
  void SetLangIndexParam(qint32 aValue);  // added for > 0
  QString LangDescParam() const;
  // 101 when none: below any written preference (1 to 99) and the default 100.
  qint32 PreferredParam() const;
  void SetPreferredParam(qint32 aValue);  // added for 1 to 99
  // The bits of every TYPE parameter.
  quint32 TypeParam() const;
  void SetTypeParam(quint32 aValue);  // added when not 0
  qint32 TZOffsetParam() const;
  void SetTZOffsetParam(qint32 aValue);  // always added
  qint32 ValueParam() const;
  void SetValueParam(qint32 aValue);  // added for 1 to 12
  bool TypeHome() const;
  bool TypeWork() const;
  // The level of the first LEVEL parameter, 0 without one. Writing removes every LEVEL
  // parameter and, for a level above 0, adds one that writes this property's word.
  qint32 LevelParam() const;
  void SetLevelParam(qint32 aValue);

 protected:
  // A property of a known kind: its code and the table's name in capitals, which the
  // reader then replaces by the name as written.
  TVCardProperty(TVCardPropertyOwner* aOwner, qint32 aCode);

  QString FValue;

 private:
  // The parameter of the class for the code, owned by this property, named and valued.
  int AddParameterOfCode(qint32 aCode, const QString& aName, const QString& aValue, bool aBare);
  template <class T>
  T* FirstParameter(qint32 aCode) const;
  template <class T>
  T* ReplaceParameter(qint32 aCode, const char16_t* aName, const QString& aValue);
  // The code page of the value's quoted-printable bytes.
  int QPCodePage() const;

  TVCardPropertyOwner* FOwner = nullptr;  // not owned
  QString FGroup;
  QString FName;
  qint32 FNameCode = VCARD_PROP_UNKNOWN;
  std::vector<std::unique_ptr<TVCardParameter>> FParameterList;
  qint32 FID = -1;
  bool FDeleted = false;
};
