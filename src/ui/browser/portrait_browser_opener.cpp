#include "ui/browser/portrait_browser_opener.h"

#include "ui/browser/portrait_browser_window.h"
#include "ui/editor/officer_editor_window.h"

namespace kestrix::ui {

PortraitBrowserOpener::PortraitBrowserOpener(AppContext& ctx, OfficerEditorWindow& editor)
    : ctx_(ctx), editor_(editor) {
    connect(&editor_, &OfficerEditorWindow::portraitBrowserRequested, this,
            &PortraitBrowserOpener::open);
}

void PortraitBrowserOpener::open() {
    if (browser_) {
        browser_->raise();
        browser_->activateWindow();
        return;
    }
    // A child of the editor: it stays above it and goes with it.
    browser_ = new PortraitBrowserWindow(ctx_, &editor_);
    connect(browser_, &PortraitBrowserWindow::portraitPicked, this, [this](std::int32_t selection) {
        editor_.setPortrait(selection);
        editor_.raise();
        editor_.activateWindow();
    });
    browser_->open();
}

}  // namespace kestrix::ui
