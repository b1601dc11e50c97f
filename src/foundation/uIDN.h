#pragma once
// Internationalised host names between their Unicode and ASCII ("xn--") forms, and
// Unicode normalisation form KC. UTS #46 processing with the STD3 rules, non-
// transitional (so "ß" stays "ß"). No routine keeps state or lets an error out.
#include <QString>

// The ASCII form of one label; false (and an empty aResult) for an empty label or
// one the rules refuse.
[[nodiscard]] bool LabelToASCII(const QString& aLabel, QString& aResult);
// The Unicode form of a label that starts with "xn--" (any case); false when it does
// not decode. Any other label is copied unchanged (true).
[[nodiscard]] bool LabelToUnicode(const QString& aLabel, QString& aResult);
// The text in normalisation form KC; false when normalising fails.
[[nodiscard]] bool NormalizeNFKC(const QString& aText, QString& aResult);
// The ASCII form of a whole host name, label by label; empty labels stay, so the
// result has as many dots as the name. False (and an empty aResult) for an empty
// name or when any label is refused.
[[nodiscard]] bool HostToASCII(const QString& aHost, QString& aResult);
