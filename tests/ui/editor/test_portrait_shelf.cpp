// The run's one portrait shelf: every window draws through it, and a picture changed on disk is
// drawn afresh in all of them after one call.

#include <QLabel>
#include <QTableView>
#include <QtTest>

#include "core/officer/portrait_numbers.h"
#include "core/portrait/library_writer.h"
#include "editor_game.h"
#include "support/tables.h"
#include "ui/browser/portrait_browser_window.h"
#include "ui/editor/officer_editor_window.h"
#include "ui/list/officer_list_window.h"

using namespace kestrix;
using namespace kestrix::ui;
using namespace kestrix::ui::test_editor;

namespace {

// `count` plain 32 x 32 pictures of one colour, but picture `odd`, which has its own body.
Bytes FlatLibrary(int count, int odd, QColor common, QColor oddColour) {
    const auto body = [](QColor c) {
        std::vector<std::uint8_t> data(12);
        for (int i = 0; i < 64 * 64; ++i) {
            data.push_back(static_cast<std::uint8_t>(c.blue()));
            data.push_back(static_cast<std::uint8_t>(c.green()));
            data.push_back(static_cast<std::uint8_t>(c.red()));
            data.push_back(0);
        }
        return data;
    };
    std::vector<LibraryPicture> pictures(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        LibraryPicture& p = pictures[static_cast<std::size_t>(i)];
        p.width = 32;
        p.height = 32;
        if (i == 0 || i == odd)
            p.data = body(i == odd ? oddColour : common);
        else
            p.sameDataAs = 0;
    }
    return BuildPortraitLibrary(pictures);
}

void WriteLibraries(Game& game, int odd, QColor oddColour) {
    for (std::size_t k = 0; k < 3; ++k) {
        test::WriteBytes(game.folder / "grp" / kMainLibraries[k],
                         FlatLibrary(1700, odd, Qt::red, oddColour));
        test::WriteBytes(game.folder / "grp" / kExtendedLibraries[k],
                         FlatLibrary(1100, odd, Qt::red, oddColour));
    }
}

QColor Centre(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

class PortraitShelfTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    void aChangedPictureIsDrawnAfreshInEveryView() {
        // Officer 0 wears the picture of the browser's first thumbnail, so the editor, the grid
        // and the browser all show it, each in its own size.
        const std::int32_t shared = *PortraitGroupTable::PictureAt(0, 0, 0);
        Game game(false);
        WriteLibraries(game, shared, Qt::red);
        {
            OfficerDocument document(kEditionJP,
                                     {game.editData(), game.folder / "BUSHOU", ProgramFolder()});
            QVERIFY(document.load().ok());
            OfficerForm form = document.workspace().DefaultForm();
            form.names = {Utf8ToCp936("甲"), Utf8ToCp936("一")};
            form.selectedPortrait = shared;
            QVERIFY(document.add(form).ok());
            QVERIFY(document.saveAll().ok());
        }
        auto run = OfficerEditorRun::Open(game.ctx, MakeDockedListWindow);
        auto* grid = run->listWindow()->findChild<QTableView*>(QStringLiteral("MFLX"));
        grid->selectionModel()->select(
            grid->model()->index(0, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        auto* browser = new PortraitBrowserWindow(game.ctx, nullptr);
        browser->open();

        const auto shown = [&] {
            return std::array<QColor, 3>{
                Centre(Child<QLabel>(run->editor(), "CG_PIC")->pixmap()),
                Centre(grid->model()->index(0, 1).data(Qt::DecorationRole).value<QPixmap>()),
                Centre(Child<QLabel>(*browser, "CGBR(0)")->pixmap())};
        };
        const std::array<QColor, 3> red{QColor(Qt::red), QColor(Qt::red), QColor(Qt::red)};
        QCOMPARE(shown(), red);
        const int decoded = game.ctx.portraits().decodeCount();

        // Drawing again decodes nothing, whoever asks.
        browser->showPage(0);
        QCOMPARE(game.ctx.portraits().decodeCount(), decoded);

        WriteLibraries(game, shared, Qt::blue);
        game.ctx.portraits().forgetPicture(PortraitSet::Main, shared);
        const std::array<QColor, 3> blue{QColor(Qt::blue), QColor(Qt::blue), QColor(Qt::blue)};
        QCOMPARE(shown(), blue);
        // Only that picture was drawn again: three views, three sizes.
        QCOMPARE(game.ctx.portraits().decodeCount(), decoded + 3);
        browser->close();
    }
};

QTEST_MAIN(PortraitShelfTest)
#include "test_portrait_shelf.moc"
