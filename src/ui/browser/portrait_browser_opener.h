#pragma once
// Opens the portrait browser for an officer editor when its portrait button asks, and hands the
// pick back to the editor. One browser at a time: asking again brings the open one forward.

#include <QObject>
#include <QPointer>

#include "ui/common/app_context.h"

namespace kestrix::ui {

class OfficerDocument;
class OfficerEditorWindow;
class PortraitBrowserWindow;

class PortraitBrowserOpener : public QObject {
    Q_OBJECT
  public:
    PortraitBrowserOpener(AppContext& ctx, OfficerDocument& document, OfficerEditorWindow& editor);

  private:
    void open();

    AppContext& ctx_;
    OfficerDocument& document_;
    OfficerEditorWindow& editor_;
    QPointer<PortraitBrowserWindow> browser_;
};

}  // namespace kestrix::ui
