/*
 * Decides which message an owner of a resource element gets for an event, then sends it.
 * OwnerNoticeFor only chooses: from the event kind, the owner type and the facts it builds a
 * route, a message number and two parameters, and touches no owner. DeliverOwnerNotice acts on
 * that route. A pair that is not notified comes out as an empty notice with route None, so a
 * caller can deliver every result without testing it. Both steps need the same facts, because the
 * CompletedText route reads them again instead of the notice's parameters.
 */
#include "resources/elements/uOwnerNotices.h"

#include "resources/jobs/uJobSchedulerThread.h"

// The cast comes before the shift so that a job type of 128 or more does not reach an int's sign
// bit. The mask keeps high ID bits out of the job type: type 3 with ID 5 gives 0x03000005. IDs
// that differ only above the low 24 bits give the same value.
win::WPARAM JobNoticeWParam(quint8 aJobType, qint32 aResourceID) {
  return (static_cast<win::WPARAM>(aJobType) << 24) | (static_cast<quint32>(aResourceID) & 0xFFFFFF);
}

namespace {

TOwnerNotice Notice(TNoticeRoute aRoute, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return TOwnerNotice{aRoute, aMsg, aWParam, aLParam};
}

// The step through quint32 stops sign extension where WPARAM has 64 bits: ID -1 becomes
// 0xFFFFFFFF, not a value with all 64 bits set.
win::WPARAM ID(const TNoticeFacts& aFacts) { return static_cast<win::WPARAM>(static_cast<quint32>(aFacts.ResourceID)); }

// The job ID fills LParam whole, as WParam is already shared by job type and resource ID.
TOwnerNotice JobNotice(const TOwnerInfo& aOwner, const TNoticeFacts& aFacts, TNoticeRoute aRoute) {
  return Notice(aRoute, RESOURCE_FINISHED_JOB_MSG, JobNoticeWParam(aOwner.JobType, aFacts.ResourceID), aOwner.JobID);
}

}  // namespace

TOwnerNotice OwnerNoticeFor(TOwnerNoticeKind aKind, const TOwnerInfo& aOwner, const TNoticeFacts& aFacts) {
  const qint32 Type = aOwner.OwnerType;
  switch (aKind) {
    case TOwnerNoticeKind::ImageCompleted:
      if (Type == OWNER_TYPE_DOCUMENT) {
        // Independent bits, so the receiver must test each one: a background image that failed
        // gives 0x10100.
        const win::LPARAM Flags =
            (aFacts.IsBackground ? 0x10000 : 0) | (aFacts.Error ? 0x100 : 0) | (aFacts.LoadedFromObject ? 0x1 : 0);
        return Notice(TNoticeRoute::EngineThread, RESOURCE_FINISHED_DOC_MSG, ID(aFacts), Flags);
      }
      // These owners get a notice only while their owner object is set; the document branch above
      // makes no such test. Success and failure differ by message number, and LParam is nonzero
      // only for an error caused by the content limit.
      if ((Type == OWNER_TYPE_VCARDROW || Type == OWNER_TYPE_MEDIAPLAYER || Type == OWNER_TYPE_HTMLPANEL) &&
          aOwner.ResOwner != nullptr)
        return Notice(TNoticeRoute::Window, aFacts.Error ? RESOURCE_ERROR_PANEL_MSG : RESOURCE_COMPLETED_PANEL_MSG,
                      ID(aFacts), aFacts.Error && aFacts.ContentLimitExceeded ? kNoticeContentTooLarge : 0);
      return {};
    case TOwnerNoticeKind::ImageRepaint:
      if (Type == OWNER_TYPE_DOCUMENT) return Notice(TNoticeRoute::EngineThread, RESOURCE_FRAME_DOC_MSG, ID(aFacts), 0);
      if (Type == OWNER_TYPE_THREAD) return Notice(TNoticeRoute::Thread, RESOURCE_FRAME_THREAD_MSG, ID(aFacts), 0);
      // Every type other than document and thread lands here, including an owner whose type was
      // left at 0.
      return Notice(TNoticeRoute::Window, RESOURCE_FRAME_COMP_MSG, ID(aFacts), 0);
    case TOwnerNoticeKind::StyleCompleted:
      if (Type == OWNER_TYPE_DOCUMENT)
        return Notice(TNoticeRoute::EngineThread, EW_STYLE_FINISHED_MSG, ID(aFacts), aFacts.Error ? 1 : 0);
      return {};
    case TOwnerNoticeKind::TextCompleted:
      switch (Type) {
        // The message number stays 0 because this route posts nothing itself: delivery calls the
        // document with the ID and error from the facts.
        case OWNER_TYPE_DOCUMENT: return Notice(TNoticeRoute::CompletedText, 0, ID(aFacts), aFacts.Error ? 1 : 0);
        case OWNER_TYPE_MEDIAPLAYER:
          return Notice(TNoticeRoute::Window, RESOURCE_FINISHED_PLAYER_MSG, ID(aFacts), aFacts.Status);
        case OWNER_TYPE_THREAD: return JobNotice(aOwner, aFacts, TNoticeRoute::Thread);
        case OWNER_TYPE_HTMLPANEL:
          // The page ID sits above the status byte: page 2 with status 3 gives 0x203. Status is a
          // quint8, so it cannot run into the page bits.
          return Notice(TNoticeRoute::Window, aFacts.RsltCompMsg, ID(aFacts),
                        (static_cast<win::LPARAM>(aOwner.PageID) << 8) | aFacts.Status);
        default: return {};
      }
    case TOwnerNoticeKind::JobCompleted:
      return Type == OWNER_TYPE_THREAD ? JobNotice(aOwner, aFacts, TNoticeRoute::Thread) : TOwnerNotice{};
    case TOwnerNoticeKind::FileCompleted:
      if (Type == OWNER_TYPE_THREAD) return JobNotice(aOwner, aFacts, TNoticeRoute::Thread);
      // A dictionary owner gets the same job notice twice, once by each route.
      if (Type == OWNER_TYPE_DICTIONARY) return JobNotice(aOwner, aFacts, TNoticeRoute::ThreadAndWindow);
      return {};
    case TOwnerNoticeKind::NNTPListDone:
      return Type == OWNER_TYPE_NEWSPANEL ? Notice(TNoticeRoute::Thread, NNTP_LIST_DONE_MSG, ID(aFacts), 0)
                                          : TOwnerNotice{};
    case TOwnerNoticeKind::NNTPHeadersAvailable:
      return Type == OWNER_TYPE_NEWSPANEL ? Notice(TNoticeRoute::Thread, NNTP_HEADERS_AVAILABLE_MSG, ID(aFacts),
                                                   static_cast<win::LPARAM>(aFacts.Value))
                                          : TOwnerNotice{};
    case TOwnerNoticeKind::NNTPArticleDone:
      return Type == OWNER_TYPE_NEWSPANEL ? Notice(TNoticeRoute::Thread, NNTP_ARTICLE_DONE_MSG, ID(aFacts), 0)
                                          : TOwnerNotice{};
    case TOwnerNoticeKind::PostDone:
      return Type == OWNER_TYPE_EDITORPANEL ? Notice(TNoticeRoute::Thread, POST_TASK_DONE_MSG, ID(aFacts), 0)
                                            : TOwnerNotice{};
    case TOwnerNoticeKind::PostStatus:
      return Type == OWNER_TYPE_EDITORPANEL ? Notice(TNoticeRoute::Thread, POST_TASK_STATUS_MSG, ID(aFacts),
                                                     static_cast<win::LPARAM>(aFacts.Value))
                                            : TOwnerNotice{};
    case TOwnerNoticeKind::EmailConfigChecked:
      return Type == OWNER_TYPE_EMAILPANEL
                 ? Notice(TNoticeRoute::Window, EMAIL_CONFIG_CHECKED_MSG, ID(aFacts), aFacts.HasContents ? 1 : 0)
                 : TOwnerNotice{};
  }
  // Every case above returns, so only a value outside the enum gets here.
  return {};
}

// The results of the sends are dropped: a notice that could not be sent is neither repeated nor
// reported to the caller.
void DeliverOwnerNotice(const TOwnerInfo& aOwner, const TOwnerNotice& aNotice, const TNoticeFacts& aFacts) {
  switch (aNotice.Route) {
    case TNoticeRoute::None: break;
    case TNoticeRoute::Window: aOwner.SendCompMessage(aNotice.Msg, aNotice.WParam, aNotice.LParam); break;
    case TNoticeRoute::Thread: aOwner.SendThreadMessage(aNotice.Msg, aNotice.WParam, aNotice.LParam); break;
    case TNoticeRoute::EngineThread: aOwner.SendEWThreadMessage(aNotice.Msg, aNotice.WParam, aNotice.LParam); break;
    // The window is tried even when the thread message failed.
    case TNoticeRoute::ThreadAndWindow:
      aOwner.SendThreadMessage(aNotice.Msg, aNotice.WParam, aNotice.LParam);
      aOwner.SendCompMessage(aNotice.Msg, aNotice.WParam, aNotice.LParam);
      break;
    case TNoticeRoute::CompletedText:
      // An owner object that is not a document gives nullptr here, and the notice is dropped.
      if (IResourceDocument* Doc = aOwner.Document()) Doc->SetCompletedText(aFacts.ResourceID, aFacts.Error);
      break;
  }
}
