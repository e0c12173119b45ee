// The officer document: every command on the workspace tells the windows what it changed, and a
// refused command tells them nothing.

#include <QSignalSpy>
#include <QtTest>

#include "core/config/program_folder.h"
#include "core/encoding/encoding.h"
#include "core/encoding/unicode.h"
#include "support/tables.h"
#include "support/temp_folder.h"
#include "ui/editor/officer_document.h"

using namespace kestrix;
using namespace kestrix::ui;
namespace fs = std::filesystem;

class OfficerDocumentTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QCOMPARE(QString::fromStdString(test::LoadProgramTables()), QString()); }

    // The spies are attached before load, so the signals that load itself emits are counted too.
    void commandsSignalWhatChanged() {
        const test::TempFolder dir("document");
        const fs::path folder = dir.path();
        OfficerDocument document(kEditionJP,
                                 {folder / "EDATA000.13q", folder / "BUSHOU", ProgramFolder()});
        QSignalSpy table(&document, &OfficerDocument::tableChanged);
        QSignalSpy modified(&document, &OfficerDocument::modifiedChanged);
        QSignalSpy slot(&document, &OfficerDocument::currentSlotChanged);
        QSignalSpy script(&document, &OfficerDocument::scriptChanged);

        QVERIFY(document.load().ok());
        // Loading announces a new table once but leaves the modified flag unsignalled, since
        // nothing has changed yet.
        QCOMPARE(table.count(), 1);
        QCOMPARE(modified.count(), 0);

        // Adding one officer changes the table and turns the modified flag on, so each spy counts
        // one more signal.
        QVERIFY(document.add(document.workspace().DefaultForm()).ok());
        QCOMPARE(table.count(), 2);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.last().at(0).toBool(), true);

        // Refused: nothing changed, nothing said.
        QVERIFY(!document.deleteRow(5).ok());
        // The table has one officer, so deleting row 5 fails and both counts stay at 2 and 1.
        QCOMPARE(table.count(), 2);
        QCOMPARE(modified.count(), 1);

        document.setCurrentSlot(0);
        QCOMPARE(slot.count(), 1);  // already there, and picked again
        // -1 is taken as a slot, meaning none, and it signals like any other pick.
        document.setCurrentSlot(-1);
        QCOMPARE(slot.count(), 2);
        QCOMPARE(document.currentSlot(), -1);

        // Saving turns the modified flag back to false, which is the second modified signal, and
        // writes the edit-data file.
        QVERIFY(document.saveAll().ok());
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.last().at(0).toBool(), false);
        QVERIFY(fs::exists(folder / "EDATA000.13q"));

        // Setting the same script twice signals only once: an unchanged script is not announced.
        document.setScript(UiScript::BIG);
        document.setScript(UiScript::BIG);
        QCOMPARE(script.count(), 1);
    }

    void exchangeFilesSignalTheFolderAndTheImport() {
        const test::TempFolder dir("document");
        const fs::path folder = dir.path();
        // The exchange folder is created before load, so the export below has somewhere to write.
        fs::create_directories(folder / "BUSHOU");
        OfficerDocument document(kEditionJP,
                                 {folder / "EDATA000.13q", folder / "BUSHOU", ProgramFolder()});
        QVERIFY(document.load().ok());
        // These spies start after load, so only the exchange commands are counted.
        QSignalSpy listed(&document, &OfficerDocument::exchangeFolderChanged);
        QSignalSpy imported(&document, &OfficerDocument::exchangeImported);

        const OfficerForm form = document.workspace().DefaultForm();
        // exportPath returns a result that is checked with ok() and read with *, and the file it
        // names is then written by exportTo.
        const auto path = document.exportPath(form, false);
        QVERIFY(path.ok());
        QVERIFY(document.exportTo(form, *path).ok());
        QCOMPARE(listed.count(), 1);
        QCOMPARE(document.exchangeFiles(), std::vector<std::string>{"新武将.13P"});

        QVERIFY(document.importExchange("新武将.13P").ok());
        QCOMPARE(imported.count(), 1);
        // A file that is not in the folder fails to import and emits nothing, so the count stays
        // at 1.
        QVERIFY(!document.importExchange("none.13P").ok());
        QCOMPARE(imported.count(), 1);

        // Deleting the file signals the folder a second time and leaves the listing empty.
        QVERIFY(document.deleteExchangeFile("新武将.13P").ok());
        QCOMPARE(listed.count(), 2);
        QVERIFY(document.exchangeFiles().empty());
    }
};

QTEST_MAIN(OfficerDocumentTest)
#include "test_officer_document.moc"
