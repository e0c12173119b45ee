/*
 * Connects an officer editor to at most one portrait browser. The editor's request opens the
 * browser or brings it forward, the document's script changes relabel its groups, and a pick goes
 * to the editor's setPortrait.
 */
#include "ui/browser/portrait_browser_opener.h"

#include "ui/browser/portrait_browser_window.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"

namespace kestrix::ui {

PortraitBrowserOpener::PortraitBrowserOpener(AppContext& ctx, OfficerDocument& document,
                                             OfficerEditorWindow& editor)
    : ctx_(ctx), document_(document), editor_(editor) {
    connect(&editor_, &OfficerEditorWindow::portraitBrowserRequested, this,
            &PortraitBrowserOpener::open);
    // The QPointer turns null once the browser is deleted on close, so a script change with no
    // browser does nothing.
    connect(&document_, &OfficerDocument::scriptChanged, this, [this](UiScript script) {
        if (browser_)
            browser_->showInScript(script);
    });
}

void PortraitBrowserOpener::open() {
    if (browser_) {
        browser_->raise();
        browser_->activateWindow();
        return;
    }
    // A child of the editor: it stays above it and goes with it.
    browser_ = new PortraitBrowserWindow(ctx_, &editor_);
    // The browser starts in the document's current script; later changes arrive through
    // scriptChanged.
    browser_->showInScript(document_.script());
    connect(browser_, &PortraitBrowserWindow::portraitPicked, this, [this](std::int32_t selection) {
        editor_.setPortrait(selection);
        editor_.raise();
        editor_.activateWindow();
    });
    browser_->open();
}

}  // namespace kestrix::ui
