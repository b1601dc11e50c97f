#pragma once
// The table of the database facade's tests: one row per function of the service
// object with what its thread was asked, the command posted, where the answer lands,
// and what the function gives when no thread object serves it. The rows are made in
// more than one file, so that no one file takes long to compile.
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "FacadeTestDoubles.h"
#include "ManagerTestDoubles.h"
#include "foundation/uDateTime.h"

namespace facade {

using namespace Qt::StringLiterals;

// The service object's clock in the table's runs.
inline constexpr TDateTime kNow = 45000.5;  // 16 March 2023, noon

inline QString R(bool aValue) { return aValue ? u"true"_s : u"false"_s; }
inline QString R(int aValue) { return QString::number(aValue); }
inline QString R(double aValue) { return QString::number(aValue, 'g', 12); }

struct TPost {
  QString Thread;
  win::UINT Msg;
  win::WPARAM WParam;
  win::LPARAM LParam;
};

struct TReply {
  win::UINT Msg;
  win::HWND Window;
};

struct TFacadeRow {
  QString Name;
  char Pattern;  // D direct, P posted, S staged, C copied, M the service object's own
  std::function<QString()> Call;
  QString Result;     // with the doubles
  QStringList Calls;  // what the doubles were asked, in order
  std::optional<TPost> Post;
  std::optional<TReply> Reply;
  QString Missing;  // when no thread object serves the row
};

// The objects the table's calls hand over. The message model, contacts, feeds and
// bookmarks are only passed on, so any storage stands in for them.
class TFacadeCase {
 public:
  explicit TFacadeCase(TDownloadManager& aManager) : M(aManager) { NewsServer.SetURI(u"nntp://news.test:119/"_s); }
  template <class T>
  T& Opaque() {
    return *reinterpret_cast<T*>(Storage);
  }
  QString ItemName(const TCommonBookmark* aItem, TBookmarkTreeDouble* aTree) const {
    if (aItem == nullptr) return u"null"_s;
    for (int I = 0; I < 3; ++I) {
      if (aTree != nullptr && aTree->Item(I) == aItem) return I == 0 ? u"root"_s : u"item %1"_s.arg(I);
    }
    return u"other"_s;
  }

  TDownloadManager& M;
  TReplyWindow Reply;
  const win::HWND W = Reply.Handle();
  TReplyWindow ControlWindow;
  TControlTargetDouble Control{ControlWindow.Handle()};
  alignas(std::max_align_t) std::byte Storage[64] = {};
  TURI NewsServer;
  // The bookmark trees the service object holds in the run with doubles.
  std::array<TBookmarkTreeDouble*, 4> Trees{};
};

// The rows of newsgroups.db and email.db.
std::vector<TFacadeRow> MessageDatabaseRows(TFacadeCase& F);
// The rows of signatures.db, contacts.db, feeds.db, the ping thread and those only
// the web bookmarks have.
std::vector<TFacadeRow> StoreDatabaseRows(TFacadeCase& F);

}  // namespace facade
