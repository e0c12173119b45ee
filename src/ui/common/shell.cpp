/*
 * Implements the Shell shorthands on top of message(), the Qt-backed QtShell, and the helpers that
 * locate and start Zad. Each shorthand builds a Message and hands it to whichever message() the
 * concrete shell provides, so a ScriptedShell records the same Message values a QtShell would
 * show. QtShell wraps modal Qt dialogs and maps their results to the Shell conventions: empty or
 * null strings and -1 for cancel. StartZad checks that the file exists before asking the shell to
 * start it, and reports either failure through shell.error.
 */
#include "ui/common/shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <system_error>

#include "core/io/messages.h"
#include "ui/common/text.h"

namespace kestrix::ui {

bool Shell::question(QWidget* parent, const QString& title, const QString& text) {
    return message(parent, {title, text, MsgIcon::Question, MsgButtons::YesNo}) == MsgAnswer::Yes;
}

void Shell::information(QWidget* parent, const QString& title, const QString& text) {
    message(parent, {title, text, MsgIcon::Information, MsgButtons::Ok});
}

void Shell::warning(QWidget* parent, const QString& title, const QString& text) {
    message(parent, {title, text, MsgIcon::Warning, MsgButtons::Ok});
}

void Shell::error(QWidget* parent, const QString& title, const QString& text) {
    message(parent, {title, text, MsgIcon::Stop, MsgButtons::Ok});
}

void Shell::notice(QWidget* parent, const QString& title, const QString& text) {
    message(parent, {title, text, MsgIcon::None, MsgButtons::Ok});
}

// Built with the default Ok buttons; a problem of kind Full gets the information icon, and every
// other kind the stop icon.
void Shell::problem(QWidget* parent, const Problem& problem, const QString& title) {
    message(parent, {title, QString::fromStdString(problem.Text()),
                     problem.kind == ProblemKind::Full ? MsgIcon::Information : MsgIcon::Stop});
}

MsgAnswer QtShell::message(QWidget* parent, const Message& m) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (m.icon) {
        case MsgIcon::None:
            break;
        case MsgIcon::Information:
            icon = QMessageBox::Information;
            break;
        case MsgIcon::Warning:
            icon = QMessageBox::Warning;
            break;
        case MsgIcon::Stop:
            icon = QMessageBox::Critical;
            break;
        case MsgIcon::Question:
            icon = QMessageBox::Question;
            break;
    }
    // Ok is the starting value, so a message with Ok buttons gets a single button.
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (m.buttons == MsgButtons::YesNo)
        buttons = QMessageBox::Yes | QMessageBox::No;
    else if (m.buttons == MsgButtons::YesNoCancel)
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(icon, m.title, m.text, buttons, parent);
    // A single-button box returns Ok however it is closed.
    if (m.buttons == MsgButtons::Ok) {
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.exec();
        return MsgAnswer::Ok;
    }
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    if (m.buttons == MsgButtons::YesNoCancel) {
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
        // Only the three-way box gets an explicit escape button, so Esc there yields Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        default:
            // Closing a three-way box by its frame or Esc is the safe answer: nothing happens.
            return m.buttons == MsgButtons::YesNoCancel ? MsgAnswer::Cancel : MsgAnswer::No;
    }
}

QString QtShell::chooseFolder(QWidget* parent, const QString& title) {
    // ShowDirsOnly limits the dialog to folders; the start folder is left to Qt.
    return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
}

QString QtShell::openFile(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString QtShell::saveFile(QWidget* parent, const QString& title, const QString& filter,
                          const QString& suggested) {
    // suggested goes in Qt's start-directory argument, where a file name preselects that file.
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

int QtShell::chooseItem(QWidget* parent, const QString& title, const QString& label,
                        const QStringList& items) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    // Every item in view at once: the player compares them before choosing.
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    // Wide enough for the longest item and tall enough for all of them, within the screen: a long
    // list scrolls rather than pushing the buttons off the screen.
    const QFontMetrics metrics(dialog.font());
    // Width starts as the widest label line or item, measured in the dialog's font.
    int width = 0;
    for (const QString& line : label.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    for (const QString& item : items)
        width = std::max(width, metrics.horizontalAdvance(item));
    // Two text lines per item plus a fixed 110 pixels: with a 16-pixel font and 5 items, 110 +
    // 16*2*5 = 270.
    int height = 110 + metrics.height() * 2 * static_cast<int>(items.size());
    if (const QScreen* screen = dialog.screen()) {
        // Adds a 60-pixel margin and caps the width at nine tenths and the height at four fifths
        // of the available screen area; with no screen the sizes stay uncapped and the margin is
        // not added.
        width = std::min(width + 60, screen->availableGeometry().width() * 9 / 10);
        height = std::min(height, screen->availableGeometry().height() * 4 / 5);
    }
    dialog.resize(width, height);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // The chosen entry is looked up by its text, so with duplicate items the first match's index
    // is returned, and a text not among the items gives -1.
    return static_cast<int>(items.indexOf(dialog.textValue()));
}

QString QtShell::askText(QWidget* parent, const QString& title, const QString& label,
                         const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
    // Accepted empty input is returned as an empty but non-null QString, so callers can tell it
    // apart from cancel, which returns a null QString.
    return ok ? (text.isNull() ? QString(QLatin1String("")) : text) : QString();
}

bool QtShell::startDetached(const std::filesystem::path& program) {
    const QString path = QString::fromStdU16String(program.u16string());
    QProcess process;
    process.setProgram(path);
    // The program runs with its own folder as its working directory.
    process.setWorkingDirectory(QString::fromStdU16String(program.parent_path().u16string()));
    return process.startDetached();
}

QPoint QtShell::cursorPos() {
    return QCursor::pos();
}

void QtShell::quit() {
    // Ending "at once": no window gets the chance to ask anything, nothing is saved.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
    // Also when the event loop has not started yet (a window's load ending the program).
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

QString ProgramTitle() {
    return QCoreApplication::applicationName();
}

// The file name gains .exe only on Windows builds.
std::filesystem::path ZadProgram(const std::filesystem::path& programFolder) {
#ifdef _WIN32
    return programFolder / "Zad.exe";
#else
    return programFolder / "Zad";
#endif
}

bool StartZad(Shell& shell, QWidget* parent, const std::filesystem::path& programFolder) {
    const std::filesystem::path zad = ZadProgram(programFolder);
    const QString shown = QString::fromStdU16String(zad.u16string());
    // The error_code overload keeps a failing status check from throwing; any such failure counts
    // as the file being missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(zad, ec)) {
        shell.error(parent, ProgramTitle(),
                    FromUtf8(msg::kZadMissing) + QStringLiteral("\n") + shown);
        return false;
    }
    // Both failure messages end with the full path on a line of its own.
    if (!shell.startDetached(zad)) {
        shell.error(parent, ProgramTitle(),
                    FromUtf8(msg::kZadNotStarted) + QStringLiteral("\n") + shown);
        return false;
    }
    return true;
}

}  // namespace kestrix::ui
