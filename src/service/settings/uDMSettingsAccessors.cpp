// The property accessors of the settings table: the setter variants, the locked
// and plain getters, and the setters that do more than store.
#include <type_traits>

#include "foundation/uProfileFolders.h"
#include "service/settings/uDMSettings.h"

namespace {

template <typename T>
bool SameValue(const T& aStored, const T& aValue) {
  return aStored == aValue;
}

// Texts that pass between threads are deep copies, so that the stored text's
// shared data is touched only under the configuration lock.
template <typename T>
T Detached(const T& aValue) {
  if constexpr (std::is_same_v<T, QString>)
    return QString(aValue.constData(), aValue.size());
  else
    return aValue;
}

}  // namespace

template <typename T>
T TDMSettings::LockedRead(const T& aField, const T& aFallback) {
  TCSGuard Guard(&ConfigCS);
  if (!Guard) return aFallback;
  return Detached(aField);
}

template <typename T>
void TDMSettings::GuardedWrite(T& aField, TSettingIn<T> aValue) {
  TCSGuard Guard(&ConfigCS);
  // The status is asked only for a changed value, inside the configuration lock.
  if (!Guard || SameValue<T>(aField, aValue) || StartingUp()) return;
  aField = Detached<T>(aValue);
  FConfig.Modified = true;
}

template <typename T>
void TDMSettings::PlainWrite(T& aField, TSettingIn<T> aValue) {
  TCSGuard Guard(&ConfigCS);
  if (!Guard || SameValue<T>(aField, aValue)) return;
  aField = Detached<T>(aValue);
  FConfig.Modified = true;
}

template <typename T>
void TDMSettings::UnconditionalWrite(T& aField, TSettingIn<T> aValue) {
  TCSGuard Guard(&ConfigCS);
  if (!Guard) return;
  aField = Detached<T>(aValue);
  FConfig.Modified = true;
}

#define QUILL_DEFINE_GET_None(T, Name, Field, Fallback)
#define QUILL_DEFINE_GET_Plain(T, Name, Field, Fallback) \
  T TDMSettings::Name() { return Field; }
#define QUILL_DEFINE_GET_Locked(T, Name, Field, Fallback) \
  T TDMSettings::Name() { return LockedRead<T>(Field, Fallback); }
#define QUILL_DEFINE_GET_Custom(T, Name, Field, Fallback)
#define QUILL_DEFINE_SET_None(T, Name, Field)
#define QUILL_DEFINE_SET_Guarded(T, Name, Field) \
  void TDMSettings::Set##Name(TSettingIn<T> aValue) { GuardedWrite<T>(Field, aValue); }
#define QUILL_DEFINE_SET_Plain(T, Name, Field) \
  void TDMSettings::Set##Name(TSettingIn<T> aValue) { PlainWrite<T>(Field, aValue); }
#define QUILL_DEFINE_SET_Bounded(T, Name, Field)    \
  void TDMSettings::Set##Name(TSettingIn<T> aValue) { \
    if (aValue >= 50) PlainWrite<T>(Field, aValue);   \
  }
#define QUILL_DEFINE_SET_Unconditional(T, Name, Field) \
  void TDMSettings::Set##Name(TSettingIn<T> aValue) { UnconditionalWrite<T>(Field, aValue); }
#define QUILL_DEFINE_SET_Custom(T, Name, Field)
#define SETTING(NAME, PROPERTY, TYPE, FIELD, KIND, DEFAULT, FALLBACK, GET, SET, LOAD) \
  QUILL_DEFINE_GET_##GET(TYPE, PROPERTY, FIELD, FALLBACK) QUILL_DEFINE_SET_##SET(TYPE, PROPERTY, FIELD)
#define COMPUTED(...)
#include "service/settings/uDMSettingsTable.inc"
#undef SETTING
#undef COMPUTED
#undef QUILL_DEFINE_GET_None
#undef QUILL_DEFINE_GET_Plain
#undef QUILL_DEFINE_GET_Locked
#undef QUILL_DEFINE_GET_Custom
#undef QUILL_DEFINE_SET_None
#undef QUILL_DEFINE_SET_Guarded
#undef QUILL_DEFINE_SET_Plain
#undef QUILL_DEFINE_SET_Bounded
#undef QUILL_DEFINE_SET_Unconditional
#undef QUILL_DEFINE_SET_Custom

void TDMSettings::SetConfigModified(bool aValue) {
  TCSGuard Guard(&ConfigCS);
  if (Guard) FConfig.Modified = aValue;
}

// A setting of 0 empties the cache on every call, also when the lock refused the
// value: the request is what the caller asked for, not a change.
void TDMSettings::SetMaxDatabaseSize(qint64 aValue) {
  PlainWrite<qint64>(FMaxDatabaseSize, aValue);
  if (aValue == 0) DoCacheDelete();
}

void TDMSettings::SetMaxHistoryLongevity(int aValue) {
  PlainWrite<int>(FMaxHistoryLongevity, aValue);
  DoDeleteOldHistory();
}

void TDMSettings::SetDefaultSearchEngine(int aValue) {
  TCSGuard Guard(&ConfigCS);
  if (!Guard || FDefaultSearchEngine == aValue || StartingUp()) return;
  FDefaultSearchEngine = aValue;
  FSelectedSearchEngine = aValue;
  FConfig.Modified = true;
}

void TDMSettings::SetGestureSensitivity(int aValue) {
  if (aValue >= 1 && aValue <= 100) GuardedWrite<int>(FGestureSensitivity, aValue);
}

// An empty icon-set name stands for the default set of the screen; the change is
// judged on the name received.
void TDMSettings::SetImageStyleName(const QString& aValue) {
  TCSGuard Guard(&ConfigCS);
  if (!Guard || FImageStyleName == aValue || StartingUp()) return;
  FImageStyleName = aValue.isEmpty() ? GetDefaultIconSet() : aValue;
  FConfig.Modified = true;
}

void TDMSettings::SetNextImageStyleName(const QString& aValue) {
  TCSGuard Guard(&ConfigCS);
  if (!Guard || FNextImageStyleName == aValue || StartingUp()) return;
  FNextImageStyleName = aValue.isEmpty() ? GetDefaultIconSet() : aValue;
  FConfig.Modified = true;
}
