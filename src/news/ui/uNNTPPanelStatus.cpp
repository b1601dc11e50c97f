#include "news/ui/uNNTPPanelStatus.h"

#include <array>

#include "i18n/uTranslations.h"
#include "news/uNNTPMessages.h"

namespace {

constexpr int kNetworkErrorSlot = 1044;
constexpr int kDatabaseErrorSlot = 1045;
constexpr int kErrorCodeSlot = 200;
// The status text of task bit n is in slot 1048 + n.
constexpr int kFirstStatusSlot = 1048;

constexpr std::array<TNNTPErrorInfo, kNNTPErrorCount> kErrors{{
    {278, kDatabaseErrorSlot, NNTP_TASK_ARTICLE},
    {279, kDatabaseErrorSlot, NNTP_TASK_REMOVE_ARTICLES},
    {280, kDatabaseErrorSlot, NNTP_TASK_EMPTY_TRASH},
    {281, kDatabaseErrorSlot, NNTP_TASK_REMOVE_ARTICLES},
    {282, kDatabaseErrorSlot, NNTP_TASK_MOVE_ARTICLES},
    {283, kNetworkErrorSlot, NNTP_TASK_NEWSGROUPS},
    {284, kNetworkErrorSlot, NNTP_TASK_HEADERS},
    {285, kDatabaseErrorSlot, NNTP_TASK_SUBSCRIPTIONS},
    {286, kNetworkErrorSlot, NNTP_TASK_ARTICLE},
    {287, 297, NNTP_TASK_NEWSGROUPS},
    {288, 298, NNTP_TASK_HEADERS},
    {289, 299, NNTP_TASK_ARTICLE},
    {290, 300, NNTP_TASK_HEADERS},
    {291, kDatabaseErrorSlot, NNTP_TASK_ADD_FOLDER},
    {292, kDatabaseErrorSlot, NNTP_TASK_DELETE_FOLDER},
    {293, kDatabaseErrorSlot, NNTP_TASK_TRASH_FOLDER},
    {294, kDatabaseErrorSlot, NNTP_TASK_RENAME_FOLDER},
    {295, kDatabaseErrorSlot, NNTP_TASK_MOVE_FOLDER},
    {425, kDatabaseErrorSlot, NNTP_TASK_LOAD_SIGNATURES},
    {426, kDatabaseErrorSlot, NNTP_TASK_SAVE_SIGNATURES},
    {428, kDatabaseErrorSlot, NNTP_TASK_SAVE_ARTFLAGS},
    {429, kDatabaseErrorSlot, NNTP_TASK_LOAD_ARTFLAGS},
    {296, kDatabaseErrorSlot, NNTP_TASK_TOGGLE_FLAGS},
}};

constexpr std::array<int, NNTP_TASK_COUNT> kStatusOrder{
    NNTP_TASK_HEADERS,         NNTP_TASK_NEWSGROUPS,      NNTP_TASK_ARTICLE,         NNTP_TASK_SUBSCRIPTIONS,
    NNTP_TASK_LOCAL_FOLDERS,   NNTP_TASK_REMOVE_ARTICLES, NNTP_TASK_MOVE_ARTICLES,   NNTP_TASK_EMPTY_TRASH,
    NNTP_TASK_ADD_FOLDER,      NNTP_TASK_DELETE_FOLDER,   NNTP_TASK_TRASH_FOLDER,    NNTP_TASK_RENAME_FOLDER,
    NNTP_TASK_MOVE_FOLDER,     NNTP_TASK_TOGGLE_FLAGS,    NNTP_TASK_LOAD_SIGNATURES, NNTP_TASK_SAVE_SIGNATURES,
    NNTP_TASK_LOAD_ARTFLAGS,   NNTP_TASK_SAVE_ARTFLAGS};

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

bool NNTPErrorInfo(int aCode, TNNTPErrorInfo& aInfo) {
  if (aCode < 1 || aCode > kNNTPErrorCount) return false;
  aInfo = kErrors[size_t(aCode - 1)];
  return true;
}

QString NNTPErrorText(int aCode) {
  TNNTPErrorInfo Info{};
  if (!NNTPErrorInfo(aCode, Info)) return {};
  return T(Info.TextSlot) + QStringLiteral("\r\n(") + T(kErrorCodeSlot) + QStringLiteral(" : ") +
         QString::number(aCode) + QLatin1Char(')');
}

QString NNTPErrorTitle(int aCode) {
  TNNTPErrorInfo Info{};
  return NNTPErrorInfo(aCode, Info) ? T(Info.CaptionSlot) : QString();
}

int NNTPErrorTaskBit(int aCode) {
  TNNTPErrorInfo Info{};
  return NNTPErrorInfo(aCode, Info) ? Info.TaskBit : -1;
}

int NNTPStatusTaskBit(quint32 aTasks) {
  for (const int Bit : kStatusOrder)
    if ((aTasks & (1u << Bit)) != 0) return Bit;
  return -1;
}

QString NNTPStatusText(quint32 aTasks) {
  const int Bit = NNTPStatusTaskBit(aTasks);
  return Bit < 0 ? QString() : T(kFirstStatusSlot + Bit);
}

int NNTPReplyTaskBit(win::UINT aReply) {
  switch (aReply) {
    case NNTP_LIST_DONE_MSG:
      return NNTP_TASK_NEWSGROUPS;
    case SIGNATURES_LOADED_MSG:
      return NNTP_TASK_LOAD_SIGNATURES;
    case SIGNATURES_SAVED_MSG:
      return NNTP_TASK_SAVE_SIGNATURES;
    case NNTP_ARTFLAGS_LOADED_MSG:
      return NNTP_TASK_LOAD_ARTFLAGS;
    case NNTP_ARTFLAGS_SAVED_MSG:
      return NNTP_TASK_SAVE_ARTFLAGS;
    case NNTP_HEADERS_AVAILABLE_MSG:
      return NNTP_TASK_HEADERS;
    case NNTP_ARTICLE_DONE_MSG:
      return NNTP_TASK_ARTICLE;
    case NNTP_SUBSCRIPTIONS_LOADED_MSG:
      return NNTP_TASK_SUBSCRIPTIONS;
    case NNTP_LOCAL_FOLDERS_LOADED_MSG:
      return NNTP_TASK_LOCAL_FOLDERS;
    case NNTP_LOCAL_ARTICLES_REMOVED_MSG:
      return NNTP_TASK_REMOVE_ARTICLES;
    case NNTP_LOCAL_ARTICLES_MOVED_MSG:
      return NNTP_TASK_MOVE_ARTICLES;
    case NNTP_TRASH_EMPTIED_MSG:
      return NNTP_TASK_EMPTY_TRASH;
    case NNTP_FOLDER_ADDED_MSG:
      return NNTP_TASK_ADD_FOLDER;
    case NNTP_FOLDER_DELETED_MSG:
      return NNTP_TASK_DELETE_FOLDER;
    case NNTP_FOLDER_TRASHED_MSG:
      return NNTP_TASK_TRASH_FOLDER;
    case NNTP_FOLDER_RENAMED_MSG:
      return NNTP_TASK_RENAME_FOLDER;
    case NNTP_FOLDER_MOVED_MSG:
      return NNTP_TASK_MOVE_FOLDER;
    case NNTP_FLAGS_TOGGLED_MSG:
      return NNTP_TASK_TOGGLE_FLAGS;
    default:
      return -1;
  }
}
