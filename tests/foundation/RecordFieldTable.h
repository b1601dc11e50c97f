#pragma once
// Checks an initialisation routine of a record field by field: every field named in
// the table is first set to a value other than its expected one, then the routine
// runs, then each field must hold the value of its row. A field the routine forgets
// therefore fails by name.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace recordtest {

// A value that differs from aExpected.
inline bool Other(bool aExpected) { return !aExpected; }
inline QString Other(const QString& aExpected) { return aExpected + QStringLiteral("~scribbled"); }
inline double Other(double aExpected) { return aExpected + 1234.5; }
template <class T>
  requires std::is_integral_v<T>
T Other(T aExpected) {
  return static_cast<T>(aExpected ^ static_cast<T>(0x5A));
}
template <class T>
  requires std::is_enum_v<T>
T Other(T aExpected) {
  return static_cast<T>(static_cast<std::underlying_type_t<T>>(aExpected) ^ 0x5A);
}

template <class R>
struct TFieldRow {
  const char* Name;
  std::function<void(R&)> Dirty;
  std::function<bool(const R&)> Holds;
};

// A row for the field reached by aAccess, which must hold aExpected.
template <class R, class F, class T>
TFieldRow<R> Field(const char* aName, F aAccess, T aExpected) {
  using TField = std::remove_reference_t<decltype(aAccess(std::declval<R&>()))>;
  const TField Expected = aExpected;
  return {aName, [aAccess, Expected](R& aRecord) { aAccess(aRecord) = Other(Expected); },
          [aAccess, Expected](const R& aRecord) { return aAccess(const_cast<R&>(aRecord)) == Expected; }};
}

template <class R>
void ExpectFieldsAfter(R& aRecord, const std::vector<TFieldRow<R>>& aRows, const std::function<void(R&)>& aRoutine) {
  for (const TFieldRow<R>& Row : aRows) Row.Dirty(aRecord);
  aRoutine(aRecord);
  for (const TFieldRow<R>& Row : aRows) EXPECT_TRUE(Row.Holds(aRecord)) << Row.Name;
}

}  // namespace recordtest

// One row of a field table: the field's path inside the record and its value.
#define FIELD(Record, Path, Expected) \
  recordtest::Field<Record>(#Path, [](Record& r) -> auto& { return r.Path; }, Expected)
