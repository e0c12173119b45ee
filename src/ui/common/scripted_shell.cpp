/*
 * Implements the scripted Shell: each call records what it was asked in the public fields, then
 * pops its answer from the matching queue, falling back to cancel, No or failure when that queue
 * is empty. Tests fill the queues before driving a window and read the records afterwards.
 */
#include "ui/common/scripted_shell.h"

namespace kestrix::ui {

namespace {

// Removes and returns the oldest queued answer, or whenEmpty once the queue is drained; with
// {true} queued, the first call gives true and the second gives the fallback.
template <typename T>
T TakeFront(std::deque<T>& queue, T whenEmpty) {
    if (queue.empty())
        return whenEmpty;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

MsgAnswer ScriptedShell::message(QWidget*, const Message& m) {
    shown.push_back(m);
    if (m.buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    if (m.buttons == MsgButtons::YesNoCancel)
        return TakeFront(choiceAnswers, MsgAnswer::Cancel);
    // Any other button set is Yes/No: a queued true gives Yes.
    return TakeFront(questionAnswers, false) ? MsgAnswer::Yes : MsgAnswer::No;
}

QString ScriptedShell::chooseFolder(QWidget*, const QString& title) {
    dialogTitles << title;
    return TakeFront(folderAnswers, QString());
}

QString ScriptedShell::openFile(QWidget*, const QString& title, const QString& filter) {
    dialogTitles << title;
    dialogFilters << filter;
    return TakeFront(fileAnswers, QString());
}

QString ScriptedShell::saveFile(QWidget* parent, const QString& title, const QString& filter,
                                const QString&) {
    return openFile(parent, title, filter);
}

int ScriptedShell::chooseItem(QWidget*, const QString& title, const QString& label,
                              const QStringList& items) {
    dialogTitles << title;
    itemLabels << label;
    itemChoices.push_back(items);
    return TakeFront(itemAnswers, -1);
}

QString ScriptedShell::askText(QWidget*, const QString& title, const QString& label,
                               const QString&) {
    dialogTitles << title;
    textLabels << label;
    return TakeFront(textAnswers, QString());
}

bool ScriptedShell::startDetached(const std::filesystem::path& program) {
    started.push_back(program);
    return startSucceeds;
}

}  // namespace kestrix::ui
