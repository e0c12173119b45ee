// The portrait browser Form_CGBR and its preview Form_3CGBR, driven headless on the test game with
// portrait libraries built here: every picture is one flat colour that names its set and index, so
// a thumbnail shows which picture it drew.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "core/config/load_path.h"
#include "core/config/native_path.h"
#include "core/encoding/encoding.h"
#include "core/io/messages.h"
#include "core/officer/portrait_numbers.h"
#include "core/portrait/library_writer.h"
#include "core/portrait/portrait_library.h"
#include "support/bytes.h"
#include "support/game_context.h"
#include "support/tables.h"
#include "ui/browser/portrait_browser_window.h"
#include "ui/browser/portrait_preview_window.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/run/officer_editor_run.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;

namespace {

// The colour word of a picture: its index, with the top bits set for the extended set.
std::uint16_t ColourWord(PortraitSet set, int index) {
    // Extended indices stay below 0x800 (1100 pictures), so the XOR sets the top five bits without
    // touching the index bits, and no extended word equals a main one.
    return static_cast<std::uint16_t>(index ^ (set == PortraitSet::Extended ? 0xF800 : 0));
}

// The colour word is read as 5-6-5 bits. Main index 39 (binary 100111) gives red 0, green 1 and
// blue 7 before Expand5 and Expand6 widen them.
QColor PictureColour(PortraitSet set, int index) {
    const unsigned c = ColourWord(set, index);
    return QColor(Expand5(c >> 11), Expand6((c >> 5) & 63), Expand5(c & 31));
}

// `count` pictures of 8 x 4 texels, each one row of blocks of its flat colour.
Bytes FlatLibrary(PortraitSet set, int count) {
    std::vector<LibraryPicture> pictures;
    for (int i = 0; i < count; ++i) {
        LibraryPicture p;
        p.width = 8;
        p.height = 4;
        p.format = kBlockTextureFormat;
        // Every block gets the colour word in bytes 8 and 9, low byte first. The other bytes stay
        // zero, so each picture decodes to one flat colour.
        p.data.resize(16 * kTextureBlockBytes);  // side 64: 16 blocks a row, indices 0
        const std::uint16_t c = ColourWord(set, i);
        for (std::size_t b = 0; b < p.data.size(); b += kTextureBlockBytes) {
            p.data[b + 8] = static_cast<std::uint8_t>(c);
            p.data[b + 9] = static_cast<std::uint8_t>(c >> 8);
        }
        pictures.push_back(std::move(p));
    }
    return BuildPortraitLibrary(pictures);
}

// The test game with the six libraries: 1600 main and 1100 extended pictures.
struct BrowserGame : test::GameContext {
    // Every main library gets the same 1600 pictures and every extended one the same 1100. A
    // picture's colour therefore depends only on its set and index, not on which file it came
    // from.
    BrowserGame() {
        for (const std::string& file : ctx.paths.KaoLibPaths())
            test::WriteBytes(NativePath(file), FlatLibrary(PortraitSet::Main, 1600));
        for (const std::string& file : ctx.paths.EditKaoLibPaths())
            test::WriteBytes(NativePath(file), FlatLibrary(PortraitSet::Extended, 1100));
    }
};

// A missing control is named in the log before the test dereferences the null pointer, so a crash
// points at the control's name.
template <class T = QWidget>
T* Child(QWidget& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (!child)
        qWarning() << "no control" << name;
    return child;
}

// Thumbnails are found by object name: "CGBR(0)" is the first place on the page.
PortraitThumbnail* Thumbnail(QWidget& browser, int i) {
    return Child<PortraitThumbnail>(browser, QStringLiteral("CGBR(%1)").arg(i));
}

// The pictures are flat, so the centre pixel is enough to identify them, whatever the scaling of
// the thumbnail or box.
QColor CentreColour(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The events are sent directly, without a real cursor, so hovering works headless. The point (5,
// 5) lies inside any thumbnail.
void Enter(QWidget* widget) {
    const QPointF inside(5, 5);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &enter);
}

void Leave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// isVisibleTo counts the buttons the browser shows, even when the window itself is not on screen.
// Each true adds 1.
int VisiblePageButtons(QWidget& browser) {
    int visible = 0;
    for (int k = 0; k < PortraitBrowserWindow::kPageButtons; ++k)
        visible += Child(browser, QStringLiteral("Cmd_CGPG(%1)").arg(k))->isVisibleTo(&browser);
    return visible;
}

// A browser opened on its own, as the editor opens it.
QPointer<PortraitBrowserWindow> OpenBrowser(AppContext& ctx) {
    // The browser has no parent and is held by a QPointer, which clears when a pick or Escape
    // destroys the window. Tests that end without a pick delete it themselves.
    auto* browser = new PortraitBrowserWindow(ctx, nullptr);
    browser->open();
    return browser;
}

}  // namespace

class PortraitBrowserTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Comparing against an empty QString makes a failed load print the problem text as the
    // mismatch.
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    void opensAtTheFirstGroupWithItsPages() {
        BrowserGame game;
        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        QCOMPARE(browser->windowTitle(), QStringLiteral("CG一览"));
        auto* groups = Child<QComboBox>(*browser, "Com_CG");
        // 17 groups. Index 12 is the first extended group, which is why the picking test uses
        // group > 11 for the extended set.
        QCOMPARE(groups->count(), 17);
        QCOMPARE(groups->itemText(12), QStringLiteral("追加①"));
        QCOMPARE(groups->currentIndex(), 0);
        // The first group fills six pages, and its sixth button is labelled ⑥.
        QCOMPARE(VisiblePageButtons(*browser), 6);
        QCOMPARE(Child<QAbstractButton>(*browser, "Cmd_CGPG(5)")->text(), QStringLiteral("⑥"));
        // Only the page on screen is decoded.
        QCOMPARE(browser->portraits().decodeCount(), 40);
        // One page is 40 thumbnails, 0 to 39, all decoded on opening. The last one shows main
        // picture 39.
        QCOMPARE(CentreColour(Thumbnail(*browser, 39)->pixmap()),
                 PictureColour(PortraitSet::Main, 39));
        // A clean opening puts up no message.
        QVERIFY(game.shell.shown.empty());
        delete browser;
    }

    // group, page, thumbnail → the picture shown (-1: empty), the selection a pick gives, the
    // number the record stores and the preview's caption.
    void pagesThumbnailsAndPicks_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("thumbnail");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("caption");
        // Group 4 ends on page 6 at thumbnail 31. Its last page holds 32 pictures, from 1160 to
        // 1191.
        QTest::newRow("史实武将⑤ page 6 first")
            << 4 << 6 << 5 << 0 << 1160 << 1160 << 1160 << "CG:1160";
        QTest::newRow("史实武将⑤ page 6 thumbnail 31")
            << 4 << 6 << 5 << 31 << 1191 << 1191 << 1191 << "CG:1191";
        QTest::newRow("史实武将⑤ page 6 thumbnail 32 empty")
            << 4 << 6 << 5 << 32 << -1 << -1 << -1 << "";
        // PK追加二 is one page of 11 pictures, 1391 to 1401, so its twelfth place is empty.
        QTest::newRow("PK追加二 first") << 11 << 1 << 0 << 0 << 1391 << 1391 << 1391 << "CG:1391";
        QTest::newRow("PK追加二 eleventh")
            << 11 << 1 << 0 << 10 << 1401 << 1401 << 1401 << "CG:1401";
        QTest::newRow("PK追加二 twelfth empty") << 11 << 1 << 0 << 11 << -1 << -1 << -1 << "";
        // The selection keeps the picture number, but the stored number differs: here 1578 is
        // stored as 8160.
        QTest::newRow("登录武将 page 5 first")
            << 9 << 5 << 4 << 0 << 1578 << 1578 << 8160 << "CG:1578";
        QTest::newRow("登录武将 page 5 last")
            << 9 << 5 << 4 << 19 << 1597 << 1597 << 8179 << "CG:1597";
        QTest::newRow("登录武将 page 5 thumbnail 20 empty")
            << 9 << 5 << 4 << 20 << -1 << -1 << -1 << "";
        // In the extended groups the selection is the picture index plus 1700: 285 gives 1985, and
        // 1099 gives 2799.
        QTest::newRow("追加② page 2 thumbnail 5")
            << 13 << 6 << 1 << 5 << 285 << 1985 << 1985 << "CG:285";
        QTest::newRow("追加⑤ last") << 16 << 4 << 3 << 19 << 1099 << 2799 << 2799 << "CG:1099";
        QTest::newRow("姬 thumbnail 0") << 5 << 1 << 0 << 0 << 1317 << 1317 << 4000 << "CG:1317";
        QTest::newRow("文化人 thumbnail 3")
            << 6 << 1 << 0 << 3 << 1344 << 1344 << 5004 << "CG:1344";
        QTest::newRow("PK追加一 moved picture")
            << 10 << 4 << 0 << 6 << 1198 << 1198 << 1219 << "CG:1198";
    }

    void pagesThumbnailsAndPicks() {
        QFETCH(int, group);
        QFETCH(int, pages);
        QFETCH(int, page);
        QFETCH(int, thumbnail);
        QFETCH(int, picture);
        QFETCH(int, selection);
        QFETCH(int, stored);
        QFETCH(QString, caption);

        BrowserGame game;
        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        Child<QComboBox>(*browser, "Com_CG")->setCurrentIndex(group);
        QCOMPARE(browser->currentGroup(), group);
        QCOMPARE(VisiblePageButtons(*browser), pages);
        QTest::mouseClick(Child(*browser, QStringLiteral("Cmd_CGPG(%1)").arg(page)),
                          Qt::LeftButton);
        QCOMPARE(browser->currentPage(), page);

        // Combo index 12 and above are the extended groups.
        const PortraitSet set = group > 11 ? PortraitSet::Extended : PortraitSet::Main;
        PortraitThumbnail* place = Thumbnail(*browser, thumbnail);
        PortraitPreviewWindow& preview = browser->preview();
        // The spy is attached before the hover so that it counts every pick this row makes.
        QSignalSpy picks(browser.data(), &PortraitBrowserWindow::portraitPicked);
        Enter(place);
        if (picture < 0) {
            // Empty and inert: no picture, no preview, no pick.
            QVERIFY(place->pixmap().isNull());
            QVERIFY(!preview.isVisible());
            // A press on an empty place must not pick or close, so the browser is still there and
            // is deleted here.
            QTest::mousePress(place, Qt::LeftButton);
            QCOMPARE(picks.count(), 0);
            QVERIFY(browser->isVisible());
            delete browser;
            return;
        }
        // The thumbnail's colour names the picture drawn, so this proves the set and index behind
        // the place.
        QCOMPARE(CentreColour(place->pixmap()), PictureColour(set, picture));

        // The preview comes with the hover and goes when the cursor leaves.
        QVERIFY(preview.isVisible());
        QCOMPARE(Child<QLabel>(preview, "lb_CGNUM")->text(), caption);
        // The preview has three boxes, PIC3(0) to PIC3(2). Each must have its box size and show
        // the same picture.
        for (int k = 0; k < 3; ++k) {
            const QPixmap shown =
                Child<QLabel>(preview, QStringLiteral("PIC3(%1)").arg(k))->pixmap();
            QCOMPARE(shown.size(), PortraitPreviewWindow::boxSize(k));
            QCOMPARE(CentreColour(shown), PictureColour(set, picture));
        }
        Leave(place);
        QVERIFY(!preview.isVisible());

        Enter(place);
        // The press comes after a fresh Enter, because the Leave above took the preview away.
        QTest::mousePress(place, Qt::RightButton);  // any button picks
        QCOMPARE(picks.count(), 1);
        // The first argument of the first emitted signal is the picked selection.
        const std::int32_t picked = picks.at(0).at(0).value<std::int32_t>();
        QCOMPARE(picked, selection);
        QCOMPARE(StoredPortraitNumber(picked), std::optional<std::int32_t>(stored));
        QVERIFY(!preview.isVisible());
        // QTRY_VERIFY runs the event loop until the QPointer clears, so a deletion posted for
        // later is also seen.
        QTRY_VERIFY(browser.isNull());  // the pick closes the browser
    }

    void movingBetweenThumbnailsMovesThePreview() {
        BrowserGame game;
        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        Enter(Thumbnail(*browser, 0));
        // The preview tracks the index of the hovered thumbnail, not only whether something is
        // hovered.
        QCOMPARE(browser->preview().index(), 0);
        // Straight to the next one: its leave and enter arrive in that order.
        Leave(Thumbnail(*browser, 0));
        Enter(Thumbnail(*browser, 1));
        QVERIFY(browser->preview().isVisible());
        QCOMPARE(browser->preview().index(), 1);
        // A late leave of the first one does not take the second one's preview away.
        Leave(Thumbnail(*browser, 0));
        QVERIFY(browser->preview().isVisible());
        // A page change takes it away.
        QTest::mouseClick(Child(*browser, "Cmd_CGPG(1)"), Qt::LeftButton);
        QVERIFY(!browser->preview().isVisible());
        delete browser;
    }

    void pagesAlreadySeenAreNotDecodedAgain() {
        BrowserGame game;
        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        browser->showPage(1);
        // Page 1 adds its 40 pictures to the 40 decoded on opening.
        QCOMPARE(browser->portraits().decodeCount(), 80);
        browser->showPage(0);
        browser->showGroup(11);  // PK追加二: 11 pictures
        // Going back to page 0 decodes nothing. Group 11 adds only its 11 pictures: 80 + 11 = 91.
        QCOMPARE(browser->portraits().decodeCount(), 91);
        browser->showGroup(0);
        // Returning to group 0 reuses page 0's decoded pictures, so the count stays at 91 and
        // thumbnail 3 still draws.
        QCOMPARE(browser->portraits().decodeCount(), 91);
        QCOMPARE(CentreColour(Thumbnail(*browser, 3)->pixmap()),
                 PictureColour(PortraitSet::Main, 3));
        delete browser;
    }

    void keyboardChoosesPagesAndPicks() {
        BrowserGame game;
        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        QSignalSpy picks(browser.data(), &PortraitBrowserWindow::portraitPicked);
        QWidget* area = Child(*browser, "Picture1");
        // The keyboard works on the area Picture1, and the first thumbnail starts out chosen.
        QCOMPARE(browser->chosenThumbnail(), 0);
        QVERIFY(Thumbnail(*browser, 0)->chosen());
        QTest::keyClick(area, Qt::Key_PageUp);  // no page before the first
        QCOMPARE(browser->currentPage(), 0);
        QTest::keyClick(area, Qt::Key_PageDown);
        QTest::keyClick(area, Qt::Key_PageDown);
        QCOMPARE(browser->currentPage(), 2);
        QTest::keyClick(area, Qt::Key_Left);  // nothing left of the first
        QTest::keyClick(area, Qt::Key_Up);    // nothing above the first row
        QCOMPARE(browser->chosenThumbnail(), 0);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(area, Qt::Key_Right);
        QTest::keyClick(area, Qt::Key_Down);
        // Three steps right give 3, and one row down gives 11, so a row holds 8 thumbnails.
        QCOMPARE(browser->chosenThumbnail(), 11);
        QVERIFY(Thumbnail(*browser, 11)->chosen());
        QVERIFY(!Thumbnail(*browser, 0)->chosen());
        QTest::keyClick(area, Qt::Key_Return);
        QCOMPARE(picks.count(), 1);
        // The picked number is page 2 times 40 plus the chosen place, in group 0 whose pictures
        // start at 0.
        QCOMPARE(picks.at(0).at(0).value<std::int32_t>(), 80 + 11);
        QTRY_VERIFY(browser.isNull());
    }

    void keyboardStaysOnFilledThumbnails() {
        BrowserGame game;
        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        QWidget* area = Child(*browser, "Picture1");
        // A group chosen in the list hands the keyboard back to the thumbnails.
        browser->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(browser));
        auto* groups = Child<QComboBox>(*browser, "Com_CG");
        groups->setFocus();
        QTest::keyClick(groups, Qt::Key_Down);
        QCOMPARE(browser->currentGroup(), 1);
        // QTRY_COMPARE because the focus moves back to the area only once the event loop runs.
        QTRY_COMPARE(QApplication::focusWidget(), area);
        browser->showGroup(4);  // 史实武将⑤
        for (int i = 0; i < 39; ++i)
            QTest::keyClick(area, Qt::Key_Right);
        QCOMPARE(browser->chosenThumbnail(), 39);
        // Page 6 has 32 pictures: the choice moves back onto the last one.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(area, Qt::Key_PageDown);
        QCOMPARE(browser->currentPage(), 5);
        // Five PageDowns reach page 5, the last, and the sixth does nothing. Place 39 does not
        // exist on a page of 32, so the choice falls to 31.
        QCOMPARE(browser->chosenThumbnail(), 31);
        QTest::keyClick(area, Qt::Key_Right);
        QTest::keyClick(area, Qt::Key_Down);
        // Neither right nor down leaves the last filled place.
        QCOMPARE(browser->chosenThumbnail(), 31);
        // Escape closes without a pick.
        QSignalSpy picks(browser.data(), &PortraitBrowserWindow::portraitPicked);
        QTest::keyClick(area, Qt::Key_Escape);
        QTRY_VERIFY(browser.isNull());
        QCOMPARE(picks.count(), 0);
    }

    void aDamagedLibraryIsNamedOnceAndTheRestWorks() {
        BrowserGame game;
        const std::string middle = game.ctx.paths.KaoLibPaths()[1];
        Bytes damaged = FlatLibrary(PortraitSet::Main, 1600);
        // Only the four bytes at offset 4 change. The file keeps its full length and its picture
        // data.
        test::Poke32(damaged, 4, 0);  // no pictures
        test::WriteBytes(NativePath(middle), damaged);

        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        // The damaged library is reported at opening, with a stop icon, no title and its native
        // path in the text.
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        const Message& said = game.shell.shown[0];
        QCOMPARE(said.icon, MsgIcon::Stop);
        QCOMPARE(said.title, QString());
        QVERIFY(said.text.startsWith(FromUtf8(msg::kPortraitLibraryNotOpened)));
        QVERIFY(said.text.contains(FromUtf8(NativePath(middle).string())));
        // The first thumbnail stays empty rather than drawing garbage.
        QVERIFY(Thumbnail(*browser, 0)->pixmap().isNull());

        // Other pages and groups of the same library say nothing more; the extended set draws.
        browser->showPage(1);
        browser->showGroup(5);
        browser->showGroup(12);
        // Still one message after changing page and groups, including groups that read the damaged
        // file.
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QCOMPARE(CentreColour(Thumbnail(*browser, 0)->pixmap()),
                 PictureColour(PortraitSet::Extended, 0));

        // The preview of a main picture shows the large and small ones, and a pick still counts.
        browser->showGroup(5);
        QSignalSpy picks(browser.data(), &PortraitBrowserWindow::portraitPicked);
        Enter(Thumbnail(*browser, 2));
        QVERIFY(browser->preview().isVisible());
        PortraitPreviewWindow& preview = browser->preview();
        QCOMPARE(CentreColour(Child<QLabel>(preview, "PIC3(0)")->pixmap()),
                 PictureColour(PortraitSet::Main, 1319));
        // The first box shows main picture 1319, and the second stays empty.
        QVERIFY(Child<QLabel>(preview, "PIC3(1)")->pixmap().isNull());
        QTest::mousePress(Thumbnail(*browser, 2), Qt::LeftButton);
        QCOMPARE(picks.count(), 1);
        QCOMPARE(picks.at(0).at(0).value<std::int32_t>(), 1319);
        // Hovering and picking near the damaged library add no message.
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QTRY_VERIFY(browser.isNull());

        // The next opening names it again.
        browser = OpenBrowser(game.ctx);
        // The once-only rule holds per opening: a new browser reports the same file again.
        QCOMPARE(game.shell.shown.size(), std::size_t{2});
        delete browser;
    }

    void aMissingLargeLibraryIsNamedAtTheFirstHover() {
        BrowserGame game;
        const std::string large = game.ctx.paths.EditKaoLibPaths()[0];
        std::filesystem::remove(NativePath(large));
        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        browser->showGroup(12);
        // Removing the file is not noticed at opening or when the extended group is shown, only
        // when a preview first needs it.
        QVERIFY(game.shell.shown.empty());
        Enter(Thumbnail(*browser, 0));
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        QVERIFY(game.shell.shown[0].text.contains(FromUtf8(NativePath(large).string())));
        // Reading the missing file must not create it.
        QVERIFY(!std::filesystem::exists(NativePath(large)));  // not created
        Leave(Thumbnail(*browser, 0));
        Enter(Thumbnail(*browser, 0));
        QVERIFY(browser->preview().isVisible());
        QVERIFY(Child<QLabel>(browser->preview(), "PIC3(0)")->pixmap().isNull());
        // The second hover shows the preview with an empty first box and no further message.
        QCOMPARE(game.shell.shown.size(), std::size_t{1});
        delete browser;
    }

    // A thumbnail's picture replaced from an image file through the import dialog, exported as
    // PNG and restored: every size of the set changes and is shown at once, and comes back.
    void aPictureIsReplacedExportedAndRestored() {
        BrowserGame game;
        QPointer<PortraitBrowserWindow> browser = OpenBrowser(game.ctx);
        const fs::path png = game.game.root() / "face.png";
        // A 64 x 32 yellow image; the export below comes back as 8 x 4, the picture's own size.
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(QColor(255, 255, 0));
        QVERIFY(image.save(QString::fromStdString(png.string()), "PNG"));
        const QColor before = PictureColour(PortraitSet::Main, 0);
        QCOMPARE(CentreColour(Thumbnail(*browser, 0)->pixmap()), before);

        // The scripted shell answers the file question. The zero-delay timer fires inside the
        // import dialog's modal loop and accepts it, so replacePicture can return.
        game.shell.fileAnswers = {QString::fromStdString(png.string())};
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        QVERIFY(browser->replacePicture(0));
        QCOMPARE(CentreColour(Thumbnail(*browser, 0)->pixmap()), QColor(255, 255, 0));
        // Every main library gets a .bak copy, matching the replacement changing every size of the
        // set.
        for (const std::string& file : game.ctx.paths.KaoLibPaths())
            QVERIFY(fs::exists(NativePath(file + ".bak")));

        const fs::path exported = game.game.root() / "CG_0.png";
        game.shell.fileAnswers = {QString::fromStdString(exported.string())};
        QVERIFY(browser->exportPicture(0));
        const QImage written(QString::fromStdString(exported.string()));
        // The export writes the picture at its stored 8 x 4 size with the new yellow colour.
        QCOMPARE(written.size(), QSize(8, 4));
        QCOMPARE(written.pixelColor(4, 2), QColor(255, 255, 0));

        // The restore asks a question first, answered yes here. Its closing message mentions 恢复.
        game.shell.questionAnswers = {true};
        QVERIFY(browser->restorePicture(0));
        QCOMPARE(CentreColour(Thumbnail(*browser, 0)->pixmap()), before);
        QVERIFY(game.shell.shown.back().text.contains(QStringLiteral("恢复")));
        delete browser;
    }

    void thePickShowsInTheEditorAndIsStoredByModify() {
        BrowserGame game;
        // An editor run on the test game, with slot 0 as the officer shown.
        auto run = OfficerEditorRun::Open(game.ctx, {});
        QVERIFY(run);
        OfficerEditorWindow& editor = run->editor();
        run->document().setCurrentSlot(0);

        QTest::mousePress(Child(editor, "Pic_CG(0)"), Qt::LeftButton);
        QTest::mouseRelease(Child(editor, "Pic_CG(0)"), Qt::LeftButton);
        QPointer<PortraitBrowserWindow> browser =
            editor.findChild<PortraitBrowserWindow*>("Form_CGBR");
        QVERIFY(browser);
        QVERIFY(browser->isVisible());
        // Asking again brings the same browser forward.
        QTest::mousePress(Child(editor, "Pic_CG(0)"), Qt::LeftButton);
        QTest::mouseRelease(Child(editor, "Pic_CG(0)"), Qt::LeftButton);
        // The second press leaves one browser child of the editor, not two.
        QCOMPARE(editor.findChildren<PortraitBrowserWindow*>().size(), 1);

        Child<QComboBox>(*browser, "Com_CG")->setCurrentIndex(5);  // 姬
        QTest::mousePress(Thumbnail(*browser, 0), Qt::LeftButton);
        QTRY_VERIFY(browser.isNull());
        // Picking closes the browser, and the editor's picture shows main picture 1317 at once.
        QCOMPARE(CentreColour(Child<QLabel>(editor, "CG_PIC")->pixmap()),
                 PictureColour(PortraitSet::Main, 1317));

        game.shell.questionAnswers = {true};
        QTest::mouseClick(Child(editor, "Pic_YN(0)"), Qt::LeftButton);
        // Modify, confirmed yes, stores 4000 for picture 1317, the number the 姬 row of the picking
        // data gives.
        QCOMPARE(run->document().table().slots[0].record.portraitNumber, 4000);
    }
};

// QTEST_MAIN creates the application the windows need and runs every private slot as a test. The
// .moc include supplies the Q_OBJECT code of this class.
QTEST_MAIN(PortraitBrowserTest)
#include "test_portrait_browser.moc"
