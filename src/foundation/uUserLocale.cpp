#include "foundation/uUserLocale.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace {

// A collator is not safe to use from two threads while either may be set up, so
// each thread compares with its own clone of the prototype and takes a fresh one
// when the generation moves on. The lock is taken only then, never per compare.
struct TLocaleState {
  std::mutex Lock;
  QString Name = QStringLiteral("en-US");
  QString SystemName = QStringLiteral("en-US");
  std::unique_ptr<icu::Collator> Prototype;  // built on first use, then on each change
  std::atomic<quint64> Generation{1};
};

TLocaleState& State() {
  static TLocaleState S;
  return S;
}

struct TThreadCollator {
  quint64 Generation = 0;
  std::unique_ptr<icu::Collator> Collator;
};

// Letter case is a tertiary difference; secondary strength keeps accents apart.
std::unique_ptr<icu::Collator> MakeCollator(const QString& Tag) {
  UErrorCode Status = U_ZERO_ERROR;
  const icu::Locale Loc = icu::Locale::forLanguageTag(Tag.toStdString(), Status);
  if (U_FAILURE(Status) || Loc.isBogus()) return nullptr;
  std::unique_ptr<icu::Collator> Collator(icu::Collator::createInstance(Loc, Status));
  if (U_FAILURE(Status) || !Collator) return nullptr;
  Collator->setStrength(icu::Collator::SECONDARY);
  return Collator;
}

// The calling thread's collator for the current locale; null only when ICU cannot
// give one at all.
icu::Collator* ThreadCollator() {
  thread_local TThreadCollator Mine;
  TLocaleState& S = State();
  if (Mine.Generation != S.Generation.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> Guard(S.Lock);
    if (!S.Prototype) S.Prototype = MakeCollator(S.Name);
    Mine.Collator.reset(S.Prototype ? S.Prototype->clone() : nullptr);
    Mine.Generation = S.Generation.load(std::memory_order_relaxed);
  }
  return Mine.Collator.get();
}

}  // namespace

bool SetUserLocaleName(const QString& bcp47) {
  if (bcp47.trimmed().isEmpty()) return false;
  std::unique_ptr<icu::Collator> Collator = MakeCollator(bcp47);
  if (!Collator) return false;
  TLocaleState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  S.Name = bcp47;
  S.Prototype = std::move(Collator);
  S.Generation.fetch_add(1, std::memory_order_release);
  return true;
}

QString UserLocaleName() {
  TLocaleState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  return S.Name;
}

bool SetSystemLocaleName(const QString& bcp47) {
  if (bcp47.trimmed().isEmpty()) return false;
  UErrorCode Status = U_ZERO_ERROR;
  const icu::Locale Loc = icu::Locale::forLanguageTag(bcp47.toStdString(), Status);
  if (U_FAILURE(Status) || Loc.isBogus()) return false;
  TLocaleState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  S.SystemName = bcp47;
  return true;
}

QString SystemLocaleName() {
  TLocaleState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  return S.SystemName;
}

int CompareTextUserLocale(const QString& S1, const QString& S2) {
  if (S1 == S2) return 0;
  icu::Collator* Collator = ThreadCollator();
  if (!Collator) return S1.compare(S2, Qt::CaseInsensitive);
  UErrorCode Status = U_ZERO_ERROR;
  const UCollationResult Result =
      Collator->compare(reinterpret_cast<const UChar*>(S1.constData()), static_cast<int32_t>(S1.size()),
                        reinterpret_cast<const UChar*>(S2.constData()), static_cast<int32_t>(S2.size()), Status);
  if (U_FAILURE(Status)) return S1.compare(S2, Qt::CaseInsensitive);
  return static_cast<int>(Result);
}
