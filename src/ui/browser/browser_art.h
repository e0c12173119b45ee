#pragma once
// The background pictures of the portrait browser, drawn by code in the program's lacquer and
// gold: the night-blue thumbnail area with a frame for every thumbnail place, the parchment around
// it, and the lacquer panel of the preview with frames for its three portraits.

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <vector>

namespace kestrix::ui {

// `places`: the thumbnail boxes, in pixels of the area.
QPixmap ThumbnailAreaPicture(QSize size, const std::vector<QRect>& places);

// The browser window under its group list, page buttons and thumbnail area, of which only narrow
// strips show: plain parchment in a lacquer rule.
QPixmap BrowserWindowPicture(QSize size);

// `boxes`: the portrait boxes, in pixels of the preview.
QPixmap PreviewPicture(QSize size, const std::vector<QRect>& boxes);

}  // namespace kestrix::ui
