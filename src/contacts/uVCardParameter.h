#pragma once
// One parameter of a vCard content line (TYPE=work,voice): the name as written, a
// code from the name table and the value items as text, double quotes kept. Sixteen
// known parameters have classes of their own that keep a typed reading beside the text
// (uVCardParameters.h); any other is a plain parameter written back as read. A bare
// parameter of older cards (HOME in TEL;HOME:) is written back bare while its value
// stays empty. No locks: a card and its parts are used by one thread at a time.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

class TVCardProperty;

enum TVCardParameterCode : qint32 {
  VCARD_PARAM_ALTID = 0,
  VCARD_PARAM_CALSCALE = 1,
  VCARD_PARAM_CHARSET = 2,
  VCARD_PARAM_ENCODING = 3,
  VCARD_PARAM_GEO = 4,
  VCARD_PARAM_INDEX = 5,
  VCARD_PARAM_LABEL = 6,
  VCARD_PARAM_LANGUAGE = 7,
  VCARD_PARAM_LEVEL = 8,
  VCARD_PARAM_MEDIATYPE = 9,
  VCARD_PARAM_PID = 10,
  VCARD_PARAM_PREF = 11,
  VCARD_PARAM_SORTAS = 12,
  VCARD_PARAM_TYPE = 13,
  VCARD_PARAM_TZ = 14,
  VCARD_PARAM_VALUE = 15,
  VCARD_PARAM_UNKNOWN = 16,
};
constexpr int kVCardParameterCount = 16;

class TVCardParameter {
 public:
  // A plain parameter: empty name, code 16, no value items yet.
  explicit TVCardParameter(TVCardProperty* aOwner);
  TVCardParameter(const TVCardParameter&) = delete;
  TVCardParameter& operator=(const TVCardParameter&) = delete;
  virtual ~TVCardParameter() = default;

  TVCardProperty* Owner() const { return FOwner; }
  const QString& Name() const { return FName; }
  // An empty name keeps the old one.
  void SetName(const QString& aName);
  qint32 NameCode() const { return FNameCode; }

  // The items joined with ",".
  QString Value() const { return FValueList.join(u','); }
  // Splits at the commas outside double quotes (quotes kept); an empty text gives one
  // empty item. Classes then read their typed value.
  virtual void SetValue(const QString& aValue);
  int ValueCount() const { return static_cast<int>(FValueList.size()); }
  // Empty outside 0 to ValueCount()-1.
  QString ValueItem(int aIndex) const;
  const QStringList& ValueList() const { return FValueList; }
  // Name "=" value; a bare parameter with an empty value is its name alone.
  QString AsString() const;

  // Read without "=" in the parameter text of an older card.
  bool Bare() const { return FBare; }
  void SetBare(bool aValue) { FBare = aValue; }

  // The name, value items and bare mark into the target, then the class's typed
  // fields; false for a missing target or one of another class.
  virtual bool CopyToParameter(TVCardParameter* aTarget) const;

 protected:
  // A known parameter: its code and the table's upper-case name.
  TVCardParameter(TVCardProperty* aOwner, qint32 aCode);
  // The typed setters write their text form here, and only when an item exists; a
  // bare parameter then takes the standard name, since its word no longer says it.
  void SetFirstItem(const QString& aText);
  // The standard name for a bare parameter whose items are rebuilt.
  void TakeStandardName();

  QStringList FValueList;

 private:
  TVCardProperty* FOwner = nullptr;  // not owned
  QString FName;
  qint32 FNameCode = VCARD_PARAM_UNKNOWN;
  bool FBare = false;
};

// A new parameter of the class for the code (a plain one for any other code).
std::unique_ptr<TVCardParameter> CreateVCardParameter(qint32 aCode, TVCardProperty* aOwner);

// Trimmed text between one pair of double quotes around it; otherwise the text as is.
QString VCardUnquote(const QString& aItem);
// The text in double quotes when it holds a comma, a colon or a semicolon.
QString VCardQuoteWhenNeeded(const QString& aText);

struct TVCardSearchItem {
  qint32 number;
  QStringView name;
};

// The sixteen parameter names, sorted by name so that the code is the row.
class TVCardParameterList {
 public:
  // Exact and case-sensitive: callers upper-case the name. 16 when absent.
  qint32 GetValueByName(QStringView aName) const;
  // Empty outside 0 to 15.
  QString GetNameByValue(qint32 aValue) const;
  static const TVCardSearchItem* ItemList();

  static constexpr qint32 FUnknown = VCARD_PARAM_UNKNOWN;
};
