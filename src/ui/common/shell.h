#pragma once
// Everything a window asks of the desktop around it goes through a Shell: message boxes, the
// folder and file dialogs, starting another program, the cursor position and ending the program.
// Windows take a Shell& instead of calling QMessageBox or QProcess themselves, so that a test can
// run them headless with a ScriptedShell that answers the questions and records what was shown.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <filesystem>

#include "core/io/problem.h"

class QWidget;

namespace kestrix::ui {

enum class MsgIcon { None, Information, Warning, Stop, Question };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct Message {
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;

    friend bool operator==(const Message&, const Message&) = default;
};

class Shell {
  public:
    virtual ~Shell() = default;

    // Shows a modal message box over `parent` (may be null) and returns the button pressed.
    virtual MsgAnswer message(QWidget* parent, const Message& message) = 0;

    // A folder chosen by the user, as a native path; empty when cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& title) = 0;
    // A file chosen by the user, as a native path; empty when cancelled. `filter` is Qt's
    // "Name (pattern pattern)" form.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& filter) = 0;
    // A file to write, chosen by the user, as a native path; empty when cancelled. The dialog
    // opens on `suggested` (a file name) and asks before it replaces an existing file.
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& filter,
                             const QString& suggested) = 0;

    // One of `items` chosen by the user from a list under `label`: its index, or -1 when
    // cancelled.
    virtual int chooseItem(QWidget* parent, const QString& title, const QString& label,
                           const QStringList& items) = 0;

    // One line of text typed by the user under `label`, starting as `initial`; a null QString
    // when cancelled.
    virtual QString askText(QWidget* parent, const QString& title, const QString& label,
                            const QString& initial) = 0;

    // Starts a program without waiting for it; false when it could not be started.
    virtual bool startDetached(const std::filesystem::path& program) = 0;

    // The cursor position on the screen, in pixels.
    virtual QPoint cursorPos() = 0;

    // Ends the program at once, without saving anything. The caller returns straight after.
    virtual void quit() = 0;

    // Shorthands for the four kinds of box the windows show.
    bool question(QWidget* parent, const QString& title,
                  const QString& text);  // Yes/No: true on Yes
    void information(QWidget* parent, const QString& title, const QString& text);
    void warning(QWidget* parent, const QString& title, const QString& text);
    void error(QWidget* parent, const QString& title, const QString& text);  // stop icon
    // OK only, no icon.
    void notice(QWidget* parent, const QString& title, const QString& text);
    // A problem's whole text: a full table as news, anything else as an error.
    void problem(QWidget* parent, const Problem& problem, const QString& title = QString());
};

// The real desktop: QMessageBox, QFileDialog, QProcess, QCursor, QCoreApplication.
class QtShell final : public Shell {
  public:
    MsgAnswer message(QWidget* parent, const Message& message) override;
    QString chooseFolder(QWidget* parent, const QString& title) override;
    QString openFile(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& filter,
                     const QString& suggested) override;
    int chooseItem(QWidget* parent, const QString& title, const QString& label,
                   const QStringList& items) override;
    QString askText(QWidget* parent, const QString& title, const QString& label,
                    const QString& initial) override;
    bool startDetached(const std::filesystem::path& program) override;
    QPoint cursorPos() override;
    void quit() override;
};

// The title of message boxes that name none: the program's name, as the platform gives it.
QString ProgramTitle();

// The Zad program file in a program folder.
std::filesystem::path ZadProgram(const std::filesystem::path& programFolder);

// Starts Zad from the program folder without waiting for it. When it is missing or cannot be
// started the user is told so (with the path looked for) and false is returned.
bool StartZad(Shell& shell, QWidget* parent, const std::filesystem::path& programFolder);

}  // namespace kestrix::ui
