/*
 * Answers questions about the spot a context menu was opened on, with a separate runtime call
 * behind each answer. The wrapper takes its own reference when built and has no way to swap it, so
 * one wrapper serves one target for its whole life. Nothing can be changed through it. The link
 * address, link text, source and selection come in pairs, where the Has method tells whether the
 * matching text is there to be read.
 */
#include "webview2/uWVCoreWebView2ContextMenuTarget.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

TCoreWebView2ContextMenuTarget::TCoreWebView2ContextMenuTarget(ICoreWebView2ContextMenuTarget* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2ContextMenuTarget>::Retain(aBaseIntf)) {}
TCoreWebView2ContextMenuTarget::~TCoreWebView2ContextMenuTarget() = default;

// Names one category only, so do not derive the other answers from it: an image inside a link can
// have a link address and a source address at once.
TWVMenuTargetKind TCoreWebView2ContextMenuTarget::Kind() const {
  return wvcall::Read("TCoreWebView2ContextMenuTarget.Kind", FBaseIntf, &ICoreWebView2ContextMenuTarget::get_Kind);
}
bool TCoreWebView2ContextMenuTarget::IsEditable() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuTarget.IsEditable", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_IsEditable);
}
// Tells whether the click was in the top document or in a frame inside it. For the main frame,
// FrameUri gives the same address as PageUri.
bool TCoreWebView2ContextMenuTarget::IsRequestedForMainFrame() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuTarget.IsRequestedForMainFrame", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_IsRequestedForMainFrame);
}
wvstring TCoreWebView2ContextMenuTarget::PageUri() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuTarget.PageUri", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_PageUri);
}
wvstring TCoreWebView2ContextMenuTarget::FrameUri() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuTarget.FrameUri", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_FrameUri);
}
// Ask this before LinkUri, which returns its text alone, with no separate sign that there was no
// link.
bool TCoreWebView2ContextMenuTarget::HasLinkUri() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuTarget.HasLinkUri", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_HasLinkUri);
}
wvstring TCoreWebView2ContextMenuTarget::LinkUri() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuTarget.LinkUri", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_LinkUri);
}
// A question of its own, not implied by HasLinkUri: check it before LinkText even when a link
// address is known.
bool TCoreWebView2ContextMenuTarget::HasLinkText() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuTarget.HasLinkText", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_HasLinkText);
}
wvstring TCoreWebView2ContextMenuTarget::LinkText() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuTarget.LinkText", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_LinkText);
}
// Concerns elements that load their content from an address, such as images, audio and video; for
// a link, use HasLinkUri.
bool TCoreWebView2ContextMenuTarget::HasSourceUri() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuTarget.HasSourceUri", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_HasSourceUri);
}
wvstring TCoreWebView2ContextMenuTarget::SourceUri() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuTarget.SourceUri", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_SourceUri);
}
// Check this before SelectionText, which does not itself say whether anything was selected.
bool TCoreWebView2ContextMenuTarget::HasSelection() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuTarget.HasSelection", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_HasSelection);
}
wvstring TCoreWebView2ContextMenuTarget::SelectionText() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuTarget.SelectionText", FBaseIntf,
                          &ICoreWebView2ContextMenuTarget::get_SelectionText);
}
