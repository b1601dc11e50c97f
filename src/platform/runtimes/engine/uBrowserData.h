#pragma once
// The one record of the browsers a backend serves and of their frames, shared by
// every runtime adapter: identifiers, addresses, titles and loading state. The
// adapters keep their own structures and look the data up here by identifier.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace engine {

struct TFrameData {
  std::int64_t Id = 0;
  std::int64_t ParentId = 0;  // 0 for the main frame
  QString Name;
  QString Url;
};

// One page the main frame showed, as its history keeps it.
struct TNavigationEntry {
  QString Url;
  QString Title;
  int HttpStatus = 0;
  std::uint32_t Transition = 0;
  bool HasPostData = false;
  std::int64_t CompletedAt = 0;  // seconds since the epoch; 0 while loading
};

// The connection the shown page came over, as far as the engine tells it.
struct TPageSecurity {
  bool Secure = false;           // over TLS
  std::uint32_t CertStatus = 0;  // the runtime's status bits: 0 verified, else the faults let through
  QList<QByteArray> Chain;       // DER, leaf first; empty when the engine gave none
};

// Where a browser is in its close: open; asked (the owner is being asked whether it
// closes the browser's window itself); left to the owner, who said it does; done.
enum class TCloseState { Open, Asked, OwnerCloses, Closed };

struct TBrowserData {
  int Id = 0;  // positive
  int OpenerId = 0;  // the browser that opened this popup, or 0
  QString Title;
  bool Loading = false;
  bool CanGoBack = false;
  bool CanGoForward = false;
  double ZoomLevel = 0.0;
  int RequestContext = 0;  // the storage context it works in (0: the global one)
  bool RenderHost = false;  // the browser's pages run in a render host of their own
  TCloseState Close = TCloseState::Open;
  QList<TFrameData> Frames;  // the main frame first
  QList<TNavigationEntry> History;  // the main frame's, oldest first
  qsizetype Current = -1;           // the entry shown, or -1 before the first page
  TPageSecurity Security;           // the entry shown's
  std::optional<std::int64_t> FocusedFrame;  // the frame reported focused: unset the main frame, 0 none

  [[nodiscard]] const TFrameData* Frame(std::int64_t aId) const;
  [[nodiscard]] const TFrameData* FrameNamed(const QString& aName) const;
};

// A frame the owner declares when it creates a browser (the main frame is always made).
struct TFrameDeclaration {
  QString Name;
  QString ParentName;  // empty: a child of the main frame
  QString Url;
};

class TBrowserTable {
 public:
  // How many frames one browser may have.
  static constexpr int CMaxFrames = 64;

  // Adds a browser whose main frame shows aUrl, with the declared sub-frames (those
  // over the bound, or whose parent is unknown, are left out and logged); its id.
  [[nodiscard]] int Add(const QString& aUrl, int aOpenerId, const QList<TFrameDeclaration>& aFrames);
  // A copy of the browser's data, or nothing once it is removed.
  [[nodiscard]] std::optional<TBrowserData> Find(int aId) const;
  // Changes a browser's data under the table's lock; false when it is gone.
  template <class TChange>
  bool Change(int aId, TChange&& aChange) {
    const std::lock_guard lock(FLock);
    const auto found = FBrowsers.find(aId);
    if (found == FBrowsers.end()) return false;
    aChange(found->second);
    return true;
  }
  void Remove(int aId);
  [[nodiscard]] QList<int> Ids() const;

 private:
  mutable std::mutex FLock;  // guards every member below
  std::unordered_map<int, TBrowserData> FBrowsers;
  int FLastBrowserId = 0;
  std::int64_t FLastFrameId = 0;
};

}  // namespace engine
