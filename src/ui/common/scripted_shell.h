#pragma once
// A Shell without a desktop, for tests and for the screenshot tool: it records every message box,
// answers questions and dialogs from queues set up beforehand, records the programs it was asked
// to start and whether the program was ended.

#include <QStringList>
#include <deque>
#include <filesystem>
#include <vector>

#include "ui/common/shell.h"

namespace kestrix::ui {

class ScriptedShell final : public Shell {
  public:
    // Answers for Yes/No questions, taken in order; a question with none left is answered No.
    std::deque<bool> questionAnswers;
    // Answers for Yes/No/Cancel questions, taken in order; none left is answered Cancel.
    std::deque<MsgAnswer> choiceAnswers;
    // Results of the folder and file dialogs, taken in order; none left means cancelled.
    std::deque<QString> folderAnswers;
    std::deque<QString> fileAnswers;
    // Indexes picked in list choices, taken in order; none left means cancelled.
    std::deque<int> itemAnswers;
    // Texts typed, taken in order; none left means cancelled.
    std::deque<QString> textAnswers;
    // Whether starting a program succeeds.
    bool startSucceeds = true;
    QPoint cursor;

    // What happened, in order.
    std::vector<Message> shown;
    QStringList dialogTitles;              // title of every folder or file dialog opened
    QStringList dialogFilters;             // filter of every file dialog opened
    std::vector<QStringList> itemChoices;  // the items of every list choice offered
    QStringList itemLabels;                // and the label above them
    QStringList textLabels;                // the label of every text asked for
    std::vector<std::filesystem::path> started;
    int quitCount = 0;

    MsgAnswer message(QWidget* parent, const Message& message) override;
    QString chooseFolder(QWidget* parent, const QString& title) override;
    QString openFile(QWidget* parent, const QString& title, const QString& filter) override;
    // Takes its answer from fileAnswers too.
    QString saveFile(QWidget* parent, const QString& title, const QString& filter,
                     const QString& suggested) override;
    int chooseItem(QWidget* parent, const QString& title, const QString& label,
                   const QStringList& items) override;
    QString askText(QWidget* parent, const QString& title, const QString& label,
                    const QString& initial) override;
    bool startDetached(const std::filesystem::path& program) override;
    QPoint cursorPos() override { return cursor; }
    void quit() override { ++quitCount; }
};

}  // namespace kestrix::ui
