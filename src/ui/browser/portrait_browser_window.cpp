/*
 * Shows one page of a portrait group as a grid of thumbnails, previews a picture beside the cursor
 * on hover, and sends the chosen picture's selection through portraitPicked before closing. The
 * combo box picks the group and the page buttons the page. showGroup and showPage set
 * currentGroup_ and currentPage_ and call drawPage, which fills the thumbnails from the portrait
 * shelf and clamps chosen_, the keyboard's thumbnail. The replace, export and restore actions act
 * on chosen_, reached through shortcuts, the menu button or a right click between thumbnails.
 * After a replace or restore, the shelf forgets the picture so it is decoded again.
 */
#include "ui/browser/portrait_browser_window.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/config/native_path.h"
#include "core/io/messages.h"
#include "core/portrait/picture_import.h"
#include "core/portrait/portrait_groups.h"
#include "imaging/import_image.h"
#include "ui/browser/browser_art.h"
#include "ui/browser/picture_import_dialog.h"
#include "ui/browser/portrait_preview_window.h"
#include "ui/common/art.h"
#include "ui/common/geometry.h"
#include "ui/common/text.h"

namespace kestrix::ui {

namespace {

// The number of thumbnails per row, which is also the step for Up and Down.
constexpr int kColumns = 8;
const QColor kEmptyThumbnail(0, 0, 64);
const QColor kChosenFrame(255, 222, 89);

// Thumbnail i in twips within the thumbnail area: columns 1800 apart from 360, rows 1920 apart
// from 240, each 1440×1800. For example, i = 9 is column 1, row 1, at (2160, 2160).
QRect ThumbnailTwips(int i) {
    return {360 + 1800 * (i % kColumns), 240 + 1920 * (i / kColumns), 1440, 1800};
}

}  // namespace

PortraitThumbnail::PortraitThumbnail(QWidget* parent) : QLabel(parent) {
    // Empty slots show only this background, since drawPage gives them a null pixmap.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kEmptyThumbnail);
    setPalette(pal);
    // Moves without a button pressed keep the preview beside the cursor.
    setMouseTracking(true);
}

// Repaints only when the state actually changes.
void PortraitThumbnail::setChosen(bool chosen) {
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    update();
}

void PortraitThumbnail::enterEvent(QEnterEvent* event) {
    // Enter and move carry global cursor positions, which the preview window follows.
    Q_EMIT entered(event->globalPosition().toPoint());
    QLabel::enterEvent(event);
}

void PortraitThumbnail::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT moved(event->globalPosition().toPoint());
    QLabel::mouseMoveEvent(event);
}

void PortraitThumbnail::leaveEvent(QEvent* event) {
    Q_EMIT left();
    QLabel::leaveEvent(event);
}

void PortraitThumbnail::mousePressEvent(QMouseEvent* event) {
    // Any button picks.
    Q_EMIT pressed();
    // Accepting keeps the press from reaching the thumbnail area.
    event->accept();
}

void PortraitThumbnail::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!chosen_)
        return;
    // Brighter and wider than the gold frames of the background, so that it stands out.
    QPainter p(this);
    p.setPen(QPen(kChosenFrame, 4));
    // The 4-pixel pen is centred on a rectangle inset by 2, so the whole stroke lies inside the
    // label.
    p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

// A tool window with only a title and a close button. It is deleted on close, so each opening from
// the opener builds a new window.
PortraitBrowserWindow::PortraitBrowserWindow(AppContext& ctx, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      portraits_(ctx.portraits()) {
    setObjectName(QStringLiteral("Form_CGBR"));
    setWindowTitle(QStringLiteral("CG一览"));
    setAttribute(Qt::WA_DeleteOnClose);
    FixClientTwips(this, 15180, 10890);
    SetBackground(this, BrowserWindowPicture(size()));

    groupList_ = new QComboBox(this);
    groupList_->setObjectName(QStringLiteral("Com_CG"));
    // Item order equals group index, since currentIndexChanged passes the index straight to
    // showGroup.
    for (const PortraitGroup& group : PortraitGroupTable::Groups())
        groupList_->addItem(FromUtf8(group.captionUtf8));
    groupList_->setGeometry(0, 0, Px(2655), Px(360) - 1);
    connect(groupList_, &QComboBox::currentIndexChanged, this, &PortraitBrowserWindow::showGroup);
    // Once a group is chosen the keyboard goes back to its thumbnails.
    connect(groupList_, &QComboBox::activated, this, [this] { thumbnailArea_->setFocus(); });

    static constexpr std::array<const char*, kPageButtons> kPageCaptions{"①", "②", "③",
                                                                         "④", "⑤", "⑥"};
    for (int k = 0; k < kPageButtons; ++k) {
        auto* button =
            new PictureButton(QString::fromUtf8(kPageCaptions[static_cast<std::size_t>(k)]), this);
        button->setObjectName(QStringLiteral("Cmd_CGPG(%1)").arg(k));
        button->setFont(PartFont(QStringLiteral("宋体"), 10.0, true));
        // Checkable so that drawPage can mark the current page.
        button->setCheckable(true);
        // The keyboard stays with the thumbnails.
        button->setFocusPolicy(Qt::NoFocus);
        // The buttons are 480 twips apart, starting at 2640, to the right of the combo box.
        PlaceTwips(button, 2640 + 480 * k, 0, 375, 375);
        connect(button, &QAbstractButton::clicked, this, [this, k] { showPage(k); });
        pageButtons_[static_cast<std::size_t>(k)] = button;
    }

    thumbnailArea_ = new QWidget(this);
    thumbnailArea_->setObjectName(QStringLiteral("Picture1"));
    thumbnailArea_->setFocusPolicy(Qt::StrongFocus);
    PlaceTwips(thumbnailArea_, 0, 360, 15000, 9900);
    std::vector<QRect> places;
    for (int i = 0; i < kThumbnails; ++i) {
        const QRect t = ThumbnailTwips(i);
        auto* thumbnail = new PortraitThumbnail(thumbnailArea_);
        thumbnail->setObjectName(QStringLiteral("CGBR(%1)").arg(i));
        PlaceTwips(thumbnail, t.x(), t.y(), t.width(), t.height());
        // The pixel geometries are gathered so that the area's background picture is drawn once,
        // around them.
        places.push_back(thumbnail->geometry());
        connect(thumbnail, &PortraitThumbnail::entered, this,
                [this, i](QPoint cursor) { showPreview(i, cursor); });
        // Moves and leaves act only for the thumbnail whose preview is showing. previewThumbnail_
        // is −1 when none is, so they then do nothing.
        connect(thumbnail, &PortraitThumbnail::moved, this, [this, i](QPoint cursor) {
            if (previewThumbnail_ == i)
                preview_->follow(cursor);
        });
        connect(thumbnail, &PortraitThumbnail::left, this, [this, i] {
            if (previewThumbnail_ == i)
                hidePreview();
        });
        connect(thumbnail, &PortraitThumbnail::pressed, this, [this, i] { pick(i); });
        // Any button on a thumbnail picks it, the right one too: no menu comes after the pick.
        thumbnail->setContextMenuPolicy(Qt::PreventContextMenu);
        thumbnails_[static_cast<std::size_t>(i)] = thumbnail;
    }
    SetBackground(thumbnailArea_, ThumbnailAreaPicture(thumbnailArea_->size(), places));
    // The picture menu of the thumbnail the keyboard is on: the menu key, or a right click
    // between the thumbnails.
    thumbnailArea_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(thumbnailArea_, &QWidget::customContextMenuRequested, this, [this] {
        // chosen_ is kept within the page by choose's callers. showPictureMenu ignores an empty
        // slot.
        QWidget* chosen = thumbnails_[static_cast<std::size_t>(chosen_)];
        showPictureMenu(chosen_, chosen->mapToGlobal(chosen->rect().center()));
    });
    // Focusing the window lands on the area. Keys the area ignores then propagate to
    // keyPressEvent.
    setFocusProxy(thumbnailArea_);

    preview_ = new PortraitPreviewWindow(this);
    // The picture actions, on the keyboard for the thumbnail it is on and in each thumbnail's menu.
    const struct {
        const char* caption;
        QKeySequence keys;
        bool (PortraitBrowserWindow::*run)(int);
    } actions[] = {
        {msg::kReplacePictureAction, QKeySequence(Qt::CTRL | Qt::Key_R),
         &PortraitBrowserWindow::replacePicture},
        {msg::kExportPictureAction, QKeySequence(Qt::CTRL | Qt::Key_E),
         &PortraitBrowserWindow::exportPicture},
        {msg::kRestorePictureAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
         &PortraitBrowserWindow::restorePicture},
    };
    for (const auto& a : actions) {
        auto* action = new QAction(QString::fromUtf8(a.caption), this);
        action->setShortcut(a.keys);
        // With this context, the shortcuts fire only while the focus is in this window or its
        // children.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Each action runs on chosen_ as it is when the action fires; the returned bool is
        // dropped. showPictureMenu sets chosen_ before the menu opens.
        connect(action, &QAction::triggered, this, [this, run = a.run] { (this->*run)(chosen_); });
        // Added to the window so its shortcut works without a menu being open.
        addAction(action);
        pictureActions_.push_back(action);
    }
    // The same menu for the mouse, beside the page buttons.
    auto* pictureMenu = new PictureButton(FromUtf8(msg::kPictureMenuButton), this);
    pictureMenu->setObjectName(QStringLiteral("Cmd_CGMenu"));
    pictureMenu->setFont(PartFont(QStringLiteral("宋体"), 10.0, true));
    pictureMenu->setFocusPolicy(Qt::NoFocus);
    // 2640 + 480·6 + 120 = 5640 twips, just past the last page button.
    PlaceTwips(pictureMenu, 2640 + 480 * kPageButtons + 120, 0, 1200, 375);
    connect(pictureMenu, &QAbstractButton::clicked, this, [this, pictureMenu] {
        // The menu opens under the button's bottom-left corner.
        showPictureMenu(chosen_, pictureMenu->mapToGlobal(QPoint(0, pictureMenu->height())));
    });
    // A picture changed on disk shows at once; a hidden browser draws its page when opened.
    connect(&portraits_, &PortraitShelf::picturesChanged, this, [this] {
        if (isVisible()) {
            // A showing preview may hold the old picture, so it is hidden before the redraw.
            hidePreview();
            drawPage();
        }
    });
}

PortraitBrowserWindow::~PortraitBrowserWindow() = default;

void PortraitBrowserWindow::open() {
    // Libraries that failed before get another try on each opening. The window then always starts
    // at group 0, page 0.
    portraits_.retryFailed();
    CenterOnScreen(this);
    show();
    raise();
    activateWindow();
    thumbnailArea_->setFocus();
    showGroup(0);
}

void PortraitBrowserWindow::showGroup(int group) {
    if (!PortraitGroupTable::IsValidGroup(group))
        return;
    hidePreview();
    currentGroup_ = group;
    if (groupList_->currentIndex() != group) {
        // The blocker stops currentIndexChanged from calling showGroup again.
        const QSignalBlocker quiet(groupList_);
        groupList_->setCurrentIndex(group);
    }
    const int pages = PortraitGroupTable::Group(group).Pages();
    // Page buttons beyond the group's page count are hidden; a two-page group shows only the first
    // two.
    for (int k = 0; k < kPageButtons; ++k)
        pageButtons_[static_cast<std::size_t>(k)]->setVisible(k < pages);
    currentPage_ = 0;
    chosen_ = 0;
    drawPage();
}

void PortraitBrowserWindow::showInScript(UiScript script) {
    // Every group keeps its own name; only its script changes.
    const auto& groups = PortraitGroupTable::Groups();
    // Bounded by both counts, so a list and table of different lengths stay in range.
    for (int i = 0; i < groupList_->count() && i < static_cast<int>(groups.size()); ++i)
        groupList_->setItemText(
            i, ScriptText(groups[static_cast<std::size_t>(i)].captionUtf8, script));
}

void PortraitBrowserWindow::showPage(int page) {
    // PageUp on the first page asks for −1 and PageDown on the last asks for Pages(); both are
    // ignored.
    if (page < 0 || page >= PortraitGroupTable::Group(currentGroup_).Pages())
        return;
    hidePreview();
    currentPage_ = page;
    drawPage();
}

void PortraitBrowserWindow::drawPage() {
    // A page decodes in one go, in milliseconds, and only its missing pictures: no other draw
    // can come between its thumbnails.
    const PortraitGroup& group = PortraitGroupTable::Group(currentGroup_);
    for (int k = 0; k < kPageButtons; ++k)
        pageButtons_[static_cast<std::size_t>(k)]->setChecked(k == currentPage_);
    for (int i = 0; i < kThumbnails; ++i) {
        PortraitThumbnail* thumbnail = thumbnails_[static_cast<std::size_t>(i)];
        const std::optional<std::int32_t> picture =
            PortraitGroupTable::PictureAt(currentGroup_, currentPage_, i);
        thumbnail->setPixmap(picture ? portraits_.picture(group.set, PortraitSize::Middle, *picture,
                                                          thumbnail->size())
                                     : QPixmap());
        thumbnail->setCursor(picture ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // chosen_ is kept on a filled slot. With 5 filled, 20 becomes 4. With none filled, max(0, −1)
    // keeps it at 0.
    choose(std::min(chosen_, std::max(0, filledThumbnails() - 1)));
    // Failures to open a library during this page's decodes are reported once, here.
    reportLibraryProblems();
}

int PortraitBrowserWindow::filledThumbnails() const {
    const PortraitGroup& group = PortraitGroupTable::Group(currentGroup_);
    // The page's first picture is counted from groupFirst. For example, with groupFirst 10,
    // groupLast 60 and 40 per page, page 1 starts at 50 and holds 11, which the clamp then bounds
    // by kThumbnails.
    const int first = group.groupFirst + PortraitGroup::kThumbnailsPerPage * currentPage_;
    return std::clamp(group.groupLast - first + 1, 0, kThumbnails);
}

void PortraitBrowserWindow::choose(int thumbnail) {
    // There is no range check here; callers pass a slot within the page.
    chosen_ = thumbnail;
    for (int i = 0; i < kThumbnails; ++i)
        thumbnails_[static_cast<std::size_t>(i)]->setChosen(i == chosen_);
}

void PortraitBrowserWindow::showPreview(int thumbnail, QPoint cursor) {
    const std::optional<std::int32_t> picture =
        PortraitGroupTable::PictureAt(currentGroup_, currentPage_, thumbnail);
    if (!picture)
        return;
    const PortraitSet set = PortraitGroupTable::Group(currentGroup_).set;
    std::array<QPixmap, 3> pictures;
    // k runs large, middle, small, matching PortraitSize, each fitted to its own preview box.
    for (int k = 0; k < 3; ++k) {
        pictures[static_cast<std::size_t>(k)] = portraits_.picture(
            set, static_cast<PortraitSize>(k), *picture, PortraitPreviewWindow::boxSize(k));
    }
    // The keyboard follows the mouse, so that Enter picks what the preview shows.
    choose(thumbnail);
    if (const std::vector<Problem> problems = portraits_.takeProblems(); !problems.empty()) {
        // The message takes the mouse; the next hover shows the preview.
        for (const Problem& problem : problems)
            ctx_.shell.problem(this, problem);
        return;
    }
    preview_->setPortrait(*picture, pictures);
    preview_->follow(cursor);
    // Remembering the thumbnail lets its moves and leave steer this preview. A return on problems
    // above leaves the old value.
    previewThumbnail_ = thumbnail;
    preview_->show();
}

void PortraitBrowserWindow::hidePreview() {
    // −1 makes every thumbnail's move and leave handlers ignore events.
    previewThumbnail_ = -1;
    preview_->hide();
}

void PortraitBrowserWindow::pick(int thumbnail) {
    const std::optional<std::int32_t> picture =
        PortraitGroupTable::PictureAt(currentGroup_, currentPage_, thumbnail);
    if (!picture)
        return;
    hidePreview();
    // The editor gets the group's selection value, not the raw picture index. close() then deletes
    // the window.
    Q_EMIT portraitPicked(PortraitGroupTable::SelectionOf(currentGroup_, *picture));
    close();
}

void PortraitBrowserWindow::reportLibraryProblems() {
    for (const Problem& problem : portraits_.takeProblems())
        ctx_.shell.problem(this, problem);
}

void PortraitBrowserWindow::keyPressEvent(QKeyEvent* event) {
    // The thumbnail area ignores keys, so they arrive here. Moves stay within the filled
    // thumbnails: from 3, Up gives −5 and is ignored; from 10 with 15 filled, Down gives 18 and is
    // ignored.
    const int filled = filledThumbnails();
    auto move = [&](int step) {
        const int to = chosen_ + step;
        if (to >= 0 && to < filled)
            choose(to);
    };
    switch (event->key()) {
        case Qt::Key_Left:
            move(-1);
            break;
        case Qt::Key_Right:
            move(1);
            break;
        case Qt::Key_Up:
            move(-kColumns);
            break;
        case Qt::Key_Down:
            move(kColumns);
            break;
        case Qt::Key_PageUp:
            showPage(currentPage_ - 1);
            break;
        case Qt::Key_PageDown:
            showPage(currentPage_ + 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pick(chosen_);
            break;
        case Qt::Key_Escape:
            close();
            break;
        default:
            QWidget::keyPressEvent(event);
            // Unhandled keys return before the accept, so they stay ignored.
            return;
    }
    event->accept();
}

void PortraitBrowserWindow::hideEvent(QHideEvent* event) {
    // The preview is its own window and would otherwise stay on screen.
    hidePreview();
    QWidget::hideEvent(event);
}

namespace {

// The large, middle and small library of a set, as native paths.
std::array<std::filesystem::path, 3> SetFiles(const PathSettings& paths, PortraitSet set) {
    // Main uses KaoLibPaths; any other set uses EditKaoLibPaths.
    const std::array<std::string, 3> files =
        set == PortraitSet::Main ? paths.KaoLibPaths() : paths.EditKaoLibPaths();
    return {NativePath(files[0]), NativePath(files[1]), NativePath(files[2])};
}

}  // namespace

// Gives nullopt for an empty slot. Otherwise it hides the preview, since every action then opens a
// dialog.
std::optional<PortraitPicture> PortraitBrowserWindow::actionPicture(int thumbnail) {
    const std::optional<std::int32_t> index =
        PortraitGroupTable::PictureAt(currentGroup_, currentPage_, thumbnail);
    if (!index)
        return std::nullopt;
    hidePreview();
    return PortraitPicture{PortraitGroupTable::Group(currentGroup_).set, *index};
}

bool PortraitBrowserWindow::writeSet(const PortraitPicture& picture,
                                     const std::function<Outcome<>(std::size_t)>& write) {
    // Stops at the first size that fails and reports only that problem.
    bool written = true;
    for (std::size_t k = 0; k < 3 && written; ++k) {
        if (const Outcome<> done = write(k); !done) {
            ctx_.shell.problem(this, done.problem());
            written = false;
        }
    }
    // What was written shows at once, also when a later size failed.
    portraits_.forgetPicture(picture.set, picture.index);
    return written;
}

void PortraitBrowserWindow::showPictureMenu(int thumbnail, QPoint global) {
    if (!PortraitGroupTable::PictureAt(currentGroup_, currentPage_, thumbnail))
        return;
    hidePreview();
    // The actions use chosen_, so the menu's thumbnail is chosen first. exec blocks until the menu
    // closes.
    choose(thumbnail);
    QMenu menu(this);
    menu.addActions(pictureActions_);
    menu.exec(global);
}

bool PortraitBrowserWindow::replacePicture(int thumbnail) {
    const std::optional<PortraitPicture> picture = actionPicture(thumbnail);
    if (!picture)
        return false;
    const PortraitSet set = picture->set;
    const auto files = SetFiles(ctx_.paths, set);
    // Every size is checked before the player chooses an image, and before anything is written.
    std::array<PictureTexture, 3> where;
    // A picture missing from any of the three files stops the replace before any file dialog. The
    // first failure is reported, wrapped in kPictureNotReplaced.
    for (std::size_t k = 0; k < files.size(); ++k) {
        const Outcome<PictureTexture> found = FindPictureTexture(files[k], picture->index);
        if (!found) {
            ctx_.shell.problem(this, Because(msg::kPictureNotReplaced, found.problem()));
            return false;
        }
        where[k] = *found;
    }
    const QString chosen =
        ctx_.shell.openFile(this, FromUtf8(msg::kReplacePictureTitle),
                            FromUtf8(msg::kImageFilesFilter).arg(ImportImageFilters().join(' ')));
    // An empty name means the player cancelled.
    if (chosen.isEmpty())
        return false;
    const Outcome<QImage> image = ReadImportImage(PathOfText(chosen));
    if (!image) {
        ctx_.shell.problem(this, image.problem());
        return false;
    }
    PictureImportDialog dialog(*image, where, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const std::array<RgbaImage, 3> pictures = dialog.pictures();
    // into points at the dialog's pictures, which stay alive until ImportPictures returns.
    std::array<PictureInto, 3> into;
    for (std::size_t k = 0; k < files.size(); ++k)
        into[k] = {files[k], &pictures[k]};
    // All three sizes are written here. writeSet then reports only the first failure among the
    // outcomes.
    const std::vector<Outcome<>> done = ImportPictures(into, picture->index);
    return writeSet(*picture, [&](std::size_t k) { return done[k]; });
}

bool PortraitBrowserWindow::exportPicture(int thumbnail) {
    const std::optional<PortraitPicture> picture = actionPicture(thumbnail);
    if (!picture)
        return false;
    const PortraitSet set = picture->set;
    const PortraitLibrary* large = portraits_.library(set, PortraitSize::Large);
    // A library that could not be opened gives no size, and its opening problem is reported.
    const std::optional<ImageSizeEntry> size = large ? large->SizeOf(picture->index) : std::nullopt;
    if (!size) {
        reportLibraryProblems();
        return false;
    }
    const QString target =
        ctx_.shell.saveFile(this, FromUtf8(msg::kExportPictureTitle), QStringLiteral("PNG (*.png)"),
                            QStringLiteral("CG_%1.png").arg(picture->index));
    if (target.isEmpty())
        return false;
    // Drawn at its stored width and height, so the PNG is the large picture at its own size.
    const QPixmap drawn = portraits_.picture(set, PortraitSize::Large, picture->index,
                                             QSize(size->width, size->height));
    // A null drawing and a failed save end in the same write problem.
    if (drawn.isNull() || !drawn.save(target, "PNG")) {
        ctx_.shell.problem(this,
                           Problem{msg::kPngNotWritten, PathOfText(target), {}, ProblemKind::Io});
        return false;
    }
    return true;
}

bool PortraitBrowserWindow::restorePicture(int thumbnail) {
    const std::optional<PortraitPicture> picture = actionPicture(thumbnail);
    if (!picture)
        return false;
    const PortraitSet set = picture->set;
    const auto files = SetFiles(ctx_.paths, set);
    // Every file is checked before the player is asked, so a restore that cannot work is refused
    // without a question.
    for (const auto& file : files) {
        if (const Outcome<> checked = CheckPictureRestore(file, picture->index); !checked) {
            ctx_.shell.problem(this, checked.problem());
            return false;
        }
    }
    if (!ctx_.shell.question(this, FromUtf8(msg::kRestorePictureAction),
                             FromUtf8(msg::kRestorePictureQuestion).arg(picture->index)))
        return false;
    // RestorePicture runs one size at a time. After a failure, the remaining sizes are left as
    // they are.
    return writeSet(*picture,
                    [&](std::size_t k) { return RestorePicture(files[k], picture->index); });
}

}  // namespace kestrix::ui
