#pragma once
// The type of the document a web tab or popup shows. The engine's thread sets it
// once per navigation, after a reset; the main thread reads it for its commands.
#include <QString>
#include <memory>

class TContentType;
class TCriticalSectionWrapper;

class TMainContentType {
 public:
  TMainContentType();
  TMainContentType(const TMainContentType&) = delete;
  TMainContentType& operator=(const TMainContentType&) = delete;
  // Marks the lock destroyed first, so a thread still calling in gets the defaults.
  ~TMainContentType();

  void Reset();
  // False when it was already set since the last reset.
  [[nodiscard]] bool Set(const QString& aContentType);
  bool IsHTML();
  // A type the engines show themselves: (X)HTML, PDF, plain text, pictures, audio, video.
  bool IsValid();

 private:
  std::unique_ptr<TCriticalSectionWrapper> FCS;  // guards FType and FUpdate
  std::unique_ptr<TContentType> FType;
  bool FUpdate = false;
};
