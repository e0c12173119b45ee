// The officer editor window's stores: the values a store takes, the checks and the question
// before Add, Modify and export, and the question before typed work would be lost.

#include <filesystem>
#include <system_error>

#include "core/io/messages.h"
#include "ui/common/game_text_edit.h"
#include "ui/common/text.h"
#include "ui/editor/officer_document.h"
#include "ui/editor/officer_editor_window.h"

namespace kestrix::ui {

namespace {

QString PromptTitle() {
    return FromUtf8(msg::kHintTitle);
}

}  // namespace

OfficerForm OfficerEditorWindow::storeValues(std::optional<ShownOfficer>& shown) const {
    shown = shown_;
    OfficerForm values = SwitchFormScript(form(), UiScript::GB, document_.edition(),
                                          document_.names().roster, shown);
    for (const OfficerText text : kTexts) {
        if (!KeepsStoredText(values, shown ? &*shown : nullptr, text))
            TextOf(values, text) = textBox(text)->screenText();
    }
    return values;
}

bool OfficerEditorWindow::confirmStore(const OfficerForm& values, const ShownOfficer* shown,
                                       const QString& question, bool checkValues) {
    const Outcome<std::vector<std::string>> checked =
        document_.workspace().CheckStore(values, shown, checkValues);
    if (!checked) {
        ctx_.shell.problem(this, checked.problem(), PromptTitle());
        return false;
    }
    // One question: the store's own, then what the store would change in the texts typed (a text
    // whose stored bytes are kept changes nothing), then the values outside the game's screens.
    QString text = question;
    std::vector<GameTextCheck> checks;
    for (const OfficerText box : kTexts) {
        if (!KeepsStoredText(values, shown, box))
            checks.push_back(textBox(box)->check());
    }
    if (QString changes = GameTextChangeList(checks); !changes.isEmpty()) {
        if (changes.endsWith(QLatin1Char('\n')))
            changes.chop(1);
        text += QStringLiteral("\n\n") + changes;
    }
    if (!checked->empty()) {
        text += QStringLiteral("\n\n") + FromUtf8(msg::kValuesOutsideGame);
        for (const std::string& line : *checked)
            text += QStringLiteral("\n") + FromUtf8(line);
    }
    return ctx_.shell.question(this, PromptTitle(), text);
}

bool OfficerEditorWindow::modifyCurrentOfficer() {
    // Only an officer of the table can be overwritten, and the question names it.
    if (!document_.heldSlot()) {
        ctx_.shell.error(this, PromptTitle(), FromUtf8(msg::kNoOfficerSelected));
        return false;
    }
    std::optional<ShownOfficer> shown;
    const OfficerForm values = storeValues(shown);
    const ShownOfficer* keep = shown ? &*shown : nullptr;
    const QString question =
        FromUtf8(msg::kModifyQuestion) + QStringLiteral("\n") +
        FromUtf8(msg::kModifyOverwrites)
            .arg(DisplayText(document_.workspace().HeldOfficerText(), document_.script()));
    if (!confirmStore(values, keep, question, true))
        return false;
    if (const Outcome<> done = document_.modify(values, keep); !done) {
        reportProblem(done.problem());
        return false;
    }
    // The officer as stored, in the forms the game keeps (値段Ｍａｓ for 值段Mas typed).
    showSlot(document_.table().slots[static_cast<std::size_t>(document_.currentSlot())]);
    return true;
}

bool OfficerEditorWindow::addNewOfficer() {
    std::optional<ShownOfficer> shown;
    const OfficerForm values = storeValues(shown);
    const ShownOfficer* keep = shown ? &*shown : nullptr;
    if (!confirmStore(values, keep, FromUtf8(msg::kAddQuestion), true))
        return false;
    if (const Outcome<> done = document_.add(values, keep); !done) {
        reportProblem(done.problem());
        return false;
    }
    // The editor now holds the added officer, shown as stored.
    showSlot(document_.table().slots[static_cast<std::size_t>(document_.currentSlot())]);
    return true;
}

bool OfficerEditorWindow::settleTypedWork(QWidget* asking) {
    if (!hasTypedWork())
        return true;
    const std::optional<int> held = document_.heldSlot();
    const QString name =
        held ? DisplayText(document_.workspace().HeldOfficerText(), document_.script())
             : (nameEdits_[0]->text().trimmed() + nameEdits_[1]->text().trimmed());
    const QString text =
        FromUtf8(held ? msg::kTypedChangesUnstored : msg::kTypedOfficerNotAdded).arg(name);
    const MsgAnswer answer = ctx_.shell.message(
        asking, {PromptTitle(), text, MsgIcon::Question, MsgButtons::YesNoCancel});
    if (answer == MsgAnswer::No)
        return true;
    if (answer != MsgAnswer::Yes)
        return false;
    return held ? modifyCurrentOfficer() : addNewOfficer();
}

void OfficerEditorWindow::exportOfficer() {
    // The exchange file carries the typed texts as a store does: the same name rule, and the
    // changes named in the export's own question.
    std::optional<ShownOfficer> shown;
    const OfficerForm values = storeValues(shown);
    const ShownOfficer* keep = shown ? &*shown : nullptr;
    if (!confirmStore(values, keep, FromUtf8(msg::kExportQuestion), false))
        return;
    const bool gameName = ctx_.shell.question(
        this, PromptTitle(), FromUtf8(ExportGameNameQuestion(document_.edition())));
    const Outcome<std::filesystem::path> path = document_.exportPath(values, gameName);
    if (!path) {
        reportProblem(path.problem());
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(*path, ec)) {
        if (!ctx_.shell.question(
                this, PromptTitle(),
                FromUtf8(msg::kExportReplaceQuestion).arg(TextOfPath(path->filename()))))
            return;
    }
    const Outcome<> written = document_.exportTo(values, *path, keep);
    if (!written) {
        ctx_.shell.problem(this, Because(msg::kExportFailed, written.problem()), PromptTitle());
        return;
    }
    ctx_.shell.warning(this, ProgramTitle(), FromUtf8(msg::kExportDone));
}

}  // namespace kestrix::ui
