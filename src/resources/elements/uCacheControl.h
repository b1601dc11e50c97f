#pragma once
// The Cache-Control header of one answer, kept as received and parsed into its
// directives. Only assigning the raw text changes the parsed values.
#include <QString>
#include <QtGlobal>

// Marks each of the four ages as not given; readers test for it first.
constexpr qint32 kCacheControlAbsent = -2147483647 - 1;

class TCacheControl {
 public:
  TCacheControl() { Clear(); }

  void Clear();

  const QString& RawValue() const { return FRawValue; }
  // Clears, keeps the text as it came and parses it again.
  void SetRawValue(const QString& aValue);

  const QString& cc_No_Cache_Field() const { return FNo_Cache_Field; }
  const QString& cc_Private_Field() const { return FPrivate_Field; }
  qint32 cc_Max_Age() const { return FMax_Age; }
  qint32 cc_Min_Fresh() const { return FMin_Fresh; }
  qint32 cc_SMax_Age() const { return FSMax_Age; }
  qint32 cc_Max_Stale_Value() const { return FMax_Stale_Value; }
  bool cc_No_Cache() const { return FNo_Cache; }
  bool cc_No_Store() const { return FNo_Store; }
  bool cc_No_Transform() const { return FNo_Transform; }
  bool cc_Only_If_Cached() const { return FOnly_If_Cached; }
  bool cc_Public() const { return FPublic; }
  bool cc_Private() const { return FPrivate; }
  bool cc_Must_Revalidate() const { return FMust_Revalidate; }
  bool cc_Proxy_Revalidate() const { return FProxy_Revalidate; }
  bool cc_Max_Stale() const { return FMax_Stale; }

 private:
  void ApplyDirective(const QString& aName, const QString& aValue);

  QString FRawValue;
  QString FNo_Cache_Field;
  QString FPrivate_Field;
  qint32 FMax_Age;
  qint32 FMin_Fresh;
  qint32 FSMax_Age;
  qint32 FMax_Stale_Value;
  bool FNo_Cache;
  bool FNo_Store;
  bool FNo_Transform;
  bool FOnly_If_Cached;
  bool FPublic;
  bool FPrivate;
  bool FMust_Revalidate;
  bool FProxy_Revalidate;
  bool FMax_Stale;
};
