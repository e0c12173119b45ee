#pragma once
// A small game folder for the officer editor's window tests, and helpers to reach its controls
// by their control names.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QtTest>

#include "core/config/program_folder.h"
#include "core/encoding/unicode.h"
#include "demo/demo_game.h"
#include "support/bytes.h"
#include "support/temp_folder.h"
#include "ui/common/app_context.h"
#include "ui/common/scripted_shell.h"
#include "ui/editor/officer_document.h"
#include "ui/run/officer_editor_run.h"

namespace kestrix::ui::test_editor {

namespace fs = std::filesystem;
using namespace kestrix;
using namespace kestrix::ui;

inline const char* const kMainLibraries[] = {"KAO_l.N13", "KAO_M.N13", "KAO_s.N13"};
inline const char* const kExtendedLibraries[] = {"EDIT_KAO_l.N13", "EDIT_KAO_M.n13",
                                                 "EDIT_KAO_s.N13"};

// A game folder: the six portrait libraries (one picture each, so nearly every portrait draws
// empty), an exchange folder and, when asked, an edit-data file of two officers.
struct Game {
    test::TempFolder folder;
    ScriptedShell shell;
    AppContext ctx{shell, ProgramFolder()};

    explicit Game(bool withOfficers = true) {
        for (int size = 0; size < 3; ++size) {
            const auto k = static_cast<std::size_t>(size);
            test::WriteBytes(folder / "grp" / kMainLibraries[k],
                             demo::PortraitLibraryFile(demo::PortraitSet::Main, 1, size));
            test::WriteBytes(folder / "grp" / kExtendedLibraries[k],
                             demo::PortraitLibraryFile(demo::PortraitSet::Extended, 1, size));
        }
        fs::create_directories(folder / "BUSHOU");
        const std::string root = folder.path().string() + "/";
        ctx.paths.GamePath = root;
        ctx.paths.EditKaoPath = root;
        ctx.paths.WjDatPath = root + "EDATA000.13q";
        ctx.paths.BushouFolder = root + "BUSHOU/";
        ctx.pathsLoaded = true;
        if (withOfficers)
            writeOfficers();
    }

    fs::path editData() const { return folder / "EDATA000.13q"; }

    // 甲一: a woman, 浪人, voice 11, favouring officer 339; 乙二: the opening values.
    void writeOfficers() {
        OfficerDocument document(kEditionJP, {editData(), folder / "BUSHOU", ProgramFolder()});
        QVERIFY(document.load().ok());
        OfficerForm first = document.workspace().DefaultForm();
        first.names = {Utf8ToCp936("甲"), Utf8ToCp936("一")};
        first.selectedGender = 0;
        first.selectedStatus = 3;
        first.selectedVoice = 11;
        first.selectedOrigin = 5;
        first.related[kFavouredBox].number = "339";
        first.biography = {Utf8ToCp936("一行"), "", "", ""};
        QVERIFY(document.add(first).ok());
        OfficerForm second = document.workspace().DefaultForm();
        second.names = {Utf8ToCp936("乙"), Utf8ToCp936("二")};
        QVERIFY(document.add(second).ok());
        QVERIFY(document.saveAll().ok());
    }
};

// A list window stand-in: a top-level window with its follow box.
inline DockedListWindow MakeList(AppContext&, OfficerDocument&) {
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("Form2"));
    list->resize(215, 400);
    auto* follow = new QCheckBox(QStringLiteral("自动跟随"), list);
    follow->setObjectName(QStringLiteral("CKAuto"));
    follow->setChecked(true);
    return {list, [follow] { return follow->isChecked(); }, {}};
}

template <class T = QWidget>
T* Child(QWidget& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (!child)
        qWarning() << "no control" << name;
    return child;
}

inline QString Text(QWidget& window, const QString& name) {
    return Child(window, name)->property("text").toString();
}

inline void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Child(window, name), Qt::LeftButton);
}

// A typed key carrying text, as a keyboard or an input method delivers it.
inline void Type(QWidget* widget, const QString& text, int key = Qt::Key_unknown) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

}  // namespace kestrix::ui::test_editor
